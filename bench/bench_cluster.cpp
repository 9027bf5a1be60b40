// The cluster analyses on multivariate/speed.R's formula-generated records
// x_j(i) = ((i(2j + 3) + 7j²) mod 997)/10 + j, j = 0..9.
// BM_MinimaDistancia5000: the minimum-distance tree of the first 5,000
// records by the spanning tree, distances included (counter "motor_ms";
// R's hclust(dist(x), "single") on the same records is timed by speed.R as
// "hclust_single_first5000", bound 2 times R). BM_MinimaDistancia50000: one
// run over 50,000 records, without any pair table.
// BM_KMeans1M: k-means with K = 5 over 1,000,000 records from speed.R's
// starts (records 1, 250001, 500000, 750000 and 1000000) for up to 10
// passes, the whole report included, against a hand-written online
// nearest-centre loop over the same standardised rows, as many passes
// (bound 2 times; R's kmeans(algorithm = "Lloyd", iter.max = 10) is timed by
// speed.R as "kmeans_1Mx10_K5_Lloyd_10iter", bound 2 times R).
#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Medianas.h"
#include "multivariate/AglomeracionCluster.h"
#include "multivariate/KMeans.h"
#include "stats/SalidaEstadisticos.h"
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

// The reference: online passes over rows of z values, each row to its nearest
// centre by the squared distance, the centre to the running mean of the pass.
void PasesSencillos(const std::vector<double>& z, int n, std::vector<double> centros, int K, int pases) {
    std::vector<int> cuentas(static_cast<std::size_t>(K));
    for (int pase = 0; pase < pases; ++pase) {
        std::fill(cuentas.begin(), cuentas.end(), 0);
        for (int i = 0; i < n; ++i) {
            const double* x = z.data() + static_cast<std::size_t>(i) * kColumnas;
            int mejor = 0;
            double menor = std::numeric_limits<double>::infinity();
            for (int c = 0; c < K; ++c) {
                const double* m = centros.data() + static_cast<std::size_t>(c) * kColumnas;
                double s = 0.0;
                for (int j = 0; j < kColumnas; ++j) s += (x[j] - m[j]) * (x[j] - m[j]);
                if (s < menor) {
                    menor = s;
                    mejor = c;
                }
            }
            double* m = centros.data() + static_cast<std::size_t>(mejor) * kColumnas;
            const double k = cuentas[static_cast<std::size_t>(mejor)]++;
            for (int j = 0; j < kColumnas; ++j) m[j] = (m[j] * k + x[j]) / (k + 1.0);
        }
    }
    benchmark::DoNotOptimize(centros.data());
}

void BM_KMeans1M(benchmark::State& state) {
    constexpr int n = 1000000;
    constexpr int K = 5;
    const auto datos = Registros(n);
    EntradaKMeans e;
    e.datos = datos.get();
    e.n = n;
    e.p = kColumnas;
    e.K = K;
    e.inicio = InicioKMeans::Usuario;
    e.limitePases = 9;
    for (int j = 1; j <= kColumnas; ++j) e.columnas.push_back("X" + std::to_string(j));
    e.casos.assign(n, "");
    for (const int registro : {1, 250001, 500000, 750000, 1000000}) {
        std::vector<double> centro;
        for (int j = 1; j <= kColumnas; ++j) centro.push_back(datos->Leer(j, registro));
        e.centrosUsuario.push_back(std::move(centro));
    }
    // The reference's rows and starts on the same z scale.
    std::vector<double> media(kColumnas, 0.0), desviacion(kColumnas, 0.0);
    for (int j = 0; j < kColumnas; ++j) {
        for (int i = 1; i <= n; ++i) media[j] += datos->Leer(j + 1, i) / n;
        for (int i = 1; i <= n; ++i) desviacion[j] += (datos->Leer(j + 1, i) - media[j]) * (datos->Leer(j + 1, i) - media[j]) / n;
        desviacion[j] = std::sqrt(desviacion[j]);
    }
    std::vector<double> z(static_cast<std::size_t>(n) * kColumnas);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < kColumnas; ++j)
            z[static_cast<std::size_t>(i) * kColumnas + j] = (datos->Leer(j + 1, i + 1) - media[j]) / desviacion[j];
    std::vector<double> inicio;
    for (const auto& c : e.centrosUsuario)
        for (int j = 0; j < kColumnas; ++j) inicio.push_back((c[static_cast<std::size_t>(j)] - media[j]) / desviacion[j]);
    int pases = 0;
    medianas::Comparar(state,
                       {.preparar = {},
                        .medir =
                            [&] {
                                SalidaGrabada s;
                                ResultadoKMeans r;
                                CalcularKMeans(e, s, r);
                                pases = r.pases;
                            }},
                       {.preparar = {}, .medir = [&] { PasesSencillos(z, n, inicio, K, pases); }});
    state.counters["pases"] = pases;
}
BENCHMARK(BM_KMeans1M)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
