/*
 * Checks a study through its public calls: creating, naming, copying and deleting variables,
 * looking names up, and keeping entry rules and bases. Every test works on a fresh study with a
 * settings folder, a recording shell and a small condition compiler installed around it. A test
 * typically changes the study, reads it back through the getters and, where the user would be told
 * something, looks at the notices the shell recorded. Variables and bases are addressed by
 * position, so a deletion shifts those behind it, and much of what is checked is that names,
 * weighting and synonyms follow that shift.
 */
#include "study/Estudi.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/CodigoVir.h"
#include "model/VariableFisica.h"
#include "model/VariableSinonimo.h"
#include "shell/RecordingShell.h"
#include "study/ProgramSettings.h"
#include "study/Workspace.h"

namespace {

// A study in a workspace and settings folder of its own; conditions compile
// when they hold ">" or "=" (logical) and fail when they hold "?".
class EstudiTest : public ::testing::Test {
protected:
    void SetUp() override {
        char plantilla[] = "/tmp/estudi-XXXXXX";
        ASSERT_NE(mkdtemp(plantilla), nullptr);
        carpeta_ = plantilla;
        ajustes_ = std::make_unique<ScopedSettingsFolder>(carpeta_);
        // Installing returns the compiler that was in place, kept so that TearDown can put it
        // back; otherwise later tests would compile with this lambda.
        anterior_ = InstalarCompiladorCondiciones([](const std::string& c) {
            TCondicionCompilada r;
            r.sinErrores = c.find('?') == std::string::npos;
            // A text with neither sign compiles but is not logical. "EDAD+1" thus has no errors
            // and result type 1, which a jump refuses and a code base accepts.
            r.tipoResultado = c.find_first_of(">=") != std::string::npos ? kTipoResultadoLogico : 1;
            r.codigo = "C:" + c;
            return r;
        });
        estudio_ = std::make_unique<TEstudi>();
    }
    void TearDown() override {
        // The study goes first, while the compiler and the settings folder it was created under
        // are still in place; the rest is undone in reverse order of SetUp.
        estudio_.reset();
        InstalarCompiladorCondiciones(anterior_);
        ajustes_.reset();
        std::filesystem::remove_all(carpeta_);
    }
    TEstudi& E() { return *estudio_; }
    // Names in list order, so one comparison checks the spelling, the number of variables and
    // their positions.
    std::vector<std::string> Nombres() {
        std::vector<std::string> n;
        for (int i = 0; i < E().NumVariables(); ++i) n.push_back(E().NombreVariable(i));
        return n;
    }
    static TIntegerList Lista(std::initializer_list<int> items) {
        TIntegerList l;
        for (int i : items) l.Anadir(i);
        return l;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
    std::string carpeta_;
    std::unique_ptr<ScopedSettingsFolder> ajustes_;
    FuncionCompilarCondicion anterior_;
    std::unique_ptr<TEstudi> estudio_;
};

TEST_F(EstudiTest, ANewStudyIsEmpty) {
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_EQ(E().NumRegistros(), 0);
    EXPECT_FALSE(E().Modificado);
    EXPECT_EQ(E().TipoExportacion, 1);
    EXPECT_EQ(E().ColumnasTarjeta, 80);
    EXPECT_EQ(E().TarjetasRegistro, 8);
    EXPECT_EQ(E().Seleccion().Nombre(), "REG_ACT");
    // A position that does not exist gives null here and an empty text from NombreVariable, both
    // for an empty study and for a negative index.
    EXPECT_EQ(E().VariablePorIndice(0), nullptr);
    EXPECT_EQ(E().VariablePorIndice(-1), nullptr);
    EXPECT_EQ(E().NombreVariable(3), "");
}

TEST_F(EstudiTest, UniqueNamesGetANumberedSuffix) {
    E().CrearVariable("AGE", 3);
    E().CrearVariable("AGE", 3);
    // Names are compared without regard to case and stored in capitals, so "age" clashes with AGE
    // and, since AGE_1 is taken, becomes AGE_2.
    E().CrearVariable("age", 3);
    E().CrearVariable("A-B.C", 1);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"AGE", "AGE_1", "AGE_2", "A_B_C"}));
}

TEST_F(EstudiTest, NamesAreNormalisedBeforeTheUniquenessTest) {
    E().CrearVariable("A_B", 1);
    // The hyphen turns into an underscore first, giving A_B, which is taken. Testing uniqueness on
    // the raw text would let the same stored name in twice.
    E().CrearVariable("A-B", 1);
    E().CrearVariable("a.b", 1);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A_B", "A_B_1", "A_B_2"}));
}

// A name and its suffix share the twenty characters. When they do not fit together, the name gives
// up as many characters as the suffix has: 20 - 2 = 18 letters before "_1" and 20 - 3 = 17 before
// "_10". The nineteen-letter name likewise keeps 17, so its result has nineteen characters, not
// twenty.
TEST_F(EstudiTest, LongNamesAreCutToTwentyCharacters) {
    const std::string veinte = "ABCDEFGHIJKLMNOPQRST";
    E().CrearVariable(veinte + "XYZ", 1);
    for (int i = 0; i < 10; ++i) E().CrearVariable(veinte, 1);
    EXPECT_EQ(E().NombreVariable(0), veinte);
    EXPECT_EQ(E().NombreVariable(1), veinte.substr(0, 18) + "_1");
    EXPECT_EQ(E().NombreVariable(10), veinte.substr(0, 17) + "_10");
    const std::string diecinueve = veinte.substr(0, 19);
    E().CrearVariable(diecinueve, 1);
    const int i = E().CrearVariable(diecinueve, 1);
    EXPECT_EQ(E().NombreVariable(i), diecinueve.substr(0, 17) + "_1");
}

