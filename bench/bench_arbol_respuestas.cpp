// An answer tree of 5 categorical variables (2 to 6 codes) over 1,000,000
// weighted records, reading every record's codes and weight from the study
// and building the tree with its texts; against hand-written loops over the
// same codes and weights copied out as plain vectors: one walks each
// record's code lists into a map of nodes, the other each record's path of
// codes into an array of node counts, one per level (counter "ratio",
// bound 3 for each).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "multivariate/ArbolRespuestas.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 5;
constexpr double kLimite = 3.0;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("arbol-respuestas") {
        std::mt19937 azar(2029);
        for (int v = 0; v < kVariables; ++v) {
            const int n = 2 + v;
            variables.push_back(Categorica("P" + std::to_string(v + 1), n, kRegistros, azar));
            std::vector<std::uint8_t> columna(kRegistros);
            for (int r = 0; r < kRegistros; ++r)
                columna[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(ValorNumerico(r, variables.back()) - 1);
            listas.push_back(Listas(columna));
            codigos.push_back(std::move(columna));
            tamanos.push_back(n);
        }
        const int peso = CrearVariable("PESO", 3);
        auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(peso)->Objeto);
        std::uniform_int_distribution<int> w(1, 3);
        pesos.resize(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            pesos[static_cast<std::size_t>(r)] = w(azar);
            var.EscribirValor(r, pesos[static_cast<std::size_t>(r)]);
        }
        FijarVariablePonderacion(peso);
        SeleccionarTodos(kRegistros);
        for (int r = 0; r < kRegistros; ++r) registros.push_back(r);
    }
    std::vector<int> variables;
    std::vector<int> tamanos;
    std::vector<std::vector<std::uint8_t>> codigos;
    // Each variable's code lists: record r's codes from inicio[r] to inicio[r + 1].
    struct ListasCodigos {
        std::vector<std::uint16_t> codigos;
        std::vector<std::uint32_t> inicio;
    };
    std::vector<ListasCodigos> listas;
    std::vector<double> pesos;
    std::vector<int> registros;

private:
    static ListasCodigos Listas(const std::vector<std::uint8_t>& columna) {
        ListasCodigos l;
        l.inicio.push_back(0);
        for (std::uint8_t c : columna) {
            l.codigos.push_back(c);
            l.inicio.push_back(static_cast<std::uint32_t>(l.codigos.size()));
        }
        return l;
    }
};

struct NodoMapa {
    double total = 0.0;
    std::map<int, NodoMapa> hijos;
};

// The record down the code lists of the variables from v on.
void Bajar(const Estudio& e, std::size_t v, std::size_t r, NodoMapa& nodo) {
    if (v == e.listas.size()) return;
    const Estudio::ListasCodigos& l = e.listas[v];
    for (std::uint32_t i = l.inicio[r]; i < l.inicio[r + 1]; ++i) {
        NodoMapa& hijo = nodo.hijos[l.codigos[i]];
        hijo.total += e.pesos[r];
        Bajar(e, v + 1, r, hijo);
    }
}

// The tree of nodes, each with its children by code.
double ReferenciaMapa(const Estudio& e) {
    NodoMapa raiz;
    for (std::size_t r = 0; r < e.pesos.size(); ++r) {
        raiz.total += e.pesos[r];
        Bajar(e, 0, r, raiz);
    }
    return raiz.total;
}

// Each level's node counts, a node numbered by the codes of its path.
double Referencia(const Estudio& e) {
    std::vector<std::vector<double>> cuentas;
    int nodos = 1;
    for (int n : e.tamanos) cuentas.emplace_back(static_cast<std::size_t>(nodos *= n), 0.0);
    for (std::size_t r = 0; r < e.pesos.size(); ++r) {
        std::size_t nodo = 0;
        for (std::size_t v = 0; v < e.codigos.size(); ++v) {
            nodo = nodo * static_cast<std::size_t>(e.tamanos[v]) + e.codigos[v][r];
            cuentas[v][nodo] += e.pesos[r];
        }
    }
    return cuentas.back().front();
}

// The engine's tree against one reference loop.
void CompararArbol(benchmark::State& state, double (*referencia)(const Estudio&)) {
    Estudio e;
    double q = 0.0;
    std::size_t hijos = 0;
    medianas::Comparar(
        state, {.preparar = {}, .medir = [&] { hijos = CalcularArbolResp(e.variables, false, e.registros).raiz->hijos.size(); }},
        {.preparar = {}, .medir = [&] { q = referencia(e); }}, kLimite);
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(hijos);
}

void BM_ArbolRespuestas(benchmark::State& state) { CompararArbol(state, ReferenciaMapa); }
BENCHMARK(BM_ArbolRespuestas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ArbolRespuestasArreglo(benchmark::State& state) { CompararArbol(state, Referencia); }
BENCHMARK(BM_ArbolRespuestasArreglo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
