// Detecting and assembling 30 batteries of 10 binary members (0, 1 and a few
// "-") over 1,000,000 records, against a hand-written loop that reads the
// members' values from plain vectors and stores the same code lists through
// the same bulk setter. Each engine pass gets the members back first, untimed.
// BM_RazonMultiplesBinarias reports the medians of five runs of each side and
// their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "restructure/MultiplesBinarias.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kBaterias = 30;
constexpr int kMiembros = 10;

std::string Raiz(int b) { return "P" + std::to_string(b + 1); }
std::string Miembro(int b, int m) { return Raiz(b) + "_" + std::to_string(m + 1); }

struct Datos {
    EstudioBench bench{"multiples-binarias"};
    // Per member, 0, 1 or 2 for "-", record by record.
    std::vector<std::vector<std::uint8_t>> valores;
    std::vector<int> manuales;

    Datos() {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> dado(0, 99);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int b = 0; b < kBaterias; ++b) manuales.push_back(CrearVariable("MANUAL" + std::to_string(b + 1), 2));
        for (int k = 0; k < kBaterias * kMiembros; ++k) {
            valores.emplace_back(static_cast<std::size_t>(kRegistros));
            for (std::uint8_t& v : valores.back()) {
                const int d = dado(azar);
                v = d < 2 ? 2 : (d < 40 ? 1 : 0);
            }
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        Preparar();
    }
    // The members again, in place of the multiple variables of the last pass
    // (a battery whose members stand is left as it is).
    void Preparar() {
        for (int b = 0; b < kBaterias; ++b)
            if (const int i = IndiceVariable(Raiz(b)); i >= 0) EliminarVariable(i);
        std::vector<std::int32_t> columna(static_cast<std::size_t>(kRegistros));
        for (int b = 0; b < kBaterias; ++b) {
            if (IndiceVariable(Miembro(b, 0)) >= 0) continue;
            for (int m = 0; m < kMiembros; ++m) {
                const auto& v = valores[static_cast<std::size_t>(b * kMiembros + m)];
                for (std::size_t r = 0; r < v.size(); ++r) columna[r] = v[r] == 2 ? kEnteroGuion : v[r];
                const int i = CrearVariable(Miembro(b, m), 1);
                dynamic_cast<TVariableEntera&>(*VariablePorIndice(i)->Objeto).PonerValores(0, columna);
            }
        }
    }
    static void Motor() { MontarMultiplesBinarias(DetectarMultiplesBinarias()); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same lists by hand: the suffixes of the members at 1 in order, "-" for none.
void Manual() {
    const Datos& d = Estudio();
    std::vector<int> registros(static_cast<std::size_t>(kRegistros));
    for (int r = 0; r < kRegistros; ++r) registros[static_cast<std::size_t>(r)] = r;
    std::vector<std::uint32_t> fines(static_cast<std::size_t>(kRegistros));
    std::vector<std::int32_t> numeros;
    numeros.reserve(static_cast<std::size_t>(kRegistros) * 4);
    for (int b = 0; b < kBaterias; ++b) {
        const std::vector<std::uint8_t>* columnas = &d.valores[static_cast<std::size_t>(b * kMiembros)];
        numeros.clear();
        for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
            const std::size_t antes = numeros.size();
            for (int m = 0; m < kMiembros; ++m)
                if (columnas[m][r] == 1) numeros.push_back(m + 1);
            if (numeros.size() == antes) numeros.push_back(kEnteroGuion);
            fines[r] = static_cast<std::uint32_t>(numeros.size());
        }
        auto& destino = dynamic_cast<TVariableMultiple&>(*VariablePorIndice(d.manuales[static_cast<std::size_t>(b)])->Objeto);
        destino.SetValoresNumeros(registros, fines, numeros);
    }
}

void BM_RazonMultiplesBinarias(benchmark::State& state) {
    Datos& d = Estudio();
    // The members stand while the hand loop runs too, as while the engine reads them.
    medianas::Comparar(state, {[&d] { d.Preparar(); }, Datos::Motor}, {[&d] { d.Preparar(); }, Manual}, 3);
    // The hand loop's lists stand from its last pass; the engine's are made again over the members.
    d.Preparar();
    Datos::Motor();
    for (int b = 0; b < kBaterias; ++b) {
        const auto& manual = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(d.manuales[static_cast<std::size_t>(b)])->Objeto);
        const int i = IndiceVariable(Raiz(b));
        if (i < 0) {
            state.SkipWithError("a battery was not assembled");
            return;
        }
        const auto& motor = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(i)->Objeto);
        for (int r = 0; r < kRegistros; r += 997) {
            const auto a = manual.Numeros(r);
            const auto m = motor.Numeros(r);
            if (!std::equal(a.begin(), a.end(), m.begin(), m.end())) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonMultiplesBinarias)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
