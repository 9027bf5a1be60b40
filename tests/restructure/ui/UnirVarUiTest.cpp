// "Unir variables" and "Unir varias variables" as a person uses them: what
// the lists, fields and grid show, the moves, the in-place editor and the pick
// list of kinds; the join dialog replayed by a macro and the history, the
// block dialog by the history.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRUnirVar.h"
#include "restructure/ui/FRUnirVarVar.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Exercises the dialog that joins variables into one, the dialog that joins them in blocks laid
// out in a grid, and the pick list of join kinds that the latter opens. The fixture gives three
// records whose answers overlap in part, so accumulating and excluding give different columns. A
// test makes its choices, accepts, and reads the destination variable from the study; replays then
// have to reproduce it, after the sources were changed or the destination deleted. The pick list
// is modal, so its answer is scheduled before the button that opens it is clicked.
const RegistroVentanaPrueba kUnirVar("TFormUnirVar", [](ContextoVentana& c) {
    return std::make_unique<TFormUnirVar>(&c.Principal()); });
const RegistroVentanaPrueba kUnirVarVar("TFormUnirVarVar", [](ContextoVentana& c) {
    return std::make_unique<TFormUnirVarVar>(&c.Principal()); });
const RegistroVentanaPrueba kLisTip("TformLisTip", [](ContextoVentana& c) {
    return std::make_unique<TformLisTip>(&c.Principal()); });

class UnirVarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The first record shares code 1 between the two variables, the second has an answer in
        // MARCA1 only, and the third has just the marks - and &. A semicolon separates several
        // answers of one record.
        Valores(Variable("MARCA1", 1), {"1", "2", "-"});
        Valores(Variable("MARCA2", 2), {"3;1", "", "&"});
        // TOTAL and NOMBRE tell the dialogs apart: the join dialog leaves them out of its list,
        // while the blocks dialog shows them.
        Variable("TOTAL", 13);
        Variable("NOMBRE", 5);
        Variable("PONDERA", 3);
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // The event goes straight to the widget, whatever has the focus, and is handled before the
    // call returns, so its effect can be checked on the next line.
    static void Pulsar(QWidget* w, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, tecla, modificadores);
        QApplication::sendEvent(w, &e);
    }
    // Rows of ink in the grid's painted cell: a shown text leaves some.
    static int Tinta(TStringGrid& g, int fila, int columna) {
        const QImage imagen = g.viewport()->grab().toImage();
        // Row comes first here and in setCurrentCell, while Cells takes the column first: Tinta(g,
        // 3, 0) and Cells(0, 3) refer to the same cell.
        return TramosDeTinta(imagen, g.visualRect(g.model()->index(fila, columna)).adjusted(2, 2, -2, -2));
    }
};

TEST_F(UnirVarUi, TheJoinDialogShowsItsChoicesAndJoinsTheSourcesInTheirOrder) {
    const std::string libreria = Grabar();
    {
        TFormUnirVar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Unir variables");
        // The program counts as busy while the dialog lives; the check after the block shows that
        // closing it ends that state.
        EXPECT_TRUE(ProgramaOcupado());
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"MARCA1", "MARCA2", "PONDERA"}));
        EXPECT_EQ(d.editVarDes()->text().toStdString(), "$UNIRVAR_1");
        EXPECT_TRUE(d.Tipo(TipoUnion::Acumulacion)->isChecked());
        EXPECT_EQ(d.Tipo(TipoUnion::Ampliacion)->text().toStdString(), "Ampliar 1ª variable");
        EXPECT_TRUE(d.CheckCod()->isChecked());
        EXPECT_FALSE(d.CheckSustit()->isChecked());
        EXPECT_EQ(d.findChild<QLabel*>("labelVarDes")->text().toStdString(), "La variable destino será múltiple.");

        // Selected in reverse, yet the names arrive in list order, MARCA1 first. That order
        // matters, because an exclusion starts from the first source.
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnDerClick();
        EXPECT_EQ(Textos(*d.listboxVarUnir()), (std::vector<std::string>{"MARCA1", "MARCA2"}));
        // Here the names move instead of being copied, so they disappear from the left-hand list.
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"PONDERA"}));
        d.editVarDes()->clear();
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Unir variables|Debe definir la variable destino");
        EXPECT_TRUE(d.isVisible());
        d.editVarDes()->setText("JUNTAS");
        d.EditVarText()->setText("Marcas juntas");
        d.Tipo(TipoUnion::Exclusion)->setChecked(true);
        d.CheckSustit()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(ProgramaOcupado());
    TMacro::DetenerGrabacion();
    const int juntas = IndiceVariable("JUNTAS");
    ASSERT_GE(juntas, 0);
    // Exclusion keeps the answers of the first source that the other lacks. Record one has 1
    // against 3;1, so nothing remains and the result is &. Record two keeps its 2, as MARCA2 is
    // empty there, and record three keeps the - of MARCA1.
    EXPECT_EQ(Columna(juntas), (std::vector<std::string>{"&", "2", "-"}));
    EXPECT_NE(Leer(libreria).find("<MACRO unirvar>\nUnir variables\n\nVariables a unir\nMARCA1\nMARCA2\n\nVariable "
                                  "destino\nJUNTAS\nMarcas juntas\n\nTIPOUNI=1\nCOMCOD=1\nSUSTIT=1\n"),
              std::string::npos);

    // Changes the first record only. MARCA2 no longer contains 1, so the replay must now keep the
    // 1 of MARCA1, which proves that it computes the join afresh.
    Valores(IndiceVariable("MARCA2"), {"5"});
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // Read through the same index as before: the replay rewrites JUNTAS and does not leave its
    // result under another name.
    EXPECT_EQ(Columna(juntas), (std::vector<std::string>{"1", "2", "-"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 35);
    // A different answer again, so that the history's result, 3, cannot be mistaken for what the
    // macro left.
    Valores(IndiceVariable("MARCA1"), {"3"});
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(juntas), (std::vector<std::string>{"3", "2", "-"}));
}

