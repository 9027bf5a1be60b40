/*
 * Charts the codes of column variables as points placed by their means on two numeric variables. A
 * request is checked by Validar, tabulated by Tabular with the two axis variables as rows, and
 * wrapped in a reference-counted result that is handed to the window. DefValGra later reads the
 * means back from that tabulation and fills the chart, so it must receive the same axis variables
 * that were tabulated.
 */
#include "multivariate/GraficoMediasCodigos.h"

#include <algorithm>

#include "charts/ChartModel.h"
#include "model/Misc.h"
#include "model/Variable.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"
#include "tabulation/Tabulacion.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }
std::string Titulo() { return T(kTituloGraficoMedias); }

TEntradaTabula Entrada(int variable, std::int32_t estadistico) {
    TEntradaTabula e;
    e.Texto = EstudioActual().Variable(variable)->Nombre();
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    e.Item.Estadisticos.Anadir(estadistico);
    return e;
}

// The row of the mean of the variable's row blocks (the last one counts).
int FilaMedia(TTabulacion& t, int variable) {
    // Stays -1 when no block of the variable has a mean cell.
    int fila = -1;
    for (int b = 0; b < t.NumBloquesFil(); ++b) {
        const TDefCabTabVar& bloque = *t.BloqueFil(b);
        if (bloque.Variable != variable) continue;
        for (const TDefCabTab& c : bloque.Celdas)
            if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaMedia) fila = c.Indice;
    }
    return fila;
}

}  // namespace

std::vector<int> VariablesNumericasGrafico() {
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (EstudioActual().Variable(i)->TipoDato() == 3) v.push_back(i);
    return v;
}

// Stops at the first failed check, so one refusal is returned at a time.
std::optional<TRechazoDialogo> TGraficoMedias::Validar() const {
    if (Columnas.empty()) return Rechazar(T("Debe definir variables en columnas"), Titulo());
    if (NumRegistrosSeleccionados() == 0) return Rechazar(T("No hay registros de datos activos"), Titulo());
    if (static_cast<int>(Columnas.size()) >= kMaxColumnasGraficoMedias)
        return Rechazar(T("Máximo 150 columnas."), Titulo());
    if (EjeX < 0) return Rechazar(T("Debe definir el eje X"), Titulo());
    if (EjeY < 0) return Rechazar(T("Debe definir el eje Y"), Titulo());
    // Comes after both axes are known to be set; tested earlier, two unset axes, both -1, would be
    // reported as the same variable.
    if (EjeX == EjeY) return Rechazar(T("No puede utilizarse la misma variable como eje"), Titulo());
    return std::nullopt;
}

std::unique_ptr<TTabulacion> TGraficoMedias::Tabular() const {
    TListaTabula columnas, filas = {Entrada(EjeX, kEntradaMedia), Entrada(EjeY, kEntradaMedia)};
    for (int v : Columnas) columnas.push_back(Entrada(v, kEntradaFrecuencias));
    auto t = std::make_unique<TTabulacion>();
    // A failed definition discards the half-built tabulation and returns null, which
    // EjecutarGraficoMedias turns into the error message.
    if (!t->Definir(columnas, filas, -1, -1, false)) return nullptr;
    return t;
}

void DefValGra(TTabulacion& t, int ejeX, int ejeY, ChartModel& g) {
    struct Punto {
        int bloque;
        const TDefCabTab* celda;
    };
    // The points are gathered first because the chart is opened with their number before any value
    // is stored. Each keeps a pointer into the tabulation's own cells, so t must not be redefined
    // while the list is in use. Cells of another class or with a negative code give no point.
    std::vector<Punto> puntos;
    for (int b = 0; b < t.NumBloquesCol(); ++b)
        for (const TDefCabTab& c : t.BloqueCol(b)->Celdas)
            if (c.Clase == kClaseCodigo && c.Codigo >= 0) puntos.push_back({b, &c});
    const int filaX = FilaMedia(t, ejeX), filaY = FilaMedia(t, ejeY);
    g.Gallery = kGalPuntos;
    g.Chart3D = false;
    g.AbrirValores(static_cast<int>(puntos.size()), 1);
    g.AbrirValoresX(static_cast<int>(puntos.size()), 1);
    double minX = 1.0E300, maxX = -1.0E300, minY = 1.0E300, maxY = -1.0E300;
    const auto& colores = EstudioActual().Opciones.ColorSer;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const int s = static_cast<int>(i);
        const Punto& p = puntos[i];
        std::string nombre = t.NombreBloqueCol(p.bloque);
        nombre.erase(std::remove(nombre.begin(), nombre.end(), '$'), nombre.end());
        const int variable = t.BloqueCol(p.bloque)->Variable;
        g.FijarLeyendaSerie(s, nombre + " (" + TMisc::QuitarCircunflejos(t.EtiquetaCodigo(variable, p.celda->Codigo)) + ")");
        // All codes of one column block share a colour, and the palette repeats when blocks
        // outnumber it: with 8 colours, block 9 takes entry 1.
        g.FijarColorSerie(s, colores[static_cast<std::size_t>(p.bloque) % colores.size()]);
        const double x = t.Valor(p.celda->Indice, filaX), y = t.Valor(p.celda->Indice, filaY);
        g.FijarValorX(s, 0, x);
        g.FijarValor(s, 0, y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    g.CerrarValores();
    g.CerrarValoresX();
    // The margin keeps the outer points off the frame and gives a single point an axis of some
    // width: X means from 2.0 to 4.5 give 1.9 to 4.6. Ejes[2] is the X axis and Ejes[0] the Y
    // axis.
    g.Ejes[2].minimo = minX - 0.1;
    g.Ejes[2].maximo = maxX + 0.1;
    g.Ejes[0].minimo = minY - 0.1;
    g.Ejes[0].maximo = maxY + 0.1;
    g.Titulos[2].texto = T(kTituloVentanaGraficoMedias) + " ";
}

TResultadoGraficoMedias::TResultadoGraficoMedias(std::unique_ptr<TTabulacion> t, int x, int y)
    : tabla(std::move(t)), ejeX(x), ejeY(y) {}

// Defined here, where TTabulacion is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
TResultadoGraficoMedias::~TResultadoGraficoMedias() = default;

std::string TResultadoGraficoMedias::TituloResultado() const { return T(kTituloVentanaGraficoMedias) + " "; }

bool EjecutarGraficoMedias(const TGraficoMedias& g) {
    std::unique_ptr<TTabulacion> tabla = g.Tabular();
    if (!tabla) {
        MostrarError(Traducir(kTextoErrorTabulacion), Titulo());
        return false;
    }
    auto* resultado = new TResultadoGraficoMedias(std::move(tabla), g.EjeX, g.EjeY);
    // The count starts at 0, so this hold keeps the object alive during the call even if the
    // window takes and releases its own. The matching Soltar deletes the object unless another
    // hold remains, so resultado must not be used after it.
    resultado->Retener();
    MostrarVentanaResultado(*resultado);
    resultado->Soltar();
    return true;
}
