// Sorting 1,000,000 records by a coded and a numeric key and deleting half of
// them by a condition, against a hand-written std::sort over an index
// permutation and one compaction pass over the same three columns held as
// plain vectors. BM_RazonOrdenar and BM_RazonBorrarMitad report the medians
// of five runs of each and their ratio (bounds 1.5 and 2); see Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "model/Lists.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/OperacionesRegistros.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 1000000;

// K1 categorical 0..9, K2 numeric with many distinct values, X numeric.
struct Columnas {
    std::vector<std::int32_t> k1;
    std::vector<double> k2;
    std::vector<double> x;

    Columnas() : k1(kRegistros), k2(kRegistros), x(kRegistros) {
        for (int r = 0; r < kRegistros; ++r) {
            // Unsigned multiplication wraps modulo 2^32, so the scattered keys are the same on
            // each run without a random generator. Record 1 gives h = 2654435761, hence k1 = 1 and
            // k2 = 68889 * 0.5 = 34444.5.
            const auto h = static_cast<std::uint32_t>(r) * 2654435761U;
            k1[static_cast<std::size_t>(r)] = static_cast<std::int32_t>(h % 10);
            // The keys are multiples of 0.5 from 0 to 49999.5, which a double holds exactly; the
            // later comparison with != relies on that.
            k2[static_cast<std::size_t>(r)] = static_cast<double>((h >> 8) % 100000) * 0.5;
            // X starts as the record's own number, so after a sort or a deletion it tells where a
            // row came from.
            x[static_cast<std::size_t>(r)] = r;
        }
    }
};

// Built once and const. The benchmarks that sort or compact plain vectors work on a copy, so this
// original can refill them before each run.
const Columnas& Datos() {
    static const Columnas datos;
    return datos;
}

struct Estudio {
    Estudio() {
        CrearEstudio();
        InstalarCompiladorCompartido();
        // The creation order gives K1, K2 and X the indices 0, 1 and 2, which Rellenar and the key
        // lists use directly.
        e().CrearVariable("K1", 1);
        e().CrearVariable("K2", 3);
        e().CrearVariable("X", 3);
    }
    TEstudi& e() { return EstudioActual(); }
    // Puts the three columns back in their original order and length after a sort or a deletion,
    // writing from record 0.
    void Rellenar() {
        const Columnas& d = Datos();
        e().EscribirCodigos(0, 0, d.k1);
        e().EscribirNumeros(1, 0, d.k2);
        e().EscribirNumeros(2, 0, d.x);
        // Starts at the number of records the selection covers now, so only those beyond it are
        // marked; earlier ones keep their flag. After a deletion that left about 500,000, the loop
        // marks the other half. The recount comes last so that it sees the final flags.
        for (int r = e().Seleccion().NumRegistros(); r < kRegistros; ++r) e().MarcarSeleccionado(r, true);
        e().RecontarSeleccionados();
    }

    // Although declared last, this member is constructed before the constructor's body runs, so it
    // is in place when CrearEstudio is called.
    ScopedWorkspace espacio;
};

void BM_OrdenarRegistrosDosClaves(benchmark::State& state) {
    Estudio estudio;
    TIntegerList claves;
    // K1 goes in first and K2 second, the same precedence as the comparison in OrdenarVectores.
    claves.Anadir(0);
    claves.Anadir(1);
    for (auto _ : state) {
        state.PauseTiming();
        // The sort changes the study in place. Without this untimed refill the second and third
        // iterations would sort data already in order.
        estudio.Rellenar();
        state.ResumeTiming();
        OrdenarRegistros(estudio.e(), claves, 0, kRegistros - 1, true);
    }
}
BENCHMARK(BM_OrdenarRegistrosDosClaves)->Unit(benchmark::kMillisecond)->Iterations(3);

// Element k of the result is v[orden[k]]: v = {30, 10, 20} with orden = {1, 2, 0} gives {10, 20,
// 30}. orden needs as many entries as v, each a valid index.
template <typename T>
std::vector<T> Permutado(const std::vector<T>& v, const std::vector<int>& orden) {
    std::vector<T> r(v.size());
    for (std::size_t k = 0; k < orden.size(); ++k) r[k] = v[static_cast<std::size_t>(orden[k])];
    return r;
}

void OrdenarVectores(Columnas& c) {
    std::vector<int> orden(kRegistros);
    std::iota(orden.begin(), orden.end(), 0);
    // Sorts record numbers, not rows. The comparison reads the columns through c, so they must
    // stay untouched until the sort ends; the three are then rearranged by the same permutation
    // and rows stay together.
    std::sort(orden.begin(), orden.end(), [&c](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        return c.k1[i] != c.k1[j] ? c.k1[i] < c.k1[j] : c.k2[i] < c.k2[j];
    });
    c.k1 = Permutado(c.k1, orden);
    c.k2 = Permutado(c.k2, orden);
    c.x = Permutado(c.x, orden);
    benchmark::DoNotOptimize(c.x.data());
}

