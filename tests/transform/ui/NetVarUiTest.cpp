// "Limpiar Variables" and "Limpiar códigos de variables" as a person uses
// them: the coded variables offered, the chosen ones in the order selected,
// the fields read on accept, and the dialog left open on a refusal.
#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <algorithm>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRNetCod.h"
#include "transform/ui/FrNetVar.h"

namespace {

// Checks two cleaning dialogs that share the same pair of lists: one removes codes without cases,
// the other removes codes that meet the conditions typed in its fields. The tests follow variables
// from the offered list to the chosen one, then the accept, which either refuses and stays open or
// edits the codes and closes. They also cover which buttons are visible and the drag with the
// right mouse button. Both windows are registered by name with a factory on the main window.
const RegistroVentanaPrueba kNetVar("TFormNetVar", [](ContextoVentana& c) {
    return std::make_unique<TFormNetVar>(&c.Principal()); });
const RegistroVentanaPrueba kNetCod("TFormNetCod", [](ContextoVentana& c) {
    return std::make_unique<TFormNetCod>(&c.Principal()); });

class NetVarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        zona_ = Variable("ZONA", 1);
        Variable("EDAD", 3);
        sexo_ = Variable("SEXO", 1);
        // The values below give "Norte" 2 cases, "Sur" none, and "Este" 1, since its "3;4" covers
        // the value 3. EDAD gets no codes and is therefore not offered.
        for (const auto& [e, d] : {std::pair{"Norte", "1"}, {"Sur", "2"}, {"Este", "3;4"}})
            ASSERT_GE(VariablePorIndice(zona_)->Objeto->AnadirCodigo(e, d), 0);
        ASSERT_GE(VariablePorIndice(sexo_)->Objeto->AnadirCodigo("Hombre", "1"), 0);
        Valores(zona_, {"1", "3", "1"});
        // Empty values leave "Hombre" without cases, so SEXO would lose its only code if it were
        // cleaned.
        Valores(sexo_, {"", "", ""});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Labels of the codes the variable has now, in order, so a removed code shows as a gap in the
    // list.
    std::vector<std::string> Etiquetas(int v) {
        std::vector<std::string> r;
        for (int k = 0; k < VariablePorIndice(v)->Objeto->NumCodigos(); ++k)
            r.push_back(VariablePorIndice(v)->Objeto->EtiquetaCodigo(k));
        return r;
    }
    static std::vector<std::string> Rotulos(const QWidget& w) {
        std::vector<std::string> r;
        for (const QLabel* l : w.findChildren<QLabel*>()) r.push_back(l->text().toStdString());
        return r;
    }
    int zona_ = -1, sexo_ = -1;
};

TEST_F(NetVarUi, OnlyTheListsArrowsAcceptAndCancelShowTheBottomBarStaysHidden) {
    TFormNetVar d(nullptr);
    d.show();
    std::vector<std::string> vistos, ocultos;
    // isVisible() is true only when the parents are shown too, so the dialog must be shown before
    // the buttons are sorted into the two groups.
    for (const QPushButton* b : d.findChildren<QPushButton*>())
        (b->isVisible() ? vistos : ocultos).push_back(b->text().toStdString());
    // Sorted so that the check does not depend on the order in which the widgets were created.
    std::sort(vistos.begin(), vistos.end());
    std::sort(ocultos.begin(), ocultos.end());
    EXPECT_EQ(vistos, (std::vector<std::string>{"&Aceptar", "&Cancelar", "<", ">"}));
    EXPECT_EQ(ocultos, (std::vector<std::string>{"Abrir información", "Ayuda", "Cancelar Proceso",
                                                 "Enseña propiedades", "Guardar información", "Restablecer"}));
    // The view exists in the dialog but stays hidden; the null check comes first because it is
    // used right after.
    const auto* vista = d.findChild<QListWidget*>(QStringLiteral("ListView"));
    ASSERT_NE(vista, nullptr);
    EXPECT_FALSE(vista->isVisible());
    EXPECT_TRUE(d.listboxVar()->isVisible());
    EXPECT_TRUE(d.listboxCol()->isVisible());
}

