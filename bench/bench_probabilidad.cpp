// The probability variables over 1,000,000 generated records: a behaviour
// variable of 4 codes crossed with a frequency variable of 20 codes, the
// shares written into the new variable; against a hand-written loop over the
// same columns copied into plain vectors that counts the crossing and writes
// each record's share. BM_RazonProbabilidad reports the medians and "ratio"
// (at most 3).
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "stats/Probabilidad.h"
#include "study/Estudi.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kFrecuencias = 20;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("probabilidad") {
        std::mt19937 azar(7475);
        comportamiento = Categorica("MEDIO", 4, kRegistros, azar);
        frecuencia = Categorica("FREC", kFrecuencias, kRegistros, azar);
        SeleccionarTodos(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            b.push_back(static_cast<int>(ValorNumerico(r, comportamiento)));
            f.push_back(static_cast<int>(ValorNumerico(r, frecuencia)));
        }
    }
    int comportamiento = -1;
    int frecuencia = -1;
    std::vector<int> b, f;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

TEntradaTabula Entrada(int v) {
    TEntradaTabula e;
    e.Item.Variable = v;
    e.Item.Bases.Anadir(-1);
    return e;
}

// The run, and the variable it made taken away again.
int Motor() {
    TProbabilidad p;
    p.Definicion.comportamiento = {Entrada(Datos().comportamiento)};
    p.Definicion.frecuencias = {Entrada(Datos().frecuencia)};
    p.Definicion.codigos = {2};
    p.Definicion.verTabla = false;
    p.Aceptar();
    const int creada = p.Creadas.empty() ? -1 : p.Creadas[0];
    if (creada >= 0) EstudioActual().EliminarVariable(creada);
    return creada;
}

double Referencia() {
    std::array<std::array<double, 5>, kFrecuencias + 1> cuenta{};
    const std::vector<int>& b = Datos().b;
    const std::vector<int>& f = Datos().f;
    for (std::size_t r = 0; r < b.size(); ++r) cuenta[static_cast<std::size_t>(f[r])][static_cast<std::size_t>(b[r])] += 1.0;
    std::array<double, kFrecuencias + 1> parte{};
    for (std::size_t k = 1; k <= kFrecuencias; ++k)
        parte[k] = cuenta[k][2] / (cuenta[k][1] + cuenta[k][2] + cuenta[k][3] + cuenta[k][4]);
    std::vector<double> escrita(b.size());
    for (std::size_t r = 0; r < b.size(); ++r) escrita[r] = parte[static_cast<std::size_t>(f[r])];
    return escrita.back();
}

void BM_RazonProbabilidad(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Motor()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(Referencia()); }});
}

}  // namespace

BENCHMARK(BM_RazonProbabilidad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
