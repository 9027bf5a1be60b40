// Stacking the RLQ grid of 20 items x 12 brands over 100,000 respondents
// into a sub-file of 2,000,000 records (one per respondent and item: the
// respondent's ID, the item and one score per brand), against a hand-written
// loop that copies the same values out of plain vectors into columns
// reserved once for the known count. A million respondents would take some
// 8 GB between both sides, more than a shared machine spares. The save, a
// file write, is left out. Bound: 2 times the loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "centre/NombresRLQ.h"
#include "centre/RLQSubFich.h"
#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"

namespace {

constexpr int kRespondentes = 100000;
constexpr int kMarcas = 12;
constexpr int kItems = 20;

struct Datos {
    EstudioBench bench{"subfichero-rlq"};
    std::vector<std::vector<double>> puntuaciones;  // brand-major, item within
    std::vector<std::int32_t> id;
    TRLQSubFich peticion;

    Datos() {
        std::mt19937 azar(2026);
        const int v = EstudioBench::Categorica("ID", 100, kRespondentes, azar);
        id.resize(kRespondentes);
        dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto).LeerValores(0, kRespondentes, id.data());
        std::uniform_int_distribution<int> nota(0, 10);
        peticion.Matriz.PonerCelda(0, 1, "ITEMS");
        for (int m = 1; m <= kMarcas; ++m) {
            peticion.Matriz.PonerCelda(0, m + 1, "MARCA" + std::to_string(m));
            for (int i = 1; i <= kItems; ++i) {
                const std::string nombre = NombrePuntuacionRLQ(1, m, i);
                auto& var = dynamic_cast<TVariableReal&>(*VariablePorIndice(CrearVariable(nombre, 3))->Objeto);
                puntuaciones.emplace_back(static_cast<std::size_t>(kRespondentes));
                for (double& x : puntuaciones.back()) x = nota(azar);
                var.PonerValores(0, puntuaciones.back());
                peticion.Matriz.PonerCelda(i, m + 1, nombre);
                peticion.Matriz.PonerCelda(i, 1, std::to_string(i));
            }
        }
        peticion.Matriz.RecalcularLimites();
        EstudioBench::SeleccionarTodos(kRespondentes);
        peticion.Fijas = {"ID"};
        peticion.Destino = bench.Carpeta() + "/rlq.qtv";
    }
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

// The same target by hand: plain columns for ID, the item and each brand.
void Manual() {
    const Datos& d = Estudio();
    const std::size_t total = static_cast<std::size_t>(kRespondentes) * kItems;
    TEstudi destino;
    const int idDestino = destino.CrearVariable("ID", 1);
    const int items = destino.CrearVariable("ITEMS", 5);
    std::vector<int> marcas;
    for (int m = 1; m <= kMarcas; ++m) marcas.push_back(destino.CrearVariable("MARCA" + std::to_string(m), 3));
    destino.AnadirRegistros(static_cast<int>(total));
    std::vector<std::int32_t> ids(total);
    std::vector<std::string> textos(total);
    for (std::size_t r = 0, t = 0; r < static_cast<std::size_t>(kRespondentes); ++r)
        for (int i = 0; i < kItems; ++i, ++t) {
            ids[t] = d.id[r];
            textos[t] = std::to_string(i + 1);
        }
    dynamic_cast<TVariableEntera&>(*destino.Variable(idDestino)).EscribirValores(0, ids);
    dynamic_cast<TVariableAlfanumerica&>(*destino.Variable(items)).SetValores(0, textos);
    std::vector<double> valores(total);
    for (int m = 0; m < kMarcas; ++m) {
        for (std::size_t r = 0, t = 0; r < static_cast<std::size_t>(kRespondentes); ++r)
            for (int i = 0; i < kItems; ++i, ++t)
                valores[t] = d.puntuaciones[static_cast<std::size_t>(m * kItems + i)][r];
        dynamic_cast<TVariableReal&>(*destino.Variable(marcas[static_cast<std::size_t>(m)])).EscribirValores(0, valores);
    }
    ActivarEstudio(&EstudioActual());
}

void BM_RazonSubficheroRLQ(benchmark::State& state) {
    Datos& d = Estudio();
    bool hecho = true;
    medianas::Comparar(state, {{}, [&] { hecho = d.Motor() && hecho; }}, {{}, Manual}, 2);
    const TEstudi* destino = d.peticion.Objetivo();
    if (!hecho || !destino || destino->NumRegistros() != kRespondentes * kItems) {
        state.SkipWithError("the sub-file was not built whole");
        return;
    }
    const int marca = destino->IndiceVariable("MARCA5");
    for (int t = 0; t < kRespondentes * kItems; t += 9973) {
        const auto item = static_cast<std::size_t>(t % kItems);
        const auto r = static_cast<std::size_t>(t / kItems);
        if (destino->ValorNumerico(t, marca) != d.puntuaciones[4 * kItems + item][r]) {
            state.SkipWithError("the two passes gave different results");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonSubficheroRLQ)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
