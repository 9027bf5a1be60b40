// Charts four to a page: 40 bar charts of 6 series x 10 points printed to a
// PDF file on 10 pages (bound 5 s), and one page of four redrawn into a
// preview's page box of 560 x 800 pixels (bound 100 ms).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Limites.h"
#include "Medianas.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/PaginasGraficos.h"
#include "charts/TChartFXCS.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "study/Propietats.h"
#include "study/Workspace.h"

namespace {

// Serves both as the size of the vector and as the chart total given to the paging calls, so the
// two can't drift apart; at four to a page it fills exactly 10 pages.
constexpr int kGraficos = 40;

// Each chart gets its data opened at 6 series by 10 points before values and legends are set by
// index within those sizes.
std::vector<TChartFXCS> Graficos() {
    std::vector<TChartFXCS> g(kGraficos);
    for (int k = 0; k < kGraficos; ++k) {
        g[static_cast<std::size_t>(k)].OpenDataEx(kCanalValores, 6, 10);
        for (int s = 0; s < 6; ++s) {
            g[static_cast<std::size_t>(k)].FijarLeyendaSerie(s, "Serie " + std::to_string(s + 1));
            // Values stay within 1 to 23, so no bar is empty: chart 3, series 2, point 5 gives (3
            // + 20 + 5) % 23 + 1 = 6.
            for (int p = 0; p < 10; ++p) g[static_cast<std::size_t>(k)].FijarValor(s, p, (k + s * 10 + p) % 23 + 1);
        }
        for (int p = 0; p < 10; ++p) g[static_cast<std::size_t>(k)].FijarLeyendaPunto(p, "Punto " + std::to_string(p));
        g[static_cast<std::size_t>(k)].SetTitle(2, "Gráfico " + std::to_string(k));
    }
    return g;
}

TPropietats Margenes() {
    TPropietats o;
    o.MarSup = o.MarInf = o.MarEsq = o.MarDre = 2.0F;
    return o;
}

void BM_CuarentaGraficosCuatroPorPaginaPdf(benchmark::State& state) {
    ScopedWorkspace ws;
    // Charts, margins and page list are made before the measured function, so their cost stays out
    // of the 5 s.
    const std::vector<TChartFXCS> g = Graficos();
    const TPropietats o = Margenes();
    std::vector<int> paginas;
    // Page numbers start at 1, hence the inclusive end.
    for (int p = 1; p <= NumPaginasGraficos(kGraficos, 4); ++p) paginas.push_back(p);
    const QString pdf = QString::fromStdString((std::filesystem::temp_directory_path() / "bench-graficos.pdf").string());
    medianas::ContraLimite(state, {nullptr, [&] {
                                       DispositivoQt d(CrearImpresora(pdf, {}));
                                       // The callback is asked for a chart by its index from zero;
                                       // its explicit reference return type avoids copying a whole
                                       // chart at each request.
                                       ImprimirPaginasGraficos(d, kGraficos, 4, paginas, o,
                                                               [&](int k) -> const TChartFXCS& {
                                                                   return g[static_cast<std::size_t>(k)];
                                                               });
                                   }},
                           5000);
    std::filesystem::remove(pdf.toStdString());
}
BENCHMARK(BM_CuarentaGraficosCuatroPorPaginaPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_PaginaDeVistaPrevia(benchmark::State& state) {
    const std::vector<TChartFXCS> g = Graficos();
    const TPropietats o = Margenes();
    QImage caja(560, 800, QImage::Format_RGB32);
    constexpr int kAncho = 2362;
    constexpr int kAlto = 3400;
    // The layout is computed in page units and shrunk afterwards. One factor taken from the width
    // serves both axes, so the charts keep their proportions.
    const double zoom = 560.0 / kAncho;
    medianas::ContraLimite(state, {nullptr, [&] {
                                       // A new QImage has uninitialised pixels and later runs
                                       // would draw over earlier ones, so each run starts from
                                       // white.
                                       caja.fill(Qt::white);
                                       QPainter pintor(&caja);
                                       // The canvas works through the painter's address, so it is
                                       // declared after it and destroyed before it.
                                       LienzoQt lienzo(&pintor);
                                       for (const GraficoEnPagina& e :
                                            DisposicionPagina(3, 4, kGraficos, kAncho, kAlto, EscalaPagina(kAncho, kAlto), o)) {
                                           // Conversion drops the fraction: 1000 units become 237
                                           // pixels. Edges are scaled one by one rather than as
                                           // widths, so equal coordinates land on the same pixel.
                                           const auto z = [zoom](int v) { return static_cast<int>(v * zoom); };
                                           PintarGrafico(g[static_cast<std::size_t>(e.grafico)], lienzo,
                                                         {z(e.r.izquierda), z(e.r.arriba), z(e.r.derecha), z(e.r.abajo)});
                                       }
                                   }},
                           100);
}
BENCHMARK(BM_PaginaDeVistaPrevia)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is built, so this must come first.
    // The final 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
