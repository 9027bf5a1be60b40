/*
 * Checks how a study's records are tested against data types and widths, jumps, filters and
 * controls. The fixture builds a small current study and installs the shared formula compiler,
 * each test writes records and rules into it, and a helper runs the check on chosen variables in
 * one of three modes. Findings come back as tab-separated lines: record number from 1, variable,
 * kind of problem, rule number, rule text, variable at fault and its value. The tests compare
 * whole lines, so a change in any column shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "shell/RecordingShell.h"
#include "study/ComprobacionDatos.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// A current study with P1..P5 numeric of width 3 and C categorical.
class ComprobacionDatosTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        // The compiler hook is shared by the whole process, and the rules need it to turn their
        // conditions into something that can be evaluated. TearDown replaces it with an empty one.
        InstalarCompiladorCompartido();
        for (const char* n : {"P1", "P2", "P3", "P4", "P5"}) {
            E().CrearVariable(n, 3);
            // The variable just created is the last one, so its index is the count minus one. The
            // width of 3 is what makes 1234 wrong in the tests below.
            E().Variable(E().NumVariables() - 1)->Longitud = 3;
        }
        E().CrearVariable("C", 1);
    }
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }
    void Fila(const std::vector<std::string>& valores) {
        const int r = E().AnadirRegistro(true);
        // Values go in by variable index, 0 to 4 for P1 to P5 and 5 for C.
        for (std::size_t v = 0; v < valores.size(); ++v) E().EscribirValor(r, static_cast<int>(v), valores[v]);
    }
    std::vector<std::string> Depurar(std::vector<int> variables, int modo) {
        TIntegerList lista;
        for (int v : variables) lista.Anadir(v);
        std::vector<std::string> problemas;
        const bool limpio = DepurarEstudio(E(), lista, problemas, modo);
        // Each run also checks two general rules: the return value is true exactly when no problem
        // is listed, and the study is left on record 0.
        EXPECT_EQ(limpio, problemas.empty());
        EXPECT_EQ(E().RegistroActual(), 0);
        return problemas;
    }

    ScopedWorkspace ws_;
    // Declared before the scoped shell, which refers to it, and so destroyed after it.
    RecordingShell shell_;
    ScopedShell scoped_{shell_};
};

TEST_F(ComprobacionDatosTest, ValueTestByDataType) {
    struct Caso {
        const char* texto;
        int variable;
        bool valido;
    };
    // Index 5 is the categorical C and takes whole numbers only, so 2,5 fails there. Index 0 is
    // numeric of width 3: 1234 is too long, 123,4 passes because its decimals do not count towards
    // the width, and 1.5 fails because the decimal sign is the comma. Index 9 does not exist, so
    // even 1 is refused.
    const Caso casos[] = {
        {"", 0, true},     {"&", 5, true},    {",", 5, true},     {" ", 0, true},    {"2", 5, true},
        {" -4 ", 5, true}, {"2,5", 5, false}, {"2a", 5, false},   {"123", 0, true},  {"1234", 0, false},
        {"123,4", 0, true}, {",5", 0, true},  {"-,5", 0, true},   {"-12", 0, true},  {"1.5", 0, false},
        {"abc", 0, false}, {"1", 9, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorValido(E(), c.texto, c.variable), c.valido) << c.texto;
    EXPECT_TRUE(EsEnteroValido("17"));
    EXPECT_TRUE(EsListaEnterosValida("1;2;3"));
    EXPECT_FALSE(EsListaEnterosValida("1;x"));
    EXPECT_TRUE(EsFechaValida("01/02/2005"));
    EXPECT_FALSE(EsFechaValida("31/02/2005"));
    EXPECT_TRUE(EsHoraValida("10:30:00"));
    EXPECT_FALSE(EsHoraValida("10:30 h"));
}

TEST_F(ComprobacionDatosTest, AWrongValueGivesADatoLine) {
    Fila({"1", "2", "3", "4", "5", "1"});
    E().EscribirValor(0, 0, "1234");
    const std::vector<std::string> lineas = Depurar({0, 5}, kDepurarDirecto);
    ASSERT_EQ(lineas.size(), 1U);
    // A wrong value comes from no rule, so the columns for rule number and text hold a single
    // space.
    EXPECT_EQ(lineas[0], "1\tP1\tDato\t \t \tP1\t1234");
    EXPECT_TRUE(Depurar({1, 2}, kDepurarDirecto).empty());
}

TEST_F(ComprobacionDatosTest, AJumpThatHoldsListsTheValuesItSkipsOver) {
    for (int r = 0; r < 7; ++r) Fila({"1", "-", "2", "-", "5", "1"});
    // Only the seventh record meets P1=9. The jump to P5 passes over P2, P3 and P4, and of these
    // just P3 holds something other than a dash. The target P5 is not listed although it has a
    // value.
    E().EscribirValor(6, 0, "9");
    ASSERT_TRUE(E().AnadirSalto(0, "P5", "P1=9", true, "salta a P5"));
    const std::vector<std::string> lineas = Depurar({0}, kDepurarSinControles);
    EXPECT_EQ(lineas, (std::vector<std::string>{"7\tP1\tSalto\t1\tsalta a P5\tP3\t2"}));
}

TEST_F(ComprobacionDatosTest, AFilterThatHoldsListsItsOwnVariableUpToTheTarget) {
    Fila({"1", "4", "-", "2", "3", "1"});
    // The filter covers its own variable P2 and goes on to P3, stopping before P4. P2 holds 4 and
    // is listed, P3 has the expected dash, and the 2 in P4 is left alone.
    ASSERT_TRUE(E().AnadirFiltro(1, "P4", "P1=1", true, "filtro"));
    EXPECT_EQ(Depurar({1}, kDepurarSinControles),
              (std::vector<std::string>{"1\tP2\tFiltro\t1\tfiltro\tP2\t4"}));
}

TEST_F(ComprobacionDatosTest, ChecksCountOnlyInTheFirstModeAndNotAsWarnings) {
    Fila({"5", "1", "1", "1", "1", "1"});
    // P1 is 5, so both conditions hold. The last argument sets them apart: 0 makes a control that
    // is reported, 1 a warning that leaves no line.
    ASSERT_TRUE(E().AnadirControl(0, "P1>3", true, "demasiado", 0));
    ASSERT_TRUE(E().AnadirControl(0, "P1>4", true, "aviso", 1));
    EXPECT_EQ(Depurar({0}, kDepurarDirecto), (std::vector<std::string>{"1\tP1\tControl\t1\tdemasiado\tP1\t5"}));
    EXPECT_TRUE(Depurar({0}, kDepurarSinControles).empty());
}

TEST_F(ComprobacionDatosTest, TheReverseCheckAcceptsADashOnlyWhenARuleExplainsIt) {
    Fila({"1", "1", "-", "1", "1", "1"});
    Fila({"2", "1", "-", "-", "1", "1"});
    // The second record has P1=2, so the jump to P5 accounts for its dashes in P3 and P4. In the
    // first record the jump does not hold, and its dash in P3 is reported.
    ASSERT_TRUE(E().AnadirSalto(0, "P5", "P1=2", true, ""));
    EXPECT_EQ(Depurar({2, 3}, kDepurarInverso), (std::vector<std::string>{"1\tP3\tFiltro\t \t\tP3\t-"}));
    // A filter without a target on P3 itself. P2 is 1 in both records, so it now explains the
    // remaining dash.
    ASSERT_TRUE(E().AnadirFiltro(2, "", "P2=1", true, ""));
    EXPECT_TRUE(Depurar({2, 3}, kDepurarInverso).empty());
}

TEST_F(ComprobacionDatosTest, AConditionThatDoesNotCompileNeverHolds) {
    Fila({"1", "2", "3", "4", "5", "1"});
    // The unclosed parenthesis cannot compile, yet the jump is still added. Its condition counts
    // as false, so the values in P2 to P4 give no lines.
    ASSERT_TRUE(E().AnadirSalto(0, "P5", "P1=(", false, ""));
    EXPECT_TRUE(Depurar({0}, kDepurarDirecto).empty());
}

}  // namespace
