/*
 * Tests the executor of compiled programs by building small programs instruction by instruction
 * and running them on a fake study held in memory. Programa opens the program, declares variables,
 * emits instructions and closes it; the executor then reads values through EstudioFalso and its
 * VariableFalsa loaders, and writes back through the study, which logs the writes for the tests to
 * inspect. The variable declared first decides what is written back, and declaring RESULT first
 * means nothing is written and the test reads the result from the executor. Single operations go
 * through Calcular and Compara, while the other tests check run modes, counters, code lists,
 * statistics, texts and malformed jumps.
 */
#include "formula/EjeCodComp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "formula/EjeCodCompCalculo.h"
#include "formula/EjeCodCompTexto.h"
#include "model/Misc.h"
#include "model/SpecialValues.h"
#include "study/Workspace.h"

namespace {

using Op = OperandoCompilado;
using namespace codop;

// Type codes given to DeclararVariable. They also steer which instruction class is chosen: two
// kMultiple operands give kClaseM and a kTexto operand gives kClaseA, as the tests below check.
constexpr std::uint8_t kCategorica = 1, kMultiple = 2, kReal = 3, kTexto = 5;

// Values are held per record in separate vectors, and a test fills just those its instructions
// read. A record outside a vector, -1 included, reads as missing, empty text or no codes, so short
// or empty vectors are allowed.
class VariableFalsa : public CargadorVariable {
public:
    std::vector<double> numeros;
    std::vector<std::string> textos;
    std::vector<std::vector<int>> codigos;
    // Per code: the value texts it contains and the number attached to it.
    std::vector<std::vector<std::string>> contenido;
    std::vector<std::string> numeroCodigo;

    double Numero(int r) const override {
        return r >= 0 && r < static_cast<int>(numeros.size()) ? numeros[r] : kValorAusente;
    }
    void Texto(int r, std::string& destino) const override {
        destino = r >= 0 && r < static_cast<int>(textos.size()) ? textos[r] : std::string();
    }
    void Codigos(int r, TIntegerList& destino) const override {
        // Cleared before the range check, so a list object used for an earlier record does not
        // keep its codes when this record has none.
        destino.Clear();
        if (r < 0 || r >= static_cast<int>(codigos.size())) return;
        for (int c : codigos[r]) destino.Anadir(c);
    }
    int NumRespuestas(int r) const override {
        if (r < 0 || r >= static_cast<int>(codigos.size())) return 0;
        int n = 0;
        // Negative codes are not answers: a record holding just kEnteroNS is expected to count 0
        // in the MENCIO test.
        for (int c : codigos[r]) n += c >= 0 ? 1 : 0;
        return n;
    }
    int BuscarCodigoDeValor(const std::string& valor, int desde) const override {
        // Returns the first match at or after desde, so a search can go on past a code by starting
        // at the next one. A negative start is raised to 0, and -1 means that no code contains the
        // value.
        for (int c = std::max(desde, 0); c < static_cast<int>(contenido.size()); ++c) {
            for (const std::string& v : contenido[c]) {
                if (v == valor) return c;
            }
        }
        return -1;
    }
    std::string ValorNumericoCodigo(int codigo) const override {
        return codigo >= 0 && codigo < static_cast<int>(numeroCodigo.size()) ? numeroCodigo[codigo] : "";
    }
    int CodigoDeValorNumerico(const std::string& valor) const override { return BuscarCodigoDeValor(valor, 0); }
};

// One logged write. The fake keeps the form of the call because the tests must tell a missing
// value, written as empty text, from a number; for text writes numero is 0.
struct Escritura {
    int registro;
    int variable;
    char forma;  // 'T' text, 'E' integer, 'N' number
    std::string texto;
    double numero;
};

class CondicionFalsa : public CondicionRegistros {
public:
    // Keeps a plain pointer to the study's current record, so the study must outlive the
    // condition. Moving that record on evaluation lets the statistics tests prove that the
    // executor puts it back afterwards.
    explicit CondicionFalsa(std::function<bool(int)> f, int* actual) : f_(std::move(f)), actual_(actual) {}
    bool Cumple(int registro) override {
        *actual_ = registro;  // as the evaluator in mode 2 does
        return f_(registro);
    }

private:
    std::function<bool(int)> f_;
    int* actual_;
};

class EstudioFalso : public AccesoValores {
public:
    explicit EstudioFalso(int registros) : seleccion(registros, true) {}

    // Cargador hands out addresses of these elements; a std::map keeps them valid when further
    // variables are inserted.
    std::map<int, VariableFalsa> variables;
    std::vector<bool> seleccion;
    int actual = 0;
    std::vector<Escritura> escrituras;
    // Maps a condition text to its predicate. A text with no entry does not compile, which is how
    // the tests produce a bad condition.
    std::map<std::string, std::function<bool(int)>> condiciones;
    std::vector<std::string> compiladas;

    int NumRegistros() const override { return static_cast<int>(seleccion.size()); }
    int NumRegistrosSeleccionados() const override {
        int n = 0;
        for (bool s : seleccion) n += s ? 1 : 0;
        return n;
    }
    bool RegistroSeleccionado(int r) const override {
        return r >= 0 && r < NumRegistros() && seleccion[static_cast<std::size_t>(r)];
    }
    void MarcarSeleccionado(int r, bool s) override {
        if (r >= 0 && r < NumRegistros()) seleccion[static_cast<std::size_t>(r)] = s;
    }
    int RegistroActual() const override { return actual; }
    void FijarRegistroActual(int r) override { actual = r; }
    const CargadorVariable* Cargador(int v) override {
        auto it = variables.find(v);
        return it == variables.end() ? nullptr : &it->second;
    }
    // Writes go to the log and leave the variables as they were, so reading a written variable
    // through its loader still gives the values the test set.
    void EscribirTexto(int r, int v, const std::string& t) override { escrituras.push_back({r, v, 'T', t, 0}); }
    void EscribirEntero(int r, int v, std::int32_t x) override { escrituras.push_back({r, v, 'E', {}, double(x)}); }
    void EscribirNumero(int r, int v, double x) override { escrituras.push_back({r, v, 'N', {}, x}); }
    std::unique_ptr<CondicionRegistros> CompilarCondicion(const std::string& texto) override {
        // Logged before the lookup, so failed compilations count too; the cache test uses the size
        // of this log.
        compiladas.push_back(texto);
        auto it = condiciones.find(texto);
        if (it == condiciones.end()) return nullptr;
        return std::make_unique<CondicionFalsa>(it->second, &actual);
    }

