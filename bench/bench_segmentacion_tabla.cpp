// A chi-square segmentation of a table over 1,000,000 records: a dependent
// of 3 codes and 10 candidates of 2 to 4 codes, grown to depth 4 by the
// minimum cases, reading every record's codes from the study and building
// the tree; against a hand-written loop over the same codes copied out as
// plain vectors that walks the same tree, counts each examined node's
// crosstab of every candidate by the dependent and shares the node's
// records out to its children (counter "ratio", bound 3).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "multivariate/ArbolJhiTabla.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCandidatas = 10;
constexpr int kCasosMinimos = 40000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("segmentacion-tabla") {
        std::mt19937 azar(2028);
        for (int c = 0; c < kCandidatas; ++c) {
            const int v = Categorica("C" + std::to_string(c + 1), 2 + c % 3, kRegistros, azar);
            candidatas.push_back(v);
            std::vector<std::uint8_t> columna(kRegistros);
            for (int r = 0; r < kRegistros; ++r)
                columna[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(ValorNumerico(r, v) - 1);
            codigos.push_back(std::move(columna));
        }
        // The dependent follows the first candidates more than the rest.
        std::uniform_real_distribution<double> u(0.0, 1.0);
        dependiente = CrearVariable("DEP", 1);
        auto& var = dynamic_cast<TVariableCatNom&>(*VariablePorIndice(dependiente)->Objeto);
        for (int c = 1; c <= 3; ++c) var.AnadirCodigo("D" + std::to_string(c), std::to_string(c));
        dep.resize(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            int d = static_cast<int>(u(azar) * 3.0);
            for (int c = 0; c < 4; ++c)
                if (u(azar) < 0.1 * (4 - c)) d = codigos[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] % 3;
            dep[static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(d);
            var.PonerValor(r, d + 1);
        }
        SeleccionarTodos(kRegistros);
    }
    AjustesSegmenTabla Ajustes() const {
        return {.dependiente = dependiente, .independientes = candidatas, .casosMinimos = kCasosMinimos,
                .significacion = 0.05};
    }
    int dependiente = -1;
    std::vector<int> candidatas;
    std::vector<std::vector<std::uint8_t>> codigos;
    std::vector<std::uint8_t> dep;
};

int Posicion(const std::vector<int>& v, int x) {
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] == x) return static_cast<int>(i);
    return -1;
}

// The reference: the engine's tree walked again over plain vectors.
double Referencia(const NodoJhiTab& n, const std::vector<int>& casos, const Estudio& e) {
    double total = 0.0;
    if (n.jhiCandidatas.empty()) return total;
    for (int v : n.candidatas) {
        const std::vector<std::uint8_t>& c = e.codigos[static_cast<std::size_t>(Posicion(e.candidatas, v))];
        std::vector<double> o(4 * 3, 0.0), filas(4, 0.0), columnas(3, 0.0);
        for (int k : casos) {
            const std::size_t i = c[static_cast<std::size_t>(k)], j = e.dep[static_cast<std::size_t>(k)];
            o[i * 3 + j] += 1.0;
            filas[i] += 1.0;
            columnas[j] += 1.0;
        }
        total += o[0] + filas[0] + columnas[0];
    }
    if (n.hijos.empty() || n.hijos.front()->terminal) return total;
    const int v = n.candidatas[static_cast<std::size_t>(n.mejorCandidata)];
    const std::vector<std::uint8_t>& c = e.codigos[static_cast<std::size_t>(Posicion(e.candidatas, v))];
    std::vector<std::vector<int>> partes(n.hijos.size());
    for (int k : casos) partes[c[static_cast<std::size_t>(k)]].push_back(k);
    for (std::size_t h = 0; h < n.hijos.size(); ++h) total += Referencia(*n.hijos[h], partes[h], e);
    return total;
}

void BM_SegmentacionTabla(benchmark::State& state) {
    Estudio e;
    const ArbolJhiTabla modelo = CalcularArbolJhi(e.Ajustes());
    std::vector<int> todos(kRegistros);
    for (int r = 0; r < kRegistros; ++r) todos[static_cast<std::size_t>(r)] = r;
    double q = 0.0;
    int profundidad = 0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { profundidad = CalcularArbolJhi(e.Ajustes()).nivelMaximo; }},
                       {.preparar = {}, .medir = [&] { q = Referencia(*modelo.raiz, todos, e); }}, 3);
    state.counters["profundidad"] = profundidad;
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_SegmentacionTabla)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
