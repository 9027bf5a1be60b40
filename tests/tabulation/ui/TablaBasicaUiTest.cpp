// The basic table dialog offscreen: the order in which selected variables
// join the columns, the refusal of uncoded variables, the bases of rows, the
// settings buttons, the accept handing the table on and a saved definition run
// as a macro; the cell and table statistic dialogs.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../../support/EstudioPrueba.h"
#include "../../support/VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ui/DialogosInformacion.h"
#include "platform/TempFolder.h"
#include "study/ProgramSettings.h"
#include "tabulation/ui/FREstCel.h"
#include "tabulation/ui/FRTabBas.h"
#include "../../shell/ui/UiTestSupport.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/ui/FRGrpCal.h"
#include "variables/ui/FRProVar.h"
#include <QToolButton>

namespace {

// These four objects are built before any test runs; each ties a window's class name to a function
// that makes it with no parent.
const RegistroVentanaPrueba kTabBas("TformTabBas", [](ContextoVentana&) { return std::make_unique<TformTabBas>(nullptr); });
const RegistroVentanaPrueba kBases("TformBasesTabBas", [](ContextoVentana&) { return std::make_unique<TformBasesTabBas>(nullptr, std::vector<int>{-1}); });
const RegistroVentanaPrueba kEstCel("TformEstCel", [](ContextoVentana&) { return std::make_unique<TformEstCel>(nullptr); });
const RegistroVentanaPrueba kEstTab("TformEstTab", [](ContextoVentana&) { return std::make_unique<TformEstTab>(nullptr); });

class TablaBasicaUi : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        c_ = p_.Categorica("C", 2);
        x_ = p_.Variable("X", 3);
        p_.Registros({{"1", "1", "2", "5"}, {"2", "3", "1", "7"}, {"1", "2", "2", "5"}});
        base_ = p_.Base("HOMBRES", "A=1");
        // Each test works in a private folder of its own, which is also set as the program's
        // temporary folder.
        carpeta_ = tempfolder::CreatePrivateFolder(std::filesystem::temp_directory_path().string());
        FijarCarpetaTemporal(carpeta_);
    }
    // The selector and the temporary folder are settings of the whole program, so both are
    // cleared; the folder is let go before it is deleted, leaving nothing set to a path that no
    // longer exists.
    void TearDown() override {
        FijarSelectorInformacion({});
        FijarCarpetaTemporal("");
        std::filesystem::remove_all(carpeta_);
    }

    // Selects the variables one after the other, as clicks would.
    static void Seleccionar(TformTabBas& d, std::initializer_list<int> variables) {
        for (int v : variables) d.ListBoxVar()->item(v)->setSelected(true);
    }
    static std::vector<std::string> Textos(const QListWidget* l) {
        std::vector<std::string> t;
        for (int i = 0; i < l->count(); ++i) t.push_back(l->item(i)->text().toStdString());
        return t;
    }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0, c_ = 0, x_ = 0, base_ = 0;
    std::string carpeta_;
};

TEST_F(TablaBasicaUi, ColumnsJoinInTheOrderOfSelectionAndRowsTakeTheirBases) {
    TformTabBas d(nullptr);
    // C, A, B differs from the order of the list, so columns taken in list order would fail here.
    Seleccionar(d, {c_, a_, b_});
    d.btnVarColClick();
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(d.Definicion().Columnas, (std::vector<int>{c_, a_, b_}));
    // A is a column already, and adding it again changes nothing: the count stays at 3.
    Seleccionar(d, {a_});
    d.btnVarColClick();
    EXPECT_EQ(d.listboxCol()->count(), 3);
    Seleccionar(d, {b_});
    d.btnVarFilClick();
    // Gives the row two bases, and its text gains the mark (B), which the next step depends on.
    d.FijarBasesSeleccionadas({-1, base_});
    EXPECT_EQ(Textos(d.listboxFil()), std::vector<std::string>{"B  (B)"});
    // A row with the bases mark can be added again as a new row.
    Seleccionar(d, {b_});
    d.btnVarFilClick();
    EXPECT_EQ(d.Definicion().Filas.size(), 2U);
    // Taking out the first column, C, leaves the others in their order: A, B.
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    EXPECT_EQ(d.Definicion().Columnas, (std::vector<int>{a_, b_}));
}

TEST_F(TablaBasicaUi, UncodedVariablesAreRefusedWhenTheStudySaysSo) {
    p_.E().Opciones.VarNoCod = false;
    TformTabBas d(nullptr);
    // X, which has no codes, is selected together with A to show that the refusal is per variable:
    // A still joins the columns and the message names X.
    Seleccionar(d, {x_, a_});
    d.btnVarColClick();
    EXPECT_EQ(d.Definicion().Columnas, std::vector<int>{a_});
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto,
              "La variable X no puede ser utilizada en tabulación ya que no está codificada");
}

