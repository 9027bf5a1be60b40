// "Estadísticos de celda": two levels at most, the check of "Aceptar", the
// results the caller reads, and the settings text opened into the controls.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "tables/ui/FREstCelNue.h"

namespace {

// Registered during static initialisation, before any test runs. The factory passes null for both
// pair lists, so the dialog has to be buildable without them.
const RegistroVentanaPrueba kEstCelNue("TFormEstCelNue", [](ContextoVentana&) {
    return std::make_unique<TFormEstCelNue>(nullptr, nullptr, nullptr, 1, 1, 2, 1, true, false); });

class EstCelNue : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
    }
    void TearDown() override {
        // Undone in reverse order: the study goes before the base fixture that was set up first.
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
    // The dialog gets pointers to these lists and the tests read its results from them. Entries at
    // the same position form a pair: here column 0 is tested against column 1.
    std::vector<int> contra_{1};
    std::vector<int> prueba_{0};
};

TEST_F(EstCelNue, AtMostTwoLevelsStayChecked) {
    TFormEstCelNue d(nullptr, &contra_, &prueba_, 3, 3, 2, 1, true, false);
    d.Nivel(0)->setChecked(true);  // 67
    d.Nivel(6)->setChecked(true);  // 99
    // The third level is refused and the first two stay, rather than the oldest being dropped.
    d.Nivel(4)->setChecked(true);  // 95
    EXPECT_TRUE(d.Nivel(0)->isChecked());
    EXPECT_TRUE(d.Nivel(6)->isChecked());
    EXPECT_FALSE(d.Nivel(4)->isChecked());
    d.CheckIndStu()->setChecked(false);
    EXPECT_FALSE(d.Nivel(0)->isChecked());
    EXPECT_FALSE(d.Nivel(0)->isEnabled());
    // Without weighting the base choice stays off.
    d.CheckIndStu()->setChecked(true);
    EXPECT_FALSE(d.BaseRealBoton()->isEnabled());
}

TEST_F(EstCelNue, AcceptingWithOneLevelSaysSoAndStaysOpen) {
    TFormEstCelNue d(nullptr, &contra_, &prueba_, 3, 3, 2, 1, true, true);
    // A single level: accepting must leave a notice and keep the dialog open. The second level,
    // checked below, is what lets it through.
    d.Nivel(4)->setChecked(true);
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, kTextoDosNiveles);
    d.Nivel(7)->setChecked(true);
    // The pair dialog, left without pairs.
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    d.btnTestClick();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.PruebaT);
    EXPECT_TRUE(d.IndicadorJhi);
    EXPECT_EQ(d.AmbitoVariable, 0);
    // The list began with one pair, so being empty shows that the pair dialog's outcome reached
    // the caller's list.
    EXPECT_TRUE(prueba_.empty());
    EXPECT_EQ(d.ReservaPrueba, 2);
}

TEST_F(EstCelNue, TheSettingsTextOpensIntoTheControls) {
    const std::string fichero = dir_ + "/estcel.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read. The last lines are a count and its pairs: 1 pair, column 2 against column 0. It is
    // added behind the existing pair, giving {0, 2} against {1, 0}.
    std::ofstream(fichero) << "Estadisticos celda\n#\nIndicador t-student\nfilas\n1 cola\n80\n99\n#\n"
                              "columna de tabla\nTest t-Student columna\n1\n2\n0\n";
    TFormEstCelNue d(nullptr, &contra_, &prueba_, 3, 3, 2, 1, false, false);
    ASSERT_TRUE(d.AbrirInformacion(fichero));
    EXPECT_TRUE(d.CheckIndStu()->isChecked());
    EXPECT_TRUE(d.EntreFilas()->isChecked());
    EXPECT_TRUE(d.UnaCola()->isChecked());
    EXPECT_TRUE(d.Nivel(2)->isChecked());
    EXPECT_TRUE(d.Nivel(6)->isChecked());
    EXPECT_TRUE(d.RadioColTab()->isChecked());
    EXPECT_EQ(prueba_, (std::vector<int>{0, 2}));
    EXPECT_EQ(contra_, (std::vector<int>{1, 0}));
    std::ofstream(dir_ + "/otro.txt") << "Tabulación nueva\n";
    // Another heading on the first line makes the text a foreign one, which is refused.
    EXPECT_FALSE(d.AbrirInformacion(dir_ + "/otro.txt"));
}

}  // namespace
