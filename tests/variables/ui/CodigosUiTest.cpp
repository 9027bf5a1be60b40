// The code dialogs driven as a user does: the code grid with its tree and
// commands, one code's information, the visible codes, the contrasts and the
// code bases; nothing reaches a variable before Aceptar.
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "PintadoRejilla.h"
#include "VariablesUiSupport.h"
#include "model/CodigoList.h"
#include "model/ui/StringGrid.h"
#include "model/Variable.h"
#include "study/Estudi.h"
#include "variables/ui/ArbolCodigosUi.h"
#include "variables/ui/FRCodVis.h"
#include "variables/ui/FRCritOrdCod.h"
#include "variables/ui/FRDefContras.h"
#include "variables/ui/FRGesCod.h"
#include "variables/ui/FRGesCodBas.h"
#include "variables/ui/FRGrpCod.h"
#include "variables/ui/FRInfoUnCod.h"
#include "variables/ui/FRModContras.h"
#include "variables/ui/FRNewCodBas.h"
#include "variables/ui/FRRepCod.h"
#include "variables/ui/FRtracod.h"

namespace {

// Each test starts from P1, a categorical variable with the codes C1 to C3 valued 1 to 3. Code
// positions in the variable count from 0, while grid rows count from 1 below the heading, so row 4
// of the code grid becomes code position 3.
class CodigosUi : public VariablesUi {
protected:
    void SetUp() override {
        VariablesUi::SetUp();
        v_ = E().CrearVariable("P1", 1);
        for (int c = 1; c <= 3; ++c) E().Variable(v_)->AnadirCodigo("C" + std::to_string(c), std::to_string(c));
        E().AnadirRegistro(true);
    }
    // The variable is looked up by position at each call, so a check reads what the study holds at
    // that moment and no pointer is kept while tests add variables.
    TVariable& V() { return *E().Variable(v_); }
    // Finds a button by its object name. A name that no child bears gives null, so renaming a
    // button in a dialog breaks the click made through this.
    static QPushButton* Boton(QWidget& w, const char* nombre) { return w.findChild<QPushButton*>(QString::fromUtf8(nombre)); }
    int v_ = -1;
};

TEST_F(CodigosUi, ANewCodeIsTypedWithItsProposedValueAndWrittenAtAceptar) {
    TFormGesCod d(nullptr, {v_});
    TRejillaEdicion& g = *d.GridCod();
    ASSERT_EQ(g.ColCount(), 4);
    // IrA takes the column first and then the row. Row 4 is the blank row under the three codes,
    // column 1 holds the label and column 2 the value.
    g.IrA(1, 4, true);
    Reescribir(g.Editor(), "Cuatro");
    Pulsar(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("4")) << "the next number is proposed";
    Pulsar(g.Editor(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(0, 4), "4");
    // Heading, four codes and a new blank row make six: filling the last row adds another to type
    // in.
    EXPECT_EQ(g.RowCount(), 6);
    // The grid works on a copy, so the variable still has three codes until the button is clicked.
    EXPECT_EQ(V().NumCodigos(), 3);
    Boton(d, "btnAceptar")->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(V().EtiquetaCodigo(3), "Cuatro");
}

// Keys typed where the focus is, as a user types them.
void TeclearEnFoco(const QString& texto) {
    // The focused widget is asked for again at each character. The first key goes to the grid and
    // opens the editor, which takes the focus, and the rest must go to the editor.
    for (const QChar c : texto) Teclear(QApplication::focusWidget(), QString(c));
}

// Typed input is never lost in the code grid: a value typed and cancelled
// by Esc leaves nothing behind for the next one typed, and a label typed and
// left by a click on another cell is kept; both reach the variable at Aceptar.
TEST_F(CodigosUi, ACancelledValueLeavesNothingBehindAndALabelLeftByAClickIsKept) {
    // The values 1 and 3 leave 2 free. The test types 1 and cancels, then types 2: text left over
    // from the cancelled edit would show as 12 instead of 2.
    const int v = E().CrearVariable("P2", 1);
    E().Variable(v)->AnadirCodigo("C1", "1");
    E().Variable(v)->AnadirCodigo("C3", "3");
    TFormGesCod d(nullptr, {v});
    // The window is shown, activated and its events processed because the typing helper relies on
    // real keyboard focus, which a dialog that isn't active doesn't give.
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    TRejillaEdicion& g = *d.GridCod();
    g.IrA(2, 2, false);
    g.setFocus();
    TeclearEnFoco(QStringLiteral("1"));
    ASSERT_TRUE(g.Editor()->hasFocus());
    Pulsar(g.Editor(), Qt::Key_Escape);
    EXPECT_FALSE(g.EditorAbierto());
    EXPECT_EQ(g.Cells(2, 2), "3") << "Esc undoes the cell";
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 2)) << "Esc moves no cell";
    TeclearEnFoco(QStringLiteral("2"));
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("2"));
    Pulsar(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(g.Cells(2, 2), "2");

    g.IrA(1, 1, false);
    g.setFocus();
    TeclearEnFoco(QStringLiteral("Uno"));
    ASSERT_TRUE(g.Editor()->hasFocus());
    // A click: the platform gives the grid the focus, then the press selects the cell.
    const QPoint otra = g.visualRect(g.model()->index(2, 2)).center();
    // Events sent straight to the viewport don't move the focus as a real click does, so the focus
    // is moved by hand first. The editor loses it here, before the press changes the current cell,
    // and the label has to survive that order.
    g.setFocus(Qt::MouseFocusReason);
    for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(tipo, otra, g.viewport()->mapToGlobal(otra), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &clic);
    }
    EXPECT_EQ(std::pair(g.currentColumn(), g.currentRow()), std::pair(2, 2));
    EXPECT_EQ(g.Cells(1, 1), "Uno");
    EXPECT_FALSE(g.Editor()->isVisible());
    // The cell texts alone wouldn't show a cell left unpainted when the editor goes away, so the
    // viewport is grabbed and ink is looked for in both cells. The rectangles are shrunk by 2
    // pixels a side to keep the cell borders out of the count.
    const QImage pintada = g.viewport()->grab().toImage();
    for (const auto& [columna, fila] : {std::pair(1, 1), std::pair(2, 2)})
        EXPECT_GT(TramosDeTinta(pintada, g.visualRect(g.model()->index(fila, columna)).adjusted(2, 2, -2, -2)), 0)
            << g.Cells(columna, fila);

    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // Grid rows 1 and 2 are code positions 0 and 1: the label left by the click and the value
    // typed after Esc both arrive.
    EXPECT_EQ(E().Variable(v)->EtiquetaCodigo(0), "Uno");
    EXPECT_EQ(E().Variable(v)->DefinicionCodigo(1), "2");
}

