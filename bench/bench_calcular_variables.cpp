// "Calcular variables" over 1,000,000 records: a grid of three rows computing
// R:=(Q1+Q2)*2, each under its own condition on P, against a hand-written loop
// doing the same arithmetic and tests over the same columns copied out as plain
// vectors. R starts every pass blank in every record, as the accept leaves a
// target it creates. BM_RazonCalcularVariables reports the medians of five
// runs of each side and their ratio (bound: 2); see Medianas.h.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "transform/CalVar.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr double kVacio = -1.0E300;

// Q1 (0) numeric 1 to 5 with a few marks, Q2 (1) numeric 1 to 4, P (2)
// categorical 1 to 5, R (3) numeric for the result.
struct Datos {
    EstudioBench bench{"calvar"};
    std::vector<double> q1, q2, p;

    Datos() {
        CrearVariable("Q1", 3);
        CrearVariable("Q2", 3);
        std::mt19937 azar(2026);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        EstudioBench::Categorica("P", 5, kRegistros, azar);
        CrearVariable("R", 3);
        std::uniform_int_distribution<int> valor(0, 9999);
        for (int r = 0; r < kRegistros; ++r) {
            const int x = valor(azar);
            Real(0).PonerValor(r, x % 89 == 0 ? kMarcaNS : x % 5 + 1);
            Real(1).PonerValor(r, (x / 5) % 4 + 1);
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        const auto& cat = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(2)->Objeto);
        for (int r = 0; r < kRegistros; ++r) {
            q1.push_back(Real(0).Valor(r));
            q2.push_back(Real(1).Valor(r));
            p.push_back(cat.Valor(r));
        }
    }
    static TVariableReal& Real(int i) { return dynamic_cast<TVariableReal&>(*VariablePorIndice(i)->Objeto); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

TCalVar Rejilla() {
    TCalVar c;
    c.Filas = {{"R", "(Q1+Q2)*2", "P=1"}, {"R", "(Q1+Q2)*2", "P=2"}, {"R", "(Q1+Q2)*2", "P>3"}};
    return c;
}

void Motor() {
    TCalVar c = Rejilla();
    c.Aceptar();
}

// The same rows by hand: where the condition holds, both numbers valid give
// the result and a mark gives the empty value; elsewhere R keeps its value.
std::vector<double> resultado;
void Manual() {
    const Datos& d = Estudio();
    for (int fila = 0; fila < 3; ++fila) {
        for (int r = 0; r < kRegistros; ++r) {
            const double p = d.p[static_cast<std::size_t>(r)];
            const bool cumple = fila == 0 ? p == 1.0 : fila == 1 ? p == 2.0 : p > 3.0;
            if (!cumple) continue;
            const double x = d.q1[static_cast<std::size_t>(r)];
            const double y = d.q2[static_cast<std::size_t>(r)];
            resultado[static_cast<std::size_t>(r)] = x > kUmbralMarca && y > kUmbralMarca ? (x + y) * 2.0 : kVacio;
        }
    }
}

void BM_RazonCalcularVariables(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {[] { VaciarVariable(3); }, Motor},
                       {[] { resultado.assign(kRegistros, kVacio); }, Manual}, 2);
    const TVariableReal& r = Datos::Real(3);
    for (int i = 0; i < kRegistros; ++i) {
        const double motor = r.Valor(i) > kUmbralMarca ? r.Valor(i) : kVacio;
        if (motor != resultado[static_cast<std::size_t>(i)]) {
            state.SkipWithError("the two passes gave different results");
            break;
        }
    }
}

// X11 and X12 numeric of many distinct values; RES2:=(X11+X12)*2 into a new
// variable that the accept creates, against the same sums into a new plain
// vector (bound 2).
struct Continuas {
    std::vector<double> x11, x12, res2;
    int fijas = 0;
    Continuas() {
        Estudio();
        const int a = CrearVariable("X11", 3);
        const int b = CrearVariable("X12", 3);
        std::mt19937 azar(90);
        std::uniform_real_distribution<double> valor(0.0, 1000.0);
        for (int r = 0; r < kRegistros; ++r) {
            x11.push_back(std::round(valor(azar) * 100.0) / 100.0);
            x12.push_back(std::round(valor(azar) * 100.0) / 100.0);
        }
        EscribirNumerosVariable(a, x11);
        EscribirNumerosVariable(b, x12);
        fijas = NumVariables();
    }
    static void EscribirNumerosVariable(int v, const std::vector<double>& x) { EstudioActual().EscribirNumeros(v, 0, x); }
};

void BM_RazonCalcularNueva(benchmark::State& state) {
    static Continuas c;
    const auto quitar = [] {
        while (NumVariables() > c.fijas) EliminarVariable(NumVariables() - 1);
    };
    const auto motor = [] {
        TCalVar calculo;
        calculo.Filas = {{"RES2", "(X11+X12)*2", ""}};
        calculo.Aceptar();
    };
    const auto mano = [] {
        std::vector<double> res2(kRegistros);
        for (std::size_t r = 0; r < res2.size(); ++r) res2[r] = (c.x11[r] + c.x12[r]) * 2.0;
        c.res2 = std::move(res2);
    };
    medianas::Comparar(state, {quitar, motor}, {nullptr, mano}, 2);
    const int res2 = IndiceVariable("RES2");
    if (res2 < 0 || Datos::Real(res2).Valor(kRegistros / 2) != c.res2[kRegistros / 2])
        state.SkipWithError("the two passes gave different results");
}

}  // namespace

BENCHMARK(BM_RazonCalcularVariables)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonCalcularNueva)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
