// A basic table of 40 categorical rows (5 codes each) by a banner of 3
// variables (4 codes each) over 1,000,000 generated records, against a
// hand-written loop doing the same increments over the same codes copied out
// as plain vectors: the grand total, per block its base, valid and item rows
// in the total column, the column totals, and per block and column value its
// base, valid and crossing cells. BM_RazonTablaBasica reports the medians and
// "ratio".
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFilas = 40;
constexpr int kColumnas = 3;
constexpr int kCodigosFila = 5;
constexpr int kCodigosColumna = 4;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("tabla-basica") {
        std::mt19937 azar(2126);
        for (int v = 0; v < kColumnas + kFilas; ++v)
            Categorica("V" + std::to_string(v + 1), v < kColumnas ? kCodigosColumna : kCodigosFila, kRegistros, azar);
        SeleccionarTodos(kRegistros);
    }
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

double Tabla() {
    std::vector<int> columnas;
    std::vector<TFilaBasica> filas;
    for (int v = 0; v < kColumnas; ++v) columnas.push_back(v);
    for (int v = 0; v < kFilas; ++v) filas.push_back({kColumnas + v, {-1}});
    TTabBas t;
    if (!t.Calcular(columnas, filas, -1, 0, 0)) return -1.0;
    return t.TotalGeneral();
}

// The codes of every variable and the selection flags, copied out once as
// plain vectors for the hand-written loop.
struct Planas {
    std::array<std::vector<std::int32_t>, kColumnas + kFilas> v;
    std::vector<std::uint8_t> activos;
};

const Planas& Columnas() {
    static const Planas p = [] {
        Datos();
        Planas c;
        for (int i = 0; i < kColumnas + kFilas; ++i) {
            const auto* v = dynamic_cast<const TVariableCatNom*>(VariablePorIndice(i)->Objeto.get());
            for (int r = 0; r < kRegistros; ++r) c.v[static_cast<std::size_t>(i)].push_back(v->Valor(r));
        }
        for (int r = 0; r < kRegistros; ++r) c.activos.push_back(EstudioActual().RegistroSeleccionado(r) ? 1 : 0);
        return c;
    }();
    return p;
}

// The same increments by hand over the same codes in plain vectors.
double BucleManual() {
    const Planas& d = Columnas();
    constexpr int kC = 1 + kColumnas * (kCodigosColumna + 3);
    constexpr int kR = 1 + kFilas * (kCodigosFila + 9);
    std::vector<double> m(static_cast<std::size_t>(kC * kR), 0.0);
    std::array<int, kColumnas> cols{};
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        if (!d.activos[r]) continue;
        const double w = 1.0;
        for (int j = 0; j < kColumnas; ++j)
            cols[static_cast<std::size_t>(j)] = 1 + j * (kCodigosColumna + 3) + 2 + d.v[static_cast<std::size_t>(j)][r];
        m[0] += w;
        for (int b = 0; b < kFilas; ++b) {
            const int g = 1 + b * (kCodigosFila + 9);
            const int item = 2 + d.v[static_cast<std::size_t>(kColumnas + b)][r];
            double* base = m.data() + static_cast<std::ptrdiff_t>(g + 4) * kC;
            double* validos = base + kC;
            double* fila = m.data() + static_cast<std::ptrdiff_t>(g + 6 + item) * kC;
            base[0] += w;
            validos[0] += w;
            fila[0] += w;
            for (int c : cols) {
                if (b == 0) m[static_cast<std::size_t>(c)] += w;
                validos[c] += w;
                base[c] += w;
                fila[c] += w;
            }
        }
    }
    return m[0];
}

void BM_TablaBasica(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Tabla());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_RazonTablaBasica(benchmark::State& state) {
    Columnas();
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Tabla()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(BucleManual()); }});
}

}  // namespace

BENCHMARK(BM_TablaBasica)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RazonTablaBasica)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