TEST_F(CodigosUi, TabMovesFromTheLabelToTheValueAndBack) {
    TFormGesCod d(nullptr, {v_});
    TRejillaEdicion& g = *d.GridCod();
    g.IrA(1, 4, true);
    Reescribir(g.Editor(), "Cuatro");
    Pulsar(g.Editor(), Qt::Key_Tab);
    EXPECT_TRUE(g.EditorAbierto());
    EXPECT_EQ(g.currentColumn(), 2);
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("4"));
    // The proposed 4 is replaced by 7 before going back. Backtab must store the 7 and reload the
    // label, and the two Tabs then pass over both cells without changing either.
    Reescribir(g.Editor(), "7");
    Pulsar(g.Editor(), Qt::Key_Backtab);
    EXPECT_EQ(g.currentColumn(), 1);
    EXPECT_EQ(g.Editor()->text(), QStringLiteral("Cuatro")) << "the value is never joined to the label";
    Pulsar(g.Editor(), Qt::Key_Tab);
    Pulsar(g.Editor(), Qt::Key_Tab);
    EXPECT_EQ(g.Cells(1, 4), "Cuatro");
    EXPECT_EQ(g.Cells(2, 4), "7");
}

TEST_F(CodigosUi, AFaultyRowStopsAceptarWithTheEditorOnItsCell) {
    TFormGesCod d(nullptr, {v_});
    TRejillaEdicion& g = *d.GridCod();
    // Column 3 is the class mark and row 2 is C2.
    g.IrA(3, 2, true);
    Reescribir(g.Editor(), "abc");
    // Leaving the cell with Up raises no refusal in the test; the message is looked for after
    // Aceptar, which checks the rows and takes the editor back to the faulty cell.
    Pulsar(g.Editor(), Qt::Key_Up);
    Boton(d, "btnAceptar")->click();
    EXPECT_TRUE(Dijo("Valor de Marca de Clase incorrecto"));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(g.EditorAbierto());
    EXPECT_EQ(g.currentRow(), 2);
    EXPECT_EQ(g.currentColumn(), 3);
}

