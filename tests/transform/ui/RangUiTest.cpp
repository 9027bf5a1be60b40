// "Jerarquizar (obtener rangos)" as a person uses it: the variables offered
// stay while they are chosen in the order selected, "Rangos con repetición"
// moves the order and the result, and a macro and the history replay the
// accept.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "../TransformPrueba.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "transform/ui/FRRang.h"

namespace {

// Registers under the window's name a factory that builds it on the context's main window. The
// tests below also construct the dialog directly, with no parent.
const RegistroVentanaPrueba kRang("TformRang", [](ContextoVentana& c) { return std::make_unique<TformRang>(&c.Principal()); });

// Three numeric variables over three records, with a tie between A and B in the second record and
// no number for B in the third. The text variable NOMBRE is there to show that the dialog does not
// offer it.
class RangUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("A", 3), {"1", "5", "2"});
        Valores(Variable("B", 3), {"3", "5", "&"});
        Valores(Variable("C", 3), {"2", "1", "9"});
        Valores(Variable("NOMBRE", 5), {"x", "y", "z"});
    }
    static std::vector<std::string> Textos(const QListWidget& l) {
        std::vector<std::string> t;
        for (int i = 0; i < l.count(); ++i) t.push_back(l.item(i)->text().toStdString());
        return t;
    }
};

TEST_F(RangUi, VariablesAreChosenInTheOrderSelectedAndStayOffered) {
    TformRang d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Jerarquizar (obtener rangos)");
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_TRUE(d.Tipo(TipoRango::Rangos)->isChecked());
    EXPECT_TRUE(d.Ascendente()->isChecked());
    EXPECT_TRUE(d.EnOtras()->isChecked());
    EXPECT_FALSE(d.CheckEsp()->isChecked());
    d.listboxVar()->item(2)->setSelected(true);
    d.listboxVar()->item(0)->setSelected(true);
    d.btnVarColClick();
    // C is chosen already, so this second choice changes nothing: the list stays C, A.
    d.listboxVar()->item(2)->setSelected(true);
    d.btnVarColClick();
    EXPECT_EQ(Textos(*d.listboxCol()), (std::vector<std::string>{"C", "A"}));
    EXPECT_EQ(Textos(*d.listboxVar()), (std::vector<std::string>{"A", "B", "C"}));
    d.listboxCol()->item(0)->setSelected(true);
    d.btnColVarClick();
    EXPECT_EQ(Textos(*d.listboxCol()), std::vector<std::string>{"A"});

    d.Descendente()->setChecked(true);
    d.EnLasMismas()->setChecked(true);
    // click() emits clicked as a person's click does, whereas setChecked() emits only toggled.
    // Both options were moved off their defaults just before, so the checks below prove that the
    // click moves them back.
    d.Tipo(TipoRango::Repeticion)->click();
    EXPECT_TRUE(d.Ascendente()->isChecked());
    EXPECT_TRUE(d.EnOtras()->isChecked());
    d.btnAceptarClick();
    EXPECT_EQ(Errores().back(), "Calcular rangos|Debe definir variables a analizar");
    d.btnRestClick();
    EXPECT_TRUE(Textos(*d.listboxCol()).empty());
    // The reset empties the chosen list but leaves the kind of rank as it was.
    EXPECT_TRUE(d.Tipo(TipoRango::Repeticion)->isChecked());
}

TEST_F(RangUi, AMacroAndTheHistoryReplayTheRanks) {
    const std::string libreria = Grabar();
    {
        TformRang d(nullptr);
        // Choosing one variable per round fixes the order A, B, C, which the recorded macro text
        // then lists.
        for (int i = 0; i < 3; ++i) {
            d.listboxVar()->item(i)->setSelected(true);
            d.btnVarColClick();
        }
        d.Tipo(TipoRango::Medios)->setChecked(true);
        // The ranks overwrite the source values, so every replay below depends on what the columns
        // hold at that moment.
        d.EnLasMismas()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    TMacro::DetenerGrabacion();
    EXPECT_NE(Leer(libreria).find("<MACRO rang>\nRangos\n\nVariables de columnas\nA\nB\nC\n\n1\n0\n0\n0\n"),
              std::string::npos);
    // Ranks run across the variables within each record. The first holds 1, 3, 2 and ranks 1, 3,
    // 2; the second holds 5, 5, 1, where the tied values share the mean of ranks 2 and 3, written
    // 2,5; in the third B keeps its & and only A and C are ranked, 1 and 2.
    const std::vector<std::string> a = {"1", "2,5", "1"};
    EXPECT_EQ(Columna(0), a);
    EXPECT_EQ(Columna(1), (std::vector<std::string>{"3", "2,5", "&"}));
    EXPECT_EQ(Columna(2), (std::vector<std::string>{"2", "1", "2"}));

    // The macro ranks the values as they now stand.
    Valores(0, {"7", "8", "9"});
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    // B and C still hold ranks from the accept. The records are now 7, 3, 2, then 8, 2,5, 1, then
    // 9, &, 2, so A is the highest in each: rank 3 of three twice, and 2 of two in the last.
    EXPECT_EQ(Columna(0), (std::vector<std::string>{"3", "3", "2"}));

    // The accept and the macro both overwrote the columns, so the starting values are put back;
    // otherwise the history would rank ranks and A would not come out as in a.
    Valores(0, {"1", "5", "2"});
    Valores(1, {"3", "5", "&"});
    Valores(2, {"2", "1", "9"});
    // The accept by hand is the one action recorded; running the macro added none, so index 0 is
    // that accept.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Columna(0), a);
}

}  // namespace
