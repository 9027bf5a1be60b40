// The calculation centre's generated texts against a plain loop writing the
// same texts from plain vectors of names: the rank library and the
// tabulation definition of a study of 5 generations x 12 brands x 20 items
// (1,200 score variables and their 1,200 rank variables). Bound: 3 times the
// loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "centre/NombresRLQ.h"
#include "centre/RLQTabula.h"
#include "centre/RangosRLQ.h"

namespace {

// Generates the rank library and the tabulation definition with the engine and with a plain loop,
// and compares their times. Estudio creates the score variables and then the rank variables, which
// must exist before Motor runs. Motor builds both texts through the centre's classes, while AMano
// writes them from the three constants. The benchmark first requires equal texts, so a change in
// the engine's format must be repeated in AMano.
constexpr int kGeneraciones = 5;
constexpr int kMarcas = 12;
constexpr int kItems = 20;

// Holding the bench as a member means it is constructed before the body creates variables and
// lives as long as they are needed. The scores are created in full before the first rank variable,
// whose name is the score's between "$" and "_1".
class Estudio {
public:
    Estudio() : estudio_("macros-rlq") {
        for (int g = 1; g <= kGeneraciones; ++g)
            for (int m = 1; m <= kMarcas; ++m)
                for (int i = 1; i <= kItems; ++i) CrearVariable(NombrePuntuacionRLQ(g, m, i), 3);
        for (int g = 1; g <= kGeneraciones; ++g)
            for (int m = 1; m <= kMarcas; ++m)
                for (int i = 1; i <= kItems; ++i) CrearVariable("$" + NombrePuntuacionRLQ(g, m, i) + "_1", 3);
    }

private:
    EstudioBench estudio_;
};

struct Textos {
    std::string libreria;
    std::string tabulacion;
};

Textos Motor() {
    TRangosRLQ r;
    r.VariableInicial = "RLQ01_01_01";
    TDefinicionTabulacion d(kTabulaFrecuencias);
    LlenarFilasRLQ(d);
    return {r.TextoLibreria(), d.Texto()};
}

// Pads to two digits, 3 to "03" and 12 to "12", as variable names need; macro names use the plain
// number.
std::string DosDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The same texts written line by line from the numbers alone.
Textos AMano() {
    Textos t;
    std::vector<std::string> llamadas;
    // One macro per generation and item, with the brands innermost: "RLQ2_Items3" lists
    // RLQ02_01_03 to RLQ02_12_03. That makes 100 macros, whose calls are gathered for RLQ_EXE at
    // the end.
    for (int g = 1; g <= kGeneraciones; ++g)
        for (int i = 1; i <= kItems; ++i) {
            const std::string nombre = "RLQ" + std::to_string(g) + "_Items" + std::to_string(i);
            t.libreria += "<MACRO " + nombre + ">\nRangos RLQ\n\nVariables de columnas\n";
            for (int m = 1; m <= kMarcas; ++m)
                t.libreria += "RLQ" + DosDigitos(g) + "_" + DosDigitos(m) + "_" + DosDigitos(i) + "\n";
            t.libreria += "\n0\n1\n1\n0\n</MACRO>\n";
            llamadas.push_back("CALL " + nombre);
        }
    t.libreria += "<MACRO RLQ_EXE>\n";
    for (const std::string& l : llamadas) t.libreria += l + "\n";
    t.libreria += "</MACRO>\n";
    t.tabulacion = "Tabulación nueva\nfrecuencias\n\n0\n\nTextos tablas\n0\n1\n0\n3\n\nVariables de columnas\n\nVariables de filas\n";
    // Here the items are innermost, unlike in the library, so the rows follow the order in which
    // the variables were created.
    for (int g = 1; g <= kGeneraciones; ++g)
        for (int m = 1; m <= kMarcas; ++m)
            for (int i = 1; i <= kItems; ++i) {
                const std::string puntuacion = "RLQ" + DosDigitos(g) + "_" + DosDigitos(m) + "_" + DosDigitos(i);
                t.tabulacion += "$" + puntuacion + "_1\n BASE TOTAL\n" + puntuacion + "\n BASE TOTAL\n";
                // The page break follows item 20, closing the block of one brand: 5 x 12 = 60
                // breaks in all.
                if (i == kItems) t.tabulacion += "*SALTPAG\n";
            }
    t.tabulacion += "\nVariables de celdas\n";
    return t;
}

void BM_MacrosRLQ(benchmark::State& state) {
    // Static, so the 2,400 variables are created once, and before the first call to Motor.
    static Estudio estudio;
    const Textos motor = Motor();
    const Textos mano = AMano();
    // A ratio means something only if both sides do the same work, so any difference ends the
    // benchmark before timing.
    if (motor.libreria != mano.libreria || motor.tabulacion != mano.tabulacion) {
        state.SkipWithError("the engine's texts differ from the loop's");
        return;
    }
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Motor()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(AMano()); }}, 3);
}

}  // namespace

BENCHMARK(BM_MacrosRLQ)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