TEST_F(EstudiTest, ANameTheFormulaLanguageCannotReadCreatesNothingAndSaysWhy) {
    struct Caso {
        const char* nombre;
        const char* motivo;
    };
    const Caso casos[] = {
        {"Y", "El nombre de la variable es una palabra del lenguaje de fórmulas: Y"},
        {"HORAS", "El nombre de la variable es una palabra del lenguaje de fórmulas: HORAS"},
        {"1X", "El nombre de la variable debe empezar por una letra de la A a la Z o por \"$\"."},
        {"", "El nombre de la variable está vacío."},
        {"A B", "El nombre de la variable no admite el carácter \" \""},
    };
    for (const Caso& c : casos) {
        // The notices of the previous name are dropped so that the count of exactly one belongs to
        // this name.
        shell_.Limpiar();
        EXPECT_EQ(E().CrearVariable(c.nombre, 3), -1) << c.nombre;
        ASSERT_EQ(shell_.Avisos().size(), 1u) << c.nombre;
        EXPECT_EQ(shell_.Avisos()[0].texto, c.motivo);
    }
    EXPECT_EQ(E().NumVariables(), 0);
    std::string legible;
    // NombreLegible does not refuse a reserved word but proposes a usable variant, here in
    // capitals with a suffix. A letter outside A to Z, as in the last check, has no such repair
    // and the call returns false.
    EXPECT_TRUE(E().NombreLegible("horas", legible));
    EXPECT_EQ(legible, "HORAS_1");
    EXPECT_FALSE(E().NombreLegible("PROVINÇIA", legible));
}

TEST_F(EstudiTest, ATypeWithoutAClassCreatesNothing) {
    // The type numbers run from 1 to 16, so 0, 17 and -1 lie just outside. A refused creation
    // returns -1 and must leave neither a variable nor a reserved name behind.
    for (int tipo : {0, 17, -1}) EXPECT_EQ(E().CrearVariable("X", tipo), -1) << tipo;
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_EQ(E().CrearSinonimo("S", true, nullptr), -1);
    // The name stays free.
    EXPECT_EQ(E().CrearVariable("X", 1), 0);
    EXPECT_EQ(E().NombreVariable(0), "X");
    EXPECT_EQ(E().IndiceVariable("x"), 0);
}

TEST_F(EstudiTest, EveryTypeNumberCreatesItsClass) {
    // Created first because the synonym made for type 12 needs an existing variable to point at,
    // and because its three records show that adding further variables leaves the record count
    // alone.
    ASSERT_EQ(E().CrearVariable("BASE", 1), 0);
    for (int r = 0; r < 3; ++r) E().AnadirRegistro(true);
    for (int tipo = 1; tipo <= 16; ++tipo) {
        SCOPED_TRACE(tipo);
        const int i = E().CrearVariable("V" + std::to_string(tipo), tipo);
        ASSERT_GE(i, 0);
        EXPECT_EQ(E().Variable(i)->TipoVisual(), tipo);
        // Computed kinds and synonyms hold no values of their own.
        EXPECT_EQ(E().Variable(i)->TieneDatos(), tipo != 12 && tipo != 13 && tipo != 14);
    }
    // The synonym of the type table targets the first variable.
    const auto* s = dynamic_cast<const TVariableSinonimo*>(E().Variable(E().IndiceVariable("V12")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Destino(), E().VariablePorIndice(0));
    EXPECT_EQ(E().NumRegistros(), 3);
}

TEST_F(EstudiTest, ASynonymReadsThroughItsTarget) {
    const int edad = E().CrearVariable("EDAD", 3);
    E().AnadirRegistro(true);
    E().EscribirValor(0, edad, "42");
    const int s = E().CrearSinonimo("ANYOS", true, E().VariablePorIndice(edad));
    ASSERT_EQ(s, 1);
    EXPECT_EQ(E().LeerValor(0, s), "42");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, s), 42.0);
    // The data type is the target's, 3, although the synonym itself is a variable of another
    // visual type.
    EXPECT_EQ(E().TipoDato(s), 3);
    // Writing through a synonym stores nothing.
    E().EscribirValor(0, s, "7");
    EXPECT_EQ(E().LeerValor(0, edad), "42");
}

TEST_F(EstudiTest, ASynonymNeedsAVariableOfThisStudyThatIsNoSynonym) {
    TEstudi otro;
    otro.CrearVariable("FUERA", 1);
    E().CrearVariable("A", 1);
    // The pointer is valid but belongs to another study, so it is refused; a synonym's target has
    // to be owned by the study that holds the synonym.
    EXPECT_EQ(E().CrearSinonimo("S", true, otro.VariablePorIndice(0)), -1);
    const int s = E().CrearSinonimo("S", true, E().VariablePorIndice(0));
    ASSERT_EQ(s, 1);
    // Chains are refused: the target must be a variable proper, so reading through a synonym takes
    // one step.
    EXPECT_EQ(E().CrearSinonimo("S2", true, E().VariablePorIndice(s)), -1);
    EXPECT_EQ(E().NumVariables(), 2);
}

// A target (0) with two synonyms, a variable between them.
class BorrarConSinonimosTest : public EstudiTest {
protected:
    void SetUp() override {
        // Has to run first, since E() dereferences the study that the base SetUp creates. The
        // variables then stand at 0 EDAD, 1 S1, 2 OTRA and 3 S2, so deleting the target with its
        // synonyms has to cope with positions that shift in between.
        EstudiTest::SetUp();
        E().CrearVariable("EDAD", 3);
        E().CrearSinonimo("S1", true, E().VariablePorIndice(0));
        E().CrearVariable("OTRA", 1);
        E().CrearSinonimo("S2", true, E().VariablePorIndice(0));
    }
};

TEST_F(BorrarConSinonimosTest, YesDeletesTheSynonymsToo) {
    // The answer is queued before the call, because the question is asked and answered inside
    // BorrarVariable.
    shell_.AgregarRespuesta(kRespuestaSi);
    EXPECT_TRUE(E().BorrarVariable(0));
    EXPECT_EQ(Nombres(), std::vector<std::string>{"OTRA"});
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].tipo, TipoAviso::Pregunta);
    EXPECT_NE(shell_.Avisos()[0].texto.find("S1, S2"), std::string::npos);
}

