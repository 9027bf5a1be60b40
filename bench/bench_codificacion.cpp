// Automatic coding of a numeric variable over 1,000,000 records (unit codes,
// equal classes, equal frequency) against hand-written loops doing the same
// work over the same values copied out as a plain vector. BM_Razon* report
// the ratio of the medians as the counters "ratio" (CPU) and "ratio_real".
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/SpecialValues.h"
#include "model/TypeCodes.h"
#include "model/VariableReal.h"
#include "variables/CodAut.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kIntervalos = 10;

// One numeric metric variable: whole values 1 to 500 with some blanks.
class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("codificacion") {
        indice_ = CrearVariable("X", 3);
        auto& var = dynamic_cast<TVariableReal&>(*VariablePorIndice(indice_)->Objeto);
        std::mt19937 azar(2718);
        std::uniform_int_distribution<int> valor(0, 500);
        std::vector<double> valores(kRegistros);
        for (double& x : valores) {
            const int v = valor(azar);
            x = v == 0 ? TMarcas<double>::kVacio : v;
        }
        var.EscribirValores(0, valores);
        EstudioActual().Seleccionar("", "");
    }
    int Indice() const { return indice_; }
    const TVariableReal& Variable() const {
        return dynamic_cast<const TVariableReal&>(*VariablePorIndice(indice_)->Objeto);
    }

private:
    int indice_ = -1;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TCodAut Dialogo(FormaCodAut forma) {
    TCodAut d;
    for (std::size_t p = 0; p < d.Disponibles().size(); ++p)
        if (d.Disponibles()[p] == Datos().Indice()) d.AElegidas({static_cast<int>(p)});
    d.P.forma = forma;
    d.P.intervalos = kIntervalos;
    return d;
}

bool Valido(double x) { return TMarcas<double>::EsNumero(x) && EsValorValido(x); }

// The variable's values, copied out once as a plain vector for the
// hand-written passes.
const std::vector<double>& Valores() {
    static const std::vector<double> valores = [] {
        const TVariableReal& v = Datos().Variable();
        std::vector<double> x;
        for (int r = 0; r < kRegistros; ++r) x.push_back(v.Valor(r));
        return x;
    }();
    return valores;
}

// The hand-written unit pass: the distinct values met, then their texts in order.
std::size_t UnitariosManual() {
    std::unordered_set<double> vistos;
    std::vector<double> distintos;
    for (const double x : Valores()) {
        if (Valido(x) && vistos.insert(x).second) distintos.push_back(x);
    }
    std::sort(distintos.begin(), distintos.end());
    std::vector<std::string> textos;
    for (double x : distintos) textos.push_back(TCodAut::TextoIntervalo(3, x));
    return textos.size();
}

// The hand-written smallest and largest value.
std::size_t ExtremosManual() {
    double menor = 1.0E300;
    double mayor = -1.0E300;
    for (const double x : Valores()) {
        if (!Valido(x)) continue;
        menor = std::min(menor, x);
        mayor = std::max(mayor, x);
    }
    return static_cast<std::size_t>(mayor - menor);
}

// The hand-written frequency table.
std::size_t FrecuenciasManual() {
    std::map<double, double> tabla;
    for (const double x : Valores()) {
        if (Valido(x)) tabla[x] += 1;
    }
    return tabla.size();
}

void Razon(benchmark::State& state, FormaCodAut forma, std::size_t (*manual)()) {
    Valores();
    TCodAut d = Dialogo(forma);
    const int i = Datos().Indice();
    std::size_t codigos = 0;
    const medianas::Pasada motor{{}, [&] {
                                     if (forma == FormaCodAut::Unitarios) codigos = d.CodigosUnitarios(i).size();
                                     if (forma == FormaCodAut::IgualClase) codigos = d.CodigosIgualClase(i).size();
                                     if (forma == FormaCodAut::IgualFrecuencia)
                                         codigos = d.CodigosIgualFrecuencia(i).size();
                                 }};
    std::size_t referencia = 0;
    const medianas::Pasada bucle{{}, [&] { referencia = manual(); }};
    medianas::Comparar(state, motor, bucle);
    benchmark::DoNotOptimize(codigos);
    benchmark::DoNotOptimize(referencia);
    if (codigos == 0) state.SkipWithError("the engine made no codes");
}

void BM_RazonUnitarios(benchmark::State& state) { Razon(state, FormaCodAut::Unitarios, UnitariosManual); }
void BM_RazonIgualClase(benchmark::State& state) { Razon(state, FormaCodAut::IgualClase, ExtremosManual); }
void BM_RazonIgualFrecuencia(benchmark::State& state) {
    Razon(state, FormaCodAut::IgualFrecuencia, FrecuenciasManual);
}

}  // namespace

BENCHMARK(BM_RazonUnitarios)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RazonIgualClase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RazonIgualFrecuencia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
