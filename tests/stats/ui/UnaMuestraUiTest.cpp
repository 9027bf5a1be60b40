// The one-sample test dialogs as a person drives them: the chi-square grid
// showing a chosen variable's frequencies, theoretical shares turned into
// expected counts and the test written to the results; Kolmogorov-Smirnov
// with its grid read-only while variables are analysed; the binomial test's
// cut point and its expression field; the three rows of the Analysis menu.
#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/ImageListBox.h"
#include "output/DocumentoResultados.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "stats/ui/FrBinomial.h"
#include "stats/ui/FrJhi2vsEsp.h"
#include "stats/ui/FrKolgo.h"

namespace {

const RegistroVentanaPrueba kJhi2("TFormJhi2vsEsp", [](ContextoVentana& c) { return std::make_unique<TFormJhi2vsEsp>(&c.Principal()); });
const RegistroVentanaPrueba kKolgo("TFormKolgo", [](ContextoVentana& c) { return std::make_unique<TFormKolgo>(&c.Principal()); });
const RegistroVentanaPrueba kBinomial("TFormBinomial", [](ContextoVentana& c) { return std::make_unique<TFormBinomial>(&c.Principal()); });

std::vector<std::string> Columna(const QTableWidget& t, int columna) {
    std::vector<std::string> v;
    // A table cell that was never given an item returns null, so it is reported as an empty text.
    // The result thus has one entry per row, including the blank entry row.
    for (int f = 0; f < t.rowCount(); ++f) v.push_back(t.item(f, columna) ? t.item(f, columna)->text().toStdString() : "");
    return v;
}

class UnaMuestraUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        zona_ = p_->Variable("ZONA", 1, {{"Norte", "1"}, {"Sur", "2"}, {"Este", "10"}});
        edad_ = p_->Variable("EDAD", 3);
        // Four records carry a ZONA code: one 1, two 2 and one 10. The + of the fifth matches no
        // code, so it is absent from the ZONA frequencies, while EDAD has all five values.
        p_->Registros({{"1", "20"}, {"2", "30"}, {"2", "40"}, {"10", "50"}, {"+", "60"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    // Moves one variable to the chosen list and shows it as a click would. It selects row 0 of
    // that list, so it shows the variable just moved only if the list was empty before.
    void Elegir(TDialogoFrecuencias& d, int fila) {
        d.listboxVar()->item(fila)->setSelected(true);
        d.btnVarColClick();
        d.listboxCol()->setCurrentRow(0);
        d.listboxCol()->item(0)->setSelected(true);
        d.listboxColClick();
    }
    std::unique_ptr<EstudioPrueba> p_;
    int zona_ = 0, edad_ = 0;
};

TEST_F(UnaMuestraUi, TheChiSquareGridShowsTheChosenVariableAndTestsIt) {
    TFormJhi2vsEsp d(nullptr);
    EXPECT_EQ(d.gridCod()->horizontalHeaderItem(3)->text().toStdString(), "Frec. esperada");
    Elegir(d, zona_);
    // The rows follow the codes as text, where 1 comes before 10 and 10 before 2, so Este precedes
    // Sur. The last row is blank, for a new entry.
    EXPECT_EQ(Columna(*d.gridCod(), 0), (std::vector<std::string>{"Norte", "Este", "Sur", ""}));
    EXPECT_EQ(Columna(*d.gridCod(), 1), (std::vector<std::string>{"1", "1", "2", ""}));
    // The three shares are equal, and the table takes ownership of each new item. The blank fourth
    // row is left alone.
    for (int f = 0; f < 3; ++f) d.gridCod()->setItem(f, 2, new QTableWidgetItem(QStringLiteral("1")));
    // Shares become expected counts by spreading the 4 counted cases: 4 x 1 / (1 + 1 + 1) = 1,333
    // for each row.
    d.BitBtn1Click();
    EXPECT_EQ(Columna(*d.gridCod(), 3), (std::vector<std::string>{"1,33333333333333", "1,33333333333333", "1,33333333333333", ""}));
    const std::size_t antes = Resultados().Texto().size();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string escrito = Resultados().Texto().substr(antes);
    EXPECT_NE(escrito.find("Test Jhi²"), std::string::npos);
    EXPECT_NE(escrito.find("Frecuencias para ZONA"), std::string::npos);
    // The statistic is the sum of (observed - expected)² / expected: 0,0833 for each of the two
    // counts of 1 and 0,3333 for the count of 2, in all 0,50.
    EXPECT_NE(escrito.find("0,50"), std::string::npos);
}

TEST_F(UnaMuestraUi, EditingTheLastRowAddsAnEntryRowAndABadCellKeepsTheVariableShown) {
    TFormJhi2vsEsp d(nullptr);
    Elegir(d, zona_);
    // Row 3 is the blank entry row under the three codes. Writing in it makes it a real row, and a
    // new blank one must follow, which takes the count from 4 to 5.
    d.gridCod()->setCurrentCell(3, 0);
    d.gridCod()->setItem(3, 0, new QTableWidgetItem(QStringLiteral("Oeste")));
    EXPECT_EQ(d.gridCod()->rowCount(), 5);
    // A word in the frequency column cannot be read as a number, so the grid can no longer be
    // stored for ZONA.
    d.gridCod()->item(0, 1)->setText(QStringLiteral("uno"));
    d.listboxVar()->item(edad_)->setSelected(true);
    d.btnVarColClick();
    // EDAD is the second variable in the chosen list, at row 1; asking for it means leaving ZONA,
    // whose grid has to be read first.
    d.listboxCol()->setCurrentRow(1);
    d.listboxCol()->item(1)->setSelected(true);
    EXPECT_FALSE(d.listboxColClick());
    // The change is refused, so the variable shown is still index 0, and the wrong text stays in
    // its cell for the user to correct.
    EXPECT_EQ(d.Lista().Mostrada(), 0);
    EXPECT_EQ(d.gridCod()->item(0, 1)->text().toStdString(), "uno");
}

TEST_F(UnaMuestraUi, KolmogorovSmirnovWritesUniformThenNormal) {
    TFormKolgo d(nullptr);
    EXPECT_EQ(d.gridCod()->columnCount(), 2);
    EXPECT_EQ(d.listboxVar()->count(), 2);
    Elegir(d, edad_);
    EXPECT_EQ(d.gridCod()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Only the normal distribution is ticked by the test; the uniform one is expected in the
    // results without being touched.
    d.chkNor()->setChecked(true);
    const std::size_t antes = Resultados().Texto().size();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string escrito = Resultados().Texto().substr(antes);
    const std::size_t uniforme = escrito.find("Distribución Uniforme");
    ASSERT_NE(uniforme, std::string::npos);
    EXPECT_GT(escrito.find("Distribución Normal"), uniforme);
    // Over the range 20 to 60 the uniform distribution gives 0 at 20, where the sample has already
    // reached 1 / 5. That gap of 0,2000 is the largest one.
    EXPECT_NE(escrito.find("0,2000"), std::string::npos);
}

TEST_F(UnaMuestraUi, TheBinomialCutPointEnablesItsExpression) {
    TFormBinomial d(nullptr);
    EXPECT_FALSE(d.EditExpAri()->isEnabled());
    EXPECT_EQ(d.EditProporcion()->text().toStdString(), "0,50");
    // click() is used instead of setChecked() because it also sends the clicked signal, as a
    // person's mouse would.
    d.Corte(PuntoCorte::Condicion)->click();
    EXPECT_TRUE(d.EditExpAri()->isEnabled() && d.btnCalc()->isEnabled());
    // The cut at 35 splits the ages into two at or below it, 20 and 30, and three above it: 40, 50
    // and 60.
    d.EditExpAri()->setText(QStringLiteral("35"));
    d.listboxVar()->item(1)->setSelected(true);
    d.btnVarColClick();
    ASSERT_EQ(d.listboxCol()->count(), 1);
    const std::size_t antes = Resultados().Texto().size();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const std::string escrito = Resultados().Texto().substr(antes);
    EXPECT_NE(escrito.find("Categoría (p.c: Cond = 35)"), std::string::npos);
    // The results are kept as marked-up text, so the less-than sign is looked for in its escaped
    // form. The cut point is written with three decimals.
    EXPECT_NE(escrito.find("&lt;= 35,000"), std::string::npos);
}

TEST_F(UnaMuestraUi, TheAnalysisMenuHoldsTheThreeRowsThatIgnoreTheBusyFlag) {
    TFormPrinc principal;
    QMenu* analisis = nullptr;
    // The menu is found by its exact text, including the ampersand that marks its shortcut letter;
    // a changed caption leaves the pointer null and stops the test at the assertion.
    for (QAction* a : principal.menuBar()->actions())
        if (a->text() == QStringLiteral("A&nálisis")) analisis = a->menu();
    ASSERT_NE(analisis, nullptr);
    QMenu* una = nullptr;
    // Two levels are searched: the group of tests, whose caption ends in a space, and the submenu
    // within it. Plain entries have no menu, so that is checked before going down.
    for (QAction* a : analisis->actions())
        if (a->menu() && a->text() == QStringLiteral("Pruebas no paramétricas "))
            for (QAction* b : a->menu()->actions())
                if (b->menu() && b->text() == QStringLiteral("Una muestra")) una = b->menu();
    ASSERT_NE(una, nullptr);
    std::vector<std::string> filas;
    // The rows are compared by object name and in menu order, so moving, adding or renaming one
    // makes the test fail.
    for (QAction* a : una->actions()) filas.push_back(a->objectName().toStdString());
    EXPECT_EQ(filas, (std::vector<std::string>{"omJhi2", "omKolgomorov", "Binomial1"}));
    // The flag is read from the table of commands and not from the menu, since it is a property of
    // the command.
    for (const ComandoMenu& c : ComandosMenu())
        if (c.nombre == QStringLiteral("omJhi2") || c.nombre == QStringLiteral("Binomial1")) {
            EXPECT_TRUE(c.aunOcupado);
        }
}

}  // namespace