TEST_F(BorrarConSinonimosTest, NoKeepsEverythingAndSaysWhy) {
    shell_.AgregarRespuesta(kRespuestaNo);
    EXPECT_FALSE(E().BorrarVariable(0));
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "S1", "OTRA", "S2"}));
    // The question comes first and the explanation second. Besides the names, the target pointer
    // is checked below, since a deletion abandoned half-way could leave S1 without it.
    ASSERT_EQ(shell_.Avisos().size(), 2U);
    EXPECT_EQ(shell_.Avisos()[1].tipo, TipoAviso::Informacion);
    const auto* s = dynamic_cast<const TVariableSinonimo*>(E().Variable(1));
    EXPECT_EQ(s->Destino(), E().VariablePorIndice(0));
}

TEST_F(BorrarConSinonimosTest, DeletingAVariableNoSynonymTargetsAsksNothing) {
    // No answer is queued here: OTRA has no synonyms, so no question may appear.
    EXPECT_TRUE(E().BorrarVariable(2));
    EXPECT_TRUE(shell_.Avisos().empty());
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"EDAD", "S1", "S2"}));
}

TEST_F(BorrarConSinonimosTest, RemovingTheTargetLeavesTheSynonymsWithoutOne) {
    E().AnadirRegistro(true);
    E().EscribirValor(0, 0, "5");
    // EliminarVariable asks nothing and keeps the synonyms. S1 moves to position 0 and its target
    // becomes null instead of pointing to a destroyed variable, so it reads as an empty text and
    // as the absent value.
    E().EliminarVariable(0);
    const auto* s = dynamic_cast<const TVariableSinonimo*>(E().Variable(0));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Destino(), nullptr);
    EXPECT_EQ(E().LeerValor(0, 0), "");
    EXPECT_DOUBLE_EQ(E().ValorNumerico(0, 0), kValorAusente);
    int indice = 0;
    // Starts at -1 so that the 0 expected afterwards shows that the call wrote it: the name is
    // still known, but without a target it has value class 0.
    int clase = -1;
    EXPECT_TRUE(E().ResolverNombre("S1", indice, clase));
    EXPECT_EQ(clase, 0);
    EXPECT_TRUE(E().SinonimosDe(E().VariablePorIndice(1)).empty());
}

TEST_F(EstudiTest, ANewVariableReadsEmptyInEveryRecord) {
    // The record count comes from the first stored variable, whether or not
    // a computed one comes before it.
    for (const bool calculadaPrimero : {false, true}) {
        SCOPED_TRACE(calculadaPrimero);
        estudio_ = std::make_unique<TEstudi>();
        E().Opciones.DlgCodNoDef = TVariableFisica::kAceptarYAnadir;
        // Placed first in one of the two rounds. It holds no values of its own, so the study still
        // has zero records, and the count must come from A once that exists.
        if (calculadaPrimero) E().CrearVariable("W", 14);
        EXPECT_EQ(E().NumRegistros(), 0);
        E().CrearVariable("A", 1);
        for (int r = 0; r < 50; ++r) E().AnadirRegistro(true);
        const int num = E().CrearVariable("N", 3);
        const int orden = E().CrearVariable("ORDEN", 9);
        auto* f = dynamic_cast<TVariableFisica*>(E().Variable(num));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->NumRegistros(), 50);
        // The study's option is copied into the new variable at creation.
        EXPECT_EQ(f->CodigosNoExistentes, TVariableFisica::kAceptarYAnadir);
        for (int r = 0; r < 50; ++r) EXPECT_TRUE(E().EsVacio(r, num));
        // The order variable counts records from 1, so record 49 reads 50.
        EXPECT_DOUBLE_EQ(E().ValorNumerico(49, orden), 50.0);
        EXPECT_EQ(E().NumRegistros(), 50);
    }
}

TEST_F(EstudiTest, NewVariablesAreMarkedInThisProductsMode) {
    // The mode is read from the workspace when the variable is created: in mode 1 the new
    // variable's text is "*", in mode 0 it is empty. Changing the mode afterwards leaves A as it
    // was.
    ws_.Get().ModoPrograma = 1;
    E().CrearVariable("A", 1);
    ws_.Get().ModoPrograma = 0;
    E().CrearVariable("B", 1);
    EXPECT_EQ(E().Variable(0)->Texto(), "*");
    EXPECT_EQ(E().Variable(1)->Texto(), "");
    EXPECT_TRUE(E().Modificado);
}

TEST_F(EstudiTest, NewVariablesTakeTheOptionForUndefinedCodes) {
    E().Opciones.DlgCodNoDef = 2;
    const int i = E().CrearVariable("A", 1);
    EXPECT_EQ(dynamic_cast<TVariableFisica*>(E().Variable(i))->CodigosNoExistentes, 2);
    // A new variable belongs to no group, which is reported as -1.
    EXPECT_EQ(E().Grupos.GrupoDeVariable(i), -1);
}

TEST_F(EstudiTest, LookupIsTrimmedCaseInsensitiveAndFollowsChanges) {
    E().CrearVariable("EDAD", 3);
    E().CrearVariable("SEXO", 1);
    // The search ignores surrounding blanks and case, and it must keep up with changes: after the
    // rename the old name finds nothing, and after deleting position 0 SEXO is found at 0 instead
    // of 1.
    EXPECT_EQ(E().IndiceVariable("  edad "), 0);
    EXPECT_EQ(E().IndiceVariable("SEXO"), 1);
    EXPECT_EQ(E().IndiceVariable("PESO"), -1);
    E().FijarNombreVariable(0, "ANOS");
    EXPECT_EQ(E().IndiceVariable("EDAD"), -1);
    EXPECT_EQ(E().IndiceVariable("anos"), 0);
    E().BorrarVariable(0);
    EXPECT_EQ(E().IndiceVariable("SEXO"), 0);
    EXPECT_EQ(E().IndiceVariable("ANOS"), -1);
    E().CrearVariable("EDAD", 3);
    EXPECT_EQ(E().IndiceVariable("EDAD"), 1);
}

