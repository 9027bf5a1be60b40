// The frequency pass of the one-sample chi-square over 1,000,000 records of a
// text answer with 10,000 distinct values written in mixed case, against a
// hand-written hash count of the same keys already folded to upper case and
// copied out of the column, ordered once. BM_RazonFrecuenciasUnaMuestra
// reports the medians and "ratio" (at most 3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableAlfanumerica.h"
#include "stats/GridFrequencies.h"
#include "stats/PasadasGruposCalculo.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kDistintos = 10000;

class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("frecuencias-una-muestra") {
        std::mt19937 azar(7373);
        std::uniform_int_distribution<int> valor(1, kDistintos);
        std::uniform_int_distribution<int> forma(0, 2);
        variable = CrearVariable("MARCA", 5);
        auto& texto = dynamic_cast<TVariableAlfanumerica&>(*VariablePorIndice(variable)->Objeto);
        claves.reserve(kRegistros);
        for (int r = 0; r < kRegistros; ++r) {
            const std::string n = std::to_string(valor(azar));
            const int f = forma(azar);
            const std::string t = (f == 0 ? "marca " : f == 1 ? "Marca " : "MARCA ") + n;
            texto.SetValor(r, t);
            claves.push_back("MARCA " + n);
        }
        SeleccionarTodos(kRegistros);
    }
    int variable = -1;
    std::vector<std::string> claves;
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

std::size_t Motor() { return ContarFrecuencias(Datos().variable, PasadaGrupo{}).valores.size(); }

std::size_t Referencia() {
    std::unordered_map<std::string, double> cuentas;
    for (const std::string& c : Datos().claves) cuentas[c] += 1.0;
    std::vector<std::pair<std::string, double>> orden(cuentas.begin(), cuentas.end());
    std::sort(orden.begin(), orden.end());
    return orden.size();
}

void BM_RazonFrecuenciasUnaMuestra(benchmark::State& state) {
    Datos();
    medianas::Comparar(state, {nullptr, [] { benchmark::DoNotOptimize(Motor()); }},
                       {nullptr, [] { benchmark::DoNotOptimize(Referencia()); }});
}

}  // namespace

BENCHMARK(BM_RazonFrecuenciasUnaMuestra)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
