// A general table of a banner Q1..Q5 by a stub Q6..Q10 (25 crossings of 10
// codes each), weighted, over 1,000,000 generated records, against a
// hand-written loop doing the same weighted increments over the same values
// copied out as plain vectors;
// and the same with a multiple-response banner variable of three answers per
// record. BM_Razon reports the ratio of the two medians as the counter
// "ratio", the medians as "engine_ms" and "hand_ms", and the table's memory
// (matrix and cells) as "bytes".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableMultiple.h"
#include "model/VariablesGeneradas.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kPreguntas = 10;
constexpr int kCodigos = 10;
constexpr int kMultiple = kPreguntas;
constexpr int kPeso = kPreguntas + 1;

// Q1..Q10 with codes 1..10, M with three answers of 1..10, W a weight.
class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("tabulacion") {
        std::mt19937 azar(2026);
        for (int v = 0; v < kPreguntas; ++v) Categorica("Q" + std::to_string(v + 1), kCodigos, kRegistros, azar);
        std::uniform_int_distribution<int> codigo(1, kCodigos);
        std::uniform_real_distribution<double> peso(0.5, 1.5);
        const int m = CrearVariable("M", 2);
        auto& multiple = dynamic_cast<TVariableMultiple&>(*VariablePorIndice(m)->Objeto);
        for (int c = 1; c <= kCodigos; ++c) multiple.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        for (int r = 0; r < kRegistros; ++r) {
            const int a = codigo(azar);
            const int b = a % kCodigos + 1;
            const int c = b % kCodigos + 1;
            multiple.AnadirValorTexto(std::to_string(a) + ";" + std::to_string(b) + ";" + std::to_string(c));
        }
        const int w = CrearVariable("W", 3);
        auto& pesos = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(w)->Objeto);
        for (int r = 0; r < kRegistros; ++r) pesos.EscribirValor(r, std::round(peso(azar) * 10000.0) / 10000.0);
        SeleccionarTodos(kRegistros);
        FijarVariablePonderacion(w);
    }
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TEntradaTabula Entrada(int variable) {
    TEntradaTabula e;
    e.Texto = VariablePorIndice(variable)->Objeto->Nombre();
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return e;
}

// The table; answers its bytes (matrix and cells).
std::int64_t Tabla(bool conMultiple) {
    TListaTabula columnas;
    TListaTabula filas;
    for (int v = 0; v < 5; ++v) columnas.push_back(Entrada(v == 0 && conMultiple ? kMultiple : v));
    for (int v = 5; v < 10; ++v) filas.push_back(Entrada(v));
    TTabulacion t;
    t.MostrarProgreso = false;
    if (!t.Definir(columnas, filas, -1, 0, false)) return -1;
    std::int64_t bytes = static_cast<std::int64_t>(t.Matriz->Tamano()) * 8;
    for (const auto* lado : {&t.BloquesCol, &t.BloquesFil})
        for (const TDefCabTabVar& b : *lado) bytes += static_cast<std::int64_t>(sizeof b + b.Celdas.size() * sizeof(TDefCabTab));
    return bytes;
}

// The columns the hand-written loop reads, copied out once as plain vectors:
// the codes, the selection flags, the weights and the multiple answers (all
// records' answers in a row, each record's from its offset to the next one).
struct Planas {
    std::array<std::vector<std::int32_t>, kPreguntas> q;
    std::vector<std::uint8_t> activos;
    std::vector<double> pesos;
    std::vector<std::int32_t> respuestas;
    std::vector<std::size_t> desde;
};

const Planas& Columnas() {
    static const Planas p = [] {
        Datos();
        Planas c;
        const TEstudi& e = EstudioActual();
        const auto& multiple = dynamic_cast<const TVariableMultiple&>(*VariablePorIndice(kMultiple)->Objeto);
        const auto& pesos = dynamic_cast<const TVariableNumMet&>(*VariablePorIndice(kPeso)->Objeto);
        for (int v = 0; v < kPreguntas; ++v) {
            const auto* q = dynamic_cast<const TVariableCatNom*>(VariablePorIndice(v)->Objeto.get());
            for (int r = 0; r < kRegistros; ++r) c.q[static_cast<std::size_t>(v)].push_back(q->Valor(r));
        }
        for (int r = 0; r < kRegistros; ++r) {
            c.activos.push_back(e.RegistroSeleccionado(r) ? 1 : 0);
            c.pesos.push_back(pesos.Valor(r));
            c.desde.push_back(c.respuestas.size());
            for (std::int32_t x : multiple.Numeros(r)) c.respuestas.push_back(x);
        }
        c.desde.push_back(c.respuestas.size());
        return c;
    }();
    return p;
}

