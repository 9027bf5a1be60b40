/*
 * Exercises the change of a variable's type inside the current study. The fixture builds five
 * variables at fixed indexes and a shell that records questions and plays back prepared answers; a
 * test fills a column with Valores, calls CambiarTipoVariable and reads the column back with
 * Columna. The three flags of that call are, in order, to ask before a lossy change, to replace
 * the old variable and to recompile the expressions. The tests follow what becomes of the values,
 * codes, options, weighting and neighbours of the variable, and what stays untouched on a refusal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/Variable.h"
#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/ConversionTipo.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// A current study with C categorical (0), N numeric (1), T text (2),
// M multiple (3) and L logical (4).
class ConversionTipoTest : public ::testing::Test {
protected:
    // The study has to exist before E() can hand it out. The order of creation fixes the indexes 0
    // to 4 that the tests use as plain numbers.
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
        E().CrearVariable("C", 1);
        E().CrearVariable("N", 3);
        E().CrearVariable("T", 5);
        E().CrearVariable("M", 2);
        E().CrearVariable("L", 16);
    }
    // Puts an empty compiler in place of the shared one, so that what SetUp installed does not
    // outlast the test.
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }
    // A computed variable after the five, with the given expression or codes.
    int Calculada(int tipo, const std::string& expresion) {
        // The new variable goes after the existing ones, so its index is 5 while the fixture's
        // five are untouched. A virtual variable is passed an empty expression, because its
        // conditions are held in its codes.
        const int i = E().CrearVariable(tipo == 13 ? "E" : "V", tipo);
        if (!expresion.empty()) E().Variable(i)->SetTexto2(expresion);
        return i;
    }
    // Records are added only until there are enough for the list, and none is removed. They belong
    // to the whole study, so filling one column also lengthens the others with blanks.
    void Valores(int variable, const std::vector<std::string>& valores) {
        while (E().NumRegistros() < static_cast<int>(valores.size())) E().AnadirRegistro(true);
        for (std::size_t r = 0; r < valores.size(); ++r) E().EscribirValor(static_cast<int>(r), variable, valores[r]);
    }
    // Goes through LeerValor for each record, so it works the same for stored columns and for
    // those computed from an expression.
    std::vector<std::string> Columna(int variable) {
        std::vector<std::string> v;
        for (int r = 0; r < E().NumRegistros(); ++r) v.push_back(E().LeerValor(r, variable));
        return v;
    }

    // The order of declaration matters: scopedShell_ refers to shell_, so shell_ must be built
    // before it and destroyed after it.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(ConversionTipoTest, TheSameTypeChangesNothing) {
    E().Modificado = false;
    // The address is kept because an equal type must leave the very same object in place, not an
    // equal new one. Asking is on in the call, yet no question may appear.
    const TVariable* antes = E().Variable(0);
    EXPECT_TRUE(CambiarTipoVariable(E(), 0, 1, true, true, false));
    EXPECT_EQ(E().Variable(0), antes);
    EXPECT_FALSE(E().Modificado);
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(ConversionTipoTest, RefusalsLeaveTheStudyAsItWas) {
    struct Caso {
        int indice;
        int tipo;
    };
    // A synonym of the first variable, a type out of range, a type with no
    // conversion (logical), an index out of range.
    const Caso casos[] = {{0, 12}, {1, 0}, {1, 16}, {4, 1}, {9, 1}};
    // The mark is cleared before each attempt, so a refusal that touched the study would show at
    // once, whatever earlier rows did.
    for (const Caso& c : casos) {
        E().Modificado = false;
        EXPECT_FALSE(CambiarTipoVariable(E(), c.indice, c.tipo, false, true, false)) << c.indice << " " << c.tipo;
        EXPECT_FALSE(E().Modificado);
        EXPECT_EQ(E().NumVariables(), 5);
    }
    EXPECT_EQ(TipoVariable(E(), 4), 16);
}

TEST_F(ConversionTipoTest, TextToCategoricalKeepsWholeNumbersAndMarks) {
    Valores(2, {"12", "-3", "abc", "+", "", " 7 "});
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 1, false, true, false));
    EXPECT_EQ(TipoVariable(E(), 2), 1);
    EXPECT_EQ(E().NombreVariable(2), "T");
    // A minus sign rules out -3 although it is whole, so it is blanked like abc. The mark + passes
    // unchanged and 7 loses the blanks around it.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"12", "", "", "+", "", "7"}));
    EXPECT_TRUE(E().Modificado);
    EXPECT_EQ(E().NumVariables(), 5);
}

TEST_F(ConversionTipoTest, TextToNumericReadsEitherDecimalSign) {
    CurrentWorkspace().Regional.decimal = '.';
    CurrentWorkspace().Regional.thousand = ',';
    Valores(2, {"3,5", "1,2,3", "2.25", "-", "x"});
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 3, false, true, false));
    // The comma is the thousands sign here, yet 3,5 is read as a decimal and stored as 3.5 with
    // the regional sign. Two commas make no number, so 1,2,3 is blanked.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"3.5", "", "2.25", "-", ""}));
    // The width and decimals are not taken from the values, none of which has more than two
    // decimals.
    EXPECT_EQ(E().Variable(2)->Longitud, 8);
    EXPECT_EQ(E().Variable(2)->Decimales(), 3);
}

TEST_F(ConversionTipoTest, TextToMultipleSortsAndDropsRepeats) {
    Valores(2, {"3;1;3", "2;-1", "&", "5;x"});
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 2, false, true, false));
    // One bad part spoils the whole answer: 2;-1 and 5;x come out empty, not as 2 and 5.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"1;3", "", "&", ""}));
}

TEST_F(ConversionTipoTest, TextCodesLoseTheirQuotes) {
    // Only the quotes go. The separators ; and _ stay where they were, so "1";_"3" must become
    // 1;_3.
    ASSERT_TRUE(AnadirCodigo(E(), 2, "Bajo", "\"1\";_\"3\""));
    ASSERT_TRUE(AnadirCodigo(E(), 2, "Alto", "\"5\"_\"9\""));
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 1, false, true, false));
    ASSERT_EQ(NumCodigos(E(), 2), 2);
    EXPECT_EQ(TextoCodigo(E(), 2, 0), "Bajo");
    EXPECT_EQ(DefinicionCodigo(E(), 2, 0), "1;_3");
    EXPECT_EQ(DefinicionCodigo(E(), 2, 1), "5_9");
}

TEST_F(ConversionTipoTest, CategoricalToTextQuotesItsCodes) {
    Valores(0, {"3", "", "+"});
    ASSERT_TRUE(AnadirCodigo(E(), 0, "A", "1_4"));
    ASSERT_TRUE(CambiarTipoVariable(E(), 0, 5, false, true, false));
    EXPECT_EQ(TipoVariable(E(), 0), 5);
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"3", "", "+"}));
    ASSERT_EQ(NumCodigos(E(), 0), 1);
    // The way back quotes each bound by itself, not the range as a whole: 1_4 becomes "1"_"4".
    EXPECT_EQ(DefinicionCodigo(E(), 0, 0), "\"1\"_\"4\"");
}

TEST_F(ConversionTipoTest, MultipleToCategoricalKeepsTheFirstCode) {
    Valores(3, {"4;2", "", "-", "7"});
    ASSERT_TRUE(AnadirCodigo(E(), 3, "A", "2"));
    ASSERT_TRUE(CambiarTipoVariable(E(), 3, 1, false, true, false));
    // The code kept is the first one written, 4, and not the lowest, 2. Marks and blanks pass as
    // they are.
    EXPECT_EQ(Columna(3), (std::vector<std::string>{"4", "", "-", "7"}));
    EXPECT_EQ(NumCodigos(E(), 3), 1);
}

TEST_F(ConversionTipoTest, NumericToOrdinalCarriesLabelAliasAndOptions) {
    Valores(1, {"1,5", "2"});
    TVariable* n = E().Variable(1);
    n->SetTexto("Ingresos");
    n->Alias = "ING";
    n->SetDecimales(1);
    n->MosNomVar = true;
    n->DecimalesEstadisticos = 4;
    ASSERT_TRUE(AnadirCodigo(E(), 1, "Bajo", "0_2"));
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 4, false, true, false));
    // Fetched again because the change puts another variable at index 1; n pointed to the one that
    // was replaced and must not be used from here on.
    const TVariable* v = E().Variable(1);
    EXPECT_EQ(v->TipoDato(), 4);
    EXPECT_EQ(v->Texto(), "Ingresos");
    EXPECT_EQ(v->Alias, "ING");
    EXPECT_EQ(v->Decimales(), 1);
    EXPECT_TRUE(v->MosNomVar);
    EXPECT_EQ(v->DecimalesEstadisticos, 4);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"1,5", "2"}));
    EXPECT_EQ(NumCodigos(E(), 1), 1);
}

TEST_F(ConversionTipoTest, WeightingSurvivesOnlyNumericTargets) {
    // VarPon holds the index of the weighting variable, here N. Type 4 still yields numbers and
    // keeps it; type 5 is text, so the index goes to -1 and the weighting is switched off.
    E().Opciones.VarPon = 1;
    E().Opciones.Pon = true;
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 4, false, true, false));
    EXPECT_EQ(E().Opciones.VarPon, 1);
    EXPECT_TRUE(E().Opciones.Pon);
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 5, false, true, false));
    EXPECT_EQ(E().Opciones.VarPon, -1);
    EXPECT_FALSE(E().Opciones.Pon);
}

TEST_F(ConversionTipoTest, ALossyConversionAsksFirst) {
    Valores(1, {"2"});
    // An answer has to be queued before the call that asks, since the recording shell replies at
    // once from what it was given.
    shell_.AgregarRespuesta(kRespuestaNo);
    E().Modificado = false;
    EXPECT_FALSE(CambiarTipoVariable(E(), 1, 1, true, true, false));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Pregunta);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Gestión de variables");
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Al transformar una variable de tipo Numérica métrica \na tipo Categoría/Nominal, "
              "se eliminarán los códigos y datos incorrectos.\n¿ Desea continuar ?");
    EXPECT_EQ(TipoVariable(E(), 1), 3);
    EXPECT_FALSE(E().Modificado);
    shell_.AgregarRespuesta(kRespuestaSi);
    // The same change again, now answered with yes: this shows that the refusal above left the
    // variable ready for conversion.
    EXPECT_TRUE(CambiarTipoVariable(E(), 1, 1, true, true, false));
    EXPECT_EQ(TipoVariable(E(), 1), 1);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"2"}));
    // Numeric to text loses nothing: no question.
    EXPECT_TRUE(CambiarTipoVariable(E(), 0, 5, true, true, false));
    // The total stays at two, one for each question above, so the change to text added none.
    EXPECT_EQ(shell_.Avisos().size(), 2U);
}

TEST_F(ConversionTipoTest, WithoutReplaceTheOldVariableFollowsTheNewOne) {
    Valores(1, {"2"});
    // The converted variable takes index 1 and pushes the old one to 2 and T to 3. Code that holds
    // indexes beyond the converted variable has to allow for that shift.
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 4, false, false, false));
    ASSERT_EQ(E().NumVariables(), 6);
    EXPECT_EQ(TipoVariable(E(), 1), 4);
    EXPECT_EQ(TipoVariable(E(), 2), 3);
    EXPECT_EQ(E().NombreVariable(2), "N");
    EXPECT_EQ(E().NombreVariable(3), "T");
    E().BorrarVariable(2);
    // With the old variable gone, the name N leads to the converted one, which also holds its own
    // copy of the values.
    EXPECT_EQ(E().IndiceVariable("N"), 1);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"2"}));
}

TEST_F(ConversionTipoTest, RecordOrderTargetsNumberTheRecordsThemselves) {
    Valores(1, {"7", "8", "9"});
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 9, false, true, false));
    EXPECT_EQ(E().Variable(1)->TipoVisual(), 9);
    // The new column must not add records of its own to the three already there.
    EXPECT_EQ(E().NumRegistros(), 3);
}

// The codes of a virtual variable are conditions, which a categorical one cannot hold, so they are
// renumbered from 1 by position and the values follow. The first record has N=2, which meets the
// second code, Y, and becomes 2. The mark & in N passes through to the result.
TEST_F(ConversionTipoTest, AVirtualVariableBecomesCategoricalWithRenumberedCodes) {
    Valores(1, {"2", "1", "&"});
    const int v = Calculada(14, "");
    ASSERT_TRUE(AnadirCodigo(E(), v, "X", "N=1"));
    ASSERT_TRUE(AnadirCodigo(E(), v, "Y", "N=2"));
    ASSERT_TRUE(CambiarTipoVariable(E(), v, 1, false, true, false));
    EXPECT_EQ(TipoVariable(E(), v), 1);
    ASSERT_EQ(NumCodigos(E(), v), 2);
    EXPECT_EQ(TextoCodigo(E(), v, 0), "X");
    EXPECT_EQ(DefinicionCodigo(E(), v, 0), "1");
    EXPECT_EQ(TextoCodigo(E(), v, 1), "Y");
    EXPECT_EQ(DefinicionCodigo(E(), v, 1), "2");
    EXPECT_EQ(Columna(v), (std::vector<std::string>{"2", "1", "&"}));
}

TEST_F(ConversionTipoTest, ExpressionValuesFollowTheTargetType) {
    Valores(1, {"3", "4", "+"});
    struct Caso {
        int tipo;
        std::vector<std::string> valores;
    };
    // N/2 is 1,5 and 2, then the mark the expression shows: a categorical
    // value must be whole, a multiple code cuts the fraction, text takes the
    // shortest form, dates get nothing.
    const Caso casos[] = {{1, {"", "2"}}, {2, {"1", "2"}}, {5, {"1,5", "2"}}, {6, {"", "", ""}}};
    // Taken by value, since the mark is added to the expected list inside the loop.
    for (Caso c : casos) {
        const int e = Calculada(13, "N/2");
        // The mark is read before the change, while the expression still computes it. What it
        // looks like is left open; it only must not be blank and must survive the change.
        const std::string marca = Columna(e)[2];
        ASSERT_FALSE(marca.empty());
        // The date row already lists three values, because there even the mark is dropped.
        if (c.valores.size() == 2) c.valores.push_back(marca);
        ASSERT_TRUE(CambiarTipoVariable(E(), e, c.tipo, false, true, false)) << c.tipo;
        EXPECT_EQ(TipoVariable(E(), e), c.tipo);
        EXPECT_EQ(Columna(e), c.valores) << c.tipo;
        // Removing the converted variable leaves the next case the same five variables and the
        // name E free.
        E().BorrarVariable(e);
    }
}

TEST_F(ConversionTipoTest, AnyVariableButTheFirstCanBecomeASynonym) {
    Valores(0, {"4", "5"});
    Valores(2, {"x", "y"});
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 12, false, true, false));
    EXPECT_EQ(E().Variable(2)->TipoVisual(), 12);
    EXPECT_EQ(E().NombreVariable(2), "T");
    // The synonym shows the values of variable 0, not those of N just before it, and the x and y
    // that T held are no longer read. The first variable is refused as a source in the test of
    // refusals.
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"4", "5"}));
    EXPECT_EQ(E().NumVariables(), 5);
}

TEST_F(ConversionTipoTest, ComputedTargetsHoldNoDataAndKeepTheOthersIntact) {
    Valores(1, {"3", "4"});
    // The second text of a stored variable carries over and becomes the expression. The constant 5
    // then gives 5 in both records, where 3 and 4 used to be.
    E().Variable(1)->SetTexto2("5");
    ASSERT_TRUE(CambiarTipoVariable(E(), 1, 13, false, true, false));
    EXPECT_EQ(E().Variable(1)->TipoDato(), 13);
    EXPECT_EQ(E().Variable(1)->Texto2(), "5");
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"5", "5"}));
    ASSERT_TRUE(CambiarTipoVariable(E(), 3, 14, false, true, false));
    EXPECT_EQ(E().Variable(3)->TipoDato(), 14);
    EXPECT_EQ(NumCodigos(E(), 3), 0);
    // A computed variable stores nothing, but the records stay because the other variables still
    // need them.
    EXPECT_EQ(E().NumRegistros(), 2);
}

TEST_F(ConversionTipoTest, TextBecomesADateWhereItReadsAsOne) {
    Valores(2, {"01/02/2020", "x", "&", ""});
    ASSERT_TRUE(CambiarTipoVariable(E(), 2, 6, false, true, false));
    EXPECT_EQ(TipoVariable(E(), 2), 6);
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"01/02/2020", "", "&", ""}));
}

// N turns into text, so N*2 can no longer be computed. With the flag the expression is compiled
// again and its text becomes 0; without it the old text stays, even though N has changed type
// beneath it.
TEST_F(ConversionTipoTest, TheRecompileFlagRecompilesTheStudysExpressions) {
    Valores(1, {"3"});
    for (const bool recompilar : {false, true}) {
        const int e = Calculada(13, "N*2");
        ASSERT_TRUE(CambiarTipoVariable(E(), 1, 5, false, true, recompilar));
        EXPECT_EQ(E().Variable(e)->Texto2(), recompilar ? "0" : "N*2") << recompilar;
        E().BorrarVariable(e);
        // N goes back to numeric so that the second pass starts from the same study as the first.
        ASSERT_TRUE(CambiarTipoVariable(E(), 1, 3, false, true, false));
    }
}

TEST_F(ConversionTipoTest, ACategoricalVariableAsksBeforeBecomingAnExpression) {
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(CambiarTipoVariable(E(), 0, 13, true, true, false));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    // An expression holds neither data nor codes, so the question speaks of losing both, unlike
    // the one for a change that only drops incorrect entries.
    EXPECT_EQ(shell_.Avisos()[0].texto,
              "Al transformar una variable de tipo Categoría/Nominal \na tipo Expr. aritmética, "
              "los datos y los códigos serán eliminados\n¿ Desea continuar ?");
    EXPECT_EQ(TipoVariable(E(), 0), 1);
}

}  // namespace
