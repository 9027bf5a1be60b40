// An AID segmentation over 1,000,000 records: a numeric dependent and 20
// categorical predictors of 2 to 8 codes (free partitions), grown to depth 5
// by the minimum cases, reading the valid cases from the study and building
// the tree; against a hand-written loop over the same values copied out as
// plain vectors that walks the same tree and computes, at every node, the
// count, sum and sum of squares of each code of every predictor left and
// splits the node's case list (counter "ratio", bound 3).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "multivariate/ArbolSegmentacion.h"
#include "multivariate/Segmentacion.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kPredictores = 20;
constexpr int kCasosMinimos = 80000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("segmentacion") {
        std::mt19937 azar(2027);
        y = CrearVariable("RESP", 3);
        for (int p = 0; p < kPredictores; ++p) {
            const int codigos = 2 + p % 7;
            predictores.push_back(Categorica("P" + std::to_string(p + 1), codigos, kRegistros, azar));
            std::vector<std::uint8_t> columna(kRegistros);
            for (int r = 0; r < kRegistros; ++r) columna[static_cast<std::size_t>(r)] =
                static_cast<std::uint8_t>(ValorNumerico(r, predictores.back()) - 1);
            codigos_.push_back(std::move(columna));
        }
        std::normal_distribution<double> ruido(0.0, 2.0);
        auto& v = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(y)->Objeto);
        valores.resize(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            double x = 10.0 + ruido(azar);
            for (int p = 0; p < 6; ++p) x += (p + 1) * 0.3 * codigos_[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)];
            valores[static_cast<std::size_t>(r)] = x;
            v.EscribirValor(r, x);
        }
        SeleccionarTodos(kRegistros);
    }
    AjustesSegmentacion Ajustes() const {
        AjustesSegmentacion a;
        a.dependiente = y;
        a.independientes = predictores;
        a.casosMinimos = kCasosMinimos;
        return a;
    }
    int y = -1;
    std::vector<int> predictores;
    std::vector<double> valores;
    std::vector<std::vector<std::uint8_t>> codigos_;
};

struct Sumas {
    double n = 0.0, s = 0.0, q = 0.0;
};

// The reference: the engine's tree walked again over plain vectors.
double Referencia(const Nodo& nodo, const std::vector<int>& casos, std::vector<bool>& usadas, const Estudio& e) {
    double total = 0.0;
    std::array<Sumas, 256> sumas{};
    for (int p = 0; p < kPredictores; ++p) {
        if (usadas[static_cast<std::size_t>(p)]) continue;
        sumas.fill({});
        const std::uint8_t* c = e.codigos_[static_cast<std::size_t>(p)].data();
        for (int k : casos) {
            Sumas& s = sumas[c[k]];
            const double y = e.valores[static_cast<std::size_t>(k)];
            s.n += 1.0;
            s.s += y;
            s.q += y * y;
        }
        for (const Sumas& s : sumas) total += s.q - s.s;
    }
    if (!nodo.izquierdo) return total;
    const int fila = nodo.izquierdo->fila;
    std::array<bool, 256> izquierda{};
    for (std::uint8_t c : nodo.izquierdo->codigos) izquierda[c] = true;
    std::vector<int> a, b;
    const std::uint8_t* c = e.codigos_[static_cast<std::size_t>(fila)].data();
    for (int k : casos) (izquierda[c[k]] ? a : b).push_back(k);
    usadas[static_cast<std::size_t>(fila)] = true;
    total += Referencia(*nodo.izquierdo, a, usadas, e) + Referencia(*nodo.derecho, b, usadas, e);
    usadas[static_cast<std::size_t>(fila)] = false;
    return total;
}

void BM_SegmentacionAid(benchmark::State& state) {
    Estudio e;
    DatosSegmentacion modelo;
    modelo.ajustes = e.Ajustes();
    PrepararDatos(modelo);
    TConstructorArbol(modelo, nullptr).Construir();
    std::vector<int> todos(kRegistros);
    for (int r = 0; r < kRegistros; ++r) todos[static_cast<std::size_t>(r)] = r;
    double q = 0.0;
    int nodos = 0;
    medianas::Comparar(state,
                       {.preparar = {},
                        .medir =
                            [&] {
                                DatosSegmentacion d;
                                d.ajustes = e.Ajustes();
                                PrepararDatos(d);
                                TConstructorArbol(d, nullptr).Construir();
                                nodos = d.nivelMaximo;
                            }},
                       {.preparar = {},
                        .medir =
                            [&] {
                                std::vector<bool> usadas(kPredictores, false);
                                q = Referencia(*modelo.raiz, todos, usadas, e);
                            }}, 3);
    state.counters["profundidad"] = nodos;
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_SegmentacionAid)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
