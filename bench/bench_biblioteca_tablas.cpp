// Saving a general table of 25 crossings (a banner Q1..Q5 by a stub Q6..Q10,
// ten codes each, the mean asked on every row) to a table library and
// reading it back. The counter "ms" is the time of one save and one read;
// "limite_ms" the bound it must stay under.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "model/VariableEntera.h"
#include "platform/ByteStream.h"
#include "shell/ShellServices.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 20000;
constexpr int kPreguntas = 10;
constexpr int kCodigos = 10;
constexpr double kLimiteMs = 50.0;

class Estudio {
public:
    Estudio() {
        char plantilla[] = "/tmp/bench-biblioteca-XXXXXX";
        carpeta_ = mkdtemp(plantilla);
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        CrearEstudio();
        InstalarCompiladorCompartido();
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> codigo(1, kCodigos);
        for (int v = 0; v < kPreguntas; ++v) {
            const int i = CrearVariable("Q" + std::to_string(v + 1), 1);
            auto& var = dynamic_cast<TVariableCatNom&>(*VariablePorIndice(i)->Objeto);
            for (int c = 1; c <= kCodigos; ++c) var.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
            for (int r = 0; r < kRegistros; ++r) var.PonerValor(r, codigo(azar));
        }
        for (int r = 0; r < kRegistros; ++r) EstudioActual().MarcarSeleccionado(r, true);
        EstudioActual().RecontarSeleccionados();
        TListaTabula columnas;
        TListaTabula filas;
        for (int v = 0; v < kPreguntas; ++v) {
            TEntradaTabula e;
            e.Texto = "Q" + std::to_string(v + 1);
            e.Item.Variable = v;
            e.Item.Bases.Anadir(-1);
            if (v >= 5) e.Item.Estadisticos.Anadir(kEntradaMedia);
            (v < 5 ? columnas : filas).push_back(e);
        }
        tabla_.MostrarProgreso = false;
        tabla_.Definir(columnas, filas, -1, 0, false);
    }
    ~Estudio() {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    const TTabulacion& Tabla() const { return tabla_; }
    std::string Fichero() const { return carpeta_ + "/tablas.tab"; }

private:
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
    TTabulacion tabla_;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// One save to a new library and one read of the record; false on failure.
bool GuardarYLeer() {
    const Estudio& e = Datos();
    std::filesystem::remove(e.Fichero());
    if (!e.Tabla().Guardar(e.Fichero(), "Tabla")) return false;
    TBibliotecaTablas b;
    if (b.Abrir(e.Fichero()) != TBibliotecaTablas::Estado::Correcta || b.NumTablas() != 1) return false;
    TTabulacion leida;
    ByteReader r = b.Cuerpo(0);
    return leida.Cargar(r, b.Registro(0).Titulo);
}

void BM_GuardarYLeerTabla(benchmark::State& state) {
    ShellSilencioso mudo;
    ScopedShell instalado(mudo);
    Datos();
    double ms = 0.0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        if (!GuardarYLeer()) state.SkipWithError("the table was not saved and read back");
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    }
    state.counters["ms"] = ms;
    state.counters["limite_ms"] = kLimiteMs;
}

}  // namespace

BENCHMARK(BM_GuardarYLeerTabla)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
