// A table with statistics in cells: two numeric cell variables over a 10 x 10
// crossing of 1,000,000 generated records, against a hand-written loop adding
// the same sums into the same cells over the same values copied out as plain
// vectors. BM_Razon reports the ratio of the two as the counter "ratio"
// (bound: 4).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCodigos = 10;
constexpr int kCeldas = 2;
constexpr int kLargo = 5 * kCeldas + 4;

// Q1 and Q2 with codes 1..10, V1 and V2 numeric.
class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("estceldas") {
        std::mt19937 azar(2026);
        for (const char* nombre : {"Q1", "Q2"}) Categorica(nombre, kCodigos, kRegistros, azar);
        std::uniform_real_distribution<double> valor(0.0, 1000.0);
        for (const char* nombre : {"V1", "V2"}) {
            const int i = CrearVariable(nombre, 3);
            auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
            for (int r = 0; r < kRegistros; ++r) var.EscribirValor(r, std::round(valor(azar) * 100.0) / 100.0);
        }
        SeleccionarTodos(kRegistros);
    }
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TEntradaTabula Entrada(int variable) {
    TEntradaTabula e;
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return e;
}

double Tabla() {
    TListaCeldasTabula celdas(2);
    for (int v : {2, int{kEntradaMedia}, int{kEntradaCorrelacion}}) celdas[0].Anadir(v);
    for (int v : {3, int{kEntradaMedia}, int{kEntradaCorrelacion}}) celdas[1].Anadir(v);
    TTabulaEstCel t;
    t.MostrarProgreso = false;
    if (!t.Calcular({Entrada(0)}, {Entrada(1)}, celdas, -1, 0, false)) return -1.0;
    return t.Estadistico(0, 0, kEntradaMedia, 0);
}

// The two codes, the two numbers and the selection flags, copied out once as
// plain vectors for the hand-written loop.
struct Planas {
    std::vector<std::int32_t> a, b;
    std::vector<double> x, y;
    std::vector<std::uint8_t> activos;
};

const Planas& Columnas() {
    static const Planas p = [] {
        Datos();
        Planas c;
        const auto* a = dynamic_cast<const TVariableCatNom*>(VariablePorIndice(0)->Objeto.get());
        const auto* b = dynamic_cast<const TVariableCatNom*>(VariablePorIndice(1)->Objeto.get());
        const auto* x = dynamic_cast<const TVariableNumMet*>(VariablePorIndice(2)->Objeto.get());
        const auto* y = dynamic_cast<const TVariableNumMet*>(VariablePorIndice(3)->Objeto.get());
        for (int r = 0; r < kRegistros; ++r) {
            c.a.push_back(a->Valor(r));
            c.b.push_back(b->Valor(r));
            c.x.push_back(x->Valor(r));
            c.y.push_back(y->Valor(r));
            c.activos.push_back(EstudioActual().RegistroSeleccionado(r) ? 1 : 0);
        }
        return c;
    }();
    return p;
}

// The same sums into the same eight cells of each record, over the plain
// vectors: the total and the code column by the total, base, total and code
// rows.
double BucleManual() {
    const Planas& d = Columnas();
    constexpr int kColumnas = 1 + kCodigos + 4;
    constexpr int kFilas = 1 + kCodigos + 6;
    std::vector<double> m(static_cast<std::size_t>(kColumnas * kFilas * kCeldas * kLargo), 0.0);
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        if (!d.activos[r]) continue;
        const std::array<int, 2> columnas = {0, 1 + 4 + d.a[r] - 1};
        const std::array<int, 4> filas = {0, 1, 2, 1 + 6 + d.b[r] - 1};
        const std::array<double, 2> v = {d.x[r], d.y[r]};
        for (int f : filas)
            for (int c : columnas) {
                double* s = m.data() + static_cast<std::ptrdiff_t>((f * kColumnas + c) * kCeldas * kLargo);
                for (int k = 0; k < kCeldas; ++k, s += kLargo) {
                    const double xv = v[static_cast<std::size_t>(k)];
                    s[0] += xv;
                    s[1] += 1.0;
                    if (xv > s[2]) s[2] = xv;
                    if (xv < s[3] || s[1] == 1.0) s[3] = xv;
                    s[4] += 2.0 * xv;
                    s[5] += xv * xv;
                    if (k == 0) {
                        s[6] += 1.0;
                        s[kCeldas + 5] += xv * v[1];
                    }
                    for (int j = 0; j < kCeldas; ++j) {
                        s[2 * kCeldas + 4 + j] += xv;
                        s[3 * kCeldas + 4 + j] += 2.0 * xv;
                        s[4 * kCeldas + 4 + j] += xv * xv;
                    }
                }
            }
    }
    return m[0] / m[1];
}

void BM_EstadisticosCeldas(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Tabla());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_BucleManualCeldas(benchmark::State& state) {
    Columnas();
    for (auto _ : state) benchmark::DoNotOptimize(BucleManual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_RazonCeldas(benchmark::State& state) {
    Columnas();
    double motor = 0.0;
    double aMano = 0.0;
    double razon = 0.0;
    for (auto _ : state) {
        medianas::Turnos t;
        medianas::Alternar(1, {nullptr, [&] { motor = Tabla(); }}, {nullptr, [&] { aMano = BucleManual(); }}, t);
        if (motor < 0.0) state.SkipWithError("the table was not built");
        razon = t.realMotor[0] / t.realReferencia[0];
    }
    benchmark::DoNotOptimize(aMano);
    state.counters["ratio"] = razon;
    state.counters["limite"] = 4;
}

}  // namespace

BENCHMARK(BM_EstadisticosCeldas)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_BucleManualCeldas)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RazonCeldas)->Unit(benchmark::kMillisecond)->Iterations(3);