TEST_F(CodigosUi, TheCommandsWorkOnTheGridAsShownAndCancelAsks) {
    // The hidden code shows an asterisk after its number, which is how the flag can be followed
    // through the commands below.
    E().Variable(v_)->SetCodigoVisible(0, false);
    TFormGesCod d(nullptr, {v_});
    EXPECT_EQ(d.GridCod()->Cells(0, 1), "1*");
    EXPECT_FALSE(d.BtnDefVir()->isVisibleTo(&d));
    // The handler is set before the click because a modal dialog holds the caller until it closes;
    // set afterwards, it would come too late to close it.
    AlAbrirModal([](QWidget* w) {
        auto* c = qobject_cast<TFormCritOrdCod*>(w);
        c->Cmb0()->setCurrentIndex(1);
        c->accept();
    });
    d.findChild<QPushButton*>(QStringLiteral("botoOrd"))->click();
    d.findChild<QPushButton*>(QStringLiteral("BtnMayMin"))->click();
    // One clipboard line is one code: label, value and class mark parted by tabs. The class mark
    // is left empty here.
    QApplication::clipboard()->setText(QStringLiteral("Nuevo\t9\t\r\n"));
    d.GridCod()->IrA(1, 1, false);
    d.findChild<QPushButton*>(QStringLiteral("btnPegar"))->click();
    // The pasted code takes row 1 and pushes the rows below down by one. Numbers are given again
    // by row while the asterisk stays with its code, so 1* becomes 2*.
    EXPECT_EQ(d.GridCod()->Cells(2, 1), "9");
    EXPECT_EQ(d.GridCod()->Cells(0, 2), "2*") << "the hidden code moved down with its flag";
    // The answer is queued before the question is asked. With No the dialog drops the copy, and
    // the variable keeps its three codes.
    shell_.AgregarRespuesta(kRespuestaNo);
    d.btnCancelarClick();
    EXPECT_TRUE(Dijo("Se han modificado algunos códigos"));
    EXPECT_EQ(V().NumCodigos(), 3);
}

TEST_F(CodigosUi, TheRepeatDialogOffersFittingVariablesAndHandsBackTheChoice) {
    const int m = E().CrearVariable("M", 2);
    E().Variable(m)->AnadirCodigo("Alfa", "7");
    TformRepCod r(nullptr, -1, 1);
    // The heading plus P1 and M: a variable of type 2 is offered to one of type 1.
    EXPECT_EQ(r.GridLisVar()->RowCount(), 3);
    // setCurrentCell takes the row first, the reverse of IrA and Cells. Row 2 is M.
    r.GridLisVar()->setCurrentCell(2, 1);
    EXPECT_EQ(r.Resultado(), m);
    EXPECT_EQ(r.GridCodigos()->Cells(1, 1), "Alfa");
    TformRepCod ninguna(nullptr, -1, 6);
    // No variable fits type 6, and the result is then -2, which can't be mistaken for a position.
    EXPECT_EQ(ninguna.Resultado(), -2);

    TFormGesCod d(nullptr, {v_});
    AlAbrirModal([](QWidget* w) {
        auto* rep = qobject_cast<TformRepCod*>(w);
        rep->GridLisVar()->setCurrentCell(2, 1);
        rep->btnAceptarClick();
    });
    d.btnRepCodClick();
    // The repeated code is added at the end of the dialog's working copy, after C1 to C3.
    EXPECT_EQ(d.Modelo().Copia().Codigos.back().etiqueta, "Alfa");
}

