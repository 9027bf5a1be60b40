// Formula runs over 1,000,000 records against hand-written loops doing the
// same work over the same values copied out as plain vectors, their results
// into plain vectors too: (a) C:=(A+B)*2 into a numeric variable, (b) the
// selection P1=1 Y P2>3, (c) (Q1+Q2)*2 into a new numeric variable of few
// distinct values (compact storage), its creation included, (d) the same with
// TRUNCA over categorical K1, K2. The BM_Razon benchmarks report the medians
// of five runs of each side and their ratio (bounds: 2 for (b) and (c), 1.5
// for (d)); see Medianas.h.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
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
#include "model/VariableFisica.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kRegistros = 1000000;

// A (0) and B (1) numeric with many distinct values and a few marks, C (2)
// numeric for the result, P1 (3) categorical 1 to 5, P2 (4) numeric 0 to 9,
// Q1 (5) numeric 1 to 5 with a few marks, Q2 (6) numeric 1 to 4, K1 (7) and
// K2 (8) categorical 1 to 5 and 1 to 4.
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
        for (const char* nombre : {"Q1", "Q2"}) CrearVariable(nombre, 3);
        for (const char* nombre : {"K1", "K2"}) CrearVariable(nombre, 1);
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
            Entera(7).PonerValor(r, x % 5 + 1);
            Entera(8).PonerValor(r, (x / 5) % 4 + 1);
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

// The columns the hand-written loops read, copied out once, and the plain
// vectors they write.
struct Planas {
    std::vector<double> a, b, p2, q1, q2;
    std::vector<std::int32_t> p1, k1, k2;
    std::vector<double> c, r;
    std::vector<std::uint8_t> seleccion;
};

Planas& Columnas() {
    static Planas p = [] {
        Datos();
        Planas d;
        for (int r = 0; r < kRegistros; ++r) {
            d.a.push_back(Estudio::Real(0).Valor(r));
            d.b.push_back(Estudio::Real(1).Valor(r));
            d.p1.push_back(Estudio::Entera(3).Valor(r));
            d.p2.push_back(Estudio::Real(4).Valor(r));
            d.q1.push_back(Estudio::Real(5).Valor(r));
            d.q2.push_back(Estudio::Real(6).Valor(r));
            d.k1.push_back(Estudio::Entera(7).Valor(r));
            d.k2.push_back(Estudio::Entera(8).Valor(r));
        }
        d.c.assign(kRegistros, 0.0);
        d.r.assign(kRegistros, 0.0);
        d.seleccion.assign(kRegistros, 0);
        return d;
    }();
    return p;
}

double CalculoMotor() {
    TEvaluador evaluador;
    double valor = 0.0;
    evaluador.EvaluarExpresion("C:=(A+B)*2;", valor, TEvaluador::kTodos);
    return valor;
}

// A mark on either side gives the missing result, which empties C.
double CalculoManual() {
    Planas& d = Columnas();
    double ultimo = 0.0;
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        const double x = d.a[r];
        const double y = d.b[r];
        if (x > kUmbralMarca && y > kUmbralMarca) {
            ultimo = (x + y) * 2.0;
            d.c[r] = ultimo;
        } else {
            d.c[r] = kMarcaVacio;
        }
    }
    return ultimo;
}

double SeleccionMotor() {
    EstudioActual().Seleccionar("P1=1 Y P2>3", "");
    return NumRegistrosSeleccionados();
}

double SeleccionManual() {
    Planas& d = Columnas();
    int seleccionados = 0;
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        const bool si = d.p1[r] == 1 && d.p2[r] > 3.0;
        d.seleccion[r] = si ? 1 : 0;
        seleccionados += si ? 1 : 0;
    }
    return seleccionados;
}

