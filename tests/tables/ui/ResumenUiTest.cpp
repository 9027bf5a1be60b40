// The summary dialog and window, and the table-as-study choices: blocks
// placed in choosing order, "Aceptar" that opens the window only for a
// defined table, the counts / vertical percentages switch, the window's
// special copy, library save and ".inf" file, and moving row variables
// between the two base lines.
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "TablaDemo.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "study/Workspace.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FRCuaResEsc.h"
#include "tables/ui/FRDesTab.h"
#include "tables/ui/FRSelTotalFicTabla.h"
#include "tables/ui/FRTablaRes.h"
#include "tables/ui/FRTabRes.h"
#include "tabulation/BibliotecaTablas.h"

namespace {

// Drives the summary dialogs and windows over a small study with variables A, B and C. A
// definition gathers titles, row labels and blocks of variables; it yields a table, which a
// TCuadroResumen takes over, and a window is then built on that summary. The dialogs are tested
// from the other end: lists are selected, buttons pressed, and the shell is asked which window was
// opened. Saving is checked by reading the library or text file back.
TTabulacion& TablaGuardada() {
    static std::unique_ptr<TTabulacion> t;
    t = TablaDemo();
    return *t;
}

// Cells are given as column, row: the title "UNO" goes above column 1, "FILA" to the left of row
// 1, and the variable's name where they meet. The name stays empty if the first row block has no
// variable.
TCuadroResumen* CuadroDemo() {
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(0, 1, "FILA");
    auto t = TablaDemo();
    const std::string nombre = t->BloquesFil[0].RegVariable ? t->BloquesFil[0].RegVariable->Nombre : std::string();
    d.PonerCelda(1, 1, nombre);
    // The table is moved away here, which is why the name was copied out of it first.
    return new TCuadroResumen(std::move(t), d);
}

// This dialog takes its table by reference, so it gets the stored one; the summary windows below
// are given a new table of their own.
const RegistroVentanaPrueba kSelTotal("TFormSelTotalFicTabla", [](ContextoVentana&) {
    return std::make_unique<TFormSelTotalFicTabla>(TablaGuardada()); });
const RegistroVentanaPrueba kTabRes("TFormTabRes", [](ContextoVentana&) { return std::make_unique<TFormTabRes>(); });
const RegistroVentanaPrueba kCuaResEsc("TFormCuaResEsc", [](ContextoVentana&) {
    return std::make_unique<TFormCuaResEsc>(nullptr, 0); });
const RegistroVentanaPrueba kTablaResEsc("TFormTablaResEsc", [](ContextoVentana&) {
    return std::make_unique<TFormTablaResEsc>(new TCuadroResumen(TablaDemo())); });
const RegistroVentanaPrueba kTablaRes("TFormTablaRes", [](ContextoVentana&) {
    return std::make_unique<TFormTablaRes>(CuadroDemo()); });

class ResumenUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        a_ = p_->Categorica("A", 2);
        b_ = p_->Categorica("B", 2);
        c_ = p_->Categorica("C", 2);
        // A is 1, 2, 2 over the three records, so its counts are 1 for C1 and 2 for C2, the
        // figures that the special copy expects.
        p_->Registros({{"1", "1", "2"}, {"2", "1", "1"}, {"2", "2", "1"}});
    }
    void TearDown() override {
        // The shell is reached through the study, so it has to be cleared before p_ is released.
        p_->Shell().Limpiar();
        p_.reset();
        ShellUiTest::TearDown();
    }
    // "UNO" over the row "FILA" of A: the base line, the name, C1 and C2.
    TCuadroResumen* CuadroDeA() {
        TDefinicionResumen d;
        d.PonerCelda(1, 0, "UNO");
        d.PonerCelda(0, 1, "FILA");
        // A failure is noted without stopping, because ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(d.AnadirBloque({a_}, 0));
        auto t = d.Definir();
        EXPECT_NE(t, nullptr);
        return new TCuadroResumen(std::move(t), d.Recortada());
    }
    // The file dialog that opens next takes the file.
    static void ElegirFichero(const std::string& fichero, std::function<void()> despues = {}) {
        // Both arguments are captured by value, since the handler runs after this function has
        // returned. despues is called while the file dialog is still open, in time to register a
        // handler for a dialog that follows the choice of file.
        AlAbrirModal([fichero, despues](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialogo, nullptr);
            dialogo->selectFile(QString::fromStdString(fichero));
            if (despues) despues();
            static_cast<QDialog*>(dialogo)->accept();
        });
    }
    // A file that cannot be opened gives an empty text, so a missing file shows up as a failed
    // comparison in the test.
    static std::string Leer(const std::string& fichero) {
        std::ifstream f(fichero);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    std::unique_ptr<EstudioPrueba> p_;
    int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(ResumenUi, BlocksFollowTheChoosingOrderAndAcceptOpensTheSummary) {
    TFormTabRes d;
    // Nothing is defined yet: the dialog is not accepted, and no message is shown either.
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(p_->Shell().Avisos().empty());
    // C is selected before A although A comes first in the list, so rows 1 and 2 of the definition
    // show whether the order of choice was kept. The variable numbers serve as list positions.
    d.ListboxVar()->item(c_)->setSelected(true);
    d.ListboxVar()->item(a_)->setSelected(true);
    d.BotoAfegirBlocClick();
    EXPECT_EQ(d.Definicion().Celda(1, 1), "C");
    EXPECT_EQ(d.Definicion().Celda(1, 2), "A");
    EXPECT_TRUE(d.ListboxVar()->selectedItems().isEmpty());
    // Qt's item takes row, column while Celda takes column, row: this is the heading above column
    // 1, which got the name COL1 without anyone typing it.
    EXPECT_EQ(d.GridBlocs()->item(0, 1)->text(), QStringLiteral("COL1"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(p_->Shell().Ventanas().size(), 1u);
    EXPECT_EQ(p_->Shell().Ventanas()[0].clase, "TFormTablaRes");
}

TEST_F(ResumenUi, TheWindowSwitchesBetweenCountsAndVerticalPercentages) {
    TFormTablaRes w(CuadroDeA());
    // Celda gives the raw text with its style prefix, so "NDF" alone is a blank corner. The 3 that
    // ends "KF3" matches the number of records.
    EXPECT_EQ(w.Construida().rejilla.Celda(0, 0), "NDF");
    EXPECT_EQ(w.Construida().rejilla.Celda(1, 1), "KF3");
    w.Checkver()->setChecked(true);
    EXPECT_EQ(w.Construida().rejilla.Celda(0, 0), "NDF%Verticales");
    EXPECT_EQ(w.TituloVentana(), QStringLiteral("Tabla Cuadro Resumen "));
}

TEST_F(ResumenUi, SpecialCopyPutsTheTitlesAndRowLabelsAroundTheSelection) {
    TFormTablaRes w(CuadroDeA());
    ASSERT_EQ(w.Construida().rejilla.Celda(0, 5), "NDFC2");
    // Column 1, rows 4 and 5: the counts of C1 and C2. The copy adds the title row and the label
    // column, and its blank corner is the tab that starts the first line.
    w.gridTabla()->SetSeleccion({1, 4, 1, 5});
    w.findChild<QPushButton*>(QStringLiteral("btnCopEsp"))->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\tUNO\r\nC1\t1\r\nC2\t2\r\n"));
}

TEST_F(ResumenUi, SavingAsksTheDescriptionThenAddsTheTableToTheLibrary) {
    TFormTablaRes w(CuadroDeA());
    QPushButton* guardar = w.findChild<QPushButton*>(QStringLiteral("btnGuardar"));
    ASSERT_NE(guardar, nullptr);
    const std::string fichero = dir_ + "/resumen.tab";
    AlAbrirModal([fichero](QWidget* m) {
        auto* d = qobject_cast<TformDesTab*>(m);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Descripcion(), "Cuadro Resumen");
        d->editDes()->setText(QStringLiteral("Resumen de A"));
        // Has to be registered before accept(), since the file dialog comes after the description.
        ElegirFichero(fichero);
        d->accept();
    });
    guardar->click();
    TBibliotecaTablas biblioteca;
    ASSERT_EQ(biblioteca.Abrir(fichero), TBibliotecaTablas::Estado::Correcta);
    ASSERT_EQ(biblioteca.NumTablas(), 1);
    EXPECT_EQ(biblioteca.Registro(0).Titulo, "Resumen de A");
    // Cancelling the description saves nothing.
    AlAbrirModal([](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); });
    guardar->click();
    // The library is read again from disk, and the count of 1 shows that the second click added
    // nothing.
    ASSERT_EQ(biblioteca.Abrir(fichero), TBibliotecaTablas::Estado::Correcta);
    EXPECT_EQ(biblioteca.NumTablas(), 1);
}

TEST_F(ResumenUi, SaveAsciiToAnInfFileAsksTheSeparator) {
    // Set before the window is built; the text export button is expected to be visible in this
    // mode.
    CurrentWorkspace().ModoInterno = true;
    TCuadroResumen* cuadro = CuadroDeA();
    TFormTablaRes w(cuadro);
    ASSERT_FALSE(w.btnGuardarASCII()->isHidden());
    const std::string fichero = dir_ + "/resumen.inf";
    // Two dialogs in a row: the handler for the separator question is registered from inside the
    // file dialog's handler, just before that one is accepted. The question offers ";" and is
    // answered with "|" to show that the reply is used and not the default.
    ElegirFichero(fichero, [] {
        AlAbrirModal([](QWidget* m) {
            auto* pregunta = qobject_cast<QInputDialog*>(m);
            ASSERT_NE(pregunta, nullptr);
            EXPECT_EQ(pregunta->textValue(), QStringLiteral(";"));
            pregunta->setTextValue(QStringLiteral("|"));
            pregunta->accept();
        });
    });
    w.btnGuardarASCII()->click();
    EXPECT_EQ(Leer(fichero), TablaInf(cuadro->Tabla(), "|"));
    // rfind with position 0 can only match at the start, so this checks how the file begins.
    EXPECT_EQ(Leer(fichero).rfind("Pregunta|Categoría|Total|", 0), 0u);
}

TEST_F(ResumenUi, RowVariablesMoveBetweenTheBaseLines) {
    TTabulacion t;
    ASSERT_TRUE(t.Definir({p_->Entrada(a_)}, {p_->Entrada(c_), p_->Entrada(b_)}, -1, 0, false));
    TFormSelTotalFicTabla d(t);
    ASSERT_EQ(d.ilbFila0()->count(), 2);
    // The table has its rows as C, B, but the list shows B first, so item 1 is the C that is moved
    // next.
    EXPECT_EQ(d.ilbFila0()->item(0)->text(), QStringLiteral("B"));
    d.ilbFila0()->item(1)->setSelected(true);
    d.btnDerClick();
    ASSERT_EQ(d.ilbFila1()->count(), 1);
    EXPECT_EQ(d.ilbFila1()->item(0)->text(), QStringLiteral("C"));
    // The options keep variable numbers, not list positions, and follow each move; moving C back
    // empties them again.
    EXPECT_EQ(d.Opciones().VariablesFila1, (std::vector<int>{c_}));
    d.ilbFila1()->item(0)->setSelected(true);
    d.btnIzqClick();
    EXPECT_TRUE(d.Opciones().VariablesFila1.empty());
    EXPECT_EQ(d.ilbFila0()->count(), 2);
}

TEST_F(ResumenUi, TheScalesDialogMovesRowsAndOpensItsWindow) {
    TFormCuaResEsc d(nullptr, 0);
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    d.ListBoxVar()->item(a_)->setSelected(true);
    d.ListBoxVar()->item(b_)->setSelected(true);
    d.btnVarFilClick();
    // A is already among the rows: adding it a second time leaves two entries, not three.
    d.ListBoxVar()->item(a_)->setSelected(true);
    d.btnVarFilClick();
    ASSERT_EQ(d.listboxFil()->count(), 2);
    // Removing the second row leaves one, which is still enough for "Aceptar" to open the window.
    d.listboxFil()->item(1)->setSelected(true);
    d.btnFilVarClick();
    ASSERT_EQ(d.listboxFil()->count(), 1);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(p_->Shell().Ventanas().size(), 1u);
    EXPECT_EQ(p_->Shell().Ventanas()[0].clase, "TFormTablaResEsc");
    EXPECT_EQ(p_->Shell().Ventanas()[0].titulo, "Cuadro Resumen 2");
}

}  // namespace
