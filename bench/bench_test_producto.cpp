// The product-test sub-file's grid of 40 rows evaluated over 1,000,000
// records against the same 40 conditions, compiled and run over the same
// records, with hand-written loops writing plain vectors (bound: 3; see
// Medianas.h). Ten coded answers Q0..Q9 (codes 1 to 4) and the product rated
// first PROD (1 or 2): per answer a binarised pair B<k> (1 where Q<k>=1, 0
// elsewhere) and a comparison pair C<k> (1 where Q<k>=PROD, -1 where it
// differs, 0 where Q<k> holds no code of PROD).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "formula/Evaluador.h"
#include "model/SpecialValues.h"
#include "model/VariableEntera.h"
#include "model/VariableReal.h"
#include "restructure/FichTestProd.h"
#include "study/Estudi.h"

namespace {

constexpr int kRegistros = 1000000;
constexpr int kRespuestas = 10;

struct Datos {
    // Declared first so that it is built before the constructor body adds records and variables,
    // and destroyed after the copied codes.
    EstudioBench bench{"test-producto"};
    std::vector<std::vector<std::int32_t>> respuestas;
    std::vector<std::int32_t> producto;

    Datos() {
        std::mt19937 azar(65);
        for (int r = 0; r < kRegistros; ++r) AnadirRegistro(false);
        const int prod = EstudioBench::Categorica("PROD", 2, kRegistros, azar);
        producto = Codigos(prod);
        for (int k = 0; k < kRespuestas; ++k)
            respuestas.push_back(Codigos(EstudioBench::Categorica("Q" + std::to_string(k), 4, kRegistros, azar)));
        EstudioBench::SeleccionarTodos(kRegistros);
    }
    // Copies a variable's codes into a plain vector, so that Manual reads the answers without
    // going through the study. The reference cast throws if the variable is not of an integer
    // kind.
    static std::vector<std::int32_t> Codigos(int variable) {
        const auto& v = dynamic_cast<const TVariableEntera&>(*VariablePorIndice(variable)->Objeto);
        std::vector<std::int32_t> c;
        for (int r = 0; r < kRegistros; ++r) c.push_back(v.Valor(r));
        return c;
    }
};

Datos& Estudio() {
    static Datos d;
    return d;
}

struct Fila {
    std::string destino;
    std::string valor;
    std::string condicion;
    bool comparacion;
};

// Gives four rows per answer, with rows of the same target next to each other. Manual needs that
// order, because it starts a new column whenever the target changes: 40 rows make 20 columns, B0,
// C0, B1, C1 and so on.
std::vector<Fila> Filas() {
    std::vector<Fila> filas;
    for (int k = 0; k < kRespuestas; ++k) {
        const std::string q = "Q" + std::to_string(k);
        filas.push_back({"B" + std::to_string(k), "1", q + "=1", false});
        filas.push_back({"B" + std::to_string(k), "0", q + "<>1", false});
        filas.push_back({"C" + std::to_string(k), "1", q + "=PROD", true});
        filas.push_back({"C" + std::to_string(k), "-1", q + "<>PROD", true});
    }
    return filas;
}

// Null when the grid was refused, so it is tested before each use outside PrepararMotor.
std::unique_ptr<TFichTestProd> motor;

void PrepararMotor() {
    motor = std::make_unique<TFichTestProd>();
    motor->Producto = "PROD";
    motor->Destino = Estudio().bench.Carpeta() + "/sub";
    for (const Fila& f : Filas()) {
        // Value initialised, so the cells not set below stay empty; the comparison cell is filled
        // for the C rows only.
        TFilaTestProd fila{};
        fila[kTpDestino] = f.destino;
        fila[kTpTipo] = "Numérica métrica";
        fila[kTpValor] = f.valor;
        fila[kTpCondicion] = f.condicion;
        // Swaps the first letter of the target for the answer's: C3 is compared on Q3.
        if (f.comparacion) fila[kTpComparacion] = "Q" + f.destino.substr(1);
        motor->Filas.push_back(fila);
    }
    // Validar answers true when it finds the grid wrong, so a set result drops the engine.
    if (motor->Validar()) motor.reset();
}

std::vector<std::vector<double>> manual;

// Runs each condition over all records and writes its value where it holds. manual must already
// have its 20 columns of kRegistros values, which the preparation step in BM_RazonTestProducto
// provides.
void Manual() {
    const Datos& d = Estudio();
    std::vector<std::uint8_t> cumple;
    std::size_t columna = 0;
    const std::vector<Fila> filas = Filas();
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const Fila& f = filas[i];
        if (i > 0 && f.destino != filas[i - 1].destino) ++columna;
        RegistrosQueCumplen(EstudioActual(), f.condicion, cumple);
        std::vector<double>& salida = manual[columna];
        const double valor = std::stod(f.valor);
        // Each answer owns two neighbouring columns, so halving the index finds it: B3 is column 6
        // and C3 column 7, both giving 3.
        const std::vector<std::int32_t>& q = d.respuestas[columna / 2];
        for (std::size_t r = 0; r < cumple.size(); ++r) {
            if (cumple[r] == 0) continue;
            // An answer of 3 or 4 is no product, yet it satisfies Q<k><>PROD; without this test it
            // would get -1 instead of 0. With PROD = 1, an answer of 2 gives -1 and an answer of 3
            // gives 0.
            salida[r] = f.comparacion && q[r] != 1 && q[r] != 2 ? 0.0 : valor;
        }
    }
}

void BM_RazonTestProducto(benchmark::State& state) {
    Estudio();
    // Building and validating the grid is the engine's preparation, and refilling the columns with
    // the empty mark is the loop's; the second function of each pair holds the work to compare.
    medianas::Comparar(state, {PrepararMotor, [] { if (motor) motor->EvaluarRejilla(); }},
                       {[] { manual.assign(2 * kRespuestas, std::vector<double>(kRegistros, kMarcaVacio)); }, Manual}, 3);
    if (!motor) {
        state.SkipWithError("the grid was refused");
        return;
    }
    TEstudi& segundo = motor->Segundo();
    // Relies on the second study numbering its variables in the order the targets first appear in
    // the grid, the same order as manual.
    for (int v = 0; v < 2 * kRespuestas; ++v) {
        const auto& columna = dynamic_cast<const TVariableReal&>(*segundo.Variable(v));
        for (int r = 0; r < kRegistros; ++r) {
            // Exact comparison is fine here, as the rows write only -1, 0 and 1, which a double
            // holds exactly. The first difference ends the check.
            if (columna.Valor(r) != manual[static_cast<std::size_t>(v)][static_cast<std::size_t>(r)]) {
                state.SkipWithError("the two passes gave different results");
                return;
            }
        }
    }
}

}  // namespace

BENCHMARK(BM_RazonTestProducto)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
