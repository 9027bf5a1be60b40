// The data-quality work over 1,000,000 records: the sort dialog's run by two
// keys against std::sort of an index over plain vectors of the keys and the
// columns permuted by it (bound 1.2); the validation of ten conditions into
// the results against a plain loop testing the same conditions over the
// vectors (bound 3); and the check of 10,000 repair rows,
// one hash look-up each, against a bound of 2 s. Medians of five runs (Medianas.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "model/Variable.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "output/DocumentoResultados.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/Cleanup.h"
#include "transform/Ordenar.h"
#include "transform/RepararEst.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCondiciones = 10;
constexpr int kFilasReparacion = 10000;

// ID 1..n, K1 coded 0..9, K2 numeric with many distinct values.
struct Estudio {
    Estudio() {
        CrearEstudio();
        InstalarCompiladorCompartido();
        e().CrearVariable("ID", 3);
        e().CrearVariable("K1", 1);
        e().CrearVariable("K2", 3);
        for (int c = 0; c < 10; ++c) e().Variable(1)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        for (int r = 0; r < kRegistros; ++r) {
            const auto h = static_cast<std::uint32_t>(r) * 2654435761U;
            id.push_back(r + 1);
            k1.push_back(static_cast<std::int32_t>(h % 10));
            k2.push_back(static_cast<double>((h >> 8) % 100000) * 0.5);
        }
        Rellenar();
    }
    TEstudi& e() { return EstudioActual(); }
    void Rellenar() {
        e().EscribirNumeros(0, 0, id);
        e().EscribirCodigos(1, 0, k1);
        e().EscribirNumeros(2, 0, k2);
        for (int r = e().Seleccion().NumRegistros(); r < kRegistros; ++r) e().MarcarSeleccionado(r, true);
        e().RecontarSeleccionados();
    }

    ScopedWorkspace espacio;
    std::vector<double> id;
    std::vector<std::int32_t> k1;
    std::vector<double> k2;
};

// The three columns sorted by hand: an index permutation by std::sort on
// the two keys (ties by record), then each column permuted.
template <typename T>
std::vector<T> Permutado(const std::vector<T>& v, const std::vector<int>& orden) {
    std::vector<T> r(v.size());
    for (std::size_t k = 0; k < orden.size(); ++k) r[k] = v[static_cast<std::size_t>(orden[k])];
    return r;
}

void OrdenarAMano(const Estudio& d, std::vector<std::vector<double>>& columnas) {
    std::vector<int> orden(kRegistros);
    std::iota(orden.begin(), orden.end(), 0);
    std::sort(orden.begin(), orden.end(), [&d](int a, int b) {
        const auto i = static_cast<std::size_t>(a);
        const auto j = static_cast<std::size_t>(b);
        return d.k1[i] != d.k1[j] ? d.k1[i] < d.k1[j] : d.k2[i] != d.k2[j] ? d.k2[i] < d.k2[j] : a < b;
    });
    std::vector<double> k1(d.k1.begin(), d.k1.end());
    columnas = {Permutado(d.id, orden), Permutado(k1, orden), Permutado(d.k2, orden)};
}

void BM_RazonOrdenarDialogo(benchmark::State& state) {
    Estudio estudio;
    TOrdenar dialogo;
    dialogo.Claves = {1, 2};
    std::vector<std::vector<double>> columnas;
    medianas::Comparar(state, {[&estudio] { estudio.Rellenar(); }, [&dialogo] { dialogo.OrdenarRegistros(); }},
                       {nullptr, [&] { OrdenarAMano(estudio, columnas); }}, 1.2);
    for (int r = 0; r < kRegistros; r += 997)
        if (ValorNumerico(r, 0) != columnas[0][static_cast<std::size_t>(r)]) state.SkipWithError("the two sorts disagree");
}
BENCHMARK(BM_RazonOrdenarDialogo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

std::string Condicion(int k) { return "K1=" + std::to_string(k % 10) + " Y K2<" + std::to_string(5 + k); }

void BM_RazonValidar(benchmark::State& state) {
    Estudio estudio;
    TCleanup validar;
    validar.Filas.clear();
    for (int k = 0; k < kCondiciones; ++k) validar.Filas.push_back({"ID;K2", Condicion(k)});
    std::size_t listados = 0;
    medianas::Comparar(state, {[] { Resultados().Reiniciar(false); }, [&validar] { validar.ValidarRegistros(); }},
                       {{}, [&] {
                            for (int k = 0; k < kCondiciones; ++k) {
                                const std::int32_t codigo = k % 10;
                                const double tope = 5 + k;
                                for (std::size_t r = 0; r < estudio.k1.size(); ++r)
                                    listados += estudio.k1[r] == codigo && estudio.k2[r] < tope;
                            }
                        }}, 3);
    benchmark::DoNotOptimize(listados);
}
BENCHMARK(BM_RazonValidar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ComprobarReparacion(benchmark::State& state) {
    Estudio estudio;
    TRepararEst reparar;
    reparar.Identificador = "ID";
    reparar.Filas.clear();
    for (int f = 0; f < kFilasReparacion; ++f)
        reparar.Filas.push_back({.identificador = std::to_string(1 + f * 97), .variable = "K1", .rectificacion = "=3"});
    medianas::ContraLimite(state, {{}, [&reparar] {
                                       if (!reparar.Comprobar()) std::abort();
                                   }},
                           2000.0);
}
BENCHMARK(BM_ComprobarReparacion)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