    std::vector<double> Numeros(int variable) const {
        std::vector<double> v;
        for (const Escritura& e : escrituras) {
            // Text writes are turned into kValorAusente because a missing result arrives as empty
            // text; this lets tests compare one plain vector of numbers.
            if (e.variable == variable) v.push_back(e.forma == 'T' ? kValorAusente : e.numero);
        }
        return v;
    }
};

// A program built through the container's emission API.
class Programa {
public:
    // Iniciar must precede the declarations and instructions, and Terminar must follow them before
    // a run. The executor gets the study's address, so the study has to be declared before the
    // program and outlive it.
    explicit Programa(EstudioFalso* estudio) : ej(nullptr, estudio) {
        ej.SetMostrarProgreso(false);
        ej.Iniciar();
    }
    // The order of these calls matters: the variable declared first is the target of the
    // write-back, so tests that inspect writes declare variable 0 first.
    Programa& Variable(int clave, std::uint8_t tipo) {
        ej.DeclararVariable("V" + std::to_string(clave), clave, tipo);
        return *this;
    }
    Programa& Result() {
        ej.DeclararVariable("RESULT", kClaveResult, kReal);
        return *this;
    }
    Op Temporal(std::uint8_t tipo = kReal) { return Op::Temporal(ej.NuevoTemporal(tipo)); }
    // The result comes before the second operand, as in the instruction itself: Emitir(RMULT, a,
    // res, b) means res := a * b.
    void Emitir(std::uint8_t op, const Op& a, const Op& res, const Op& b = Op::Ninguno()) { ej.Emitir(op, a, res, b); }
    // destino := 1 when the comparison jumps, else 0.
    void Condicion(std::uint8_t op, const Op& a, const Op& b, const Op& destino) {
        // With the comparison at n: n+1 stores 0, n+2 jumps over the other branch to n+4, and n+3
        // stores 1. The jump lands on n+3 when the comparison holds. Inserting an instruction here
        // means changing both offsets. When this block closes the program, n+4 lies just past the
        // last instruction and the run ends there.
        const int n = ej.SiguienteInstruccion();
        Emitir(op, a, Op::Direccion(n + 3), b);
        Emitir(RASIG, Op::Entero(0), destino);
        Emitir(GOTOS, Op::Ninguno(), Op::Direccion(n + 4));
        Emitir(RASIG, Op::Entero(1), destino);
    }
    // Returns the executor so that a run can be chained to the call; the reference is good for as
    // long as the Programa lives.
    TEjeCodComp& Terminar() {
        ej.Terminar();
        return ej;
    }
    TEjeCodComp ej;
};

const Op kResult = Op::Variable(kClaveResult);

// RESULT := op(a, b) on a study of one record.
double Calcular(std::uint8_t op, double a, double b) {
    // Everything is built anew for each call, so no result from an earlier operation can show
    // through. With RESULT declared first nothing is written, and the value is read from the
    // executor.
    EstudioFalso e(1);
    Programa p(&e);
    p.Result();
    p.Emitir(op, Op::Real(a), kResult, Op::Real(b));
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    return ej.ResultadoEjecucion();
}

// RESULT := 1 when the comparison of a and b jumps.
double Compara(std::uint8_t op, double a, double b) {
    EstudioFalso e(1);
    Programa p(&e);
    p.Result();
    p.Condicion(op, Op::Real(a), Op::Real(b), kResult);
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    return ej.ResultadoEjecucion();
}

class EjeCodCompTest : public ::testing::Test {
protected:
    // The number texts in these tests use a decimal comma, as in "2,5" and "12,5", which goes with
    // the workspace's default regional settings.
    ScopedWorkspace ws;
};

// ---- run modes and write-back

class EjeCodCompModos : public EjeCodCompTest {
protected:
    // V0 := V1 * 2 over four records with values 1..4, records 1 and 3 selected.
    void SetUp() override {
        // Record r holds r + 1, so a right run writes 2 * (r + 1) to variable 0. The current
        // record, 2, is left unselected so that the current-record and selected-records modes
        // cannot give the same writes.
        estudio.variables[1].numeros = {1, 2, 3, 4};
        estudio.seleccion = {false, true, false, true};
        estudio.actual = 2;
        programa.Variable(0, kReal).Variable(1, kReal);
        programa.Emitir(RMULT, Op::Variable(1), Op::Variable(0), Op::Entero(2));
        programa.Terminar();
    }
    EstudioFalso estudio{4};
    // Declared after the study because members are initialised in declaration order and this one
    // takes the study's address.
    Programa programa{&estudio};
};

TEST_F(EjeCodCompModos, EachModeRunsItsRecords) {
    struct Caso {
        int modo;
        int registro;
        std::vector<int> escritos;
        double resultado;
    };
    // The result left behind is that of the last record run: 8 from record 3, 6 from record 2 and
    // 4 from record 1. The current-record row passes 0 as its record and still runs record 2.
    const std::vector<Caso> casos = {
        {TEjeCodComp::kModoTodos, 0, {0, 1, 2, 3}, 8},
        {TEjeCodComp::kModoSeleccionados, 0, {1, 3}, 8},
        {TEjeCodComp::kModoActual, 0, {2}, 6},
        {TEjeCodComp::kModoRegistro, 1, {1}, 4},
    };
    for (const Caso& c : casos) {
        estudio.escrituras.clear();
        programa.ej.EjecutarRegistros(c.registro, c.modo);
        std::vector<int> escritos;
        for (const Escritura& w : estudio.escrituras) {
            EXPECT_EQ(w.forma, 'N');
            EXPECT_EQ(w.numero, 2.0 * (w.registro + 1));
            escritos.push_back(w.registro);
        }
        EXPECT_EQ(escritos, c.escritos) << "mode " << c.modo;
        EXPECT_EQ(programa.ej.ResultadoEjecucion(), c.resultado) << "mode " << c.modo;
    }
}

TEST_F(EjeCodCompModos, NothingToRunLeavesTheResultMissing) {
    // This first run leaves 8 behind, which proves that the later missing value is set by the
    // empty run and is not just the starting state.
    programa.ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    ASSERT_EQ(programa.ej.ResultadoEjecucion(), 8.0);
    estudio.escrituras.clear();
    estudio.seleccion.assign(4, false);
    programa.ej.EjecutarRegistros(0, TEjeCodComp::kModoSeleccionados);
    EXPECT_TRUE(estudio.escrituras.empty());  // record -1 is never written
    EXPECT_EQ(programa.ej.ResultadoEjecucion(), kValorAusente);

    EstudioFalso vacio(0);
    Programa p(&vacio);
    p.Result();
    p.Emitir(RASIG, Op::Entero(7), kResult);
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(ej.ResultadoEjecucion(), kValorAusente);
    // Naming a record runs the program even though the study has none, so the constant 7 is
    // stored; running all records of an empty study executes nothing.
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(ej.ResultadoEjecucion(), 7.0);
}

TEST_F(EjeCodCompTest, RunsWithoutAStudyAsOnAnEmptyOne) {
    // An executor without a study still runs constants once in current-record mode, giving 1 +
    // 2.5, while a run over all records finds none and leaves the result missing.
    TEjeCodComp ej;
    ej.Iniciar();
    ej.DeclararVariable("RESULT", kClaveResult, kReal);
    ej.Emitir(RSUM, Op::Entero(1), kResult, Op::Real(2.5));
    ej.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoActual);
    EXPECT_EQ(ej.ResultadoEjecucion(), 3.5);
    ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(ej.ResultadoEjecucion(), kValorAusente);
}

