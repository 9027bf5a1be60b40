// Stacking a battery of 10 brands x 8 items over 1,000,000 records into a new
// study of 10,000,000 records (one per record and brand: the record's ID, the
// brand's header and its 8 items), against a hand-written loop that copies
// the same columns out of plain vectors into the same kinds of columns through
// their bulk setters. The new study's records are reserved once, from the
// known count. BM_RazonSubfichero reports the medians of five runs of each
// side and their ratio (bound: 3); see Medianas.h.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "restructure/CopRegVar.h"
#include "study/Estudi.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kMarcas = 10;
constexpr int kItems = 8;

struct Datos {
    EstudioBench bench{"subfichero"};
    std::vector<std::vector<std::int32_t>> columnas;  // brand-major, item within
    std::vector<std::int32_t> id;
    TCopRegVar peticion;

    Datos() {
        std::mt19937 azar(2026);
        const int v = EstudioBench::Categorica("ID", 100, kRegistros, azar);
        id.resize(kRegistros);
        dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto).LeerValores(0, kRegistros, id.data());
        std::vector<int> elegidas;
        for (int m = 1; m <= kMarcas; ++m)
            for (int i = 1; i <= kItems; ++i) {
                const int k = EstudioBench::Categorica("M" + std::to_string(m) + "_" + std::to_string(i), 5,
                                                       kRegistros, azar);
                elegidas.push_back(k);
                columnas.emplace_back(static_cast<std::size_t>(kRegistros));
                dynamic_cast<const TVariableEntera&>(*VariablePorIndice(k)->Objeto)
                    .LeerValores(0, kRegistros, columnas.back().data());
            }
        EstudioBench::SeleccionarTodos(kRegistros);
        peticion.Fijas = {"ID"};
        peticion.Factor = kItems;
        peticion.AnadirBloque(elegidas);
        peticion.Matriz.Numerar();
        for (int i = 1; i <= kItems; ++i) peticion.Matriz.PonerCelda(0, i + 1, "ITEM" + std::to_string(i));
        peticion.Destino = bench.Carpeta() + "/apilado.kcx";
    }
    // The target built and filled; the save, a file write, is left out.
    bool Motor() {
        const bool hecho = peticion.CrearPlantilla() && peticion.GenerarDestino();
        ActivarEstudio(&EstudioActual());
        return hecho;
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

// The same target by hand: plain columns for ID, the header and each item.
void Manual() {
    const Datos& d = Estudio();
    const std::size_t total = static_cast<std::size_t>(kRegistros) * kMarcas;
    TEstudi destino;
    const int idDestino = destino.CrearVariable("ID", 1);
    const int cabecera = destino.CrearVariable("IDENTIFICADOR", 5);
    std::vector<int> items;
    for (int i = 1; i <= kItems; ++i) items.push_back(destino.CrearVariable("ITEM" + std::to_string(i), 1));
    destino.AnadirRegistros(static_cast<int>(total));
    std::vector<std::int32_t> valores(total);
    std::vector<std::string> textos(total);
    for (std::size_t r = 0, t = 0; r < static_cast<std::size_t>(kRegistros); ++r)
        for (int m = 0; m < kMarcas; ++m, ++t) {
            valores[t] = d.id[r];
            textos[t] = std::to_string(m + 1);
        }
    dynamic_cast<TVariableEntera&>(*destino.Variable(idDestino)).EscribirValores(0, valores);
    dynamic_cast<TVariableAlfanumerica&>(*destino.Variable(cabecera)).SetValores(0, textos);
    for (int i = 0; i < kItems; ++i) {
        for (std::size_t r = 0, t = 0; r < static_cast<std::size_t>(kRegistros); ++r)
            for (int m = 0; m < kMarcas; ++m, ++t)
                valores[t] = d.columnas[static_cast<std::size_t>(m * kItems + i)][r];
        dynamic_cast<TVariableEntera&>(*destino.Variable(items[static_cast<std::size_t>(i)])).EscribirValores(0, valores);
    }
    ActivarEstudio(&EstudioActual());
}

void BM_RazonSubfichero(benchmark::State& state) {
    Datos& d = Estudio();
    bool hecho = true;
    medianas::Comparar(state, {{}, [&] { hecho = d.Motor() && hecho; }}, {{}, Manual}, 3);
    const TEstudi* destino = d.peticion.Objetivo();
    if (!hecho || !destino || destino->NumRegistros() != kRegistros * kMarcas) {
        state.SkipWithError("the sub-file was not built whole");
        return;
    }
    const int item = destino->IndiceVariable("ITEM3");
    for (int t = 0; t < kRegistros * kMarcas; t += 9973) {
        const auto marca = static_cast<std::size_t>(t % kMarcas);
        const auto r = static_cast<std::size_t>(t / kMarcas);
        if (destino->ValorCodificado(t, item) != d.columnas[marca * kItems + 2][r]) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonSubfichero)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
