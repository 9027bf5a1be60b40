// Classifying 20 categorical variables over 1,000,000 records into their
// codes, against a hand-written loop doing the same work over the same codes
// copied out as plain vectors. BM_Razon reports the ratio of the two as the
// counter "ratio".
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"

namespace {

// Times the engine's classifier and a plain loop over one shared study and checks that both arrive
// at the same total. The study is built once, on first use, and the plain copy of its values and
// code limits is taken from it, also once, so this setup stays outside the timed loops. Both
// passes reach the variables as indices 0 to 19, add into class counters and return the sum of
// those counters. Two benchmarks time the passes apart; the third runs them together and divides
// their real times.
constexpr int kRegistros = 1000000;
constexpr int kVariables = 20;
// The plain loop keeps classes 0 to 2 for marks and blanks and starts the codes at 3, so ten codes
// end at class 12. More than 13 codes would need a larger value, since the counters are indexed
// without a bounds check.
constexpr int kMaxClases = 16;

using Cuentas = std::array<std::int64_t, kMaxClases>;

// The generated study: codes 1 to 8, 9_10 and the overlapping 5_12; values
// 1 to 12 with some "+", "&", "-" and blanks.
class Estudio : public EstudioBench {
public:
    Estudio() : EstudioBench("clasificacion") {
        std::mt19937 azar(12345);
        std::uniform_int_distribution<int> valor(-4, 12);
        for (int v = 0; v < kVariables; ++v) {
            const int indice = CrearVariable("P" + std::to_string(v + 1), 1);
            auto& var = dynamic_cast<TVariableCatNom&>(*VariablePorIndice(indice)->Objeto);
            for (int c = 1; c <= 8; ++c) var.AnadirCodigo("C" + std::to_string(c), std::to_string(c));
            // The ranges overlap the single codes: a 7 lies in 7 and 5_12, a 9 in 9_10 and 5_12,
            // an 11 only in 5_12. One record can therefore add to two classes.
            var.AnadirCodigo("Nueve y diez", "9_10");
            var.AnadirCodigo("Medio", "5_12");
            for (int r = 0; r < kRegistros; ++r) {
                const int x = valor(azar);
                var.PonerValor(r, x <= 0 ? (x == 0 ? kEnteroVacio : -1 - x) : x);
            }
        }
    }
};

Estudio& Datos() {
    static Estudio estudio;
    return estudio;
}

std::int64_t Clasificacion() {
    Cuentas cuentas{};
    for (int v = 0; v < kVariables; ++v) {
        const std::unique_ptr<TCodComList> lista = CrearCodComList(v);
        TClasificadorCodigos clasificador(v, *lista, false);
        for (int r = 0; r < kRegistros; ++r) {
            // Adds one for every class the record belongs to, so the total can exceed the number
            // of values.
            for (std::int32_t c : clasificador.Clasificar(r)) ++cuentas[static_cast<std::size_t>(c)];
        }
    }
    std::int64_t total = 0;
    for (std::int64_t n : cuentas) total += n;
    return total;
}

struct Intervalo {
    double bajo;
    double alto;
    std::int32_t codigo;
};

// Each variable's codes and its code intervals, copied out once as plain
// vectors for the hand-written loop.
struct Planas {
    std::array<std::vector<std::int32_t>, kVariables> valores;
    std::array<std::vector<Intervalo>, kVariables> intervalos;
};

const Planas& Columnas() {
    static const Planas p = [] {
        // The study must exist before its variables are looked up by index.
        Datos();
        Planas d;
        for (int v = 0; v < kVariables; ++v) {
            const auto& var = dynamic_cast<const TVariableCatNom&>(*VariablePorIndice(v)->Objeto);
            for (int c = 0; c < var.NumCodigos(); ++c) {
                const TDoubleList limites = var.Codigos().ValoresCodigo(c);
                // Limits are read as low and high pairs; a code with several ranges gives several
                // intervals with the same position c.
                for (int i = 0; i + 1 < limites.Count(); i += 2)
                    d.intervalos[static_cast<std::size_t>(v)].push_back({limites.Elemento(i), limites.Elemento(i + 1), c});
            }
            for (int r = 0; r < kRegistros; ++r) d.valores[static_cast<std::size_t>(v)].push_back(var.Valor(r));
        }
        return d;
    }();
    return p;
}

// The same classification written by hand over the plain vectors.
std::int64_t BucleManual() {
    const Planas& d = Columnas();
    Cuentas cuentas{};
    for (std::size_t v = 0; v < static_cast<std::size_t>(kVariables); ++v) {
        const std::vector<Intervalo>& intervalos = d.intervalos[v];
        for (const std::int32_t x : d.valores[v]) {
            if (x == kEnteroNS || x == kEnteroNC) {
                ++cuentas[0];
            } else if (x == kEnteroGuion) {
                ++cuentas[1];
            } else if (x == kEnteroVacio || x == kEnteroSinValor) {
                ++cuentas[2];
            } else {
                // One bit per code position stops a code with several intervals from counting
                // twice for one value, while different codes still count separately. Positions
                // must stay below 32 for the shift.
                std::uint32_t vistos = 0;
                for (const Intervalo& i : intervalos) {
                    if (x >= i.bajo && x <= i.alto && !(vistos & (1U << i.codigo))) {
                        vistos |= 1U << i.codigo;
                        ++cuentas[static_cast<std::size_t>(3 + i.codigo)];
                    }
                }
                // A number inside no interval is counted with the blanks.
                if (vistos == 0) ++cuentas[2];
            }
        }
    }
    std::int64_t total = 0;
    for (std::int64_t n : cuentas) total += n;
    return total;
}

void BM_Clasificacion(benchmark::State& state) {
    Datos();
    for (auto _ : state) benchmark::DoNotOptimize(Clasificacion());
    // The 64-bit iteration count comes first, so the whole product is formed in 64 bits; one
    // iteration is 20 million values.
    state.SetItemsProcessed(state.iterations() * kRegistros * kVariables);
}

void BM_BucleManual(benchmark::State& state) {
    Columnas();
    for (auto _ : state) benchmark::DoNotOptimize(BucleManual());
    state.SetItemsProcessed(state.iterations() * kRegistros * kVariables);
}

void BM_Razon(benchmark::State& state) {
    Columnas();
    double razon = 0.0;
    for (auto _ : state) {
        std::int64_t a = 0;
        std::int64_t b = 0;
        medianas::Turnos t;
        medianas::Alternar(1, {nullptr, [&] { a = Clasificacion(); }}, {nullptr, [&] { b = BucleManual(); }}, t);
        if (a != b) state.SkipWithError("the two passes counted differently");
        razon = t.realMotor[0] / t.realReferencia[0];
    }
    // The ratio of the last iteration, as each one overwrites razon; above 1 the engine took
    // longer than the loop.
    state.counters["ratio"] = razon;
}

}  // namespace

BENCHMARK(BM_Clasificacion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BucleManual)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Razon)->Unit(benchmark::kMillisecond)->Iterations(3);