// The kind of the first variable picks the form of the write: a categorical one gets integers,
// with 2.6 written as 3 and 2.5 as 2, and a missing value as empty text.
TEST_F(EjeCodCompTest, WriteBackFollowsTheFirstVariablesKind) {
    EstudioFalso e(3);
    e.variables[1].numeros = {2.6, 2.5, kValorAusente};
    // Indexing the map creates variable 0 with no values, so that a loader exists for it.
    e.variables[0];
    Programa p(&e);
    p.Variable(0, kCategorica).Variable(1, kReal);
    p.Emitir(RASIG, Op::Variable(1), Op::Variable(0));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    ASSERT_EQ(e.escrituras.size(), 3u);
    EXPECT_EQ(e.escrituras[0].forma, 'E');
    EXPECT_EQ(e.escrituras[0].numero, 3.0);
    EXPECT_EQ(e.escrituras[1].numero, 2.0);  // halves to even
    EXPECT_EQ(e.escrituras[2].forma, 'T');   // missing empties the value
    EXPECT_EQ(e.escrituras[2].texto, "");
}

// Selection asks for exactly 1, without the tolerance of RIGUAL, which takes 1.0 and 1.0000001 as
// equal: record 2 ends up unselected here.
TEST_F(EjeCodCompTest, RegActFirstSelectsWhereTheValueIsExactlyOne) {
    EstudioFalso e(4);
    e.variables[0].numeros = {1, 0, 1.0000001, 1};
    Programa p(&e);
    p.ej.DeclararVariable("REG_ACT", kClaveRegAct, 14);
    p.Variable(0, kReal);
    p.Emitir(RASIG, Op::Variable(0), Op::Variable(kClaveRegAct));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.seleccion, (std::vector<bool>{true, false, false, true}));
}

// With RESULT first the counters start again at each record: the last one gives NUMERA 1 and ACUM
// 7, in all 8. Had they carried over, NUMERA would be 3 and ACUM 18, in all 21.
TEST_F(EjeCodCompTest, ResultFirstWritesNothingSoAcumAndNumeraDoNotCount) {
    EstudioFalso e(3);
    e.variables[1].numeros = {5, 6, 7};
    Programa p(&e);
    p.Result().Variable(1, kReal);
    const Op t = p.Temporal();
    p.Emitir(ACUM, Op::Variable(1), t);
    p.Emitir(NUMERA, Op::Entero(10), kResult);
    p.Emitir(RSUM, kResult, kResult, t);
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_TRUE(e.escrituras.empty());
    EXPECT_EQ(ej.ResultadoEjecucion(), 1.0 + 7.0);
}

// ---- record-counting functions

struct CasoSerie {
    const char* nombre;
    std::uint8_t opcode;
    Op argumento;
    // Becomes variable 1, one value per record. It may be empty when the function takes a
    // constant, as NUMERA does; the number of records comes from esperado.
    std::vector<double> valores;
    std::vector<double> esperado;
};

class EjeCodCompSeries : public EjeCodCompTest, public ::testing::WithParamInterface<CasoSerie> {};

TEST_P(EjeCodCompSeries, CountsOverTheWrittenVariable) {
    const CasoSerie& c = GetParam();
    EstudioFalso e(static_cast<int>(c.esperado.size()));
    e.variables[1].numeros = c.valores;
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kReal);
    p.Emitir(c.opcode, c.argumento, Op::Variable(0));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), c.esperado) << c.nombre;
}

// NUMERA with 3 starts again after 3. GRUPOS goes up whenever the value differs from the record
// before, so the 5 that returns after the 7 opens group 3 and does not rejoin group 1. ACUM gives
// a missing value for a missing record but keeps its sum, so 1, missing, 3 ends at 4.
INSTANTIATE_TEST_SUITE_P(
    Tabla, EjeCodCompSeries,
    ::testing::Values(CasoSerie{"NUMERA", NUMERA, Op::Entero(3), {}, {1, 2, 3, 1, 2}},
                      CasoSerie{"GRUPOS", GRUPOS, Op::Variable(1), {5, 5, 7, 5}, {1, 1, 2, 3}},
                      CasoSerie{"ACUM", ACUM, Op::Variable(1), {1, 2, 3}, {1, 3, 6}},
                      CasoSerie{"ACUM missing", ACUM, Op::Variable(1), {1, kValorAusente, 3}, {1, kValorAusente, 4}}));

// ---- the missing-value rule and failures

