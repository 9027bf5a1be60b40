// The new-variable dialog driven through its controls.
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "VariablesUiSupport.h"
#include "model/Variable.h"
#include "variables/ui/FRNuevaVar.h"

namespace {

using NuevaVarUi = VariablesUi;

TEST_F(NuevaVarUi, ANameConfirmedWithEnterCreatesTheVariableAndCancelRemovesIt) {
    CargarDemo();
    // Also the index that the new variable will have, since it is added at the end.
    const int antes = E().NumVariables();
    int refrescos = 0;
    TFormNuevaVar d(nullptr, -1, 1, [&refrescos] { ++refrescos; });
    // The properties stay disabled until a confirmed name has created the variable they belong to.
    EXPECT_FALSE(d.Control<QGroupBox>("GroupPropVar")->isEnabled());
    auto* nombre = d.Control<QLineEdit>("EditNom");
    Teclear(nombre, QStringLiteral("valoracion"));
    EXPECT_EQ(nombre->text().toStdString(), "VALORACION");
    Pulsar(nombre, Qt::Key_Return);
    ASSERT_EQ(E().NumVariables(), antes + 1);
    EXPECT_GT(refrescos, 0);
    EXPECT_TRUE(d.Control<QGroupBox>("GroupPropVar")->isEnabled());
    auto* valores = d.Control<QLineEdit>("EditValors");
    // The underscore marks a range: 1_5 creates five codes, and the codes button then turns red.
    Teclear(valores, QStringLiteral("1_5"));
    Pulsar(valores, Qt::Key_Return);
    EXPECT_EQ(E().Variable(antes)->NumCodigos(), 5);
    EXPECT_TRUE(d.Control<QPushButton>("botoCodis")->styleSheet().contains(QStringLiteral("255, 0, 0")));
    // The variable has existed in the study since Return was pressed, so cancelling has to take it
    // out again.
    d.botoCanClick();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(E().NumVariables(), antes);
}

TEST_F(NuevaVarUi, TheTypeListOffersNoCalculatedTypeToAnEmptyStudyAndShowsTheExpression) {
    TFormNuevaVar vacia(nullptr, -1, 1);
    auto* tipos = vacia.Control<QComboBox>("comboTipo");
    // findData gives -1 for a value that is not in the list. Once the demo study is loaded, type
    // 13 can be selected.
    EXPECT_EQ(tipos->findData(13), -1);
    EXPECT_EQ(tipos->findData(12), -1);
    CargarDemo();
    TFormNuevaVar d(nullptr, -1, 13);
    EXPECT_FALSE(d.Control<QGroupBox>("PanelExp")->isHidden());
    EXPECT_TRUE(d.Control<QGroupBox>("panelHomlg")->isHidden());
    EXPECT_EQ(d.Control<QComboBox>("comboTipo")->currentData().toInt(), 13);
    Pulsar(d.Control<QLineEdit>("EditNom"), Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected) << "Escape with no name cancels";
}

TEST_F(NuevaVarUi, LeavingTheNameCreatesTheVariableButAMessageBoxTakingTheFocusDoesNot) {
    TFormNuevaVar d(nullptr, -1, 1);
    auto* nombre = d.Control<QLineEdit>("EditNom");
    Teclear(nombre, QStringLiteral("P1"));
    // A message box takes the focus with the active-window reason, which must not count as leaving
    // the field. The Tab reason does, and creates P1.
    QFocusEvent caja(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(nombre, &caja);
    EXPECT_EQ(E().NumVariables(), 0);
    QFocusEvent tabulador(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(nombre, &tabulador);
    ASSERT_EQ(E().NumVariables(), 1);
    EXPECT_EQ(E().Variable(0)->Nombre(), "P1");
}

}  // namespace