TEST_F(NetVarUi, TheChosenVariablesGoOverInTheOrderSelectedAndTheEmptyCodesGo) {
    TFormNetVar d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Limpiar Variables");
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"ZONA", "SEXO"}));
    // Nothing has been chosen yet: the accept is refused and the dialog stays open for another
    // try.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Limpiar|Debe definir variables a analizar");
    EXPECT_TRUE(d.isVisible());
    // SEXO is selected first and so goes over first, although ZONA stands above it in the list.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"SEXO", "ZONA"}));
    // SEXO is sent back, so only ZONA is cleaned.
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"ZONA"}));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(d.isVisible());
    EXPECT_FALSE(EstructuraBloqueada());
    // Only "Sur", with 0 cases, is gone.
    EXPECT_EQ(Etiquetas(zona_), (std::vector<std::string>{"Norte", "Este"}));
    // This cleaning leaves no entry in the history.
    EXPECT_TRUE(historico_->Acciones().empty());
}

TEST_F(NetVarUi, TheRightButtonDragsTheSelectedVariablesAndALeftClickOnlySelects) {
    // A fresh dialog for each button, so no drag or selection is carried over from one to the
    // other.
    for (const Qt::MouseButton boton : {Qt::RightButton, Qt::LeftButton}) {
        SCOPED_TRACE(std::to_string(boton));
        TFormNetVar d(nullptr);
        d.show();
        QListWidget& lista = *d.listboxVar();
        // Forces the layout now; the item's rectangle, and so the point to press, depends on it.
        lista.doItemsLayout();
        lista.item(0)->setSelected(true);
        const QPoint punto = lista.visualItemRect(lista.item(0)).center();
        // A press and then a release at the same point. The release reports no button held down,
        // as Qt does for a real one.
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(tipo, punto, lista.viewport()->mapToGlobal(punto), boton,
                          tipo == QEvent::MouseButtonPress ? Qt::MouseButtons(boton) : Qt::NoButton, Qt::NoModifier);
            // Sent to the viewport, the widget that receives the mouse in a Qt item view;
            // sendEvent returns only once the event is handled.
            QCoreApplication::sendEvent(lista.viewport(), &e);
        }
        // A finished drag leaves its QDrag to be deleted later.
        EXPECT_EQ(lista.findChild<QDrag*>() != nullptr, boton == Qt::RightButton);
    }
}

TEST_F(NetVarUi, TheCodeFieldsAreReadOnAcceptAndRestablecerEmptiesThem) {
    TFormNetCod d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Limpiar códigos de variables");
    // The five conditions are looked up among all the labels, whatever their order or the other
    // labels present.
    const std::vector<std::string> rotulos = Rotulos(d);
    for (const char* r : {"Con frecuencia <=", "Que contengan el código", "Que contengan la combinación",
                          "Que NO contengan el código", "Que NO contengan la combinación"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r;
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarColClick();
    d.EditFrec()->setText(QStringLiteral("9"));
    // The reset has to empty both the chosen list and the fields, so what follows starts from
    // nothing.
    d.btnRestClick();
    EXPECT_TRUE(Textos(*d.listboxCol()).empty());
    EXPECT_TRUE(d.EditFrec()->text().isEmpty());
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // Text that is not a number is refused at the accept, with the field's label and the text
    // quoted; the variables and fields stay, so only this one is corrected below.
    d.EditFrec()->setText(QStringLiteral("uno"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Limpiar códigos de variables|Valor incorrecto en \"Con frecuencia <=\": uno");
    EXPECT_TRUE(d.isVisible());
    // Spaces round the number are accepted.
    d.EditFrec()->setText(QStringLiteral(" 1 "));
    d.EditCod()->setText(QStringLiteral("3"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // A code must meet both conditions to go. "Este" has 1 case and contains 3, so it is removed;
    // "Sur" has 0 cases, which is within the limit, but does not contain 3 and stays; "Norte" has
    // 2 cases and meets neither.
    EXPECT_EQ(Etiquetas(zona_), (std::vector<std::string>{"Norte", "Sur"}));
}

}  // namespace