TEST_F(EjeCodCompTest, FailuresGiveTheMissingValueAndTheRunGoesOn) {
    struct Caso {
        std::uint8_t op;
        double a, b;
        double esperado;
    };
    // A missing operand wins even over a product with 0. Halves differ by operation: CONV goes to
    // the even number, 2.5 to 2 and 3.5 to 4, while REDON goes upwards, 2.5 to 3 and -2.5 to -2.
    // RAIZN takes the degree first, so 3 and 8 give 2, and degree 0 fails. A negative base with a
    // fractional exponent and an overflowing exponential give the missing value, not NaN or
    // infinity.
    const std::vector<Caso> casos = {
        {RDIVI, 1, 0, kValorAusente},          {LN, 0, 0, kValorAusente},
        {RAIZC, -1, 0, kValorAusente},         {LOG, -5, 0, kValorAusente},
        {EXPON, 1000, 0, kValorAusente},       {POWER, -8, 1.0 / 3.0, kValorAusente},
        {RAIZN, 0, 8, kValorAusente},          {RAIZN, 3, 8, 2},
        {RSUM, kMarcaMas, 1, kValorAusente},   {RMULT, kValorAusente, 0, kValorAusente},
        {RASIG, kMarcaGuion, 0, kValorAusente}, {RDIVI, 7, 2, 3.5},
        {CONV, 2.5, 0, 2},                     {CONV, 3.5, 0, 4},
        {REDON, 2.5, 0, 3},                    {REDON, -2.5, 0, -2},
        {REDON, 2.345, 1, 2.3},                {REDON, 123456789.987, 2, 123456789.99},
        {REDON, 9876543210.5, 0, 9876543211},  {REDON, 1, 30, kValorAusente},
        {CAMESC, 2, 5, 4},                     {DECIM, -2.25, 0, -0.25},
        {TRUNCA, -2.7, 0, -2},                 {RMAX, 1, 2, 2},
        {RMIN, 1, 2, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(Calcular(c.op, c.a, c.b), c.esperado) << Mnemonico(c.op) << " " << c.a << " " << c.b;
    }
    // A failure does not stop the program: the division by 0 leaves its temporary missing, and the
    // next instruction still stores 4 + 5.
    EstudioFalso e(1);
    Programa p(&e);
    p.Result();
    const Op t = p.Temporal();
    p.Emitir(RDIVI, Op::Entero(1), t, Op::Entero(0));
    p.Emitir(RSUM, Op::Entero(4), kResult, Op::Entero(5));
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(ej.ResultadoEjecucion(), 9.0);
    EXPECT_EQ(ej.ValorEntrada(kTablaTemporales, t.entero), kValorAusente);
}

TEST_F(EjeCodCompTest, ComparisonsWithMissingValuesAndMarks) {
    struct Caso {
        std::uint8_t op;
        double a, b;
        bool salta;
    };
    // RIGUAL holds for two missing values and within a small tolerance, whereas RIIGUAL does not
    // hold for two missing values. Ordering is not plain number order either: a missing left side
    // is neither less nor greater than 5, yet it is greater than kMarcaGuion. RDDIST holds for 2
    // and 1 but not when the left side is a mark.
    const std::vector<Caso> casos = {
        {RIGUAL, kMarcaMas, kMarcaMas, true},      {RIGUAL, 1.0, 1.0000001, true},
        {RDIST, 1, 2, true},                       {RMEN, kValorAusente, 5, false},
        {RMEN, kValorAusente, kMarcaMas, false},   {RMENEQ, kValorAusente, kValorAusente, false},
        {RMAY, kValorAusente, 5, false},           {RMAY, kValorAusente, kMarcaGuion, true},
        {RMAYEQ, 3, 3, true},                      {RMEN, 2, 3, true},
        {RIIGUAL, kValorAusente, kValorAusente, false}, {RIGUAL, kValorAusente, kValorAusente, true},
        {RDDIST, kMarcaMas, 1, false},             {RDDIST, 2, 1, true},
        {RIIGUAL, 4, 4, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Compara(c.op, c.a, c.b), c.salta ? 1.0 : 0.0) << Mnemonico(c.op) << " " << c.a << " " << c.b;
    }
}

// A mark read from a variable must arrive as the number the engine compares with, here -1.69E308,
// and must still be shown as "+" when the table entry is turned into text.
TEST_F(EjeCodCompTest, MarksLoadAsTheEngineValues) {
    EstudioFalso e(1);
    e.variables[1].numeros = {kMarcaMas};
    Programa p(&e);
    p.Result().Variable(1, kReal);
    p.Condicion(RIGUAL, Op::Variable(1), Op::Real(-1.69E308), kResult);
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(ej.ResultadoEjecucion(), 1.0);
    EXPECT_EQ(ej.TextoValorEntrada(kTablaVariables, 1), "+");
}

TEST_F(EjeCodCompTest, OpenLowRangeHoldsTheMissingValueButNoMark) {
    struct Caso {
        double valor;
        bool dentro;
    };
    // The closed end belongs to the range, so 5 is in and 5.5 is out. The missing value falls in
    // an open low end, but the "+" mark does not, although it is a very low number too.
    for (const Caso& c : {Caso{kValorAusente, true}, Caso{kMarcaMas, false}, Caso{5, true}, Caso{5.5, false}}) {
        EstudioFalso e(1);
        e.variables[1].numeros = {c.valor};
        Programa p(&e);
        p.Result().Variable(1, kReal);
        p.Condicion(RIGUAL, Op::Variable(1), Op::Rango(kAbiertoBajo, 5), kResult);
        TEjeCodComp& ej = p.Terminar();
        EXPECT_EQ(ej.Instrucciones()[0].clase, kClaseI);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        EXPECT_EQ(ej.ResultadoEjecucion(), c.dentro ? 1.0 : 0.0) << c.valor;
    }
}

// ---- code lists

TEST_F(EjeCodCompTest, CodeListTests) {
    struct Caso {
        std::uint8_t op;
        std::vector<int> a, b;
        bool salta;
    };
    // RIGUAL is satisfied by partial overlap, as {1, 4} with {1}. RIIGUAL wants the same codes and
    // ignores their order, so {2, 1} equals {1, 2}, and RDIST gives the opposite answer for those
    // lists. RDDIST holds for {1, 2} against {1, 2, 3}, which share codes but differ, and not for
    // {4} against {1, 2}, which share none.
    const std::vector<Caso> casos = {
        {RIGUAL, {1, 2}, {1, 2, 3}, true}, {RIIGUAL, {1, 2}, {1, 2, 3}, false},
        {RDIST, {1, 2}, {1, 2, 3}, true},  {RDDIST, {1, 2}, {1, 2, 3}, true},
        {RIIGUAL, {2, 1}, {1, 2}, true},   {RDIST, {2, 1}, {1, 2}, false},
        {RDDIST, {4}, {1, 2}, false},      {RIGUAL, {1, 4}, {1}, true},
    };
    for (const Caso& c : casos) {
        EstudioFalso e(1);
        e.variables[1].codigos = {c.a};
        e.variables[2].codigos = {c.b};
        Programa p(&e);
        p.Result().Variable(1, kMultiple).Variable(2, kMultiple);
        p.Condicion(c.op, Op::Variable(1), Op::Variable(2), kResult);
        TEjeCodComp& ej = p.Terminar();
        // Checks the class first: it shows that the list comparison is what runs, and not a
        // numeric one that might agree by chance.
        EXPECT_EQ(ej.Instrucciones()[0].clase, kClaseM);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        EXPECT_EQ(ej.ResultadoEjecucion(), c.salta ? 1.0 : 0.0) << Mnemonico(c.op);
    }
}

TEST_F(EjeCodCompTest, ValueAgainstCodesAndNotEqualHoldsOnlyWhenAbsent) {
    struct Caso {
        std::uint8_t op;
        Op valor;
        std::vector<int> codigos;
        bool salta;
    };
    // Against a single value RDIST and RDDIST mean the same: the value is not among the codes,
    // which is also true of an empty list. Marks are matched through their code form, kMarcaMas
    // with kEnteroNS and kMarcaBlanco with kEnteroVacio.
    const std::vector<Caso> casos = {
        {RIGUAL, Op::Entero(3), {1, 3}, true},     {RIGUAL, Op::Entero(2), {1, 3}, false},
        {RDDIST, Op::Entero(3), {1, 3}, false},    {RDDIST, Op::Entero(2), {1, 3}, true},
        {RDIST, Op::Entero(3), {1, 3}, false},     {RDIST, Op::Entero(2), {1, 3}, true},
        {RIIGUAL, Op::Entero(3), {3}, true},       {RIGUAL, Op::Real(kMarcaMas), {kEnteroNS}, true},
        {RIGUAL, Op::Real(kMarcaBlanco), {kEnteroVacio}, true}, {RDDIST, Op::Entero(1), {}, true},
    };
    for (const Caso& c : casos) {
        EstudioFalso e(1);
        e.variables[1].codigos = {c.codigos};
        Programa p(&e);
        p.Result().Variable(1, kMultiple);
        p.Condicion(c.op, Op::Variable(1), c.valor, kResult);
        TEjeCodComp& ej = p.Terminar();
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        EXPECT_EQ(ej.ResultadoEjecucion(), c.salta ? 1.0 : 0.0) << Mnemonico(c.op) << " " << c.valor.entero;
    }
}

TEST_F(EjeCodCompTest, CodeListAgainstARangeAndItsLength) {
    struct Caso {
        std::uint8_t op;
        Op otro;
        bool salta;
    };
    // The record holds codes 1 and 5. One code inside the range is enough for RIGUAL: 5 lies in 4
    // to 6, while nothing lies in 6 to 8. ELON compares the number of codes, here 2, and not the
    // codes themselves.
    const std::vector<Caso> casos = {
        {RIGUAL, Op::Rango(4, 6), true}, {RIGUAL, Op::Rango(6, 8), false}, {RDDIST, Op::Rango(6, 8), true},
        {ELON, Op::Real(2), true},       {ELON, Op::Real(3), false},
    };
    for (const Caso& c : casos) {
        EstudioFalso e(1);
        e.variables[1].codigos = {{1, 5}};
        Programa p(&e);
        p.Result().Variable(1, kMultiple);
        p.Condicion(c.op, Op::Variable(1), c.otro, kResult);
        TEjeCodComp& ej = p.Terminar();
        EXPECT_EQ(ej.Instrucciones()[0].clase, kClase3);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        EXPECT_EQ(ej.ResultadoEjecucion(), c.salta ? 1.0 : 0.0) << Mnemonico(c.op);
    }
}

// Counts answers, not stored codes: kEnteroNS gives 0, and a record without codes gives 0 and not
// the missing value.
TEST_F(EjeCodCompTest, MencionesCountsTheAnswers) {
    EstudioFalso e(3);
    e.variables[1].codigos = {{1, 4, 7}, {kEnteroNS}, {}};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kMultiple);
    p.Emitir(MENCIO, Op::Variable(1), Op::Variable(0));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{3, 0, 0}));
}