TEST_F(UnirVarUi, RestablecerEmptiesTheSourcesAndKeepsTheKindAndOptions) {
    TFormUnirVar d(nullptr);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    d.Tipo(TipoUnion::Coincidencia)->setChecked(true);
    d.CheckCod()->setChecked(false);
    d.EditVarText()->setText("x");
    d.editVarDes()->setText("OTRA");
    // The sources go back to the left-hand list, which has its three names again, and the
    // destination returns to its proposed name. The descriptive text, the kind and the option
    // survive.
    d.btnRestClick();
    EXPECT_EQ(d.listboxVarUnir()->count(), 0);
    EXPECT_EQ(d.listboxVar()->count(), 3);
    EXPECT_EQ(d.editVarDes()->text().toStdString(), "$UNIRVAR_1");
    EXPECT_EQ(d.EditVarText()->text().toStdString(), "x");
    EXPECT_TRUE(d.Tipo(TipoUnion::Coincidencia)->isChecked());
    EXPECT_FALSE(d.CheckCod()->isChecked());
}

TEST_F(UnirVarUi, BlocksAreAddedFromTheListEditedInTheGridAndJoinedAndTheHistoryReplaysThem) {
    TFormUnirVarVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Unir varias variables");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"MARCA1", "MARCA2", "TOTAL", "NOMBRE", "PONDERA"}));
    EXPECT_TRUE(d.listboxVar()->item(4)->isSelected());
    // The dialog opens with its last variable selected; left so, PONDERA would be among the
    // variables offered to the block.
    d.listboxVar()->item(4)->setSelected(false);
    TStringGrid& g = *d.GridBlocs();
    EXPECT_EQ(g.ColCount(), 7);
    EXPECT_EQ(g.RowCount(), 8);
    EXPECT_EQ(g.currentRow(), 2);

    // The order of these three calls is part of the test: the block lists MARCA2 before MARCA1, as
    // selected, and leaves TOTAL out.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.BotoAfegirBlocClick();
    // The proposed name is $UN, then MARCA, which both sources share, then _0. It goes in row 1,
    // above the sources, and row 0 is kept for the kind of join.
    EXPECT_EQ(g.Cells(0, 1), "$UNMARCA_0");
    EXPECT_EQ(g.Cells(0, 2), "MARCA2");
    EXPECT_EQ(g.Cells(0, 3), "MARCA1");
    EXPECT_GT(Tinta(g, 1, 0), 0);
    EXPECT_GT(Tinta(g, 3, 0), 0);
    EXPECT_EQ(Tinta(g, 4, 0), 0);
    // The cursor moves on to the next column and the selection is emptied, so another block can be
    // added at once.
    EXPECT_EQ(g.currentColumn(), 1);
    EXPECT_TRUE(d.listboxVar()->selectedItems().isEmpty());
    EXPECT_TRUE(d.btnListip()->isVisible());

    // The destination is typed over its cell, upper-cased; Enter stores it.
    g.setCurrentCell(1, 0);
    ASSERT_TRUE(d.memoDades()->isVisible());
    // The whole name is selected when the editor opens, so typing replaces it.
    EXPECT_EQ(d.memoDades()->selectedText().toStdString(), "$UNMARCA_0");
    d.memoDades()->setText("D1");
    Pulsar(d.memoDades(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(0, 1), "D1");
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_FALSE(d.memoDades()->isVisible());

    // The pick list writes the kind it is given.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* lista = qobject_cast<TformLisTip*>(w); lista && lista->isVisible()) lista->Elegir(0);
    });
    d.btnListip()->click();
    EXPECT_EQ(g.Cells(0, 0), "Acumulación de valores");
    EXPECT_FALSE(d.btnListip()->isVisible());

    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // Accumulation merges the answers, sorted and without repeats: 3;1 with 1 gives 1;3. An empty
    // cell adds nothing, so record two is just 2, and in record three the & of the first source
    // stands against the - of the second.
    EXPECT_EQ(Columna(IndiceVariable("D1")), (std::vector<std::string>{"1;3", "2", "&"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 104);
    // Without the deletion the last check could pass on the column the dialog itself had written.
    BorrarVariable(IndiceVariable("D1"));
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(IndiceVariable("D1")), (std::vector<std::string>{"1;3", "2", "&"}));
}