TEST_F(EstudiTest, ANameLeftByAVariableRenamedOnItsOwnIsFreeAgain) {
    E().CrearVariable("EDAD", 3);
    E().CrearVariable("SEXO", 1);
    // Renames the variable directly instead of through FijarNombreVariable. Lookups and the test
    // for free names must still go by the current name, so EDAD can be given out again while SEXO,
    // still in use, gets a suffix.
    E().Variable(0)->SetNombre("ANOS");
    EXPECT_EQ(E().NombreVariable(E().CrearVariable("edad", 3)), "EDAD");
    EXPECT_EQ(E().IndiceVariable("EDAD"), 2);
    EXPECT_EQ(E().IndiceVariable("ANOS"), 0);
    EXPECT_EQ(E().NombreVariable(E().CrearVariable("SEXO", 1)), "SEXO_1");
    EXPECT_EQ(E().IndiceVariable("SEXO"), 1);
}

TEST_F(EstudiTest, WeightingFollowsItsVariableOnDeletion) {
    for (const char* n : {"A", "B", "PESO"}) E().CrearVariable(n, 3);
    // VarPon is a position, not a name. Deleting variable 0 moves PESO from 2 to 1 and VarPon with
    // it; deleting PESO itself sets VarPon to -1 and switches the weighting off.
    E().Opciones.VarPon = 2;
    E().Opciones.Pon = true;
    E().BorrarVariable(0);
    EXPECT_EQ(E().Opciones.VarPon, 1);
    EXPECT_TRUE(E().Opciones.Pon);
    E().BorrarVariable(1);
    EXPECT_EQ(E().Opciones.VarPon, -1);
    EXPECT_FALSE(E().Opciones.Pon);
}

TEST_F(EstudiTest, RemovingHandsTheVariableOver) {
    E().CrearVariable("A", 3);
    E().CrearVariable("B", 3);
    // Ownership passes to the caller and the study forgets the variable, while an invalid position
    // gives null. AnadirVariable takes ownership back and appends at the end, so A, once at 0,
    // returns at 1 behind B.
    std::unique_ptr<TVariable> v = E().QuitarVariable(0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Nombre(), "A");
    EXPECT_EQ(E().QuitarVariable(5), nullptr);
    EXPECT_EQ(E().AnadirVariable(std::move(v)), 1);
    EXPECT_EQ(E().IndiceVariable("A"), 1);
    E().EliminarVariable(0);
    // A position that does not exist is ignored, so A survives.
    E().EliminarVariable(7);
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A"}));
}

// One name with the expected return value, variable position and value class.
struct CasoResolver {
    const char* nombre;
    bool conocido;
    int indice;
    int clase;
};

class ResolverNombreTest : public EstudiTest, public ::testing::WithParamInterface<CasoResolver> {};

TEST_P(ResolverNombreTest, NamesOfTheCompiler) {
    E().CrearVariable("EDAD", 3);
    E().CrearVariable("SEXO", 1);
    E().CrearVariable("ACTIVO", 16);
    // Both outputs start at 99, a value no known name here produces. The unknown names expect 99
    // again, so a failed search must leave its outputs untouched.
    int indice = 99;
    int clase = 99;
    const CasoResolver& c = GetParam();
    EXPECT_EQ(E().ResolverNombre(c.nombre, indice, clase), c.conocido);
    EXPECT_EQ(indice, c.indice);
    EXPECT_EQ(clase, c.clase);
}

// Two names resolve without being variables of the list and use negative positions: -1 for the
// selection and -2 for the result. ACTIVO has type 16 but class 14, so type and class are
// different numbers. The blank in " SEXO" makes the search fail, although IndiceVariable would
// trim it.
INSTANTIATE_TEST_SUITE_P(Casos, ResolverNombreTest,
                         ::testing::Values(CasoResolver{"reg_act", true, -1, 14},
                                           CasoResolver{"Result", true, -2, 3},
                                           CasoResolver{"sexo", true, 1, 1},
                                           CasoResolver{"ACTIVO", true, 2, 14},
                                           CasoResolver{"PESO", false, 99, 99},
                                           CasoResolver{" SEXO", false, 99, 99}));

TEST_F(EstudiTest, TheCompilerFindsNamesAfterRenamesAndDeletions) {
    E().CrearVariable("EDAD", 3);
    E().CrearVariable("SEXO", 1);
    E().CrearVariable("ZONA", 1);
    E().FijarNombreVariable(1, "GENERO");
    // EDAD goes after the rename, so GENERO moves from 1 to 0 and ZONA from 2 to 1. The compiler's
    // search has to give these new positions and forget both old names.
    E().EliminarVariable(0);
    int indice = 99;
    int clase = 99;
    EXPECT_FALSE(E().ResolverNombre("SEXO", indice, clase));
    EXPECT_FALSE(E().ResolverNombre("EDAD", indice, clase));
    EXPECT_TRUE(E().ResolverNombre("genero", indice, clase));
    EXPECT_EQ(indice, 0);
    EXPECT_TRUE(E().ResolverNombre("ZONA", indice, clase));
    EXPECT_EQ(indice, 1);
}

// The next number follows the last matching variable in list order, not the highest: after 1, 2,
// X, 7 and 4 the answer is 5. The name is only proposed, not created. A long base is cut to 17
// letters, so that "$", the letters and "_1" fill twenty characters.
TEST_F(EstudiTest, FreeNamesCountFromTheLastInListOrder) {
    EXPECT_EQ(E().NombreVariableLibre("TOTAL"), "$TOTAL_1");
    E().CrearVariable("$TOTAL_1", 3);
    E().CrearVariable("$TOTAL_2", 3);
    EXPECT_EQ(E().NombreVariableLibre("TOTAL"), "$TOTAL_3");
    E().CrearVariable("$TOTAL_X", 3);
    E().CrearVariable("$TOTAL_7", 3);
    E().CrearVariable("$TOTAL_4", 3);
    EXPECT_EQ(E().NombreVariableLibre("TOTAL"), "$TOTAL_5");
    EXPECT_EQ(E().NombreVariableLibre("ABCDEFGHIJKLMNOPQRSTUV"), "$ABCDEFGHIJKLMNOPQ_1");
}

