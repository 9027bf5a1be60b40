// Joining 5 categorical variables of 10 codes by accumulation into one
// multiple variable over 1,000,000 records, against a hand-written loop that
// builds each record's sorted code list from the same codes copied out as
// plain vectors and stores the lists through the same bulk setter.
// BM_RazonUnirVariables reports the medians of five runs of each side and
// their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "restructure/UnirVariables.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFuentes = 5;
constexpr int kCodigos = 10;

struct Datos {
    EstudioBench bench{"unir-variables"};
    std::vector<std::string> nombres;
    std::vector<std::vector<std::int32_t>> codigos;
    int manual = -1;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int k = 0; k < kFuentes; ++k) {
            nombres.push_back("MARCA" + std::to_string(k + 1));
            const int v = EstudioBench::Categorica(nombres.back(), kCodigos, kRegistros, azar);
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto);
            codigos.emplace_back(static_cast<std::size_t>(kRegistros));
            cat.LeerValores(0, kRegistros, codigos.back().data());
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        manual = CrearVariable("MANUAL", 2);
        Motor();
    }
    void Motor() const {
        UnirAcumulacion("UNION", nombres, {.origen = TVarianteUnion::Origen::Bloques, .titulo = "Unir"});
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same lists by hand: the record's codes sorted without repeats.
void Manual() {
    const Datos& d = Estudio();
    std::vector<int> registros;
    std::vector<std::uint32_t> fines;
    std::vector<std::int32_t> numeros;
    registros.reserve(kRegistros);
    fines.reserve(kRegistros);
    numeros.reserve(static_cast<std::size_t>(kRegistros) * kFuentes);
    std::int32_t lista[kFuentes];
    for (int r = 0; r < kRegistros; ++r) {
        for (int k = 0; k < kFuentes; ++k) lista[k] = d.codigos[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
        std::sort(lista, lista + kFuentes);
        const auto fin = std::unique(lista, lista + kFuentes);
        numeros.insert(numeros.end(), lista, fin);
        registros.push_back(r);
        fines.push_back(static_cast<std::uint32_t>(numeros.size()));
    }
    auto& destino = dynamic_cast<TVariableMultiple&>(*VariablePorIndice(d.manual)->Objeto);
    destino.SetValoresNumeros(registros, fines, numeros);
}

void BM_RazonUnirVariables(benchmark::State& state) {
    const Datos& d = Estudio();
    medianas::Comparar(state, {{}, [&d] { d.Motor(); }}, {{}, Manual}, 3);
    const auto& manual = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(d.manual)->Objeto);
    const auto& union_ = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(IndiceVariable("UNION"))->Objeto);
    for (int r = 0; r < kRegistros; r += 997) {
        const auto a = manual.Numeros(r);
        const auto b = union_.Numeros(r);
        if (!std::equal(a.begin(), a.end(), b.begin(), b.end())) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonUnirVariables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
