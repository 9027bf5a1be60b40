// "Agregar variables" and "Desagregar variables" as a person uses them: what
// the lists, fields and grids show and paint, the rows added and removed, the
// combine dialog's moves and checks; both dialogs replayed by a macro and by
// the history.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRAgregar.h"
#include "restructure/ui/FRDesAgregar.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Drives the dialogs that join several variables into one and cut one variable into several, from
// the first contents of their lists and grids to the columns they create. The fixture's data
// include a & and empty texts, so the results also show how gaps are filled or kept. Before a
// replay, a source value is changed, so the replay has to compute a new result and cannot pass on
// what the first run left. The cutting dialog can open a modal one of its own, which a timer set
// beforehand fills in and closes.
const RegistroVentanaPrueba kAgregar("TFormAgregar", [](ContextoVentana& c) {
    return std::make_unique<TFormAgregar>(&c.Principal()); });
const RegistroVentanaPrueba kDesAgregar("TFormDesAgregar", [](ContextoVentana& c) {
    return std::make_unique<TFormDesAgregar>(&c.Principal()); });
const RegistroVentanaPrueba kDesagrComb("TFormDesagrComb", [](ContextoVentana& c) {
    return std::make_unique<TFormDesagrComb>(&c.Principal(), std::vector<std::string>{"YEAR", "MONTH", "DAY"}); });

class AgregarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("REGION", 1), {"1", "2", "3"});
        Valores(Variable("EDAD", 1), {"3", "1", "&"});
        Valores(Variable("MARCAS", 2), {"1;2", "", "3"});
        Valores(Variable("NOMBRE", 5), {"Ana", "Luis", ""});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Cells takes the column first and the row second, the reverse of Qt's index and
    // setCurrentCell, which the tests use on the same grid.
    static std::vector<std::string> Fila(const TStringGrid& g, int fila) {
        std::vector<std::string> t;
        for (int c = 0; c < g.ColCount(); ++c) t.push_back(g.Cells(c, fila));
        return t;
    }
    // Rows of ink in the grid's painted cell: a shown text leaves some.
    static int Tinta(TStringGrid& g, int fila, int columna) {
        // The image is taken from the viewport because visualRect answers in viewport coordinates.
        // The cell is narrowed by 2 pixels on each side so that its border is not counted as ink.
        const QImage imagen = g.viewport()->grab().toImage();
        return TramosDeTinta(imagen, g.visualRect(g.model()->index(fila, columna)).adjusted(2, 2, -2, -2));
    }
    // A cell typed in place, as the grid's editor stores it.
    static void Teclear(TStringGrid& g, int fila, int columna, const char* texto) {
        // Goes through the model, as an edit by hand does. The cutting test depends on what the
        // dialog does after such an edit: it turns the name into upper case and adds a row.
        g.model()->setData(g.model()->index(fila, columna), QString::fromUtf8(texto));
    }
    static void Seleccionar(QListWidget& l, std::initializer_list<int> filas) {
        l.clearSelection();
        for (const int f : filas) l.item(f)->setSelected(true);
    }
};

