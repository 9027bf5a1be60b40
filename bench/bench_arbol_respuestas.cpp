// An answer tree of 5 categorical variables (2 to 6 codes) over 1,000,000
// weighted records, reading every record's codes and weight from the study
// and building the tree with its texts; against a hand-written loop over
// the same codes and weights copied out as plain vectors that walks each
// record's path of codes into an array of node counts, one per level
// (counter "ratio", bound 5: reading the six columns through the study's
// readers takes about 1.5 times the whole reference on its own).
#include <benchmark/benchmark.h>

#include <cstdint>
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
    std::vector<double> pesos;
    std::vector<int> registros;
};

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

void BM_ArbolRespuestas(benchmark::State& state) {
    Estudio e;
    double q = 0.0;
    std::size_t hijos = 0;
    medianas::Comparar(
        state, {.preparar = {}, .medir = [&] { hijos = CalcularArbolResp(e.variables, false, e.registros).raiz->hijos.size(); }},
        {.preparar = {}, .medir = [&] { q = Referencia(e); }});
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(hijos);
}
BENCHMARK(BM_ArbolRespuestas)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
