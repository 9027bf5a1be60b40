// Updating variables by merge, adding data by merge, retrieving a variable
// and copying variables with their data as a person uses them: what the lists
// and the grid show, the arrows, the accept, and the dialogs replayed by a
// macro and by the history of actions.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "ParesRejillaPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRAnaVarArc.h"
#include "restructure/ui/FRCopVarDat.h"
#include "restructure/ui/FRFusDatAct.h"
#include "restructure/ui/FRFusionEsp.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/FicheroEstudio.h"

namespace {

// Drives the dialogs that bring data from another study's file into the current study, or copy
// variables within it, through their lists and buttons, and compares the resulting columns with
// known values. The fixture builds a small study in memory and saves a second one to disk as the
// origin. Where a macro is recorded, the dialog is accepted first, then the recording is stopped
// and the macro run, so a replay starts from what the accepted dialog left in the study. The
// constants at the top tie a window name to a factory that builds the dialog on the main window.
const RegistroVentanaPrueba kFusDatAct("TFormFusDatAct", [](ContextoVentana& c) {
    return std::make_unique<TFormFusDatAct>(&c.Principal()); });
const RegistroVentanaPrueba kFusionEsp("TFormFusionEsp", [](ContextoVentana& c) {
    return std::make_unique<TFormFusionEsp>(&c.Principal()); });
const RegistroVentanaPrueba kAnaVarArc("TformAnaVarArc", [](ContextoVentana& c) {
    return std::make_unique<TformAnaVarArc>(&c.Principal()); });
// The file name is read inside the lambda, when the window is asked for; at registration, during
// static initialization, no test has set up a current study yet.
const RegistroVentanaPrueba kVarFicFus("TformVarFicFus", [](ContextoVentana& c) {
    return std::make_unique<TformVarFicFus>(&c.Principal(), 0, EstudioActual().NombreFichero); });
const RegistroVentanaPrueba kCopVarDat("TformCopVarDat", [](ContextoVentana& c) {
    return std::make_unique<TformCopVarDat>(&c.Principal()); });

// The study holds the keys 1, 2, 3 and the origin 3, 1, 9. So 1 and 3 are on both sides in a
// different order, 2 is missing from the origin and 9 from the study. TOTAL is given no values and
// does not show in the lists checked below, yet it takes index 3, so the first variable a dialog
// adds lands at index 4.
class ActualizacionUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        shell_.FijarRespuestaPorDefecto(kRespuestaSi);
        Valores(Variable("ID", 1), {"1", "2", "3"});
        Valores(Variable("M", 2), {"1;3", "-", "5"});
        Valores(Variable("EDAD", 3), {"30", "40", "50"});
        Variable("TOTAL", 13);
        // The tests start from a study marked as unmodified, whatever creating the variables and
        // values did to the flag.
        E().Modificado = false;
        TEstudi f;
        f.CrearVariable("ID", 1);
        f.CrearVariable("M", 2);
        f.CrearVariable("EDAD", 3);
        f.CrearVariable("MARCA", 5);
        const char* ids[] = {"3", "1", "9"};
        const char* ms[] = {"7", "2;3", "4"};
        const char* edades[] = {"33", "11", "99"};
        const char* marcas[] = {"C", "A", "Z"};
        for (int r = 0; r < 3; ++r) {
            // The record has to exist before its cells are written. The second argument of
            // EscribirValor is the variable's position in creation order, so row 0 reads ID 3, M
            // 7, EDAD 33, MARCA C.
            f.AnadirRegistro(true);
            f.EscribirValor(r, 0, ids[r]);
            f.EscribirValor(r, 1, ms[r]);
            f.EscribirValor(r, 2, edades[r]);
            f.EscribirValor(r, 3, marcas[r]);
        }
        fichero_ = Ruta("origen.kcx");
        // A fatal failure here keeps googletest from running the test body, which would otherwise
        // work on an origin file that was not written.
        ASSERT_TRUE(GuardarEstudio(f, fichero_, true));
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Replaces the selection instead of adding to it, so a move carries just the rows given. Rows
    // are positions in the list as it stands at the call and must exist, because item() returns
    // null past the end. Where names leave a list, the same number picks another variable the next
    // time.
    static void Elegir(QListWidget& l, const std::vector<int>& filas) {
        l.clearSelection();
        for (int f : filas) l.item(f)->setSelected(true);
    }
    std::string fichero_;
};

