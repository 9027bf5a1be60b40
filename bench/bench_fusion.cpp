// Merging a study of 1,000,000 records into one of 1,000,000 on one numeric
// key, copying 10 numeric variables, against a hand-written join over plain
// vectors of the same keys and values: the merge records and the current
// ones sorted by key and walked side by side, each current record taking the
// first merge record of its key, and the 10 columns and the indicator filled
// from it. BM_RazonFusion reports the
// medians of five runs of each side and their ratio (bound: 3); BM_Fusion
// holds the merge to 2 s. See Medianas.h.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/VariableReal.h"
#include "restructure/FusionEstudios.h"
#include "shell/ShellServices.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kCopiadas = 10;

// Answers Yes to the merge's question.
class ShellSi : public ShellSilencioso {
public:
    int Pregunta(TipoPregunta, const std::string&, const std::string&) override { return kRespuestaSi; }
};

std::vector<double> Claves(int desde, std::mt19937& azar) {
    std::vector<double> v(static_cast<std::size_t>(kRegistros));
    std::iota(v.begin(), v.end(), static_cast<double>(desde));
    std::shuffle(v.begin(), v.end(), azar);
    return v;
}

void LlenarReal(TEstudi& e, int variable, const std::vector<double>& valores) {
    dynamic_cast<TVariableReal&>(*e.Variable(variable)).EscribirValores(0, valores);
}

struct Datos {
    EstudioBench bench{"fusion"};
    ShellSi shell;
    ScopedShell instalado{shell};
    TEstudi fusion;
    std::vector<double> clavesActual;
    std::vector<double> clavesFusion;
    std::vector<std::vector<double>> valores;
    TOpcionesFusion opciones;
    // The hand-written join's output.
    std::vector<std::vector<double>> salida;
    std::vector<std::int32_t> indicador;

    Datos() {
        std::mt19937 azar(2026);
        TEstudi& e = EstudioActual();
        clavesActual = Claves(0, azar);
        clavesFusion = Claves(kRegistros / 2, azar);
        e.AnadirRegistros(kRegistros);
        LlenarReal(e, e.CrearVariable("ID", 3), clavesActual);
        fusion.CrearVariable("CLAVE", 3);
        fusion.AnadirRegistros(kRegistros);
        LlenarReal(fusion, 0, clavesFusion);
        std::uniform_real_distribution<double> valor(0.0, 1000.0);
        for (int k = 0; k < kCopiadas; ++k) {
            valores.emplace_back(static_cast<std::size_t>(kRegistros));
            for (double& x : valores.back()) x = valor(azar);
            LlenarReal(fusion, fusion.CrearVariable("V" + std::to_string(k), 3), valores.back());
        }
        EstudioBench::SeleccionarTodos(kRegistros);
        opciones.pares = {.actual = {0}, .fusion = {0}};
        opciones.comprobarRepeticiones = false;
    }
    // The current study as it was before a merge.
    void Deshacer() {
        TEstudi& e = EstudioActual();
        while (e.NumVariables() > 1) e.EliminarVariable(e.NumVariables() - 1);
        e.Modificado = false;
    }
    void Motor() { RealizarFusion(EstudioActual(), fusion, opciones); }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

void Manual() {
    Datos& d = Estudio();
    std::vector<std::pair<double, int>> orden(static_cast<std::size_t>(kRegistros));
    for (int r = 0; r < kRegistros; ++r) orden[static_cast<std::size_t>(r)] = {d.clavesFusion[static_cast<std::size_t>(r)], r};
    std::sort(orden.begin(), orden.end());
    // The current records sorted by key too, and both walked side by side:
    // each current key takes the first merge record of its key.
    std::vector<std::pair<double, int>> actuales(static_cast<std::size_t>(kRegistros));
    for (int i = 0; i < kRegistros; ++i) actuales[static_cast<std::size_t>(i)] = {d.clavesActual[static_cast<std::size_t>(i)], i};
    std::sort(actuales.begin(), actuales.end());
    std::vector<int> fuente(static_cast<std::size_t>(kRegistros), -1);
    d.indicador.assign(static_cast<std::size_t>(kRegistros), 0);
    std::size_t j = 0;
    for (const auto& [clave, i] : actuales) {
        while (j < orden.size() && orden[j].first < clave) ++j;
        if (j == orden.size() || orden[j].first != clave) continue;
        fuente[static_cast<std::size_t>(i)] = orden[j].second;
        d.indicador[static_cast<std::size_t>(i)] = 1;
    }
    d.salida.assign(kCopiadas, std::vector<double>(static_cast<std::size_t>(kRegistros)));
    for (int k = 0; k < kCopiadas; ++k)
        for (int i = 0; i < kRegistros; ++i) {
            const int r = fuente[static_cast<std::size_t>(i)];
            d.salida[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] =
                r >= 0 ? d.valores[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] : kMarcaGuion;
        }
}

bool MismoResultado(benchmark::State& state) {
    Datos& d = Estudio();
    const TEstudi& e = EstudioActual();
    for (int i = 0; i < kRegistros; i += 991) {
        const bool coincide = d.indicador[static_cast<std::size_t>(i)] == 1;
        if (e.LeerValor(i, 1) != (coincide ? "1" : "0")) {
            state.SkipWithError("the indicators differ");
            return false;
        }
        for (int k = 0; k < kCopiadas; ++k)
            if (coincide && e.ValorNumerico(i, 2 + k) != d.salida[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)]) {
                state.SkipWithError("the copied values differ");
                return false;
            }
    }
    return true;
}

void BM_RazonFusion(benchmark::State& state) {
    Datos& d = Estudio();
    medianas::Comparar(state, {[&d] { d.Deshacer(); }, [&d] { d.Motor(); }}, {{}, Manual}, 3);
    MismoResultado(state);
}

void BM_Fusion(benchmark::State& state) {
    Datos& d = Estudio();
    medianas::ContraLimite(state, {[&d] { d.Deshacer(); }, [&d] { d.Motor(); }}, 2000.0);
    MismoResultado(state);
}

}  // namespace

BENCHMARK(BM_RazonFusion)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
BENCHMARK(BM_Fusion)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