TEST_F(AgregarUi, TheAggregationDialogShowsItsRowsAndJoinsThePiecesAndItsStepsReplay) {
    const std::string libreria = Grabar();
    {
        TFormAgregar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Agregar variables");
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"REGION", "EDAD", "NOMBRE"}));
        EXPECT_EQ(d.EditNomVar()->text().toStdString(), "$AGR_1");
        EXPECT_EQ(d.ComboTipo()->currentText().toStdString(), "Alfanumérica");
        EXPECT_TRUE(d.CheckCod()->isChecked());
        EXPECT_TRUE(d.CheckOp()->isChecked());
        EXPECT_FALSE(d.CheckSustit()->isChecked());
        TStringGrid& g = *d.gridVar();
        EXPECT_EQ(g.RowCount(), 2);
        EXPECT_EQ(Fila(g, 0), (std::vector<std::string>{"Variable", "Tamaño", "Relleno"}));
        for (int c = 0; c < 3; ++c) EXPECT_GT(Tinta(g, 0, c), 0) << c;
        // Row 1 is the blank row kept under the header; no ink here shows that the measure tells
        // an empty cell from a painted one.
        EXPECT_EQ(Tinta(g, 1, 0), 0);

        Seleccionar(*d.listboxVar(), {0, 2});
        d.btnVarColClick();
        // REGION is selected a second time and not repeated, so EDAD alone is added and the grid
        // has the header plus three rows. Variables stay in the list in this dialog, so the row
        // numbers keep their meaning between selections.
        Seleccionar(*d.listboxVar(), {0, 1});
        d.btnVarColClick();
        ASSERT_EQ(g.RowCount(), 4);
        EXPECT_EQ(Fila(g, 1), (std::vector<std::string>{"REGION", "4", "0"}));
        EXPECT_EQ(Fila(g, 2), (std::vector<std::string>{"NOMBRE", "4", " "}));
        EXPECT_EQ(Fila(g, 3), (std::vector<std::string>{"EDAD", "4", "0"}));
        EXPECT_GT(Tinta(g, 3, 0), 0);
        EXPECT_EQ(d.listboxVar()->count(), 3);
        // Removal works on the grid's current row: NOMBRE goes and EDAD moves up from row 3 to row
        // 2, which is where its size and filler are written from here on.
        g.setCurrentCell(2, 0);
        d.btnColVarClick();
        EXPECT_EQ(Fila(g, 2), (std::vector<std::string>{"EDAD", "4", "0"}));
        g.SetCells(1, 1, "1");
        g.SetCells(1, 2, "1");

        d.ComboTipo()->setCurrentIndex(0);
        // CheckOp was checked when the dialog opened and is cleared along with CheckCod, without
        // being touched itself.
        d.CheckCod()->setChecked(false);
        EXPECT_FALSE(d.CheckOp()->isChecked());
        d.EditNomVar()->setText("RE");
        // An empty filler is refused and the dialog stays open. The two spaces in a row in the
        // expected message are where the empty value is printed.
        g.SetCells(2, 2, "");
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Agregar variables|El valor de relleno  no es correcto");
        EXPECT_TRUE(d.isVisible());
        g.SetCells(2, 2, "0");
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    const int re = IndiceVariable("RE");
    ASSERT_GE(re, 0);
    // With one character per piece, 1 and 3 give 13, and 2 and 1 give 21. The & of the third
    // record is replaced by the filler, so 3 and 0 give 30.
    EXPECT_EQ(Columna(re), (std::vector<std::string>{"13", "21", "30"}));
    EXPECT_NE(Leer(libreria).find("<MACRO agrvar>\nAgregar\n\nVariables\nREGION\n1\n0\nEDAD\n1\n0\n\n0\nRE\n0\n0\n0\n"
                                  "SUSTIT=0\n"),
              std::string::npos);

    // Replays write into the same variable, so it is dropped first.
    BorrarVariable(re);
    // A single value is given, so just the first record changes, and 15 in place of 13 shows that
    // the macro computed it again.
    Valores(IndiceVariable("EDAD"), {"5"});
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Columna(IndiceVariable("RE")), (std::vector<std::string>{"15", "21", "30"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 9);
    BorrarVariable(IndiceVariable("RE"));
    // REGION changes this time, and 45 joins its new 4 to the 5 left in EDAD by the macro check.
    Valores(IndiceVariable("REGION"), {"4"});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("RE")), (std::vector<std::string>{"45", "21", "30"}));
}

