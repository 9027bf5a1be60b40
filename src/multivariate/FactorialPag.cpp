/*
 * Runs one principal components analysis from its constructor and keeps the results for later
 * reading. The data matrix is built from the pass, CalcularFactorial does the numerical work, and
 * the list of largest correlations and the cell colours are derived from its result. Score
 * variables are then written to the study, and the report comes last. completo_ controls those
 * later stages: after a failed computation they are skipped. The colours, the score variables and
 * the report tables after the direct solution also need at least two components.
 */
#include "multivariate/FactorialPag.h"

#include <cmath>

#include "model/StatFormulas.h"
#include "multivariate/FormatoAnalisis.h"
#include "multivariate/VariablesAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegresionSimple.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "macros/FicheroParametrosDialogo.h"

namespace {

// Counts the heading row, so at most 49 pairs are listed: 11 variables have 55 pairs, and the 6
// weakest are left out.
constexpr int kMaxFilasMaximas = 50;
constexpr int kDecimalesPuntuacion = 5;

// The label column and the given columns of the contributions without their first row.
RejillaTexto ColumnasContribucion(const RejillaTexto& g, int desde, int cuantas) {
    // Row 0 of g is dropped, so its row f lands in row f - 1 and the result is one row shorter.
    RejillaTexto r(cuantas + 1, g.Filas() - 1, 1, 1);
    for (int f = 1; f < g.Filas(); ++f) {
        r.PonerCelda(0, f - 1, g.Celda(0, f));
        for (int c = 0; c < cuantas; ++c) r.PonerCelda(c + 1, f - 1, g.Celda(desde + c, f));
    }
    return r;
}

}  // namespace

TAnalisisFactorial::TAnalisisFactorial(const PeticionFactorialPag& peticion, const PasadaGrupo& pasada,
                                       SalidaEstadisticos& salida)
    : peticion_(peticion), p_(static_cast<int>(peticion.nombres.size())) {
    // The request must hold at least one name, because front and back are read here before
    // anything else is checked.
    titulo_ = Traducir("Análisis de componentes de") + " " + peticion_.nombres.front() + " - " +
              peticion_.nombres.back() + pasada.Sufijo(" ( ", "=", " )");
    Ejecutar(pasada, salida);
}

void TAnalisisFactorial::Ejecutar(const PasadaGrupo& pasada, SalidaEstadisticos& salida) {
    const BloqueSalida bloque(salida, 0);
    salida.AgregarTitulo(titulo_);
    DatosAnalisis datos;
    if (!LeerDatos(pasada, datos)) {
        salida.AgregarError(Traducir("No hay suficientes datos para calcular las componentes principales"));
        return;
    }
    Calcular(datos, salida);
    // Comes before the report so that the messages about the new variables precede the tables. A
    // failure inside it does not stop the report.
    if (peticion_.guardarPuntuaciones) CrearVariablesPuntuaciones(salida, datos.registros);
    if (completo_) Informe(salida);
}

bool TAnalisisFactorial::LeerDatos(const PasadaGrupo& pasada, DatosAnalisis& datos) {
    PeticionDatosAnalisis p;
    for (const std::string& nombre : peticion_.nombres) {
        const int v = IndiceVariable(nombre);
        // An unknown name ends in the same "not enough data" line as too few cases.
        if (v < 0) return false;
        p.variables.push_back(v);
    }
    p.perdidos = peticion_.perdidos;
    p.progreso = "Obteniendo valores...";
    datos = ConstruirDatosAnalisis(pasada, p);
    n_ = datos.Filas();
    // There must be more cases than variables: 10 variables need at least 11 rows in the matrix
    // that was built.
    return datos.examinados > 0 && n_ > p_;
}

void TAnalisisFactorial::Calcular(const DatosAnalisis& datos, SalidaEstadisticos& salida) {
    EntradaFactorial e;
    // Borrowed pointer: datos keeps the matrix and must outlive the call to CalcularFactorial.
    e.datos = datos.matriz.get();
    e.n = n_;
    e.p = p_;
    for (const ColumnaDatos& c : datos.columnas) e.etiquetas.push_back(EtiquetaAnalisis(c.variable));
    e.criterio = peticion_.criterio;
    e.puntuaciones = peticion_.guardarPuntuaciones;
    // The typed number fills both fields, and the criterion decides which one counts: 70 gives a
    // share of 0.7 for criterion 2 and 70 components for criterion 3.
    if (e.criterio != CriterioFactorial::ValorPropio) {
        int numero = 0;
        LeerEnteroDeLinea(peticion_.textoCriterio, numero);
        e.numFactores = numero;
        e.varianza = numero / 100.0;
    }
    completo_ = CalcularFactorial(e, salida, resultado_);
    if (!completo_) return;
    LlenarMaximas();
    // The colours are taken from the rotated loadings, which exist only from two components on.
    if (resultado_.q > 1) Colorear();
}