TEST_F(TablaBasicaUi, TheAcceptHandsTheTableOnAndASavedDefinitionRunsAsAMacro) {
    const std::string fichero = carpeta_ + "/tabla.txt";
    {
        // The block ends the first dialog before the next one is made, so what the second shows
        // can come just from the file.
        TformTabBas d(nullptr);
        Seleccionar(d, {a_});
        d.btnVarColClick();
        Seleccionar(d, {b_});
        d.btnVarFilClick();
        FijarSelectorInformacion([&](bool, const QString&) { return QString::fromStdString(fichero); });
        d.btnGuaTabClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        ASSERT_EQ(p_.Shell().Ventanas().size(), 1U);
        // The title puts the columns first and the rows second: A was sent to columns and B to
        // rows.
        EXPECT_EQ(p_.Shell().Ventanas().back().titulo, "Tab. A x B");
    }
    {
        TformTabBas d(nullptr);
        ASSERT_TRUE(d.AbrirInformacion(fichero));
        EXPECT_EQ(Textos(d.listboxCol()), std::vector<std::string>{"A"});
        EXPECT_EQ(Textos(d.listboxFil()), std::vector<std::string>{"B"});
    }
    // The saved definition is itself a macro of one step; running it makes the second window
    // without any dialog being filled in.
    const ResultadoMacro r = EjecutarMacro(fichero);
    EXPECT_TRUE(r.completa) << r.motivo;
    EXPECT_EQ(r.pasos, 1);
    ASSERT_EQ(p_.Shell().Ventanas().size(), 2U);
    EXPECT_EQ(p_.Shell().Ventanas().back().clase, "TformTablaBas");
    // With no rows the accept stops with the dialog's message.
    TformTabBas vacio(nullptr);
    // An empty dialog must stay open, so the result is checked along with the message.
    vacio.btnAceptarClick();
    EXPECT_NE(vacio.result(), QDialog::Accepted);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Debe definir variables en filas");
}

TEST_F(TablaBasicaUi, CellStatisticsLayoutMovesAndRefusesAnEmptyLayout) {
    // Written before the dialog is built, because it takes its layout from these settings. x is
    // the column and y the row: VER with x 1 and y 0 belongs in item(0, 1). The four statistics
    // fill the two by two table.
    for (const auto& [clave, valor] : {std::pair{"PosABSx", "0"}, {"PosABSy", "0"}, {"PosVERx", "1"}, {"PosVERy", "0"},
                                       {"PosHORx", "0"}, {"PosHORy", "1"}, {"PosTOTx", "1"}, {"PosTOTy", "1"}})
        EscribirIniCadena("EstCel", clave, valor);
    TformEstCel d(nullptr);
    EXPECT_EQ(d.TablaEst()->item(0, 1)->text(), "VER");
    // With every statistic placed, no panel is left to choose from, so they are all disabled.
    for (int e = 0; e < kNumEstadisticosCelda; ++e) EXPECT_FALSE(d.Panel(e)->isEnabled());
    // Row 1, column 0 is where HOR sits. Placing VER there empties its old cell, item(0, 1), and
    // pushes HOR out, so the panel of HOR becomes available again.
    d.TablaEst()->setCurrentCell(1, 0);
    d.Colocar(kEstVER);
    EXPECT_EQ(d.TablaEst()->item(0, 1)->text(), "");
    EXPECT_TRUE(d.Panel(kEstHOR)->isEnabled());
    for (int fila = 0; fila < 2; ++fila)
        for (int columna = 0; columna < 2; ++columna) {
            d.TablaEst()->setCurrentCell(fila, columna);
            // -1 clears the current cell; going through the four cells leaves no statistic at all.
            d.Colocar(-1);
        }
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Hay que seleccionar al menos un estadístico");
    // The refused accept has written nothing: the setting still has the value given at the start
    // of the test.
    EXPECT_EQ(LeerIniCadena("EstCel", "PosHORx"), "0");
    // The reset puts back a layout that can be accepted, so the same button now closes the dialog.
    d.btnRestClick();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);

    EscribirIniBool("EstTab", "CoeGam", true);
    TformEstTab t(nullptr);
    EXPECT_TRUE(t.Casilla(6)->isChecked());
    // The reset changes the boxes on screen alone; after the rejection the stored setting is still
    // true.
    t.btnRestClick();
    t.reject();
    EXPECT_TRUE(LeerIniBool("EstTab", "CoeGam"));
    TformEstTab otra(nullptr);
    // Here the change is accepted, so box 0 reaches the stored settings under PruJhi.
    otra.Casilla(0)->setChecked(true);
    otra.btnAceptarClick();
    EXPECT_TRUE(LeerIniBool("EstTab", "PruJhi"));
}

TEST_F(TablaBasicaUi, TheToolButtonsOpenPropertiesAndCalculationGroups) {
    // Made before the dialog, which is given its address, and therefore destroyed after it.
    TFormPrinc principal;
    TformTabBas d(nullptr, &principal);
    auto boton = [&d](const char* nombre) { return d.findChild<QToolButton*>(QString::fromUtf8(nombre)); };
    for (const char* nombre : {"btnEnsPro", "btnGrpCal"}) {
        ASSERT_NE(boton(nombre), nullptr) << nombre;
        EXPECT_TRUE(boton(nombre)->isEnabled()) << nombre;
    }
    Seleccionar(d, {b_});
    std::string visto;
    std::string nombre;
    // Has to be set before the click, which returns once the window is closed. The class is noted
    // first, so a wrong window is still named in the failure, and the name is read just when the
    // window is the properties one.
    AlAbrirModal([&visto, &nombre](QWidget* w) {
        visto = w->metaObject()->className();
        if (auto* visor = qobject_cast<TformProVar*>(w)) nombre = visor->EditNombre()->text().toStdString();
        qobject_cast<QDialog*>(w)->reject();
    });
    boton("btnEnsPro")->click();
    EXPECT_EQ(visto, "TformProVar");
    EXPECT_EQ(nombre, "B");
    // Emptied so that the class seen at the first click cannot stand in for the second, should no
    // window open.
    visto.clear();
    AlAbrirModal([&visto](QWidget* w) {
        visto = w->metaObject()->className();
        qobject_cast<QDialog*>(w)->reject();
    });
    boton("btnGrpCal")->click();
    EXPECT_EQ(visto, "TformGrpCal");
}

}  // namespace
