/*
 * Lists and draws the charts of four kinds of general table, whose statistics are numbers that
 * pack a code and, for paired ones, a partner variable. Entries for row and column statistics also
 * carry a variable in the top byte, so the listing and the drawing must agree on one layout.
 * Drawing collects legends, sizes a RellenoGrafico, fills its cells and pours it into the chart; a
 * variable without the statistic is drawn as 0 and keeps its place. Cell statistics take their
 * variable and statistic from the table's current state instead.
 */
#include "charts/GraficoTablaGeneral.h"

#include <algorithm>

#include "charts/TChartFXCS.h"
#include "shell/Traduccion.h"
#include "tables/RejillaGeneral.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

namespace {

// A statistic is its code plus 256 times its partner: 572 is code 60 with partner variable 2.
constexpr std::int32_t kPareja = 256;

int Codigo(std::int32_t estadistico) { return estadistico % kPareja; }
int Pareja(std::int32_t estadistico) { return estadistico / kPareja; }
bool Pareado(std::int32_t estadistico) { return Codigo(estadistico) >= kEstTablaTStudent; }

std::string Nombre(std::int32_t estadistico) {
    std::string texto;
    NombreEstadisticoTabla(Codigo(estadistico), texto);
    return texto;
}

// The caption; a paired statistic's with " con " and its partner's name.
std::string Caption(std::int32_t estadistico, const std::string& pareja) {
    std::string texto = Nombre(estadistico);
    if (Pareado(estadistico)) texto += " " + Traducir("con") + " " + pareja;
    return texto;
}

bool Tiene(const TIntegerList& lista, std::int32_t estadistico) {
    const auto& items = lista.Items();
    return std::find(items.begin(), items.end(), estadistico) != items.end();
}

// Variables that share a statistic can give the same text, and one entry is enough because the
// drawing goes through all of them. The first one's number stays.
void AnadirUnica(std::vector<EntradaGraficoGeneral>& entradas, EntradaGraficoGeneral e) {
    for (const EntradaGraficoGeneral& x : entradas)
        if (x.texto == e.texto) return;
    entradas.push_back(std::move(e));
}

// The variable goes into bits 24 to 31, above the code (0 to 7) and the partner (8 to 23): 572 for
// variable 1 becomes 16777788. The partner must stay below 65536 and the variable below 256, or
// bits mix or get lost. The shift is unsigned because a variable from 128 on reaches the sign bit.
std::int32_t Numero(std::int32_t estadistico, int variable) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(estadistico) |
                                     static_cast<std::uint32_t>(variable) << 24);
}

void Titulos(TChartFXCS& g, bool arriba, const std::string& texto, bool izquierdo, bool absolutos) {
    if (arriba) g.SetTitle(2, texto);
    if (izquierdo) g.SetTitle(0, Traducir(absolutos ? "Absolutos" : "Porcentajes"));
}

}  // namespace

std::vector<EntradaGraficoGeneral> EntradasGraficoGenEstFil(const TTabGenEstFil& t) {
    std::vector<EntradaGraficoGeneral> entradas;
    for (int c = 0; c < t.NumVarCol(); ++c)
        for (int i = 0; i < t.NumVarFil(); ++i)
            for (std::int32_t s : t.EstadisticosFil(i).Items()) {
                // The partner is an index into the row variables, the side that carries the
                // statistics; in EntradasGraficoGenEstCol it points into the column variables.
                const std::string pareja = Pareado(s) ? NombreMostradoGrafico(t.NombreVarFil(Pareja(s))) : "";
                AnadirUnica(entradas, {ConFiltroGrafico(NombreMostradoGrafico(t.NombreVarCol(c)) + " - " +
                                                            Caption(s, pareja),
                                                        t.FiltroVarFil(i)),
                                       Numero(s, c)});
            }
    return entradas;
}

