// The discriminant analysis's group and total matrices: 30 columns over
// 1,000,000 cases in three groups, accumulated by the engine, against a
// hand-written loop over the same contiguous rows that sums each group's
// values and cross products into one upper triangle (counter "ratio",
// bound 2).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "Medianas.h"
#include "multivariate/Discriminante.h"
#include "study/Memoria.h"

namespace {

// Generates one matrix of cases ordered by group and hands the same memory to the engine and to a
// hand-written accumulation. The groups are described by their sizes alone, so their rows have to
// be consecutive. One result from each side is kept alive so that neither computation can be
// dropped.
constexpr int kColumnas = 30;
constexpr int kCasos = 1000000;
constexpr int kGrupos = 3;

// Rows and columns count from 1, hence the extra one in each dimension: value v of case c is at c
// * 31 + v. The fixed seed gives the same data in every run.
std::unique_ptr<TMatDouble> Datos() {
    auto m = std::make_unique<TMatDouble>(kColumnas + 1, kCasos + 1);
    std::mt19937 azar(2026);
    std::normal_distribution<double> normal(0.0, 1.0);
    double* d = m->Datos();
    for (std::size_t c = 1; c <= kCasos; ++c) {
        // Multiplying before the integer division yields 0, 1 or 2 as c grows, which puts the
        // group means at 0, 10 and 20.
        const double grupo = static_cast<double>((c - 1) * kGrupos / kCasos);
        for (std::size_t v = 1; v <= kColumnas; ++v)
            d[c * (kColumnas + 1) + v] = std::round((10.0 * grupo + normal(azar)) * 100.0) / 100.0;
    }
    return m;
}

double Triangulos(const double* datos) {
    // n is 333333, the same size the engine receives for each group.
    const std::size_t p = kColumnas, ancho = p + 1, n = kCasos / kGrupos;
    double control = 0.0;
    for (std::size_t g = 0; g < kGrupos; ++g) {
        // Fresh sums for each group; the triangle holds 30 * 31 / 2 = 465 products.
        std::vector<double> triangulo(p * (p + 1) / 2, 0.0), suma(p, 0.0);
        for (std::size_t c = g * n + 1; c <= (g + 1) * n; ++c) {
            // The added 1 skips the unused column 0.
            const double* x = datos + c * ancho + 1;
            double* s = triangulo.data();
            for (std::size_t i = 0; i < p; ++i) {
                suma[i] += x[i];
                // The pointer advances in the loops' own order, (0,0), (0,1) up to (0,29), then
                // (1,1), so no index has to be computed.
                for (std::size_t j = i; j < p; ++j) *s++ += x[i] * x[j];
            }
        }
        control += triangulo[1] + suma[0];
    }
    return control;
}

void BM_MatricesDiscriminante30(benchmark::State& state) {
    const std::unique_ptr<TMatDouble> datos = Datos();
    EntradaDiscriminante e;
    // A plain pointer; the matrix is declared first and so outlives the input that refers to it.
    e.datos = datos.get();
    e.tamanos.assign(kGrupos, kCasos / kGrupos);
    for (int g = 0; g < kGrupos; ++g) e.grupos.push_back(std::to_string(g + 1));
    for (int j = 0; j < kColumnas; ++j) e.columnas.push_back("C" + std::to_string(j + 1));
    double t = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { t = CalcularMatricesDiscriminante(e).T(0, 1); }},
                       {.preparar = {}, .medir = [&] { q = Triangulos(datos->Datos()); }}, 2);
    benchmark::DoNotOptimize(t);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_MatricesDiscriminante30)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
