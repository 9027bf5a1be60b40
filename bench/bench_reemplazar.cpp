// Replacing values over 1,000,000 records against hand-written loops over
// plain vectors doing the same tests and typed writes (bound: 3 for each;
// see Medianas.h). BM_RazonReemplazar: a grid of three rows, CAT := 5
// everywhere, MET := 3 where SEXO=1, CAT := 7 where EDAD>50.
// BM_RazonSustituir: ten variables, five coded and five metric, whose dash,
// "&" and blank answers become 9, 0 and 8.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "study/Estudi.h"
#include "transform/Reem.h"
#include "transform/ReemEsp.h"

namespace {

constexpr int kRegistros = 1000000;
// V0 to V4 are coded and V5 to V9 metric; the loops below repeat that split as v < kVariables / 2,
// and reach the study variable as 4 + v.
constexpr int kVariables = 10;

// The index is the order of creation in Datos. A cast to the wrong type throws std::bad_cast, so
// moving a CrearVariable call breaks these two helpers at once.
TVariableEntera& Entera(int i) { return dynamic_cast<TVariableEntera&>(*VariablePorIndice(i)->Objeto); }
TVariableReal& Real(int i) { return dynamic_cast<TVariableReal&>(*VariablePorIndice(i)->Objeto); }

// EDAD (0) metric 18 to 80, SEXO (1) coded 1 or 2, CAT (2) coded and MET (3)
// metric for the results; V0..V9 (4..13) with a fifth of marks.
struct Datos {
    EstudioBench bench{"reemplazar"};
    std::vector<double> edad;
    std::vector<std::int32_t> sexo;
    // Both outer vectors are indexed by v from 0 to 9. The slot of the other type holds an empty
    // vector, so codigos[7] and numeros[2] exist but have no elements.
    std::vector<std::vector<std::int32_t>> codigos;
    std::vector<std::vector<double>> numeros;

    Datos() {
        std::mt19937 azar(46);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        // EDAD, SEXO, CAT and MET must be created in this order, because the code below addresses
        // them by the fixed indices 0 to 3.
        CrearVariable("EDAD", 3);
        EstudioBench::Categorica("SEXO", 2, kRegistros, azar);
        CrearVariable("CAT", 1);
        CrearVariable("MET", 3);
        std::uniform_int_distribution<int> anos(18, 80);
        for (int r = 0; r < kRegistros; ++r) Real(0).PonerValor(r, anos(azar));
        // The plain copies are read back from the study instead of being kept from the draws, so
        // both sides test the very values the study holds.
        for (int r = 0; r < kRegistros; ++r) {
            edad.push_back(Real(0).Valor(r));
            sexo.push_back(Entera(1).Valor(r));
        }
        // Position x in these arrays is the drawn number 0 to 3. The plain loop replaces the first
        // three marks and leaves the fourth alone, so the final check also covers a mark that has
        // to survive.
        const std::int32_t marcasEnteras[] = {kEnteroGuion, kEnteroNC, kEnteroVacio, kEnteroNS};
        const double marcasReales[] = {kMarcaGuion, kMarcaNC, kMarcaVacio, kMarcaNS};
        std::uniform_int_distribution<int> valor(0, 19);
        for (int v = 0; v < kVariables; ++v) {
            const bool coded = v < kVariables / 2;
            CrearVariable("V" + std::to_string(v), coded ? 1 : 3);
            std::vector<std::int32_t> c;
            std::vector<double> n;
            for (int r = 0; r < kRegistros; ++r) {
                const int x = valor(azar);
                // Four of the twenty equally likely draws become marks. A draw of 2 stores the
                // blank mark, while a draw of 6 stores code 6 in a coded variable or 9.0 in a
                // metric one.
                if (coded)
                    c.push_back(x < 4 ? marcasEnteras[x] : x);
                else
                    n.push_back(x < 4 ? marcasReales[x] : x * 1.5);
            }
            // One of c and n is empty here; pushing both keeps position v valid in either outer
            // vector.
            codigos.push_back(std::move(c));
            numeros.push_back(std::move(n));
        }
        EstudioBench::SeleccionarTodos(kRegistros);
    }
    // The ten variables as they were before a pass.
    void Reponer() {
        // Replacing overwrites the marks in place, so without this refill a second run would find
        // nothing left to replace.
        for (int v = 0; v < kVariables; ++v) {
            if (v < kVariables / 2)
                Entera(4 + v).PonerValores(0, codigos[static_cast<std::size_t>(v)]);
            else
                Real(4 + v).PonerValores(0, numeros[static_cast<std::size_t>(v)]);
        }
    }
};

// Built on the first call and shared by both benchmarks. Each calls it before comparing, which
// keeps the construction out of the measured passes.
Datos& Estudio() {
    static Datos d;
    return d;
}

// ---- the three-row grid

std::vector<std::int32_t> cat;
// cat and met are the plain side's results. The preparation step sizes them, and ManualReemplazar
// indexes them without any check of its own.
std::vector<double> met;

void MotorReemplazar() {
    TReem r;
    // Row order matters because two rows write CAT: a record with EDAD 60 gets 5 and then 7, and
    // one with EDAD 50 stays at 5.
    r.Filas = {{"CAT", "", "5", "", ""}, {"MET", "", "3", "SEXO=1", ""}, {"CAT", "", "7", "EDAD>50", ""}};
    r.Aceptar();
}

// One loop per grid row, in the grid's order. Running the EDAD loop before the first one would let
// 5 overwrite each 7.
void ManualReemplazar() {
    const Datos& d = Estudio();
    for (int r = 0; r < kRegistros; ++r) cat[static_cast<std::size_t>(r)] = 5;
    for (int r = 0; r < kRegistros; ++r)
        if (d.sexo[static_cast<std::size_t>(r)] == 1) met[static_cast<std::size_t>(r)] = 3.0;
    for (int r = 0; r < kRegistros; ++r)
        if (d.edad[static_cast<std::size_t>(r)] > 50.0) cat[static_cast<std::size_t>(r)] = 7;
}

void BM_RazonReemplazar(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {[] {
                                   Entera(2).VaciarDatos();
                                   Real(3).VaciarDatos();
                               },
                               MotorReemplazar},
                       {[] {
                            // MET is written just where SEXO is 1, so the other records keep their
                            // starting value. Starting from the blank marks matches the emptied
                            // study variables in the check below.
                            cat.assign(kRegistros, kEnteroVacio);
                            met.assign(kRegistros, kMarcaVacio);
                        },
                        ManualReemplazar}, 3);
    for (int i = 0; i < kRegistros; ++i) {
        // The study and the two vectors still hold the last run's results, so this compares them
        // record by record, outside the measured passes.
        if (Entera(2).Valor(i) != cat[static_cast<std::size_t>(i)] || Real(3).Valor(i) != met[static_cast<std::size_t>(i)]) {
            state.SkipWithError("the two passes gave different results");
            break;
        }
    }
}

