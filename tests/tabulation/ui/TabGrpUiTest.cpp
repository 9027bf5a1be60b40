// The statistic picker of the group tabulation, driven offscreen.
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"
#include "tabulation/ui/FRAsoEstGrp.h"

namespace {

// The window takes the list by reference and outlives the function that makes it, so the list must
// last as long; a static inside a function does, and is built on first use.
TIntegerList& ListaPrueba() {
    static TIntegerList lista;
    return lista;
}
const RegistroVentanaPrueba kAsoEstGrp("TformAsoEstGrp", [](ContextoVentana& c) {
    return std::make_unique<TformAsoEstGrp>(&c.Principal(), ListaPrueba()); });

class AsoEstGrp : public ::testing::Test {
protected:
    EstudioPrueba p_;
};

// Row 7 stands for 12, not for 7: it is shown selected when 12 comes in and goes back as 12.
// SpeedButton1 accepts with an empty list, while cancelling leaves the list untouched even though
// row 5 was selected.
TEST_F(AsoEstGrp, BetweenGroupsFrequenciesComeBackAsTwelve) {
    TIntegerList l;
    l.Anadir(12);
    TformAsoEstGrp e(nullptr, l);
    ASSERT_EQ(e.ListBoxEst()->count(), 8);
    EXPECT_TRUE(e.ListBoxEst()->item(7)->isSelected()) << "12 shows as Frecuencias";
    e.ListBoxEst()->item(1)->setSelected(true);
    e.btnAceptarClick();
    EXPECT_EQ(e.result(), 1);
    EXPECT_EQ(l.Items(), (std::vector<int>{1, 12}));

    TformAsoEstGrp ninguno(nullptr, l);
    ninguno.SpeedButton1Click();
    EXPECT_EQ(ninguno.result(), 1);
    EXPECT_EQ(l.Count(), 0);

    l.Anadir(2);
    TformAsoEstGrp cancelado(nullptr, l);
    cancelado.ListBoxEst()->item(5)->setSelected(true);
    cancelado.btnCancelarClick();
    EXPECT_EQ(cancelado.result(), 2);
    EXPECT_EQ(l.Items(), std::vector<int>{2});
}

// Two statistics come in, 1 and 3, but this mode keeps a single choice, so 3 remains. Making row 0
// current replaces it, and the list returns with one entry.
TEST_F(AsoEstGrp, TheIntraStatisticIsOneOfFour) {
    TIntegerList l;
    l.Anadir(1);
    l.Anadir(3);
    TformAsoEstGrp e(nullptr, l, true);
    ASSERT_EQ(e.ListBoxEst()->count(), 4);
    EXPECT_EQ(e.ListBoxEst()->item(1)->text(), QStringLiteral("Media"));
    ASSERT_EQ(e.ListBoxEst()->selectedItems().size(), 1) << "one choice: the last stays";
    EXPECT_TRUE(e.ListBoxEst()->item(3)->isSelected());
    e.ListBoxEst()->setCurrentRow(0);
    e.btnAceptarClick();
    EXPECT_EQ(l.Items(), std::vector<int>{0});
}

}  // namespace
