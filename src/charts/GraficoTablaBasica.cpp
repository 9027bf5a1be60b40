/*
 * Lists the variable pairs of a cross table, or the variables of a marginal one, and draws the
 * chosen entry. An entry is just its index in that list, so the drawing must take it apart in the
 * order in which the list was built. Drawing picks the shown positions, sizes a RellenoGrafico by
 * their legends, fills its cells and pours it into the chart before the titles are set. The same
 * Entrada text serves the list and the top title.
 */
#include "charts/GraficoTablaBasica.h"

#include "charts/RellenoGrafico.h"
#include "charts/TChartFXCS.h"
#include "shell/Traduccion.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

std::string TituloVista(VistaTablaGrafico vista) {
    switch (vista) {
        case VistaTablaGrafico::Absolutos: return Traducir("Absolutos");
        case VistaTablaGrafico::Verticales: return "% " + Traducir("Verticales");
        case VistaTablaGrafico::Horizontales: return "% " + Traducir("Horizontales");
        case VistaTablaGrafico::Totales: return "% " + Traducir("Totales");
    }
    return {};
}

std::uint8_t FlagVista(VistaTablaGrafico vista) {
    switch (vista) {
        case VistaTablaGrafico::Absolutos: return kCeldaFre;
        case VistaTablaGrafico::Verticales: return kCeldaPorVer;
        case VistaTablaGrafico::Horizontales: return kCeldaPorHor;
        case VistaTablaGrafico::Totales: return kCeldaPorTot;
    }
    // 0 matches no flag, so a value outside the enumeration counts as not held.
    return 0;
}

std::string Entrada(const TTabBas& t, int a, int b) {
    return ConFiltroGrafico(NombreMostradoGrafico(t.NombreVarCol(a)) + " - " + NombreMostradoGrafico(t.NombreVarFil(b)),
                            t.FiltroVarFil(b));
}

std::string Entrada(const TTabBasMar& t, int b) {
    return ConFiltroGrafico(NombreMostradoGrafico(t.NombreVar(b)), t.FiltroVar(b));
}

}  // namespace

std::vector<std::string> EntradasGraficoBasica(const TTabBas& t) {
    std::vector<std::string> entradas;
    // This order fixes the numbers: pair (a, b) is entry a * NumVarFil() + b, which
    // DibujarGraficoBasica divides back.
    for (int a = 0; a < t.NumVarCol(); ++a)
        for (int b = 0; b < t.NumVarFil(); ++b) entradas.push_back(Entrada(t, a, b));
    return entradas;
}

bool VistaBasicaDisponible(const TTabBas& t, VistaTablaGrafico vista) { return (t.FlagsCelda() & FlagVista(vista)) != 0; }

VistaTablaGrafico VistaInicialGraficoBasica(const TTabBas& t) {
    for (VistaTablaGrafico v : {VistaTablaGrafico::Absolutos, VistaTablaGrafico::Verticales, VistaTablaGrafico::Horizontales})
        if (VistaBasicaDisponible(t, v)) return v;
    // The fallback is returned without a test of its flag.
    return VistaTablaGrafico::Totales;
}