void BM_CalculoMotor(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(CalculoMotor());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_CalculoManual(benchmark::State& state) {
    Columnas();
    for (auto _ : state) benchmark::DoNotOptimize(CalculoManual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_SeleccionMotor(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(SeleccionMotor());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_SeleccionManual(benchmark::State& state) {
    Columnas();
    for (auto _ : state) benchmark::DoNotOptimize(SeleccionManual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

// The sum of a numeric column's numbers, to check that both sides agree.
double Suma(const TVariableReal& v) {
    double suma = 0.0;
    for (int r = 0; r < v.NumRegistros(); ++r) suma += v.Valor(r) > kUmbralMarca ? v.Valor(r) : 0.0;
    return suma;
}

double Suma(const std::vector<double>& v) {
    double suma = 0.0;
    for (const double x : v) suma += x > kUmbralMarca ? x : 0.0;
    return suma;
}

void BM_RazonCalculo(benchmark::State& state) {
    Columnas();
    medianas::Comparar(state, {nullptr, CalculoMotor}, {nullptr, CalculoManual});
    if (Suma(Estudio::Real(2)) != Suma(Columnas().c)) state.SkipWithError("the two passes gave different results");
}

void BM_RazonSeleccion(benchmark::State& state) {
    Columnas();
    medianas::Comparar(state, {nullptr, SeleccionMotor}, {nullptr, SeleccionManual});
    const std::vector<std::uint8_t>& motor = EstudioActual().Seleccion().Bytes();
    const std::vector<std::uint8_t>& manual = Columnas().seleccion;
    for (std::size_t r = 0; r < manual.size(); ++r) {
        if ((motor[r] == TVariableBooleana::kVerdadero) == (manual[r] == 1)) continue;
        state.SkipWithError("the two passes gave different results");
        break;
    }
}

// (c): the engine creates R and runs the formula; the loop stores the same
// numbers, record by record, into a plain vector.
void QuitarR() {
    TEstudi& e = EstudioActual();
    if (e.IndiceVariable("R") >= 0) e.EliminarVariable(e.IndiceVariable("R"));
}

// R made and the program run over every record.
void NuevaVariable(const char* programa) {
    TEstudi& e = EstudioActual();
    e.CrearVariable("R", 3);
    TEvaluador evaluador;
    double valor = 0.0;
    evaluador.EvaluarExpresion(programa, valor, TEvaluador::kTodos);
}

void NuevaVariableMotor() { NuevaVariable("R:=(Q1+Q2)*2;"); }

void NuevaVariableManual() {
    Planas& d = Columnas();
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        const double x = d.q1[r];
        const double y = d.q2[r];
        d.r[r] = x > kUmbralMarca && y > kUmbralMarca ? (x + y) * 2.0 : kMarcaVacio;
    }
}

// (d): TRUNCA of two categorical variables into a new variable.
void TruncaMotor() { NuevaVariable("R:=(TRUNCA(K1)+TRUNCA(K2))*2;"); }

void TruncaManual() {
    Planas& d = Columnas();
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        const auto x = static_cast<double>(d.k1[r]);
        const auto y = static_cast<double>(d.k2[r]);
        d.r[r] = (std::trunc(x) + std::trunc(y)) * 2.0;
    }
}

void BM_RazonTrunca(benchmark::State& state) {
    Columnas();
    medianas::Comparar(state, {QuitarR, TruncaMotor}, {nullptr, TruncaManual});
    TEstudi& e = EstudioActual();
    const auto* r = dynamic_cast<const TVariableReal*>(e.Variable(e.IndiceVariable("R")));
    if (!r || Suma(*r) != Suma(Columnas().r)) state.SkipWithError("the two passes gave different results");
    QuitarR();
}

void BM_RazonNuevaVariable(benchmark::State& state) {
    Columnas();
    medianas::Comparar(state, {QuitarR, NuevaVariableMotor}, {nullptr, NuevaVariableManual});
    TEstudi& e = EstudioActual();
    const auto* r = dynamic_cast<const TVariableReal*>(e.Variable(e.IndiceVariable("R")));
    if (!r || Suma(*r) != Suma(Columnas().r) || !r->Compacta())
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
BENCHMARK(BM_RazonTrunca)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
