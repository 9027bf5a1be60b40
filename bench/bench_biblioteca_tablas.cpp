// Saving a general table of 25 crossings (a banner Q1..Q5 by a stub Q6..Q10,
// ten codes each, the mean asked on every row) to a table library and
// reading it back. The counter "ms" is the time of one save and one read;
// "limite_ms" the bound it must stay under.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "EstudioBench.h"
#include "platform/ByteStream.h"
#include "shell/ShellServices.h"
#include "tabulation/BibliotecaTablas.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 20000;
constexpr int kPreguntas = 10;
constexpr int kCodigos = 10;
constexpr double kLimiteMs = 50.0;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("biblioteca") {
        std::mt19937 azar(2026);
        for (int v = 0; v < kPreguntas; ++v) Categorica("Q" + std::to_string(v + 1), kCodigos, kRegistros, azar);
        SeleccionarTodos(kRegistros);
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
    const TTabulacion& Tabla() const { return tabla_; }
    std::string Fichero() const { return Carpeta() + "/tablas.tab"; }

private:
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
