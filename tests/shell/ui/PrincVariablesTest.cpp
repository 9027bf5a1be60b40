/*
 * Drives a main window over a small study file written to a temporary folder and checks that its
 * variables child window keeps step with the open study. SetUp saves the file and then builds the
 * window without opening it, so a test that needs the records opens the file itself. Once open,
 * the study is reached through the global EstudioActual, which the tests read and change behind
 * the window. The variables form comes from the installed maker, and a recording shell stands in
 * for the real one throughout.
 */
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

#include "model/VariableFisica.h"
#include "model/ui/StringGrid.h"
#include "shell/RecordingShell.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/FicheroEstudio.h"
#include "UiTestSupport.h"
#include "variables/ui/FRInfEst.h"

namespace {

// A main window and a study file of 4 records: a categorical and a numeric
// variable, and a multiple-response variable that kept only 2 answers.
class PrincVariables : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        fichero_ = dir_ + "/ola.kcx";
        TEstudi otro;
        otro.Descripcion = "Encuesta de movilidad";
        for (const auto& [nombre, tipo] : {std::pair{"SEXO", 1}, {"EDAD", 3}, {"MEDIOS", 2}})
            otro.CrearVariable(nombre, tipo);
        for (int r = 0; r < 4; ++r) otro.AnadirRegistro(true);
        // Cutting this variable to 2 of the 4 records before saving plants the mismatch that
        // CorregirMultiples is expected to repair.
        dynamic_cast<TVariableFisica*>(otro.Variable(2))->SetNumRegistros(2);
        ASSERT_TRUE(GuardarEstudio(otro, fichero_, true));
        principal_ = std::make_unique<TFormPrinc>();
    }
    void TearDown() override {
        // The window goes before the base class drops the workspace, the settings and the folder
        // it was built over.
        principal_.reset();
        ShellUiTest::TearDown();
    }
    // The variables window the main window made through the installed maker.
    TFormInfEst* Form() const { return VentanaVariablesDe(*principal_); }
    TStringGrid& Grid() { return *Form()->GridLisVar(); }

    RecordingShell shell_;
    // Declared after shell_, so it is destroyed first and never outlives the shell it refers to.
    ScopedShell instalado_{shell_};
    std::string fichero_;
    std::unique_ptr<TFormPrinc> principal_;
};

TEST_F(PrincVariables, TheVariablesChildWindowIsTheVariablesTable) {
    ASSERT_NE(Form(), nullptr);
    EXPECT_EQ(principal_->VentanaVariables()->widget(), principal_->FormInfEst());
    EXPECT_EQ(principal_->VentanaVariables()->windowTitle().toStdString(), "Tabla de variables");
    EXPECT_EQ(FormInfEstActual(), principal_->FormInfEst());
    // With three variables the grid has 4 rows and with four it has 5, one heading row included;
    // with no study it still keeps 2.
    EXPECT_EQ(Grid().RowCount(), 2);
}

TEST_F(PrincVariables, TheTableFollowsTheOpenedAndTheClosedStudy) {
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_EQ(Form()->TextoCelda(1, 3), "MEDIOS");
    EXPECT_EQ(Form()->MemoDes()->toPlainText().toStdString(), "Encuesta de movilidad");

    CrearVariable("NUEVA", 1);
    principal_->RefrescarEstudio();
    EXPECT_EQ(Grid().RowCount(), 5);

    MarcarModificado(false);
    principal_->omNuevoClick();
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Form()->MemoDes()->toPlainText().toStdString(), "");
}

TEST_F(PrincVariables, OpeningRecountsAndTheCorrectionWidensTheMultiples) {
    EXPECT_EQ(principal_->Contador().ValorReferencia(), -1);
    ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(fichero_)));
    EXPECT_EQ(principal_->Contador().ValorReferencia(), 4);
    ASSERT_EQ(EstudioActual().Variable(2)->NumeroValores(), 2);
    // The call returns false although the repair takes place: the values grow from 2 to the 4
    // records of the study.
    EXPECT_FALSE(principal_->CorregirMultiples());
    EXPECT_EQ(EstudioActual().Variable(2)->NumeroValores(), 4);
}

TEST_F(PrincVariables, TheAutosaveTimerStopsAroundTheNewVariableDialog) {
    for (bool guardarAuto : {true, false}) {
        EstudioActual().Opciones.GuardarAuto = guardarAuto;
        principal_->ActivarAutoguardado();
        // Starts as true so that the check below also fails if the creator is never called.
        bool activoDurante = true;
        Form()->FijarCreadorVariable(
            [&](QWidget*, int, int) { activoDurante = principal_->AutoguardadoActivo(); });
        Form()->gridLisVarDblClick();
        EXPECT_FALSE(activoDurante) << guardarAuto;
        // Afterwards the timer returns to what the option says, so a timer that was off must not
        // be switched on.
        EXPECT_EQ(principal_->AutoguardadoActivo(), guardarAuto);
    }
}

TEST_F(PrincVariables, TheHelpContextFollowsTheActiveChildWindow) {
    principal_->show();
    QMdiArea* area = principal_->AreaDocumentos();
    area->setActiveSubWindow(principal_->VentanaDatos());
    // Cleared after the data window is active, so the 1000 below can only come from activating the
    // variables window.
    FijarContextoAyuda(0);
    area->setActiveSubWindow(principal_->VentanaVariables());
    EXPECT_EQ(ContextoAyuda(), 1000);
    area->setActiveSubWindow(principal_->VentanaDatos());
    EXPECT_EQ(ContextoAyuda(), 0);
}

}  // namespace
