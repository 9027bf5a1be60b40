// The one-factor analysis of variance of 10 dependents by a 10-code factor
// over 1,000,000 records, one engine run a dependent, against a hand-written
// loop over the same columns copied out as plain vectors that accumulates
// the same group sums and the sum of squares around the group means, both
// passes in long double (counter "ratio", bound 3).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "stats/CoInfo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kDependientes = 10;
constexpr int kCodigos = 10;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("anova") {
        std::mt19937 azar(2026);
        Categorica("F", kCodigos, kRegistros, azar);
        for (int r = 0; r < kRegistros; ++r) grupos.push_back(static_cast<int>(ValorNumerico(r, 0)) - 1);
        std::normal_distribution<double> normal(0.0, 1.0);
        for (int j = 0; j < kDependientes; ++j) {
            const int i = CrearVariable("V" + std::to_string(j + 1), 3);
            auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
            std::vector<double> v(static_cast<std::size_t>(kRegistros));
            for (int r = 0; r < kRegistros; ++r) {
                v[static_cast<std::size_t>(r)] =
                    std::round((100.0 + grupos[static_cast<std::size_t>(r)] + 10.0 * normal(azar)) * 100.0) / 100.0;
                var.EscribirValor(r, v[static_cast<std::size_t>(r)]);
            }
            nombres.push_back(var.Nombre());
            columnas.push_back(std::move(v));
        }
        SeleccionarTodos(kRegistros);
    }
    std::vector<int> grupos;
    std::vector<std::string> nombres;
    std::vector<std::vector<double>> columnas;
};

double Motor(const std::vector<std::string>& nombres) {
    const PasadaGrupo pasada;
    SalidaGrabada salida;
    double s = 0.0;
    for (const std::string& n : nombres) {
        TFormCoInfo info({"F", n}, 5, true, pasada);
        info.Calcular(salida);
        s += info.Entradas().empty() || !info.Entradas()[0].coeficiente ? 0.0 : *info.Entradas()[0].coeficiente;
    }
    return s;
}

// The group sums and weights, then Σ (y − mean of its group)², per dependent.
double Referencia(const std::vector<int>& grupos, const std::vector<std::vector<double>>& columnas) {
    double s = 0.0;
    for (const std::vector<double>& y : columnas) {
        std::vector<long double> suma(kCodigos, 0.0L), peso(kCodigos, 0.0L), media(kCodigos);
        for (std::size_t r = 0; r < y.size(); ++r) {
            suma[static_cast<std::size_t>(grupos[r])] += y[r];
            peso[static_cast<std::size_t>(grupos[r])] += 1.0L;
        }
        for (int g = 0; g < kCodigos; ++g) media[static_cast<std::size_t>(g)] = suma[static_cast<std::size_t>(g)] / peso[static_cast<std::size_t>(g)];
        long double ssw = 0.0L;
        for (std::size_t r = 0; r < y.size(); ++r) {
            const long double d = y[r] - media[static_cast<std::size_t>(grupos[r])];
            ssw += d * d;
        }
        s += static_cast<double>(ssw);
    }
    return s;
}

void BM_UnFactor(benchmark::State& state) {
    Estudio e;
    double m = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { m = Motor(e.nombres); }},
                       {.preparar = {}, .medir = [&] { q = Referencia(e.grupos, e.columnas); }}, 3);
    benchmark::DoNotOptimize(m);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_UnFactor)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