// Key 1 finds origin row 1 and key 3 finds row 0. M is merged: 1;3 with 2;3 gives 1;2;3, and 5
// with 7 gives 5;7. EDAD is replaced: 30 becomes 11 and 50 becomes 33. Key 2 has no partner, so
// its record keeps - and 40, and key 9 adds no record to the study.
TEST_F(ActualizacionUi, TheUpdateDialogPairsKeysUpdatesAndIsReplayedByAMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        TFormFusDatAct d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Fusión de estudio para Actualización de variables");
        EXPECT_EQ(Textos(*d.lbvarsact()), (std::vector<std::string>{"ID", "M", "EDAD"}));
        EXPECT_EQ(d.gridVars()->RowCount(), 8);
        ASSERT_TRUE(d.CargarFichero(fichero_));
        EXPECT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"ID", "M", "EDAD", "MARCA"}));
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Fusionar estudios|Debe introducir variable de fusión");
        // A key pair is built in two halves: botodreta3 puts in the study's variable and botoesq4
        // the origin's. ID then leaves the origin list, so row 0 is M at the next selection and
        // EDAD at the one after.
        Elegir(*d.lbvarsact(), {0});
        d.botodreta3Click();
        Elegir(*d.lbvarsfus(), {0});
        d.botoesq4Click();
        EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID=ID"}));
        Elegir(*d.lbvarsfus(), {0});
        d.botoesq1Click();
        Elegir(*d.lbvarsfus(), {0});
        d.botoesq2Click();
        EXPECT_EQ(Textos(*d.lbVarAct()), (std::vector<std::string>{"M"}));
        EXPECT_EQ(Textos(*d.lbVarSus()), (std::vector<std::string>{"EDAD"}));
        EXPECT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"MARCA"}));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"1;2;3", "-", "5;7"}));
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"11", "40", "33"}));
    // Index 4 is the variable the merge adds behind the fixture's four: 1 where the key was found,
    // 0 for the record without a partner.
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_NE(Leer(libreria).find("<MACRO fusion>\nACTUALIZAR MEDIANTE FUSION\n"), std::string::npos);

    // EDAD goes back to its first values, so the 11 and 33 read after the macro must come from the
    // macro.
    Valores(2, {"30", "40", "50"});
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"11", "40", "33"}));
    // A replay makes a new mark variable instead of reusing the earlier one, so the number in the
    // name and the index both go up by one per run.
    EXPECT_EQ(IndiceVariable("$FUSION_2"), 5);
    // Running the macro has left the log at one action, the one accepted by hand, so position 0 is
    // the step to replay.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 96);
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(IndiceVariable("$FUSION_3"), 6);
}

// On screen: an origin path typed and entered loads its variables as
// "Examinar" does, and each destination list's arrows point the way they
// move its names.
TEST_F(ActualizacionUi, ATypedOriginLoadsItsVariablesAndTheArrowsPointTheWayTheyMove) {
    TFormFusDatAct d(nullptr);
    d.show();
    d.editArc()->setFocus();
    d.editArc()->setText(QString::fromStdString(fichero_));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the list can be checked at once without
    // running the event loop.
    QApplication::sendEvent(d.editArc(), &enter);
    ASSERT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"ID", "M", "EDAD", "MARCA"}));
    const auto centro = [&d](const QWidget* w) { return w->mapTo(&d, w->rect().center()).x(); };
    struct Caso {
        const char* entrar;
        const char* salir;
        QListWidget* destino;
    } casos[] = {{"botoesq1", "botoDreta1", d.lbVarAct()}, {"botoesq2", "botoDreta2", d.lbVarSus()}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrar);
        auto* entrar = d.findChild<QPushButton*>(QString::fromUtf8(c.entrar));
        auto* salir = d.findChild<QPushButton*>(QString::fromUtf8(c.salir));
        ASSERT_TRUE(entrar && salir);
        // The expected arrow is worked out from where the lists really lie, so the check holds for
        // either layout: a destination to the right of the origin list needs > to enter and < to
        // leave.
        const bool derecha = centro(c.destino) > centro(d.lbvarsfus());
        EXPECT_EQ(entrar->text(), derecha ? QStringLiteral(">") : QStringLiteral("<"));
        EXPECT_EQ(salir->text(), derecha ? QStringLiteral("<") : QStringLiteral(">"));
        Elegir(*d.lbvarsfus(), {3});
        entrar->click();
        EXPECT_EQ(Textos(*c.destino), (std::vector<std::string>{"MARCA"}));
        Elegir(*c.destino, {0});
        salir->click();
        EXPECT_TRUE(Textos(*c.destino).empty());
        EXPECT_EQ(Textos(*d.lbvarsfus()).back(), "MARCA");
    }
}

