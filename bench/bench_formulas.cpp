// Formula runs over 1,000,000 records against hand-written loops over the same
// columns doing the same work: (a) C:=(A+B)*2 into a numeric variable, (b) the
// selection P1=1 Y P2>3. BM_RazonCalculo and BM_RazonSeleccion report the
// ratio of engine to loop as the counter "ratio", timed in the thread's CPU
// time so that other work on a shared machine does not weigh on one side, and
// "ratio_real" in elapsed time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kRegistros = 1000000;

// A (0) and B (1) numeric with many distinct values and a few marks, C (2)
// numeric for the result, P1 (3) categorical 1 to 5, P2 (4) numeric 0 to 9.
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

struct Tiempos {
    double cpu = 0.0;
    double real = 0.0;
};

double CpuHilo() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1.0E-9;
}

Tiempos Medir(double (*pasada)(), double& resultado) {
    const double cpu = CpuHilo();
    const auto inicio = std::chrono::steady_clock::now();
    resultado = pasada();
    return {CpuHilo() - cpu, std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count()};
}

void Razon(benchmark::State& state, double (*motor)(), double (*manual)(), double (*control)()) {
    Datos();
    double razon = 0.0;
    double razonReal = 0.0;
    for (auto _ : state) {
        double a = 0.0;
        double b = 0.0;
        const Tiempos tMotor = Medir(motor, a);
        const double controlMotor = control ? control() : a;
        const Tiempos tManual = Medir(manual, b);
        const double controlManual = control ? control() : b;
        if (controlMotor != controlManual) state.SkipWithError("the two passes gave different results");
        razon = tMotor.cpu / tManual.cpu;
        razonReal = tMotor.real / tManual.real;
    }
    state.counters["ratio"] = razon;
    state.counters["ratio_real"] = razonReal;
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

void BM_RazonCalculo(benchmark::State& state) { Razon(state, CalculoMotor, CalculoManual, SumaC); }

void BM_RazonSeleccion(benchmark::State& state) { Razon(state, SeleccionMotor, SeleccionManual, nullptr); }

}  // namespace

BENCHMARK(BM_CalculoMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalculoManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeleccionMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SeleccionManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazonCalculo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RazonSeleccion)->Unit(benchmark::kMillisecond)->Iterations(3);