// The largest absolute correlations below 1, as the table shows them (five
// decimals), ties on consecutive rows, with the one-tailed significance of r.
void TAnalisisFactorial::LlenarMaximas() {
    const RejillaTexto& cor = resultado_.tablas.GridMatCor;
    // One row per pair below the diagonal plus the heading: 4 variables give 6 pairs and 7 rows. A
    // single variable leaves just the heading.
    const int filas = std::min(p_ * (p_ - 1) / 2 + 1, kMaxFilasMaximas);
    maximas_ = RejillaTexto(4, filas, 1, 1);
    maximas_.PonerCelda(1, 0, Traducir("Coeficiente de correlación"));
    maximas_.PonerCelda(2, 0, Traducir("Variables"));
    maximas_.PonerCelda(3, 0, Traducir("Significación"));
    // Values are compared after rounding so that ties match the printed text: 0.812341 and
    // 0.812344 both become 0.81234 and are listed together. For the same reason 0.999996 counts as
    // 1 and is left out.
    const auto valor = [&](int i, int j) { return numfmt::RoundHalfAway(resultado_.correlaciones(i, j), 5); };
    std::vector<double> usados;
    double techo = 1.0;
    int k = 1;
    // Each turn finds the largest absolute value still below techo, then lists every pair that has
    // it while rows remain.
    while (k < filas) {
        double mayor = -1.0;
        for (int i = 1; i < p_; ++i)
            for (int j = 0; j < i; ++j)
                if (std::fabs(valor(i, j)) < techo) mayor = std::max(mayor, std::fabs(valor(i, j)));
        // No pair is left below the ceiling, which happens when some correlations round to 1 and
        // so never enter the list.
        if (mayor < 0.0) break;
        for (int i = 1; i < p_ && k < filas; ++i)
            for (int j = 0; j < i && k < filas; ++j) {
                // Exact comparison works here because mayor came from the same rounding of the
                // same matrix.
                if (std::fabs(valor(i, j)) != mayor) continue;
                maximas_.PonerCelda(1, k, cor.Celda(j + 1, i + 1));
                maximas_.PonerCelda(2, k, cor.Celda(j + 1, 0) + "-" + cor.Celda(0, i + 1));
                // Keeps the signed value, since the sign carries into t below; entry f - 1 belongs
                // to row f.
                usados.push_back(valor(i, j));
                ++k;
            }
        // Lowering the ceiling to the value just listed excludes it from the next turn, so no pair
        // appears twice and the loop must end.
        techo = mayor;
    }
    const double gl = n_ - 2.0;
    for (int f = 1; f < filas; ++f) {
        maximas_.PonerCelda(0, f, std::to_string(f));
        // Rows beyond the pairs found keep their number and nothing else.
        if (f > static_cast<int>(usados.size())) continue;
        const double r = usados[static_cast<std::size_t>(f - 1)];
        // The listed values are below 1 in absolute value after rounding, so the divisor stays
        // positive. For r = 0.6 and 18 degrees of freedom, t is 0.6 x sqrt(18 / 0.64), about 3.18.
        const double t = r * std::sqrt(gl / (1.0 - r * r));
        const double cola = ProbabilidadEstadisticoSuperior(kEstadisticoT, 0.0, gl, t);
        if (cola != 200.0 && std::isfinite(t)) maximas_.PonerCelda(3, f, FormatoFijo(cola, 5, 5));
    }
}

// Each variable's largest loading in red (the first component on ties, as
// shown), the others in blue.
void TAnalisisFactorial::Colorear() {
    const int q = resultado_.q;
    // Stored row by row with q + 1 columns, the first for labels. Row 0 and the last of the p + 2
    // rows stay at 0, as does the label column.
    colores_.assign(static_cast<std::size_t>((q + 1) * (p_ + 2)), 0);
    for (int i = 0; i < p_; ++i) {
        int mayor = 0;
        const auto absoluto = [&](int j) { return std::fabs(numfmt::RoundHalfAway(resultado_.rotadas(i, j), 5)); };
        // The strict comparison keeps the earlier component when two rounded loadings are equal.
        for (int j = 1; j < q; ++j)
            if (absoluto(j) > absoluto(mayor)) mayor = j;
        // With q = 2, the second loading of the first variable goes to 1 x 3 + 1 + 1 = 5.
        for (int j = 0; j < q; ++j)
            colores_[static_cast<std::size_t>((i + 1) * (q + 1) + j + 1)] = j == mayor ? kColorMayorCarga : kColorOtraCarga;
    }
}

