// Formulas over the multiple and virtual variables of a real study: the
// executor sees the numbers of the answers, not the positions of the codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "formula/Evaluador.h"
#include "model/Bases.h"
#include "model/Saltos.h"
#include "model/SpecialValues.h"
#include "model/VariableMultiple.h"
#include "model/VariableVirtual.h"
#include "shell/RecordingShell.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// These follow the order of the CrearVariable calls in SetUp; a variable inserted before them
// would shift them.
constexpr int kMarcas = 0, kIngresos = 1, kSinCodigos = 2, kVirtual = 3;

// MARCAS: multiple with codes 1..5; INGRESOS numeric; SINCOD: multiple
// without codes; VIRT: virtual with the codes "MARCAS=1" and "MARCAS=3".
class MultiplesEnFormulasTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstalarCompiladorCompartido();
        CrearEstudio();
        E().CrearVariable("MARCAS", 2);
        E().CrearVariable("INGRESOS", 3);
        E().CrearVariable("SINCOD", 2);
        E().CrearVariable("VIRT", 14);
        for (int c = 1; c <= 5; ++c) E().Variable(kMarcas)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        // The results of AnadirCodigo are not looked at, so the count is asserted: a refused code
        // would otherwise show up as puzzling failures in the tests.
        ASSERT_EQ(E().Variable(kMarcas)->NumCodigos(), 5);
        E().Variable(kVirtual)->AnadirCodigo("Uno", "MARCAS=1");
        E().Variable(kVirtual)->AnadirCodigo("Tres", "MARCAS=3");
        ASSERT_EQ(E().Variable(kVirtual)->NumCodigos(), 2);
        // The records cover several answers, a single one, a mark, no answer, an answer (9) that
        // no code holds, and a repeated answer. SINCOD gets the same texts, so a variable with
        // codes can be compared with one without.
        const char* marcas[] = {"1;2;4", "3", "+", "", "1;9", "2;2"};
        for (int r = 0; r < 6; ++r) {
            E().AnadirRegistro(true);
            E().EscribirValor(r, kMarcas, marcas[r]);
            E().EscribirValor(r, kIngresos, std::to_string(10 * (r + 1)));
            E().EscribirValor(r, kSinCodigos, marcas[r]);
        }
    }
    // Runs even when a test stops at an ASSERT, so the compiler does not stay installed for other
    // tests.
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }

    // Tests the whole range of records in one call and gives one byte per record, 1 where the
    // condition holds.
    Bytes Cumple(const std::string& condicion) {
        TEvaluador ev;
        Bytes cumple;
        EXPECT_TRUE(ev.EvaluarCondicionRegistros(condicion, 0, E().NumRegistros(), cumple)) << condicion;
        return cumple;
    }
    // Wraps the expression as an assignment to RESULT and evaluates it once per record. It moves
    // the current record and leaves it on the last one.
    std::vector<double> Valores(const std::string& expresion) {
        std::vector<double> valores;
        for (int r = 0; r < E().NumRegistros(); ++r) {
            E().FijarRegistroActual(r);
            TEvaluador ev;
            double v = 0.0;
            EXPECT_TRUE(ev.EvaluarExpresion("RESULT:=" + expresion + ";", v, TEvaluador::kActual)) << expresion;
            valores.push_back(v);
        }
        return valores;
    }
    // A stored compiled condition run record by record.
    Bytes CumpleCompilada(const std::string& compilado) {
        Bytes cumple;
        for (int r = 0; r < E().NumRegistros(); ++r) {
            E().FijarRegistroActual(r);
            TEvaluador ev;
            bool si = false;
            EXPECT_TRUE(ev.EvaluarCondicionCompilada(compilado, si, TEvaluador::kActual));
            cumple.push_back(si ? 1 : 0);
        }
        return cumple;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(MultiplesEnFormulasTest, ConditionsTestTheAnswersAndTheMarks) {
    struct Caso {
        const char* condicion;
        Bytes cumple;
    };
    // A single = asks whether the answer is among those of the record, so != also holds for a
    // record without answers. A double == compares the whole list: (1;2) does not match record 0,
    // which also has 4, and (2;2) needs the repeat.
    const Caso casos[] = {
        {"MARCAS=3", {0, 1, 0, 0, 0, 0}},
        {"MARCAS=4", {1, 0, 0, 0, 0, 0}},
        {"MARCAS=1", {1, 0, 0, 0, 1, 0}},
        // An answer that no code holds is still an answer.
        {"MARCAS=9", {0, 0, 0, 0, 1, 0}},
        {"MARCAS=+", {0, 0, 1, 0, 0, 0}},
        {"MARCAS!=2", {0, 1, 1, 1, 1, 0}},
        {"MARCAS==(1;2)", {0, 0, 0, 0, 0, 0}},
        {"MARCAS==(2;2)", {0, 0, 0, 0, 0, 1}},
        {"SINCOD=3", {0, 1, 0, 0, 0, 0}},
        {"SINCOD=2", {1, 0, 0, 0, 0, 1}},
        {"SINCOD=+", {0, 0, 1, 0, 0, 0}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Cumple(c.condicion), c.cumple) << c.condicion;
}

TEST_F(MultiplesEnFormulasTest, MentionsCountAsTheStudyCountsThem) {
    // Marks and empty records count 0, and the repeated 2 in record 5 counts twice.
    const std::vector<double> esperadas = {3, 1, 0, 0, 2, 2};
    EXPECT_EQ(Valores("MENCIONES(MARCAS)"), esperadas);
    EXPECT_EQ(Valores("MENCIONES(SINCOD)"), esperadas);
    // Excluding 4 and 9 takes one mention from record 0 (3 to 2) and one from record 4 (2 to 1).
    static_cast<TVariableMultiple*>(E().Variable(kMarcas))->SetCodigosNoMencion("4;9");
    const std::vector<double> sinExcluidos = {2, 1, 0, 0, 1, 2};
    EXPECT_EQ(Valores("MENCIONES(MARCAS)"), sinExcluidos);
    for (int r = 0; r < E().NumRegistros(); ++r) {
        E().FijarRegistroActual(r);
        // The study's own count must agree with the formula's after the exclusion.
        EXPECT_EQ(E().NumRespuestasActual(kMarcas), sinExcluidos[static_cast<std::size_t>(r)]) << r;
    }
}

TEST_F(MultiplesEnFormulasTest, ConditionalStatisticsTakeTheRecordsOfTheAnswer) {
    // Records 0 and 4 hold the answer 1: (10 + 50) / 2.
    EXPECT_EQ(Valores("COND.MEDIA(INGRESOS;\"MARCAS=1\")"), std::vector<double>(6, 30.0));
    // Records 0 and 5 hold the answer 2: 10 + 60 = 70. Record 5 is added once although it holds 2
    // twice, and the result is the same whichever record is current.
    EXPECT_EQ(Valores("COND.SUMA(INGRESOS;\"MARCAS=2\")"), std::vector<double>(6, 70.0));
}

TEST_F(MultiplesEnFormulasTest, BasesFiltersAndSelectionsOverAMultipleVariable) {
    ASSERT_TRUE(E().AnadirBase("TRES", "MARCAS=3"));
    // Runs the code stored in the base, not its text, so this checks what was compiled when the
    // base was added.
    EXPECT_EQ(CumpleCompilada(E().BasePorIndice(0).Bytes()), (Bytes{0, 1, 0, 0, 0, 0}));
    ASSERT_TRUE(E().AnadirFiltro(kIngresos, "?", "MARCAS=4", true, ""));
    EXPECT_EQ(CumpleCompilada(E().Filtro(kIngresos, 0)->Bytes()), (Bytes{1, 0, 0, 0, 0, 0}));

    // The result is exactly the matching records, so the others, selected or not before, end up
    // deselected.
    ASSERT_TRUE(SeleccionarPorCondicion(E(), "MARCAS=2"));
    std::vector<int> seleccionados;
    for (int r = 0; r < E().NumRegistros(); ++r)
        if (E().RegistroSeleccionado(r)) seleccionados.push_back(r);
    EXPECT_EQ(seleccionados, (std::vector<int>{0, 5}));
}

TEST_F(MultiplesEnFormulasTest, AVirtualVariableAnswersWithItsCodeNumbers) {
    const auto& virtual_ = static_cast<const TVariableVirtual&>(*E().Variable(kVirtual));
    EXPECT_EQ(virtual_.CodigosRegistro(0)->Items(), (std::vector<std::int32_t>{1}));
    // Record 1 has the answer 3 in MARCAS, which meets the condition of the second code. The
    // virtual variable therefore answers 2, the number of its code, and not 3.
    EXPECT_EQ(virtual_.CodigosRegistro(1)->Items(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Cumple("VIRT=2"), (Bytes{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Cumple("VIRT=1"), (Bytes{1, 0, 0, 0, 1, 0}));
    // Records 2, 3 and 5 meet neither condition and have no mentions.
    EXPECT_EQ(Valores("MENCIONES(VIRT)"), (std::vector<double>{1, 1, 0, 0, 1, 0}));
}

// A virtual variable's mark codes reach the formula as the formula's marks.
TEST_F(MultiplesEnFormulasTest, AVirtualVariableWithoutCodesIsADashInFormulas) {
    E().CrearVariable("VACIA", 14);
    const int vacia = E().IndiceVariable("VACIA");
    EXPECT_EQ(static_cast<const TVariableVirtual&>(*E().Variable(vacia)).CodigosRegistro(0)->Items(),
              (std::vector<std::int32_t>{CodigoGuion}));
    // Without codes the variable gives the dash for all six records. The dash is distinct from the
    // plus mark and is not counted as a mention.
    EXPECT_EQ(Cumple("VACIA=-"), Bytes(6, 1));
    EXPECT_EQ(Cumple("VACIA=+"), Bytes(6, 0));
    EXPECT_EQ(Valores("MENCIONES(VACIA)"), std::vector<double>(6, 0.0));
}

}  // namespace
