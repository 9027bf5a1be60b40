// "Dicotomizar variables" over 1,000,000 records of a categorical variable of
// 20 codes (the yes/no variables made once, then replaced) against a
// hand-written loop giving each record's 20 yes/no values from the same codes
// copied out as a plain vector. BM_RazonDicotomizar reports the medians of
// five runs of each side and their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"
#include "transform/DicotoVar.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCodigos = 20;

struct Datos {
    EstudioBench bench{"dicotomizar"};
    std::vector<int> codigos;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        const int v = EstudioBench::Categorica("MARCA", kCodigos, kRegistros, azar);
        EstudioBench::SeleccionarTodos(kRegistros);
        const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto);
        for (int r = 0; r < kRegistros; ++r) codigos.push_back(static_cast<int>(cat.Valor(r)));
        Motor();
    }
    static void Motor() {
        TDicotoVar d;
        d.Variables = {"MARCA"};
        d.Sustituir = true;
        d.Aceptar();
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same values by hand: 1 in the column of the record's code, 0 in the others.
std::vector<std::vector<double>> columnas;
void Manual() {
    const Datos& d = Estudio();
    for (int r = 0; r < kRegistros; ++r) {
        const int codigo = d.codigos[static_cast<std::size_t>(r)];
        for (int k = 0; k < kCodigos; ++k)
            columnas[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = codigo == k + 1 ? 1.0 : 0.0;
    }
}

void BM_RazonDicotomizar(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {{}, Datos::Motor},
                       {[] { columnas.assign(kCodigos, std::vector<double>(kRegistros, -1.0)); }, Manual}, 3);
    for (int k = 0; k < kCodigos; ++k) {
        const auto& v = dynamic_cast<const TVariableReal&>(*VariablePorIndice(k + 1)->Objeto);
        for (int r = 0; r < kRegistros; r += 997)
            if (v.Valor(r) != columnas[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
    }
}

}  // namespace

BENCHMARK(BM_RazonDicotomizar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
