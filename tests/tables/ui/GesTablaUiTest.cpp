// "Gestión de tablas" and "Cabecera de tabulación": the lists, "Aplicar"
// within the field limits, moves, and the answer of "Cancelar".
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "TablaDemo.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "tables/ui/FRGesTabla.h"

namespace {

// The demo table, kept for the dialog's life.
TTabulacion& TablaDemoGuardada() {
    // The dialogs take the table by reference, so it has to outlive this call. Each call builds a
    // new table and destroys the last one, which leaves only the newest reference valid.
    static std::unique_ptr<TTabulacion> t;
    t = TablaDemo();
    return *t;
}

const RegistroVentanaPrueba kGesTabla("TFormGesTabla", [](ContextoVentana&) {
    return std::make_unique<TFormGesTabla>(nullptr, TablaDemoGuardada()); });
const RegistroVentanaPrueba kTablaCab("TFormTablaCab", [](ContextoVentana&) {
    return std::make_unique<TFormTablaCab>(nullptr, TablaDemoGuardada()); });

// A table with A and B side by side in the columns and B alone in the rows. The two sides differ
// in number of blocks, so a test can tell which one a list is showing.
class GesTabla : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        a_ = p_->Categorica("A", 2);
        b_ = p_->Categorica("B", 3);
        p_->Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}});
        t_ = std::make_unique<TTabulacion>();
        t_->Definir({p_->Entrada(a_), p_->Entrada(b_)}, {p_->Entrada(b_)}, -1, 0, false);
        t_->Titulo = "Tab. A x B";
    }
    void TearDown() override {
        // The table goes before the study whose entries defined it, and both go before the base
        // fixture is torn down.
        t_.reset();
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
    std::unique_ptr<TTabulacion> t_;
    int a_ = 0, b_ = 0;
};

// The dialog opens on the columns, with block A chosen and its cells and name already loaded.
// Checking "Filas" refills the list at once with the single row block.
TEST_F(GesTabla, ListsTheBlocksOfTheChosenSideAndTheCellsOfTheChosenBlock) {
    TFormGesTabla d(nullptr, *t_);
    EXPECT_EQ(d.EditNomTab()->text(), QStringLiteral("Tab. A x B"));
    ASSERT_EQ(d.ListBoxCab()->count(), 2);
    EXPECT_EQ(d.ListBoxCab()->item(0)->text(), QStringLiteral("A"));
    EXPECT_EQ(d.ListBoxSubCab()->item(1)->text(), QStringLiteral("Códigos C1"));
    EXPECT_EQ(d.EditNomVar()->text(), QStringLiteral("A"));
    d.Filas()->setChecked(true);
    ASSERT_EQ(d.ListBoxCab()->count(), 1);
    EXPECT_EQ(d.ListBoxCab()->item(0)->text(), QStringLiteral("B"));
}

TEST_F(GesTabla, ANameOverTheLimitIsRefusedAndTheTableKept) {
    TFormGesTabla d(nullptr, *t_);
    // 21 characters, one more than the limit.
    d.EditNomVar()->setText(QString(21, QLatin1Char('n')));
    d.btnAplicarClick();
    EXPECT_FALSE(d.Cambiado());
    EXPECT_EQ(t_->BloquesCol[0].RegVariable->Nombre, "A");
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "El nombre de la variable no puede tener más de 20 caracteres");
    // Nothing reached the table, so "Cancelar" answers Rejected here, unlike after a move.
    d.btnCancelClick();
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

TEST_F(GesTabla, MovesChangeTheTableAndCancelStillAnswersOk) {
    TFormGesTabla d(nullptr, *t_);
    d.EditNomTab()->setText(QStringLiteral("Otro"));
    // Moving block 0 to place 1 turns A, B into B, A directly in the table. The title typed just
    // before was not applied, so the refill discards it.
    d.MoverBloque(0, 1);
    EXPECT_EQ(t_->BloquesCol[0].Variable, b_);
    // The move refills the dialog from the table.
    EXPECT_EQ(d.EditNomTab()->text(), QStringLiteral("Tab. A x B"));
    EXPECT_EQ(d.ListBoxCab()->item(0)->text(), QStringLiteral("B"));
    // Cancelling does not undo the move: B is still first, and Accepted tells the caller that the
    // table is no longer the one it passed in.
    d.btnCancelClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t_->Titulo, "Tab. A x B");
}

// The grid is the matrix plus four lines each way, so matrix cell (0, 0) is to be looked for at
// grid cell (4, 4).
TEST_F(GesTabla, TheViewerHasFourFixedRowsAndColumnsAroundTheMatrix) {
    TFormTablaCab v(nullptr, *t_);
    auto* grid = v.findChild<TRejillaVirtual*>(QStringLiteral("gridTabla"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Columnas(), t_->NumColumnas + 4);
    EXPECT_EQ(grid->Filas(), t_->NumFilas + 4);
    EXPECT_EQ(grid->FilasFijas(), 4);
}

}  // namespace