void BM_OrdenarVectoresStdSort(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Columnas c = Datos();
        state.ResumeTiming();
        OrdenarVectores(c);
    }
}
BENCHMARK(BM_OrdenarVectoresStdSort)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RazonOrdenar(benchmark::State& state) {
    Estudio estudio;
    TIntegerList claves;
    claves.Anadir(0);
    claves.Anadir(1);
    // Declared outside the lambdas so that the check after the comparison can read the last sorted
    // copy.
    Columnas c;
    medianas::Comparar(
        state, {[&estudio] { estudio.Rellenar(); }, [&] { OrdenarRegistros(estudio.e(), claves, 0, kRegistros - 1, true); }},
        {[&c] { c = Datos(); }, [&c] { OrdenarVectores(c); }}, 1.5);
    // Both orders agree on the keys; ties may differ, as std::sort keeps no order.
    const auto& k2 = dynamic_cast<const TVariableNumMet&>(*estudio.e().Variable(1));
    // A step of 997 samples 1,004 records, from 0 to 999,991, instead of comparing the whole
    // column.
    for (int r = 0; r < kRegistros; r += 997) {
        if (k2.Valor(r) != c.k2[static_cast<std::size_t>(r)]) state.SkipWithError("the two sorts disagree");
    }
}
BENCHMARK(BM_RazonOrdenar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_BorrarMitadPorCondicion(benchmark::State& state) {
    Estudio estudio;
    for (auto _ : state) {
        state.PauseTiming();
        estudio.Rellenar();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BorrarRegistrosCondicion(estudio.e(), "K1<5"));
    }
}
BENCHMARK(BM_BorrarMitadPorCondicion)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same deletion from flags already at hand: the columns' share of the work.
void BM_BorrarMitadMarcados(benchmark::State& state) {
    Estudio estudio;
    std::vector<std::uint8_t> borrar(kRegistros);
    // 1 means delete. The flags can be built once, before the timed loop, because Rellenar
    // restores the same record order for each iteration.
    for (std::size_t r = 0; r < borrar.size(); ++r) borrar[r] = Datos().k1[r] < 5 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        estudio.Rellenar();
        state.ResumeTiming();
        benchmark::DoNotOptimize(BorrarRegistrosMarcados(estudio.e(), borrar));
    }
}
BENCHMARK(BM_BorrarMitadMarcados)->Unit(benchmark::kMillisecond)->Iterations(3);

// Works in place: destino never passes r, so a write cannot hit an element still to be read, and
// the kept ones stay in order. {4, 7, 2, 9} with flags {1, 0, 1, 0} becomes {7, 9}. borrar must be
// at least as long as v.
template <typename T>
void CompactarVector(std::vector<T>& v, const std::vector<std::uint8_t>& borrar) {
    std::size_t destino = 0;
    for (std::size_t r = 0; r < v.size(); ++r)
        if (borrar[r] == 0) v[destino++] = v[r];
    v.resize(destino);
}

void BM_CompactarVectores(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Columnas c = Datos();
        state.ResumeTiming();
        std::vector<std::uint8_t> borrar(kRegistros);
        // The flags are completed before any compaction, since the test reads k1 and compacting
        // overwrites it. Building them is timed here, unlike in BM_BorrarMitadMarcados.
        for (std::size_t r = 0; r < borrar.size(); ++r) borrar[r] = c.k1[r] < 5 ? 1 : 0;
        CompactarVector(c.k1, borrar);
        CompactarVector(c.k2, borrar);
        CompactarVector(c.x, borrar);
        benchmark::DoNotOptimize(c.x.data());
    }
}
BENCHMARK(BM_CompactarVectores)->Unit(benchmark::kMillisecond)->Iterations(3);

// Deleting half the records by the condition against the plain loop that
// flags them by the same test and compacts the three vectors and the
// selection flags (bound 2).
void BM_RazonBorrarMitad(benchmark::State& state) {
    Estudio estudio;
    Columnas c;
    std::vector<std::uint8_t> seleccion;
    medianas::Comparar(
        state, {[&estudio] { estudio.Rellenar(); }, [&] { benchmark::DoNotOptimize(BorrarRegistrosCondicion(estudio.e(), "K1<5")); }},
        {[&] {
             // The previous run left these vectors at about half their length, so both the columns
             // and the selection flags are restored to full size first.
             c = Datos();
             seleccion.assign(kRegistros, 1);
         },
         [&] {
             std::vector<std::uint8_t> borrar(kRegistros);
             for (std::size_t r = 0; r < borrar.size(); ++r) borrar[r] = c.k1[r] < 5 ? 1 : 0;
             CompactarVector(c.k1, borrar);
             CompactarVector(c.k2, borrar);
             CompactarVector(c.x, borrar);
             CompactarVector(seleccion, borrar);
             benchmark::DoNotOptimize(c.x.data());
         }},
        2.0);
    // After the last runs both sides still hold what they kept, and the two record counts must
    // match.
    if (estudio.e().NumRegistros() != static_cast<int>(c.x.size())) state.SkipWithError("the two deletions disagree");
}
BENCHMARK(BM_RazonBorrarMitad)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
