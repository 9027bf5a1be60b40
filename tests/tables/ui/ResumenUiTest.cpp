// The summary dialog and window, and the table-as-study choices: blocks
// placed in choosing order, "Aceptar" that opens the window only for a
// defined table, the counts / vertical percentages switch, and moving row
// variables between the two base lines.
#include <QCheckBox>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "TablaDemo.h"
#include "VentanasPrueba.h"
#include "tables/ui/FRCuaResEsc.h"
#include "tables/ui/FRSelTotalFicTabla.h"
#include "tables/ui/FRTablaRes.h"
#include "tables/ui/FRTabRes.h"

namespace {

TTabulacion& TablaGuardada() {
    static std::unique_ptr<TTabulacion> t;
    t = TablaDemo();
    return *t;
}

TCuadroResumen* CuadroDemo() {
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(0, 1, "FILA");
    auto t = TablaDemo();
    const std::string nombre = t->BloquesFil[0].RegVariable ? t->BloquesFil[0].RegVariable->Nombre : std::string();
    d.PonerCelda(1, 1, nombre);
    return new TCuadroResumen(std::move(t), d);
}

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
        p_->Registros({{"1", "1", "2"}, {"2", "1", "1"}, {"2", "2", "1"}});
    }
    void TearDown() override {
        p_->Shell().Limpiar();
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
    int a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(ResumenUi, BlocksFollowTheChoosingOrderAndAcceptOpensTheSummary) {
    TFormTabRes d;
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(p_->Shell().Avisos().empty());
    d.ListboxVar()->item(c_)->setSelected(true);
    d.ListboxVar()->item(a_)->setSelected(true);
    d.BotoAfegirBlocClick();
    EXPECT_EQ(d.Definicion().Celda(1, 1), "C");
    EXPECT_EQ(d.Definicion().Celda(1, 2), "A");
    EXPECT_TRUE(d.ListboxVar()->selectedItems().isEmpty());
    EXPECT_EQ(d.GridBlocs()->item(0, 1)->text(), QStringLiteral("COL1"));
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_EQ(p_->Shell().Ventanas().size(), 1u);
    EXPECT_EQ(p_->Shell().Ventanas()[0].clase, "TFormTablaRes");
}

TEST_F(ResumenUi, TheWindowSwitchesBetweenCountsAndVerticalPercentages) {
    TDefinicionResumen d;
    d.PonerCelda(1, 0, "UNO");
    d.PonerCelda(0, 1, "FILA");
    ASSERT_TRUE(d.AnadirBloque({a_}, 0));
    auto t = d.Definir();
    ASSERT_NE(t, nullptr);
    TFormTablaRes w(new TCuadroResumen(std::move(t), d.Recortada()));
    EXPECT_EQ(w.Construida().rejilla.Celda(0, 0), "NDF");
    EXPECT_EQ(w.Construida().rejilla.Celda(1, 1), "KF3");
    w.Checkver()->setChecked(true);
    EXPECT_EQ(w.Construida().rejilla.Celda(0, 0), "NDF%Verticales");
    EXPECT_EQ(w.TituloVentana(), QStringLiteral("Tabla Cuadro Resumen "));
}

TEST_F(ResumenUi, RowVariablesMoveBetweenTheBaseLines) {
    TTabulacion t;
    ASSERT_TRUE(t.Definir({p_->Entrada(a_)}, {p_->Entrada(c_), p_->Entrada(b_)}, -1, 0, false));
    TFormSelTotalFicTabla d(t);
    ASSERT_EQ(d.ilbFila0()->count(), 2);
    EXPECT_EQ(d.ilbFila0()->item(0)->text(), QStringLiteral("B"));
    d.ilbFila0()->item(1)->setSelected(true);
    d.btnDerClick();
    ASSERT_EQ(d.ilbFila1()->count(), 1);
    EXPECT_EQ(d.ilbFila1()->item(0)->text(), QStringLiteral("C"));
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
    d.ListBoxVar()->item(a_)->setSelected(true);
    d.btnVarFilClick();
    ASSERT_EQ(d.listboxFil()->count(), 2);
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
