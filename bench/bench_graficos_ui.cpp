// Charts drawn into images: a scatter of 1,000,000 points into 1,000 x 700
// pixels against a plain loop that maps the same points to pixels and sets
// them (bound 150 ms, ratio at most 5), and every gallery of 12 series x 50
// points redrawn into 800 x 500 pixels (bound 20 ms each, the gallery's name
// in the label).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Limites.h"
#include "Medianas.h"
#include "charts/DibujoGrafico.h"
#include "charts/TChartFXCS.h"
#include "charts/ui/ChartWidget.h"
#include "output/ui/LienzoQt.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// Draws charts into off-screen images and times the drawing. Both benchmarks go through Dibujar,
// which clears the image and lends it to DibujarGrafico through a painter and a canvas. The
// scatter benchmark puts the same generated points in a chart and in two vectors, so the engine
// and the plain loop work on equal data. The other benchmark takes its gallery from the benchmark
// argument. The medianas functions run the passes, and main must create the QApplication before
// any benchmark uses Qt.
constexpr int kAncho = 1000;
constexpr int kAlto = 700;

// The fill comes before the painter is opened on the image. The painter and the canvas end with
// this scope, so the next pass can fill and paint the same image again.
void Dibujar(const ChartModel& g, QImage& imagen) {
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    LienzoQt lienzo(&p);
    DibujarGrafico(g, lienzo, {0, 0, imagen.width(), imagen.height()});
}

void BM_DispersionMillonDePuntos(benchmark::State& state) {
    ScopedWorkspace ws;
    CrearEstudio();
    constexpr int n = 1000000;
    TChartFXCS g;
    g.Gallery = kGalPuntos;
    g.OpenDataEx(kCanalValores, 1, n);
    g.OpenDataEx(kCanalValoresX, 1, n);
    std::vector<double> xs(n);
    std::vector<double> ys(n);
    for (int i = 0; i < n; ++i) {
        // The fractional part of a multiple spreads x over 0 to 100 without a random generator: i
        // = 1 gives about 61.8 and i = 2 about 23.6. The points are the same in every run.
        xs[static_cast<std::size_t>(i)] = std::fmod(i * 0.6180339887, 1.0) * 100;
        ys[static_cast<std::size_t>(i)] = std::sin(i * 0.001) * 50 + std::fmod(i * 0.41421356, 1.0) * 20;
        g.SetValue(i, ys[static_cast<std::size_t>(i)]);
        g.SetXValue(i, xs[static_cast<std::size_t>(i)]);
    }
    g.CloseData(kCanalValores);
    g.CloseData(kCanalValoresX);
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    QImage referencia(kAncho, kAlto, QImage::Format_RGB32);
    const medianas::Pasada motor{nullptr, [&] { Dibujar(g, imagen); }};
    const medianas::Pasada mano{nullptr, [&] {
        referencia.fill(Qt::white);
        // The search for the extremes belongs to the measured pass. It starts from the first
        // point, so n must be at least 1.
        double lo = ys[0], hi = ys[0], xlo = xs[0], xhi = xs[0];
        for (int i = 0; i < n; ++i) {
            lo = std::min(lo, ys[static_cast<std::size_t>(i)]);
            hi = std::max(hi, ys[static_cast<std::size_t>(i)]);
            xlo = std::min(xlo, xs[static_cast<std::size_t>(i)]);
            xhi = std::max(xhi, xs[static_cast<std::size_t>(i)]);
        }
        // Scaling to width minus one puts the largest x in column 999, the last valid one; scaling
        // to 1,000 would write past the row. Both ranges must be above zero.
        const double fx = (kAncho - 1) / (xhi - xlo);
        const double fy = (kAlto - 1) / (hi - lo);
        for (int i = 0; i < n; ++i) {
            const int x = static_cast<int>((xs[static_cast<std::size_t>(i)] - xlo) * fx);
            // Image rows grow downwards, so the distance is taken from the maximum: the highest
            // value lands in row 0 and the lowest in row 699 or, by rounding, just above it.
            const int y = static_cast<int>((hi - ys[static_cast<std::size_t>(i)]) * fy);
            reinterpret_cast<QRgb*>(referencia.scanLine(y))[x] = 0xFF0000FF;
        }
    }};
    medianas::Comparar(state, motor, mano);
    state.counters["limite_ms"] = 150;
}
BENCHMARK(BM_DispersionMillonDePuntos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_Galeria12Series50Puntos(benchmark::State& state) {
    ScopedWorkspace ws;
    CrearEstudio();
    TChartFXCS g;
    g.Gallery = static_cast<int>(state.range(0));
    g.OpenDataEx(kCanalValores, 12, 50);
    for (int s = 0; s < 12; ++s) {
        g.FijarLeyendaSerie(s, "Serie " + std::to_string(s + 1));
        // The remainder keeps the base between 1 and 37 and the sine moves it by up to 5, so some
        // values can be negative. Series 1, point 0 gives 50 % 37 + 1 = 14.
        for (int p = 0; p < 50; ++p) g.FijarValor(s, p, (s * 50 + p) % 37 + 1 + std::sin(p * 0.3) * 5);
    }
    for (int p = 0; p < 50; ++p) g.FijarLeyendaPunto(p, "Punto " + std::to_string(p + 1));
    g.Leyendas[0].visible = true;
    g.Grid = 3;
    QImage imagen(800, 500, QImage::Format_RGB32);
    state.SetLabel(NombreGaleria(g.Gallery).toStdString());
    medianas::ContraLimite(state, {nullptr, [&] { Dibujar(g, imagen); }}, 20);
}
BENCHMARK(BM_Galeria12Series50Puntos)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Apply([](benchmark::internal::Benchmark* b) {
    for (int galeria : GaleriasGrafico()) b->Arg(galeria);
});

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform already chosen in the environment. This must come before the
    // QApplication, which picks its platform when constructed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
