// Aggregating 4 categorical variables of 10 codes, two characters each with
// a "0" fill, over 1,000,000 records. BM_RazonAgregarVariables makes one text
// variable, against a hand-written loop that builds each record's combined
// text from the same codes copied out as plain vectors and stores the texts
// through the same bulk setter (bound: 3). BM_RazonAgregarNumerica makes one
// numeric variable, against a plain loop that puts the same codes' digits
// side by side into a plain vector of numbers (bound: 2). Each reports the
// medians of five runs of each side and their ratio; see Medianas.h.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "model/VariableValores.h"
#include "restructure/Agregar.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFuentes = 4;
constexpr int kCodigos = 10;
constexpr int kAncho = 2;

struct Datos {
    EstudioBench bench{"agregar-variables"};
    TPeticionAgregar peticion{.destino = "AGREGADA", .tipo = kTipoAgregarAlfanumerica, .codificar = false,
                              .eliminarNoExistentes = false, .sustituir = false};
    TPeticionAgregar numerica{.destino = "NUMERICA", .tipo = kTipoAgregarNumerica, .codificar = false,
                              .eliminarNoExistentes = false, .sustituir = false};
    std::vector<std::vector<std::int32_t>> codigos;
    int manual = -1;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int k = 0; k < kFuentes; ++k) {
            const int v = EstudioBench::Categorica("P" + std::to_string(k + 1), kCodigos, kRegistros, azar);
            peticion.fuentes.push_back({v, kAncho, "0", false});
            numerica.fuentes.push_back({v, kAncho, "0", false});
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto);
            codigos.emplace_back(static_cast<std::size_t>(kRegistros));
            cat.LeerValores(0, kRegistros, codigos.back().data());
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        manual = CrearVariable("MANUAL", 5);
        Motor();
        MotorNumerico();
    }
    void Motor() const { AgregarVariables(peticion); }
    void MotorNumerico() const { AgregarVariables(numerica); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same texts by hand: each code in two digits, "0" on the left.
void Manual() {
    const Datos& d = Estudio();
    std::vector<std::string> textos(static_cast<std::size_t>(kRegistros));
    char pieza[16];
    for (int r = 0; r < kRegistros; ++r) {
        std::string& t = textos[static_cast<std::size_t>(r)];
        for (int k = 0; k < kFuentes; ++k) {
            const std::int32_t c = d.codigos[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)];
            const auto fin = std::to_chars(pieza, pieza + sizeof pieza, c).ptr;
            const auto largo = static_cast<int>(fin - pieza);
            t.append(static_cast<std::size_t>(kAncho > largo ? kAncho - largo : 0), '0');
            t.append(pieza, fin);
        }
    }
    auto& destino = dynamic_cast<TVariableAlfanumerica&>(*VariablePorIndice(d.manual)->Objeto);
    destino.SetValores(0, textos);
}

void BM_RazonAgregarVariables(benchmark::State& state) {
    const Datos& d = Estudio();
    medianas::Comparar(state, {{}, [&d] { d.Motor(); }}, {{}, Manual}, 3);
    const auto& manual = dynamic_cast<const TVariableAlfanumerica&>(*VariablePorIndice(d.manual)->Objeto);
    const auto& agregada =
        dynamic_cast<const TVariableAlfanumerica&>(*VariablePorIndice(IndiceVariable("AGREGADA"))->Objeto);
    for (int r = 0; r < kRegistros; r += 997) {
        if (manual.Valor(r) != agregada.Valor(r)) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

std::vector<double> numerosManuales;

// The same numbers by hand: each code two digits to the left of the next's.
void ManualNumerico() {
    const Datos& d = Estudio();
    numerosManuales.assign(static_cast<std::size_t>(kRegistros), 0.0);
    for (std::size_t r = 0; r < numerosManuales.size(); ++r) {
        std::int64_t x = 0;
        for (int k = 0; k < kFuentes; ++k) x = x * 100 + d.codigos[static_cast<std::size_t>(k)][r];
        numerosManuales[r] = static_cast<double>(x);
    }
}

void BM_RazonAgregarNumerica(benchmark::State& state) {
    const Datos& d = Estudio();
    medianas::Comparar(state, {{}, [&d] { d.MotorNumerico(); }}, {{}, ManualNumerico}, 2);
    const auto& agregada =
        dynamic_cast<const TVariableValores<double>&>(*VariablePorIndice(IndiceVariable("NUMERICA"))->Objeto);
    for (int r = 0; r < kRegistros; r += 997) {
        if (agregada.Valor(r) != numerosManuales[static_cast<std::size_t>(r)]) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonAgregarNumerica)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonAgregarVariables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
