// The stepwise multiple regression of multivariate/speed.R's formula-generated
// 1,000,000 records on 10 predictors, all of which enter, against a
// hand-written accumulation of the same cross products over the columns
// copied out as plain vectors (counter "ratio", bound 2). R's lm.fit on the
// same records is timed by speed.R ("regression_1Mx10_lm"), beside
// "motor_ms" here.
#include <benchmark/benchmark.h>

#include <vector>

#include "Medianas.h"
#include "TrianguloReferencia.h"
#include "multivariate/RegMul.h"
#include "shell/RecordingShell.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kPredictores = 10;

// speed.R: x_j(i) = ((i(2j + 3) + 7j²) mod 997)/10 + j, y(i) = 1 + Σ (j + 1) x_j(i)/10 + ((31 i) mod 101)/100.
std::vector<std::vector<double>> Columnas() {
    std::vector<std::vector<double>> c(kPredictores + 1, std::vector<double>(kRegistros));
    for (long long i = 0; i < kRegistros; ++i) {
        double y = 1.0 + static_cast<double>((31 * i) % 101) / 100.0;
        for (int j = 0; j < kPredictores; ++j) {
            const double x = static_cast<double>((i * (2 * j + 3) + 7 * j * j) % 997) / 10.0 + j;
            c[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = x;
            y += (j + 1) * x / 10.0;
        }
        c[kPredictores][static_cast<std::size_t>(i)] = y;
    }
    return c;
}

void BM_RegresionMultiple1Mx10(benchmark::State& state) {
    const ScopedWorkspace espacio;
    RecordingShell shell;
    const ScopedShell instalado(shell);
    const std::vector<std::vector<double>> columnas = Columnas();
    TMatDouble datos(kPredictores + 2, kRegistros + 1);
    for (int j = 0; j <= kPredictores; ++j)
        for (int i = 0; i < kRegistros; ++i) datos.Escribir(j + 1, i + 1, columnas[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
    EntradaRegresionMultiple e;
    e.datos = &datos;
    e.N = kRegistros;
    e.M = kPredictores + 1;
    for (int j = 0; j < kPredictores; ++j) e.analizadas.push_back("X" + std::to_string(j));
    e.analizadas.push_back("Y");
    e.rotulos = e.analizadas;
    e.dependiente = "Y";
    std::size_t pasos = 0;
    double q = 0.0;
    medianas::Comparar(state,
                       {.preparar = {},
                        .medir =
                            [&] {
                                SalidaGrabada salida;
                                ResultadoRegresionMultiple r;
                                CalcularRegresionMultiple(e, salida, r);
                                pasos = r.pasos.size();
                            }},
                       {.preparar = {}, .medir = [&] { q = TrianguloReferencia(columnas); }}, 2);
    state.counters["pasos"] = static_cast<double>(pasos);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_RegresionMultiple1Mx10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
