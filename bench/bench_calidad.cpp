// The data-quality work over 1,000,000 records: the sort dialog's run by two
// keys against the record sort alone (bound 1.2); the validation of ten
// conditions into the results against a hand loop running the same compiled
// conditions over every record (bound 3); and the check of 10,000 repair rows,
// one hash look-up each, against a bound of 2 s. Medians of five runs (Medianas.h).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/Lists.h"
#include "model/Variable.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "output/DocumentoResultados.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/OperacionesRegistros.h"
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

void BM_RazonOrdenarDialogo(benchmark::State& state) {
    Estudio estudio;
    TOrdenar dialogo;
    dialogo.Claves = {1, 2};
    TIntegerList claves;
    claves.Anadir(1);
    claves.Anadir(2);
    medianas::Comparar(state, {[&estudio] { estudio.Rellenar(); }, [&dialogo] { dialogo.OrdenarRegistros(); }},
                       {[&estudio] { estudio.Rellenar(); },
                        [&] { OrdenarRegistros(estudio.e(), claves, 0, kRegistros - 1, true); }}, 1.2);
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
                                TEvaluador evaluador(&estudio.e());
                                std::vector<std::uint8_t> cumple;
                                evaluador.EvaluarCondicionRegistros(Condicion(k), 0, kRegistros, cumple);
                                for (const std::uint8_t c : cumple) listados += c;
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
