/*
 * Computes a basic table for each calculation-group pass and writes, for every pair of row and
 * column variables, a grid of observed counts, expected counts and residuals. Trabajar prepares
 * options and codes, then AnalisisResiduos walks the pairs of each table and asks Residuo for the
 * value of each cell. The kind of residual chosen in the dialog selects both the formula and the
 * titles.
 */
#include "stats/AnalisisResiduos.h"

#include <cmath>

#include "model/Misc.h"
#include "model/StringUtils.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/CruceDialogo.h"
#include "stats/CruceTablaBasica.h"
#include "stats/EstadisticosTablaBasica.h"
#include "stats/RejillaCruce.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/RepeticionTablas.h"
#include "tabulation/TablaBasica.h"
#include "transform/TemporalesDialogo.h"

namespace {

constexpr const char* kTextoNoContieneResiduos = "El fichero no contiene información del análisis de Residuos";
constexpr const char* kTextoSinResultados = "No se han podido obtener los resultados";
constexpr const char* kTextoNingunCaso = "No hay ningún caso";
constexpr const char* kTextoEntre = "entre";
constexpr const char* kTextoSinMemoriaUna = "No hay suficiente memoria para realizar la Tabulación básica";
constexpr const char* kNombreResiduos = "Residuos";
constexpr const char* kTituloResiduos = "Análisis de residuos";
constexpr const char* kSinResiduo = "**";

struct Clase {
    const char* sufijo;
    const char* titulo;
};
// Indexed by the value of TipoResiduo, so the order must follow the enum: Corregidos, 2, takes the
// third entry. The sufijo goes into the grid's corner, the titulo above the table.
constexpr Clase kClases[] = {
    {"No normalizados", "Resultados parciales del análisis de residuos no normalizados de la tabla :"},
    {"Normalizados", "Resultados parciales del análisis de residuos normalizados de la tabla :"},
    {"Normalizados corregidos", "Resultados parciales del análisis de residuos normalizados corregidos de la tabla:"},
};

// The text appended to the title to tell passes apart: a pass by code gives, for example, " - (
// SEXO=Hombre )", and a simple pass adds nothing.
std::string TextoPasada(const PasadaGrupo& p) {
    switch (p.Modo()) {
        case ModoPasada::Combinacion: return p.TextoCombinacion();
        case ModoPasada::PorCodigo: return " - ( " + p.NombreVariable() + "=" + p.EtiquetaCodigo() + " )";
        case ModoPasada::Simple: break;
    }
    return {};
}

std::string NombreFila(const TTabBas& t, int b) {
    const std::string& filtro = t.FiltroVarFil(b);
    return filtro.empty() ? t.NombreVarFil(b) : t.NombreVarFil(b) + " (" + filtro + ")";
}

}  // namespace

const TDescriptorDialogo& DescriptorAnalisisResiduos() {
    static const TDescriptorDialogo d{
        .titulo = kTituloAnalisisResiduos,
        .cabecera = kCabeceraAnalisisResiduos,
        .palabra = "anares",
        .interprete = true,
        .codigo = 79,
        .nuncaSobrescribir = true,
        .orden = {PasoAceptacion::Validacion, PasoAceptacion::Ocultar, PasoAceptacion::Trabajo,
                  PasoAceptacion::PasoMacro, PasoAceptacion::Modal, PasoAceptacion::Historico, PasoAceptacion::Cerrar}};
    return d;
}

// With o = 30, e = 20, r = 50, c = 40 and n = 100 the raw residual is 10; the standardised one is
// 10 / root 20, about 2.24; the adjusted divisor is 20 * 0.5 * 0.6 = 6, which gives about 4.08.
// The output may hold a value that is not finite when the result is false, so use it only on true.
bool Residuo(TipoResiduo tipo, double o, double e, double r, double c, double n, double& residuo) {
    double divisor = 1.0;
    switch (tipo) {
        case TipoResiduo::NoNormalizados: break;
        case TipoResiduo::Normalizados: divisor = e; break;
        case TipoResiduo::Corregidos:
            if (n == 0.0) return false;
            divisor = e * (1.0 - r / n) * (1.0 - c / n);
            break;
    }
    // Written as a negation so that a NaN divisor is refused too. A row or column holding all the
    // cases (r = n or c = n) makes the adjusted divisor 0 and ends here.
    if (!(divisor > 0.0)) return false;
    residuo = (o - e) / std::sqrt(divisor);
    return std::isfinite(residuo);
}