TEST_F(EstudiTest, UnusedNamesAppendACounterAfterASeparator) {
    EXPECT_EQ(E().NombreNoUsado("X"), "X");
    E().CrearVariable("X", 3);
    E().CrearVariable("X_1", 3);
    // The clash is found regardless of case, but the proposal keeps the letters as they were
    // given: X and X_1 are taken, so "x" becomes x_2.
    EXPECT_EQ(E().NombreNoUsado("x"), "x_2");
    E().CrearVariable("S_1", 3);
    EXPECT_EQ(E().NombreNoUsado("S_1"), "S_1_1") << "never S_11, another code's name";
}

TEST_F(EstudiTest, SameTypeReportsWhereItStopped) {
    E().CrearVariable("A", 3);
    E().CrearVariable("B", 3);
    E().CrearVariable("C", 1);
    int primero = 0;
    int ultimo = 0;
    EXPECT_TRUE(E().MismoTipo(Lista({}), primero, ultimo));
    // An empty list counts as one type, and a position outside the study is passed over, so {-1,
    // 2} has just one variable to compare.
    EXPECT_TRUE(E().MismoTipo(Lista({-1, 2}), primero, ultimo));
    EXPECT_TRUE(E().MismoTipo(Lista({0, 1}), primero, ultimo));
    EXPECT_EQ(ultimo, 1);
    EXPECT_FALSE(E().MismoTipo(Lista({1, 2, 0}), primero, ultimo));
    // On a mismatch the two outputs name the pair that differs: 1 has type 3 and 2 has type 1. The
    // search stops there and does not reach 0.
    EXPECT_EQ(primero, 1);
    EXPECT_EQ(ultimo, 2);
}

TEST_F(EstudiTest, CountingByValueClass) {
    for (int tipo : {1, 3, 4, 9, 10, 16}) E().CrearVariable("V", tipo);
    // A mask with one bit for each value class. The four matches are the variables of types 3, 4,
    // 9 and 10; type 1 has a class outside the mask, and type 16 is counted under bit 14.
    const std::uint16_t numericas = (1U << 3) | (1U << 4) | (1U << 8);
    EXPECT_EQ(E().NumVariablesDeClases(numericas), 4);
    EXPECT_EQ(E().NumVariablesDeClases(1U << 14), 1);
    EXPECT_EQ(E().NumVariablesDeClases(0), 0);
}

TEST_F(EstudiTest, CopyingTakesTheDefinitionButNoValues) {
    TEstudi otro;
    const int i = otro.CrearVariable("SEXO", 1);
    otro.Variable(i)->AnadirCodigo("Hombre", "1");
    otro.AnadirRegistro(true);
    otro.EscribirValor(0, i, "1");
    E().CrearVariable("SEXO", 3);
    // This study has two records and the source only one, so the copy has to be sized for its new
    // study. Both records must read empty, although the source holds a "1".
    E().AnadirRegistro(true);
    E().AnadirRegistro(true);
    const int copia = E().CopiarVariable(otro.VariablePorIndice(i));
    ASSERT_EQ(copia, 1);
    // The copy follows the usual naming rule. SEXO exists here, even with another type, so the
    // copy becomes SEXO_1, and its codes come along.
    EXPECT_EQ(E().NombreVariable(copia), "SEXO_1");
    EXPECT_EQ(E().Variable(copia)->TipoVisual(), 1);
    EXPECT_EQ(E().Variable(copia)->NumCodigos(), 1);
    EXPECT_EQ(E().IndiceVariable("SEXO_1"), copia);
    for (int r = 0; r < 2; ++r) EXPECT_TRUE(E().EsVacio(r, copia));
    EXPECT_EQ(E().CopiarVariable(nullptr), -1);
}

// A synonym or an expression is copied only where what it refers to exists;
// otherwise the user is told and nothing is added.
TEST_F(EstudiTest, CopyingNeedsTheVariablesTheCopyRefersTo) {
    TEstudi otro;
    const int edad = otro.CrearVariable("EDAD", 3);
    const int sinonimo = otro.CrearSinonimo("ALIAS", false, otro.VariablePorIndice(edad));
    const int doble = otro.CrearVariable("DOBLE", 13);
    otro.Variable(doble)->SetTexto2("EDAD*2");
    ASSERT_EQ(otro.Variable(doble)->Texto2(), "EDAD*2");
    // Without this variable the study would be empty; with it, the name list below shows that the
    // refused copies neither added nor removed anything.
    E().CrearVariable("P1", 1);

    EXPECT_EQ(E().CopiarVariable(otro.VariablePorIndice(sinonimo)), -1);
    EXPECT_EQ(E().CopiarVariable(otro.VariablePorIndice(doble)), -1);
    EXPECT_EQ(Nombres(), std::vector<std::string>{"P1"});
    ASSERT_EQ(shell_.Avisos().size(), 2U);
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Sinónimo");
    EXPECT_EQ(shell_.Avisos()[0].texto, "La variable sinónimo ALIAS necesita\rtener la variable referenciada EDAD");
    EXPECT_EQ(shell_.Avisos()[1].titulo, "Expr. Arit.");
    EXPECT_EQ(shell_.Avisos()[1].texto, "La variable expresión DOBLE necesita\rtener la variable referenciada EDAD");

    // With EDAD here, both copies refer to it.
    const int aqui = E().CrearVariable("EDAD", 3);
    const int copiaSinonimo = E().CopiarVariable(otro.VariablePorIndice(sinonimo));
    ASSERT_GE(copiaSinonimo, 0);
    // The copied synonym must point to the EDAD of this study. Keeping the source's pointer would
    // tie it to a variable owned by another study.
    EXPECT_EQ(static_cast<const TVariableSinonimo*>(E().Variable(copiaSinonimo))->Destino(), E().VariablePorIndice(aqui));
    const int copiaDoble = E().CopiarVariable(otro.VariablePorIndice(doble));
    ASSERT_GE(copiaDoble, 0);
    EXPECT_EQ(E().Variable(copiaDoble)->Texto2(), "EDAD*2");
    // Still the two earlier notices, so the successful copies told the user nothing.
    EXPECT_EQ(shell_.Avisos().size(), 2U);
}

