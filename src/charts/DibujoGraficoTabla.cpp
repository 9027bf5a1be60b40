/*
 * Turns an entry of a cross table into a chart. DibujarEntradaTabla has Rellenar choose a builder
 * by ClaseGrafico; the builder collects the visible cells, their labels and values in a Relleno,
 * which is poured into the chart before the titles are set. Table values are read as Valor(column,
 * row), with column 0 serving as the marginal. Each builder completes series and puntos, then
 * calls Dimensionar, and only after that writes values through En. If a block it needs is missing,
 * it answers a Relleno without series or points.
 */
#include "charts/DibujoGraficoTabla.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "charts/RellenoGrafico.h"
#include "charts/TChartFXCS.h"
#include "model/SpecialValues.h"
#include "model/StatFormulas.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "model/VariablesGeneradas.h"
#include "shell/Traduccion.h"
#include "study/ProgramSettings.h"
#include "tabulation/Tabulacion.h"

namespace {

// Bit of the chart's TypeMask that records the absolute view; FijarVistaEstadistico sets and
// clears it without touching the other bits.
constexpr std::uint32_t kBitAbsolutos = 1u << 27;

// The chart with the titles it sets.
struct Relleno : RellenoGrafico {
    // False means the builder has no left title to offer, so DibujarEntradaTabla leaves title 0
    // alone even when asked for it; conAbajo does the same for title 3.
    bool conIzquierdo = true;
    std::string izquierdo;
    bool conAbajo = true;
};

// The pointers lead into the block's own Celdas, so they hold only while the table's blocks stay
// unchanged. A null block gives an empty list.
std::vector<const TDefCabTab*> CodigosVisibles(const TDefCabTabVar* b) {
    std::vector<const TDefCabTab*> codigos;
    if (!b) return codigos;
    for (const TDefCabTab& c : b->Celdas)
        if (c.Visible && c.Clase == kClaseCodigo) codigos.push_back(&c);
    return codigos;
}

std::vector<std::string> Etiquetas(TTabulacion& t, const TDefCabTabVar* b,
                                   const std::vector<const TDefCabTab*>& codigos) {
    std::vector<std::string> etiquetas;
    // One label per code in the same order, so label k always belongs to cell k of codigos.
    for (const TDefCabTab* c : codigos) etiquetas.push_back(SinMarcasGrafico(t.EtiquetaCodigo(b->Variable, c->Codigo)));
    return etiquetas;
}

// The statistic cell the entry draws: visible, of its type and, for the
// compared types, against its block.
bool Coincide(const TDefCabTab& c, const EntradaGraficoTabla& e) {
    return c.Visible && c.Clase == kClaseEstadistico && c.Tipo == e.tipo &&
           (!EsEstadisticoComparado(e.tipo) || c.BloqueParejo == e.otroBloque);
}

// The codes of a block of an ordinal variable are the answers of a scale.
int Ordinal(const TDefCabTabVar* b, int bit) {
    // Answers the bit it was given or 0, so that Cruce can OR the answers for rows and columns
    // into one value.
    return b && b->RegVariable && b->RegVariable->TipoVar == TvariableNumOrd::kTipoCodigo ? bit : 0;
}

int PrimeraFila(const TDefCabTabVar* b) { return b ? b->PrimeraCelda : 0; }

// The column of a column block's own base cell, the base of its row percentages.
int ColumnaBase(const TDefCabTabVar& b) {
    // Visibility is not asked here: a hidden total cell still serves as the base. A block without
    // a total cell falls back to its first cell.
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaTotal) return c.Indice;
    return b.PrimeraCelda;
}

std::string NombreIzquierdo(TTabulacion& t, const EntradaGraficoTabla& e, bool filas) {
    // otroBloque counts row blocks or column blocks depending on the entry's direction, so filas
    // must match the builder that calls.
    const std::string otro = filas ? t.TituloBloqueFil(e.otroBloque) : t.NombreBloqueCol(e.otroBloque);
    return NombreEstadisticoGrafico(e.tipo, otro, " ");
}