TEST_F(UnirVarUi, ThePickListOpensBelowOrAboveTheCellAndClosesWithoutAChoice) {
    // Below the cell, the top is 100 + 16 = 116.
    EXPECT_EQ(TformLisTip::Posicion(QRect(40, 100, 70, 16), 768, 120), QPoint(40, 116));
    // Above the cell, the top is 400 - 120 = 280. Below it the list would have ended at 416 + 120
    // = 536, still under 768, so it goes above even when it would fit underneath.
    EXPECT_EQ(TformLisTip::Posicion(QRect(40, 400, 70, 16), 768, 120), QPoint(40, 280));
    TformLisTip lista(nullptr);
    EXPECT_EQ(lista.windowTitle().toStdString(), "Tipos unión");
    EXPECT_EQ(Textos(*lista.listboxtip()), (std::vector<std::string>{"Acumulación de valores", "Exclusión de valores",
                                                                     "Coincidencia de valores", "Ampliar 1ª variable"}));
    lista.show();
    lista.listboxtip()->setCurrentRow(3);
    Pulsar(lista.listboxtip(), Qt::Key_Return);
    EXPECT_EQ(lista.Eleccion(), "Ampliar 1ª variable");
    EXPECT_EQ(lista.result(), QDialog::Accepted);
    TformLisTip otra(nullptr);
    otra.show();
    QMouseEvent derecho(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                        Qt::NoModifier);
    // An item view gets its mouse events through its viewport, so the press is sent there. The
    // right button closes the list as a cancel, with an empty choice.
    QApplication::sendEvent(otra.listboxtip()->viewport(), &derecho);
    EXPECT_EQ(otra.Eleccion(), "");
    EXPECT_EQ(otra.result(), QDialog::Rejected);
    EXPECT_FALSE(otra.isVisible());
}

TEST_F(UnirVarUi, AMacroRecordedFromTheBlocksDialogJoinsAsTheDialogDid) {
    // The steps are handed over as a function, and what comes back are two results to compare, one
    // from the dialog by hand and one from its macro.
    const auto [aMano, porMacro] = AManoYPorMacro([] {
        TFormUnirVarVar d(nullptr);
        d.show();
        d.listboxVar()->item(4)->setSelected(false);
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.BotoAfegirBlocClick();
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* lista = qobject_cast<TformLisTip*>(w); lista && lista->isVisible()) lista->Elegir(1);
        });
        d.btnListip()->click();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    // MARCA2 was selected first, so it is the one that loses answers: 3;1 without 1 leaves 3. Its
    // empty second record stays empty although MARCA1 has a 2 there, and the third keeps its &.
    EXPECT_EQ(Columna(IndiceVariable("$UNMARCA_0")), (std::vector<std::string>{"3", "", "&"}));
    EXPECT_TRUE(porMacro == aMano);
}

}  // namespace