// The top byte holds a row variable here, the one whose codes become the points, so these entries
// fit DibujarGraficoGenEstCol and not DibujarGraficoGenEstFil.
std::vector<EntradaGraficoGeneral> EntradasGraficoGenEstCol(const TTabGenEstCol& t) {
    std::vector<EntradaGraficoGeneral> entradas;
    for (int c = 0; c < t.NumVarFil(); ++c)
        for (int i = 0; i < t.NumVarCol(); ++i)
            for (std::int32_t s : t.EstadisticosCol(i).Items()) {
                const std::string pareja = Pareado(s) ? NombreMostradoGrafico(t.NombreVarCol(Pareja(s))) : "";
                AnadirUnica(entradas, {ConFiltroGrafico(NombreMostradoGrafico(t.NombreVarFil(c)) + " - " +
                                                            Caption(s, pareja),
                                                        t.FiltroVarFil(c)),
                                       Numero(s, c)});
            }
    return entradas;
}

std::vector<EntradaGraficoGeneral> EntradasGraficoGenFil(const TTabGenFil& t) {
    std::vector<EntradaGraficoGeneral> entradas;
    for (std::int32_t s : t.EstadisticosPareados()) {
        std::string texto = Nombre(s);
        // The filter shown is the partner's, as the drawing gives a value only to row variables
        // under that same filter.
        if (Pareado(s))
            texto = ConFiltroGrafico(Caption(s, NombreMostradoGrafico(t.NombreVarFil(Pareja(s)))),
                                     t.FiltroVarFil(Pareja(s)));
        // No variable goes into the number, since the points are the row variables themselves;
        // DibujarGraficoGenFil reads it as the plain packed statistic.
        AnadirUnica(entradas, {texto, s});
    }
    return entradas;
}

namespace {

std::string EntradaCeldas(const TTabGenEstCel& t, int i, int j) {
    return ConFiltroGrafico(NombreMostradoGrafico(t.NombreVarCol(i)) + " - " + NombreMostradoGrafico(t.NombreVarFil(j)),
                            t.FiltroVarFil(j));
}

}  // namespace

std::vector<std::string> EntradasGraficoGenEstCel(const TTabGenEstCel& t) {
    std::vector<std::string> entradas;
    // The row variable runs fastest; DibujarGraficoGenEstCel divides the entry by the number of
    // row variables on that basis.
    for (int i = 0; i < t.NumVarCol(); ++i)
        for (int j = 0; j < t.NumVarFil(); ++j) entradas.push_back(EntradaCeldas(t, i, j));
    return entradas;
}

std::vector<EstadisticoGraficoCelda> EstadisticosGraficoGenEstCel(const TTabGenEstCel& t) {
    std::vector<EstadisticoGraficoCelda> lista;
    for (int e = 0; e < t.NumVarCel(); ++e)
        for (int q = 0; q < t.NumEstadisticosCel(e); ++q) {
            const std::int32_t s = t.EstadisticoCel(e, q);
            std::string texto = CaptionCorto(s) + " " + Traducir("de") + " " + NombreMostradoGrafico(t.NombreVarCel(e));
            if (Pareado(s)) texto += " Y " + NombreMostradoGrafico(t.NombreVarCel(Pareja(s)));
            lista.push_back({texto, e, s});
        }
    return lista;
}

