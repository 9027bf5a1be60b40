// TURF combinations of a multiple variable of 12 brands up to size 4 (66,
// 220 and 495 codes) over 1,000,000 records, each record naming one to four
// brands, against a hand-written loop that copies every record's brands,
// taken out as plain vectors, into three multiple variables through the
// same bulk setter: the combination variables hold the source's answers and
// their codes group them. BM_RazonTurf reports the medians of five runs of
// each side and their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableMultiple.h"
#include "restructure/Turf.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kMarcas = 12;
constexpr int kMaximo = 4;

struct Datos {
    EstudioBench bench{"turf"};
    std::vector<int> registros;
    std::vector<std::uint32_t> fines;
    std::vector<std::int32_t> numeros;
    std::vector<int> manuales;
    std::vector<int> creadas;

    Datos() {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> cuantas(1, kMaximo);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        const int marcas = CrearVariable("MARCAS", 2);
        for (int c = 1; c <= kMarcas; ++c)
            VariablePorIndice(marcas)->Objeto->AnadirCodigo("M" + std::to_string(c), std::to_string(c));
        std::vector<std::int32_t> todas(kMarcas);
        for (int c = 0; c < kMarcas; ++c) todas[static_cast<std::size_t>(c)] = c + 1;
        for (int r = 0; r < kRegistros; ++r) {
            std::shuffle(todas.begin(), todas.end(), azar);
            const int n = cuantas(azar);
            std::sort(todas.begin(), todas.begin() + n);
            numeros.insert(numeros.end(), todas.begin(), todas.begin() + n);
            registros.push_back(r);
            fines.push_back(static_cast<std::uint32_t>(numeros.size()));
        }
        dynamic_cast<TVariableMultiple&>(*VariablePorIndice(marcas)->Objeto).SetValoresNumeros(registros, fines, numeros);
        EstudioBench::SeleccionarTodos(kRegistros);
        for (int m = 2; m <= kMaximo; ++m) manuales.push_back(CrearVariable("MANUAL" + std::to_string(m), 2));
        Motor();
    }
    void Motor() { creadas = CombinarTurf({"MARCAS"}, kMaximo); }
    // The variables of the last pass go, so that each pass builds its own.
    void Quitar() {
        std::sort(creadas.rbegin(), creadas.rend());
        for (const int i : creadas) BorrarVariable(i);
        creadas.clear();
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

void Manual() {
    const Datos& d = Estudio();
    for (const int v : d.manuales) {
        std::vector<int> registros(d.registros.begin(), d.registros.end());
        std::vector<std::uint32_t> fines;
        std::vector<std::int32_t> numeros;
        fines.reserve(registros.size());
        numeros.reserve(d.numeros.size());
        std::uint32_t desde = 0;
        for (std::size_t r = 0; r < registros.size(); ++r) {
            numeros.insert(numeros.end(), d.numeros.begin() + desde, d.numeros.begin() + d.fines[r]);
            desde = d.fines[r];
            fines.push_back(static_cast<std::uint32_t>(numeros.size()));
        }
        dynamic_cast<TVariableMultiple&>(*VariablePorIndice(v)->Objeto).SetValoresNumeros(registros, fines, numeros);
    }
}

void BM_RazonTurf(benchmark::State& state) {
    Datos& d = Estudio();
    medianas::Comparar(state, {[&d] { d.Quitar(); }, [&d] { d.Motor(); }}, {{}, Manual}, 3);
    if (d.creadas.size() != 3U || VariablePorIndice(d.creadas.back())->Objeto->NumCodigos() != 495) {
        state.SkipWithError("the combination variables are not the expected ones");
        return;
    }
    const auto& manual = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(d.manuales.back())->Objeto);
    const auto& turf = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(d.creadas.back())->Objeto);
    for (int r = 0; r < kRegistros; r += 997) {
        const auto a = manual.Numeros(r);
        const auto b = turf.Numeros(r);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonTurf)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
