// Univariate descriptives of 20 numeric variables over 1,000,000 records,
// half of them with about a million distinct values and half with 50: the
// engine's pass (sums, distinct values, quartiles and modes) against a
// hand-written loop over the same columns copied out as plain vectors that
// accumulates the same sums and sorts each column's valid values with
// std::sort (counter "ratio", bound 2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "stats/CalculoUnivariado.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 20;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("univariado") {
        std::mt19937 azar(2026);
        std::uniform_real_distribution<double> continua(0.0, 1000.0);
        std::uniform_int_distribution<int> pocos(1, 50);
        for (int j = 0; j < kVariables; ++j) {
            std::vector<double> v(static_cast<std::size_t>(kRegistros));
            for (double& x : v) x = j % 2 == 0 ? std::round(continua(azar) * 1.0E6) / 1.0E6 : pocos(azar);
            const int i = CrearVariable("V" + std::to_string(j + 1), 3);
            auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
            for (std::size_t r = 0; r < v.size(); ++r) var.EscribirValor(static_cast<int>(r), v[r]);
            variables.push_back(i);
            columnas.push_back(std::move(v));
        }
        SeleccionarTodos(kRegistros);
    }
    std::vector<int> variables;
    std::vector<std::vector<double>> columnas;
};

double Motor(const std::vector<int>& variables) {
    double r = 0.0;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& pasada) {
        for (const TVariableUnivariada& v : AcumularDescriptivos(variables, pasada)) {
            r += CalcularDescriptivos(v).varianza;
            r += CalcularCuartiles(v.lista, true, v.sumas.n, 1, 2).me;
            r += static_cast<double>(CalcularModas(v.lista).size());
        }
        return true;
    });
    return r;
}

// The reference: the seven sums of each column and its valid values sorted.
double Referencia(const std::vector<std::vector<double>>& columnas) {
    double r = 0.0;
    std::vector<double> validos;
    for (const std::vector<double>& c : columnas) {
        double n = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, maximo = -1.0E300, minimo = 1.0E300;
        validos.clear();
        for (const double x : c) {
            const double x2 = x * x;
            n += 1;
            s1 += x;
            s2 += x2;
            s3 += x2 * x;
            s4 += x2 * x2;
            maximo = std::max(maximo, x);
            minimo = std::min(minimo, x);
            validos.push_back(x);
        }
        std::sort(validos.begin(), validos.end());
        r += n + s1 + s2 + s3 + s4 + maximo + minimo + validos[validos.size() / 2];
    }
    return r;
}

void BM_Descriptivos20(benchmark::State& state) {
    Estudio e;
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(e.variables); }},
                       {.preparar = {}, .medir = [&] { q = Referencia(e.columnas); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_Descriptivos20)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