std::int32_t TAnalisisFactorial::ColorSolucionRotada(int columna, int fila) const {
    const int q = resultado_.q;
    // colores_ is empty until Colorear has run, so the answer is 0 for an incomplete run or a
    // single component.
    if (colores_.empty() || columna < 0 || columna > q || fila < 0 || fila > p_ + 1) return 0;
    return colores_[static_cast<std::size_t>(fila * (q + 1) + columna)];
}

void TAnalisisFactorial::CrearVariablesPuntuaciones(SalidaEstadisticos& salida, const std::vector<int>& registros) {
    if (!completo_) return;
    const int q = resultado_.q;
    if (q < 2) {
        salida.AgregarError(Traducir("No se han podido crear las variables"));
        return;
    }
    try {
        const ProgresoRegresion progreso(Traducir("Creando variables..."), static_cast<int>(registros.size()));
        for (int k = 1; k <= q; ++k) {
            const int v = CrearVariableAnalisis("COMP" + std::to_string(k),
                                                Traducir("Puntuación del componente") + " " + std::to_string(k), 4);
            // registros pairs matrix rows with study records: position c supplies row c of the
            // scores, so its order must be that of the matrix. Components are named from 1 but
            // stored from column 0.
            EscribirValoresAnalisis(
                v, registros,
                [&](std::size_t c) { return resultado_.puntuaciones(static_cast<Eigen::Index>(c), k - 1); },
                kDecimalesPuntuacion);
            variables_.push_back(v);
        }
        TformBarPro::Avanzar(static_cast<int>(registros.size()));
    } catch (...) {
        // The exception ends here, so Ejecutar goes on to write the report.
        salida.AgregarError(Traducir("No se han podido crear las variables"));
        return;
    }
    salida.AgregarTexto("");
    salida.AgregarTexto(Traducir("Se han creado") + " " + std::to_string(q) + " " + Traducir("nuevas variables en el estudio"));
    salida.AgregarTexto(Traducir("Estas variables contienen las puntuaciones de los factores"));
    salida.AgregarTexto("");
}

void TAnalisisFactorial::Informe(SalidaEstadisticos& salida) const {
    const BloqueSalida bloque(salida, 0);
    for (const std::string& linea : LineasVariablesAnalizadas(peticion_.nombres, EstudioActual().Opciones.ColsTrunc))
        salida.AgregarTexto(linea);
    const TablasFactorial& t = resultado_.tablas;
    const auto tabla = [&salida](const char* subtitulo, const RejillaTexto& g) {
        const std::string texto = Traducir(subtitulo);
        salida.AgregarSubtitulo(texto);
        salida.AgregarTabla(g, "", texto, false);
    };
    tabla("Descriptivos", t.GridEsta);
    tabla("Correlaciones", t.GridMatCor);
    tabla("Correlaciones máximas", maximas_);
    tabla("Esfericidad de Bartlett", t.GridBartlett);
    tabla("Valores propios", t.GridFactor);
    tabla("Solución directa", t.gridSolDir);
    // With fewer than two components there was no rotation, so the tables from here on are not
    // written.
    if (resultado_.q < 2) return;
    tabla(kTituloSolucionRotada, t.GridSolRot);
    const std::string contribuciones = Traducir("Contribuciones") + " ";
    const auto partida = [&](const char* clase, int desde) {
        const std::string texto = contribuciones + Traducir(clase);
        salida.AgregarSubtitulo(texto);
        salida.AgregarTabla(ColumnasContribucion(t.gridContri, desde, resultado_.q), "", texto, false);
    };
    // gridContri holds both kinds side by side after the label column: with q = 2, the absolute
    // ones are in columns 1 and 2 and the relative ones in 3 and 4.
    partida("absolutas", 1);
    partida("relativas", resultado_.q + 1);
    tabla("Comunalidades", t.gridComun);
    tabla("Puntuaciones de factoriales de componentes", t.GridCoeficientes);
}
