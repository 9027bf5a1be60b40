// The properties dialog driven through its controls over the demo study.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "VariablesUiSupport.h"
#include "model/Variable.h"
#include "model/ui/StringGrid.h"
#include "shell/ui/FRPrinc.h"
#include "variables/ui/FRInfEst.h"
#include "variables/ui/FRNuevaVar.h"
#include "variables/ui/FRPropsVar.h"
#include "variables/ui/SubdialogosPropsVar.h"

namespace {

// Adds a way to open the dialog on a list of variables and counts how often it asks for a refresh.
class PropsVarUi : public VariablesUi {
protected:
    // Prepares the dialog without running it modally, which is why FormShow is called by hand. The
    // refresh callback holds a pointer to the fixture, so the dialog must not outlive the test.
    std::unique_ptr<TFormPropsVar> Abrir(std::vector<int> lista, int pagina = 0) {
        auto d = std::make_unique<TFormPropsVar>(nullptr, pagina, 0, std::move(lista), [this] { ++refrescos_; });
        EXPECT_TRUE(d->Abrir());
        d->FormShow();
        return d;
    }
    int refrescos_ = 0;
};

TEST_F(PropsVarUi, AnEditedLabelIsStoredOnAcceptAndTheWindowsAreRefreshed) {
    CargarDemo();
    const int sexo = E().IndiceVariable("SEXO");
    auto d = Abrir({sexo});
    EXPECT_EQ(d->windowTitle().toStdString(), "Propiedades de la variable - SEXO");
    auto* nombre = d->Control<QLineEdit>("EditNom");
    auto* texto = d->Control<QLineEdit>("EditTexExt");
    EXPECT_EQ(nombre->text().toStdString(), "SEXO");
    EXPECT_EQ(texto->text().toStdString(), "Sexo");
    EXPECT_EQ(d->Control<QComboBox>("comboTipo")->currentText().toStdString(), "Categoría/Nominal");
    EXPECT_EQ(d->Control<QLabel>("LabelValors")->text().toStdString(),
              "Códigos permitidos en la variable aunque no estén codificados");
    EXPECT_TRUE(d->PageControl()->isTabVisible(kHojaGrab));
    // Both edits wait in the dialog until it is accepted; the name turns to upper case as soon as
    // it is typed.
    Reescribir(texto, QStringLiteral("Sexo de la persona"));
    Reescribir(nombre, QStringLiteral("genero"));
    EXPECT_EQ(nombre->text().toStdString(), "GENERO") << "the name is upper case";
    d->btnAcceptarClick();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(E().Variable(sexo)->Texto(), "Sexo de la persona");
    EXPECT_EQ(E().Variable(sexo)->Nombre(), "GENERO");
    // Two counters are checked: the dialog's own callback and the one kept by the base fixture.
    EXPECT_GT(refrescos_, 0);
    EXPECT_GT(refrescosRejilla_, 0);
}

TEST_F(PropsVarUi, SeveralVariablesShowGrayedBoxesAndKeepTheirOwnValues) {
    CargarDemo();
    const std::vector<int> escalas = {E().IndiceVariable("SAT_PRECIO"), E().IndiceVariable("SAT_CALIDAD")};
    // Only the first variable gets the signal, so the two differ and the check box has to show the
    // partial state.
    E().Variable(escalas[0])->SenalSonora = true;
    auto d = Abrir(escalas, 1);
    EXPECT_EQ(d->PageControl()->currentIndex(), kHojaGrab);
    // The two texts differ as well, so the field is blank. The name can't be edited for several
    // variables at once.
    EXPECT_EQ(d->Control<QLineEdit>("EditTexExt")->text(), QString());
    EXPECT_FALSE(d->Control<QLineEdit>("EditNom")->isEnabled());
    auto* sonora = d->Control<QCheckBox>("CheckSenSon");
    EXPECT_EQ(sonora->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(d->Control<QPushButton>("btnVarSeg")->isEnabled());
    Teclear(d->Control<QLineEdit>("EditAlies"), QStringLiteral("SAT"));
    // Ctrl + Right still moves on to the next listed variable, storing first.
    Pulsar(d->Control<QLineEdit>("EditAlies"), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(d->Modelo().Indice(), escalas[1]);
    // An edited field is stored in both variables, not just in the one being left.
    EXPECT_EQ(E().Variable(escalas[0])->Alias, "SAT");
    EXPECT_EQ(E().Variable(escalas[1])->Alias, "SAT");
    // A box still in the partial state is not stored, so the variables keep their values, true and
    // false.
    EXPECT_TRUE(E().Variable(escalas[0])->SenalSonora);
    EXPECT_FALSE(E().Variable(escalas[1])->SenalSonora);
    // A click takes the box from partial to checked. From then on it counts as an answer for both,
    // and accepting stores true in the second variable too.
    sonora->click();
    EXPECT_EQ(sonora->checkState(), Qt::Checked);
    d->btnAcceptarClick();
    EXPECT_TRUE(E().Variable(escalas[1])->SenalSonora);
    // The blank text field was never edited, so it must not overwrite the variable's own text.
    EXPECT_EQ(E().Variable(escalas[0])->Texto(), "Satisfacción con el precio");
}

TEST_F(PropsVarUi, ARefusedValueKeepsTheFocusOnItsFieldAndStoresNothing) {
    CargarDemo();
    const int edad = E().IndiceVariable("EDAD");
    auto d = Abrir({edad});
    d->show();
    Reescribir(d->Control<QLineEdit>("EditTexExt"), QStringLiteral("Nuevo texto"));
    d->PageControl()->setCurrentIndex(kHojaGen);
    Reescribir(d->Control<QLineEdit>("EditValNs"), QStringLiteral("&"));
    // Moving to another page hides the wrong field, so accepting has to go back to its page and
    // give it the focus.
    d->PageControl()->setCurrentIndex(kHojaCarac);
    d->btnAcceptarClick();
    EXPECT_NE(d->result(), QDialog::Accepted);
    EXPECT_TRUE(Dijo("El valor introducido no es correcto"));
    EXPECT_EQ(d->PageControl()->currentIndex(), kHojaGen);
    EXPECT_EQ(d->focusWidget(), d->Control<QLineEdit>("EditValNs"));
    // The text was acceptable in itself, but one refused value holds back the whole accept.
    EXPECT_EQ(E().Variable(edad)->Texto(), "Grupo de edad");
    // Cancelling with changes pending asks a question. The queued No lets the dialog close without
    // storing them.
    shell_.AgregarRespuesta(kRespuestaNo);
    d->btnCancelarClick();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(E().Variable(edad)->Texto(), "Grupo de edad");
}

TEST_F(PropsVarUi, EscapeRestoresAFieldAndEnterMovesOn) {
    CargarDemo();
    auto d = Abrir({E().IndiceVariable("REGION")});
    d->show();
    auto* texto = d->Control<QLineEdit>("EditTexExt");
    Reescribir(texto, QStringLiteral("Otro"));
    // Escape brings back the stored text, dropping what was typed in the field.
    Pulsar(texto, Qt::Key_Escape);
    EXPECT_EQ(texto->text().toStdString(), "Región");
    // The field is given the focus again so that the step to the next one starts from a known
    // place.
    texto->setFocus();
    Pulsar(texto, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->Control<QLineEdit>("EditAlies"));
}

TEST_F(PropsVarUi, TheNewVariableMenuStartsAVariableThatTheNameCreates) {
    CargarDemo();
    const int antes = E().NumVariables();
    auto d = Abrir({0});
    // No variable exists yet, so only the name can be filled in. Accept stays enabled, while
    // loading from a library is off.
    d->NuevaVariableDeTipo(3);
    EXPECT_FALSE(d->PageControl()->isTabVisible(kHojaGen));
    EXPECT_FALSE(d->Control<QLineEdit>("EditTexExt")->isEnabled());
    EXPECT_TRUE(d->Control<QLineEdit>("EditNom")->isEnabled());
    EXPECT_TRUE(d->Control<QPushButton>("btnAcceptar")->isEnabled());
    EXPECT_FALSE(d->Control<QPushButton>("btnCarVar")->isEnabled());
    auto* nombre = d->Control<QLineEdit>("EditNom");
    Teclear(nombre, QStringLiteral("gasto"));
    // Return on the name adds the variable at the end, at index antes, with the type asked for.
    // Its other fields become editable, and the decimals control appears for type 3.
    Pulsar(nombre, Qt::Key_Return);
    ASSERT_EQ(E().NumVariables(), antes + 1);
    EXPECT_EQ(E().Variable(antes)->Nombre(), "GASTO");
    EXPECT_EQ(E().Variable(antes)->TipoVisual(), 3);
    EXPECT_TRUE(d->Control<QLineEdit>("EditTexExt")->isEnabled());
    EXPECT_FALSE(d->Control<QWidget>("SpinDecDat")->isHidden());
    shell_.AgregarRespuesta(kRespuestaNo);
    d->btnCancelarClick();
    EXPECT_EQ(E().NumVariables(), antes) << "Cancel with No removes the created variable";
}

TEST_F(PropsVarUi, ButtonsWithoutARegisteredDialogAreDisabledAndRedMarksFollowTheVariable) {
    CargarDemo();
    // An empty opener stands for a button without a dialog, so the button must be disabled. Its
    // red mark depends on the variable having codes and stays.
    const RegistroSubdialogoPropsVar ninguno("botoCodis", AbridorSubdialogo());
    auto d = Abrir({E().IndiceVariable("SEXO")});
    EXPECT_FALSE(d->Control<QPushButton>("botoCodis")->isEnabled());
    EXPECT_TRUE(d->Control<QPushButton>("botoCodis")->styleSheet().contains(QStringLiteral("255, 0, 0")));
    // isVisibleTo tells whether the button would appear along with the dialog. Plain isVisible
    // would be false for every control here, as the dialog is never shown.
    EXPECT_FALSE(d->Control<QPushButton>("btnGrpCod")->isVisibleTo(d.get()));
    std::vector<int> abiertas;
    // Registered under the same name, this opener takes the place of the empty one. It refers to d
    // and abiertas, both declared earlier, so they are still there when it goes out of scope.
    const RegistroSubdialogoPropsVar codigos("botoCodis", [&](QWidget* owner, const std::vector<int>& variables) {
        EXPECT_EQ(owner, d.get());
        abiertas = variables;
        E().Variable(variables.front())->AnadirCodigo("Otro", "3");
        return true;
    });
    // The open dialog has to show its model again before the button takes up the new opener.
    d->MostrarModelo();
    ASSERT_TRUE(d->Control<QPushButton>("botoCodis")->isEnabled());
    d->Control<QPushButton>("botoCodis")->click();
    EXPECT_EQ(abiertas, (std::vector<int>{E().IndiceVariable("SEXO")}));
    // SEXO is the variable at index 0 and had two codes; the opener added the third.
    EXPECT_EQ(E().Variable(0)->NumCodigos(), 3);
}

TEST_F(PropsVarUi, TheTextsDialogAndTheSortingExceptionsOpenFromTheTabulationPage) {
    CargarDemo();
    const int region = E().IndiceVariable("REGION");
    // Sets a text that the subdialog will not touch, so that its survival can be checked at the
    // end.
    E().Variable(region)->SetTextoTabulacion(3, "Válidos");
    auto d = Abrir({region}, 3);
    // Each callback is set just before the click that opens its dialog, because the click waits
    // until that dialog closes.
    AlAbrirModal([](QWidget* w) {
        auto* casos = w->findChild<QLineEdit*>(QStringLiteral("EditTextCasos"));
        ASSERT_NE(casos, nullptr);
        Reescribir(casos, QStringLiteral("Entrevistas"));
        w->findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    });
    d->Control<QPushButton>("Btntextab")->click();
    AlAbrirModal([](QWidget* w) {
        auto* src = w->findChild<QListWidget*>(QStringLiteral("SrcList"));
        ASSERT_NE(src, nullptr);
        src->item(4)->setSelected(true);
        w->findChild<QPushButton*>(QStringLiteral("IncludeBtn"))->click();
        w->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    d->Control<QPushButton>("botoNoOrdre")->click();
    // The row chosen at index 4 is stored as 4. It is already in the variable when the sorting
    // dialog closes, before the properties dialog is accepted.
    EXPECT_EQ(E().Variable(region)->CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{4}));
    EXPECT_TRUE(d->Control<QPushButton>("botoNoOrdre")->styleSheet().contains(QStringLiteral("255, 0, 0")));
    d->btnAcceptarClick();
    // The cases text lands at position 2, and position 3 keeps the one set at the start.
    EXPECT_EQ(E().Variable(region)->TextosTabulacion()[2], "Entrevistas");
    EXPECT_EQ(E().Variable(region)->TextosTabulacion()[3], "Válidos") << "the other texts stay as they were";
}

TEST_F(PropsVarUi, InThisProductsModeTheStudysOwnVariablesShowNoCharacteristics) {
    CargarDemo();
    // The mode is set before the dialog is built, so it decides which pages are visible from the
    // first display.
    CurrentWorkspace().ModoPrograma = 1;
    auto d = Abrir({E().IndiceVariable("INGRESOS")});
    EXPECT_FALSE(d->PageControl()->isTabVisible(kHojaCarac));
    EXPECT_FALSE(d->PageControl()->isTabVisible(kHojaGrab));
    // With the characteristics and recording pages hidden, the dialog opens on the general page.
    EXPECT_EQ(d->PageControl()->currentIndex(), kHojaGen);
    EXPECT_FALSE(d->Control<QPushButton>("botoNovaVar")->isEnabled());
    EXPECT_FALSE(d->Control<QPushButton>("btnCalTamGra")->isVisibleTo(d.get()));
}

// Adds a main window, so that the dialogs are reached through its variables window and menu.
class MainWindowVariables : public PropsVarUi {
protected:
    void SetUp() override {
        // The base fixture prepares the study before the main window is built, and TearDown runs
        // the other way round so that the window goes first.
        PropsVarUi::SetUp();
        principal_ = std::make_unique<TFormPrinc>();
    }
    void TearDown() override {
        principal_.reset();
        PropsVarUi::TearDown();
    }
    std::unique_ptr<TFormPrinc> principal_;
};

TEST_F(MainWindowVariables, ADoubleClickInTheVariablesWindowOpensTheProperties) {
    CargarDemo();
    principal_->RefrescarEstudio();
    TFormInfEst* ventana = VentanaVariablesDe(*principal_);
    // Row 3 is the variable with index 2, REGION.
    ventana->GridLisVar()->setCurrentCell(3, 1);
    std::string visto;
    // The callback edits and accepts the dialog while gridLisVarDblClick is still waiting for it
    // to close.
    AlAbrirModal([&visto](QWidget* w) {
        auto* d = qobject_cast<TFormPropsVar*>(w);
        ASSERT_NE(d, nullptr);
        visto = d->Control<QLineEdit>("EditNom")->text().toStdString();
        Reescribir(d->Control<QLineEdit>("EditTexExt"), QStringLiteral("Zona"));
        d->btnAcceptarClick();
    });
    ventana->gridLisVarDblClick();
    EXPECT_EQ(visto, "REGION");
    EXPECT_EQ(E().Variable(2)->Texto(), "Zona");
    // The new text shows in the cell without a refresh from the test, so accepting must have
    // reached the window.
    EXPECT_EQ(ventana->TextoCelda(3, 3), "Zona") << "the variables window shows the change";
}

TEST_F(MainWindowVariables, AnEmptyStudyOffersANewVariable) {
    principal_->RefrescarEstudio();
    shell_.AgregarRespuesta(kRespuestaNo);
    AlAbrirModal([](QWidget* w) {
        // With no variables, the double click must open the new-variable dialog; the cast fails
        // for the properties dialog.
        auto* d = qobject_cast<TFormNuevaVar*>(w);
        ASSERT_NE(d, nullptr);
        auto* nombre = d->Control<QLineEdit>("EditNom");
        Teclear(nombre, QStringLiteral("P1"));
        // Return creates P1 first, so that the text typed next has a variable to go to.
        Pulsar(nombre, Qt::Key_Return);
        Teclear(d->Control<QLineEdit>("EditTexExt"), QStringLiteral("Primera pregunta"));
        d->btnAceptarClick();
    });
    VentanaVariablesDe(*principal_)->gridLisVarDblClick();
    ASSERT_EQ(E().NumVariables(), 1);
    EXPECT_EQ(E().Variable(0)->Nombre(), "P1");
    EXPECT_EQ(E().Variable(0)->Texto(), "Primera pregunta");
    EXPECT_EQ(VentanaVariablesDe(*principal_)->TextoCelda(1, 1), "P1");
}

TEST_F(MainWindowVariables, TheVariablesMenuHoldsThePropertiesNewVariableAndLibraryRows) {
    QMenu* menu = principal_->Menu(QStringLiteral("&Variables"));
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> nombres;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) nombres.push_back(a->objectName().toStdString());
    // Only the presence of these rows is checked, not their order or what else the menu holds.
    for (const char* n : {"omNuevaVariable", "omCaracteristicas", "omPropGrabacion", "omPropGenerales",
                          "omPropTabulacion", "omAgregarLibreria"})
        EXPECT_NE(std::find(nombres.begin(), nombres.end(), n), nombres.end()) << n;
    CargarDemo();
    principal_->RefrescarEstudio();
    VentanaVariablesDe(*principal_)->GridLisVar()->setCurrentCell(2, 1);
    // Starts at -1, so the final check also fails if the dialog never opens.
    int pagina = -1;
    AlAbrirModal([&pagina](QWidget* w) {
        auto* d = qobject_cast<TFormPropsVar*>(w);
        ASSERT_NE(d, nullptr);
        pagina = d->PageControl()->currentIndex();
        // Nothing was edited, so no answer is queued for the cancel. The page has already been
        // read, and it must be the one named by the menu row.
        d->btnCancelarClick();
    });
    menu->findChild<QAction*>(QStringLiteral("omPropGenerales"))->trigger();
    EXPECT_EQ(pagina, kHojaGen);
}

}  // namespace
