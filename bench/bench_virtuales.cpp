// Five multiple-response variables (about three codes a record) and two
// virtual variables of five condition codes each over 1,000,000 records,
// against a hand-written loop over the same parsed numbers and columns,
// copied into plain vectors before timing, building the same code lists. The engine's pass fills the virtual
// variables' caches first, as a selection does. BM_RazonVirtuales reports the
// ratio of engine to loop as "ratio".
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/Lists.h"
#include "model/VariableEntera.h"
#include "model/VariableMultiple.h"
#include "model/VariableReal.h"
#include "model/VariableVirtual.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kMultiples = 5;
// The fixed indices follow the order of creation in the constructor: P1 and P2 take 0 and 1, the
// multiples 2 to 6, and the virtual variables start at 7. Creating a variable in another place
// shifts them.
constexpr int kPrimeraMultiple = 2;
constexpr int kPrimeraVirtual = kPrimeraMultiple + kMultiples;

// P1 (0) categorical 1 to 5, P2 (1) numeric 0 to 9, M1 .. M5 (2 .. 6)
// multiple responses of two to four codes from 1 to 12; V1 (7) has the codes
// P1=1 .. P1=5, V2 (8) the codes P2<2, P2>=2 Y P2<5, P2=5, P2>5 and P2=9.
class Estudio {
public:
    Estudio() {
        char plantilla[] = "/tmp/bench-virtuales-XXXXXX";
        // mkdtemp overwrites the six X's in place, so the template has to be a writable array and
        // not a pointer to a literal.
        carpeta_ = mkdtemp(plantilla);
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        InstalarCompiladorCompartido();
        CrearVariable("P1", 1);
        CrearVariable("P2", 3);
        for (int m = 1; m <= kMultiples; ++m) CrearVariable("M" + std::to_string(m), 2);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        std::mt19937 azar(2024);
        std::uniform_int_distribution<int> valor(0, 9999);
        for (int r = 0; r < kRegistros; ++r) {
            const int x = valor(azar);
            // One draw feeds every variable of the record: x = 57 gives P1 = 3 and P2 = 7. The
            // fixed seed repeats the same data on every run.
            Entera(0).PonerValor(r, x % 5 + 1);
            Real(1).PonerValor(r, x % 10);
            for (int m = 0; m < kMultiples; ++m) Multiple(m).SetValorTexto(r, Respuestas(x, m));
        }
        Copiar();
        TVariableVirtual& v1 = Nueva("V1");
        for (int c = 1; c <= 5; ++c) v1.AnadirCodigo("P1 " + std::to_string(c), "P1=" + std::to_string(c));
        TVariableVirtual& v2 = Nueva("V2");
        // The hand loop assumes that codes are numbered from 1 in the order they are added here.
        // The conditions overlap on purpose of the data: a P2 of 9 meets both the fourth and the
        // fifth.
        for (const char* condicion : {"P2<2", "P2>=2 Y P2<5", "P2=5", "P2>5", "P2=9"}) v2.AnadirCodigo(condicion, condicion);
    }
    // The order matters: the studies go first, then the settings scope, and the folder is deleted
    // only when both are done with.
    ~Estudio() {
        LiberarEstudios();
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    static TVariableEntera& Entera(int i) { return dynamic_cast<TVariableEntera&>(*VariablePorIndice(i)->Objeto); }
    static TVariableReal& Real(int i) { return dynamic_cast<TVariableReal&>(*VariablePorIndice(i)->Objeto); }
    static const TVariableVirtual& Virtual(int i) {
        return dynamic_cast<const TVariableVirtual&>(*VariablePorIndice(kPrimeraVirtual + i)->Objeto);
    }
    static TVariableMultiple& Multiple(int m) {
        return dynamic_cast<TVariableMultiple&>(*VariablePorIndice(kPrimeraMultiple + m)->Objeto);
    }

    // The values as stored, copied out for the hand loop: P1, P2 and each
    // multiple's numbers, record r's from fines[r] to fines[r + 1].
    std::vector<std::int32_t> p1;
    std::vector<double> p2;
    std::vector<std::int32_t> numeros[kMultiples];
    std::vector<std::uint32_t> fines[kMultiples];

private:
    void Copiar() {
        p1.resize(kRegistros);
        p2.resize(kRegistros);
        // LeerValores writes through a bare pointer, so the vectors must already have their full
        // size; reserve alone would not do.
        Entera(0).LeerValores(0, kRegistros, p1.data());
        Real(1).LeerValores(0, kRegistros, p2.data());
        for (int m = 0; m < kMultiples; ++m) {
            // The leading 0 gives fines one entry more than there are records, so fines[r + 1] is
            // valid for the last one too. Records of two and three codes give 0, 2, 5.
            fines[m].push_back(0);
            for (int r = 0; r < kRegistros; ++r) {
                const auto n = Multiple(m).Numeros(r);
                numeros[m].insert(numeros[m].end(), n.begin(), n.end());
                fines[m].push_back(static_cast<std::uint32_t>(numeros[m].size()));
            }
        }
    }

    // Two to four distinct codes from 1 to 12.
    static std::string Respuestas(int x, int m) {
        // x = 57 and m = 1 give cuenta 2 and base 2, hence "3;6". Up to four steps of 3 stay
        // within a cycle of 12, so no code repeats, but the text may be unsorted after wrapping: x
        // = 10 and m = 0 give "11;2;5".
        const int cuenta = 2 + (x / 7 + m) % 3;
        const int base = (x + m * 5) % 12;
        std::string texto;
        for (int k = 0; k < cuenta; ++k) {
            if (k > 0) texto += ';';
            texto += std::to_string((base + k * 3) % 12 + 1);
        }
        return texto;
    }

    static TVariableVirtual& Nueva(const std::string& nombre) {
        auto v = std::make_unique<TVariableVirtual>(nombre);
        v->AsignarEstudio(&EstudioActual());
        // The reference is taken before the move, which leaves v null; the object itself stays at
        // the same address.
        TVariableVirtual& ref = *v;
        EstudioActual().AnadirVariable(std::move(v));
        return ref;
    }

    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
};

// Built on the first call. The benchmarks call this before their loops so that filling the study
// is not timed, and Motor relies on it, since it reads the current study without calling Datos
// itself.
Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TIntegerList Virtuales() {
    TIntegerList indices;
    indices.Anadir(kPrimeraVirtual);
    indices.Anadir(kPrimeraVirtual + 1);
    return indices;
}

// Sum of code numbers over all seven variables and all records.
double Motor() {
    const TIntegerList virtuales = Virtuales();
    // Runs inside the timed pass, so evaluating the ten conditions counts as engine time.
    EstudioActual().CalcularExpresiones(virtuales, true);
    const TVariableVirtual& v1 = Estudio::Virtual(0);
    const TVariableVirtual& v2 = Estudio::Virtual(1);
    const TVariableMultiple* multiples[kMultiples];
    for (int m = 0; m < kMultiples; ++m) multiples[m] = &Estudio::Multiple(m);
    // One list serves every read, and its codes are summed before the next read replaces them.
    TIntegerList codigos;
    double suma = 0.0;
    for (int r = 0; r < kRegistros; ++r) {
        for (const TVariableMultiple* m : multiples) {
            m->ValoresRegistro(r, codigos);
            for (std::int32_t c : codigos.Items()) suma += c;
        }
        for (const TVariableVirtual* v : {&v1, &v2}) {
            v->CodigosRegistro(r, codigos);
            for (std::int32_t c : codigos.Items()) suma += c;
        }
    }
    // Closes the calculation opened with true above; by now every code has been read and added.
    EstudioActual().CalcularExpresiones(virtuales, false);
    return suma;
}

double Manual() {
    const Estudio& d = Datos();
    std::vector<std::int32_t> codigos;
    double suma = 0.0;
    for (std::size_t r = 0; r < static_cast<std::size_t>(kRegistros); ++r) {
        for (int m = 0; m < kMultiples; ++m)
            for (std::uint32_t k = d.fines[m][r]; k < d.fines[m][r + 1]; ++k) suma += d.numeros[m][k];
        // The sum alone would not need a list, but building one matches the work asked of the
        // engine. clear keeps the capacity, so later records reuse the memory.
        codigos.clear();
        const std::int32_t a = d.p1[r];
        for (int c = 1; c <= 5; ++c) {
            if (a == c) codigos.push_back(c);
        }
        for (std::int32_t c : codigos) suma += c;
        codigos.clear();
        const double b = d.p2[r];
        // Separate tests rather than an else chain, because a value can meet two conditions: 9
        // yields codes 4 and 5, while 5 yields only code 3. These must stay in step with the
        // conditions of V2.
        if (b < 2) codigos.push_back(1);
        if (b >= 2 && b < 5) codigos.push_back(2);
        if (b == 5) codigos.push_back(3);
        if (b > 5) codigos.push_back(4);
        if (b == 9) codigos.push_back(5);
        for (std::int32_t c : codigos) suma += c;
    }
    return suma;
}

// The sum comes back through resultado so that the caller can compare both passes; the return
// value is the elapsed time on a clock that never goes backwards.
double Segundos(double (*pasada)(), double& resultado) {
    const auto inicio = std::chrono::steady_clock::now();
    resultado = pasada();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

void BM_VirtualesMotor(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Motor());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_VirtualesManual(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Manual());
    state.SetItemsProcessed(state.iterations() * kRegistros);
}

void BM_RazonVirtuales(benchmark::State& state) {
    Datos();
    double razon = 0.0;
    for (auto _ : state) {
        double a = 0.0;
        double b = 0.0;
        const double tMotor = Segundos(Motor, a);
        const double tManual = Segundos(Manual, b);
        // Exact comparison of doubles is sound here: both sums add small whole numbers and stay
        // below 300 per record, far under the 2^53 where doubles stop holding every integer.
        if (a != b) state.SkipWithError("the two passes gave different codes");
        // Overwritten on each iteration, so the counter shows the last of the three, not a mean.
        // Above 1, the engine is slower than the loop.
        razon = tMotor / tManual;
    }
    state.counters["ratio"] = razon;
}

}  // namespace

BENCHMARK(BM_VirtualesMotor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VirtualesManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RazonVirtuales)->Unit(benchmark::kMillisecond)->Iterations(3);