// ---- special answers of ten variables

std::vector<std::vector<std::int32_t>> codigos;
std::vector<std::vector<double>> numeros;

void MotorSustituir() {
    TReemEsp r;
    for (int v = 0; v < kVariables; ++v) r.Variables.push_back("V" + std::to_string(v));
    r.Guion = "9";
    r.NsNc = "0";
    r.Espacio = "8";
    r.Aceptar();
}

// The else-if chain replaces a value at most once, so a freshly written 9, 0 or 8 is not tested
// again. Values equal to none of the three marks stay as they are.
template <class T>
void Sustituir(std::vector<T>& columna, T guion, T amp, T vacio) {
    for (T& x : columna) {
        if (x == guion)
            x = 9;
        else if (x == amp)
            x = 0;
        else if (x == vacio)
            x = 8;
    }
}

void ManualSustituir() {
    // The loops visit ten slots each, but five are empty and cost next to nothing. Naming the type
    // explicitly converts the marks to the column's type instead of deducing it from them.
    for (auto& c : codigos) Sustituir<std::int32_t>(c, kEnteroGuion, kEnteroNC, kEnteroVacio);
    for (auto& n : numeros) Sustituir<double>(n, kMarcaGuion, kMarcaNC, kMarcaVacio);
}

void BM_RazonSustituir(benchmark::State& state) {
    Estudio();
    medianas::Comparar(state, {[] { Estudio().Reponer(); }, MotorSustituir}, {[] {
                           codigos = Estudio().codigos;
                           numeros = Estudio().numeros;
                       },
                       ManualSustituir}, 3);
    for (int v = 0; v < kVariables; ++v) {
        for (int i = 0; i < kRegistros; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // The type must be chosen before indexing with k, since the vector of the other type
            // is empty at position v.
            const bool igual = v < kVariables / 2
                                   ? Entera(4 + v).Valor(i) == codigos[static_cast<std::size_t>(v)][k]
                                   : Real(4 + v).Valor(i) == numeros[static_cast<std::size_t>(v)][k];
            if (!igual) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
        }
    }
}

}  // namespace

// One iteration is enough because Comparar repeats the runs itself. With manual time the library
// reports the time handed to it, not the duration of the whole function with its preparation and
// check.
BENCHMARK(BM_RazonReemplazar)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_RazonSustituir)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
