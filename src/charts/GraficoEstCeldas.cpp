/*
 * Lists what a table with statistics in its cells can chart and fills a chart with one chosen pair
 * of variables. The pair list and ParDePosicion share one order, so a position in the list leads
 * back to its column and row variables. DibujarParEstCel then collects the visible columns and
 * rows with their matrix indices, and reads each cell through the chosen view. The cell variable
 * and statistic come from the table's current state, so they must be set before drawing.
 */
#include "charts/GraficoEstCeldas.h"

#include <algorithm>

#include "charts/TChartFXCS.h"
#include "model/CodComList.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/Variable.h"
#include "shell/Traduccion.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

// Codes above this are split into a statistic and a partner variable; the rest name a statistic of
// one variable.
constexpr int kDosVariables = 8;
constexpr int kPrimerCodigo = 4;
// In the matrix the special rows take offsets 2 to 5 and the code rows follow from 6. MostrarFila
// counts the same rows from 0 and 4, so a matrix offset is its number plus 2. For columns the two
// numberings agree.
constexpr int kPrimeraFilaCodigo = 6;
constexpr int kPrimeraFilaEspecial = 2;
constexpr int kColumnasEspeciales = 3;
constexpr int kFilasEspeciales = 4;

// The variable's text in the current study, else the name.
std::string Rotulo(const std::string& nombre) {
    if (!EntradaEstudioActual()) return nombre;
    const int indice = IndiceVariable(nombre);
    if (indice < 0) return nombre;
    const TEntradaVariable* e = VariablePorIndice(indice);
    if (!e || !e->Objeto || e->Objeto->Texto().empty()) return nombre;
    return e->Objeto->Texto();
}

// Works on its own copy, so the table's label is left as it was.
std::string SinMarcas(std::string texto) {
    ReemplazarTexto(texto, "^", "");
    return texto;
}

std::string NombreEstadistico(int codigo) {
    std::string t;
    NombreEstadisticoTablaCorto(codigo, t);
    return t;
}

// One visible line of the table, used for the chart's points and for its series alike.
struct Punto {
    std::string leyenda;
    int indice = 0;  // the matrix column or row
};

}  // namespace

ParGraficoEstCel ParDePosicion(const TTabulaEstCel& t, int e) {
    // The floor of 1 avoids a division by zero in a table without row variables. With 3 row
    // variables, position 7 gives column 2 and row 1. The column is not checked here;
    // DibujarParEstCel rejects a pair outside the table.
    const int filas = std::max(t.NumVarFil(), 1);
    return {e / filas, e % filas};
}

std::vector<std::string> ParesGraficoEstCel(const TTabulaEstCel& t) {
    std::vector<std::string> pares;
    // Row variables must stay in the inner loop, as ParDePosicion relies on this order.
    for (int i = 0; i < t.NumVarCol(); ++i)
        for (int j = 0; j < t.NumVarFil(); ++j) {
            std::string texto = Rotulo(t.NombreVarCol(i)) + " - " + Rotulo(t.NombreVarFil(j));
            const std::string filtro = t.FiltroVarFil(j);
            if (!filtro.empty()) texto += " (" + filtro + ")";
            pares.push_back(std::move(texto));
        }
    return pares;
}

std::vector<EstadisticoGraficoEstCel> EstadisticosGraficoEstCel(const TTabulaEstCel& t) {
    std::vector<EstadisticoGraficoEstCel> lista;
    const std::string de = " " + Traducir("de") + " ";
    for (int v = 0; v < t.NumVarCel(); ++v)
        for (int s = 0; s < t.NumEstadisticosCel(v); ++s) {
            const int a = t.EstadisticoCel(v, s);
            std::string texto;
            // The code 523 is 11 + 2 x 256: statistic 11 with cell variable 2 as partner. A plain
            // 11 also takes this branch, with partner 0, which is why the test is against 8 and
            // not 255.
            if (a > kDosVariables)
                texto = NombreEstadistico(a % 256) + de + Rotulo(t.NombreVarCel(v)) + " Y " +
                        Rotulo(t.NombreVarCel(a / 256));
            else
                texto = NombreEstadistico(a) + de + Rotulo(t.NombreVarCel(v));
            lista.push_back({std::move(texto), v, a});
        }
    return lista;
}

bool PorcentajesEstadisticoCel(int codigo) {
    // The mask drops the partner, so 523 is judged as 11.
    switch (codigo & 0xFF) {
        case 0: case 1: case 2: case 5: case 11: return true;
        default: return false;
    }
}

