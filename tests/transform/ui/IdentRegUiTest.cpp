// "Identificar varible registro a registro" as a person uses it, and its
// entry replayed by the history and by a macro.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRIdentReg.h"

namespace {

// Checks the dialog that adds an identification to a coded variable record by record. The first
// test works on the two lists, the start field and the refusal of a variable without codes; the
// second accepts by hand and replays the history entry, which makes a second variable with the
// same values. The fixture offers one coded variable and one without codes, so both outcomes can
// be reached.
const RegistroVentanaPrueba kIdentReg("TFormIdentReg", [](ContextoVentana& c) {
    return std::make_unique<TFormIdentReg>(&c.Principal()); });

class IdentRegUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        x_ = Variable("X", 1);
        Variable("EDAD", 3);
        // "Ambos" is a code made of two others. EDAD gets no codes at all, which is what makes it
        // unfit for this dialog.
        for (const auto& [e, d] : {std::pair{"Sí", "1"}, {"No", "2"}, {"Ambos", "1_2"}})
            ASSERT_GE(VariablePorIndice(x_)->Objeto->AnadirCodigo(e, d), 0);
        Valores(x_, {"1", "2", "+"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    int x_ = -1;
};

TEST_F(IdentRegUi, TheStartIsEnabledForTheGroupFormsAndEntriesGoOverOnce) {
    TFormIdentReg d(nullptr);
    d.show();
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"X", "EDAD"}));
    EXPECT_EQ(d.EditnomVar()->text().toStdString(), "VARGRP");
    EXPECT_EQ(d.LabelEdit1()->text().toStdString(), "900");
    EXPECT_FALSE(d.LabelEdit1()->isEnabled());
    EXPECT_EQ(d.findChild<QPushButton*>(QStringLiteral("btnAyuda"))->isVisible(), false);
    // The start value counts only for the group forms, so its field stays disabled until one of
    // them is picked.
    d.Panelcod()->button(1)->click();
    EXPECT_TRUE(d.LabelEdit1()->isEnabled());
    d.listboxVar()->item(1)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnSelVarCalClick();
    // Chosen entries stay in the source list, so item 0 is still X; taking it over a second time
    // adds nothing. EDAD comes first because it was selected first.
    d.listboxVar()->item(0)->setSelected(true);
    d.btnSelVarCalClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"EDAD", "X"}));
    // EDAD has no codes, and a single such variable is enough to refuse the accept although X is
    // valid.
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Identificar varible registro a registro|La variable para operar ha de estar codificada");
    EXPECT_TRUE(d.isVisible());
    d.listboxCol()->item(0)->setSelected(true);
    d.btnDesVarCalClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"X"}));
}

TEST_F(IdentRegUi, TheHistoryReplaysWhatWasDoneByHand) {
    {
        TFormIdentReg d(nullptr);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnSelVarCalClick();
        d.Panelcod()->button(1)->click();
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(EstructuraBloqueada());
    const std::vector<std::string> aMano = Columna(IndiceVariable("$X"));
    // With the start at 900, records 1 and 2 keep their code and get 900 beside it; the record
    // entered as "+" ends up empty.
    EXPECT_EQ(aMano, (std::vector<std::string>{"1;900", "2;900", ""}));
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // X, EDAD, the variable made by hand and the one from the replay, which is added at index 3
    // and does not overwrite $X.
    ASSERT_EQ(NumVariables(), 4);
    EXPECT_EQ(Columna(3), aMano);
}

}  // namespace