TEST_F(ActualizacionUi, SettingsReadBackAfterRestablecerRefillEveryListAndTheGrid) {
    TFormFusDatAct d(nullptr);
    d.show();
    ASSERT_TRUE(d.CargarFichero(fichero_));
    Elegir(*d.lbvarsact(), {0});
    d.botodreta3Click();
    Elegir(*d.lbvarsfus(), {0});
    d.botoesq4Click();
    // ID has already left for the grid, so rows 0 and 1 are M and EDAD.
    Elegir(*d.lbvarsfus(), {0, 1});
    d.botoesq2Click();
    const std::string ajustes = d.GuardarInformacion(Ruta("actualizar.txt"));
    d.btnRestClick();
    EXPECT_TRUE(ParesPintados(*d.gridVars()).empty());
    EXPECT_EQ(d.lbVarSus()->count(), 0);
    // The origin list is empty too after the reset, so the names found further on come back
    // through AbrirInformacion.
    EXPECT_EQ(d.lbvarsfus()->count(), 0);
    ASSERT_TRUE(d.AbrirInformacion(ajustes));
    EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID=ID"}));
    EXPECT_EQ(d.editArc()->text().toStdString(), fichero_);
    EXPECT_EQ(Textos(*d.lbVarSus()), (std::vector<std::string>{"M", "EDAD"}));
    EXPECT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"MARCA"}));
    // M returns ahead of MARCA, in the origin's order and not at the end of the list.
    Elegir(*d.lbVarSus(), {0});
    d.botoDreta2Click();
    EXPECT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"M", "MARCA"}));
    // The row given back from the origin column does not return to its list.
    d.gridVars()->setCurrentCell(0, 1);
    d.botodreta4Click();
    EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"ID="}));
    EXPECT_EQ(Textos(*d.lbvarsfus()), (std::vector<std::string>{"M", "MARCA"}));

    TFormFusionEsp a(nullptr);
    a.show();
    ASSERT_TRUE(a.CargarFichero(fichero_));
    Elegir(*a.lbVarsFus(), {3});
    a.btnPasIzqClick();
    a.EditNoLoc()->setText(QStringLiteral("99"));
    const std::string otros = a.GuardarInformacion(Ruta("anadir.txt"));
    a.btnRestClick();
    EXPECT_EQ(a.lbCodFus()->count(), 0);
    ASSERT_TRUE(a.AbrirInformacion(otros));
    EXPECT_EQ(Textos(*a.lbCodFus()), (std::vector<std::string>{"MARCA"}));
    EXPECT_EQ(a.EditNoLoc()->text().toStdString(), "99");
}

