// The correspondence analysis of the 50 x 20 table of
// fixtures/multivariate/ca_table50x20.tsv. BM_Analisis: one whole analysis
// (the three tables written) per pass, "motor_ms" its time, to set beside
// R's ca() time per analysis that multivariate/speed.R prints when run
// alongside (bound: 2 times R). BM_Rotaciones: the rotation diagonalisation
// of the table's normalised cross-product against Eigen's JacobiSVD of the
// same matrix in the same program (counter "ratio", bound 3).
#include <benchmark/benchmark.h>

#include <Eigen/SVD>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Medianas.h"
#include "multivariate/Anaco.h"
#include "multivariate/RotacionesJacobi.h"
#include "study/Workspace.h"

namespace {

// Repetitions inside one timed pass, so a short calculation is measured over a longer stretch.
// Each medians helper runs five passes, so a benchmark does 500 calculations a side.
constexpr int kAnalisisPorPasada = 100;

// The fixture beside the checkout: the program is <checkout>/build/<kind>/bench/.
std::string FicheroTabla() {
    // Passing an error code selects the overload that does not throw: if the link can't be read,
    // the path is empty and the table simply fails to open later.
    std::error_code e;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", e);
    // From <checkout>/build/<kind>/bench, three steps up reach the checkout and the fourth its
    // parent, so "shared" is a sibling of the checkout.
    return (programa.parent_path() / "../../../../shared/fixtures/multivariate/ca_table50x20.tsv").string();
}

// Reports failure through leida rather than by throwing; callers must test it before using the
// table, which is returned default-made on failure.
TablaAnaco LeerTabla(bool& leida) {
    std::ifstream f(FicheroTabla());
    std::string linea;
    std::vector<std::vector<double>> filas;
    // The first line is dropped unparsed; only the lines after it become rows.
    std::getline(f, linea);
    while (std::getline(f, linea)) {
        std::stringstream s(linea);
        std::vector<double> fila;
        for (double x = 0.0; s >> x;) fila.push_back(x);
        filas.push_back(fila);
    }
    // The row count is tested first, so a missing or empty file never reaches filas[0].
    leida = filas.size() == 50 && filas[0].size() == 20;
    if (!leida) return {};
    TablaAnaco t(20, 50, kAnacoFrecuencias);
    // The file is read row by row, but Valor takes the column first and the row second.
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 20; ++j) t.Valor(j, i) = filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    // Only the first column carries "C" as its first text, the rest leave it empty; the rows below
    // do the same with "F".
    for (int j = 0; j < 20; ++j) t.etiquetasColumnas[static_cast<std::size_t>(j)] = {j ? "" : "C", std::to_string(j + 1), "c"};
    for (int i = 0; i < 50; ++i) t.etiquetasFilas[static_cast<std::size_t>(i)] = {i ? "" : "F", std::to_string(i + 1), "f"};
    return t;
}

// The normalised cross-product of the table's columns, by columns.
std::vector<double> ProductoNormalizado(const TablaAnaco& t) {
    // Cell (l, m) is the sum over rows of n(l)·n(m) / row total, divided by the root of the two
    // column totals. For rows (1, 3) and (3, 1) the diagonal is (1 + 9) / 4 / 4 = 0.625 and the
    // other cells 6 / 4 / 4 = 0.375, with eigenvalues 1 and 0.25. Row and column totals are
    // divisors, so none may be zero.
    const std::size_t c = static_cast<std::size_t>(t.columnas);
    std::vector<double> fila(static_cast<std::size_t>(t.filas), 0.0), columna(c, 0.0), s(c * c, 0.0);
    for (int i = 0; i < t.filas; ++i)
        for (int j = 0; j < t.columnas; ++j) {
            fila[static_cast<std::size_t>(i)] += t.Valor(j, i);
            columna[static_cast<std::size_t>(j)] += t.Valor(j, i);
        }
    for (int i = 0; i < t.filas; ++i)
        for (std::size_t l = 0; l < c; ++l)
            for (std::size_t m = 0; m < c; ++m)
                s[m * c + l] += t.Valor(static_cast<int>(l), i) * t.Valor(static_cast<int>(m), i) / fila[static_cast<std::size_t>(i)];
    for (std::size_t l = 0; l < c; ++l)
        for (std::size_t m = 0; m < c; ++m) s[m * c + l] /= std::sqrt(columna[l] * columna[m]);
    return s;
}

void BM_Analisis(benchmark::State& state) {
    ScopedWorkspace ws;
    bool leida = false;
    const TablaAnaco t = LeerTabla(leida);
    if (!leida) {
        state.SkipWithError("ca_table50x20.tsv not found beside the checkout");
        return;
    }
    // One state for each of the 20 columns and 50 rows, all active.
    const std::vector<int> estados(70, kLineaActiva);
    int dimensiones = 0;
    medianas::ContraLimite(state,
                           {.preparar = {},
                            .medir =
                                [&] {
                                    // The bound of 1000 ms covers the whole pass, which allows 10
                                    // ms for each analysis.
                                    for (int n = 0; n < kAnalisisPorPasada; ++n) {
                                        RejillasAnaco rejillas;
                                        dimensiones += CalcularAnaco(t, estados, rejillas).dimensiones;
                                    }
                                }},
                           1000.0);
    // Must follow ContraLimite, which stores the time of a whole pass. A 500 ms pass becomes 5 ms
    // here, while "ratio" stays 0.5 and "real_ms" still counts the full pass.
    state.counters["motor_ms"] = state.counters["motor_ms"] / kAnalisisPorPasada;
    benchmark::DoNotOptimize(dimensiones);
}
BENCHMARK(BM_Analisis)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_Rotaciones(benchmark::State& state) {
    bool leida = false;
    const TablaAnaco t = LeerTabla(leida);
    if (!leida) {
        state.SkipWithError("ca_table50x20.tsv not found beside the checkout");
        return;
    }
    const std::vector<double> s = ProductoNormalizado(t);
    // The map reads s in place, so s must outlive it. The matrix is symmetric, so row or column
    // order makes no difference.
    const Eigen::Map<const Eigen::MatrixXd> matriz(s.data(), 20, 20);
    double suma = 0.0;
    medianas::Comparar(state,
                       {.preparar = {},
                        .medir =
                            [&] {
                                for (int n = 0; n < kAnalisisPorPasada; ++n) {
                                    // A fresh copy each time, so every diagonalisation starts from
                                    // the same matrix; the copying is part of the measured time.
                                    std::vector<double> a = s, valores;
                                    DiagonalizarPorRotaciones(a, 20, valores);
                                    suma += valores[1];
                                }
                            }},
                       {.preparar = {},
                        .medir =
                            [&] {
                                for (int n = 0; n < kAnalisisPorPasada; ++n) {
                                    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(matriz, Eigen::ComputeThinU);
                                    // Singular values come in decreasing order, and the first is
                                    // the trivial 1 of this normalisation, so index 1 is the first
                                    // that depends on the table. Adding it to suma keeps the work
                                    // from being optimised away.
                                    suma += svd.singularValues()(1);
                                }
                            }}, 3);
    benchmark::DoNotOptimize(suma);
}
BENCHMARK(BM_Rotaciones)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