// Row codes become the series and column codes the points. Each value is worked out from the cell,
// its base cells and the chosen view.
Relleno Cruce(TTabulacion& t, const EntradaGraficoTabla& e, VistaFrecuencias vista) {
    Relleno r;
    const TDefCabTabVar* bc = t.BloqueCol(e.bloqueCol);
    const TDefCabTabVar* bf = t.BloqueFil(e.bloqueFil);
    if (!bc || !bf) return r;
    const auto filas = CodigosVisibles(bf);
    const auto columnas = CodigosVisibles(bc);
    r.series = Etiquetas(t, bf, filas);
    r.puntos = Etiquetas(t, bc, columnas);
    r.ordinales = Ordinal(bf, kOrdinalSeries) | Ordinal(bc, kOrdinalPuntos);
    // Must follow the two label lists and come before the first En, since the labels decide how
    // many series and points there are.
    r.Dimensionar();
    const int baseFila = PrimeraFila(bf);
    const int baseColumna = ColumnaBase(*bc);
    for (std::size_t s = 0; s < filas.size(); ++s) {
        const int i = filas[s]->Indice;
        for (std::size_t p = 0; p < columnas.size(); ++p) {
            const int j = columnas[p]->Indice;
            const double m = t.Valor(j, i);
            double& v = r.En(s, p);
            switch (vista) {
                case VistaFrecuencias::Absolutos: v = LeidoGrafico(m); break;
                // Column percentage: the base is the block's first row in the same column.
                // PorcentajeGrafico takes the base first and the value second.
                case VistaFrecuencias::Verticales: v = PorcentajeGrafico(t.Valor(j, baseFila), m); break;
                case VistaFrecuencias::Horizontales:
                    // Row percentage: a column block with Base -1 is measured against column 0 of
                    // the table, any other against its own base column, both in the same row.
                    v = PorcentajeGrafico(bc->Base == -1 ? t.Valor(0, i) : t.Valor(baseColumna, i), m);
                    break;
                // Every cell is measured against the same table corner, column 0 and row 0.
                case VistaFrecuencias::Totales: v = PorcentajeGrafico(t.Valor(0, 0), m); break;
                case VistaFrecuencias::Esperadas: {
                    const double total = LeidoGrafico(t.Valor(0, baseFila));
                    // Row total times column total over the grand total: 40 and 30 out of 120 give
                    // 10. A grand total of 0 yields the empty value instead of a division by zero.
                    v = total == 0.0 ? kValorVacioGrafico : LeidoGrafico(t.Valor(0, i)) * LeidoGrafico(t.Valor(j, baseFila)) / total;
                    break;
                }
            }
        }
    }
    switch (vista) {
        case VistaFrecuencias::Absolutos: r.izquierdo = Traducir("Absolutos"); break;
        case VistaFrecuencias::Verticales: r.izquierdo = "% " + Traducir("Verticales"); break;
        case VistaFrecuencias::Horizontales: r.izquierdo = "% " + Traducir("Horizontales"); break;
        case VistaFrecuencias::Totales: r.izquierdo = "% " + Traducir("Totales"); break;
        case VistaFrecuencias::Esperadas: r.izquierdo = Traducir("Frecuencias esperadas"); break;
    }
    // Counts need no decimals; expected frequencies use the table's decimals for statistics and
    // percentages those for percentages.
    r.decimales = vista == VistaFrecuencias::Absolutos  ? 0
                  : vista == VistaFrecuencias::Esperadas ? t.DecEst
                                                         : t.DecPor;
    return r;
}

Relleno MarginalFrecuencias(TTabulacion& t, const EntradaGraficoTabla& e, bool absolutos) {
    Relleno r;
    // With a single series taken from the marginal column, neither a left nor a bottom title is
    // set.
    r.conIzquierdo = false;
    r.conAbajo = false;
    const TDefCabTabVar* bf = t.BloqueFil(e.bloqueFil);
    if (!bf) return r;
    const auto filas = CodigosVisibles(bf);
    r.series = {Traducir("Marginal")};
    r.puntos = Etiquetas(t, bf, filas);
    r.ordinales = Ordinal(bf, kOrdinalPuntos);
    r.Dimensionar();
    // One base serves all the points: the block's first row in column 0.
    const double base = t.Valor(0, PrimeraFila(bf));
    for (std::size_t p = 0; p < filas.size(); ++p) {
        const double m = t.Valor(0, filas[p]->Indice);
        r.En(0, p) = absolutos ? LeidoGrafico(m) : PorcentajeGrafico(base, m);
    }
    r.decimales = absolutos ? 0 : t.DecPor;
    return r;
}

