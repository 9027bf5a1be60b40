/*
 * Checks the free functions that act on the current study against the study objects themselves.
 * Tests begin with an empty workspace, create, select or free studies, and look at which entry the
 * accessors now reach. The fixture's workspace is the shared state: it holds the list of studies,
 * the first study, the program mode and the shared compiler, which is bound to each study made
 * current. Mode and compiler are set before IniciarEstudios, so that the first study is created
 * under them.
 */
#include "study/EstudioActual.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/EntornoEstudios.h"
#include "shell/RecordingShell.h"
#include "study/ProgramSettings.h"

namespace {

// Records every study the shared compiler is bound to.
class CompiladorGrabado : public TCompiladorCompartido {
public:
    explicit CompiladorGrabado(std::vector<TEstudi*>& destino) : destino_(destino) {}
    void AsignarEstudio(TEstudi* estudio) override { destino_.push_back(estudio); }

private:
    std::vector<TEstudi*>& destino_;
};

class EstudioActualTest : public EntornoEstudiosTest {};

TEST_F(EstudioActualTest, StartingMakesOneCurrentStudy) {
    IniciarEstudios();
    ASSERT_EQ(ws_.Get().Estudios.size(), 1U);
    EXPECT_EQ(IndiceEstudio(EntradaEstudioActual()), 0);
    EXPECT_EQ(&EstudioActual(), ws_.Get().PrimerEstudio);
    EXPECT_EQ(EntornoVariables(), &EstudioActual());
}

TEST_F(EstudioActualTest, AFreshWorkspaceGetsAStudyOnFirstUse) {
    // IniciarEstudios is not called here: asking for the number of variables has to create the
    // missing study by itself, and that study then has 0 variables.
    EXPECT_EQ(NumVariables(), 0);
    EXPECT_EQ(ws_.Get().Estudios.size(), 1U);
}

TEST_F(EstudioActualTest, FreeingTheCurrentStudyMakesThePreviousOneCurrent) {
    IniciarEstudios();
    TEntradaEstudio* a = EntradaEstudioActual();
    TEntradaEstudio* b = CrearEstudio();
    TEntradaEstudio* c = CrearEstudio();
    EXPECT_EQ(EntradaEstudioActual(), c);
    SeleccionarEstudio(1);
    EXPECT_EQ(EntradaEstudioActual(), b);
    // Entries a, b and c sit at 0, 1 and 2, so 3 and -1 are out of range and leave b current.
    SeleccionarEstudio(3);
    SeleccionarEstudio(-1);
    EXPECT_EQ(EntradaEstudioActual(), b);
    LiberarEstudio(b);
    EXPECT_EQ(EntradaEstudioActual(), a);
    // c moves down from index 2 to 1 once b is gone, so an index must not be kept across a
    // release.
    EXPECT_EQ(IndiceEstudio(c), 1);
    EXPECT_EQ(IndiceEstudio(b), -1);
    LiberarEstudio(b);
    // a is at index 0 with nothing before it, so the entry that follows, c, takes over.
    LiberarEstudio(a);
    EXPECT_EQ(EntradaEstudioActual(), c);
    LiberarEstudio(c);
    EXPECT_EQ(EntradaEstudioActual(), nullptr);
    EXPECT_EQ(EntornoVariables(), nullptr);
}

TEST_F(EstudioActualTest, FreeingAnotherStudyKeepsTheCurrentOne) {
    IniciarEstudios();
    TEntradaEstudio* a = EntradaEstudioActual();
    TEntradaEstudio* b = CrearEstudio();
    LiberarEstudio(a);
    EXPECT_EQ(EntradaEstudioActual(), b);
    // PrimerEstudio pointed at the study of a. It is cleared, not passed on to b, so it can be
    // null while studies remain.
    EXPECT_EQ(ws_.Get().PrimerEstudio, nullptr);
}

TEST_F(EstudioActualTest, AccessorsFollowTheStudyMadeCurrent) {
    IniciarEstudios();
    TEstudi& primero = EstudioActual();
    CrearVariable("A", 3);
    TEstudi segundo;
    segundo.CrearVariable("X", 1);
    segundo.CrearVariable("Z", 1);
    segundo.HacerActual();
    EXPECT_EQ(NumVariables(), 2);
    EXPECT_EQ(IndiceVariable("z"), 1);
    EXPECT_EQ(EntornoVariables(), &segundo);
    primero.HacerActual();
    EXPECT_EQ(NumVariables(), 1);
    EXPECT_EQ(IndiceVariable("Z"), -1);
}

TEST_F(EstudioActualTest, TheSharedCompilerIsRebound) {
    std::vector<TEstudi*> enlaces;
    ws_.Get().Compilador = std::make_unique<CompiladorGrabado>(enlaces);
    IniciarEstudios();
    TEstudi* a = &EstudioActual();
    CrearEstudio();
    TEstudi* b = &EstudioActual();
    SeleccionarEstudio(0);
    TEstudi otro;
    otro.HacerActual();
    // One binding for each change of study, in order: a from the start, b from its creation, a
    // again from the selection, otro from HacerActual. An extra binding would fail the comparison.
    EXPECT_EQ(enlaces, (std::vector<TEstudi*>{a, b, a, &otro}));
    // The recorder holds a reference to enlaces, which is local to this test, so it is destroyed
    // before that vector goes away.
    ws_.Get().Compilador.reset();
}

TEST_F(EstudioActualTest, FreeingAllStudiesSetsTheFlag) {
    IniciarEstudios();
    EXPECT_FALSE(EstudiosLiberados());
    LiberarEstudios();
    EXPECT_TRUE(EstudiosLiberados());
    EXPECT_TRUE(ws_.Get().Estudios.empty());
    EXPECT_EQ(EntradaEstudioActual(), nullptr);
}

TEST_F(EstudioActualTest, WeightingIsOnExactlyForAVariable) {
    IniciarEstudios();
    // Index 0 is a real choice, so weighting is switched off by -1, and Pon has to change together
    // with the index.
    FijarVariablePonderacion(0);
    EXPECT_EQ(VariablePonderacion(), 0);
    EXPECT_TRUE(EstudioActual().Opciones.Pon);
    FijarVariablePonderacion(-1);
    EXPECT_EQ(VariablePonderacion(), -1);
    EXPECT_FALSE(EstudioActual().Opciones.Pon);
}

TEST_F(EstudioActualTest, UnlockingMarksTheVariablesCreatedMeanwhile) {
    ws_.Get().ModoPrograma = 1;
    IniciarEstudios();
    CrearVariable("ANTES", 3);
    EstudioActual().Variable(0)->SetTexto("Antes");
    BloquearEstructura();
    EXPECT_TRUE(EstructuraBloqueada());
    const int x = CrearVariable("X", 3);
    const int y = CrearVariable("W", 3);
    EstudioActual().Variable(x)->SetTexto("Edad");
    EstudioActual().Variable(y)->SetTexto("*Ya marcada");
    // Marks are put on at release, and only on variables created since the lock: "Edad" becomes
    // "*Edad", ANTES predates the lock and stays, and a label that already begins with a star gets
    // no second one.
    DesbloquearEstructura();
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(EstudioActual().Variable(0)->Texto(), "Antes");
    EXPECT_EQ(EstudioActual().Variable(x)->Texto(), "*Edad");
    EXPECT_EQ(EstudioActual().Variable(y)->Texto(), "*Ya marcada");
}

TEST_F(EstudioActualTest, AnInnerLockReleasedLeavesTheOuterLockAndMarksNothing) {
    ws_.Get().ModoPrograma = 1;
    IniciarEstudios();
    BloquearEstructura();
    const int x = CrearVariable("X", 3);
    EstudioActual().Variable(x)->SetTexto("Edad");
    BloquearEstructura();
    const int y = CrearVariable("PESO", 3);
    EstudioActual().Variable(y)->SetTexto("Peso");
    // Two locks are held, so this release leaves one. Marking waits until the last one goes and
    // then covers the variables created at both levels.
    DesbloquearEstructura();
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(EstudioActual().Variable(x)->Texto(), "Edad");
    EXPECT_EQ(EstudioActual().Variable(y)->Texto(), "Peso");
    DesbloquearEstructura();
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(EstudioActual().Variable(x)->Texto(), "*Edad");
    EXPECT_EQ(EstudioActual().Variable(y)->Texto(), "*Peso");
    // The replay's extra release: nothing more to undo or mark.
    EstudioActual().Variable(x)->SetTexto("Edad");
    DesbloquearEstructura();
    EXPECT_FALSE(EstructuraBloqueada());
    EXPECT_EQ(EstudioActual().Variable(x)->Texto(), "Edad");
    // If the extra release had taken a count below zero, this lock would only bring it back to
    // zero and the structure would read as unlocked.
    BloquearEstructura();
    EXPECT_TRUE(EstructuraBloqueada());
    DesbloquearEstructura();
    EXPECT_FALSE(EstructuraBloqueada());
}

TEST_F(EstudioActualTest, TheSiblingModeLeavesLabelsAlone) {
    ws_.Get().ModoPrograma = 0;
    IniciarEstudios();
    BloquearEstructura();
    const int x = CrearVariable("X", 3);
    EstudioActual().Variable(x)->SetTexto("Edad");
    DesbloquearEstructura();
    EXPECT_EQ(EstudioActual().Variable(x)->Texto(), "Edad");
}

TEST_F(EstudioActualTest, RecordsAndValuesThroughTheAccessors) {
    IniciarEstudios();
    const int v = CrearVariable("SEXO", 1);
    for (int r = 0; r < 3; ++r) EscribirValor(AnadirRegistro(true), v, std::to_string(r + 1));
    EXPECT_EQ(NumRegistros(), 3);
    MarcarSeleccionado(1, false);
    EXPECT_EQ(NumRegistrosSeleccionados(), 2);
    std::vector<std::string> leidos;
    for (bool ok = PrimerSeleccionado(); ok; ok = SiguienteSeleccionado()) leidos.push_back(LeerValorActual(v));
    EXPECT_EQ(leidos, (std::vector<std::string>{"1", "3"}));
    // The walk skips record 1 and ends on the last selected record, which stays current, so
    // ValorActual still reads 3 from record 2.
    EXPECT_DOUBLE_EQ(ValorActual(v), 3.0);
    Seleccionar("", "todo");
    EXPECT_EQ(DescripcionSeleccion(), "todo");
    EXPECT_EQ(NumRegistrosSeleccionados(), 3);
    BorrarRegistros(0, 1);
    // Both bounds of BorrarRegistros are inclusive: records 0 and 1 go, and the old record 2, with
    // value 3, is now record 0.
    EXPECT_EQ(ValorCodificado(0, v), 3);
    MarcarModificado(false);
    EXPECT_FALSE(EstudioModificado());
    FijarDescripcionEstudio("Encuesta");
    EXPECT_EQ(DescripcionEstudio(), "Encuesta");
    std::string texto;
    TextoTipoVariable(1, texto);
    EXPECT_EQ(TipoVariablePorNombre(texto), 1);
    // The argument is a bit mask in which bit n asks for type n, so 1U << 1 counts SEXO, of type
    // 1.
    EXPECT_EQ(NumVariablesDeTipos(1U << 1), 1);
    EXPECT_TRUE(CerrarEstudio());
    EXPECT_EQ(NumVariables(), 0);
}

TEST_F(EstudioActualTest, RulesAndBasesThroughTheAccessors) {
    IniciarEstudios();
    CrearVariable("EDAD", 3);
    EXPECT_TRUE(AnadirControl(0, "EDAD>0", false, "m", 1));
    CambiarControl(0, 0, "EDAD>1", "n", 0, false);
    EXPECT_EQ(CondicionControl(0, 0), "EDAD>1");
    EXPECT_EQ(MensajeControl(0, 0), "n");
    EXPECT_TRUE(AnadirSalto(0, "?", "EDAD>1", false, "c"));
    // CambiarSalto takes the condition last, unlike AnadirSalto. It replaces the jump in place, so
    // the search below finds the new condition at index 0.
    CambiarSalto(0, 0, "?", false, "d", "EDAD>2");
    EXPECT_EQ(ComentarioSalto(0, 0), "d");
    EXPECT_EQ(IndiceSalto(0, "?", "EDAD>2"), 0);
    EXPECT_TRUE(AnadirOCambiarBase("B", "EDAD>3"));
    EXPECT_EQ(IndiceBase("B"), 0);
    EXPECT_EQ(IndiceBaseDefinida("", ""), -1);
}

}  // namespace
