// Structure texts. BM_AnalizarCrear analyses in create mode a generated text
// of 5,000 variables with 20 codes each and compares it with loading the same
// study from its own study file (bound 3). See Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "io/AnaStr.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

constexpr int kVariablesTexto = 5000;
constexpr int kCodigosTexto = 20;

std::string TextoGrande() {
    std::string t = "'VER 4.0'\n";
    t.reserve(static_cast<std::size_t>(kVariablesTexto) * 400);
    int columna = 1;
    for (int v = 0; v < kVariablesTexto; ++v) {
        const std::string n = std::to_string(v);
        t += "VARIABLES ('P" + n + "' (" + std::to_string(columna) + "_" + std::to_string(columna + 1) +
             ") : C) {\n  TEXTOEX = 'Pregunta " + n + "'\n  CODIGOS { ";
        columna += 2;
        for (int c = 1; c <= kCodigosTexto; ++c)
            t += (c > 1 ? ", '" : "'") + std::string("Respuesta ") + std::to_string(c) + "' = '" + std::to_string(c) +
                 "'";
        t += " }\n}\n";
    }
    return t;
}

// A private folder and settings, made once for every benchmark.
struct Entorno {
    Entorno() {
        char plantilla[] = "/tmp/bench-estructura-XXXXXX";
        carpeta = mkdtemp(plantilla);
        ajustes = std::make_unique<ScopedSettingsFolder>(carpeta);
        IniciarEstudios();
        InstalarCompiladorCompartido();
        texto = TextoGrande();
        fichero = carpeta + "/texto.kcx";
        TAnaStr ana(&EstudioActual());
        ana.AnalizarTexto(texto, TAnaStr::kCrear, 1);
        bien = !ana.HayError() && EstudioActual().NumVariables() == kVariablesTexto &&
               GuardarEstudio(EstudioActual(), fichero, true);
    }
    ~Entorno() { std::filesystem::remove_all(carpeta); }

    ScopedWorkspace espacio;
    std::string carpeta;
    std::unique_ptr<ScopedSettingsFolder> ajustes;
    std::string texto;
    std::string fichero;
    bool bien = false;
};

Entorno& Datos() {
    static Entorno e;
    return e;
}

void BM_AnalizarCrear(benchmark::State& state) {
    Entorno& d = Datos();
    std::unique_ptr<TEstudi> estudio;
    bool bien = d.bien;
    medianas::Comparar(
        state,
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] {
             TAnaStr ana(estudio.get());
             ana.AnalizarTexto(d.texto, TAnaStr::kCrear, 1);
             bien = bien && !ana.HayError() && estudio->NumVariables() == kVariablesTexto;
         }},
        {[&estudio] { estudio = std::make_unique<TEstudi>(); },
         [&] { bien = bien && CargarEstudio(*estudio, d.fichero, true, false); }});
    if (!bien) state.SkipWithError("the structure text did not build its study");
    state.counters["limite"] = 3.0;
}

}  // namespace

BENCHMARK(BM_AnalizarCrear)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