void DibujarGraficoGenEstFil(const TTabGenEstFil& t, const EntradaGraficoGeneral& e, bool absolutos, bool arriba,
                             bool izquierdo, TChartFXCS& g) {
    const std::int32_t s = EstadisticoEntrada(e.numero);
    const int c = VariableEntrada(e.numero);
    // An entry whose variable the table does not have draws nothing and leaves the chart as it
    // was.
    if (c >= t.NumVarCol()) return;
    const int p = Pareado(s) ? Pareja(s) : -1;
    const auto posiciones = PosicionesMostradas(t.NumCodigosVarCol(c), [&](int q) { return t.MostrarColumna(c, q); });
    RellenoGrafico r;
    r.puntos = LeyendasPosiciones(posiciones, [&](int k) { return t.EtiquetaCodigoCol(c, k); });
    for (int k = 0; k < t.NumVarFil(); ++k) r.series.push_back(ConFiltroGrafico(t.NombreVarFil(k), t.FiltroVarFil(k)));
    r.Dimensionar();
    r.decimales = absolutos ? t.Opciones.DecEst : t.Opciones.DecPor;
    for (int k = 0; k < t.NumVarFil(); ++k) {
        // The whole packed number must match, so the same statistic against another partner does
        // not count.
        const bool dado = Tiene(t.EstadisticosFil(k), s);
        for (std::size_t q = 0; q < posiciones.size(); ++q) {
            double& v = r.En(static_cast<std::size_t>(k), q);
            const bool codigo = posiciones[q] >= kPosicionPrimerCodigo;
            // With a partner, a code's cell needs both row variables under the same filter;
            // special items skip that test. A cell that fails is 0 in percentages too.
            if (!dado || (codigo && p >= 0 && t.FiltroVarFil(k) != t.FiltroVarFil(p))) {
                v = 0.0;
                continue;
            }
            const double x = t.Estadistico(k, c, posiciones[q], Codigo(s), p);
            // The base is the same statistic of this row variable with column variable -1, the
            // total: 30 against 40 is 75 %.
            v = absolutos ? LeidoGrafico(x) : PorcentajeGrafico(LeidoGrafico(t.Estadistico(k, -1, 0, Codigo(s), p)), x);
        }
    }
    VolcarRelleno(r, g);
    Titulos(g, arriba, e.texto, izquierdo, absolutos);
}

void DibujarGraficoGenEstCol(const TTabGenEstCol& t, const EntradaGraficoGeneral& e, bool absolutos, bool arriba,
                             bool izquierdo, TChartFXCS& g) {
    const std::int32_t s = EstadisticoEntrada(e.numero);
    const int c = VariableEntrada(e.numero);
    if (c >= t.NumVarFil()) return;
    const auto posiciones = PosicionesMostradas(t.NumCodigosVarFil(c), [&](int q) { return t.MostrarFila(c, q); });
    RellenoGrafico r;
    r.puntos = LeyendasPosiciones(posiciones, [&](int k) { return t.EtiquetaCodigoFil(c, k); });
    for (int k = 0; k < t.NumVarCol(); ++k) r.series.push_back(t.NombreVarCol(k));
    r.Dimensionar();
    r.decimales = absolutos ? t.Opciones.DecEst : t.Opciones.DecPor;
    const int primera = t.PrimeraFilaVarFil(c);
    for (int k = 0; k < t.NumVarCol(); ++k) {
        const bool dado = Tiene(t.EstadisticosCol(k), s);
        for (std::size_t q = 0; q < posiciones.size(); ++q) {
            double& v = r.En(static_cast<std::size_t>(k), q);
            if (!dado) {
                v = 0.0;
                continue;
            }
            // This table is read by grid place: column variable k lies in column k + 1, and
            // positions start two rows below the row variable's first row, so first row 10 and
            // position 3 give row 15. The statistic goes in whole, partner included.
            const double x = t.Estadistico(k + 1, primera + 2 + posiciones[q], s);
            // Row 0 of the same column is the base of the percentages.
            v = absolutos ? LeidoGrafico(x) : PorcentajeGrafico(LeidoGrafico(t.Estadistico(k + 1, 0, s)), x);
        }
    }
    VolcarRelleno(r, g);
    Titulos(g, arriba, e.texto, izquierdo, absolutos);
}

