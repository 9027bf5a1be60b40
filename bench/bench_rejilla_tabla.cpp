// The grid texts of a general table of a banner Q1..Q5 by a stub Q6..Q10
// (25 crossings of 10 codes each, weighted): frequencies alone, the four
// count measures stacked, and frequencies with the significance letters. The
// bound is 20 ms a build. The records only fill the matrix; the build reads
// the matrix and the headers alone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MedidorTexto.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 20000;
constexpr int kPreguntas = 10;
constexpr int kCodigos = 10;

class Tabla {
public:
    Tabla() {
        char plantilla[] = "/tmp/bench-rejilla-tabla-XXXXXX";
        carpeta_ = mkdtemp(plantilla);
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        CrearEstudio();
        InstalarCompiladorCompartido();
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> codigo(1, kCodigos);
        for (int v = 0; v < kPreguntas; ++v) {
            const int i = CrearVariable("Q" + std::to_string(v + 1), 1);
            auto& var = dynamic_cast<TVariableCatNom&>(*VariablePorIndice(i)->Objeto);
            for (int c = 1; c <= kCodigos; ++c) var.AnadirCodigo("Código " + std::to_string(c), std::to_string(c));
            for (int r = 0; r < kRegistros; ++r) var.PonerValor(r, codigo(azar));
        }
        const int w = CrearVariable("W", 3);
        auto& pesos = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(w)->Objeto);
        std::uniform_real_distribution<double> peso(0.5, 1.5);
        for (int r = 0; r < kRegistros; ++r) pesos.EscribirValor(r, peso(azar));
        for (int r = 0; r < kRegistros; ++r) EstudioActual().MarcarSeleccionado(r, true);
        EstudioActual().RecontarSeleccionados();
        FijarVariablePonderacion(w);
        TListaTabula columnas;
        TListaTabula filas;
        for (int v = 0; v < kPreguntas; ++v) {
            TEntradaTabula e;
            e.Texto = VariablePorIndice(v)->Objeto->Nombre();
            e.Item.Variable = v;
            e.Item.Bases.Anadir(-1);
            (v < 5 ? columnas : filas).push_back(e);
        }
        tabla.MostrarProgreso = false;
        tabla.Definir(columnas, filas, -1, 0, false);
        tabla.ModoTabulacion = 2;
    }
    ~Tabla() {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    TTabulacion tabla;

private:
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

Tabla& Datos() {
    static Tabla t;
    return t;
}

void BM_RejillaTabla(benchmark::State& estado) {
    TTabulacion& t = Datos().tabla;
    VistaTabla vista = VistaInicial(t);
    if (estado.range(0) == 1) {
        vista.medidas = kMedFrec | kMedPorVer | kMedPorHor | kMedPorTot;
        vista.combinar = true;
    }
    t.PruebaT = estado.range(0) == 2;
    const OpcionesRejilla opciones = OpcionesRejillaActuales(t);
    const MedidorFijo medidor;
    for (auto _ : estado) {
        RejillaTabla r = LlenarRejilla(t, vista, opciones, medidor);
        benchmark::DoNotOptimize(r.rejilla.Filas());
    }
}

}  // namespace

BENCHMARK(BM_RejillaTabla)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