// ---- many-argument functions

TEST_F(EjeCodCompTest, ManyArgumentFunctions) {
    struct Caso {
        std::uint8_t op;
        std::vector<double> valores;
        double esperado;
    };
    const double m = kValorAusente;
    // The X forms skip missing values where the plain ones turn missing: for 1, 2 and a missing
    // value XMEDIA is 1.5 and MEDIA is missing. MAXIDX and MINIDX give the 1-based place of the
    // first extreme, counting missing places, or 0 without values. MINRAN takes the smallest gap
    // between different values, 9 - 7 = 2, so a repeated 9 does not give 0. The variance divides
    // by the count: squares adding up to 32 over 8 values give 4.
    const std::vector<Caso> casos = {
        {MEDIA, {1, 2, m}, m},        {XMEDIA, {1, 2, m}, 1.5},     {MEDIA, {}, m},
        {SUMA, {1, 2, m}, m},         {XSUMA, {1, 2, m}, 3},        {MAXIDX, {3, 9, 9}, 2},
        {MINIDX, {m, 4, 2, 2}, 3},    {MAXIDX, {m, m}, 0},          {MAXIMO, {m, -4, -2}, -2},
        {MINIMO, {5, m, 3}, 3},       {MINIMO, {m}, m},             {MAXRAN, {2, m, 9, 4}, 7},
        {MINRAN, {9, 4, 9, 7}, 2},    {MINRAN, {3, 3}, 0},          {PRODUCTO, {}, 1},
        {PRODUCTO, {m}, m},           {PRODUCTO, {2, m, 4}, 8},     {VARIAN, {2, 4, 4, 4, 5, 5, 7, 9}, 4},
        {DESV, {2, 4, 4, 4, 5, 5, 7, 9}, 2}, {XDESV, {m, 3, 3}, 0}, {XVARI, {m}, m},
        {VARIAN, {1, m}, m},
    };
    for (const Caso& c : casos) {
        EXPECT_DOUBLE_EQ(ejecuta::FuncionLista(c.op, c.valores), c.esperado) << Mnemonico(c.op);
    }
}

