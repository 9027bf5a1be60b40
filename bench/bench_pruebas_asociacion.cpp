// The association tests over 1,000,000 generated records, each against a
// plain loop over plain vectors of the same codes that counts every crossing
// into an array and works out its chi-square from the counts.
// BM_RazonPruebasAsociacion: 40 row variables (nominal, metric and ordinal,
// 5 codes each) by 5 column variables (nominal and ordinal, 4 codes each),
// every statistic on (bound 2). BM_RazonJhiCuadrado: the chi-square of one
// 5 x 5 table with its counting (bound 2). Medians of five runs of each side
// (Medianas.h).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableValores.h"
#include "stats/PruebasAsociacion.h"
#include "stats/SalidaEstadisticos.h"
#include "tabulation/EstadisticosCelda.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFilas = 40;
constexpr int kColumnas = 5;
constexpr int kCodigosFila = 5;
constexpr int kCodigosColumna = 4;
constexpr double kLimite = 2.0;

// The codes of a variable, as the plain loop reads them.
struct Codigos {
    std::vector<std::uint8_t> valores;
    int codigos = 0;
};

// A variable of the type (1 categorical, 3 or 4 numeric) with codes
// 1..codigos drawn at random; its codes kept for the plain loop.
int Variable(const std::string& nombre, int tipo, int codigos, std::mt19937& azar, std::vector<Codigos>& planos) {
    std::uniform_int_distribution<int> codigo(1, codigos);
    Codigos c{std::vector<std::uint8_t>(kRegistros), codigos};
    for (std::uint8_t& v : c.valores) v = static_cast<std::uint8_t>(codigo(azar));
    const int i = CrearVariable(nombre, tipo);
    TVariable& var = *VariablePorIndice(i)->Objeto;
    for (int k = 1; k <= codigos; ++k) var.AnadirCodigo("C" + std::to_string(k), std::to_string(k));
    if (auto* categorica = dynamic_cast<TVariableCatNom*>(&var)) {
        for (int r = 0; r < kRegistros; ++r) categorica->PonerValor(r, c.valores[static_cast<std::size_t>(r)]);
    } else {
        auto& numerica = dynamic_cast<TVariableValores<double>&>(var);
        for (int r = 0; r < kRegistros; ++r) numerica.PonerValor(r, c.valores[static_cast<std::size_t>(r)]);
    }
    planos.push_back(std::move(c));
    return i;
}

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("pruebas-asociacion") {
        std::mt19937 azar(6868);
        for (int v = 0; v < kColumnas; ++v)
            columnas.push_back(Variable("C" + std::to_string(v + 1), v < 3 ? 1 : 4, kCodigosColumna, azar, planosColumna));
        for (int v = 0; v < kFilas; ++v) {
            const int tipo = v % 3 == 0 ? 1 : v % 3 == 1 ? 3 : 4;
            filas.push_back({Variable("F" + std::to_string(v + 1), tipo, kCodigosFila, azar, planosFila), {-1}});
        }
        SeleccionarTodos(kRegistros);
    }
    std::vector<int> columnas;
    std::vector<TFilaBasica> filas;
    std::vector<Codigos> planosColumna;
    std::vector<Codigos> planosFila;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// The statistics of the crossings, to a sink that keeps the lines.
std::size_t Pruebas(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas) {
    TPruebasAsociacion p;
    p.Definicion = {columnas, filas};
    SalidaGrabada salida;
    p.Ejecutar(TPruebasAsociacion::A(salida));
    return salida.Lineas().size();
}

// The plain loop's crossing: the counts, their margins and the chi-square.
double JhiCuadrado(const Codigos& a, const Codigos& b) {
    std::array<std::int64_t, 256> cuentas{};
    const std::uint8_t* x = a.valores.data();
    const std::uint8_t* y = b.valores.data();
    const int ancho = b.codigos + 1;
    for (std::size_t r = 0; r < a.valores.size(); ++r) ++cuentas[static_cast<std::size_t>(x[r] * ancho + y[r])];
    std::array<double, 16> filas{};
    std::array<double, 16> columnas{};
    for (int i = 1; i <= a.codigos; ++i)
        for (int j = 1; j <= b.codigos; ++j) {
            const auto n = static_cast<double>(cuentas[static_cast<std::size_t>(i * ancho + j)]);
            filas[static_cast<std::size_t>(i)] += n;
            columnas[static_cast<std::size_t>(j)] += n;
        }
    const auto total = static_cast<double>(a.valores.size());
    double jhi = 0.0;
    for (int i = 1; i <= a.codigos; ++i)
        for (int j = 1; j <= b.codigos; ++j) {
            const double esperado = filas[static_cast<std::size_t>(i)] * columnas[static_cast<std::size_t>(j)] / total;
            const double d = static_cast<double>(cuentas[static_cast<std::size_t>(i * ancho + j)]) - esperado;
            jhi += d * d / esperado;
        }
    return jhi;
}

double Planos(std::size_t columnas, std::size_t filas) {
    double suma = 0.0;
    for (std::size_t c = 0; c < columnas; ++c)
        for (std::size_t f = 0; f < filas; ++f) suma += JhiCuadrado(Datos().planosColumna[c], Datos().planosFila[f]);
    return suma;
}

void Estadisticos(bool todos) {
    std::array<bool, kNumEstadisticosTabla> elegidos{};
    elegidos.fill(todos);
    elegidos[0] = true;
    EscribirEstadisticosTabla(elegidos);
}

void BM_RazonPruebasAsociacion(benchmark::State& state) {
    Datos();
    Estadisticos(true);
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Pruebas(Datos().columnas, Datos().filas)); }},
                       {nullptr, [] { benchmark::DoNotOptimize(Planos(kColumnas, kFilas)); }}, kLimite);
}

// The 5 x 5 table: F4 as its column by F1.
void BM_RazonJhiCuadrado(benchmark::State& state) {
    Datos();
    Estadisticos(false);
    const std::vector<int> columnas = {Datos().filas[3].Variable};
    const std::vector<TFilaBasica> filas = {Datos().filas[0]};
    medianas::Comparar(
        state, {nullptr, [&] { benchmark::DoNotOptimize(Pruebas(columnas, filas)); }},
        {nullptr, [] { benchmark::DoNotOptimize(JhiCuadrado(Datos().planosFila[3], Datos().planosFila[0])); }},
        kLimite);
}

}  // namespace

BENCHMARK(BM_RazonPruebasAsociacion)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RazonJhiCuadrado)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
