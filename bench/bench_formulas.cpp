// Formula runs over 1,000,000 records against hand-written loops over the same
// columns doing the same work: (a) C:=(A+B)*2 into a numeric variable, (b) the
// selection P1=1 Y P2>3, (c) (Q1+Q2)*2 into a new numeric variable of few
// distinct values (compact storage), its creation included. The BM_Razon
// benchmarks report the medians of five runs of each side and their ratio
// (bounds: 2 for (b) and (c)); see Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Medianas.h"
#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kRegistros = 1000000;

// A (0) and B (1) numeric with many distinct values and a few marks, C (2)
// numeric for the result, P1 (3) categorical 1 to 5, P2 (4) numeric 0 to 9,
// Q1 (5) numeric 1 to 5 with a few marks, Q2 (6) numeric 1 to 4, R2 (7)
// numeric for the hand-written loop's result.
class Estudio {
public:
    Estudio() {
        char plantilla[] = "/tmp/bench-formulas-XXXXXX";
        carpeta_ = mkdtemp(plantilla);
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        InstalarCompiladorCompartido();
        for (const char* nombre : {"A", "B", "C"}) CrearVariable(nombre, 3);
        CrearVariable("P1", 1);
        CrearVariable("P2", 3);
        for (const char* nombre : {"Q1", "Q2", "R2"}) CrearVariable(nombre, 3);
        std::mt19937 azar(2024);
        std::uniform_int_distribution<int> valor(0, 9999);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        for (int r = 0; r < kRegistros; ++r) {
            const int x = valor(azar);
            Real(0).PonerValor(r, x % 97 == 0 ? kMarcaNS : x * 0.5);
            Real(1).PonerValor(r, (x * 7) % 10000);
            Real(2).PonerValor(r, 0.0);
            Entera(3).PonerValor(r, x % 5 + 1);
            Real(4).PonerValor(r, x % 10);
            Real(5).PonerValor(r, x % 89 == 0 ? kMarcaNS : x % 5 + 1);
            Real(6).PonerValor(r, (x / 5) % 4 + 1);
        }
    }
    ~Estudio() {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    static TVariableReal& Real(int i) { return dynamic_cast<TVariableReal&>(*VariablePorIndice(i)->Objeto); }
    static TVariableEntera& Entera(int i) { return dynamic_cast<TVariableEntera&>(*VariablePorIndice(i)->Objeto); }

private:
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

double SumaC() {
    const TVariableReal& c = Estudio::Real(2);
    double suma = 0.0;
    for (int r = 0; r < kRegistros; ++r) suma += c.Valor(r) > kUmbralMarca ? c.Valor(r) : 0.0;
    return suma;
}

double CalculoMotor() {
    TEvaluador evaluador;
    double valor = 0.0;
    evaluador.EvaluarExpresion("C:=(A+B)*2;", valor, TEvaluador::kTodos);
    return valor;
}

// A mark on either side gives the missing result, which empties C.
double CalculoManual() {
    const TVariableReal& a = Estudio::Real(0);
    const TVariableReal& b = Estudio::Real(1);
    TVariableReal& c = Estudio::Real(2);
    double ultimo = 0.0;
    for (int r = 0; r < kRegistros; ++r) {
        const double x = a.Valor(r);
        const double y = b.Valor(r);
        if (x > kUmbralMarca && y > kUmbralMarca) {
            ultimo = (x + y) * 2.0;
            c.PonerValor(r, ultimo);
        } else {
            c.PonerValor(r, kMarcaVacio);
        }
    }
    return ultimo;
}

double SeleccionMotor() {
    EstudioActual().Seleccionar("P1=1 Y P2>3", "");
    return NumRegistrosSeleccionados();
}

double SeleccionManual() {
    TEstudi& e = EstudioActual();
    const TVariableEntera& p1 = Estudio::Entera(3);
    const TVariableReal& p2 = Estudio::Real(4);
    for (int r = 0; r < kRegistros; ++r) e.MarcarSeleccionado(r, p1.Valor(r) == 1 && p2.Valor(r) > 3.0);
    return e.NumRegistrosSeleccionados();
}

void BM_CalculoMotor(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(CalculoMotor());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_CalculoManual(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(CalculoManual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_SeleccionMotor(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(SeleccionMotor());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_SeleccionManual(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(SeleccionManual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

// The sum of a numeric column's numbers, to check that both sides agree.
double Suma(const TVariableReal& v) {
    double suma = 0.0;
    for (int r = 0; r < v.NumRegistros(); ++r) suma += v.Valor(r) > kUmbralMarca ? v.Valor(r) : 0.0;
    return suma;
}

void BM_RazonCalculo(benchmark::State& state) {
    Datos();
    double motor = 0.0;
    double manual = 0.0;
    medianas::Comparar(state, {nullptr, [&motor] { CalculoMotor(); motor = SumaC(); }},
                       {nullptr, [&manual] { CalculoManual(); manual = SumaC(); }});
    if (motor != manual) state.SkipWithError("the two passes gave different results");
}

void BM_RazonSeleccion(benchmark::State& state) {
    Datos();
    std::vector<std::uint8_t> motor;
    std::vector<std::uint8_t> manual;
    medianas::Comparar(state, {nullptr, [&motor] { SeleccionMotor(); motor = EstudioActual().Seleccion().Bytes(); }},
                       {nullptr, [&manual] { SeleccionManual(); manual = EstudioActual().Seleccion().Bytes(); }});
    if (motor != manual) state.SkipWithError("the two passes gave different results");
}

// (c): the engine creates R and runs the formula; the loop stores the same
// numbers, record by record, into R2, emptied first.
void QuitarR() {
    TEstudi& e = EstudioActual();
    if (e.IndiceVariable("R") >= 0) e.EliminarVariable(e.IndiceVariable("R"));
}

void NuevaVariableMotor() {
    TEstudi& e = EstudioActual();
    e.CrearVariable("R", 3);
    TEvaluador evaluador;
    double valor = 0.0;
    evaluador.EvaluarExpresion("R:=(Q1+Q2)*2;", valor, TEvaluador::kTodos);
}

void NuevaVariableManual() {
    const TVariableReal& q1 = Estudio::Real(5);
    const TVariableReal& q2 = Estudio::Real(6);
    TVariableReal& r2 = Estudio::Real(7);
    for (int r = 0; r < kRegistros; ++r) {
        const double x = q1.Valor(r);
        const double y = q2.Valor(r);
        r2.EscribirValor(r, x > kUmbralMarca && y > kUmbralMarca ? (x + y) * 2.0 : kMarcaVacio);
    }
}

void BM_RazonNuevaVariable(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {QuitarR, NuevaVariableMotor}, {[] { Estudio::Real(7).VaciarDatos(); }, NuevaVariableManual});
    TEstudi& e = EstudioActual();
    const auto* r = dynamic_cast<const TVariableReal*>(e.Variable(e.IndiceVariable("R")));
    if (!r || Suma(*r) != Suma(Estudio::Real(7)) || !r->Compacta() || !Estudio::Real(7).Compacta())
        state.SkipWithError("the two passes gave different results");
    QuitarR();
}

}  // namespace

BENCHMARK(BM_CalculoMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculoManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeleccionMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeleccionManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazonCalculo)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonSeleccion)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonNuevaVariable)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