TEST_F(EjeCodCompTest, ManyArgumentFunctionsReadTheirArgumentsFromTheFollowingInstructions) {
    EstudioFalso e(2);
    e.variables[1].numeros = {3, kValorAusente};
    e.variables[2].numeros = {9, 1};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kReal).Variable(2, kReal);
    const Op t = p.Temporal();
    // The first operand is the number of arguments, not a value. The arguments follow in NADA
    // instructions, up to two in each, so nothing may be emitted between them. Record 0 averages
    // 3, 9 and 6 to 6; record 1 skips its missing value and averages 1 and 6 to 3.5. Adding 100
    // gives 106 and 103.5.
    p.Emitir(XMEDIA, Op::Real(3), t);
    p.Emitir(NADA, Op::Variable(1), Op::Ninguno(), Op::Variable(2));
    p.Emitir(NADA, Op::Entero(6), Op::Ninguno());
    p.Emitir(RSUM, t, Op::Variable(0), Op::Entero(100));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{106, 103.5}));
}

// ---- dates and times

TEST_F(EjeCodCompTest, DatesAndTimes) {
    // The times, 8:30:15 and 10:05:05, are chosen so that elapsed time and differences between
    // fields disagree.
    const double f1 = CodificarFecha(2020, 2, 29), f2 = CodificarFecha(2024, 3, 15);
    double h1 = 0, h2 = 0;
    ASSERT_TRUE(CodificarHora(8, 30, 15, 0, h1));
    ASSERT_TRUE(CodificarHora(10, 5, 5, 0, h2));
    struct Caso {
        std::uint8_t op;
        double a, b;
        double esperado;
    };
    // MESES counts calendar months, 4 * 12 + 1 = 49, although day 15 comes before day 29. HORAS
    // likewise gives 10 - 8 = 2 for about an hour and a half, and MINUT 95 for 94 minutes 50
    // seconds. The second operand of EXTFEC and EXTHOR picks the part: 0 is the year or hour, 1
    // the month or minute, 2 the day or second. Impossible months, hours and dates give the
    // missing value.
    const std::vector<Caso> casos = {
        {ANYOS, f1, f2, 4},      {MESES, f1, f2, 49},      {DIAS, f1, f2, f2 - f1},
        {HORAS, h1, h2, 2},      {MINUT, h1, h2, 95},      {SEGUN, h1, h2, 95 * 60 - 10},
        {EXTFEC, f2, 0, 2024},   {EXTFEC, f2, 1, 3},       {EXTFEC, f2, 2, 15},
        {EXTHOR, h1, 0, 8},      {EXTHOR, h1, 1, 30},      {EXTHOR, h1, 2, 15},
        {SUMFEC, 730, 0, 2},     {SUMFEC, 60, 1, 2},       {SUMFEC, 5, 2, 5},
        {SUMHOR, 7200, 0, 2},    {SUMHOR, 120, 1, 2},      {CREAH, 8 * 3600 + 30 * 60 + 15, 0, h1},
        {CREAH, 25 * 3600, 0, kValorAusente},              {CREAANO, 2024, 0, CodificarFecha(2024, 1, 1) - 1},
        {CREAMES, 2024, 3, CodificarFecha(2024, 3, 1) - 1}, {CREAMES, 2024, 13, kValorAusente},
        {ANYOS, f1, 1.0E20, kValorAusente},
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(Calcular(c.op, c.a, c.b), c.esperado, 1e-9) << Mnemonico(c.op) << " " << c.a << " " << c.b;
    }
}

TEST_F(EjeCodCompTest, CreateDateFromWholeNumbers) {
    EstudioFalso e(1);
    Programa p(&e);
    p.Result();
    const Op t1 = p.Temporal(), t2 = p.Temporal();
    // CREAMES gives the day before the first of the month, 29 February 2024 here, so that adding
    // the day number, 15, lands on 15 March.
    p.Emitir(CREAMES, Op::Entero(2024), t2, Op::Entero(3));
    p.Emitir(RSUM, t2, t2, Op::Entero(15));
    p.Emitir(CREAF, t2, t1);
    p.Emitir(RASIG, t1, kResult);
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(ej.ResultadoEjecucion(), CodificarFecha(2024, 3, 15));
}

// ---- MARCA, INDEF, LAST, RANDOM

TEST_F(EjeCodCompTest, MarcaGivesTheNumberOfTheFirstCodeThatHasOne) {
    EstudioFalso e(4);
    VariableFalsa& v = e.variables[1];
    v.numeros = {1, 2, 3, 4};
    v.textos = {"1", "2", "3", "4"};
    // The value "2" is in codes 0 and 1: code 0 has no number, so the search goes on and finds
    // 12,5. The value "3" is in codes 2 and 3, but the search ends at code 2, whose "x" is not a
    // number, and does not go on to the 7.
    v.contenido = {{"1", "2"}, {"2"}, {"2", "3"}, {"3"}};
    v.numeroCodigo = {"", "12,5", "x", "7"};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kCategorica);
    p.Emitir(MARCA, Op::Variable(1), Op::Variable(0));
    TEjeCodComp& ej = p.Terminar();
    ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    // 1: only code 0, no number; 2: code 1; 3: code 2 is not a number; 4: no code.
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{kValorAusente, 12.5, kValorAusente, kValorAusente}));
    e.escrituras.clear();
    // A record named directly is run even when it is -1: the loader has no value for it, and one
    // missing value is written.
    ej.EjecutarRegistros(-1, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{kValorAusente}));
}