void DibujarGraficoGenFil(const TTabGenFil& t, const EntradaGraficoGeneral& e, TChartFXCS& g) {
    const std::int32_t s = e.numero;
    const int p = Pareado(s) ? Pareja(s) : -1;
    RellenoGrafico r;
    r.series = {std::string()};
    for (int i = 0; i < t.NumVarFil(); ++i)
        r.puntos.push_back(ConFiltroGrafico(NombreMostradoGrafico(t.NombreVarFil(i)), t.FiltroVarFil(i)));
    r.Dimensionar();
    r.decimales = t.Opciones.DecEst;
    for (int i = 0; i < t.NumVarFil(); ++i) {
        // The list is searched by the bare code, and the partner then counts through its filter;
        // without a partner the filter does not matter.
        const bool dado = Tiene(t.EstadisticosFil(i), Codigo(s)) && (p < 0 || t.FiltroVarFil(i) == t.FiltroVarFil(p));
        r.En(0, static_cast<std::size_t>(i)) = dado ? LeidoGrafico(t.Estadistico(i, Codigo(s), p)) : 0.0;
    }
    VolcarRelleno(r, g);
    g.SetTitle(2, e.texto);
}

// arriba comes before izquierdo, unlike in DibujarGraficoBasica, whose parameters are otherwise
// alike.
void DibujarGraficoGenEstCel(const TTabGenEstCel& t, int entrada, VistaTablaGrafico vista, bool arriba,
                             bool izquierdo, TChartFXCS& g) {
    const int filas = t.NumVarFil();
    if (entrada < 0 || filas == 0 || entrada >= t.NumVarCol() * filas) return;
    const int a = entrada / filas;
    const int b = entrada % filas;
    // The caller must have set both on the table before drawing, for instance from an item of
    // EstadisticosGraficoGenEstCel; the cell variable also decides which columns and rows are
    // shown.
    const int e = t.VarCelActual;
    const std::int32_t s = t.EstadisticoActual;
    const auto columnas =
        PosicionesMostradas(t.NumCodigosVarCol(a), [&](int q) { return t.MostrarColumna(a, q, e); });
    const auto items = PosicionesMostradas(t.NumCodigosVarFil(b), [&](int q) { return t.MostrarFila(b, q, e); });
    RellenoGrafico r;
    r.puntos = LeyendasPosiciones(columnas, [&](int k) { return t.EtiquetaCodigoCol(a, k); });
    r.series = LeyendasPosiciones(items, [&](int k) { return t.EtiquetaCodigoFil(b, k); });
    r.Dimensionar();
    const bool absolutos = vista == VistaTablaGrafico::Absolutos;
    r.decimales = absolutos ? t.Opciones.DecEst : t.Opciones.DecPor;
    const int primeraColumna = t.PrimeraColumnaVarCol(a);
    const int primeraFila = t.PrimeraFilaVarFil(b);
    const auto valor = [&](int columna, int fila) { return t.Estadistico(columna, fila, s, e); };
    for (std::size_t p = 0; p < columnas.size(); ++p)
        for (std::size_t q = 0; q < items.size(); ++q) {
            const int columna = primeraColumna + columnas[p];
            // Rows have two lines ahead of the first position, columns none: first row 10 and item
            // 3 give row 15, first column 4 and position 3 give column 7.
            const int fila = primeraFila + 2 + items[q];
            const double x = valor(columna, fila);
            double& v = r.En(q, p);
            switch (vista) {
                case VistaTablaGrafico::Absolutos: v = LeidoGrafico(x); break;
                case VistaTablaGrafico::Verticales:
                    // The bases are read from the grid as well: row primeraFila + 1 for verticals,
                    // column 0 for horizontals, and the place where the two cross for totals.
                    v = PorcentajeGrafico(LeidoGrafico(valor(columna, primeraFila + 1)), x);
                    break;
                case VistaTablaGrafico::Horizontales: v = PorcentajeGrafico(LeidoGrafico(valor(0, fila)), x); break;
                case VistaTablaGrafico::Totales:
                    v = PorcentajeGrafico(LeidoGrafico(valor(0, primeraFila + 1)), x);
                    break;
            }
        }
    VolcarRelleno(r, g);
    // The text is built as in the entry list, so the title repeats the chosen entry; the left
    // title does not tell the three percentage views apart.
    Titulos(g, arriba, EntradaCeldas(t, a, b), izquierdo, absolutos);
}
