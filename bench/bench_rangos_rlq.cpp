// The calculation centre's ranks against a plain loop over plain vectors:
// 12 brands x 20 items over 1,000,000 records, each item's brands ranked
// within every record (mean ranks, "De mayor a menor", in the same
// variables), as the rank library's blocks run them one item after another.
// Bound: 2 times a loop that sorts each record's 12 values of an item and
// gives ties their mean rank.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "centre/NombresRLQ.h"
#include "centre/RangosRLQ.h"
#include "model/VariablesGeneradas.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kMarcas = 12;
constexpr int kItems = 20;

class Estudio {
public:
    Estudio() : estudio_("rangos-rlq") {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> nota(0, 99);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        valores.assign(kItems, std::vector<std::vector<std::uint8_t>>(kMarcas, std::vector<std::uint8_t>(kRegistros)));
        for (int m = 1; m <= kMarcas; ++m)
            for (int i = 1; i <= kItems; ++i) {
                const int v = CrearVariable(NombrePuntuacionRLQ(1, m, i), 3);
                auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(v)->Objeto);
                auto& columna = valores[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(m - 1)];
                for (int r = 0; r < kRegistros; ++r) {
                    columna[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(nota(azar));
                    var.EscribirValor(r, columna[static_cast<std::size_t>(r)]);
                }
            }
        EstudioBench::SeleccionarTodos(kRegistros);
    }

    // Per item, per brand, per record.
    std::vector<std::vector<std::vector<std::uint8_t>>> valores;

private:
    EstudioBench estudio_;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

void Rangos(benchmark::State& state) {
    for (int i = 1; i <= kItems; ++i) {
        TRangosRLQ r;
        for (int m = 1; m <= kMarcas; ++m) r.Variables.push_back(NombrePuntuacionRLQ(1, m, i));
        r.Tipo = TipoRango::Medios;
        r.EnOtras = false;
        if (!r.Aceptar()) state.SkipWithError("the ranks were not made");
    }
}

// Each record's 12 values of an item sorted with their brands; ties get their mean rank.
void RangosAMano() {
    const Estudio& d = Datos();
    std::vector<std::vector<double>> rangos(kMarcas, std::vector<double>(kRegistros));
    std::vector<double> x(kMarcas);
    std::vector<int> orden(kMarcas);
    for (const auto& item : d.valores) {
        for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
            for (std::size_t m = 0; m < kMarcas; ++m) x[m] = item[m][r];
            std::iota(orden.begin(), orden.end(), 0);
            std::sort(orden.begin(), orden.end(),
                      [&](int a, int b) { return x[static_cast<std::size_t>(a)] > x[static_cast<std::size_t>(b)]; });
            for (std::size_t s = 0; s < orden.size();) {
                std::size_t fin = s + 1;
                while (fin < orden.size() && x[static_cast<std::size_t>(orden[fin])] == x[static_cast<std::size_t>(orden[s])])
                    ++fin;
                const double medio = static_cast<double>(s) + static_cast<double>(fin - s + 1) / 2.0;
                for (std::size_t k = s; k < fin; ++k) rangos[static_cast<std::size_t>(orden[k])][r] = medio;
                s = fin;
            }
        }
        benchmark::DoNotOptimize(rangos.data());
    }
}

void BM_RangosRLQ(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [&] { Rangos(state); }}, {nullptr, RangosAMano});
}

}  // namespace

BENCHMARK(BM_RangosRLQ)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
