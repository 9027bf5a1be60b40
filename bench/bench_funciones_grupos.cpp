// Computing over groups and shifting variables against plain loops over plain
// vectors. BM_FuncionesGrupos: the seven group statistics of X over 300,000
// households of 1,000,000 records (bound: 2 times a loop that numbers the
// households in first-appearance order through an array over their codes and
// accumulates the same sums).
// BM_Desplazar: 10 variables shifted forward by 5 over 1,000,000 records
// (bound: 2 times a loop of index copies).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariablesGeneradas.h"
#include "transform/Desplazar.h"
#include "transform/FunGrp.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kHogares = 300000;
constexpr int kDesplazadas = 10;
constexpr int kDesplazamiento = 5;

// HOGAR the household number, X a value, V0..V9 values to shift; the same
// numbers in plain vectors for the references.
class Estudio {
public:
    Estudio() : estudio_("funciones-grupos") {
        std::mt19937 azar(2026);
        std::uniform_int_distribution<int> hogar(0, kHogares - 1);
        std::uniform_real_distribution<double> valor(0.0, 1000.0);
        hogares.resize(kRegistros);
        x.resize(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            hogares[static_cast<std::size_t>(r)] = r < kHogares ? r : hogar(azar);
            x[static_cast<std::size_t>(r)] = std::round(valor(azar) * 100.0) / 100.0;
        }
        Llenar("HOGAR", [&](int r) { return static_cast<double>(hogares[static_cast<std::size_t>(r)]); });
        Llenar("X", [&](int r) { return x[static_cast<std::size_t>(r)]; });
        columnas.assign(kDesplazadas, std::vector<double>(kRegistros));
        for (int v = 0; v < kDesplazadas; ++v) {
            for (double& d : columnas[static_cast<std::size_t>(v)]) d = std::round(valor(azar) * 10.0) / 10.0;
            Llenar("V" + std::to_string(v), [&](int r) { return columnas[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)]; });
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        fijas = NumVariables();
    }

    std::vector<int> hogares;
    std::vector<double> x;
    std::vector<std::vector<double>> columnas;
    int fijas = 0;

private:
    template <class F>
    static void Llenar(const std::string& nombre, F valor) {
        const int i = CrearVariable(nombre, 3);
        auto& var = dynamic_cast<TVariableNumMet&>(*VariablePorIndice(i)->Objeto);
        var.SetDecimales(2);
        for (int r = 0; r < kRegistros; ++r) var.EscribirValor(r, valor(r));
    }
    EstudioBench estudio_;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

// The variables a pass made go before the next one.
void Quitar() {
    while (NumVariables() > Datos().fijas) EliminarVariable(NumVariables() - 1);
}

void Funciones(benchmark::State& state) {
    TFunGrp f;
    f.Grupo = "HOGAR";
    f.Variables = {"X"};
    f.Identificar = false;
    for (bool& b : f.Estadisticos) b = true;
    if (!f.Calcular() || NumVariables() != Datos().fijas + kNumEstadisticosGrupo)
        state.SkipWithError("the statistics were not made");
}

struct Suma {
    int n = 0;
    double s = 0.0, q = 0.0, maximo = 0.0, minimo = 0.0;
};

// Groups by a hash map in first-appearance order, the sums per group, then
// the seven statistics written back to every record.
void FuncionesAMano(benchmark::State& state) {
    const Estudio& e = Datos();
    // Each household's group by first appearance, in an array over the codes.
    std::vector<int> numero(kHogares, -1);
    std::vector<int> grupo(kRegistros);
    std::vector<Suma> sumas;
    for (int r = 0; r < kRegistros; ++r) {
        int& g = numero[static_cast<std::size_t>(e.hogares[static_cast<std::size_t>(r)])];
        if (g < 0) {
            g = static_cast<int>(sumas.size());
            sumas.emplace_back();
        }
        grupo[static_cast<std::size_t>(r)] = g;
        Suma& s = sumas[static_cast<std::size_t>(g)];
        const double v = e.x[static_cast<std::size_t>(r)];
        s.maximo = s.n == 0 ? v : std::max(s.maximo, v);
        s.minimo = s.n == 0 ? v : std::min(s.minimo, v);
        ++s.n;
        s.s += v;
        s.q += v * v;
    }
    std::vector<std::vector<double>> salida(kNumEstadisticosGrupo, std::vector<double>(kRegistros));
    for (int r = 0; r < kRegistros; ++r) {
        const Suma& s = sumas[static_cast<std::size_t>(grupo[static_cast<std::size_t>(r)])];
        const double media = s.s / s.n;
        const double varianza = std::max(0.0, s.q / s.n - media * media);
        const double valores[kNumEstadisticosGrupo] = {s.s, s.maximo, s.minimo, media, std::sqrt(varianza), varianza,
                                                       static_cast<double>(s.n)};
        for (int k = 0; k < kNumEstadisticosGrupo; ++k) salida[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = valores[k];
    }
    if (sumas.size() != static_cast<std::size_t>(kHogares)) state.SkipWithError("the groups were not found");
    benchmark::DoNotOptimize(salida.data());
}

void Desplazar(benchmark::State& state) {
    TDesplazar d;
    for (int v = 0; v < kDesplazadas; ++v) d.Variables.push_back("V" + std::to_string(v));
    d.Desplazamiento = kDesplazamiento;
    if (d.Desplazar().size() != static_cast<std::size_t>(kDesplazadas)) state.SkipWithError("the copies were not made");
}

// The ten copies all kept to the end, as the study keeps its new variables.
void DesplazarAMano() {
    std::vector<int> activos(kRegistros);
    for (int r = 0; r < kRegistros; ++r) activos[static_cast<std::size_t>(r)] = r;
    std::vector<std::vector<double>> copias;
    for (const std::vector<double>& origen : Datos().columnas) {
        std::vector<double>& destino = copias.emplace_back(kRegistros, -1.67E308);
        for (std::size_t k = 0; k + kDesplazamiento < activos.size(); ++k)
            destino[static_cast<std::size_t>(activos[k + kDesplazamiento])] = origen[static_cast<std::size_t>(activos[k])];
        benchmark::DoNotOptimize(destino.data());
    }
}

void BM_FuncionesGrupos(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {Quitar, [&] { Funciones(state); }}, {nullptr, [&] { FuncionesAMano(state); }}, 2);
}

void BM_Desplazar(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {Quitar, [&] { Desplazar(state); }}, {nullptr, DesplazarAMano}, 2);
}

}  // namespace

BENCHMARK(BM_FuncionesGrupos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Desplazar)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