TEST_F(CodigosUi, TheTreatmentDialogKeepsItsOptionsApartAndNeedsItsFields) {
    TFormtracod t(nullptr, "P1");
    // Ticking one option enables its own fields and disables those of the others.
    t.CheckCon()->setChecked(true);
    EXPECT_FALSE(t.Texteli()->isEnabled());
    EXPECT_TRUE(t.Textdesde()->isEnabled());
    // One field filled is not enough for this option, so Aceptar complains and the dialog stays
    // open.
    Teclear(t.Textdesde(), QStringLiteral("("));
    t.btnAceptarClick();
    EXPECT_TRUE(Dijo("Faltan datos"));
    EXPECT_NE(t.result(), QDialog::Accepted);
    // The options exclude one another: ticking this one unticks the earlier one and clears what
    // was typed for it, so the "(" can't reach the treatment.
    t.Checksus()->setChecked(true);
    EXPECT_FALSE(t.CheckCon()->isChecked());
    EXPECT_TRUE(t.Textdesde()->text().isEmpty());
    Teclear(t.Textquitar(), QStringLiteral("C"));
    Teclear(t.Textponer(), QStringLiteral("Cod "));
    t.btnAceptarClick();
    ASSERT_EQ(t.result(), QDialog::Accepted);
    const TTratamientoCodigos tr = t.Modelo().Tratamiento();
    // Replacing "C" by "Cod " turns C1 into "Cod 1".
    EXPECT_EQ(TratarEtiqueta("C1", tr), "Cod 1");
}

TEST_F(CodigosUi, TheTreeRegroupsCodesAndTheGroupDialogWritesThemBack) {
    TFormGrpCod d(nullptr, v_);
    TArbolCodigos& a = *d.Arbol();
    a.setCurrentItem(a.Item(0));
    AlAbrirModal([](QWidget* w) {
        auto* p = qobject_cast<QInputDialog*>(w);
        p->setTextValue(QStringLiteral("Altos"));
        p->accept();
    });
    // The new group is made in the dialog's copy, which has one group now while the variable has
    // none until Aceptar.
    a.NuevoGrupo();
    ASSERT_EQ(d.Copia().Grupos.size(), 1u);
    const std::vector<TNodoCodigos> n = a.Nodos();
    ASSERT_EQ(n.back().texto, "Altos");
    // The nodes are listed from the top of the tree down: the root, C1, C2, C3 and then Altos.
    // Number 3 is therefore C3, dropped on the last node.
    EXPECT_TRUE(a.Soltar({n[3]}, n.back()));
    EXPECT_EQ(V().Codigos().NumGrupos(), 0);
    AlAbrirModal([](QWidget* w) {
        auto* info = qobject_cast<TFormInfoUnCod*>(w);
        Reescribir(info->EditNom(), QStringLiteral("Tres"));
        info->btnAceptarClick();
    });
    // The node list is read again because the drop changed the order: root, C1, C2, Altos, C3. C3
    // has gone from 3 to 4, and the list taken before the drop no longer fits.
    ASSERT_EQ(a.Nodos()[4].texto, "C3") << "the code now hangs from its group";
    a.EditarNodo(a.Nodos()[4]);
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(V().Codigos().NumGrupos(), 1);
    // The code at position 2, C3, belongs to group 0, the first one made.
    EXPECT_EQ(V().Codigos().GrupoCodigo(2), 0);
    EXPECT_EQ(V().EtiquetaCodigo(2), "Tres");
}

