// A group tabulation of 300,000 households (1,000,000 member records, each
// household's members spread over the file) by a banner Q1 of 10 codes and a
// stub Q2 of 10 codes, against a hand-written loop over the same values
// copied out as plain vectors that groups the records by household and counts
// each household once in every code, pair of codes and total its members
// hit. BM_GruposContraBucle reports the medians ("motor_ms", "referencia_ms")
// and their ratio (bound: 2); BM_GruposContraLimite the group tabulation's
// median against 2 s.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "tabulation/TabulacionGrp.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kHogares = 300000;
constexpr int kCodigos = 10;

// HOGAR the household number, Q1 and Q2 with codes 1..10; and the same
// values as plain vectors.
class Estudio {
public:
    Estudio() : estudio_("tabulacion-grupos") {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> hogar(0, kHogares - 1);
        const int h = CrearVariable("HOGAR", 3);
        auto& hogares = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(h)->Objeto);
        for (int r = 0; r < kRegistros; ++r) {
            const int x = r < 3 * kHogares ? r % kHogares : hogar(azar);
            hogares.EscribirValor(r, x);
            hogar_.push_back(x);
        }
        for (const char* nombre : {"Q1", "Q2"}) {
            const int v = EstudioBench::Categorica(nombre, kCodigos, kRegistros, azar);
            const auto& q = dynamic_cast<const TVariableCatNom&>(*VariablePorIndice(v)->Objeto);
            std::vector<std::int32_t>& destino = nombre[1] == '1' ? q1_ : q2_;
            for (int r = 0; r < kRegistros; ++r) destino.push_back(q.Valor(r));
        }
        EstudioBench::SeleccionarTodos(kRegistros);
    }
    std::vector<std::int32_t> hogar_, q1_, q2_;

private:
    EstudioBench estudio_;
};

const Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TListaTabula Lista(int variable) {
    TEntradaTabula e;
    e.Texto = VariablePorIndice(variable)->Objeto->Nombre();
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return {e};
}

void Grupos(benchmark::State& state) {
    TTabulacionGrp t;
    if (!t.DefinirGrupos(Lista(1), Lista(2), {}, "", "HOGAR", false, -1, 0) || t.Valor(0, 0) != kHogares)
        state.SkipWithError("the group table was not built");
}

// The records grouped by household (counting sort), then per household the
// codes of Q1, of Q2 and the pairs its members hold, each counted once.
double BucleManual() {
    const Estudio& d = Datos();
    std::vector<std::int32_t> desde(kHogares + 1, 0);
    for (std::int32_t h : d.hogar_) ++desde[static_cast<std::size_t>(h) + 1];
    for (std::size_t h = 0; h < kHogares; ++h) desde[h + 1] += desde[h];
    std::vector<std::int32_t> orden(d.hogar_.size());
    std::vector<std::int32_t> siguiente(desde.begin(), desde.end() - 1);
    for (std::size_t r = 0; r < d.hogar_.size(); ++r)
        orden[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(d.hogar_[r])]++)] = static_cast<std::int32_t>(r);
    constexpr std::size_t kLado = kCodigos + 1;
    std::array<double, kLado * kLado> cruces{};
    std::array<double, kLado> columnas{}, filas{};
    std::array<std::int32_t, kLado * kLado> visto{};
    std::array<std::int32_t, kLado> vistaColumna{}, vistaFila{};
    double hogares = 0.0;
    for (std::size_t h = 0; h < kHogares; ++h) {
        const auto marca = static_cast<std::int32_t>(h) + 1;
        if (desde[h] == desde[h + 1]) continue;
        hogares += 1.0;
        for (std::int32_t i = desde[h]; i < desde[h + 1]; ++i) {
            const auto r = static_cast<std::size_t>(orden[static_cast<std::size_t>(i)]);
            const auto c = static_cast<std::size_t>(d.q1_[r]);
            const auto f = static_cast<std::size_t>(d.q2_[r]);
            if (vistaColumna[c] != marca) {
                vistaColumna[c] = marca;
                columnas[c] += 1.0;
            }
            if (vistaFila[f] != marca) {
                vistaFila[f] = marca;
                filas[f] += 1.0;
            }
            if (visto[f * kLado + c] != marca) {
                visto[f * kLado + c] = marca;
                cruces[f * kLado + c] += 1.0;
            }
        }
    }
    double total = hogares;
    for (double x : cruces) total += x;
    for (std::size_t k = 0; k < kLado; ++k) total += columnas[k] + filas[k];
    return total;
}

void BM_GruposContraBucle(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [&] { Grupos(state); }}, {nullptr, [] { benchmark::DoNotOptimize(BucleManual()); }}, 2);
}

void BM_GruposContraLimite(benchmark::State& state) {
    Datos();
    medianas::ContraLimite(state, {nullptr, [&] { Grupos(state); }}, 2000.0);
}

}  // namespace

BENCHMARK(BM_GruposContraBucle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GruposContraLimite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
