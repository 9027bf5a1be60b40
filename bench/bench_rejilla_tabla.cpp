// The grid texts of a general table of a banner Q1..Q5 by a stub Q6..Q10
// (25 crossings of 10 codes each, weighted): frequencies alone, the four
// count measures stacked, and frequencies with the significance letters. The
// bound is 20 ms a build. The records only fill the matrix; the build reads
// the matrix and the headers alone.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "EstudioBench.h"
#include "model/VariablesGeneradas.h"
#include "tables/ConstructorRejilla.h"
#include "tables/MedidorTexto.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 20000;
constexpr int kPreguntas = 10;
constexpr int kCodigos = 10;

class Tabla : public EstudioBench {
public:
    Tabla() : EstudioBench("rejilla-tabla") {
        std::mt19937 azar(2026);
        for (int v = 0; v < kPreguntas; ++v)
            Categorica("Q" + std::to_string(v + 1), kCodigos, kRegistros, azar, "Código ");
        const int w = CrearVariable("W", 3);
        auto& pesos = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(w)->Objeto);
        std::uniform_real_distribution<double> peso(0.5, 1.5);
        for (int r = 0; r < kRegistros; ++r) pesos.EscribirValor(r, peso(azar));
        SeleccionarTodos(kRegistros);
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
    TTabulacion tabla;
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
