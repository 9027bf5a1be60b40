/*
 * Checks the queries and edits that work on a study's variables, codes, code groups, variable
 * groups and filter bases. Each test starts from a new current study with four variables and adds
 * the codes or groups it needs. Variables, codes and groups are addressed by position, so many
 * checks follow what happens to stored positions when something is renamed, moved or deleted.
 * Refused changes are seen through the return value, and for some of them also through the
 * messages kept by the recording shell.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Lists.h"
#include "model/Variable.h"
#include "shell/RecordingShell.h"
#include "study/ConsultasEstudio.h"
#include "study/Estudi.h"
#include "formula/CompiladorCompartido.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

// A current study with P1 categorical (0), P2 categorical (1), N numeric (2)
// and T text (3).
class ConsultasEstudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        CrearEstudio();
        E().CrearVariable("P1", 1);
        E().CrearVariable("P2", 1);
        E().CrearVariable("N", 3);
        E().CrearVariable("T", 5);
    }
    TEstudi& E() { return EstudioActual(); }
    void Codigos(int variable, std::initializer_list<std::pair<const char*, const char*>> codigos) {
        // The assertion inside ends this helper but not the calling test, which goes on after a
        // refused code with the failure recorded.
        for (const auto& [etiqueta, definicion] : codigos)
            ASSERT_TRUE(AnadirCodigo(E(), variable, etiqueta, definicion)) << etiqueta;
    }
    static TIntegerList Lista(std::initializer_list<int> indices) {
        TIntegerList l;
        for (int i : indices) l.Anadir(i);
        return l;
    }

    ScopedWorkspace ws_;
    RecordingShell shell_;
    // Refers to shell_, so it has to be declared after it and is destroyed first.
    ScopedShell scopedShell_{shell_};
};

TEST_F(ConsultasEstudioTest, VariableQuestionsGiveNeutralAnswersOutOfRange) {
    // The lookup by name ignores case and the spaces around it.
    EXPECT_EQ(E().IndiceVariable("  p1 "), 0);
    EXPECT_EQ(TipoVariable(E(), 2), 3);
    EXPECT_EQ(TipoVariable(E(), 9), 0);
    EXPECT_EQ(TipoVariable(E(), -1), 0);
    EXPECT_EQ(NumVariablesNoCalculadas(E()), 4);
    EXPECT_EQ(NumCodigos(E(), 9), 0);
    EXPECT_EQ(TextoCodigo(E(), 9, 0), "");
    // Visible is the answer for a variable that does not exist, unlike the other queries here,
    // which give zero, empty, false or -1.
    EXPECT_TRUE(CodigoVisible(E(), 9, 0));
    EXPECT_FALSE(AnadirCodigo(E(), 9, "A", "1"));
    EXPECT_EQ(PosicionCodigoEtiqueta(E(), 9, "A"), -1);
    EXPECT_EQ(GrupoDeCodigo(E(), 9, 0), -1);
    EXPECT_EQ(GrupoDeVariable(E(), 9), -1);
}

TEST_F(ConsultasEstudioTest, NamesAreValidWhenCompiledBackUnchangedAndFree) {
    struct Caso {
        int indice;
        const char* nombre;
        bool valido;
    };
    // A variable may keep its own name, so P1 is valid for index 0 and taken for index 1. The
    // other refusals are a leading digit, an inner space and an empty name.
    const Caso casos[] = {
        {0, "P1", true}, {1, "P1", false}, {1, "NUEVA", true}, {1, "1X", false}, {1, "A B", false}, {1, "", false},
    };
    for (const Caso& c : casos) EXPECT_EQ(NombreVariableValido(E(), c.indice, c.nombre), c.valido) << c.nombre;
}

TEST_F(ConsultasEstudioTest, RenamingRefusesTakenNamesWithAMessage) {
    E().Modificado = false;
    // The same name in another case is accepted as a rename and marks the study as modified.
    EXPECT_TRUE(RenombrarVariable(E(), 0, "p1"));
    EXPECT_TRUE(E().Modificado);
    AnadirGrupo(E(), "G1", "grupo");
    // Variables and groups share one set of names, compared without case. The message quotes the
    // stored name G1 and not the typed g1.
    EXPECT_FALSE(RenombrarVariable(E(), 0, "g1"));
    ASSERT_EQ(shell_.Avisos().size(), 1U);
    EXPECT_EQ(shell_.Avisos()[0].texto, "Ya existe un grupo con el nombre G1.");
    EXPECT_EQ(shell_.Avisos()[0].titulo, "Entrada de datos");
    EXPECT_FALSE(RenombrarVariable(E(), 0, " n "));
    EXPECT_EQ(shell_.Avisos().back().texto, "Ya existe una variable con el nombre N.");
    // An invalid name is refused without a message, so the count stays at the two warnings for
    // taken names.
    EXPECT_FALSE(RenombrarVariable(E(), 0, "9Z"));
    EXPECT_EQ(shell_.Avisos().size(), 2U);
    EXPECT_EQ(E().NombreVariable(0), "P1");
    // The name is trimmed and put in capitals before it is stored, and the lookup follows at once:
    // the new name finds index 0 and the old one nothing.
    EXPECT_TRUE(RenombrarVariable(E(), 0, " edad "));
    EXPECT_EQ(E().NombreVariable(0), "EDAD");
    EXPECT_EQ(E().IndiceVariable("EDAD"), 0);
    EXPECT_EQ(E().IndiceVariable("P1"), -1);
}

TEST_F(ConsultasEstudioTest, EveryCodeTheLastIncludedIsCompared) {
    // The sets for variables 0 and 1 differ just in their last code, 2 against 3, so a comparison
    // that stopped one code early would call them equal.
    Codigos(0, {{"A", "1"}, {"B", "2"}});
    Codigos(1, {{"A", "1"}, {"B", "3"}});
    Codigos(2, {{"A", "1"}, {"B", "2"}});
    EXPECT_FALSE(MismosCodigosDos(E(), 0, 1));
    EXPECT_TRUE(MismosCodigosDos(E(), 0, 2));
    // The value -9 is no valid index, so the checks below pass only if the call has written both
    // outputs.
    int primero = -9;
    int ultimo = -9;
    EXPECT_TRUE(MismosCodigos(E(), TIntegerList(), primero, ultimo));
    EXPECT_FALSE(MismosCodigos(E(), Lista({0, 2, 1, 3}), primero, ultimo));
    EXPECT_EQ(primero, 0);
    EXPECT_EQ(ultimo, 1);
    // ultimo holds a variable index and not a position in the list: this list has positions 0 and
    // 1, yet the value expected is 2.
    EXPECT_TRUE(MismosCodigos(E(), Lista({0, 2}), primero, ultimo));
    EXPECT_EQ(ultimo, 2);
    EXPECT_EQ(NumVariablesConCodigos(E()), 3);
}

TEST_F(ConsultasEstudioTest, CodesAreFoundByLabelDefinitionAndValue) {
    // The definition 2_4 covers a range. The value 3 falls inside it and gives position 1, while 5
    // lies between the range and the 7 and gives -1.
    Codigos(0, {{"A", "1"}, {"B", "2_4"}, {"C", "7"}});
    EXPECT_FALSE(AnadirCodigo(E(), 0, "A", "1")) << "a repeated code";
    EXPECT_EQ(PosicionCodigoEtiqueta(E(), 0, "B"), 1);
    // Code labels are compared with case, unlike the names of variables and groups.
    EXPECT_EQ(PosicionCodigoEtiqueta(E(), 0, "b"), -1);
    EXPECT_EQ(PosicionCodigoDefinicion(E(), 0, "7"), 2);
    EXPECT_EQ(CodigoDeValor(E(), "3", 0), 1);
    EXPECT_EQ(CodigoDeValor(E(), "5", 0), -1);
    ModificarCodigo(E(), 0, 2, "D", "8");
    EXPECT_EQ(TextoCodigo(E(), 0, 2), "D");
    EXPECT_EQ(DefinicionCodigo(E(), 0, 2), "8");
    SetCodigoVisible(E(), 0, 1, false);
    EXPECT_FALSE(CodigoVisible(E(), 0, 1));
}

TEST_F(ConsultasEstudioTest, AttachedNumbersBelongToCategoricalVariablesOnly) {
    Codigos(0, {{"A", "1"}, {"B", "2"}});
    Codigos(1, {{"A", "1"}, {"B", "2"}});
    Codigos(2, {{"A", "1"}, {"B", "2"}});
    FijarValorNumericoCodigo(E(), 0, 0, "2,5");
    // Variable 2 is numeric, so the number is not kept and reads back as empty, although the
    // variable does have codes.
    FijarValorNumericoCodigo(E(), 2, 0, "2,5");
    EXPECT_EQ(ValorNumericoCodigo(E(), 0, 0), "2,5");
    EXPECT_EQ(ValorNumericoCodigo(E(), 2, 0), "");
    // One side has a number on its first code and the other has none, which counts as different
    // until both hold 2,5.
    EXPECT_FALSE(MismosValoresNumericos(E(), 0, 1));
    FijarValorNumericoCodigo(E(), 1, 0, "2,5");
    EXPECT_TRUE(MismosValoresNumericos(E(), 0, 1));
}

TEST_F(ConsultasEstudioTest, DichotomyTextsGoBothWays) {
    Codigos(0, {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}});
    struct Caso {
        const char* valor;
        const char* separador;
        const char* dicotomia;
    };
    // There is one digit per code, in code order and not in the order of the answers: 4;9;1 gives
    // 1001, and the 9 is dropped because no code matches it. The & and a text that is not a number
    // both give all zeros.
    const Caso casos[] = {
        {"2;4", ",", "0,1,0,1"}, {"2;4", "", "0101"}, {"&", "", "0000"}, {"abc", "", "0000"}, {"4;9;1", "", "1001"},
    };
    for (const Caso& c : casos) EXPECT_EQ(CadenaDicotomica(E(), 0, c.valor, c.separador), c.dicotomia) << c.valor;
    EXPECT_EQ(ValoresDeDicotomica(E(), 0, "0101"), "2;4");
    EXPECT_EQ(ValoresDeDicotomica(E(), 0, "0000"), "&");
    // A short text is read as 1000 and a long one as its first four digits, 0000, which comes back
    // as the & for no answer.
    EXPECT_EQ(ValoresDeDicotomica(E(), 0, "1"), "1") << "padded with zeros";
    EXPECT_EQ(ValoresDeDicotomica(E(), 0, "000011"), "&") << "cut to the codes";
}

TEST_F(ConsultasEstudioTest, CodeGroupsNeedCodes) {
    // Without codes the call still returns 0, the same value as for a first group that was really
    // added, so the count on the next line is what shows that nothing was stored.
    EXPECT_EQ(AnadirGrupoCodigos(E(), 0, "G", -1), 0);
    EXPECT_EQ(NumGruposCodigos(E(), 0), 0);
    Codigos(0, {{"A", "1"}, {"B", "2"}});
    EXPECT_EQ(AnadirGrupoCodigos(E(), 0, "G", -1), 0);
    // The last argument is the parent group, -1 for none, so H hangs from G.
    EXPECT_EQ(AnadirGrupoCodigos(E(), 0, "H", 0), 1);
    EXPECT_EQ(GrupoPadreGrupoCodigos(E(), 0, 1), 0);
    EXPECT_EQ(PosicionGrupoCodigos(E(), 0, "h"), 1);
    SetGrupoDeCodigo(E(), 0, 1, 1);
    EXPECT_EQ(GrupoDeCodigo(E(), 0, 1), 1);
    SetNombreGrupoCodigos(E(), 0, 1, "K");
    EXPECT_EQ(NombreGrupoCodigos(E(), 0, 1), "K");
    // Removing group 0 moves K from position 1 to 0. The code assigned to it follows to 0, and K,
    // having lost its parent, goes to the top level with -1.
    BorrarGrupoCodigos(E(), 0, 0);
    EXPECT_EQ(NumGruposCodigos(E(), 0), 1);
    EXPECT_EQ(GrupoDeCodigo(E(), 0, 1), 0);
    EXPECT_EQ(GrupoPadreGrupoCodigos(E(), 0, 0), -1);
}

TEST_F(ConsultasEstudioTest, VariableGroupsRefuseTakenAndEmptyNames) {
    AnadirGrupo(E(), "G1", "uno");
    // The name is taken once case is ignored, and the blank name below is refused too, so two of
    // the four groups remain.
    AnadirGrupo(E(), "g1", "otra");
    AnadirGrupo(E(), "  ", "vacío");
    AnadirGrupo(E(), "G2", "dos");
    EXPECT_EQ(NumGrupos(E()), 2);
    EXPECT_EQ(IndiceGrupo(E(), "g2"), 1);
    EXPECT_FALSE(CambiarGrupo(E(), 0, " ", "x"));
    EXPECT_EQ(shell_.Avisos().back().texto, "El nombre del grupo no es válido.");
    EXPECT_FALSE(CambiarGrupo(E(), 0, "P2", "x"));
    EXPECT_EQ(shell_.Avisos().back().texto, "Ya existe una variable con el nombre P2.");
    EXPECT_FALSE(CambiarGrupo(E(), 0, "G2", "x"));
    EXPECT_EQ(shell_.Avisos().back().texto, "Ya existe un grupo con este nombre G2.");
    // Keeping its own name is no clash, so the text of a group can be changed alone.
    EXPECT_TRUE(CambiarGrupo(E(), 0, "G1", "nuevo texto"));
    EXPECT_EQ(TextoGrupo(E(), 0), "nuevo texto");
    EXPECT_TRUE(CambiarGrupo(E(), 0, "G3", "tres"));
    EXPECT_EQ(NombreGrupo(E(), 0), "G3");
}

TEST_F(ConsultasEstudioTest, VariablesBelongToOneGroupAtATime) {
    AnadirGrupo(E(), "G1", "");
    AnadirGrupo(E(), "G2", "");
    // The variable comes first and then the group, so P1 and N both join G2.
    AsignarGrupo(E(), 0, 1);
    AsignarGrupo(E(), 2, 1);
    EXPECT_TRUE(MismoGrupo(E(), Lista({0, 2})));
    EXPECT_FALSE(MismoGrupo(E(), Lista({0, 1})));
    // An empty list does not count as sharing a group, although an empty list does count as having
    // the same codes.
    EXPECT_FALSE(MismoGrupo(E(), TIntegerList()));
    EXPECT_TRUE(GrupoConVariables(E(), 1));
    EXPECT_FALSE(GrupoConVariables(E(), 0));
    EXPECT_FALSE(GrupoConVariables(E(), -1));
    MoverGrupo(E(), 1, 0);
    // Moving G2 to position 0 has to renumber its members, so P1 now reads group 0 where it read
    // 1.
    EXPECT_EQ(GrupoDeVariable(E(), 0), 0);
    BorrarGrupo(E(), 0);
    // Deleting a group frees its variables, which stay in the study without a group.
    EXPECT_EQ(GrupoDeVariable(E(), 0), -1);
    EXPECT_EQ(NumGrupos(E()), 1);
}

TEST_F(ConsultasEstudioTest, MovingAVariableCarriesItsGroupAndTheWeighting) {
    AnadirGrupo(E(), "G1", "");
    AsignarGrupo(E(), 2, 0);
    // The weighting variable is stored as an index, so it has to be renumbered when variables
    // move.
    E().Opciones.VarPon = 2;
    // The order becomes N, P1, P2, T. N takes its group and the weighting along to index 0, and
    // P2, now at index 2, does not pick up the group N had there.
    MoverVariable(E(), 2, 0, false);
    EXPECT_EQ(E().NombreVariable(0), "N");
    EXPECT_EQ(E().NombreVariable(1), "P1");
    EXPECT_EQ(E().NombreVariable(3), "T");
    EXPECT_EQ(E().IndiceVariable("P2"), 2);
    EXPECT_EQ(E().Opciones.VarPon, 0);
    EXPECT_EQ(GrupoDeVariable(E(), 0), 0);
    EXPECT_EQ(GrupoDeVariable(E(), 2), -1);
}

TEST_F(ConsultasEstudioTest, CopiedDefinitionsKeepTheTargetsName) {
    Codigos(0, {{"A", "1"}, {"B", "2"}});
    E().Variable(0)->SetTexto("Etiqueta");
    // Text and codes are copied over while the target keeps its own name, so that both names still
    // lead to their own index.
    ASSERT_TRUE(CopiarDefinicionVariable(E(), *E().VariablePorIndice(0), *E().VariablePorIndice(1), false));
    EXPECT_EQ(E().NombreVariable(1), "P2");
    EXPECT_EQ(E().IndiceVariable("P1"), 0);
    EXPECT_EQ(E().IndiceVariable("P2"), 1);
    EXPECT_EQ(E().Variable(1)->Texto(), "Etiqueta");
    EXPECT_TRUE(MismosCodigosDos(E(), 0, 1));
}

TEST_F(ConsultasEstudioTest, ACopyOntoAnotherKindConvertsTheTargetFirst) {
    Codigos(0, {{"A", "1"}});
    ASSERT_TRUE(CopiarDefinicionVariable(E(), *E().VariablePorIndice(0), *E().VariablePorIndice(2), false));
    // N was numeric and takes the categorical kind of its source. Its position and name stay as
    // they were.
    EXPECT_EQ(TipoVariable(E(), 2), 1);
    EXPECT_EQ(E().NombreVariable(2), "N");
    EXPECT_EQ(NumCodigos(E(), 2), 1);
}

}  // namespace

namespace {

TEST_F(ConsultasEstudioTest, RenamingAVariableRewritesTheFormulasThatNameIt) {
    // The fixture's SetUp does not install the compiler, and this test needs it because it stores
    // a base with a formula.
    InstalarCompiladorCompartido();
    ASSERT_TRUE(E().AnadirOCambiarBase("PRIMEROS", "P1=1", false));
    ASSERT_TRUE(RenombrarVariable(E(), 0, "Q1"));
    EXPECT_EQ(E().NombreVariable(0), "Q1");
    // The base keeps its condition under the new name: P1=1 turns into Q1=1.
    EXPECT_EQ(E().DefinicionBase(0), "Q1=1");
    EXPECT_TRUE(E().Modificado);
}

}  // namespace
