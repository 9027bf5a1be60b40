// Univariate descriptives over 1,000,000 records, each against a
// hand-written loop over the same columns copied out as plain vectors
// (counter "ratio", bound 2):
// - 20 numeric variables, half of them with about a million distinct values
//   and half with 50: the engine's pass (sums, distinct values, quartiles and
//   modes) against the same sums and each column's valid values sorted with
//   std::sort;
// - 10 variables of a million normal values through the dialog's accept,
//   as the "Análisis" window runs it, against the same sums and the three
//   quartiles by std::nth_element over each column's valid values.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "stats/AnalisisUnivariado.h"
#include "stats/CalculoUnivariado.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kVariables = 20;
constexpr int kVariablesNormales = 10;

// The study's numeric variables, each filled by one draw per record.
class Estudio : public EstudioBench {
public:
    explicit Estudio(int numero, const std::function<double(int variable, std::mt19937& azar)>& valor)
        : EstudioBench("univariado") {
        std::mt19937 azar(2026);
        for (int j = 0; j < numero; ++j) {
            std::vector<double> v(static_cast<std::size_t>(kRegistros));
            for (double& x : v) x = valor(j, azar);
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
            const TDescriptivosUnivariados d = CalcularDescriptivos(v, 2);
            r += d.varianza + d.cuartiles.me + static_cast<double>(d.modas.size());
        }
        return true;
    });
    return r;
}

// The reference: the engine's sums of each column (Σw, Σx, the maximum and
// the minimum) and its valid values sorted.
double Referencia(const std::vector<std::vector<double>>& columnas) {
    double r = 0.0;
    std::vector<double> validos;
    for (const std::vector<double>& c : columnas) {
        double n = 0, s1 = 0, maximo = -1.0E300, minimo = 1.0E300;
        validos.clear();
        for (const double x : c) {
            n += 1;
            s1 += x;
            maximo = std::max(maximo, x);
            minimo = std::min(minimo, x);
            validos.push_back(x);
        }
        std::sort(validos.begin(), validos.end());
        r += n + s1 + maximo + minimo + validos[validos.size() / 2];
    }
    return r;
}

void BM_Descriptivos20(benchmark::State& state) {
    std::uniform_real_distribution<double> continua(0.0, 1000.0);
    std::uniform_int_distribution<int> pocos(1, 50);
    Estudio e(kVariables, [&](int j, std::mt19937& azar) {
        return j % 2 == 0 ? std::round(continua(azar) * 1.0E6) / 1.0E6 : pocos(azar);
    });
    double r = 0.0, q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(e.variables); }},
                       {.preparar = {}, .medir = [&] { q = Referencia(e.columnas); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_Descriptivos20)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

namespace {

// The accept of the dialog of kind 1 over the variables: every statistic of
// the window's column, as a user asking for the mean, the deviation and the
// quartiles gets them.
bool Dialogo(const std::vector<int>& variables) {
    TAnalisisUnivariado dialogo(1);
    dialogo.Variables = variables;
    return dialogo.Aceptar();
}

// The reference: Σx, Σx², the maximum and minimum, and the three quartiles
// by selection over each column's valid values.
double ReferenciaCuartiles(const std::vector<std::vector<double>>& columnas) {
    double r = 0.0;
    std::vector<double> validos;
    for (const std::vector<double>& c : columnas) {
        double n = 0, s1 = 0, s2 = 0, maximo = -1.0E300, minimo = 1.0E300;
        validos.clear();
        for (const double x : c) {
            n += 1;
            s1 += x;
            s2 += x * x;
            maximo = std::max(maximo, x);
            minimo = std::min(minimo, x);
            validos.push_back(x);
        }
        const auto enPosicion = [&](std::size_t k) {
            std::nth_element(validos.begin(), validos.begin() + static_cast<std::ptrdiff_t>(k), validos.end());
            return validos[k];
        };
        const double mediana = enPosicion(validos.size() / 2);
        const double q1 = enPosicion(validos.size() / 4);
        const double q3 = enPosicion(3 * validos.size() / 4);
        const double media = s1 / n;
        r += media + std::sqrt((s2 - n * media * media) / (n - 1)) + maximo + minimo + q1 + mediana + q3;
    }
    return r;
}

void BM_DescriptivosNormales10(benchmark::State& state) {
    std::normal_distribution<double> normal;
    Estudio e(kVariablesNormales, [&](int, std::mt19937& azar) { return normal(azar); });
    bool hecho = false;
    double q = 0.0;
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { hecho = Dialogo(e.variables); }},
                       {.preparar = {}, .medir = [&] { q = ReferenciaCuartiles(e.columnas); }}, 2);
    if (!hecho) state.SkipWithError("the accept failed");
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_DescriptivosNormales10)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