void AnalisisResiduos(TTabBas& t, const PasadaGrupo& pasada, TipoResiduo tipo, SalidaEstadisticos& salida) {
    const std::string salto(salida.Salto());
    const std::string esquina = Traducir(kTextoObservada) + salto + Traducir(kTextoEsperada) + salto + Traducir(kNombreResiduos);
    const Clase& clase = kClases[static_cast<int>(tipo)];
    const int decimales = t.Opciones().DecEst;
    salida.AgregarTitulo(Traducir(kTituloResiduos) + " " + t.Titulo() + TextoPasada(pasada));
    // Row variables form the outer loop, so all the column variables of one row variable come out
    // together.
    for (int b = 0; b < t.NumVarFil(); ++b) {
        for (int a = 0; a < t.NumVarCol(); ++a) {
            const std::string titulo = Traducir(clase.titulo) + " " + Traducir(kTextoEntre) + "    " + NombreFila(t, b) +
                                       "/" + t.NombreVarCol(a);
            const MatrizCruce m(t, a, b, ItemsJhiFila(t, b), ItemsJhiColumna(t, a, b));
            const RejillaTexto rejilla =
                RejillaCruce(t, a, b, m, esquina + " " + Traducir(clase.sufijo), [&](const CeldaCruce& celda) {
                    // A cell with codigo false and an expected count of 0 prints that 0; without
                    // this test the two divided kinds would show ** there, as they do for cells
                    // with codigo true.
                    if (!celda.codigo && celda.e == 0.0) return FormatearReal(decimales, true, celda.e);
                    double residuo = 0.0;
                    if (!Residuo(tipo, celda.o, celda.e, celda.r, celda.c, celda.n, residuo)) return std::string(kSinResiduo);
                    return FormatearReal(decimales, true, residuo);
                });
            // A pair with no rows or no columns gets the message in place of a table, and the loop
            // goes on with the next pair.
            if (m.Filas() == 0 || m.Columnas() == 0) {
                salida.AgregarTexto("");
                salida.AgregarTexto(Traducir(kTextoNingunCaso));
                continue;
            }
            salida.AgregarTablaAgrupada(rejilla, titulo, Traducir(kNombreResiduos), 3);
            salida.AgregarTexto("");
        }
    }
    salida.AgregarTexto("");
    // Closes the page after the last pair, so the tables of a following pass start on a new one.
    salida.NuevaPagina();
}

EscritorParametros TAnalisisResiduos::Escritor() const {
    EscritorParametros w(kCabeceraAnalisisResiduos);
    EscribirColumnasYFilasBasicas(w, Definicion);
    w.LineaVacia();
    // The kind is stored as its enum number, so the values of TipoResiduo are part of the settings
    // text and must not be renumbered.
    w.Linea(std::to_string(static_cast<int>(Tipo)));
    return w;
}

bool TAnalisisResiduos::Leer(LectorParametros& lector) {
    if (!lector.LeerCabecera(kCabeceraAnalisisResiduos, kTextoNoContieneResiduos, kTituloAnalisisResiduos)) return false;
    if (!LeerColumnasYFilasBasicas(lector, kTituloAnalisisResiduos, Definicion, true)) return false;
    std::string linea;
    int tipo = 0;
    // A missing, unreadable or out-of-range number leaves Tipo as it was and the reading still
    // succeeds: 1 selects Normalizados, 3 changes nothing.
    if (lector.LeerLineaNoVacia(linea) && LeerEnteroDeLinea(linea, tipo) && tipo >= 0 && tipo <= 2)
        Tipo = static_cast<TipoResiduo>(tipo);
    return true;
}

std::optional<TRechazoDialogo> TAnalisisResiduos::Validar() {
    return ValidarCruce(Definicion, kTituloAnalisisResiduos, kTextoSeleccionParaTabular, " ");
}

bool TAnalisisResiduos::Trabajar() {
    // The columns and rows are stored before anything can fail, so they are kept even when the
    // coding below does not go through.
    RepeticionTablas().GuardarColumnas(CajaColumnas(Definicion));
    RepeticionTablas().GuardarFilas(CajaFilas(Definicion));
    TPropietats& o = EstudioActual().Opciones;
    // These locals stay in scope until the function returns, so each table of the run is computed
    // while they exist.
    const TValorTemporal guion(o.BCGuioForaBas, true);
    const TValorTemporal noDefinido(o.BCNoDefForaBas, true);
    const TCodificacionTemporal codigos(VariablesSinCodigos(Definicion));
    // Leaves before the output block is opened, so nothing has been written to the results by
    // then.
    if (!codigos.Hecha()) return false;
    // Declared outside the choice below because salida may refer to it for the rest of the run.
    SalidaResultados resultados;
    SalidaEstadisticos& salida = Salida ? *Salida : resultados;
    const PasadasGruposCalculo pasadas(PrimerModo::Combinaciones);
    // Given the number of pairs in one pass: 2 row and 3 column variables make 6.
    const BloqueSalida bloque(salida, static_cast<int>(Definicion.Filas.size() * Definicion.Columnas.size()));
    pasadas.Recorrer([&](const PasadaGrupo& pasada) {
        // A fresh table for each pass, so no counts carry over. If it cannot be computed, a
        // message takes the place of its output, and Trabajar still returns true.
        TTabBas t;
        if (t.Calcular(Definicion.Columnas, Definicion.Filas, pasada.Variable(), pasada.Codigo(), kCeldaFre))
            AnalisisResiduos(t, pasada, Tipo, salida);
        else
            MostrarError(pasada.Repetida() ? kTextoSinMemoriaBasica : kTextoSinMemoriaUna, kTituloTabulacionBasica);
        return true;
    });
    return true;
}