TEST_F(EstudiTest, ClosingEmptiesTheStudyButKeepsTheModifiedFlag) {
    E().CrearVariable("A", 3);
    E().AnadirBase("B", "A>1");
    E().Codigo = "EST";
    E().Opciones.VarPon = 0;
    E().Modificado = true;
    // VaciarVariables drops the variables and bases and resets the file name but keeps the study's
    // code, whereas Cerrar further down clears the code as well. Neither touches the modified flag
    // or the weighting position; the flag falls only with Reiniciar.
    EXPECT_TRUE(E().VaciarVariables());
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_EQ(E().NumBases(), 0);
    EXPECT_EQ(E().Codigo, "EST");
    EXPECT_EQ(E().NombreFichero, "(Sin título)");
    E().CrearVariable("A", 3);
    EXPECT_TRUE(E().Cerrar());
    EXPECT_EQ(E().NumVariables(), 0);
    EXPECT_EQ(E().IndiceVariable("A"), -1);
    EXPECT_EQ(E().Codigo, "");
    EXPECT_TRUE(E().Modificado);
    EXPECT_EQ(E().Opciones.VarPon, 0);
    E().Reiniciar();
    EXPECT_FALSE(E().Modificado);
}

TEST_F(EstudiTest, TypeNamesBothWays) {
    std::string texto = "sin cambio";
    // A number above 16 has no name, and the text passed in stays as it was.
    NombreTipoVariable(17, texto);
    EXPECT_EQ(texto, "sin cambio");
    NombreTipoVariable(16, texto);
    EXPECT_EQ(texto, "Lógica");
    for (int tipo = 0; tipo <= 16; ++tipo) {
        NombreTipoVariable(tipo, texto);
        // Numbers 0 to 16 each have a name that leads back to the same number. The reverse search
        // is exact about case, so "lógica" is unknown and gives 0.
        EXPECT_EQ(TipoVariableDeNombre(texto), tipo) << texto;
    }
    EXPECT_EQ(TipoVariableDeNombre("lógica"), 0);
    EXPECT_EQ(TipoVariableDeNombre("Hora de grabación"), 15);
}

// ---- entry rules

TEST_F(EstudiTest, JumpsAddedWithCompileNeedAValidTargetAndCondition) {
    E().CrearVariable("EDAD", 3);
    EXPECT_TRUE(E().AnadirSalto(0, "?", "EDAD>18", true, "mayores"));
    // With the compile flag set, the target must be "?" or a usable variable name and the
    // condition must be logical. "EDAD+1" compiles but is not logical. With the flag off, the same
    // bad target and condition are stored as given.
    EXPECT_FALSE(E().AnadirSalto(0, "1X", "EDAD>18", true, ""));
    EXPECT_FALSE(E().AnadirSalto(0, "?", "EDAD+1", true, ""));
    EXPECT_TRUE(E().AnadirSalto(0, "1X", "EDAD+1", false, "sin compilar"));
    ASSERT_EQ(E().NumSaltos(0), 2);
    EXPECT_EQ(E().VariableDestinoSalto(0, 0), "?");
    EXPECT_EQ(E().CondicionSalto(0, 0), "EDAD>18");
    EXPECT_EQ(E().ComentarioSalto(0, 0), "mayores");
    EXPECT_EQ(E().VariableDestinoSalto(0, 1), "1X");
    // A jump is found only when both target and condition match. It sits at 1 because the two
    // refused ones took up no position.
    EXPECT_EQ(E().IndiceSalto(0, "1X", "EDAD+1"), 1);
    EXPECT_EQ(E().IndiceSalto(0, "?", "EDAD>19"), -1);
}

TEST_F(EstudiTest, ChangingAJumpToABadConditionEmptiesIt) {
    E().CrearVariable("EDAD", 3);
    E().AnadirSalto(0, "?", "EDAD>18", true, "");
    // The comment comes before the condition here, while AnadirSalto takes the condition first;
    // both are strings, so swapping them would compile. When the new condition fails, target and
    // condition are emptied, but the comment is stored all the same.
    E().CambiarSalto(0, 0, "?", true, "nuevo", "EDAD?");
    EXPECT_EQ(E().VariableDestinoSalto(0, 0), "");
    EXPECT_EQ(E().CondicionSalto(0, 0), "");
    EXPECT_EQ(E().ComentarioSalto(0, 0), "nuevo");
    // There is no jump 5, so the call changes nothing and adds nothing.
    E().CambiarSalto(0, 5, "?", true, "", "EDAD>1");
    EXPECT_EQ(E().NumSaltos(0), 1);
}

TEST_F(EstudiTest, FiltersAreKeptApartFromJumps) {
    E().CrearVariable("EDAD", 3);
    EXPECT_TRUE(E().AnadirFiltro(0, "EDAD", "EDAD>18", true, "f"));
    EXPECT_EQ(E().NumFiltros(0), 1);
    EXPECT_EQ(E().NumSaltos(0), 0);
    // Filters share the jumps' class and are told apart by this mark, yet they are counted and
    // numbered in their own list.
    EXPECT_EQ(E().Filtro(0, 0)->Clase(), TSalto::kFiltro);
    EXPECT_EQ(E().VariableFiltro(0, 0), "EDAD");
    E().CambiarFiltro(0, 0, "EDAD", false, "g", "EDAD>2");
    EXPECT_EQ(E().CondicionFiltro(0, 0), "EDAD>2");
    EXPECT_EQ(E().ComentarioFiltro(0, 0), "g");
    EXPECT_EQ(E().IndiceFiltro(0, "EDAD", "EDAD>2"), 0);
    // A position without a filter is ignored, which lets the next call still find filter 0.
    E().BorrarFiltro(0, 3);
    E().BorrarFiltro(0, 0);
    EXPECT_EQ(E().NumFiltros(0), 0);
}

