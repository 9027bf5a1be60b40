// The simple regression dialog as a person uses it: the X and Y buttons
// that never pick the same variable, a refused accept that stays open, the
// busy flag held while it is on screen and cleared when it closes, one chart
// per fitted model, and a run recorded as a macro step and replayed by the
// macro interpreter and by the history.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "VentanasPrueba.h"
#include "charts/AbrirGraficosAnalisis.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FRRegSim.h"

namespace {

const RegistroVentanaPrueba kRegSim("TformRegSim", [](ContextoVentana& c) { return std::make_unique<TformRegSim>(&c.Principal()); });

class RegSimUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The three variables have five values each, read as pairs by position: VX 1 goes with VY
        // 7, and VX 5 with VY 1.
        Valores(Variable("VX", 3), {"1", "2", "3", "4", "5"});
        Valores(Variable("VY", 4), {"7", "5", "4", "1", "1"});
        // SEXO exists to be left out of the dialog's list, so rows 0 and 1 there are VX and VY.
        Valores(Variable("SEXO", 1), {"1", "2", "1", "2", "1"});
    }
    void TearDown() override {
        // The busy flag belongs to the program and not to a dialog, so it is cleared here in case
        // a test ended with it set and would pass it on to the next.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static void Elegir(TformRegSim& d, int fila) {
        // The previous selection is dropped first so that the button pressed next sees exactly one
        // variable.
        d.ListBoxVar()->clearSelection();
        d.ListBoxVar()->item(fila)->setSelected(true);
    }
    // Puts VX in X and VY in Y, the smallest filling that the dialog accepts; the model choices
    // keep their initial state.
    static void Llenar(TformRegSim& d) {
        Elegir(d, 0);
        d.btnVarFilClick();
        Elegir(d, 1);
        d.SpeedButton1Click();
    }
    int Veces(const std::string& texto) {
        int n = 0;
        const std::string& t = Resultados().Texto();
        // Each search resumes one character after the last match, and the loop ends when nothing
        // more is found. The count covers the whole document, so callers compare counts taken
        // before and after.
        for (std::size_t p = t.find(texto); p != std::string::npos; p = t.find(texto, p + 1)) ++n;
        return n;
    }
};

TEST_F(RegSimUi, TheButtonsNeverPickTheSameVariableAndARefusedAcceptStaysOpen) {
    TformRegSim d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Regresión simple");
    ASSERT_EQ(d.ListBoxVar()->count(), 2) << "metric and ordinal variables only";
    EXPECT_TRUE(d.Modelo(0)->isChecked());
    Elegir(d, 0);
    d.btnVarFilClick();
    EXPECT_EQ(d.Var1()->text().toStdString(), "VX");
    // VX is still in row 0 after being chosen for X, so the same variable can be offered to Y.
    Elegir(d, 0);
    d.SpeedButton1Click();
    EXPECT_EQ(d.Var2()->text().toStdString(), "") << "Y refuses the variable in X";
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Ha de introducirse un valor de la variable en Y");
    // The X field still holds VX after the refused accept, and this button empties it.
    d.btnRestClick();
    EXPECT_EQ(d.Var1()->text().toStdString(), "");
}

TEST_F(RegSimUi, TheBusyFlagIsHeldWhileShownAndEveryFittedModelOpensItsChart) {
    std::vector<int> graficos;
    // The chart opener is shared by the program. Installing one returns the previous one, which is
    // put back at the end because this lambda refers to a local vector.
    const auto anterior = AbridorGraficoRegresion().Instalar([&](const ResultadoRegresion& r) {
        graficos.push_back(r.modelo);
        return true;
    });
    {
        // The inner block sets the dialog's lifetime: the flag is already up after construction,
        // before show, and is checked again once the dialog has been destroyed.
        TformRegSim d(nullptr);
        EXPECT_TRUE(ProgramaOcupado());
        d.show();
        Llenar(d);
        // The first model is ticked from the start, so adding 2 and 3 gives three charts: linear,
        // cubic and exponential. Model 1 stays off and must not appear.
        d.Modelo(2)->setChecked(true);
        d.Modelo(3)->setChecked(true);
        d.MosGraf()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_FALSE(ProgramaOcupado());
    EXPECT_EQ(graficos, (std::vector<int>{kRegLineal, kRegCubica, kRegExponencial}));
    AbridorGraficoRegresion().Instalar(anterior);
}

TEST_F(RegSimUi, ARunIsRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        TformRegSim d(nullptr);
        d.show();
        Llenar(d);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // Recording has to end before the library is read and run, so that the replay is not itself
    // part of the recording.
    TMacro::DetenerGrabacion();
    const std::string titulo = "Regresión lineal VX x VY";
    // A page may carry its title more than once, so the test keeps the count and compares
    // increases instead of expecting 1.
    const int una = Veces(titulo);
    EXPECT_GT(una, 0);
    // Matching the lines as one block fixes their order: the step's header, the X variable, the Y
    // variable and then the first choice.
    EXPECT_NE(Leer(libreria).find("<MACRO regsim>\nRegresión simple\n\nVX\nVY\nTrue\n"), std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    const int dos = Veces(titulo);
    EXPECT_GT(dos, una) << "the replay writes its page";
    // The run by hand and the macro replay together leave a single history action, so index 0
    // below is the only one to replay.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 71);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    // With k titles on a page, the counts go from k to 2k after the macro and to 3k after the
    // history, so both increases must be equal.
    EXPECT_EQ(Veces(titulo) - dos, dos - una) << "the history writes the same page";
    EXPECT_FALSE(ProgramaOcupado());
}

}  // namespace
