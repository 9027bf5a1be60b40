// "Dicotomizar variables" as a person uses it, and replayed by the macro
// interpreter and the history: the same variables and values as by hand.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRDicotoVar.h"

namespace {

const RegistroVentanaPrueba kDicotoVar("TformDicotoVar", [](ContextoVentana& c) {
    return std::make_unique<TformDicotoVar>(&c.Principal()); });

class DicotoVarUi : public TransformPrueba {
protected:
    // Indexes are kept as the variables are created. ZONA has two codes and SEXO one; EDAD has
    // none, and that is why the dialog does not list it.
    void SetUp() override {
        TransformPrueba::SetUp();
        zona_ = Variable("ZONA", 1);
        Variable("EDAD", 3);
        sexo_ = Variable("SEXO", 1);
        ASSERT_GE(VariablePorIndice(zona_)->Objeto->AnadirCodigo("Norte", "1"), 0);
        ASSERT_GE(VariablePorIndice(zona_)->Objeto->AnadirCodigo("Sur", "2"), 0);
        ASSERT_GE(VariablePorIndice(sexo_)->Objeto->AnadirCodigo("Hombre", "1"), 0);
        Valores(zona_, {"1", "2", "-"});
        Valores(sexo_, {"1", "", "1"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    // Both stay at -1, no valid index, until SetUp has created the variables.
    int zona_ = -1, sexo_ = -1;
};

TEST_F(DicotoVarUi, EntriesGoOverInTheOrderSelectedAndStayAvailable) {
    TformDicotoVar d(nullptr);
    d.show();
    // The structure stays locked while the dialog is open, which keeps the variables behind its
    // lists from changing.
    EXPECT_TRUE(EstructuraBloqueada());
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"ZONA", "SEXO"}));
    // SEXO is selected first and ZONA second, and the target list keeps that order, the reverse of
    // the source list.
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"SEXO", "ZONA"}));
    EXPECT_EQ(d.listboxVar()->count(), 2);
    // ZONA is still in the source list and can be selected again, but a second pass adds no
    // duplicate.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"SEXO", "ZONA"}));
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"ZONA"}));
    // The value is changed so that the reset has to bring back 1 as well as empty the list.
    d.EditSi()->setText(QStringLiteral("5"));
    d.btnRestClick();
    EXPECT_TRUE(Textos(*d.listboxCol()).empty());
    EXPECT_EQ(d.EditSi()->text().toStdString(), "1");
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Dicotomizar variables|Debe definir variables a analizar");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(DicotoVarUi, AMacroAndTheHistoryReplayWhatWasDoneByHand) {
    const std::string libreria = Grabar();
    {
        TformDicotoVar d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        // With this field empty, records without the code get an empty value. For Norte the source
        // values 1, 2 and "-" therefore give 1, empty and empty.
        d.EditNo()->setText(QString());
        d.Checknegar()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    // The dialog has gone out of scope by now, and the lock it held must have gone with it.
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> aMano = Nombres();
    // One variable is made for each code of ZONA, named after the variable and the code, and added
    // after the existing ones.
    EXPECT_EQ(aMano, (std::vector<std::string>{"ZONA", "EDAD", "SEXO", "ZONA_1", "ZONA_2"}));
    const std::vector<std::string> norte = Columna(IndiceVariable("ZONA_1"));
    EXPECT_EQ(norte, (std::vector<std::string>{"1", "", ""}));
    EXPECT_NE(Leer(libreria).find("<MACRO binari>\nDicotomizar\n\nVariables\nZONA\n\n1\n\n\nSUSTIT=0\n\nNEGAR=1\n"),
              std::string::npos);

    // ZONA_1 and ZONA_2 are taken, so the macro's variables become ZONA_1_1 and ZONA_2_1. The
    // values must equal those made by hand, which is why they are compared by name and not by
    // position.
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Nombres().back(), "ZONA_2_1");
    EXPECT_EQ(Columna(IndiceVariable("ZONA_1_1")), norte);

    ASSERT_FALSE(historico_->Acciones().empty());
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // Five variables after the dialog, seven after the macro and nine after the history. The last
    // one stands for the second code and carries its label, "Sur", as alias.
    EXPECT_EQ(NumVariables(), 9);
    EXPECT_EQ(VariablePorIndice(NumVariables() - 1)->Objeto->Alias, "Sur");
}

}  // namespace
