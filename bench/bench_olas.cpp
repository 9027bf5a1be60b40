// The difference of tables between two waves: a 10-code column variable by
// a 20-code row variable over 1,000,000 generated records, the two
// tabulations under "OLA=1" and "OLA=2" against a plain loop that counts
// both waves' tables from plain vectors of the codes. BM_Razon reports the
// medians of five runs of each side and their ratio (bound 2.2); see
// Medianas.h.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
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
        for (const int v : {ola, columna, fila}) {
            std::vector<std::uint8_t>& codigos = v == ola ? olas : v == columna ? columnas : filas;
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(v)->Objeto);
            for (int r = 0; r < kRegistros; ++r) codigos.push_back(static_cast<std::uint8_t>(cat.Valor(r)));
        }
    }
    int ola = -1;
    int columna = -1;
    int fila = -1;
    // The codes as the plain loop reads them.
    std::vector<std::uint8_t> olas, columnas, filas;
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

// The two waves' tables counted by hand into one array each, and their totals.
double DosOlasAMano() {
    std::array<std::array<std::int32_t, 11 * 21>, 3> cuentas{};
    const Estudio& d = Datos();
    for (std::size_t r = 0; r < d.olas.size(); ++r) ++cuentas[d.olas[r]][d.columnas[r] * 21u + d.filas[r]];
    double total = 0.0;
    for (int o = 1; o <= 2; ++o)
        for (const std::int32_t n : cuentas[static_cast<std::size_t>(o)]) total += n;
    return total;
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
    double olas = 0.0;
    double mano = 0.0;
    medianas::Comparar(state, {nullptr, [&] { olas = DosOlas(); }}, {nullptr, [&] { mano = DosOlasAMano(); }}, 2.2);
    if (olas != kRegistros || mano != kRegistros) state.SkipWithError("the waves do not cover every record");
}

}  // namespace

BENCHMARK(BM_Olas)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_UnaTabla)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Razon)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
