// A group tabulation of 300,000 households (1,000,000 member records, each
// household's members spread over the file) by a banner Q1 of 10 codes and a
// stub Q2 of 10 codes, against a plain tabulation of the same records by the
// same lists. BM_GruposContraTabla reports the medians ("motor_ms" the group
// tabulation, "referencia_ms" the plain one) and their ratio (bound: 10);
// BM_GruposContraLimite the group tabulation's median against 2 s.
#include <benchmark/benchmark.h>

#include <random>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "tabulation/TabulacionGrp.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kHogares = 300000;
constexpr int kCodigos = 10;

// HOGAR the household number, Q1 and Q2 with codes 1..10.
class Estudio {
public:
    Estudio() : estudio_("tabulacion-grupos") {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> hogar(0, kHogares - 1);
        const int h = CrearVariable("HOGAR", 3);
        auto& hogares = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(h)->Objeto);
        for (int r = 0; r < kRegistros; ++r)
            hogares.EscribirValor(r, r < 3 * kHogares ? r % kHogares : hogar(azar));
        for (const char* nombre : {"Q1", "Q2"}) EstudioBench::Categorica(nombre, kCodigos, kRegistros, azar);
        EstudioBench::SeleccionarTodos(kRegistros);
    }

private:
    EstudioBench estudio_;
};

void Datos() { static Estudio estudio; }

TListaTabula Lista(int variable) {
    TEntradaTabula e;
    e.Texto = VariablePorIndice(variable)->Objeto->Nombre();
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return {e};
}

void Grupos(benchmark::State& state) {
    TTabulacionGrp t;
    if (!t.DefinirGrupos(Lista(1), Lista(2), {}, "", "HOGAR", false, -1, 0) || t.Valor(0, 0) != kHogares)
        state.SkipWithError("the group table was not built");
}

void Tabla(benchmark::State& state) {
    TTabulacion t;
    t.MostrarProgreso = false;
    if (!t.Definir(Lista(1), Lista(2), -1, 0, false) || t.Valor(0, 0) != kRegistros)
        state.SkipWithError("the table was not built");
}

void BM_GruposContraTabla(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [&] { Grupos(state); }}, {nullptr, [&] { Tabla(state); }});
}

void BM_GruposContraLimite(benchmark::State& state) {
    Datos();
    medianas::ContraLimite(state, {nullptr, [&] { Grupos(state); }}, 2000.0);
}

}  // namespace

BENCHMARK(BM_GruposContraTabla)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GruposContraLimite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
