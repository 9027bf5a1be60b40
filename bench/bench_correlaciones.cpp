// The correlation engine over generated studies. BM_Matriz50: the 50 x 50
// Pearson matrix of 1,000,000 records against a hand-written loop over the
// same columns copied out as plain vectors, accumulating the same cross
// products into one contiguous upper triangle (counter "ratio", bound 2).
// BM_Matriz10: the 10 x 10 matrix of the formula-generated records of
// multivariate/speed.R, whose time R's cor() gives when that script runs
// beside it (counter "motor_ms"). BM_Spearman and BM_Kendall: one pair over
// growing record counts, fitted against n log n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "TrianguloReferencia.h"
#include "model/VariablesGeneradas.h"
#include "stats/CoInfo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

constexpr int kRegistros = 1000000;

int Numerica(const std::string& nombre, const std::vector<double>& valores) {
    const int i = CrearVariable(nombre, 3);
    auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
    for (std::size_t r = 0; r < valores.size(); ++r) var.EscribirValor(static_cast<int>(r), valores[r]);
    return i;
}

// Variables V1..Vk of correlated random values, kept also as plain columns.
class Estudio : public EstudioBench {
public:
    Estudio(int variables, int registros) : EstudioBench("correlaciones") {
        std::mt19937 azar(2026);
        std::normal_distribution<double> normal(0.0, 1.0);
        std::vector<double> comun(static_cast<std::size_t>(registros));
        for (double& c : comun) c = normal(azar);
        for (int j = 0; j < variables; ++j) {
            std::vector<double> v(comun.size());
            for (std::size_t r = 0; r < v.size(); ++r) v[r] = std::round((50.0 + 10.0 * (comun[r] + normal(azar))) * 100.0) / 100.0;
            nombres.push_back("V" + std::to_string(j + 1));
            Numerica(nombres.back(), v);
            columnas.push_back(std::move(v));
        }
        SeleccionarTodos(registros);
    }
    std::vector<std::string> nombres;
    std::vector<std::vector<double>> columnas;
};

double Motor(const std::vector<std::string>& nombres, int tipo) {
    const PasadaGrupo pasada;
    SalidaGrabada salida;
    TFormCoInfo info(nombres, tipo, false, pasada);
    info.Calcular(salida);
    return info.Entradas().empty() || !info.Entradas()[0].coeficiente ? 0.0 : *info.Entradas()[0].coeficiente;
}

void BM_Matriz50(benchmark::State& state) {
    Estudio e(50, kRegistros);
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(e.nombres, 4); }},
                       {.preparar = {}, .medir = [&] { q = TrianguloReferencia(e.columnas); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_Matriz50)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_Matriz10(benchmark::State& state) {
    EstudioBench b("correlaciones10");
    std::vector<std::string> nombres;
    for (int j = 0; j < 10; ++j) {
        std::vector<double> x(static_cast<std::size_t>(kRegistros));
        for (long long i = 0; i < kRegistros; ++i)
            x[static_cast<std::size_t>(i)] = static_cast<double>((i * (2 * j + 3) + 7 * j * j) % 997) / 10.0 + j;
        nombres.push_back("X" + std::to_string(j));
        Numerica(nombres.back(), x);
    }
    EstudioBench::SeleccionarTodos(kRegistros);
    double r = 0.0;
    medianas::ContraLimite(state, {.preparar = {}, .medir = [&] { r = Motor(nombres, 4); }}, 1000.0);
    benchmark::DoNotOptimize(r);
}
BENCHMARK(BM_Matriz10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void Rango(benchmark::State& state, int tipo) {
    const int n = static_cast<int>(state.range(0));
    Estudio e(2, n);
    for (auto _ : state) benchmark::DoNotOptimize(Motor(e.nombres, tipo));
    state.SetComplexityN(n);
}
void BM_Spearman(benchmark::State& state) { Rango(state, 8); }
void BM_Kendall(benchmark::State& state) { Rango(state, 9); }
BENCHMARK(BM_Spearman)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_Kendall)->RangeMultiplier(4)->Range(1 << 14, 1 << 20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN);

}  // namespace