std::string TituloVistaEstCel(VistaEstCel vista) {
    switch (vista) {
        case VistaEstCel::Absolutos: return Traducir("Absolutos");
        case VistaEstCel::Verticales: return "% " + Traducir("Verticales");
        case VistaEstCel::Horizontales: return "% " + Traducir("Horizontales");
        case VistaEstCel::Totales: return "% " + Traducir("Totales");
    }
    return {};
}

void DibujarParEstCel(const TTabulaEstCel& t, ParGraficoEstCel par, VistaEstCel vista, bool arriba, bool izquierdo,
                      const std::string& textoPar, TChartFXCS& g) {
    const int i = par.columna;
    const int j = par.fila;
    // An invalid pair returns before the chart is touched, so its earlier contents stay.
    if (i < 0 || i >= t.NumVarCol() || j < 0 || j >= t.NumVarFil()) return;
    const int a = t.VarCelActual;
    const int codigo = t.EstadisticoActual;
    const int c0 = t.PrimeraColumnaVarCol(i);
    const int r0 = t.PrimeraFilaVarFil(j);

    std::vector<Punto> puntos;
    // Points and series are gathered first because the chart is opened with their final counts.
    // Hidden lines are left out, and each entry keeps its matrix index since its position in the
    // chart no longer tells it.
    for (int q = 0; q < t.NumCodigosVarCol(i); ++q)
        if (t.MostrarColumna(i, q + kPrimerCodigo, a))
            puntos.push_back({SinMarcas(t.EtiquetaCodigoCol(i, q)), c0 + q + kPrimerCodigo});
    for (int q = 0; q < kColumnasEspeciales; ++q)
        if (t.MostrarColumna(i, q, a)) {
            std::string texto;
            TextoCodigoEspecial(q, texto);
            puntos.push_back({texto, c0 + q});
        }
    std::vector<Punto> series;
    for (int r = 0; r < t.NumCodigosVarFil(j); ++r)
        if (t.MostrarFila(j, r + kPrimerCodigo, a))
            series.push_back({SinMarcas(t.EtiquetaCodigoFil(j, r)), r0 + r + kPrimeraFilaCodigo});
    for (int r = 0; r < kFilasEspeciales; ++r)
        if (t.MostrarFila(j, r, a)) series.push_back({t.EtiquetaCodigoFil(j, r), r0 + r + kPrimeraFilaEspecial});

    const auto stat = [&](int columna, int fila) { return t.Estadistico(columna, fila, codigo, a); };
    // The percentages differ just in their base: row r0 + 1 of the same column for vertical,
    // matrix column 0 of the same row for horizontal, and the cell where those two meet for total.
    // Column 0 is that of the whole matrix, not the first of this column variable.
    const auto valor = [&](int c, int w) {
        switch (vista) {
            case VistaEstCel::Absolutos: return stat(c, w);
            case VistaEstCel::Verticales: return CalcularPorcentaje(stat(c, r0 + 1), stat(c, w));
            case VistaEstCel::Horizontales: return CalcularPorcentaje(stat(0, w), stat(c, w));
            case VistaEstCel::Totales: return CalcularPorcentaje(stat(0, r0 + 1), stat(c, w));
        }
        return kValorAusente;
    };

    g.OpenDataEx(kCanalValores, static_cast<int>(series.size()), static_cast<int>(puntos.size()));
    g.SetDecimals(2, 0);
    g.SetDecimals(0, vista == VistaEstCel::Absolutos ? t.DecEst : t.DecPor);
    double maximo = kValorAusente;
    for (std::size_t s = 0; s < series.size(); ++s) g.FijarLeyendaSerie(static_cast<int>(s), series[s].leyenda);
    for (std::size_t p = 0; p < puntos.size(); ++p) {
        g.FijarLeyendaPunto(static_cast<int>(p), puntos[p].leyenda);
        for (std::size_t s = 0; s < series.size(); ++s) {
            // SetValue is given only the point, so the series must be selected before it.
            g.ThisSerie = static_cast<int>(s);
            double v = valor(puntos[p].indice, series[s].indice);
            // The substituted 0 also counts towards the maximum: a -3 beside an invalid cell gives
            // a maximum of 0.
            if (!EsValorValido(v)) v = 0.0;
            g.SetValue(static_cast<int>(p), v);
            maximo = std::max(maximo, v);
        }
    }
    g.CloseData(kCanalValores);
    // A maximum of 0, or one that cannot be drawn, is replaced by 1 so that the scale has some
    // height.
    g.SetScale(4, maximo == 0.0 || !ValorDibujable(maximo) ? 1.0 : maximo);
    if (arriba) g.SetTitle(2, textoPar);
    if (izquierdo) g.SetTitle(0, TituloVistaEstCel(vista));
}
