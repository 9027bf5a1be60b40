// The simple regression chart over 1,000,000 selected records of a layer:
// collecting its points against a hand loop reading the same two numeric
// columns (ratio at most 3), and the chart with its curve filled and drawn
// into 1,000 x 700 pixels (bound 150 ms).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Limites.h"
#include "Medianas.h"
#include "charts/DibujoGrafico.h"
#include "charts/GraficoRegresion.h"
#include "charts/TChartFXCS.h"
#include "model/CodComList.h"
#include "model/VariableValores.h"
#include "output/ui/LienzoQt.h"

namespace {

// Builds a study with two real columns tied by a noisy straight line and a layer variable of two
// codes, then measures two stages: gathering one layer's points, and drawing them with their curve
// into an image. EstudioRegresion holds the study, plain copies of its columns and the result r
// that both benchmarks hand to the chart code. Each benchmark builds its own instance before its
// timing starts. main sets up Qt first, because painting text needs a live application object.
constexpr int kRegistros = 1000000;
constexpr int kAncho = 1000;
constexpr int kAlto = 700;

struct EstudioRegresion {
    EstudioBench estudio{"regresion"};
    // Owns the code list whose raw pointer goes into r.clasificacion, so it must live as long as r
    // is used.
    std::unique_ptr<TCodComList> codigos;
    ResultadoRegresion r;
    // The columns as stored, copied out for the hand loop.
    std::vector<double> gastos;
    std::vector<double> rentas;
    std::vector<std::int32_t> capas;

    EstudioRegresion() {
        std::mt19937 azar(11);
        const int x = CrearVariable("Gasto", 3);
        const int y = CrearVariable("Renta", 3);
        EstudioActual().AnadirRegistros(kRegistros);
        std::vector<double> xs(kRegistros);
        std::vector<double> ys(kRegistros);
        std::uniform_real_distribution<double> d(-50, 100);
        for (int i = 0; i < kRegistros; ++i) {
            xs[static_cast<std::size_t>(i)] = d(azar);
            // The noise term lies between -5 and 10: an x of 10 and a draw of 30 give 20 + 3 = 23.
            ys[static_cast<std::size_t>(i)] = 2 * xs[static_cast<std::size_t>(i)] + d(azar) / 10;
        }
        EstudioActual().EscribirNumeros(x, 0, xs);
        EstudioActual().EscribirNumeros(y, 0, ys);
        const int g = EstudioBench::Categorica("G", 2, kRegistros, azar);
        // The vectors need their full size before the reads below, which receive only a raw
        // pointer to write through.
        gastos.resize(kRegistros);
        rentas.resize(kRegistros);
        capas.resize(kRegistros);
        // A cast to a reference throws std::bad_cast if the variable stores another type, so a
        // wrong setup stops here.
        dynamic_cast<const TVariableValores<double>&>(*VariablePorIndice(x)->Objeto).LeerValores(0, kRegistros, gastos.data());
        dynamic_cast<const TVariableValores<double>&>(*VariablePorIndice(y)->Objeto).LeerValores(0, kRegistros, rentas.data());
        dynamic_cast<const TVariableValores<std::int32_t>&>(*VariablePorIndice(g)->Objeto)
            .LeerValores(0, kRegistros, capas.data());
        EstudioBench::SeleccionarTodos(kRegistros);
        codigos = CrearCodComList(g);
        // No regression is run; the result is filled in by hand, which keeps fitting out of both
        // measurements.
        r.modelo = kRegLineal;
        r.a = 0;
        r.b = 2;
        r.nombreX = "Gasto";
        r.nombreY = "Renta";
        r.numPuntos = kRegistros;
        r.variableCapa = g;
        // The hand loop picks this same layer by the stored value 1, so the two must change
        // together.
        r.codigoCapa = 0;
        r.clasificacion = codigos.get();
    }
};

void BM_PuntosRegresionMillon(benchmark::State& state) {
    EstudioRegresion e;
    PuntosRegresion puntos;
    std::vector<double> xs;
    std::vector<double> ys;
    const medianas::Pasada motor{nullptr, [&] { puntos = RecogerPuntosRegresion(e.r); }};
    // The same work: the layer's records whose two values are numbers, and the points' extremes.
    double extremos = 0.0;
    const medianas::Pasada mano{nullptr, [&] {
        // Clearing keeps the storage, so runs after the first append without growing the vectors.
        xs.clear();
        ys.clear();
        // NaN, infinities and magnitudes of 1.0E300 or more do not count as numbers; one such
        // value in either column drops the whole record.
        const auto numero = [](double v) { return std::isfinite(v) && v > -1.0E300 && v < 1.0E300; };
        for (std::size_t i = 0; i < e.capas.size(); ++i) {
            if (e.capas[i] != 1 || !numero(e.gastos[i]) || !numero(e.rentas[i])) continue;
            xs.push_back(e.gastos[i]);
            ys.push_back(e.rentas[i]);
        }
        // The iterators are dereferenced below, so the layer must hold at least one point.
        const auto [minX, maxX] = std::minmax_element(xs.begin(), xs.end());
        const auto [minY, maxY] = std::minmax_element(ys.begin(), ys.end());
        extremos = *minX + *maxX + *minY + *maxY;
    }};
    medianas::Comparar(state, motor, mano, 3);
    // Uses the result, so that the compiler cannot discard the search for the extremes.
    benchmark::DoNotOptimize(extremos);
    // Compares only how many points each side found, not their values.
    if (xs.size() != puntos.x.size()) state.SkipWithError("the hand loop found other points");
    state.counters["puntos"] = static_cast<double>(puntos.x.size());
}
BENCHMARK(BM_PuntosRegresionMillon)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

void BM_GraficoRegresionMillon(benchmark::State& state) {
    EstudioRegresion e;
    // Collecting the points and filling the chart happen once, ahead of the pass, which covers
    // clearing the image and drawing.
    const PuntosRegresion puntos = RecogerPuntosRegresion(e.r);
    TChartFXCS g;
    g.FijarGaleriaSerie(0, kGalPuntos);
    g.FijarGaleriaSerie(1, kGalLineas);
    LlenarGraficoRegresion(e.r, puntos, g);
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    medianas::ContraLimite(state, {nullptr, [&] {
                                       imagen.fill(Qt::white);
                                       // The painter lives for one run and is released before the
                                       // next one fills the image; lienzo, declared later, goes
                                       // before the painter it points to.
                                       QPainter p(&imagen);
                                       LienzoQt lienzo(&p);
                                       DibujarGrafico(g, lienzo, {0, 0, kAncho, kAlto});
                                   }},
                           150);
}
BENCHMARK(BM_GraficoRegresionMillon)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Must precede QApplication, which picks its platform when constructed. The final 0 keeps a
    // value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    return limites::Ejecutar(argc, argv);
}
