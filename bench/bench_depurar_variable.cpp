// "Depurar variable" over 1,000,000 records: a 30-code categorical variable
// cleaned into an existing variable under a filter on another variable (Apply,
// then Accept: both counts, the filter, the pass and the new codes), against a
// hand-written loop that counts the same codes before and after the same
// filter and maps them through the same table over the columns copied out as
// plain vectors. BM_RazonDepurarVariable reports the medians of five runs of
// each side and their ratio (bound: 4); see Medianas.h.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
#include "study/EstudioActual.h"
#include "transform/FiltrarVar.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCodigos = 30;
constexpr int kGuion = -1;

// Q (0) 30 codes, F (1) 5 codes, LIMPIA (2) the target.
struct Datos {
    EstudioBench bench{"depurar"};
    std::vector<int> q, f;

    Datos() {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        EstudioBench::Categorica("Q", kCodigos, kRegistros, azar);
        EstudioBench::Categorica("F", 5, kRegistros, azar);
        CrearVariable("LIMPIA", 1);
        EstudioBench::SeleccionarTodos(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            q.push_back(Entera(0).Valor(r));
            f.push_back(Entera(1).Valor(r));
        }
    }
    static TVariableCatNom& Entera(int i) { return dynamic_cast<TVariableCatNom&>(*VariablePorIndice(i)->Objeto); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// Code k (value k + 1) becomes 31 - k - 1; the odd codes keep their values.
std::string NuevoCodigo(int k) { return k % 2 == 1 ? "=" : std::to_string(kCodigos - k); }

void Motor() {
    TFiltrarVar d;
    d.ElegirOrigen("Q");
    d.ElegirDestino("LIMPIA");
    d.CambiarFiltro("F<>1");
    d.Aplicar();
    for (int k = 0; k < kCodigos; ++k) d.Filas[static_cast<std::size_t>(k)].nuevo = NuevoCodigo(k);
    d.Sustituir = true;
    d.Aceptar();
}

std::vector<int> resultado;
std::vector<double> antes, despues;
void Manual() {
    const Datos& d = Estudio();
    std::vector<int> mapa(kCodigos + 1, 0);
    for (int k = 0; k < kCodigos; ++k) mapa[static_cast<std::size_t>(k + 1)] = k % 2 == 1 ? k + 1 : kCodigos - k;
    antes.assign(kCodigos, 0.0);
    despues.assign(kCodigos, 0.0);
    for (int r = 0; r < kRegistros; ++r) antes[static_cast<std::size_t>(d.q[static_cast<std::size_t>(r)] - 1)] += 1.0;
    for (int r = 0; r < kRegistros; ++r)
        if (d.f[static_cast<std::size_t>(r)] != 1)
            despues[static_cast<std::size_t>(d.q[static_cast<std::size_t>(r)] - 1)] += 1.0;
    for (int r = 0; r < kRegistros; ++r) {
        const auto i = static_cast<std::size_t>(r);
        resultado[i] = d.f[i] != 1 ? mapa[static_cast<std::size_t>(d.q[i])] : kGuion;
    }
}

void BM_RazonDepurarVariable(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {nullptr, Motor}, {[] { resultado.assign(kRegistros, 0); }, Manual}, 4);
    for (int r = 0; r < kRegistros; ++r) {
        const int esperado = resultado[static_cast<std::size_t>(r)];
        const bool guion = EsGuion(r, 2);
        if (guion != (esperado == kGuion) || (!guion && Datos::Entera(2).Valor(r) != esperado)) {
            state.SkipWithError("the two passes gave different results");
            break;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonDepurarVariable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
