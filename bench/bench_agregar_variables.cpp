// Aggregating 4 categorical variables of 10 codes, two characters each with
// a "0" fill, into one text variable over 1,000,000 records, against a
// hand-written loop that builds each record's combined text from the same
// codes copied out as plain vectors and stores the texts through the same
// bulk setter. BM_RazonAgregarVariables reports the medians of five runs of
// each side and their ratio (bound: 3); see Medianas.h.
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
    std::vector<std::vector<std::int32_t>> codigos;
    int manual = -1;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int k = 0; k < kFuentes; ++k) {
            const int v = EstudioBench::Categorica("P" + std::to_string(k + 1), kCodigos, kRegistros, azar);
            peticion.fuentes.push_back({v, kAncho, "0", false});
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto);
            codigos.emplace_back(static_cast<std::size_t>(kRegistros));
            cat.LeerValores(0, kRegistros, codigos.back().data());
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        manual = CrearVariable("MANUAL", 5);
        Motor();
    }
    void Motor() const { AgregarVariables(peticion); }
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
    medianas::Comparar(state, {{}, [&d] { d.Motor(); }}, {{}, Manual});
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

}  // namespace

BENCHMARK(BM_RazonAgregarVariables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
