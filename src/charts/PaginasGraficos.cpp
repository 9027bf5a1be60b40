/*
 * Lays charts out on printed pages and runs the print job. The print loop takes its range from the
 * page count, and for each chosen page gets the rectangles of its charts from the layout and
 * paints each chart on the device's canvas. The progress display, once opened, is closed whether
 * or not the job begins.
 */
#include "charts/PaginasGraficos.h"

#include <algorithm>

#include "charts/ConfiguracionGrafico.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "study/Propietats.h"

namespace {

constexpr double kUnidadesPagina = 3983.0;

}  // namespace

// Adding porPagina - 1 before the integer division rounds up: 5 charts at 2 to a page give (5 + 1)
// / 2 = 3 pages.
int NumPaginasGraficos(int graficos, int porPagina) {
    if (graficos <= 0 || porPagina <= 0) return 0;
    return (graficos + porPagina - 1) / porPagina;
}

double EscalaImpresa(int alto) { return alto / kUnidadesPagina; }

std::vector<GraficoEnPagina> DisposicionPagina(int p, int k, int c, int ancho, int alto, double escala,
                                               const TPropietats& o) {
    const int L = MargenDispositivo(o.MarEsq, escala);
    const int T = MargenDispositivo(o.MarSup, escala);
    const int R = ancho - MargenDispositivo(o.MarDre, escala);
    const int B = alto - MargenDispositivo(o.MarInf, escala);
    // The cells meet at the middle of the whole page, not of the area inside the margins, so
    // unequal margins give cells of unequal size.
    const int medioX = ancho / 2;
    const int medioY = alto / 2;
    std::vector<GraficoEnPagina> r;
    const auto poner = [&](int grafico, RectanguloLienzo rect) {
        // Leaves out places past the last chart: with 5 charts at 2 to a page, page 3 places index
        // 4 and drops index 5.
        if (grafico >= 0 && grafico < c) r.push_back({grafico, rect});
    };
    switch (k) {
        case 1: poner(p - 1, {L, T, R, B}); break;
        case 2:
            poner(2 * p - 2, {L, T, R, medioY});
            poner(2 * p - 1, {L, medioY, R, B});
            break;
        case 4:
            poner(4 * p - 4, {L, T, medioX, medioY});
            poner(4 * p - 3, {medioX, T, R, medioY});
            poner(4 * p - 2, {L, medioY, medioX, B});
            poner(4 * p - 1, {medioX, medioY, R, B});
            break;
        default: break;
    }
    return r;
}

bool ImprimirPaginasGraficos(DispositivoGrafico& d, int c, int k, const std::vector<int>& paginas,
                             const TPropietats& o, const SeleccionGrafico& seleccionar) {
    const int total = NumPaginasGraficos(c, k);
    if (paginas.empty() || total == 0) return false;
    const int ultima = *std::max_element(paginas.begin(), paginas.end());
    ShellImplementation& shell = ShellActual();
    shell.ProgresoIniciar(&d, Traducir("Imprimiendo gráficos"), total);
    if (!d.Comenzar(Traducir("Gráficos"))) {
        shell.ProgresoTerminar();
        return false;
    }
    for (int p = 1; p <= total; ++p) {
        // Walking every page and looking it up makes the order of paginas irrelevant, and a page
        // listed twice prints once.
        if (std::find(paginas.begin(), paginas.end(), p) != paginas.end()) {
            const double escala = EscalaImpresa(d.PageHeight());
            for (const GraficoEnPagina& g : DisposicionPagina(p, k, c, d.PageWidth(), d.PageHeight(), escala, o))
                PintarGrafico(seleccionar(g.grafico), d.Lienzo(), g.r);
            if (p != ultima) d.NuevaPagina();
        }
        // Advances on skipped pages too, because the display runs to the total and not to the
        // number of chosen pages.
        shell.ProgresoPosicion(p);
    }
    const bool bien = d.Terminar();
    shell.ProgresoTerminar();
    return bien;
}