// Each code of M is looked up in the origin's ID: 1 finds A and 3 finds C, giving C;A. The - stays
// as it is, and 5 is not in the origin, so it takes NADA, the code typed for values not found. The
// result is a new variable named after both, M_MARCA.
TEST_F(ActualizacionUi, TheAddDialogKeepsOriginVariablesListedAndIsReplayedByTheHistory) {
    {
        TFormFusionEsp d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Añadir datos mediante fusión");
        ASSERT_TRUE(d.CargarFichero(fichero_));
        Elegir(*d.lbVarsAct(), {1});
        d.btnDerClick();
        Elegir(*d.lbVarsFus(), {0});
        d.botoSelFusClick();
        // Row 3 is still MARCA although ID is now a key, because this dialog keeps its origin list
        // whole, unlike the update dialog.
        Elegir(*d.lbVarsFus(), {3});
        d.btnPasIzqClick();
        EXPECT_EQ(ParesPintados(*d.gridVars()), (std::vector<std::string>{"M=ID"}));
        EXPECT_EQ(Textos(*d.lbVarsFus()), (std::vector<std::string>{"ID", "M", "EDAD", "MARCA"}));
        EXPECT_EQ(Textos(*d.lbCodFus()), (std::vector<std::string>{"MARCA"}));
        d.EditNoLoc()->setText(QStringLiteral("NADA"));
        d.EditNomNoLoc()->setText(QStringLiteral("No localizado"));
        d.Chkalfa()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"ID", "M", "EDAD", "TOTAL", "M_MARCA"}));
    EXPECT_EQ(Columna(4), (std::vector<std::string>{"C;A", "-", "NADA"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 20);
    EXPECT_NE(Leer(historico_->Acciones()[0].fichero).find("NOENCONTRADOS=1"), std::string::npos);
    shell_.AgregarRespuesta(kRespuestaSi);
    shell_.AgregarRespuesta(kRespuestaNo);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(NumVariables(), 6);
}

TEST_F(ActualizacionUi, TheRetrieveDialogProposesAFreeNameAndCopiesByCounter) {
    // Occupies a name. The proposal expected below is $EDAD_4 although $EDAD_1 and $EDAD_2 are
    // free as well, so it is not simply the lowest free number.
    Valores(Variable("$EDAD_3", 3), {"", "", ""});
    TformAnaVarArc d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Recuperar variable");
    EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("btnAyuda"))->isVisible());
    EXPECT_FALSE(d.editVarConEstAct()->isEnabled());
    d.checkVarCon()->setChecked(true);
    EXPECT_TRUE(d.editVarConArc()->isEnabled());
    d.editNomArc()->setText(QString::fromStdString(Ruta("no.kcx")));
    d.btnVarClick();
    EXPECT_EQ(Errores().back(), "Recuperar variable|No se encuentra el archivo \r" + Ruta("no.kcx"));
    EXPECT_TRUE(d.editVar()->text().isEmpty());
    d.editNomArc()->setText(QString::fromStdString(fichero_));
    // The flag tells which field takes the name: false the variable to retrieve, true the file's
    // contrast variable, which the refused accept below finds missing.
    d.ElegidaDelFichero("EDAD", false);
    EXPECT_EQ(d.editVarDes()->text().toStdString(), "$EDAD_4");
    d.editVarConEstAct()->setText(QStringLiteral("EDAD"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Recuperar variable|Debe definir la variable de contraste del archivo");
    // A window that is not active cannot give its field the keyboard focus, so the check passes in
    // that case.
    EXPECT_TRUE(d.editVarConArc()->hasFocus() || !d.isActiveWindow());
    d.ElegidaDelFichero("EDAD", true);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // With EDAD as contrast on both sides nothing matches, 30, 40, 50 against 33, 11, 99, so the
    // variable is created and its values stay empty.
    EXPECT_EQ(Columna(IndiceVariable("$EDAD_4")), (std::vector<std::string>{"", "", ""}));
    d.btnRestClick();
    EXPECT_TRUE(d.editNomArc()->text().isEmpty());

    TformVarFicFus picker(nullptr, 0, fichero_);
    ASSERT_TRUE(picker.Cargar());
    ASSERT_EQ(picker.listboxVar()->count(), 4);
    EXPECT_EQ(picker.listboxVar()->item(3)->text().toStdString().substr(0, 6), "MARCA\t");
    EXPECT_EQ(picker.Nombre(), "ID");
    TformVarFicFus malo(nullptr, 3, Escribir("malo.kcx", "nada"));
    EXPECT_FALSE(malo.Cargar());
    EXPECT_EQ(Errores().back(), "Fusionar estudios|No se puede abrir el fichero " + Ruta("malo.kcx"));
    // A failed load must leave the current study in place: both ways of reaching it still give the
    // same object.
    EXPECT_EQ(&EstudioActual(), EntradaEstudioActual()->Estudio());
}

// Rows 0 and 2 are ID and EDAD, and their copies go to indexes 4 and 5 in that order, hence column
// 5 is compared with column 2. The accept, the macro and the history add two variables each, so
// the count goes 4, 6, 8, 10.
TEST_F(ActualizacionUi, CopiesWithDataAreRecordedAsAMacroStepThatTheInterpreterRuns) {
    const std::string libreria = Grabar();
    {
        TformCopVarDat d(nullptr);
        d.show();
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"ID", "M", "EDAD"}));
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Copiar variable con datos (duplicar)|Al menos deben haber una variable");
        Elegir(*d.listboxVar(), {0, 2});
        d.btnDerClick();
        EXPECT_EQ(Textos(*d.listboxVarDat()), (std::vector<std::string>{"ID", "EDAD"}));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(NumVariables(), 6);
    EXPECT_EQ(Columna(5), Columna(2));
    EXPECT_NE(Leer(libreria).find("<MACRO reemesp>\nCOPIA DE VARIABLE CON DATOS\n"), std::string::npos);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(NumVariables(), 8);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 14);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(NumVariables(), 10);
}

TEST_F(ActualizacionUi, AMacroRecordedFromTheAddDialogAddsTheDataAsTheDialogDid) {
    const auto [aMano, porMacro] = AManoYPorMacro([this] {
        TFormFusionEsp d(nullptr);
        d.show();
        ASSERT_TRUE(d.CargarFichero(fichero_));
        Elegir(*d.lbVarsAct(), {1});
        d.btnDerClick();
        Elegir(*d.lbVarsFus(), {0});
        d.botoSelFusClick();
        Elegir(*d.lbVarsFus(), {3});
        d.btnPasIzqClick();
        d.EditNoLoc()->setText(QStringLiteral("NADA"));
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    // The values are checked as well as the equality below, since two runs that were wrong in the
    // same way would also compare equal.
    EXPECT_EQ(Columna(IndiceVariable("M_MARCA")), (std::vector<std::string>{"C;A", "-", "NADA"}));
    EXPECT_TRUE(porMacro == aMano);
}

}  // namespace