// The points are the codes of one column block; the series are the row blocks that share the
// entry's base and hold a matching statistic. Blocks without such a cell add no series.
Relleno EstadisticoFilas(TTabulacion& t, const EntradaGraficoTabla& e, bool absolutos) {
    Relleno r;
    const TDefCabTabVar* bc = t.BloqueCol(e.bloqueCol);
    if (!bc) return r;
    const auto columnas = CodigosVisibles(bc);
    r.puntos = Etiquetas(t, bc, columnas);
    r.ordinales = Ordinal(bc, kOrdinalPuntos);
    // The first matching cell of each row block under the entry's base.
    std::vector<int> filas;
    for (int b = 0; b < t.NumBloquesFil(); ++b) {
        const TDefCabTabVar* bf = t.BloqueFil(b);
        if (bf->Base != e.baseFil) continue;
        for (const TDefCabTab& c : bf->Celdas) {
            if (!Coincide(c, e)) continue;
            // The row index and the series name are added together, so position s means the same
            // block in both lists.
            filas.push_back(c.Indice);
            r.series.push_back(SinMarcasGrafico(t.TituloBloqueFil(b)));
            // One series per block: later matching cells of the same block are passed over.
            break;
        }
    }
    r.Dimensionar();
    const int baseColumna = bc->PrimeraCelda;
    for (std::size_t s = 0; s < filas.size(); ++s)
        for (std::size_t p = 0; p < columnas.size(); ++p) {
            const double v = t.Valor(columnas[p]->Indice, filas[s]);
            // The percentage is taken along the row, against the first cell of the column block.
            r.En(s, p) = absolutos ? LeidoGrafico(v) : PorcentajeGrafico(t.Valor(baseColumna, filas[s]), v);
        }
    r.decimales = t.DecEst;
    r.izquierdo = NombreIzquierdo(t, e, true);
    return r;
}

// The counterpart of EstadisticoFilas with the axes exchanged: the points are row codes and the
// series come from column blocks with the entry's base.
Relleno EstadisticoColumnas(TTabulacion& t, const EntradaGraficoTabla& e, bool absolutos) {
    Relleno r;
    const TDefCabTabVar* bf = t.BloqueFil(e.bloqueFil);
    if (!bf) return r;
    const auto filas = CodigosVisibles(bf);
    r.puntos = Etiquetas(t, bf, filas);
    r.ordinales = Ordinal(bf, kOrdinalPuntos);
    std::vector<int> columnas;
    for (int b = 0; b < t.NumBloquesCol(); ++b) {
        const TDefCabTabVar* bc = t.BloqueCol(b);
        if (bc->Base != e.baseCol) continue;
        for (const TDefCabTab& c : bc->Celdas) {
            if (!Coincide(c, e)) continue;
            // Here the search goes on after a match, so a block with two matching cells gives two
            // series with the same name.
            columnas.push_back(c.Indice);
            r.series.push_back(SinMarcasGrafico(t.NombreBloqueCol(b)));
        }
    }
    r.Dimensionar();
    const int baseFila = PrimeraFila(bf);
    for (std::size_t s = 0; s < columnas.size(); ++s)
        for (std::size_t p = 0; p < filas.size(); ++p) {
            const double v = t.Valor(columnas[s], filas[p]->Indice);
            // The base lies in the same column, at the first row of the row block.
            r.En(s, p) = absolutos ? LeidoGrafico(v) : PorcentajeGrafico(t.Valor(columnas[s], baseFila), v);
        }
    r.decimales = t.DecEst;
    r.izquierdo = NombreIzquierdo(t, e, false);
    return r;
}

// Without columns there is just one series, so the matching cells of the row blocks become its
// points. Values are shown as read from column 0, with no percentage view.
Relleno MarginalEstadistico(TTabulacion& t, const EntradaGraficoTabla& e) {
    Relleno r;
    r.conAbajo = false;
    r.series = {Traducir("Marginal")};
    std::vector<int> filas;
    for (int b = 0; b < t.NumBloquesFil(); ++b) {
        const TDefCabTabVar* bf = t.BloqueFil(b);
        if (bf->Base != e.baseFil) continue;
        for (const TDefCabTab& c : bf->Celdas) {
            if (!Coincide(c, e)) continue;
            filas.push_back(c.Indice);
            r.puntos.push_back(SinMarcasGrafico(t.TituloBloqueFil(b)));
        }
    }
    r.Dimensionar();
    for (std::size_t p = 0; p < filas.size(); ++p) r.En(0, p) = LeidoGrafico(t.Valor(0, filas[p]));
    r.decimales = t.DecEst;
    r.izquierdo = NombreIzquierdo(t, e, true);
    return r;
}

