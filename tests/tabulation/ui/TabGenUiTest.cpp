// The general table dialog driven offscreen as a user drives it: picking
// variables in click order, statistics through the picker, the buttons that
// follow where statistics sit, the definition saved and reopened, the accept
// handing over the engine's table; and its menu row and the main-window
// commands its buttons run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "../CarpetaPrueba.h"
#include "ElegirEnSelector.h"
#include "VentanasPrueba.h"
#include "macros/ui/DialogosInformacion.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/ui/FRGrpCal.h"
#include "tabulation/ui/FRTabGen.h"

namespace {

// Registered while the program's static objects are built, before any test runs, with a function
// that makes the window when it is asked for by this name.
const RegistroVentanaPrueba kTabGen("TformTabGen", [](ContextoVentana& c) { return std::make_unique<TformTabGen>(&c.Principal()); });

class TabGenUi : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = p_.Variable("G", 1, {{"Uno", "1"}, {"Dos", "2"}});
        x_ = p_.Variable("X", 3);
        // Created after X but clicked before it in DefinirAMano, so a list that followed the order
        // of creation would fail the check on click order.
        y_ = p_.Variable("Z", 3);
        p_.Registros({{"1", "10", "1"}, {"2", "20", "3"}, {"1", "30", "2"}});
        for (int v : {x_, y_}) p_.V(v).NoProcesarNoCod = false;
    }
    // The selector is set for the whole program and the one a test installs captures the fixture,
    // so it is removed before the fixture goes away.
    void TearDown() override { FijarSelectorInformacion({}); }
    // Adds to the selection one name at a time, which gives the dialog its click order. Each name
    // must be in the list exactly as written: front() on an empty result is undefined.
    static void Elegir(TformTabGen& d, const std::vector<std::string>& nombres) {
        for (const std::string& n : nombres)
            d.listboxVar->findItems(QString::fromStdString(n), Qt::MatchExactly).front()->setSelected(true);
    }
    static std::vector<std::string> Textos(const QListWidget* lista) {
        std::vector<std::string> t;
        for (int i = 0; i < lista->count(); ++i) t.push_back(lista->item(i)->text().toStdString());
        return t;
    }
    // Rows Z and X picked in that order, with the mean; column G.
    void DefinirAMano(TformTabGen& d) {
        Elegir(d, {"Z", "X"});
        d.BotonesEntrar[kLadoFilas]->click();
        // Has to come before the click: the click opens the picker and does not return until it is
        // closed. Row 2 of the picker is the mean.
        ElegirEnSelector({2});
        d.BotonesEstadisticos[kLadoFilas]->click();
        Elegir(d, {"G"});
        // G enters by the drop handler instead of the button, so both ways of filling a side are
        // exercised.
        d.SoltarEn(d.listboxVar, d.Listas[kLadoColumnas]);
    }

    CarpetaPrueba carpeta_;
    EstudioPrueba p_;
    int g_ = 0, x_ = 0, y_ = 0;
};

TEST_F(TabGenUi, AUserDefinesAGeneralTableWithTheMouseAndGetsTheEngineTable) {
    TformTabGen d(nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Tabulación general"));
    DefinirAMano(d);
    // The (E) mark shows that the variable carries statistics; G has none and appears bare.
    EXPECT_EQ(Textos(d.Listas[kLadoFilas]), (std::vector<std::string>{"Z  (E)", "X  (E)"})) << "click order";
    EXPECT_EQ(Textos(d.Listas[kLadoColumnas]), std::vector<std::string>{"G"});
    // Once the rows hold the statistics, the buttons of the two other sides are disabled.
    EXPECT_FALSE(d.BotonesEstadisticos[kLadoColumnas]->isEnabled());
    EXPECT_FALSE(d.BotonesEstadisticos[kLadoCeldas]->isEnabled());
    Elegir(d, {"X"});
    d.BotonesEntrar[kLadoCeldas]->click();
    EXPECT_EQ(d.Listas[kLadoCeldas]->count(), 0) << "no cells while the statistics sit in rows";
    d.checkCalPor->click();

    std::unique_ptr<TTabGenEstFil> tabla;
    // Takes the place of the table's usual destination, so the accept hands the table to the test,
    // which then owns it.
    d.Aceptacion().Destino.EstadisticosFilas = [&](std::unique_ptr<TTabGenEstFil> t) { tabla = std::move(t); };
    d.btnAceptar->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_TRUE(tabla);
    EXPECT_TRUE(tabla->CalPor);
    EXPECT_EQ(tabla->NombreVarFil(0), "Z");
    EXPECT_EQ(tabla->NombreVarCol(0), "G");
}

TEST_F(TabGenUi, TheDefinitionIsSavedReopenedAndResetAndAStoppedAcceptStaysOpen) {
    // Gives the same file whether it is asked to save or to open, so the second dialog reads what
    // the first one wrote.
    FijarSelectorInformacion([this](bool, const QString&) { return QString::fromStdString(carpeta_.Ruta("g.txt")); });
    TformTabGen d(nullptr);
    DefinirAMano(d);
    d.btnGuaTab->click();
    TformTabGen otro(nullptr);
    otro.btnAbrir->click();
    for (int lado = 0; lado < 3; ++lado) {
        EXPECT_EQ(Textos(otro.Listas[lado]), Textos(d.Listas[lado])) << lado;
        // Besides the texts, the reopened definition must bring back which side holds the
        // statistics, and that shows in the enabled buttons.
        EXPECT_EQ(otro.BotonesEstadisticos[lado]->isEnabled(), d.BotonesEstadisticos[lado]->isEnabled()) << lado;
    }
    otro.btnRest->click();
    EXPECT_EQ(otro.Listas[kLadoFilas]->count(), 0);
    // This button was disabled while the rows had statistics; the reset has to free it too, not
    // just empty the lists.
    EXPECT_TRUE(otro.BotonesEstadisticos[kLadoColumnas]->isEnabled());
    Elegir(otro, {"X"});
    otro.BotonesEntrar[kLadoFilas]->click();
    // X is in the rows without any statistic, so the accept stops with a message and leaves the
    // list as it was.
    otro.btnAceptar->click();
    EXPECT_NE(otro.result(), QDialog::Accepted);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Debe asociar estadísticos a variables");
    EXPECT_EQ(otro.Listas[kLadoFilas]->count(), 1);
}

TEST_F(TabGenUi, TheMenuRowOpensTheDialogWhoseButtonsRunTheMainWindowsCommands) {
    TFormPrinc principal;
    QAction* fila = principal.findChild<QAction*>(QStringLiteral("omTabGen"));
    ASSERT_NE(fila, nullptr);
    // Set from inside the callbacks: if a dialog never opened, the checks in its callback would
    // not run, and these flags are what fails.
    bool grupos = false, abierto = false;
    AlAbrirModal([&](QWidget* w) {
        auto* d = qobject_cast<TformTabGen*>(w);
        ASSERT_NE(d, nullptr);
        abierto = true;
        EXPECT_TRUE(d->btnActPon->isEnabled()) << "the weighting command runs from it";
        // Prepared inside the outer callback, just before the click, because the groups dialog
        // opens on top of this one. Each is rejected in turn, the inner first, so that the click
        // and then the menu action can return.
        AlAbrirModal([&](QWidget* g) {
            grupos = qobject_cast<TformGrpCal*>(g) != nullptr;
            qobject_cast<QDialog*>(g)->reject();
        });
        d->btnGrpCal->click();
        d->reject();
    });
    fila->trigger();
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(grupos);
}

}  // namespace