// The same weighted counts written by hand over the same values in plain
// vectors: the 25 crossings, the margins of both sides and the table's totals.
std::int64_t BucleManual(bool conMultiple) {
    const Planas& d = Columnas();
    constexpr int kCeldas = 5 * (kCodigos + 1) + 2;
    std::vector<double> m(static_cast<std::size_t>(kCeldas * kCeldas), 0.0);
    std::array<int, 5> col{};
    std::array<int, 5> fil{};
    std::array<int, 3 * 5> cols{};
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        if (!d.activos[r]) continue;
        const double w = d.pesos[r];
        int n = 0;
        for (int v = 0; v < 5; ++v) {
            if (v == 0 && conMultiple) {
                for (std::size_t k = d.desde[r]; k < d.desde[r + 1]; ++k) cols[static_cast<std::size_t>(n++)] = 2 + d.respuestas[k];
            } else {
                cols[static_cast<std::size_t>(n++)] = 2 + v * (kCodigos + 1) + d.q[static_cast<std::size_t>(v)][r];
            }
            col[static_cast<std::size_t>(v)] = 2 + v * (kCodigos + 1);
        }
        for (int v = 0; v < 5; ++v) fil[static_cast<std::size_t>(v)] = 2 + v * (kCodigos + 1) + d.q[static_cast<std::size_t>(v + 5)][r];
        m[0] += w;
        m[static_cast<std::size_t>(kCeldas + 1)] += 1.0;
        for (int f : fil) {
            double* fila = m.data() + static_cast<std::ptrdiff_t>(f) * kCeldas;
            for (int k = 0; k < n; ++k) fila[cols[static_cast<std::size_t>(k)]] += w;
            fila[0] += w;
            fila[1] += 1.0;
        }
        for (int k = 0; k < n; ++k) {
            m[static_cast<std::size_t>(cols[static_cast<std::size_t>(k)])] += w;
            m[static_cast<std::size_t>(cols[static_cast<std::size_t>(k)] + kCeldas)] += 1.0;
        }
        for (int c : col) m[static_cast<std::size_t>(c)] += w;
    }
    double total = 0.0;
    for (double x : m) total += x;
    return static_cast<std::int64_t>(total);
}

void BM_Tabulacion(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Tabla(state.range(0) != 0));
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_BucleManual(benchmark::State& state) {
    Columnas();
    for (auto _ : state) benchmark::DoNotOptimize(BucleManual(state.range(0) != 0));
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

// The engine and the hand-written loop taken in turns, seven times each per
// iteration, so that both see the same load of the machine: the ratio of
// their medians, and the medians themselves in milliseconds (elapsed time).
void BM_Razon(benchmark::State& state) {
    Columnas();
    const bool conMultiple = state.range(0) != 0;
    medianas::Turnos t;
    std::int64_t bytes = 0;
    std::int64_t manual = 0;
    const medianas::Pasada motor{nullptr, [&] { bytes = Tabla(conMultiple); }};
    const medianas::Pasada aMano{nullptr, [&] { manual = BucleManual(conMultiple); }};
    for (auto _ : state) {
        medianas::Alternar(7, motor, aMano, t);
        if (bytes < 0) state.SkipWithError("the table was not built");
    }
    benchmark::DoNotOptimize(manual);
    state.counters["ratio"] = medianas::Mediana(t.realMotor) / medianas::Mediana(t.realReferencia);
    state.counters["engine_ms"] = medianas::Mediana(t.realMotor) * 1000.0;
    state.counters["hand_ms"] = medianas::Mediana(t.realReferencia) * 1000.0;
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_Tabulacion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BucleManual)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Razon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
