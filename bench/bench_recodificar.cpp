// "Recodificar variables" over 1,000,000 records: five categorical variables
// of 10 codes recoded into five new categorical variables through a table of
// 10 rows (code k + 1 becomes 10 - k), against a hand-written loop doing the
// same look-ups and writes over the same codes copied out as plain vectors.
// BM_RazonRecodificar reports the medians of five runs of each side and their
// ratio (bound: 2); see Medianas.h.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
#include "study/Estudi.h"
#include "transform/RecodVar.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 5;
constexpr int kFilas = 10;

struct Datos {
    EstudioBench bench{"recodificar"};
    std::vector<std::vector<int>> codigos;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int v = 0; v < kVariables; ++v) {
            const int i = EstudioBench::Categorica("P" + std::to_string(v + 1), kFilas, kRegistros, azar);
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(i)->Objeto);
            codigos.emplace_back();
            for (int r = 0; r < kRegistros; ++r) codigos.back().push_back(static_cast<int>(cat.Valor(r)));
        }
        EstudioBench::SeleccionarTodos(kRegistros);
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// New targets each run, after the study's variables made by the run before are removed.
void Preparar() {
    while (NumVariables() > kVariables) EliminarVariable(NumVariables() - 1);
}

void Motor() {
    TRecodVar d;
    for (int v = 0; v < kVariables; ++v) d.Pares.push_back({v, "$P" + std::to_string(v + 1), 1});
    for (int k = 0; k < kFilas; ++k)
        d.Codigos.push_back({"C" + std::to_string(k + 1), std::to_string(kFilas - k),
                             std::string(kMarcaFuente) + "=" + std::to_string(k + 1)});
    d.Aceptar();
}

// The same table by hand: each row's test in turn, the last that holds
// giving the value, none giving the undefined mark.
std::vector<std::vector<int>> resultado;
void Manual() {
    const Datos& d = Estudio();
    constexpr int kNoContesta = -4;
    for (int r = 0; r < kRegistros; ++r)
        for (int v = 0; v < kVariables; ++v) {
            const int x = d.codigos[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)];
            int valor = kNoContesta;
            for (int k = 0; k < kFilas; ++k)
                if (x == k + 1) valor = kFilas - k;
            resultado[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)] = valor;
        }
}

void BM_RazonRecodificar(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {Preparar, Motor},
                       {[] { resultado.assign(kVariables, std::vector<int>(kRegistros, 0)); }, Manual}, 2);
    for (int v = 0; v < kVariables; ++v) {
        const auto& t = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(kVariables + v)->Objeto);
        for (int r = 0; r < kRegistros; r += 997)
            if (static_cast<int>(t.Valor(r)) != resultado[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)]) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
    }
}

}  // namespace

BENCHMARK(BM_RazonRecodificar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