void DibujarGraficoBasica(const TTabBas& t, int entrada, VistaTablaGrafico vista, bool izquierdo, bool arriba,
                          TChartFXCS& g) {
    const int filas = t.NumVarFil();
    // The test for no row variables must precede the division. With 3 row variables, entry 7 is
    // column variable 2 and row variable 1.
    if (entrada < 0 || filas == 0 || entrada >= t.NumVarCol() * filas) return;
    const int a = entrada / filas;
    const int b = entrada % filas;
    const auto columnas = PosicionesMostradas(t.NumCodigosVarCol(a), [&](int p) { return t.MostrarColumna(a, p); });
    const auto items = PosicionesMostradas(t.NumCodigosVarFil(b), [&](int p) { return t.MostrarFila(b, p); });
    RellenoGrafico r;
    r.puntos = LeyendasPosiciones(columnas, [&](int k) { return t.EtiquetaCodigoCol(a, k); });
    r.series = LeyendasPosiciones(items, [&](int k) { return t.EtiquetaCodigoFil(b, k); });
    // The cells are sized from the two legends, so both must be filled before this call and En()
    // used only after it.
    r.Dimensionar();
    r.decimales = vista == VistaTablaGrafico::Absolutos ? 0 : t.Opciones().DecPer;
    for (std::size_t p = 0; p < columnas.size(); ++p)
        for (std::size_t s = 0; s < items.size(); ++s) {
            const double v = t.Valor(a, columnas[p], items[s], b);
            double& celda = r.En(s, p);
            switch (vista) {
                case VistaTablaGrafico::Absolutos: celda = LeidoGrafico(v); break;
                // PorcentajeGrafico takes the base first. It is the column's total (item -1) here,
                // the item's total (variable -1) for horizontals and the grand total last: a count
                // of 12 is 25 % of a column total of 48 and 10 % of a grand total of 120.
                case VistaTablaGrafico::Verticales: celda = PorcentajeGrafico(t.Valor(a, columnas[p], -1, b), v); break;
                case VistaTablaGrafico::Horizontales: celda = PorcentajeGrafico(t.Valor(-1, 0, items[s], b), v); break;
                case VistaTablaGrafico::Totales: celda = PorcentajeGrafico(t.Valor(-1, 0, -1, b), v); break;
            }
        }
    VolcarRelleno(r, g);
    if (arriba) g.SetTitle(2, Entrada(t, a, b));
    if (izquierdo) g.SetTitle(0, TituloVista(vista));
}

std::vector<std::string> EntradasGraficoMarginal(const TTabBasMar& t) {
    std::vector<std::string> entradas;
    for (int b = 0; b < t.NumVars(); ++b) entradas.push_back(Entrada(t, b));
    return entradas;
}

// arriba comes before izquierdo here, the other way round than in DibujarGraficoBasica; both are
// bools, so a swapped call still compiles.
void DibujarGraficoMarginal(const TTabBasMar& t, int entrada, bool absolutos, bool arriba, bool izquierdo,
                            TChartFXCS& g) {
    if (entrada < 0 || entrada >= t.NumVars()) return;
    const int b = entrada;
    const TOpcionesTablaBasica& o = t.Opciones();
    // Positions below kPosicionPrimerCodigo are special items; from there on they are codes, whose
    // own index starts again at 0.
    const auto cuenta = [&](int p) { return p >= kPosicionPrimerCodigo ? t.ValorCodigo(b, p - kPosicionPrimerCodigo) : t.ValorEspecial(b, p); };
    const auto pasa = [&](int p) {
        // A code with a zero count stays unless EliFilSenseInf is set; a special item with a zero
        // count is dropped whatever the options say.
        if (p >= kPosicionPrimerCodigo) return cuenta(p) > 0.0 || !o.EliFilSenseInf;
        return cuenta(p) > 0.0 && o.MostrarFilaEspecial(p);
    };
    const auto items = PosicionesMostradas(t.NumCodigosVar(b), pasa);
    RellenoGrafico r;
    // One series without a name, so that Dimensionar gets a row to hold the values.
    r.series = {std::string()};
    r.puntos = LeyendasPosiciones(items, [&](int k) { return t.EtiquetaCodigo(b, k); });
    r.Dimensionar();
    r.decimales = absolutos ? 0 : o.DecPer;
    for (std::size_t p = 0; p < items.size(); ++p)
        r.En(0, p) = absolutos ? LeidoGrafico(cuenta(items[p])) : PorcentajeGrafico(t.Total(b), cuenta(items[p]));
    VolcarRelleno(r, g);
    if (arriba) g.SetTitle(2, Entrada(t, b));
    if (izquierdo) g.SetTitle(0, Traducir(absolutos ? "Absolutos" : "Porcentajes"));
}
