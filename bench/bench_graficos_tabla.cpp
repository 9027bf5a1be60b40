// The chart entries of a general table of 10 banner by 20 stub variables
// (6 codes each; the stub with frequencies and a mean) and the drawing of
// every entry in vertical percentages, against a plain loop that computes the
// same percentages from a copy of the matrix with the cells' indices laid out
// beforehand. BM_Razon reports the medians ("engine_ms" for the list and every
// drawing, "lista_ms" for the list alone, "entrada_ms" per entry, "hand_ms")
// and their ratio; the bounds are 200 ms for the list and 10 ms an entry.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/EntradasGraficoTabla.h"
#include "charts/TChartFXCS.h"
#include "tabulation/Tabulacion.h"

namespace {

// Builds one general table from 30 categorical variables and times listing its chart entries and
// drawing each of them, with Referencia as the plain counterpart. Datos() creates the study and
// table once, and Referencia copies the matrix and the positions of the code cells before any
// timing. BM_Razon alternates the two passes, times the list separately inside the engine's pass,
// and reports an error if either bound is exceeded.
constexpr int kRegistros = 2000;
constexpr int kBanner = 10;
constexpr int kStub = 20;
constexpr int kCodigos = 6;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("graficos-tabla") {
        std::mt19937 azar(2026);
        // The next loop uses v as the variable's index, so these must be the first variables
        // created in the study. Indices 0 to 9 become columns and 10 to 29 rows.
        for (int v = 0; v < kBanner + kStub; ++v) Categorica("Q" + std::to_string(v + 1), kCodigos, kRegistros, azar);
        SeleccionarTodos(kRegistros);
        TListaTabula columnas;
        TListaTabula filas;
        for (int v = 0; v < kBanner + kStub; ++v) {
            TEntradaTabula e;
            e.Texto = "Q" + std::to_string(v + 1);
            e.Item.Variable = v;
            e.Item.Bases.Anadir(-1);
            if (v >= kBanner)
                for (int s : {kEntradaFrecuencias, kEntradaMedia}) e.Item.Estadisticos.Anadir(s);
            (v < kBanner ? columnas : filas).push_back(e);
        }
        tabla.MostrarProgreso = false;
        // The outcome is kept because a constructor cannot return it; BM_Razon checks it before
        // reading the table.
        definida = tabla.Definir(columnas, filas, -1, 0, false);
    }
    TTabulacion tabla;
    bool definida = false;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// Collects the matrix positions of a block's visible code cells, leaving out hidden cells and
// those of another class, such as statistics.
std::vector<int> Codigos(const TDefCabTabVar& b) {
    std::vector<int> v;
    for (const TDefCabTab& c : b.Celdas)
        if (c.Visible && c.Clase == kClaseCodigo) v.push_back(c.Indice);
    return v;
}

// The cross entries' percentages from plain vectors.
struct Referencia {
    // Stored row after row: column c of row f sits at f * columnas + c, so with 61 columns, column
    // 5 of row 2 is at 127. The constructor's loops must keep rows outside and columns inside.
    std::vector<double> matriz;
    int columnas = 0;
    std::vector<std::vector<int>> codigosCol, codigosFil;
    // For each row block, the matrix row whose values serve as the bases of its percentages; it
    // runs parallel to codigosFil.
    std::vector<int> basesFil;

    explicit Referencia(const TTabulacion& t) : columnas(t.NumColumnas) {
        for (int f = 0; f < t.NumFilas; ++f)
            for (int c = 0; c < t.NumColumnas; ++c) matriz.push_back(t.Valor(c, f));
        for (const TDefCabTabVar& b : t.BloquesCol) codigosCol.push_back(Codigos(b));
        for (const TDefCabTabVar& b : t.BloquesFil) {
            codigosFil.push_back(Codigos(b));
            basesFil.push_back(b.PrimeraCelda);
        }
    }
    // Goes through each pair of a column block and a row block, as the cross entries do, and
    // returns the sum so that the work has a visible result.
    double Pasar() const {
        double suma = 0.0;
        for (const auto& cols : codigosCol)
            for (std::size_t r = 0; r < codigosFil.size(); ++r) {
                std::vector<double> valores;
                valores.reserve(cols.size() * codigosFil[r].size());
                for (int i : codigosFil[r])
                    for (int j : cols) {
                        const double base = matriz[static_cast<std::size_t>(basesFil[r] * columnas + j)];
                        const double m = matriz[static_cast<std::size_t>(i * columnas + j)];
                        // A zero base gives 0 instead of a division by zero; a count of 30 over a
                        // base of 120 gives 25.
                        valores.push_back(base == 0.0 ? 0.0 : m * 100.0 / base);
                    }
                for (double v : valores) suma += v;
            }
        return suma;
    }
};

void BM_Razon(benchmark::State& state) {
    Estudio& d = Datos();
    if (!d.definida) {
        state.SkipWithError("the table was not built");
        return;
    }
    // Built outside both passes, so copying the matrix is not charged to the hand loop.
    const Referencia referencia(d.tabla);
    medianas::Turnos t;
    std::vector<double> lista;
    std::size_t entradas = 0;
    double suma = 0.0;
    const medianas::Pasada motor{nullptr, [&] {
                                     // CPU time of this thread in seconds, turned into
                                     // milliseconds further down. Each engine run adds one reading
                                     // to lista, whose median is taken later.
                                     const double inicio = medianas::CpuHilo();
                                     const auto e = EntradasGraficoTabla(d.tabla);
                                     lista.push_back(medianas::CpuHilo() - inicio);
                                     entradas = e.size();
                                     TChartFXCS g;
                                     for (const EntradaGraficoTabla& x : e)
                                         DibujarEntradaTabla(d.tabla, x, {VistaFrecuencias::Verticales, true}, true,
                                                             true, g);
                                 }};
    const medianas::Pasada aMano{nullptr, [&] { suma += referencia.Pasar(); }};
    // The benchmark's single iteration holds 7 turns of each side, and the medians come from the
    // times gathered in t.
    for (auto _ : state) medianas::Alternar(7, motor, aMano, t);
    benchmark::DoNotOptimize(suma);
    const double motorMs = medianas::Mediana(t.cpuMotor) * 1000.0;
    const double listaMs = medianas::Mediana(lista) * 1000.0;
    state.counters["ratio"] = medianas::Mediana(t.cpuMotor) / medianas::Mediana(t.cpuReferencia);
    state.counters["engine_ms"] = motorMs;
    state.counters["lista_ms"] = listaMs;
    // The list's time is subtracted first: 500 ms in all, 100 ms for the list and 200 entries make
    // 2 ms an entry. With no entries the division is skipped.
    state.counters["entrada_ms"] = entradas ? (motorMs - listaMs) / static_cast<double>(entradas) : 0.0;
    state.counters["entradas"] = static_cast<double>(entradas);
    state.counters["hand_ms"] = medianas::Mediana(t.cpuReferencia) * 1000.0;
    // Only these two bounds can fail the run; the ratio is just reported.
    if (listaMs > 200.0 || (entradas && (motorMs - listaMs) / static_cast<double>(entradas) > 10.0))
        state.SkipWithError("over the bound: 200 ms for the list, 10 ms an entry");
}

}  // namespace

// The three repetitions call BM_Razon anew with fresh timings, while the static study and its
// table are built once.
BENCHMARK(BM_Razon)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
