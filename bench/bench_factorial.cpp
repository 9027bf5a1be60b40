// The principal components' correlations: 150 variables over 1,000,000
// cases of a data matrix as the analysis data builder leaves it, against a
// hand-written loop over the same contiguous rows that accumulates the
// deviations' cross products into one upper triangle (counter "ratio",
// bound 2).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "Medianas.h"
#include "multivariate/Factorial.h"
#include "study/Memoria.h"

namespace {

constexpr int kVariables = 150;
constexpr int kCasos = 1000000;

// Cases of correlated values, (variable, case) from 1 as the analyses address them.
std::unique_ptr<TMatDouble> Datos() {
    auto m = std::make_unique<TMatDouble>(kVariables + 1, kCasos + 1);
    std::mt19937 azar(2026);
    std::normal_distribution<double> normal(0.0, 1.0);
    double* d = m->Datos();
    for (std::size_t c = 1; c <= kCasos; ++c) {
        const double comun = normal(azar);
        for (std::size_t v = 1; v <= kVariables; ++v)
            d[c * (kVariables + 1) + v] = std::round((50.0 + 10.0 * (comun + normal(azar))) * 100.0) / 100.0;
    }
    return m;
}

// Σd and Σd·d' about the first case, row after row.
double Triangulo(const double* datos) {
    const std::size_t p = kVariables, ancho = p + 1;
    std::vector<double> triangulo(p * (p + 1) / 2, 0.0), suma(p, 0.0), d(p);
    const double* origen = datos + ancho + 1;
    for (std::size_t c = 1; c <= kCasos; ++c) {
        const double* x = datos + c * ancho + 1;
        for (std::size_t j = 0; j < p; ++j) d[j] = x[j] - origen[j];
        double* s = triangulo.data();
        for (std::size_t i = 0; i < p; ++i) {
            suma[i] += d[i];
            for (std::size_t j = i; j < p; ++j) *s++ += d[i] * d[j];
        }
    }
    return triangulo[1] + suma[0];
}

void BM_Correlaciones150(benchmark::State& state) {
    const std::unique_ptr<TMatDouble> datos = Datos();
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = CalcularCorrelaciones(*datos, kCasos, kVariables).r(0, 1); }},
                       {.preparar = {}, .medir = [&] { q = Triangulo(datos->Datos()); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_Correlaciones150)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