TEST_F(EstudiTest, ChangingACheckToABadConditionKeepsTheOldOne) {
    E().CrearVariable("EDAD", 3);
    EXPECT_TRUE(E().AnadirControl(0, "EDAD>0", true, "positiva", 1));
    EXPECT_FALSE(E().AnadirControl(0, "EDAD?", true, "mala", 0));
    // Unlike a jump, a check keeps its old condition when the new one fails to compile, while the
    // new message and type are stored.
    E().CambiarControl(0, 0, "nueva", 0, true, "EDAD?");
    EXPECT_EQ(E().CondicionControl(0, 0), "EDAD>0");
    EXPECT_EQ(E().MensajeControl(0, 0), "nueva");
    EXPECT_EQ(E().TipoControl(0, 0), 0);
    EXPECT_EQ(E().IndiceControl(0, "EDAD>0"), 0);
    // A check that does not exist also reports type 0, so the type alone does not tell whether
    // there is one.
    EXPECT_EQ(E().TipoControl(0, 4), 0);
    E().BorrarControl(0, 0);
    EXPECT_EQ(E().NumControles(0), 0);
}

TEST_F(EstudiTest, RuleAndBaseChangesMarkTheStudy) {
    E().CrearVariable("EDAD", 3);
    E().Modificado = false;
    // There is no jump to delete and no check to change, so neither call may mark the study; only
    // changes that take place do.
    E().BorrarSalto(0, 0);
    E().CambiarControl(0, 2, "", 0, false, "");
    EXPECT_FALSE(E().Modificado);
    E().AnadirControl(0, "EDAD>1", false, "", 0);
    EXPECT_TRUE(E().Modificado);
    E().Modificado = false;
    E().AnadirBase("B", "EDAD>1");
    EXPECT_TRUE(E().Modificado);
    E().Modificado = false;
    E().BorrarBase(0);
    EXPECT_TRUE(E().Modificado);
}

TEST_F(EstudiTest, RulesOfVariablesOutOfRangeAreEmpty) {
    // The study has no variables yet, so rules are refused even without compiling, and the getters
    // answer with 0, null, an empty text or -1.
    EXPECT_FALSE(E().AnadirSalto(0, "?", "X>1", false, ""));
    EXPECT_FALSE(E().AnadirControl(-1, "X>1", false, "", 0));
    EXPECT_EQ(E().NumSaltos(3), 0);
    EXPECT_EQ(E().Salto(3, 0), nullptr);
    EXPECT_EQ(E().Control(3, 0), nullptr);
    EXPECT_EQ(E().CondicionControl(3, 0), "");
    EXPECT_EQ(E().IndiceSalto(3, "?", ""), -1);
    E().CrearVariable("EDAD", 3);
    // An existing variable with a missing rule behaves differently from a missing variable: Salto
    // throws, where it gave null before. The text getter still returns an empty text.
    EXPECT_THROW(E().Salto(0, 0), std::out_of_range);
    EXPECT_EQ(E().CondicionSalto(0, 0), "");
}

TEST_F(EstudiTest, SameJumpsInAnyOrderButChecksInOrder) {
    for (const char* n : {"A", "B", "C"}) E().CrearVariable(n, 3);
    // Variables 0 and 1 get the same two conditions in opposite order, once as jumps and once as
    // checks, so any difference in the answers comes from how the lists are compared. Variable C
    // has no rules.
    for (int v : {0, 1}) {
        const bool primero = v == 0;
        E().AnadirSalto(v, "?", primero ? "A>1" : "A>2", false, "");
        E().AnadirSalto(v, "?", primero ? "A>2" : "A>1", false, "");
        E().AnadirControl(v, primero ? "A>1" : "A>2", false, "", 0);
        E().AnadirControl(v, primero ? "A>2" : "A>1", false, "", 0);
    }
    EXPECT_TRUE(E().MismosSaltos(Lista({0, 1})));
    EXPECT_FALSE(E().MismosControles(Lista({0, 1})));
    EXPECT_TRUE(E().MismosControles(Lista({0})));
    // An empty list of variables is not the same as anything, while three variables without
    // filters do agree with one another.
    EXPECT_FALSE(E().MismosSaltos(Lista({})));
    EXPECT_FALSE(E().MismosSaltos(Lista({0, 2})));
    EXPECT_TRUE(E().MismosFiltros(Lista({0, 1, 2})));
    EXPECT_TRUE(E().AlgunaConSaltos(Lista({2, 1})));
    EXPECT_FALSE(E().AlgunaConFiltros(Lista({0, 1})));
    EXPECT_TRUE(E().AlgunaConControles(Lista({0})));
}

TEST_F(EstudiTest, GeneratedVariablesAreNotEnteredVariables) {
    E().CrearVariable("ORDEN", 9);
    E().CrearVariable("A", 3);
    E().AnadirSalto(0, "?", "A>1", false, "");
    // Variable 0 does hold a jump, but as a generated variable it is left out. Comparing it with
    // another variable is false for the same reason.
    EXPECT_FALSE(E().AlgunaConSaltos(Lista({0})));
    EXPECT_FALSE(E().MismosSaltos(Lista({0, 1})));
}

