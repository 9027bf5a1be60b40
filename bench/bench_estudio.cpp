// Filling a study of 1,000,000 records: creating a numeric variable on it
// (bound 10 ms) and building a study of 32 variables through the typed bulk
// setters (bound 1 s), medians of five runs against their bounds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Medianas.h"
#include "study/Estudi.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 32;

struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-estudio-XXXXXX";
        carpeta = mkdtemp(plantilla);
        // The settings folder is the temporary one, which the destructor removes with all its
        // contents when the static in Datos is destroyed.
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

void BM_CrearVariableNumerica(benchmark::State& state) {
    // Called for its effect: the workspace and settings must exist before the first TEstudi.
    Datos();
    TEstudi estudio;
    // One variable and all the records are in place first, so the measured call creates its
    // variable on a filled study.
    estudio.CrearVariable("BASE", 1);
    estudio.AnadirRegistros(kRegistros);
    medianas::Pasada crear;
    // Removes what the previous run created, from the last index down to BASE, so each run starts
    // with one variable.
    crear.preparar = [&estudio] {
        while (estudio.NumVariables() > 1) estudio.EliminarVariable(estudio.NumVariables() - 1);
    };
    crear.medir = [&estudio] { benchmark::DoNotOptimize(estudio.CrearVariable("NUEVA", 3)); };
    medianas::ContraLimite(state, crear, 10.0);
}

// The columns an import would hand over: codes 1..9, numbers with many
// distinct values and numbers with few, in turn.
struct Columnas {
    // Even variables go to codigos and odd ones to numeros, both at index v / 2: variable 5 is
    // numeros[2].
    std::vector<std::vector<std::int32_t>> codigos;
    std::vector<std::vector<double>> numeros;

    Columnas() {
        for (int v = 0; v < kVariables; ++v) {
            if (v % 2 == 0) {
                std::vector<std::int32_t> c(kRegistros);
                for (int r = 0; r < kRegistros; ++r) c[static_cast<std::size_t>(r)] = (r * 7 + v) % 9 + 1;
                codigos.push_back(std::move(c));
            } else {
                std::vector<double> n(kRegistros);
                // Variables 1, 5, 9 and so on get 100,000 distinct values, from 0 to 24999.75;
                // variables 3, 7, 11 and so on get 12, from 0 to 2.75.
                const int distintos = v % 4 == 1 ? 100000 : 12;
                for (int r = 0; r < kRegistros; ++r)
                    n[static_cast<std::size_t>(r)] = ((static_cast<std::int64_t>(r) * 7919 + v) % distintos) * 0.25;
                numeros.push_back(std::move(n));
            }
        }
    }
};

// Variables are created first, then the records, then the columns are filled. The even and odd
// types must match those in Columnas. The study is local, so its destruction is measured too.
void Construir(const Columnas& c) {
    TEstudi estudio;
    for (int v = 0; v < kVariables; ++v) estudio.CrearVariable("V" + std::to_string(v), v % 2 == 0 ? 1 : 3);
    estudio.AnadirRegistros(kRegistros);
    for (int v = 0; v < kVariables; ++v) {
        if (v % 2 == 0) {
            estudio.EscribirCodigos(v, 0, c.codigos[static_cast<std::size_t>(v / 2)]);
        } else {
            estudio.EscribirNumeros(v, 0, c.numeros[static_cast<std::size_t>(v / 2)]);
        }
    }
    benchmark::DoNotOptimize(estudio.NumRegistros());
}

void BM_ConstruirEstudio32Variables(benchmark::State& state) {
    Datos();
    // Generated once before the runs and passed by reference, so making the columns does not count
    // against the bound.
    const Columnas columnas;
    medianas::Pasada construir;
    construir.medir = [&columnas] { Construir(columnas); };
    medianas::ContraLimite(state, construir, 1000.0);
}

}  // namespace

BENCHMARK(BM_CrearVariableNumerica)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_ConstruirEstudio32Variables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
