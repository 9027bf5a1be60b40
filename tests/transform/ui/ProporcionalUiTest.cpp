// "Proporcionalizar" as a person uses it: each chosen variable brings its
// destination row, the grid follows "Crear en nuevas variables", the
// selection is applied again at the close, and the history replays the accept.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRProporcional.h"

namespace {

const RegistroVentanaPrueba kProporcional("TformProporcional", [](ContextoVentana& c) {
    return std::make_unique<TformProporcional>(&c.Principal()); });

class ProporcionalUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("A", 3), {"1", "3", "2"});
        Valores(Variable("B", 3), {"3", "1", "2"});
        Valores(Variable("NOMBRE", 5), {"x", "y", "z"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    static std::vector<std::string> Destinos(const QTableWidget& g) {
        std::vector<std::string> t;
        for (int f = 0; f < g.rowCount(); ++f) t.push_back(g.item(f, 0) ? g.item(f, 0)->text().toStdString() : "");
        return t;
    }
};

TEST_F(ProporcionalUi, EachChosenVariableBringsItsDestinationRow) {
    TformProporcional d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Proporcionalizar");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d.gridVar()->horizontalHeaderItem(0)->text().toStdString(), "Nombre de variable");
    EXPECT_EQ(Destinos(*d.gridVar()), std::vector<std::string>{""});
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnDerClick();
    EXPECT_EQ(Textos(*d.listboxVarProp()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Destinos(*d.gridVar()), (std::vector<std::string>{"$A_1", "$B_1"}));
    EXPECT_TRUE(Textos(*d.listboxVar()).empty());
    d.listboxVarProp()->item(0)->setSelected(true);
    d.btnIzqClick();
    EXPECT_EQ(Destinos(*d.gridVar()), std::vector<std::string>{"$B_1"});
    d.CheckNueva()->setChecked(false);
    EXPECT_FALSE(d.gridVar()->isEnabled());
    d.EditBase()->setText(QStringLiteral("NADA"));
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Proporcionalizar|Debe de introducir un valor correcto en la base");
    d.btnRestClick();
    EXPECT_EQ(d.EditBase()->text().toStdString(), "100");
    EXPECT_EQ(d.EditDecimales()->text().toStdString(), "5");
    EXPECT_TRUE(d.CheckNueva()->isChecked());
    EXPECT_TRUE(Textos(*d.listboxVarProp()).empty());
}

TEST_F(ProporcionalUi, TheSelectionComesBackAtTheCloseAndTheHistoryReplaysTheAccept) {
    Seleccionar("A>1", "mayores");
    ASSERT_EQ(NumRegistrosSeleccionados(), 2);
    {
        TformProporcional d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.listboxVar()->item(1)->setSelected(true);
        d.btnDerClick();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(CondicionSeleccion(), "A>1");
    EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "B", "NOMBRE", "$A_1", "$B_1"}));
    const std::vector<std::string> a = Columna(3);
    EXPECT_EQ(a, (std::vector<std::string>{"", "75", "50"}));
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    BorrarVariable(4);
    BorrarVariable(3);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    ASSERT_EQ(NumVariables(), 5);
    EXPECT_EQ(Columna(3), a);
}

}  // namespace
