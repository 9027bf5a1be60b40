// Appending and reading a million values per variable class, in compact
// storage (few distinct values) and in full storage (many).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariablesGeneradas.h"
#include "study/Propietats.h"

namespace {

// Each pass writes this many values and then reads them all back.
constexpr int kRegistros = 1000000;

// One default options object, built on the first call and shared by every variable the benchmarks
// create, so its construction isn't repeated in each iteration.
const TPropietats& Opciones() {
    static const TPropietats opciones;
    return opciones;
}

// distintos: how many different values the records cycle through.
template <typename V, typename T>
void AnadirYLeer(benchmark::State& state, V& v, int distintos) {
    // The writes run in ascending record order and finish before the first read. With distintos at
    // 10, record 23 gets 3; with 1, every record gets 0.
    for (int r = 0; r < kRegistros; ++r) {
        v.PonerValor(r, static_cast<T>(r % distintos));
    }
    double suma = 0.0;
    for (int r = 0; r < kRegistros; ++r) {
        suma += static_cast<double>(v.Valor(r));
    }
    benchmark::DoNotOptimize(suma);
    // One write and one read per record, added to the running count because this runs once per
    // iteration: after three iterations the total is 6,000,000.
    state.SetItemsProcessed(state.items_processed() + 2 * kRegistros);
}

template <typename V>
void BM_Real(benchmark::State& state) {
    for (auto _ : state) {
        // A new variable per iteration, so the writes start from an empty one; building and
        // destroying it falls within the measured time.
        V v("V", V::kTipoCodigo, Opciones());
        AnadirYLeer<V, double>(state, v, static_cast<int>(state.range(0)));
    }
}

void BM_CatNom(benchmark::State& state) {
    for (auto _ : state) {
        TVariableCatNom v("V", TVariableCatNom::kTipoCodigo, Opciones());
        AnadirYLeer<TVariableCatNom, std::int32_t>(state, v, static_cast<int>(state.range(0)));
    }
}

void BM_Orden(benchmark::State& state) {
    for (auto _ : state) {
        TVariableOrden v("V", 0, TVariableOrden::kTipoCodigo, Opciones());
        AnadirYLeer<TVariableOrden, double>(state, v, 1);
    }
}

void BM_Aleatoria(benchmark::State& state) {
    for (auto _ : state) {
        TVariableAleatoria v("V", 0, TVariableAleatoria::kTipoCodigo, Opciones());
        AnadirYLeer<TVariableAleatoria, double>(state, v, 1);
    }
}

void BM_Booleana(benchmark::State& state) {
    for (auto _ : state) {
        TVariableBooleana v("V", TVariableBooleana::kTipoCodigo, Opciones());
        for (int r = 0; r < kRegistros; ++r) {
            // Odd records get true, so the count below ends at 500,000.
            v.SetValor(r, (r & 1) != 0);
        }
        int verdaderos = 0;
        for (int r = 0; r < kRegistros; ++r) {
            verdaderos += v.Valor(r) ? 1 : 0;
        }
        benchmark::DoNotOptimize(verdaderos);
        state.SetItemsProcessed(state.items_processed() + 2 * kRegistros);
    }
}

}  // namespace

// The argument is distintos: 10 cycles through 0 to 9, while 100000 gives 0 to 99999, each value
// ten times.
BENCHMARK(BM_Real<TVariableNumMet>)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Real<TvariableNumOrd>)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatNom)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orden)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aleatoria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Booleana)->Unit(benchmark::kMillisecond);
