// "Variables a dividir" by positions over 1,000,000 records of a multiple
// variable of 20 codes (answers of 1 to 20 codes in random order; the 20
// targets made once, then replaced) against a hand-written loop giving each
// record's values to the columns of their positions from the same code lists
// copied out as plain vectors, the columns emptied first as the division
// empties its targets. BM_RazonDividirMultiples reports the medians of five
// runs of each side and their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "restructure/DivMult.h"
#include "study/Estudi.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCodigos = 20;

struct Datos {
    EstudioBench bench{"dividir_multiples"};
    std::vector<std::vector<std::int32_t>> listas;

    Datos() {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> cuantos(1, 4);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        const int v = CrearVariable("MARCAS", 2);
        auto& m = dynamic_cast<TVariableMultiple&>(*VariablePorIndice(v)->Objeto);
        for (int c = 1; c <= kCodigos; ++c) m.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        std::vector<std::int32_t> todos(kCodigos);
        std::iota(todos.begin(), todos.end(), 1);
        std::vector<int> registros;
        std::vector<std::uint32_t> fines;
        std::vector<std::int32_t> numeros;
        for (int r = 0; r < kRegistros; ++r) {
            std::shuffle(todos.begin(), todos.end(), azar);
            const int n = r == 0 ? kCodigos : cuantos(azar);
            listas.emplace_back(todos.begin(), todos.begin() + n);
            registros.push_back(r);
            numeros.insert(numeros.end(), todos.begin(), todos.begin() + n);
            fines.push_back(static_cast<std::uint32_t>(numeros.size()));
        }
        m.SetValoresNumeros(registros, fines, numeros);
        EstudioBench::SeleccionarTodos(kRegistros);
        Motor(false);
    }
    static void Motor(bool sustituir) {
        TDivMult d;
        d.Fuentes = {"MARCAS"};
        d.Sustit = sustituir;
        d.Aceptar();
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same values by hand: the k-th code of each record in the k-th column.
std::vector<std::vector<std::int32_t>> columnas;
void Manual() {
    const Datos& d = Estudio();
    for (std::vector<std::int32_t>& c : columnas) std::fill(c.begin(), c.end(), kEnteroVacio);
    for (int r = 0; r < kRegistros; ++r) {
        const std::vector<std::int32_t>& lista = d.listas[static_cast<std::size_t>(r)];
        for (std::size_t k = 0; k < lista.size(); ++k) columnas[k][static_cast<std::size_t>(r)] = lista[k];
    }
}

void BM_RazonDividirMultiples(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {{}, [] { Datos::Motor(true); }},
                       {[] { columnas.assign(kCodigos, std::vector<std::int32_t>(kRegistros, 0)); }, Manual}, 3);
    if (NumVariables() != kCodigos + 1) {
        state.SkipWithError("the division made new variables instead of replacing");
        return;
    }
    for (int k = 0; k < kCodigos; ++k) {
        const auto& v = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(k + 1)->Objeto);
        for (int r = 0; r < kRegistros; r += 997)
            if (v.Valor(r) != columnas[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)]) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
    }
}

}  // namespace

BENCHMARK(BM_RazonDividirMultiples)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
