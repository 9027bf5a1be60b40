/*
 * Exercises the upkeep of formulas stored in a study: replacing names inside a text, recompiling
 * what refers to a deleted variable, finding references, filling expression caches, and computing
 * field widths and column positions. The fixtures build a small study through the current-study
 * object and install the shared compiler first, since formulas are resolved against that study. A
 * recording shell captures notices and progress, so the tests compare both the returned lines and
 * what the user would be shown. Variables are addressed by index, so the order of creation
 * matters, and a deletion shifts the later ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "formula/CompiladorCompartido.h"
#include "model/CodigoVir.h"
#include "model/Variable.h"
#include "model/VariableExpAri.h"
#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"
#include "study/MantenimientoFormulas.h"
#include "study/Workspace.h"

namespace {

// A current study bound to the shared compiler.
class EstudioConCompilador : public ::testing::Test {
protected:
    // The study is created before the compiler is installed. Derived fixtures call this first,
    // because Crear and V work on the current study.
    void SetUp() override {
        CrearEstudio();
        InstalarCompiladorCompartido();
    }
    // Replaces the installed compiler with an empty value, so the one from SetUp does not stay in
    // place for later tests.
    void TearDown() override { InstalarCompiladorCondiciones({}); }
    TEstudi& E() { return EstudioActual(); }
    int Crear(const char* nombre, int tipo) { return E().CrearVariable(nombre, tipo); }
    // Looks the variable up again at each call and dereferences the result unchecked, so the index
    // must exist. After a deletion the same number means another variable.
    TVariable& V(int i) { return *E().Variable(i); }
    // Keeps the information notices in the order shown and joins title and text with a bar, so one
    // comparison covers both.
    std::vector<std::string> Informaciones() const {
        std::vector<std::string> r;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Informacion) r.push_back(a.titulo + "|" + a.texto);
        return r;
    }
    // Takes the first start entry, as in "Recompilando expresiones|5", where the number is the
    // value passed when the progress began. An empty string means that no progress was started.
    std::string TituloProgreso() const {
        for (const ProgresoGrabado& p : shell_.Progreso())
            if (p.tipo == TipoProgreso::Iniciar) return p.texto + "|" + std::to_string(p.valor);
        return {};
    }

    // The order of these members matters: scopedShell_ takes a reference to shell_, so shell_ must
    // be constructed before it and destroyed after it.
    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

// ---- names inside one text

class NombresEnFormulasTest : public EstudioConCompilador {
protected:
    // T gets type 5, a text, and the others type 3, numeric. The order fixes the indices: AGE is
    // 3, which a later test relies on when it renames that variable directly.
    void SetUp() override {
        EstudioConCompilador::SetUp();
        for (const char* n : {"P1", "P10", "V1", "AGE", "AGE2", "T"}) Crear(n, n[0] == 'T' ? 5 : 3);
    }
};

// Runs both replacement functions over the same texts. They agree on which names match, whole
// names in either case, and differ in the blank that CambiarNombreEnTexto puts before a bare name.
TEST_F(NombresEnFormulasTest, RenamingKeepsEveryOtherCharacter) {
    struct Caso {
        const char* texto;
        const char* viejo;
        const char* nuevo;
        const char* cambiar;     // blank before each identifier
        const char* sustituir;   // exactly in place
    };
    // P10 must survive a change of P1. A quoted "P1" is replaced because P1 is a variable, and
    // gets no extra blank, while a quoted "ZZ" is a constant and stays although the bare ZZ
    // changes. The accented text puts a multibyte character before the name, which would expose a
    // wrong offset. Its result has two blanks: the one already there and the added one.
    const Caso casos[] = {
        {"P1+P1", "P1", "Q1", " Q1+ Q1", "Q1+Q1"},
        {"P10+P1", "P1", "Q1", "P10+ Q1", "P10+Q1"},
        {"AGE+AGE2", "AGE", "EDAD", " EDAD+AGE2", "EDAD+AGE2"},
        {"p1 > 2", "P1", "Q1", " Q1 > 2", "Q1 > 2"},
        {"\"P1\"=1", "P1", "Q1", "\"Q1\"=1", "\"Q1\"=1"},
        {"T=\"café\" Y P1=1", "P1", "Q1", "T=\"café\" Y  Q1=1", "T=\"café\" Y Q1=1"},
        {"P10>P100", "P1", "Q1", "P10>P100", "P10>P100"},
        {"T=\"ZZ\" O ZZ=1", "ZZ", "WW", "T=\"ZZ\" O  WW=1", "T=\"ZZ\" O WW=1"},
        {"", "P1", "Q1", "", ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CambiarNombreEnTexto(E(), c.texto, c.viejo, c.nuevo), c.cambiar) << c.texto;
        EXPECT_EQ(SustituirNombreEnTexto(E(), c.texto, c.viejo, c.nuevo), c.sustituir) << c.texto;
    }
}

// The text has 2 + 800 * 4 + 3 = 3205 characters with P1 at both ends, so a fixed-size buffer or a
// search that stops early would lose the tail or miss the last name.
TEST_F(NombresEnFormulasTest, LongTextsAreNotCutAfterTheName) {
    std::string cola;
    for (int i = 0; i < 800; ++i) cola += "+P10";
    const std::string r = SustituirNombreEnTexto(E(), "P1" + cola + "+P1", "P1", "Q1");
    EXPECT_EQ(r, "Q1" + cola + "+Q1");
}

// An identity check on text that is not a well-formed formula: unbalanced quotes, tabs, line
// breaks, accents and stray signs must come back byte for byte.
TEST_F(NombresEnFormulasTest, RenamingANameToItselfGivesTheTextBack) {
    for (const char* texto : {"\"P1", "P1\"", "\"", "((P1", "P1..P10", "\"P1\"_\"P10\"", "P1:=P1;P1", "é P1 ñ",
                              "P1\t+\nP1", "@P1|P1", "'P1'"}) {
        EXPECT_EQ(SustituirNombreEnTexto(E(), texto, "P1", "P1"), texto) << texto;
        // Searches for the absent ZZ, because a match on P1 would insert blanks and the text would
        // no longer be equal.
        EXPECT_EQ(CambiarNombreEnTexto(E(), texto, "ZZ", "P1"), texto) << texto;
    }
}

// A quoted name counts as a variable if the old or the new name exists. After the rename AGE is
// gone but EDAD is there, so the quotes are still read as a reference. Renaming the variable
// before its formulas depends on this.
TEST_F(NombresEnFormulasTest, AQuotedOldNameIsFoundAfterTheVariableWasRenamed) {
    E().FijarNombreVariable(3, "EDAD");
    EXPECT_EQ(SustituirNombreEnTexto(E(), "\"AGE\">3", "AGE", "EDAD"), "\"EDAD\">3");
    // Neither name is a variable: a quoted text is a constant.
    EXPECT_EQ(SustituirNombreEnTexto(E(), "\"XX\">3", "XX", "YY"), "\"XX\">3");
}

TEST_F(NombresEnFormulasTest, MentionsAreWholeTokens) {
    struct Caso {
        const char* nombre;
        const char* texto;
        bool menciona;
    };
    // The quoted cases differ only in whether the name is a variable: AGE is one and ZZ is not. An
    // empty name or an empty text mentions nothing.
    const Caso casos[] = {
        {"AGE", "AGE2>1", false},  {"AGE", "age2>1 O Age=3", true}, {"age", "AGE>1", true},
        {"AGE", "T=\"AGE\"", true}, {"ZZ", "T=\"ZZ\"", false},       {"AGE", "", false},
        {"", "AGE>1", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(TextoMencionaVariable(E(), c.nombre, c.texto), c.menciona) << c.texto;
}

// A known name comes back in the study's spelling, so p1 gives P1. The unknown bare X is kept,
// while the unknown quoted NADA is taken for a constant and dropped.
TEST_F(NombresEnFormulasTest, NamesInAnExpressionKeepOrderAndRepeats) {
    EXPECT_EQ(NombresEnExpresion(E(), "V1+V1*X"), (std::vector<std::string>{"V1", "V1", "X"}));
    EXPECT_EQ(NombresEnExpresion(E(), "\"V1\"+\"NADA\"+p1"), (std::vector<std::string>{"V1", "P1"}));
    EXPECT_TRUE(NombresEnExpresion(E(), "").empty());
}

// ---- study-wide upkeep

// AGE (0) and AGE2 (1) numeric, SEXO (2) categorical with a jump, a filter and
// a check naming AGE, X (3) the expression AGE+AGE2, V (4) virtual with one
// code on AGE and one on SEXO; the base ADULTOS is AGE>18.
class MantenimientoFormulasTest : public EstudioConCompilador {
protected:
    // The jumps, codes and bases come in pairs, one on AGE and one on SEXO, so deleting AGE must
    // break the first and leave the second. HOMBRES, on SEXO=1, is the base that survives.
    void SetUp() override {
        EstudioConCompilador::SetUp();
        Crear("AGE", 3);
        Crear("AGE2", 3);
        Crear("SEXO", 1);
        Crear("X", 13);
        Crear("V", 14);
        ASSERT_TRUE(E().AnadirSalto(2, "AGE2", "AGE>3", true, "salta"));
        ASSERT_TRUE(E().AnadirSalto(2, "V", "SEXO=1", true, "queda"));
        ASSERT_TRUE(E().AnadirFiltro(2, "AGE", "AGE<>2", true, "filtro"));
        ASSERT_TRUE(E().AnadirControl(2, "AGE>=0", true, "negativo", 1));
        V(3).SetTexto2("AGE+AGE2");
        ASSERT_TRUE(AnadirCodigo(E(), 4, "Adulto", "AGE>18"));
        ASSERT_TRUE(AnadirCodigo(E(), 4, "Hombre", "SEXO=1"));
        ASSERT_TRUE(E().AnadirBase("ADULTOS", "AGE>18"));
        ASSERT_TRUE(E().AnadirBase("HOMBRES", "SEXO=1"));
    }
};

TEST_F(MantenimientoFormulasTest, AfterADeletionWhatNoLongerCompilesIsReportedAndRemoved) {
    // The deletion leaves the dependent formulas in place, and the recompilation finds them. From
    // here SEXO is 1, X is 2 and V is 3.
    E().EliminarVariable(0);  // AGE; the others move up one
    const std::vector<std::string> lineas = RecompilarExpresiones(E(), true);
    // Variable by variable (jumps, filters, checks, expression, codes), then the bases.
    const std::vector<std::string> esperadas = {
        "La expresión AGE>3 del salto 1 de la variable SEXO es incorrecta y se ha eliminado",
        "La expresión AGE<>2 del salto si 1 de la variable SEXO es incorrecta y se ha eliminado",
        "La expresión AGE>=0 del control 1 de la variable SEXO es incorrecta y se ha eliminado",
        "La variable X ha sido inicializada a 0",
        "El código 1 de la variable V es incorrecto",
        "La expresión AGE>18 de la base ADULTOS es incorrecta y se ha eliminado",
        "Se ha/n eliminado 6 expresión/es por ser incorrecta/s",
    };
    // The closing line counts the six lines before it, including the reset of X and the emptied
    // code. Messages number jumps, checks and codes from 1, while the accessors below count from
    // 0.
    EXPECT_EQ(lineas, esperadas);
    EXPECT_EQ(E().NumSaltos(1), 1);
    // The second jump has moved into position 0, and its comment must have moved with its
    // condition.
    EXPECT_EQ(E().CondicionSalto(1, 0), "SEXO=1");
    EXPECT_EQ(E().ComentarioSalto(1, 0), "queda");
    EXPECT_EQ(E().NumFiltros(1), 0);
    EXPECT_EQ(E().NumControles(1), 0);
    // An expression variable cannot go without a formula, so its text becomes the constant 0,
    // which compiles, and the variable stays.
    EXPECT_EQ(V(2).Expresion(), "0");
    ASSERT_EQ(V(3).NumCodigos(), 2) << "the code stays, without its condition";
    EXPECT_EQ(V(3).DefinicionCodigo(0), "");
    EXPECT_EQ(V(3).DefinicionCodigo(1), "SEXO=1");
    ASSERT_EQ(E().NumBases(), 1);
    EXPECT_EQ(E().NombreBase(0), "HOMBRES");

    // The whole report is expected as a single notice, with line breaks between the lines and none
    // at the end.
    std::string texto;
    for (const std::string& l : esperadas) texto += (texto.empty() ? "" : "\n") + l;
    EXPECT_EQ(Informaciones(), std::vector<std::string>{"Información|" + texto});
    // The progress total is the four remaining variables plus one.
    EXPECT_EQ(TituloProgreso(), "Recompilando expresiones|5");
    EXPECT_FALSE(TformBarPro::Activa());
}

TEST_F(MantenimientoFormulasTest, WithoutTheDisplayNothingIsShownAndACleanStudyReportsNothing) {
    EXPECT_TRUE(RecompilarExpresiones(E(), true).empty());
    EXPECT_TRUE(Informaciones().empty());
    // Discards what the first run recorded, so the two empty checks at the end speak for the run
    // without display.
    shell_.Limpiar();
    E().EliminarVariable(0);
    // Turning the display off silences the notice but not the result: the same seven lines are
    // returned.
    EXPECT_EQ(RecompilarExpresiones(E(), false).size(), 7U);
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_TRUE(shell_.Progreso().empty());
}

// VarPon holds an index and NombreVarPon the name that goes with it. Recompiling looks the name up
// again and corrects the index, or sets -1 when the name does not give a usable variable.
TEST_F(MantenimientoFormulasTest, TheOwnWeightingIsCheckedFromIndexZero) {
    struct Caso {
        std::int32_t indice;
        const char* nombre;
        std::int32_t resultado;
    };
    // In the second and third rows index and name disagree and the name decides: index 0 is AGE,
    // yet SEXO gives -1, and X turns index 1 into 3. Index 0 is a real position and must not be
    // mistaken for none.
    const Caso casos[] = {
        {0, "AGE", 0},     // numeric at index 0 stays
        {0, "SEXO", -1},   // index 0 is looked up again: categorical
        {1, "X", 3},       // an expression, found at its new index
        {2, "NADA", -1},   // no such variable
        {-1, "AGE", -1},   // none stays none
    };
    for (const Caso& c : casos) {
        V(4).VarPon = c.indice;
        V(4).NombreVarPon = c.nombre;
        RecompilarExpresiones(E(), false);
        EXPECT_EQ(V(4).VarPon, c.resultado) << c.nombre;
    }
}

TEST_F(MantenimientoFormulasTest, RenamingRewritesEveryFormulaOfTheStudy) {
    ASSERT_TRUE(E().AnadirControl(2, "\"AGE\">=1", true, "citado", 0));
    // Gives AGE2 a weighting by AGE, so the stored weighting name is covered as well as the
    // formulas.
    V(1).VarPon = 0;
    V(1).NombreVarPon = "AGE";
    // The variable takes its new name first, because the quoted check added above is recognised
    // only while one of the two names exists.
    E().FijarNombreVariable(0, "EDAD");
    // Cleared here so the later check proves that the replacement itself marks the study as
    // modified.
    E().Modificado = false;
    SustituirNombreEnExpresiones(E(), "AGE", "EDAD");

    EXPECT_EQ(V(3).Expresion(), "EDAD+AGE2");
    // The destination AGE2 merely begins with the old name and must stay, while the filter's
    // variable is exactly AGE and changes.
    EXPECT_EQ(E().VariableDestinoSalto(2, 0), "AGE2");
    EXPECT_EQ(E().CondicionSalto(2, 0), "EDAD>3");
    EXPECT_EQ(E().ComentarioSalto(2, 0), "salta");
    EXPECT_EQ(E().VariableFiltro(2, 0), "EDAD");
    EXPECT_EQ(E().CondicionFiltro(2, 0), "EDAD<>2");
    EXPECT_EQ(E().CondicionControl(2, 0), "EDAD>=0");
    EXPECT_EQ(E().MensajeControl(2, 0), "negativo");
    // Rewriting a check must carry its message and type over along with the new condition.
    EXPECT_EQ(E().TipoControl(2, 0), 1);
    EXPECT_EQ(E().CondicionControl(2, 1), "\"EDAD\">=1");
    EXPECT_EQ(V(4).DefinicionCodigo(0), "EDAD>18");
    EXPECT_EQ(V(4).EtiquetaCodigo(0), "Adulto");
    EXPECT_EQ(E().DefinicionBase(0), "EDAD>18");
    EXPECT_EQ(V(1).NombreVarPon, "EDAD");
    EXPECT_TRUE(E().Modificado);
    // Five variables plus one make the total of 6.
    EXPECT_EQ(TituloProgreso(), "Cambiando expresiones|6");
    // Everything still compiles under the new name.
    EXPECT_TRUE(RecompilarExpresiones(E(), false).empty());
}

// The condition grows by 9 characters per step from 5, reaching 1508 after 167 steps. The base is
// the third one, index 2, and the part after the first three characters must be unchanged, AGE2
// included.
TEST_F(MantenimientoFormulasTest, RenamingLeavesLongConditionsWhole) {
    std::string larga = "AGE>0";
    while (larga.size() < 1500) larga += " O AGE2>1";
    ASSERT_TRUE(E().AnadirBase("LARGA", larga));
    E().FijarNombreVariable(0, "EDAD");
    SustituirNombreEnExpresiones(E(), "AGE", "EDAD");
    EXPECT_EQ(E().DefinicionBase(2), "EDAD" + larga.substr(3));
}

TEST_F(MantenimientoFormulasTest, RenamingInsideChosenVariablesTouchesOnlyThem) {
    const int q = Crear("Q7", 1);
    ASSERT_GE(q, 0);
    ASSERT_TRUE(E().AnadirSalto(q, "P7", "AGE=1", false, "al siete"));
    const int y = Crear("W", 13);
    ASSERT_GE(y, 0);
    V(y).SetTexto2("AGE*2");

    // The last two lists run in parallel: AGE becomes AGE2 and P7 becomes SEXO. The first list
    // limits the change to X, Q7 and V.
    EXPECT_TRUE(SustituirEnExpresiones(E(), {"X", "Q7", "V"}, {"AGE", "P7"}, {"AGE2", "SEXO"}));
    // Conditions and expressions receive the blank before the new name, as with
    // CambiarNombreEnTexto. The AGE2 that was already there is a different whole name and is not
    // touched.
    EXPECT_EQ(V(3).Expresion(), " AGE2+AGE2");
    EXPECT_EQ(V(4).DefinicionCodigo(0), " AGE2>18");
    // A jump's destination is a bare name rather than a formula, so it is replaced without the
    // blank.
    EXPECT_EQ(E().VariableDestinoSalto(q, 0), "SEXO");
    EXPECT_EQ(E().CondicionSalto(q, 0), " AGE2=1");
    EXPECT_EQ(E().ComentarioSalto(q, 0), "al siete");
    EXPECT_EQ(V(y).Expresion(), "AGE*2") << "not among the named variables";
    // SEXO also has a condition on AGE but was not listed, so it keeps the old name.
    EXPECT_EQ(E().CondicionSalto(2, 0), "AGE>3");

    // NADA is not in the study and ZZ appears in none of SEXO's formulas, so nothing is replaced
    // and the result is false.
    EXPECT_FALSE(SustituirEnExpresiones(E(), {"NADA", "SEXO"}, {"ZZ"}, {"WW"}));
}

// Two searches with different reach: ExpresionesQueUsan lists expression variables whose text
// contains the name, while VariableQueReferencia also looks at jumps, checks and synonyms.
TEST_F(MantenimientoFormulasTest, ReferencesAreFound) {
    EXPECT_EQ(ExpresionesQueUsan(E(), "AGE").Count(), 1);
    EXPECT_EQ(ExpresionesQueUsan(E(), "age2").Elemento(0), 3) << "a plain substring test";
    EXPECT_EQ(ExpresionesQueUsan(E(), "X").Count(), 0) << "not its own name";
    // SEXO is named in a jump, a code and a base, none of which is an expression variable.
    EXPECT_EQ(ExpresionesQueUsan(E(), "SEXO").Count(), 0);

    // The last argument is the index after which the search goes on, so -1 starts at the
    // beginning. Passing the previous hit walks through the references, and a result of -1 ends
    // the walk.
    EXPECT_EQ(VariableQueReferencia(E(), "AGE", -1), 2) << "the jump of SEXO";
    EXPECT_EQ(VariableQueReferencia(E(), "AGE", 2), 3) << "the expression";
    EXPECT_EQ(VariableQueReferencia(E(), "X", -1), -1);
    const int s = E().CrearSinonimo("SX", true, E().VariablePorIndice(3));
    ASSERT_GE(s, 0);
    EXPECT_EQ(VariableQueReferencia(E(), "x", -1), s) << "a synonym refers to its target";
    EXPECT_EQ(ExpresionesQueUsan(E(), "AGE").Count(), 1) << "synonyms are no expressions";

    const int c = Crear("C", 1);
    ASSERT_TRUE(E().AnadirControl(c, "AGE2<>X", true, "m", 0));
    // Starting after the synonym skips it, so the next reference to X is the check just added.
    EXPECT_EQ(VariableQueReferencia(E(), "X", s), c) << "a check";
}

TEST_F(MantenimientoFormulasTest, ExpressionCachesAreFilledAndEmptied) {
    // AGE holds the record number and AGE2 holds 10, so X is worth 10, 11 and 12 in the three
    // records.
    for (int r = 0; r < 3; ++r) {
        E().AnadirRegistro(true);
        E().EscribirValorNumerico(r, 0, r);
        E().EscribirValorNumerico(r, 1, 10);
    }
    TIntegerList lista;
    // Index 0 is no expression and 9 does not exist. The list may hold both, and X must still be
    // computed.
    for (int i : {3, 0, 9}) lista.Anadir(i);
    // The cast to a reference throws if variable 3 is not an expression, so the test cannot go on
    // with a wrong object.
    auto& x = dynamic_cast<TVariableExpAri&>(V(3));
    CalcularExpresiones(E(), lista, true);
    ASSERT_TRUE(x.CacheActiva());
    ASSERT_EQ(x.Cache().Count(), 3);
    EXPECT_DOUBLE_EQ(x.Cache().Elemento(2), 12.0);
    CalcularExpresiones(E(), lista, false);
    EXPECT_FALSE(x.CacheActiva());
    EXPECT_EQ(x.Cache().Count(), 0);
}

// ---- widths and layout

class AnchosCampoTest : public EstudioConCompilador {};

TEST(NumeroDigitosTest, CountsDigitsOfTheMagnitudeUpToNine) {
    // The sign is not counted and longer numbers stop at nine. The smallest int64 has no positive
    // counterpart, so simply negating it would overflow.
    const std::pair<std::int64_t, int> casos[] = {
        {0, 1}, {9, 1}, {10, 2}, {-15, 2}, {99999999, 8}, {100000000, 9}, {2000000000, 9},
        {std::numeric_limits<std::int64_t>::min(), 9},
    };
    for (const auto& [n, digitos] : casos) EXPECT_EQ(NumeroDigitos(n), digitos) << n;
}

TEST_F(AnchosCampoTest, CodedWidthByType) {
    const int n = Crear("N", 3);
    V(n).Longitud = 8;
    V(n).SetDecimales(2);
    const int m = Crear("M", 3);
    V(m).Longitud = 6;
    V(m).SetDecimales(0);
    const int t = Crear("T", 5);
    V(t).Longitud = 40;
    // With 8 and 2 decimals the width is 8 + 1 + 2 + 1 = 12, while without decimals 6 gives 6 + 1
    // = 7. A text uses its length as it is.
    EXPECT_EQ(AnchoCodificado(E(), n), 12);
    EXPECT_EQ(AnchoCodificado(E(), m), 7);
    EXPECT_EQ(AnchoCodificado(E(), t), 40);
    EXPECT_EQ(AnchoCodificado(E(), Crear("C", 1)), 8);
    EXPECT_EQ(AnchoCodificado(E(), Crear("H", 7)), 8);
    EXPECT_EQ(AnchoCodificado(E(), Crear("F", 6)), 10);
    // An expression and an index outside the study both give the fallback width of 1.
    EXPECT_EQ(AnchoCodificado(E(), Crear("X", 13)), 1);
    EXPECT_EQ(AnchoCodificado(E(), 99), 1);
}

TEST_F(AnchosCampoTest, CodedWidthOfAMultipleCountsEveryCodeOnce) {
    const int m = Crear("M", 2);
    // With no codes there is no last separator to take off, so the width is 0 and not -1.
    EXPECT_EQ(AnchoCodificado(E(), m), 0);
    ASSERT_TRUE(AnadirCodigo(E(), m, "Uno", "1"));
    EXPECT_EQ(AnchoCodificado(E(), m), 1);
    // 1 and 2..12 written with one separator each: 2 + 8 * 2 + 3 * 3, less 1.
    ASSERT_TRUE(AnadirCodigo(E(), m, "Resto", "2_12"));
    EXPECT_EQ(AnchoCodificado(E(), m), 26);
}

TEST_F(AnchosCampoTest, CodedWidthOfWideAndOpenRangesIsComputedWithoutWalkingThem) {
    const int m = Crear("M", 2);
    ASSERT_TRUE(AnadirCodigo(E(), m, "Todos", "1_100000000"));
    // Digits 9*1 + 90*2 + ... + 90,000,000*8 + 9, one separator per code, less 1.
    EXPECT_EQ(AnchoCodificado(E(), m), 788888898 + 100000000 - 1);
    const int a = Crear("A", 2);
    ASSERT_TRUE(AnadirCodigo(E(), a, "Desde", "250_"));
    ASSERT_TRUE(AnadirCodigo(E(), a, "Hasta", "_7"));
    // An open range counts just the end that is written: 250 takes 3 + 1, 7 takes 1 + 1, and the
    // last separator is removed.
    EXPECT_EQ(AnchoCodificado(E(), a), 4 + 2 - 1);
}

TEST_F(AnchosCampoTest, FieldWidthByTypeAndCodes) {
    const int n = Crear("N", 3);
    V(n).Longitud = 8;
    V(n).SetDecimales(2);
    EXPECT_EQ(AnchoCampo(E(), n), 12) << "numeric without codes";
    const int r = Crear("R", 3);
    ASSERT_TRUE(AnadirCodigo(E(), r, "Bajo", "0,5_12,25"));
    ASSERT_TRUE(AnadirCodigo(E(), r, "Alto", "100_"));
    // The width is that of the longest written limit, decimal comma included: "12,25" has 5
    // characters, against 3 for "0,5" and for "100".
    EXPECT_EQ(AnchoCampo(E(), r), 5) << "\"12,25\"; the open end does not count";
    const int c = Crear("C", 1);
    ASSERT_TRUE(AnadirCodigo(E(), c, "A", "1"));
    ASSERT_TRUE(AnadirCodigo(E(), c, "B", "100_2500"));
    EXPECT_EQ(AnchoCampo(E(), c), 4);
    const int t = Crear("T", 5);
    EXPECT_EQ(AnchoCampo(E(), t), 150) << "text without codes";
    ASSERT_TRUE(AnadirCodigo(E(), t, "Largo", "\"ABCDEFG\""));
    // The quotes around a text code are not counted, so ABCDEFG gives 7, and the codes replace the
    // default of 150.
    EXPECT_EQ(AnchoCampo(E(), t), 7);
    EXPECT_EQ(AnchoCampo(E(), Crear("F", 6)), 10);
    EXPECT_EQ(AnchoCampo(E(), Crear("FH", 8)), 10);
    EXPECT_EQ(AnchoCampo(E(), Crear("H", 7)), 8);
    // Here an expression and an invalid index give 0, unlike AnchoCodificado, which gives 1.
    EXPECT_EQ(AnchoCampo(E(), Crear("X", 13)), 0);
    EXPECT_EQ(AnchoCampo(E(), -1), 0);
}

TEST(TipoValorTextoTest, TheTypeThatSuitsAText) {
    ScopedWorkspace ws;
    // Empty text, blanks with an ampersand and a lone sign count as numeric. A list is multiple
    // only with non-negative values that fit 32 bits, so -2 and 3000000000 turn it into text. A
    // date must exist in the calendar: 31 February is text.
    const std::pair<const char*, int> casos[] = {
        {"", 3},           {"  & ", 3},      {"-", 3},           {"+", 3},      {"12", 3},
        {"-12,5", 3},      {"1;2;3", 2},     {"1;-2", 5},        {"3000000000;1", 5},
        {"15/03/2024", 6}, {"10:30", 7},     {"hola", 5},        {"1;a", 5},    {"31/02/2024", 5},
    };
    for (const auto& [texto, tipo] : casos) EXPECT_EQ(TipoValorTexto(texto), tipo) << texto;
}

// Three variables at columns 1-4, 5-7 and 8-10, and one without columns.
class ColumnasTest : public EstudioConCompilador {
protected:
    // Creates V0 to V3, named after the number of variables at that moment. The pair 0, 0 stands
    // for a variable without columns.
    void SetUp() override {
        EstudioConCompilador::SetUp();
        const std::pair<int, int> columnas[] = {{1, 4}, {5, 7}, {8, 10}, {0, 0}};
        for (const auto& [ini, fin] : columnas) {
            const int i = Crear(("V" + std::to_string(E().NumVariables())).c_str(), 1);
            V(i).ColumnaInicial = ini;
            V(i).ColumnaFinal = fin;
        }
    }
    std::vector<std::pair<int, int>> Columnas() {
        std::vector<std::pair<int, int>> r;
        for (int i = 0; i < E().NumVariables(); ++i) r.emplace_back(V(i).ColumnaInicial, V(i).ColumnaFinal);
        return r;
    }
    using Tabla = std::vector<std::pair<int, int>>;
};

TEST_F(ColumnasTest, AMoveToTheRightShiftsTheLaterVariables) {
    // V1 moves from 5 to 8 and keeps its width of 3. The later variable shifts by the same 3
    // columns, and the one without columns stays at 0, 0.
    FijarColumnaInicial(E(), 1, 8, true);
    EXPECT_EQ(Columnas(), (Tabla{{1, 4}, {8, 10}, {11, 13}, {0, 0}}));
    // A move to the left does not pull the later variables back, so a gap remains between 7 and
    // 11.
    FijarColumnaInicial(E(), 1, 5, true);
    EXPECT_EQ(Columnas(), (Tabla{{1, 4}, {5, 7}, {11, 13}, {0, 0}}));
    // The end grows from 4 to 6, so the variables after it move 2 columns, gap included.
    FijarColumnaFinal(E(), 0, 6, true);
    EXPECT_EQ(Columnas(), (Tabla{{1, 6}, {7, 9}, {13, 15}, {0, 0}}));
    // With the last argument false just the end changes, and the start stays at 13.
    FijarColumnaFinal(E(), 2, 20, false);
    EXPECT_EQ(Columnas(), (Tabla{{1, 6}, {7, 9}, {13, 20}, {0, 0}}));
    // Index 9 does not exist. The call must change nothing, so the last column is still 20.
    FijarColumnaInicial(E(), 9, 3, true);
    EXPECT_EQ(UltimaColumna(E()), 20);
}

TEST_F(ColumnasTest, TheLastColumnStopsAtTheFirstVariableWithoutColumns) {
    EXPECT_EQ(UltimaColumna(E()), 10);
    V(3).ColumnaInicial = 30;
    V(3).ColumnaFinal = 40;
    // A zero in either column is enough to count as without columns. The scan stops at V1 and
    // gives 4, although V2 and V3 lie further right.
    V(1).ColumnaFinal = 0;
    EXPECT_EQ(UltimaColumna(E()), 4);
    V(0).ColumnaInicial = 0;
    EXPECT_EQ(UltimaColumna(E()), 0);
    // Clears both ends, including those of variables left with one column at zero.
    BorrarColumnas(E());
    EXPECT_EQ(Columnas(), (Tabla{{0, 0}, {0, 0}, {0, 0}, {0, 0}}));
}

}  // namespace