TEST_F(EjeCodCompTest, IndefAndLast) {
    EstudioFalso e(3);
    VariableFalsa& v = e.variables[1];
    v.numeros = {2.5, 3, kValorAusente};
    v.contenido = {{"2,5"}};
    VariableFalsa& m = e.variables[2];
    m.textos = {"1;4;12", "7", ""};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kReal).Variable(2, kMultiple);
    const Op t = p.Temporal();
    // The two results are added so that one column checks both. INDEF gives 1 for 2.5, which a
    // code contains, and 0 for 3. LAST takes 12 from "1;4;12", hence 12 + 1 = 13 and 7 + 0 = 7.
    // The empty answer text makes LAST, and so the sum, missing.
    p.Emitir(INDEF, Op::Variable(1), t);
    p.Emitir(LAST, Op::Variable(2), Op::Variable(0));
    p.Emitir(RSUM, Op::Variable(0), Op::Variable(0), t);
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{13, 7, kValorAusente}));
}

TEST_F(EjeCodCompTest, RandomIsSeededAndInRange) {
    // Each call builds a new executor, so the seed is what makes two series agree or differ.
    const auto serie = [](std::uint64_t semilla, double n) {
        EstudioFalso e(50);
        Programa p(&e);
        p.Variable(0, kReal);
        p.Emitir(RANDOM, Op::Real(n), Op::Variable(0));
        TEjeCodComp& ej = p.Terminar();
        ej.SembrarAleatorio(semilla);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        return e.Numeros(0);
    };
    const std::vector<double> a = serie(42, 6), b = serie(42, 6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, serie(43, 6));
    // An argument of 6 gives whole numbers from 0 to 5. An argument of 0.4 leaves no number to
    // draw, so the result is missing.
    for (double x : a) {
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 5);
        EXPECT_EQ(x, std::trunc(x));
    }
    EXPECT_EQ(serie(1, 0.4), std::vector<double>(50, kValorAusente));
}

// ---- statistics

class EjeCodCompEstadisticasTest : public EjeCodCompTest {
protected:
    void SetUp() override {
        // Three values take part, 2, 4 and 6: the mark is left out and the 100 is in an unselected
        // record. The current record starts at 4 so that failing to put it back would show.
        estudio.variables[1].numeros = {2, 4, kMarcaMas, 6, 100};
        estudio.seleccion = {true, true, true, true, false};
        estudio.actual = 4;
        estudio.condiciones["V1>2"] = [this](int r) { return estudio.variables[1].numeros[r] > 2; };
        estudio.condiciones["True"] = [](int) { return true; };
    }
    double Ejecutar(std::uint8_t op, const std::string& condicion = {}, bool conservar = false) {
        Programa p(&estudio);
        p.Result().Variable(1, kReal);
        // Depends on the opcodes from CMEDIA to CVARI being consecutive; just these carry a
        // condition text as their second operand.
        const bool conCondicion = op >= CMEDIA && op <= CVARI;
        p.Emitir(op, Op::Variable(1), kResult, conCondicion ? Op::Cadena(p.ej.AnadirCadena(condicion)) : Op::Ninguno());
        TEjeCodComp& ej = p.Terminar();
        ej.SetGuardarEstadisticas(conservar);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        cacheFinal = ej.Estadisticas().Count();
        return ej.ResultadoEjecucion();
    }
    EstudioFalso estudio{5};
    int cacheFinal = 0;
};

TEST_F(EjeCodCompEstadisticasTest, OverTheSelectedRecordsWithoutMarks) {
    // The values 2, 4 and 6 have mean 4 and squared differences 4, 0 and 4; the sum 8 is divided
    // by 3, the count, and not by 2.
    const double sd = std::sqrt(8.0 / 3.0);
    struct Caso {
        std::uint8_t op;
        const char* condicion;
        double esperado;
    };
    const std::vector<Caso> casos = {
        {VMEDIA, "", 4},   {VSUMA, "", 12},      {VMAX, "", 6},   {VMIN, "", 2},
        {VDESV, "", sd},   {VVARI, "", 8.0 / 3}, {CMEDIA, "V1>2", 5}, {CSUMA, "V1>2", 10},
        {CMIN, "V1>2", 4}, {CMEDIA, "", 4},      {CMAX, "no compila", kValorAusente},
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(Ejecutar(c.op, c.condicion), c.esperado, 1e-12) << Mnemonico(c.op) << " " << c.condicion;
    }
    EXPECT_EQ(estudio.actual, 4);  // the current record is put back
}

// Mean and deviation come from the selected records, but scores are given to every record run. The
// unselected 100 thus gets (100 - 4) / sd, and the record with a mark gets the missing value.
TEST_F(EjeCodCompEstadisticasTest, ValorZ) {
    Programa p(&estudio);
    p.Variable(0, kReal).Variable(1, kReal);
    p.Emitir(VALORZ1, Op::Variable(1), Op::Variable(0));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    const double sd = std::sqrt(8.0 / 3.0);
    const std::vector<double> z = estudio.Numeros(0);
    ASSERT_EQ(z.size(), 5u);
    EXPECT_NEAR(z[0], -2 / sd, 1e-12);
    EXPECT_EQ(z[2], kValorAusente);
    EXPECT_NEAR(z[4], 96 / sd, 1e-12);
}

TEST_F(EjeCodCompEstadisticasTest, CacheIsComputedOncePerRunAndKeptOnlyWhenAsked) {
    // Five records use the statistic, yet the condition is compiled once. The cache is emptied
    // after the run unless the caller asked to keep it.
    Ejecutar(CMEDIA, "V1>2");
    EXPECT_EQ(estudio.compiladas.size(), 1u);  // not once per record
    EXPECT_EQ(cacheFinal, 0);
    Ejecutar(CMEDIA, "V1>2", true);
    EXPECT_EQ(cacheFinal, 1);
    // A new program with no selected records must come out missing; a value from the earlier runs
    // would mean that the cache had outlived its executor.
    estudio.seleccion.assign(5, false);
    EXPECT_EQ(Ejecutar(VMEDIA), kValorAusente);
}

// ---- texts

