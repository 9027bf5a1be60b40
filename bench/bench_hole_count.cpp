// The hole count of 200 variables (categorical of 9 codes and numeric
// values up to 999, half each) over 1,000,000 generated records against a
// hand-written loop over the same columns copied into plain vectors: the
// count reads the typed columns and never a value's text.
// BM_RazonHoleCount reports the medians and "ratio" (at most 3).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableValores.h"
#include "stats/HoleCount.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 200;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("hole-count") {
        std::mt19937 azar(7474);
        std::uniform_int_distribution<int> importe(0, 999);
        for (int v = 0; v < kVariables; ++v) {
            const std::string nombre = "V" + std::to_string(v + 1);
            if (v % 2 == 0) {
                indices.push_back(Categorica(nombre, 9, kRegistros, azar));
                continue;
            }
            const int i = CrearVariable(nombre, 3);
            auto& var = dynamic_cast<TVariableValores<double>&>(*VariablePorIndice(i)->Objeto);
            for (int r = 0; r < kRegistros; ++r) var.PonerValor(r, importe(azar));
            indices.push_back(i);
        }
        SeleccionarTodos(kRegistros);
        for (int i : indices) {
            std::vector<std::uint16_t> c(kRegistros);
            for (int r = 0; r < kRegistros; ++r) c[static_cast<std::size_t>(r)] = static_cast<std::uint16_t>(ValorNumerico(r, i));
            columnas.push_back(std::move(c));
        }
    }
    std::vector<int> indices;
    // The values fit 16 bits; copies of that size keep the memory low.
    std::vector<std::vector<std::uint16_t>> columnas;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// The digits of every value, one row per decimal place, by hand.
long long Referencia() {
    long long total = 0;
    for (const std::vector<std::uint16_t>& c : Datos().columnas) {
        std::vector<std::array<long long, 14>> filas(1);
        for (std::uint16_t x : c) {
            unsigned resto = x;
            std::size_t fila = 0;
            do {
                if (filas.size() <= fila) filas.resize(fila + 1);
                ++filas[fila++][resto % 10];
                resto /= 10;
            } while (resto > 0);
        }
        total += static_cast<long long>(filas.size());
    }
    return total;
}

void BM_RazonHoleCount(benchmark::State& state) {
    Datos();
    medianas::Comparar(state,
                       {nullptr, [] { benchmark::DoNotOptimize(CalcularHoleCount(Datos().indices).NumColumnasTarjeta()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(Referencia()); }});
}

}  // namespace

BENCHMARK(BM_RazonHoleCount)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