TEST_F(CodigosUi, OneCodesInformationIsCheckedBeforeItCloses) {
    TFormInfoUnCod d(nullptr, 3, "Uno", "1_");
    EXPECT_FALSE(d.EditVal()->isVisibleTo(&d)) << "only categorical codes have a weight";
    // A lone letter is no valid definition for type 3, so Aceptar reports it and does not close.
    Reescribir(d.EditDef(), QStringLiteral("x"));
    d.btnAceptarClick();
    EXPECT_TRUE(Dijo("Definición de código incorrecta"));
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(CodigosUi, VisibleCodesMoveBetweenTheListsAndAreSetAtAceptar) {
    TFormCodVis d(nullptr, {v_});
    ASSERT_EQ(d.SrcList()->count(), 3);
    // The left-hand list holds the visible codes and the right-hand one those to hide. Item 1 is
    // C2, at code position 1.
    d.SrcList()->item(1)->setSelected(true);
    Boton(d, "IncludeBtn")->click();
    EXPECT_EQ(d.DstList()->count(), 1);
    EXPECT_TRUE(V().CodigoVisible(1));
    Boton(d, "btnAceptar")->click();
    EXPECT_FALSE(V().CodigoVisible(1));
}

TEST_F(CodigosUi, ContrastsAreCheckedInTheirDialogAndWrittenAtAceptar) {
    TFormDefContras d(nullptr, {v_});
    AlAbrirModal([](QWidget* w) {
        auto* c = qobject_cast<TFormModContras*>(w);
        Teclear(c->EditNom(), QStringLiteral("DIF"));
        // The spaces make this expression invalid. The refused dialog stays open, so the same
        // handler can correct it to C1-C2 and accept, all within one modal run.
        Teclear(c->EditExpr(), QStringLiteral("C1 - C2"));
        c->btnAcceptarClick();
        EXPECT_NE(c->result(), QDialog::Accepted);
        Reescribir(c->EditExpr(), QStringLiteral("C1-C2"));
        c->btnAcceptarClick();
    });
    d.btnNuevoConClick();
    EXPECT_TRUE(Dijo("Debe introducir una expresión correcta"));
    EXPECT_EQ(d.GridContrast()->Cells(1, 1), "DIF");
    // The contrast is in the grid but not yet in the variable.
    EXPECT_EQ(V().NumContrastes(), 0);
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(V().NumContrastes(), 1);
    EXPECT_EQ(V().ExpresionContraste(0), "C1-C2");
}

TEST_F(CodigosUi, CodeBasesAreAttachedThroughTheChooserAndWrittenAtAceptar) {
    E().AnadirBaseCodigos("B1", "P1=1");
    TFormGesCodBas d(nullptr, {v_});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Gestión de códigos con bases P1"));
    // Row 2 is the code C2, which the chooser names in its label.
    d.Grid()->setCurrentCell(2, 1);
    AlAbrirModal([](QWidget* w) {
        auto* c = qobject_cast<TFormNewCodBas*>(w);
        EXPECT_EQ(c->LabelCodigos()->text(), QStringLiteral("CódigosC2"));
        // Button 1 switches the chooser from picking an existing base to typing a new one.
        c->RadioNueva()->button(1)->click();
        Teclear(c->EditNom(), QStringLiteral("B2"));
        Teclear(c->EditDef(), QStringLiteral("P1=2"));
        c->CheckPon()->setChecked(true);
        c->BitBtn1Click();
    });
    d.btnNuevoConClick();
    EXPECT_EQ(d.Grid()->Cells(1, 2), "B2");
    EXPECT_EQ(E().NumBasesCodigos(), 2) << "the new base is the study's at once";
    // The two writes differ in time: the base B2 joins B1 in the study when the chooser closes,
    // but its link to the code waits for Aceptar.
    EXPECT_EQ(V().NumBasesCodigo(), 0);
    Boton(d, "btnAceptar")->click();
    ASSERT_EQ(V().NumBasesCodigo(), 1);
    // The link points to code position 1, C2, and carries the weighting ticked in the chooser.
    EXPECT_EQ(V().CodigoDeBaseCodigo(0), 1);
    EXPECT_TRUE(V().BaseCodigoPonderada(0));
}

}  // namespace
