// Balancing by direct quotas and ranks across variables against plain loops
// over plain vectors. BM_EquilibrarDirectas: 3 variables of 2, 4 and 3 codes
// over 1,000,000 records, 10 iterations into a new weight variable (bound: 2
// times a raking loop over the same code-index columns that keeps its
// margins in an array as it writes the weights). BM_RangosMedios:
// mean ranks of 10 variables in every record of 1,000,000 (bound: 3 times a
// loop that sorts each record's 10 values and gives ties their mean rank).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableEntera.h"
#include "model/VariablesGeneradas.h"
#include "transform/Equil.h"
#include "transform/Rang.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kIteraciones = 10;
constexpr int kValorados = 10;
const int kCodigos[] = {2, 4, 3};
const double kTeoricas[] = {48, 52, 20, 30, 28, 22, 40, 35, 25};

class Estudio {
public:
    Estudio() : estudio_("equilibrar") {
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int v = 0; v < 3; ++v) {
            const int i = EstudioBench::Categorica("C" + std::to_string(v), kCodigos[v], kRegistros, azar);
            const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(i)->Objeto);
            std::vector<int> columna(kRegistros);
            for (int r = 0; r < kRegistros; ++r) columna[static_cast<std::size_t>(r)] = static_cast<int>(cat.Valor(r)) - 1;
            codigos.push_back(std::move(columna));
        }
        std::uniform_int_distribution<int> nota(1, 10);
        valores.assign(kValorados, std::vector<double>(kRegistros));
        for (int v = 0; v < kValorados; ++v) {
            const int i = CrearVariable("V" + std::to_string(v), 3);
            auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
            for (int r = 0; r < kRegistros; ++r) {
                valores[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)] = nota(azar);
                var.EscribirValor(r, valores[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)]);
            }
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        fijas = NumVariables();
    }

    std::vector<std::vector<int>> codigos;
    std::vector<std::vector<double>> valores;
    int fijas = 0;

private:
    EstudioBench estudio_;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

void Quitar() {
    while (NumVariables() > Datos().fijas) EliminarVariable(NumVariables() - 1);
}

void Equilibrar(benchmark::State& state) {
    TEquilibrar e;
    e.Variables = {"C0", "C1", "C2"};
    e.Cruzadas = false;
    e.Destino = "PESO";
    e.Iteraciones = std::to_string(kIteraciones);
    e.ActivarBase = false;
    for (const double t : kTeoricas) e.Teoricas.push_back(std::to_string(static_cast<int>(t)));
    if (!e.Aceptar()) state.SkipWithError("the weights were not made");
}

// Raking by hand over the code-index columns: each variable's pass scales
// the weights by target over marginal and counts every marginal from the new
// weights as it writes them, into a plain array.
void EquilibrarAMano(benchmark::State& state) {
    const Estudio& d = Datos();
    const int desplazamiento[] = {0, 2, 6};
    std::array<double, 9> marginal{};
    const int* columnas[] = {d.codigos[0].data(), d.codigos[1].data(), d.codigos[2].data()};
    for (int v = 0; v < 3; ++v)
        for (std::size_t r = 0; r < kRegistros; ++r) marginal[static_cast<std::size_t>(desplazamiento[v] + columnas[v][r])] += 1.0;
    std::vector<double> peso(kRegistros, 1.0);
    for (int i = 0; i < kIteraciones; ++i) {
        for (int v = 0; v < 3; ++v) {
            std::array<double, 9> factor{};
            for (std::size_t f = 0; f < factor.size(); ++f) factor[f] = kTeoricas[f] / marginal[f];
            marginal.fill(0.0);
            for (std::size_t r = 0; r < peso.size(); ++r) {
                const double w = peso[r] * factor[static_cast<std::size_t>(desplazamiento[v] + columnas[v][r])];
                peso[r] = w;
                marginal[static_cast<std::size_t>(columnas[0][r])] += w;
                marginal[static_cast<std::size_t>(2 + columnas[1][r])] += w;
                marginal[static_cast<std::size_t>(6 + columnas[2][r])] += w;
            }
        }
    }
    if (std::fabs(marginal[0] - kTeoricas[0]) > 1.0) state.SkipWithError("the raking did not converge");
    benchmark::DoNotOptimize(peso.data());
}

void Rangos(benchmark::State& state) {
    TRangos r;
    for (int v = 0; v < kValorados; ++v) r.Variables.push_back("V" + std::to_string(v));
    r.Tipo = TipoRango::Medios;
    r.EnOtras = false;
    if (!r.Aceptar()) state.SkipWithError("the ranks were not made");
}

// Each record's 10 values sorted with their positions; ties get their mean rank.
void RangosAMano() {
    const Estudio& d = Datos();
    std::vector<std::vector<double>> rangos(kValorados, std::vector<double>(kRegistros));
    std::vector<int> orden(kValorados);
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        std::iota(orden.begin(), orden.end(), 0);
        std::sort(orden.begin(), orden.end(), [&](int a, int b) {
            return d.valores[static_cast<std::size_t>(a)][r] < d.valores[static_cast<std::size_t>(b)][r];
        });
        for (std::size_t s = 0; s < orden.size();) {
            std::size_t fin = s + 1;
            const double x = d.valores[static_cast<std::size_t>(orden[s])][r];
            while (fin < orden.size() && d.valores[static_cast<std::size_t>(orden[fin])][r] == x) ++fin;
            const double medio = static_cast<double>(s) + static_cast<double>(fin - s + 1) / 2.0;
            for (std::size_t k = s; k < fin; ++k) rangos[static_cast<std::size_t>(orden[k])][r] = medio;
            s = fin;
        }
    }
    benchmark::DoNotOptimize(rangos.data());
}

void BM_EquilibrarDirectas(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {Quitar, [&] { Equilibrar(state); }}, {nullptr, [&] { EquilibrarAMano(state); }}, 2.0);
}

void BM_RangosMedios(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [&] { Rangos(state); }}, {nullptr, RangosAMano}, 3.0);
}

}  // namespace

BENCHMARK(BM_EquilibrarDirectas)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangosMedios)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