Relleno Rellenar(TTabulacion& t, const EntradaGraficoTabla& e, const VistaGraficoTabla& vista) {
    switch (ClaseGrafico(t, e)) {
        case ClaseGraficoTabla::Cruce: return Cruce(t, e, vista.frecuencias);
        // The frequency marginal knows only counts and percentages, so it follows
        // absolutosEstadistico and not the five-way frecuencias view used by Cruce.
        case ClaseGraficoTabla::MarginalFrecuencias: return MarginalFrecuencias(t, e, vista.absolutosEstadistico);
        case ClaseGraficoTabla::EstadisticoFilas: return EstadisticoFilas(t, e, vista.absolutosEstadistico);
        case ClaseGraficoTabla::EstadisticoColumnas: return EstadisticoColumnas(t, e, vista.absolutosEstadistico);
        case ClaseGraficoTabla::MarginalEstadistico: return MarginalEstadistico(t, e);
    }
    // Reached only by a value outside the named classes; the chart is then filled from an empty
    // Relleno.
    return {};
}

// Keeps what stands before the first " (": "Edad (grupos)" becomes "Edad". A bracket without a
// space before it, as in "f(x)", does not cut.
std::string TituloArriba(const std::string& texto) {
    const std::size_t corte = texto.find(" (");
    return corte == std::string::npos ? texto : texto.substr(0, corte);
}

// Accepts only a whole number that fills the entire text and fits an int, so spaces around it or
// an empty setting fail.
bool Entero(const std::string& t, int& v) {
    const char* fin = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data(), fin, v);
    return ec == std::errc() && p == fin && !t.empty();
}

}  // namespace

// Frequencies are decided first and ignore the orientation. For a statistic, orientation 1 wins
// over SinColumnas, which only chooses between the two row forms.
ClaseGraficoTabla ClaseGrafico(const TTabulacion& t, const EntradaGraficoTabla& e) {
    if (e.tipo == kEntradaGraficoFrecuencias)
        return t.SinColumnas ? ClaseGraficoTabla::MarginalFrecuencias : ClaseGraficoTabla::Cruce;
    if (e.orientacion == 1) return ClaseGraficoTabla::EstadisticoColumnas;
    return t.SinColumnas ? ClaseGraficoTabla::MarginalEstadistico : ClaseGraficoTabla::EstadisticoFilas;
}

void DibujarEntradaTabla(TTabulacion& t, const EntradaGraficoTabla& e, const VistaGraficoTabla& vista,
                         bool tituloIzquierdo, bool titulos, TChartFXCS& g) {
    const Relleno r = Rellenar(t, e, vista);
    // The data goes in first and the titles after it, so titles set here have the last word.
    VolcarRelleno(r, g);
    if (titulos) {
        g.SetTitle(2, TituloArriba(e.texto));
        g.SetTitle(1, e.tituloDerecho);
        if (r.conAbajo) g.SetTitle(3, e.tituloAbajo);
    }
    // The left title has a switch of its own, apart from titulos, and also needs the builder's
    // consent.
    if (tituloIzquierdo && r.conIzquierdo) g.SetTitle(0, r.izquierdo);
}

void FijarVistaEstadistico(TChartFXCS& g, bool absolutos) {
    if (absolutos)
        g.TypeMask |= kBitAbsolutos;
    else
        g.TypeMask &= ~kBitAbsolutos;
}

// Frequencies keep separate gallery settings for tables with and without columns; statistics share
// one for both.
const char* ClaveGaleria(const TTabulacion& t, const EntradaGraficoTabla& e) {
    if (e.tipo != kEntradaGraficoFrecuencias) return "GrafEst";
    return t.SinColumnas ? "GrafMar" : "GrafFre";
}

void FijarGaleriaEntrada(const TTabulacion& t, const EntradaGraficoTabla& e, TChartFXCS& g) {
    int galeria = 0;
    // The chart keeps its gallery when the setting is empty, not a number or not a known gallery.
    // EsGaleria sees the number only after it has been read successfully.
    if (Entero(LeerIniCadena("VisGrafics", ClaveGaleria(t, e)), galeria) && EsGaleria(galeria)) g.Gallery = galeria;
}
