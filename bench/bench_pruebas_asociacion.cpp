// The association tests of 40 row variables (nominal, metric and ordinal,
// 5 codes each) by 5 column variables (nominal and ordinal, 4 codes each)
// over 1,000,000 generated records, every statistic on, against the same
// 200 crossings tabulated alone: the statistics read the table and never
// pass over the records again. BM_RazonPruebasAsociacion reports the
// medians and "ratio" (at most 1.2).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableValores.h"
#include "stats/PruebasAsociacion.h"
#include "stats/SalidaEstadisticos.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFilas = 40;
constexpr int kColumnas = 5;
constexpr int kCodigosFila = 5;
constexpr int kCodigosColumna = 4;

// A numeric variable of the type with codes 1..codigos drawn at random.
int Numerica(const std::string& nombre, int tipo, int codigos, std::mt19937& azar) {
    std::uniform_int_distribution<int> codigo(1, codigos);
    const int i = CrearVariable(nombre, tipo);
    auto& var = dynamic_cast<TVariableValores<double>&>(*VariablePorIndice(i)->Objeto);
    for (int c = 1; c <= codigos; ++c) var.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
    for (int r = 0; r < kRegistros; ++r) var.PonerValor(r, codigo(azar));
    return i;
}

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("pruebas-asociacion") {
        std::mt19937 azar(6868);
        for (int v = 0; v < kColumnas; ++v) {
            const std::string nombre = "C" + std::to_string(v + 1);
            columnas.push_back(v < 3 ? Categorica(nombre, kCodigosColumna, kRegistros, azar)
                                     : Numerica(nombre, 4, kCodigosColumna, azar));
        }
        for (int v = 0; v < kFilas; ++v) {
            const std::string nombre = "F" + std::to_string(v + 1);
            const int i = v % 3 == 0 ? Categorica(nombre, kCodigosFila, kRegistros, azar)
                                     : Numerica(nombre, v % 3 == 1 ? 3 : 4, kCodigosFila, azar);
            filas.push_back({i, {-1}});
        }
        SeleccionarTodos(kRegistros);
        std::array<bool, kNumEstadisticosTabla> todas{};
        todas.fill(true);
        EscribirEstadisticosTabla(todas);
    }
    std::vector<int> columnas;
    std::vector<TFilaBasica> filas;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// Every statistic of every crossing, to a sink that keeps the lines.
std::size_t Pruebas() {
    TPruebasAsociacion p;
    p.Definicion = {Datos().columnas, Datos().filas};
    SalidaGrabada salida;
    p.Ejecutar(TPruebasAsociacion::A(salida));
    return salida.Lineas().size();
}

// The same crossings tabulated, no statistic.
double Tablas() {
    TTabBas t;
    if (!t.Calcular(Datos().columnas, Datos().filas, -1, 0, kCeldaFre)) return -1.0;
    return t.TotalGeneral();
}

void BM_RazonPruebasAsociacion(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Pruebas()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(Tablas()); }});
}

}  // namespace

BENCHMARK(BM_RazonPruebasAsociacion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
