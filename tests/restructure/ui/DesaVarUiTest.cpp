// "Transponer", "Códigos y Texto extra" and "Seleccionar códigos a
// desarrollar" as a person uses them: the battery chosen, the codes dialog
// over it (its rows, the codes chosen and their selection text), the count of
// the filter's records, a cancelled codes dialog closing both, the user's
// selection back at the close, and the steps replayed by a macro and by the
// history.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "restructure/ui/FRDesaVar.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Turns a battery of variables that share their codes into one variable per developed code, whose
// values tell which variables of the battery held that code. The tests go through up to three
// dialogs opened one from another; since opening one blocks its caller, what happens inside is
// scheduled beforehand with AlAbrirse. One test accepts everything and replays the step by macro
// and by the history, and the other cancels halfway and checks what is left in the study.
const RegistroVentanaPrueba kDesaVar("TformDesaVar", [](ContextoVentana& c) {
    return std::make_unique<TformDesaVar>(&c.Principal()); });
const RegistroVentanaPrueba kDesaCod("TFormDesaCod", [](ContextoVentana& c) {
    return std::make_unique<TFormDesaCod>(&c.Principal(), std::vector<std::string>{"Good", "Fair", "Bad"},
                                          CodigosDesarrolloPorDefecto({"A", "B", "C"}), 2); });
const RegistroVentanaPrueba kSelCod("TFormSelCod", [](ContextoVentana& c) {
    return std::make_unique<TFormSelCod>(&c.Principal(), std::vector<std::string>{"Good", "Fair", "Bad"}); });

class DesaVarUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        for (const char* n : {"A", "B", "C"}) {
            const int i = Variable(n, 1);
            for (const auto& [e, d] : {std::pair{"Good", "1"}, std::pair{"Fair", "2"}, std::pair{"Bad", "3"}})
                VariablePorIndice(i)->Objeto->AnadirCodigo(e, d);
        }
        // Has no codes and is not offered by the dialog, whose list is checked to hold just A, B
        // and C.
        Variable("NOMBRE", 5);
        Valores(IndiceVariable("A"), {"1", "2", "3"});
        Valores(IndiceVariable("B"), {"3", "2", "1"});
        Valores(IndiceVariable("C"), {"1", "1", "2"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Moves the variables one at a time, so they arrive in the order given. The rows refer to the
    // list as it shrinks: 2, 0, 0 over A, B, C takes C, then A, then B.
    static void Elegir(TformDesaVar& d, std::initializer_list<int> filas) {
        for (const int f : filas) {
            d.listboxVar()->clearSelection();
            d.listboxVar()->item(f)->setSelected(true);
            d.btnDerClick();
        }
    }
    // Runs the action once the next modal dialog shows.
    template <class T>
    static void AlAbrirse(std::function<void(T&)> accion) {
        // The action is copied into the timer because this function returns before it runs; what
        // the action captures by reference must still exist when the dialog opens. It has to be
        // scheduled before the call that opens the dialog, whose event loop then runs it.
        QTimer::singleShot(0, [accion] {
            auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            accion(*d);
        });
    }
};

TEST_F(DesaVarUi, TheCodesDialogShowsTheBatteryAndItsChoiceMakesTheVariablesThatReplay) {
    const std::string libreria = Grabar();
    std::vector<std::string> celdas, desarrollar, tras;
    std::string seleccion;
    {
        TformDesaVar d(nullptr);
        d.show();
        EXPECT_EQ(d.windowTitle().toStdString(), "Transponer");
        EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(d.LabelCasos()->text().toStdString(), "Seleccionados 3 de 3, 100%");
        EXPECT_TRUE(d.RadioTipo(2)->isChecked());
        d.btnAceptarClick();
        EXPECT_EQ(Errores().back(), "Transponer|Al menos deben haber dos variables a desarrollar");
        Elegir(d, {2, 0, 0});
        EXPECT_EQ(Textos(*d.listboxVarUnir()), (std::vector<std::string>{"C", "A", "B"}));
        EXPECT_TRUE(Textos(*d.listboxVar()).empty());
        d.editVarDes()->setText("PRF");
        AlAbrirse<TFormDesaCod>([&](TFormDesaCod& c) {
            for (int f = 0; f < c.SGcod()->RowCount(); ++f)
                celdas.push_back(c.SGcod()->Cells(0, f) + "=" + c.SGcod()->Cells(1, f));
            desarrollar = Textos(*c.ListaDesarrollo());
            // Scheduled before the click below, because the click itself opens the code selection.
            // Rows 0 and 2 are Good and Bad, which come back in the selection text as their codes,
            // 1;3.
            AlAbrirse<TFormSelCod>([](TFormSelCod& s) {
                EXPECT_EQ(s.windowTitle().toStdString(), "Seleccionar códigos a desarrollar");
                s.ListaCodigos()->item(0)->setSelected(true);
                s.ListaCodigos()->item(2)->setSelected(true);
                s.accept();
            });
            c.RbSeleccionados()->click();
            seleccion = c.EditSelec()->text().toStdString();
            tras = Textos(*c.ListaDesarrollo());
            // Row 0 is the heading, so row 1 is C, the first variable chosen; the new text becomes
            // the label of its code in the variables created.
            c.SGcod()->SetCells(0, 1, "Cc");
            c.btnOKClick();
        });
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_EQ(celdas, (std::vector<std::string>{"Nombre de códigos=Códigos", "C=1", "A=2", "B=3"}));
    EXPECT_EQ(desarrollar, (std::vector<std::string>{"Good", "Fair", "Bad"}));
    EXPECT_EQ(seleccion, "1;3");
    EXPECT_EQ(tras, (std::vector<std::string>{"Good", "Bad"}));
    // C, A and B are the codes 1, 2 and 3 here. PRF1 stands for Good: in the first record C and A
    // hold 1, which gives 1;2. PRF2 stands for Bad, the second code chosen, and not for code 2: no
    // variable holds 3 in the second record, which gives &.
    EXPECT_EQ(Columna(IndiceVariable("PRF1")), (std::vector<std::string>{"1;2", "1", "3"}));
    EXPECT_EQ(Columna(IndiceVariable("PRF2")), (std::vector<std::string>{"3", "&", "2"}));
    EXPECT_LT(IndiceVariable("PRF3"), 0);
    EXPECT_EQ(VariablePorIndice(IndiceVariable("PRF1"))->Objeto->EtiquetaCodigo(0), "Cc");
    EXPECT_NE(Leer(libreria).find("<MACRO desavar>\nDesarrollar variables\n\nFiltro\n#\nMulti\nVariables a "
                                  "desarrollar\nC\nA\nB\n\nVariable destino\nPRF\nSUSTIT=0\n"),
              std::string::npos);

    // A replay takes the codes dialog's proposal: every code, and refuses the taken names.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_FALSE(m.completa);
    // Kept in a local so that begin and end belong to one container. The whole list is searched,
    // so the message need not be the last one.
    const auto errores = Errores();
    EXPECT_NE(std::find(errores.begin(), errores.end(), "Transponer|La variable PRF1 ya existe"), errores.end());
    // Runs from last to first, because deleting a variable shifts the indexes of those after it.
    // rfind at position 0 matches names that begin with PRF.
    for (int i = NumVariables() - 1; i >= 0; --i)
        if (VariablePorIndice(i)->Objeto->Nombre().rfind("PRF", 0) == 0) BorrarVariable(i);
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // With the three codes developed, PRF2 is now Fair: no variable holds 2 in the first record, A
    // and B do in the second, giving 2;3, and C does in the third, giving 1.
    EXPECT_EQ(Columna(IndiceVariable("PRF2")), (std::vector<std::string>{"&", "2;3", "1"}));
    EXPECT_GE(IndiceVariable("PRF3"), 0);
}

TEST_F(DesaVarUi, TheFilterCountsItsRecordsAndACancelledCodesDialogClosesBothLeavingTheSelection) {
    Seleccionar("C=1", "Primeros");
    {
        TformDesaVar d(nullptr);
        d.show();
        // The user's selection C=1 covers two records, yet the count is 3 of 3: the dialog counts
        // by its own filter, still empty at this point.
        EXPECT_EQ(d.LabelCasos()->text().toStdString(), "Seleccionados 3 de 3, 100%");
        d.EditFiltro()->setText("A=");
        d.btnAplicarClick();
        EXPECT_EQ(Errores().back(), "Transponer|La condición de filtro no es correcta");
        d.EditFiltro()->setText("A<3");
        d.btnAplicarClick();
        // Two of three is 66.67 percent and shows as 66, cut and not rounded.
        EXPECT_EQ(d.LabelCasos()->text().toStdString(), "Seleccionados 2 de 3, 66%");
        // Takes A and then B, the two variables needed for the accept to get as far as the codes
        // dialog.
        Elegir(d, {0, 0});
        AlAbrirse<TFormDesaCod>([](TFormDesaCod& c) { c.reject(); });
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_LT(IndiceVariable("$DESAVAR_11"), 0);
    // The user's condition and its description are back even though the dialog applied a filter of
    // its own and was closed by a cancel.
    EXPECT_EQ(CondicionSeleccion(), "C=1");
    EXPECT_EQ(DescripcionSeleccion(), "Primeros");
    EXPECT_TRUE(historico_->Acciones().empty());
}

}  // namespace