// Two characters for each piece cut 1503 into 15 and 03. The combined variable puts MONTH before
// YEAR, 0315, and is filled on the left up to 5 characters, 00315; in the same way 0712 gives
// 01207. An empty source gives empty pieces, not zeros.
TEST_F(AgregarUi, TheDisaggregationDialogCutsTheSourceAndAsksForTheCombinedSegments) {
    Valores(Variable("CLAVE", 5), {"1503", "0712", ""});
    const std::string libreria = Grabar();
    {
        TFormDesAgregar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Desagregar variables");
        EXPECT_EQ(d.listboxVar()->count(), 5);
        EXPECT_EQ(d.ComboBoxTip()->currentText().toStdString(), "Alfanumérica");
        EXPECT_EQ(d.EditCar()->text().toStdString(), "0");
        EXPECT_TRUE(d.CheckMargDer()->isChecked());
        EXPECT_TRUE(d.CheckGuardar()->isChecked());
        EXPECT_FALSE(d.CheckComb()->isChecked());
        TStringGrid& g = *d.gridVar();
        EXPECT_EQ(Fila(g, 0), (std::vector<std::string>{"Variable", "Tamaño"}));
        EXPECT_GT(Tinta(g, 0, 1), 0);

        // The field holds one source: of the two variables selected, CLAVE, the later one, ends up
        // in it.
        Seleccionar(*d.listboxVar(), {0, 4});
        d.btnVarColClick();
        EXPECT_EQ(d.EditNomVar()->text().toStdString(), "CLAVE");
        ASSERT_EQ(g.RowCount(), 2);
        Teclear(g, 1, 0, "year");
        // Once the last row has a name and a size, the dialog has added a blank row below it, so
        // the count goes from 2 to 3 here and to 4 after MONTH.
        Teclear(g, 1, 1, "2");
        ASSERT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.Cells(0, 1), "YEAR");
        Teclear(g, 2, 0, "MONTH");
        Teclear(g, 2, 1, "2");
        EXPECT_EQ(g.RowCount(), 4);
        EXPECT_GT(Tinta(g, 2, 0), 0);

        d.CheckComb()->setChecked(true);
        // The timer has to be set before the accept, because the accept opens a modal dialog and
        // does not return until that closes. The modal dialog's own event loop runs this lambda,
        // which fills it in and closes it.
        QTimer::singleShot(0, [] {
            auto* c = qobject_cast<TFormDesagrComb*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(Textos(*c->SrcList()), (std::vector<std::string>{"MONTH", "YEAR"}));
            // Without a name this accept is refused and the dialog stays open, which leaves the
            // message checked after the outer accept.
            c->btnAceptarClick();
            c->SrcList()->item(0)->setSelected(true);
            // The first call moves the selected MONTH and the second the rest, after which there
            // is nothing left to include and the button is disabled.
            c->Mover(true, false);
            c->Mover(true, true);
            EXPECT_EQ(Textos(*c->DstList()), (std::vector<std::string>{"MONTH", "YEAR"}));
            EXPECT_FALSE(c->findChild<QPushButton*>("IncludeBtn")->isEnabled());
            c->EditNom()->setText("MESANO");
            c->SpinPos()->setValue(5);
            c->btnAceptarClick();
        });
        d.btnAceptarClick();
        EXPECT_EQ(Errores().front(), "Selección de variables combinadas|Ha de introducir el nombre de la variable");
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(Columna(IndiceVariable("YEAR")), (std::vector<std::string>{"15", "07", ""}));
    EXPECT_EQ(Columna(IndiceVariable("MONTH")), (std::vector<std::string>{"03", "12", ""}));
    EXPECT_EQ(Columna(IndiceVariable("MESANO")), (std::vector<std::string>{"00315", "01207", ""}));
    EXPECT_NE(Leer(libreria).find("<MACRO desagrvar>\nDesagregar\n\nVARIABLE ORIGEN:\tCLAVE\n"), std::string::npos);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 15);
}

TEST_F(AgregarUi, TheDisaggregationReplaysFromTheHistoryWithoutItsWindow) {
    Valores(Variable("CLAVE", 5), {"1503", "0712", ""});
    {
        TFormDesAgregar d(nullptr);
        Seleccionar(*d.listboxVar(), {4});
        d.btnVarColClick();
        Teclear(*d.gridVar(), 1, 0, "A");
        Teclear(*d.gridVar(), 1, 1, "3");
        Teclear(*d.gridVar(), 2, 0, "B");
        Teclear(*d.gridVar(), 2, 1, "1");
        // With substitution on, the replay can write into A and B again, so they need not be
        // deleted first as in the aggregation test.
        d.CheckSustit()->setChecked(true);
        d.btnAceptarClick();
        ASSERT_EQ(d.result(), QDialog::Accepted);
    }
    // The pieces take 3 and 1 characters. The new 98 is filled on the left to those four, 0098,
    // and gives 009 and 8, while the unchanged 0712 gives 071 and 2.
    Valores(IndiceVariable("CLAVE"), {"98"});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("A")), (std::vector<std::string>{"009", "071", ""}));
    EXPECT_EQ(Columna(IndiceVariable("B")), (std::vector<std::string>{"8", "2", ""}));
}

}  // namespace
