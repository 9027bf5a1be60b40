// The cluster analyses on multivariate/speed.R's formula-generated records
// x_j(i) = ((i(2j + 3) + 7j²) mod 997)/10 + j, j = 0..9.
// BM_MinimaDistancia5000: the minimum-distance tree of the first 5,000
// records by the spanning tree, distances included (counter "motor_ms";
// R's hclust(dist(x), "single") on the same records is timed by speed.R as
// "hclust_single_first5000", bound 2 times R). BM_MinimaDistancia50000: one
// run over 50,000 records, without any pair table.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Medianas.h"
#include "multivariate/AglomeracionCluster.h"
#include "study/Memoria.h"

namespace {

constexpr int kColumnas = 10;

// The first n records as a data matrix, (column, record) from 1.
std::unique_ptr<TMatDouble> Registros(int n) {
    auto datos = std::make_unique<TMatDouble>(kColumnas + 1, n + 1);
    for (long long i = 0; i < n; ++i)
        for (int j = 0; j < kColumnas; ++j)
            datos->Escribir(j + 1, static_cast<int>(i) + 1,
                           static_cast<double>((i * (2 * j + 3) + 7 * j * j) % 997) / 10.0 + j);
    return datos;
}

void BM_MinimaDistancia5000(benchmark::State& state) {
    constexpr int n = 5000;
    const auto datos = Registros(n);
    int pasos = 0;
    medianas::ContraLimite(state,
                           {.preparar = {},
                            .medir =
                                [&] {
                                    const DistanciasCluster d(*datos, n, kColumnas, DistanciaCluster::Euclidea);
                                    pasos = AglomerarArbolMinimo(d).Pasos();
                                }},
                           1000.0);
    state.counters["pasos"] = pasos;
}
BENCHMARK(BM_MinimaDistancia5000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_MinimaDistancia50000(benchmark::State& state) {
    constexpr int n = 50000;
    const auto datos = Registros(n);
    int pasos = 0;
    for (auto _ : state) {
        const DistanciasCluster d(*datos, n, kColumnas, DistanciaCluster::Euclidea);
        pasos = AglomerarArbolMinimo(d).Pasos();
    }
    state.counters["pasos"] = pasos;
}
BENCHMARK(BM_MinimaDistancia50000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