TEST_F(EjeCodCompTest, WildcardMatching) {
    struct Caso {
        const char* a;
        const char* b;
        bool coincide;
    };
    // A closing * may stand for nothing, so "ab*" matches "ab", but a * inside needs at least one
    // character: "a*c" does not match "ac". The pattern may be on either side, and ? stands for
    // one character, not one byte, as "ñ?" shows.
    const std::vector<Caso> casos = {
        {"ab*", "ab", true},     {"ab*", "abc", true},    {"abc", "ab*", true},   {"ab*yz", "abcyz", true},
        {"ab*yz", "abyz", false}, {"a?c", "abc", true},   {"a?c", "abcd", false}, {"a?c", "a*c", false},
        {"a?c", "a?c", true},    {"abc", "abd", false},   {"a*", "b", false},     {"*", "x", true},
        {"ñ?", "ñu", true},      {"?b", "ab", true},      {"a*c", "ac", false},   {"a*c", "aXXc", true},
        {"ab*", "a", false},     {"", "", true},          {"a?*", "abc", false},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ejecuta::CoincideComodin(c.a, c.b), c.coincide) << c.a << " / " << c.b;
    }
}

TEST_F(EjeCodCompTest, TextComparisonsAndRanges) {
    struct Caso {
        std::uint8_t op;
        Op a, b;
        bool salta;
    };
    EstudioFalso e(1);
    e.variables[1].textos = {"perro"};
    // Indices of the texts each program below adds first.
    const Op pe = Op::Cadena(0), gato = Op::Cadena(1), rr = Op::Cadena(2), rango = Op::RangoCadena(3, 4);
    const Op v = Op::Variable(1);
    const std::vector<Caso> casos = {
        {RIGUAL, v, pe, true},    {RDIST, v, pe, false},   {RIGUAL, v, rango, true}, {RDDIST, gato, rango, true},
        {RMEN, gato, v, true},    {RMAYEQ, gato, v, false}, {SUBCAD, v, rr, true},   {SUBCAD, gato, rr, false},
        {RIGUAL, v, gato, false},
    };
    for (const Caso& c : casos) {
        // One study serves all the cases because RESULT is declared first and the runs write
        // nothing to it.
        Programa p(&e);
        for (const char* t : {"pe*", "gato", "rr", "m", "q"}) p.ej.AnadirCadena(t);
        p.Result().Variable(1, kTexto);
        p.Condicion(c.op, c.a, c.b, kResult);
        TEjeCodComp& ej = p.Terminar();
        EXPECT_EQ(ej.Instrucciones()[0].clase, kClaseA);
        ej.EjecutarRegistros(0, TEjeCodComp::kModoTodos);
        EXPECT_EQ(ej.ResultadoEjecucion(), c.salta ? 1.0 : 0.0) << Mnemonico(c.op) << " " << &c - casos.data();
    }
}

TEST_F(EjeCodCompTest, TextFunctionsAndTheTextWriteBack) {
    EstudioFalso e(2);
    e.variables[1].textos = {std::string(160, 'x') + "z", "Añoranza"};
    e.variables[0];
    Programa p(&e);
    p.Variable(0, kTexto).Variable(1, kTexto);
    // Positions are 1-based with both ends included, and they count characters: 2 to 4 of
    // "Añoranza" is "ñor", although ñ takes two bytes in UTF-8.
    p.Emitir(SUBSTR, Op::Variable(1), Op::Variable(0), Op::Rango(2, 4));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    ASSERT_EQ(e.escrituras.size(), 2u);
    EXPECT_EQ(e.escrituras[0].texto, "xxx");
    EXPECT_EQ(e.escrituras[1].texto, "ñor");

    e.escrituras.clear();
    Programa copia(&e);
    copia.Variable(0, kTexto).Variable(1, kTexto);
    // The source has 161 characters and ends in z, so a plain copy shows whether the text was cut
    // on loading.
    copia.Emitir(RASIG, Op::Variable(1), Op::Variable(0));
    copia.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    ASSERT_EQ(e.escrituras.size(), 1u);
    EXPECT_EQ(e.escrituras[0].texto, std::string(150, 'x'));  // loaded cut to 150 characters
}

TEST_F(EjeCodCompTest, TextToNumber) {
    EstudioFalso e(3);
    e.variables[1].textos = {"2,5", "3,5", "abc"};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kTexto);
    const Op si = p.Temporal(), sf = p.Temporal();
    // SI rounds the text's number to a whole one, halves to even, so "2,5" gives 2 and "3,5" gives
    // 4; SF keeps the fraction. Multiplying the first by 100 keeps both visible in one sum: 202.5
    // and 403.5. For "abc" the result is missing.
    p.Emitir(SI, Op::Variable(1), si);
    p.Emitir(SF, Op::Variable(1), sf);
    p.Emitir(RMULT, si, si, Op::Entero(100));
    p.Emitir(RSUM, si, Op::Variable(0), sf);
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{200 + 2.5, 400 + 3.5, kValorAusente}));
}

TEST_F(EjeCodCompTest, GroupsOfTexts) {
    EstudioFalso e(4);
    // The "b" that returns after "a" opens a third group, as with numbers, so the comparison is
    // with the record before and not with earlier groups.
    e.variables[1].textos = {"b", "b", "a", "b"};
    Programa p(&e);
    p.Variable(0, kReal).Variable(1, kTexto);
    p.Emitir(GRUPOS, Op::Variable(1), Op::Variable(0));
    p.Terminar().EjecutarRegistros(0, TEjeCodComp::kModoTodos);
    EXPECT_EQ(e.Numeros(0), (std::vector<double>{1, 1, 2, 3}));
}

// ---- damaged programs

TEST_F(EjeCodCompTest, AJumpBackwardsEndsTheProgramInsteadOfLooping) {
    EstudioFalso e(1);
    Programa p(&e);
    p.Result();
    // RESULT goes from 0 to 1, and the jump back to 1 then ends the run. If it were followed, the
    // addition would repeat without end; the result 1 shows that it ran once. The last instruction
    // aims past the end of the program, at 99, and is not reached.
    p.Emitir(RSUM, kResult, kResult, Op::Entero(1));
    p.Emitir(GOTOS, Op::Ninguno(), Op::Direccion(1));
    p.Emitir(RIGUAL, Op::Entero(1), Op::Direccion(99), Op::Entero(1));
    TEjeCodComp& ej = p.Terminar();
    // The start value is set after Terminar and before the run, because adding 1 to a missing
    // RESULT would give a missing value and hide how often the addition ran.
    ej.PonerValorEntrada(kTablaVariables, kClaveResult, 0);
    ej.EjecutarRegistros(0, TEjeCodComp::kModoRegistro);
    EXPECT_EQ(ej.ResultadoEjecucion(), 1.0);
}

}  // namespace
