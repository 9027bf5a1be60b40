// "Ponderación" as a person uses it, and as the main window's command, the
// macro interpreter and the history apply it: only an accepted dialog changes
// the weighting.
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRActPon.h"

namespace {

// The weighting dialog is driven in three ways: directly, through the modal command Ponderar, and
// by replaying a recorded macro or history entry. The registration gives the name TformActPon a
// factory that opens the dialog on the weighting variable in force. A choice reaches
// VariablePonderacion() when the accept succeeds, so the tests compare that value, where -1 stands
// for no weighting, before and after each route. The recorded step holds the variable's name and
// not its index, which is why renaming the variable makes a replay fail.
const RegistroVentanaPrueba kActPon("TformActPon", [](ContextoVentana& c) {
    return std::make_unique<TformActPon>(&c.Principal(), VariablePonderacion()); });

class ActPonUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Variable("CAT", 1);
        peso_ = Variable("PESO", 3);
        exp_ = Variable("EXPR", 13);
        // The second text of this variable is its expression: Expresion() gives the same string
        // back further on.
        VariablePorIndice(exp_)->Objeto->SetTexto2("PESO*2");
        Valores(peso_, {"1", "2"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
    int peso_ = -1, exp_ = -1;
};

TEST_F(ActPonUi, TheListShowsTheCandidatesAndTheMemoFollowsTheChoice) {
    TformActPon d(nullptr, peso_);
    d.show();
    // CAT is left out of the candidates, so item 0 is PESO and item 1 is EXPR; the other tests
    // rely on these positions.
    EXPECT_EQ(Textos(*d.listboxSelVar()), (std::vector<std::string>{"PESO", "EXPR"}));
    EXPECT_TRUE(d.listboxSelVar()->item(0)->isSelected());
    // PESO is selected and has no expression to edit, so the memo stays disabled until EXPR is
    // chosen.
    EXPECT_FALSE(d.editExpAri()->isEnabled());
    EXPECT_FALSE(EstructuraBloqueada());  // the weighting dialog holds no lock
    d.listboxSelVar()->item(1)->setSelected(true);
    EXPECT_TRUE(d.editExpAri()->isEnabled());
    EXPECT_TRUE(d.btnCalc()->isEnabled());
    EXPECT_EQ(d.editExpAri()->toPlainText().toStdString(), "PESO*2");
    d.btnBorrarClick();
    EXPECT_TRUE(d.listboxSelVar()->selectedItems().isEmpty());
    EXPECT_FALSE(d.btnEnsPro()->isEnabled());
    d.btnCrearVarExpAriClick();
    // rfind with position 0 tests the start of the name, leaving the rest of it open. The new
    // variable starts with the expression 0.
    EXPECT_EQ(Textos(*d.listboxSelVar()).back().rfind("$PONDERAR_", 0), 0u);
    EXPECT_EQ(d.editExpAri()->toPlainText().toStdString(), "0");
}

TEST_F(ActPonUi, TheCommandAppliesOnlyAnAcceptedChoice) {
    // Queued before the call because Ponderar blocks in the modal dialog; the lambda runs inside
    // that dialog's event loop.
    QTimer::singleShot(0, [this] {
        auto* d = qobject_cast<TformActPon*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->listboxSelVar()->item(1)->setSelected(true);
        d->editExpAri()->setPlainText(QStringLiteral("PESO+"));
        d->btnAceptarClick();  // refused: stays open
        EXPECT_TRUE(d->isVisible());
        // The refused dialog is still open, and without this Ponderar would not return.
        d->reject();
    });
    Ponderar(nullptr);
    EXPECT_EQ(VariablePonderacion(), -1);
    // The faulty text PESO+ typed in the memo must not reach the variable when the accept is
    // refused.
    EXPECT_EQ(VariablePorIndice(exp_)->Objeto->Expresion(), "PESO*2");
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TformActPon*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->listboxSelVar()->item(0)->setSelected(true);
        d->btnAceptarClick();
    });
    Ponderar(nullptr);
    EXPECT_EQ(VariablePonderacion(), peso_);
}

TEST_F(ActPonUi, AReplayOfAVariableNoLongerThereLeavesTheWeightingAsItWas) {
    const std::string libreria = Grabar();
    {
        TformActPon d(nullptr, -1);
        d.listboxSelVar()->item(0)->setSelected(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_NE(Leer(libreria).find("<MACRO ponder>\nPonderación\n\nVAR=PESO\n\nFIN\n</MACRO>"), std::string::npos);
    // Cleared first, so that finding peso_ afterwards can only come from the replay.
    FijarVariablePonderacion(-1);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(VariablePonderacion(), peso_);

    // EXPR tells the outcomes apart: a replay that worked would leave peso_, and one that cleared
    // the weighting would leave -1.
    FijarVariablePonderacion(exp_);
    E().Variable(peso_)->SetNombre("PESO2");
    EjecutarMacro(libreria);
    EXPECT_EQ(VariablePonderacion(), exp_);
    const std::vector<std::string> errores = Errores();
    EXPECT_NE(std::find(errores.begin(), errores.end(), "Ponderación|No se encuentra la variable PESO"), errores.end());
    // The name goes back because the history step below has to find PESO again.
    E().Variable(peso_)->SetNombre("PESO");

    FijarVariablePonderacion(-1);
    // One entry, from the accept by hand; the two macro replays added none.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(VariablePonderacion(), peso_);
}

}  // namespace
