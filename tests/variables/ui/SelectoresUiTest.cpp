// The pickers, the property viewer, the table texts and the sorting
// exceptions, driven through their controls over the demo study.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "VariablesUiSupport.h"
#include "macros/EjecutarMacro.h"
#include "model/Variable.h"
#include "model/ui/ImageListBox.h"
#include "model/ui/StringGrid.h"
#include "variables/ui/FROrdCodis.h"
#include "variables/ui/FRProVar.h"
#include "variables/ui/FRSelUnaVar.h"
#include "variables/ui/FRSelVar.h"
#include "variables/ui/FRtextab.h"
#include "variables/ui/ImagenesTipos.h"

namespace {

using SelectoresUi = VariablesUi;

std::vector<std::string> Textos(const QListWidget& lista) {
    std::vector<std::string> t;
    for (int i = 0; i < lista.count(); ++i) t.push_back(lista.item(i)->text().toStdString());
    return t;
}

TEST_F(SelectoresUi, ThePickerListsTheTypesAskedForWithTheirPicturesAndJoinsTheChoice) {
    CargarDemo();
    TformSelVar numericas(nullptr, TiposVariable({3}), false);
    EXPECT_EQ(Textos(*numericas.ListBoxVar()), (std::vector<std::string>{"INGRESOS", "PESO"}));
    EXPECT_EQ(numericas.ListBoxVar()->ImagenDeItem(1), ImagenTipoVariable(3));
    numericas.btnAceptarClick();
    EXPECT_NE(numericas.result(), QDialog::Accepted);
    EXPECT_TRUE(Dijo("Debe seleccionar alguna variable"));
    numericas.ListBoxVar()->item(1)->setSelected(true);
    numericas.btnAceptarClick();
    EXPECT_EQ(numericas.result(), QDialog::Accepted);
    EXPECT_EQ(numericas.Seleccion(), "PESO");

    TformSelVar todas(nullptr, {}, true);
    ASSERT_EQ(todas.ListBoxVar()->count(), E().NumVariables());
    for (int i : {4, 0, 2}) todas.ListBoxVar()->item(i)->setSelected(true);
    todas.btnAceptarClick();
    EXPECT_EQ(todas.Seleccion(), "SEXO;REGION;SAT_PRECIO") << "in list order";
    EXPECT_EQ(todas.Indices(), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(todas.ContextoAyudaActual(), 1000);
    todas.setWindowTitle(QStringLiteral("Variables a borrar bases"));
    EXPECT_EQ(todas.ContextoAyudaActual(), 40);
}

TEST_F(SelectoresUi, ShowingPropertiesOpensOneViewerPerSelectedVariable) {
    CargarDemo();
    TformSelVar picker(nullptr, {}, true);
    for (int i : {0, 3, 7}) picker.ListBoxVar()->item(i)->setSelected(true);
    std::vector<std::string> vistos;
    std::function<void(QWidget*)> siguiente = [&](QWidget* w) {
        auto* visor = qobject_cast<TformProVar*>(w);
        ASSERT_NE(visor, nullptr);
        vistos.push_back(visor->EditNombre()->text().toStdString());
        if (vistos.size() < 3) AlAbrirModal(siguiente);
        visor->reject();
    };
    AlAbrirModal(siguiente);
    picker.btnEnsProClick();
    EXPECT_EQ(vistos, (std::vector<std::string>{"SEXO", "MARCAS", "INGRESOS"}));
}

TEST_F(SelectoresUi, TheViewerShowsLengthDecimalsAndCodesByType) {
    CargarDemo();
    TformProVar sexo(nullptr, E(), E().IndiceVariable("SEXO"));
    EXPECT_EQ(sexo.EditTipo()->text().toStdString(), "Categoría/Nominal");
    EXPECT_TRUE(sexo.EditCampo()->isHidden());
    EXPECT_TRUE(sexo.EditDecimales()->isHidden());
    EXPECT_EQ(sexo.GridCod()->RowCount(), 3);
    EXPECT_EQ(sexo.GridCod()->Cells(0, 0), "Nombre");
    EXPECT_EQ(sexo.GridCod()->Cells(0, 2), "Mujer");
    EXPECT_EQ(sexo.GridCod()->Cells(1, 2), "2");
    EXPECT_EQ(sexo.EditGrupo()->text(), QString());
    TformProVar ingresos(nullptr, E(), E().IndiceVariable("INGRESOS"));
    EXPECT_FALSE(ingresos.EditCampo()->isHidden());
    EXPECT_FALSE(ingresos.EditDecimales()->isHidden());
    EXPECT_EQ(ingresos.EditDecimales()->text().toStdString(), "0");
    EXPECT_EQ(ingresos.GridCod()->RowCount(), 2) << "one empty row";
    EXPECT_EQ(ingresos.GridCod()->Cells(2, 1), "");
}

TEST_F(SelectoresUi, TheSingleVariablePickerKeepsTheNameItWasGiven) {
    CargarDemo();
    E().CrearVariable("CALCULO", 13);
    TFormSelUnaVar d(nullptr, "EDAD");
    EXPECT_EQ(d.ListBoxVar()->count(), E().NumVariables() - 1) << "no expression variable";
    EXPECT_EQ(d.VarSel()->text().toStdString(), "EDAD");
    d.btnAceptarClick();
    EXPECT_EQ(VariableElegida(), "EDAD");
    TFormSelUnaVar otra(nullptr, "");
    otra.ListBoxVar()->setCurrentRow(2);
    otra.ListBoxVarClick();
    otra.btnAceptarClick();
    EXPECT_EQ(VariableElegida(), "REGION");
}

TEST_F(SelectoresUi, TheTextsDialogHandsBackItsTextsOnlyWhenAccepted) {
    TextosTab textos;
    for (std::size_t k = 0; k < kNumTextosTab; ++k) textos[k] = "T" + std::to_string(k);
    TFormtextab aceptado(nullptr, textos);
    aceptado.btnAceptarClick();
    EXPECT_EQ(aceptado.Resultado(), textos);
    TFormtextab cancelado(nullptr, textos);
    Reescribir(cancelado.Edit(0), QStringLiteral("Promedio"));
    cancelado.reject();
    EXPECT_EQ(cancelado.Resultado()[0], "");
}

TEST_F(SelectoresUi, SortingExceptionsMoveInTheOrderChosen) {
    CargarDemo();
    const int marcas = E().IndiceVariable("MARCAS");
    TFormOrdCodis d(nullptr, {marcas});
    ASSERT_TRUE(d.Abrir());
    EXPECT_EQ(d.windowTitle().toStdString(), "MARCAS - Ordenación de códigos");
    EXPECT_FALSE(d.ExcludeBtn()->isEnabled());
    d.SrcList()->item(2)->setSelected(true);
    d.IncludeBtnClick();
    d.SrcList()->clearSelection();
    d.SrcList()->item(0)->setSelected(true);
    d.IncludeBtnClick();
    EXPECT_EQ(Textos(*d.DstList()), (std::vector<std::string>{"Marca C", "Marca A"}));
    EXPECT_EQ(d.SrcList()->currentRow(), 0);
    EXPECT_TRUE(d.ExcludeBtn()->isEnabled());
    d.OKBtnClick();
    EXPECT_EQ(E().Variable(marcas)->CodigosExceptoOrden.Items(), (std::vector<std::int32_t>{2, 0}));
    TFormOrdCodis distintos(nullptr, {marcas, E().IndiceVariable("SEXO")});
    EXPECT_FALSE(distintos.Abrir());
}

}  // namespace

namespace {

TEST_F(SelectoresUi, TheMacroInterpretersPromptsAreAnsweredByThePicker) {
    CargarDemo();
    ASSERT_TRUE(ServiciosMacroActuales().elegirVariables);
    AlAbrirModal([](QWidget* w) {
        auto* picker = qobject_cast<TformSelVar*>(w);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->ListBoxVar()->selectionMode(), QAbstractItemView::ExtendedSelection);
        picker->ListBoxVar()->item(1)->setSelected(true);
        picker->ListBoxVar()->item(3)->setSelected(true);
        picker->btnAceptarClick();
    });
    const auto nombres = ServiciosMacroActuales().elegirVariables(true);
    ASSERT_TRUE(nombres.has_value());
    EXPECT_EQ(*nombres, (std::vector<std::string>{"EDAD", "MARCAS"}));
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ServiciosMacroActuales().elegirVariables(false).has_value());
}

}  // namespace
