// The difference of tables between two waves: a 10-code column variable by
// a 20-code row variable over 1,000,000 generated records, the two
// tabulations under "OLA=1" and "OLA=2" against one such tabulation over
// every record. BM_Razon reports the ratio of the CPU-time medians as "ratio"
// (the bound is 2.2), of the elapsed ones as "ratio_real", and the elapsed
// medians as "waves_ms" and "single_ms".
#include <benchmark/benchmark.h>

#include <random>

#include "EstudioBench.h"
#include "Medianas.h"
#include "stats/Olas.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 1000000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("olas") {
        std::mt19937 azar(2026);
        ola = Categorica("OLA", 2, kRegistros, azar);
        columna = Categorica("COL", 10, kRegistros, azar);
        fila = Categorica("FIL", 20, kRegistros, azar);
        SeleccionarTodos(kRegistros);
    }
    int ola = -1;
    int columna = -1;
    int fila = -1;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TOlas Comparacion() {
    TOlas o(kOlasCruzadas);
    o.Columnas = {Datos().columna};
    o.Filas = {Datos().fila};
    o.Condicion1 = "OLA=1";
    o.Condicion2 = "OLA=2";
    return o;
}

TEntradaTabula Entrada(int variable) {
    TEntradaTabula e;
    e.Texto = VariablePorIndice(variable)->Objeto->Nombre();
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return e;
}

double UnaTabla() {
    TTabulacion t;
    t.ModoTabulacion = 2;
    if (!t.Definir({Entrada(Datos().columna)}, {Entrada(Datos().fila)}, -1, 0, true)) return -1.0;
    return t.Valor(0, 0);
}

double DosOlas() {
    const std::unique_ptr<TResultadoOlas> r = Comparacion().CalcularOlas();
    return r ? r->Primera().Valor(0, 0) + r->Segunda().Valor(0, 0) : -1.0;
}

void BM_Olas(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(DosOlas());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_UnaTabla(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(UnaTabla());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_Razon(benchmark::State& state) {
    Datos();
    medianas::Turnos t;
    double olas = 0.0;
    double una = 0.0;
    const medianas::Pasada motor{nullptr, [&] { olas = DosOlas(); }};
    const medianas::Pasada referencia{nullptr, [&] { una = UnaTabla(); }};
    for (auto _ : state) {
        medianas::Alternar(7, motor, referencia, t);
        if (olas != kRegistros || una != kRegistros) state.SkipWithError("the waves do not cover every record");
    }
    state.counters["ratio"] = medianas::Mediana(t.cpuMotor) / medianas::Mediana(t.cpuReferencia);
    state.counters["limite"] = 2.2;
    state.counters["ratio_real"] = medianas::Mediana(t.realMotor) / medianas::Mediana(t.realReferencia);
    state.counters["waves_ms"] = medianas::Mediana(t.realMotor) * 1000.0;
    state.counters["single_ms"] = medianas::Mediana(t.realReferencia) * 1000.0;
}

}  // namespace

BENCHMARK(BM_Olas)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnaTabla)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Razon)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
