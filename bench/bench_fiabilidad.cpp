// The reliability of 100 Likert items (values 1..5, one byte a record in the
// study's compact columns) over 1,000,000 records by the covariance method,
// against a hand-written loop over the same values copied out as plain
// vectors (one byte a value, to keep memory modest) that accumulates each
// item's sum and the cross-products of every pair into one contiguous upper
// triangle (counter "ratio", bound 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "TrianguloReferencia.h"
#include "model/VariablesGeneradas.h"
#include "stats/Fiabilidad.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kItems = 100;

// Items I1..I100 sharing a common factor, kept also as plain byte columns.
class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("fiabilidad") {
        std::mt19937 azar(2026);
        std::normal_distribution<double> normal(0.0, 1.0);
        std::vector<double> comun(static_cast<std::size_t>(kRegistros));
        for (double& c : comun) c = normal(azar);
        for (int j = 0; j < kItems; ++j) {
            const int i = CrearVariable("I" + std::to_string(j + 1), 3);
            auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
            std::vector<std::uint8_t> columna(comun.size());
            for (std::size_t r = 0; r < comun.size(); ++r) {
                columna[r] = static_cast<std::uint8_t>(std::clamp(std::lround(3.0 + comun[r] + normal(azar)), 1L, 5L));
                var.EscribirValor(static_cast<int>(r), columna[r]);
            }
            items.push_back(i);
            columnas.push_back(std::move(columna));
        }
        SeleccionarTodos(kRegistros);
    }
    std::vector<int> items;
    std::vector<std::vector<std::uint8_t>> columnas;
};

double Motor(const std::vector<int>& items) {
    double r = 0.0;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& pasada) {
        r = CalcularFiabilidad(items, pasada, true).alfa;
        return true;
    });
    return r;
}

void BM_Fiabilidad100(benchmark::State& state) {
    Estudio e;
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(e.items); }},
                       {.preparar = {}, .medir = [&] { q = TrianguloReferencia(e.columnas); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_Fiabilidad100)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