TEST_F(EstudiTest, BasesAndRangesOfSeveralVariables) {
    for (const char* n : {"A", "B"}) E().CrearVariable(n, 3);
    for (const char* n : {"B0", "B1", "B2", "B3"}) E().AnadirBase(n, "A>1");
    for (int b : {0, 2}) E().Variable(0)->AnadirBase(b);
    for (int b : {2, 3}) E().Variable(1)->AnadirBase(b);
    // Variable A has bases 0 and 2, B has 2 and 3, so only 2 is common. MismasBases demands equal
    // lists, which fails here but holds for a variable listed twice.
    const TIntegerList comunes = E().BasesComunes(Lista({0, 1}));
    EXPECT_EQ(comunes.Items(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(E().BasesComunes(Lista({})).Count(), 0);
    EXPECT_FALSE(E().MismasBases(Lista({0, 1})));
    EXPECT_TRUE(E().MismasBases(Lista({1, 1})));
    EXPECT_FALSE(E().MismasBases(Lista({})));
    EXPECT_TRUE(E().MismosRangos(Lista({0, 1})));
    E().Variable(0)->AnadirRango("bajo", "1_5");
    EXPECT_FALSE(E().MismosRangos(Lista({0, 1})));
    // A position outside the study makes the comparison false instead of being skipped, as
    // MismoTipo does.
    EXPECT_FALSE(E().MismosRangos(Lista({0, 9})));
}

// ---- bases and code bases

TEST_F(EstudiTest, BasesByNameAndPosition) {
    EXPECT_TRUE(E().AnadirBase("MAYORES", "EDAD>18"));
    // A base whose definition does not compile is still added, but with an empty definition, so
    // the call succeeds and the base keeps its position.
    EXPECT_TRUE(E().AnadirBase("ROTA", "EDAD?"));
    EXPECT_EQ(E().NumBases(), 2);
    EXPECT_EQ(E().NombreBase(0), "MAYORES");
    EXPECT_EQ(E().DefinicionBase(0), "EDAD>18");
    EXPECT_EQ(E().DefinicionBase(1), "");
    EXPECT_EQ(E().NombreBase(7), "");
    EXPECT_EQ(E().IndiceBase("MAYORES"), 0);
    // The plain search respects case; the short one ignores it.
    EXPECT_EQ(E().IndiceBase("mayores"), -1);
    EXPECT_EQ(E().IndiceBaseCorta("mayores"), 0);
    EXPECT_EQ(E().IndiceBaseDefinida("", ""), -1);
    EXPECT_EQ(E().IndiceBaseDefinida("MAYORES", "EDAD>18"), 0);
    // Three answers are possible: the position when name and definition match, -2 when the name
    // exists with another definition, and -1 when there is no such name.
    EXPECT_EQ(E().IndiceBaseDefinida("MAYORES", "EDAD>19"), -2);
    EXPECT_TRUE(E().AnadirOCambiarBase("MAYORES", "EDAD>21", true));
    // With false the definition is stored without compiling, so even a text that would fail is
    // kept as written.
    EXPECT_TRUE(E().AnadirOCambiarBase("NUEVA", "TEXTO?", false));
    EXPECT_EQ(E().DefinicionBase(0), "EDAD>21");
    EXPECT_EQ(E().DefinicionBase(2), "TEXTO?");
    E().BorrarBase(0);
    E().BorrarBase(9);
    // Deleting base 0 moves NUEVA from 2 to 1, while deleting position 9 does nothing.
    EXPECT_EQ(E().IndiceBase("NUEVA"), 1);
    EXPECT_THROW(E().BasePorIndice(5), std::out_of_range);
}

TEST_F(EstudiTest, LongBaseNamesMatchTheirFirstTwentyCharacters) {
    E().AnadirBase("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "A>1");
    EXPECT_EQ(E().IndiceBaseCorta("abcdefghijklmnopqrst"), 0);
    // Only the stored name is shortened to twenty characters, not the text searched for, so the
    // full 26 letters match nothing.
    EXPECT_EQ(E().IndiceBaseCorta("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), -1);
}

TEST_F(EstudiTest, CodeBasesAreAppendedOnlyWhenTheyCompile) {
    // A code base needs no logical result, so "A+1" is accepted. One that fails to compile is not
    // added at all, whereas an ordinary base would be added with an empty definition.
    EXPECT_TRUE(E().AnadirBaseCodigos("X", "A+1"));
    EXPECT_FALSE(E().AnadirBaseCodigos("Y", "A?"));
    EXPECT_EQ(E().NumBasesCodigos(), 1);
    // Ordinary and code bases are separate lists, so both may hold an X. Changing the code base
    // must leave the ordinary one at "B>1".
    E().AnadirBase("X", "B>1");
    EXPECT_TRUE(E().AnadirOCambiarBaseCodigos("X", "C>2", true));
    EXPECT_EQ(E().DefinicionBaseCodigos(0), "C>2");
    EXPECT_EQ(E().DefinicionBase(0), "B>1");
    EXPECT_EQ(E().NombreBaseCodigos(0), "X");
    EXPECT_EQ(E().IndiceBaseCodigos("X"), 0);
    EXPECT_EQ(E().NombreBaseCodigos(3), "");
    E().BorrarBaseCodigos(0);
    EXPECT_EQ(E().NumBasesCodigos(), 0);
}

}  // namespace

namespace {

TEST_F(EstudiTest, DeletingAVariableKeepsTheWeightingOnItsVariable) {
    E().CrearVariable("A", 3);
    E().CrearVariable("B", 3);
    E().CrearVariable("PESO", 3);
    E().Opciones.VarPon = 2;
    E().Opciones.Pon = true;
    // Removes B, which stands before the weighting variable, so PESO moves from 2 to 1. The same
    // call made again then deletes PESO, which ends the weighting.
    ASSERT_TRUE(E().BorrarVariable(1));
    EXPECT_EQ(E().Opciones.VarPon, 1);
    EXPECT_TRUE(E().Opciones.Pon);
    ASSERT_TRUE(E().BorrarVariable(1));
    EXPECT_EQ(E().Opciones.VarPon, -1);
    EXPECT_FALSE(E().Opciones.Pon);
    EXPECT_TRUE(E().Modificado);
}

}  // namespace
