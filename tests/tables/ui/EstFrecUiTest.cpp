// "Estadísticos de frecuencias" on a table window, and the pair picker
// "Seleccionar columnas para la prueba t-Student" of the cell-statistics
// dialog.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>

#include "PruebaTablas.h"
#include "VentanasPrueba.h"
#include "tables/ui/FREstCelNue.h"
#include "tables/ui/FREstFrec.h"
#include "tables/ui/FRTablaTab.h"
#include "tables/ui/FRTestCol.h"

namespace {

// A table window as the picker sees it; it counts what it is asked.
class VentanaFalsa : public VentanaEstadisticosFrecuencia {
public:
    std::uint16_t EstadisticosCelda() const override { return conjunto; }
    std::uint16_t EstadisticosRecordados() const override { return recordado; }
    bool CombinarEstadisticos() const override { return combinar; }
    // Stores what the picker hands over, as a real window would, and counts the call so that tests
    // can tell "set to the same values" from "not set at all".
    void FijarEstadisticosCelda(std::uint16_t c, std::uint16_t r, bool k) override {
        conjunto = c;
        recordado = r;
        combinar = k;
        ++fijados;
    }
    void ReconstruirRejilla() override { ++reconstrucciones; }
    // Returns at once what the tests dialog would report: whether it changed the table.
    bool PruebasSignificacion() override { return pruebasCambian; }

    std::uint16_t conjunto = 0;
    std::uint16_t recordado = 0;
    bool combinar = false;
    bool pruebasCambian = false;
    int fijados = 0;
    int reconstrucciones = 0;
};

VentanaFalsa& VentanaRegistro() {
    // Built on the first call and kept until the program ends, so the reference given to the
    // factory's dialogs stays valid.
    static VentanaFalsa v;
    return v;
}

const RegistroVentanaPrueba kEstFrec("TFormEstFrec", [](ContextoVentana&) {
    return std::make_unique<TFormEstFrec>(nullptr, VentanaRegistro()); });
const RegistroVentanaPrueba kTestCol("TFormTestCol", [](ContextoVentana&) {
    // Static lists outlive each dialog built from them. The second list comes first in the
    // constructor, as in the tests below.
    static TIntegerList a, b; return std::make_unique<TFormTestCol>(nullptr, b, a, 12); });

class EstFrec : public PruebaTablas {
protected:
    // Reads the set back from the buttons themselves, one bit for each checked button, so that it
    // can be compared with the dialog's stored choice.
    static std::uint16_t Abajo(const TFormEstFrec& d) {
        std::uint16_t c = 0;
        for (const EstadisticoFrecuencia& e : kEstadisticosFrecuencia)
            if (d.Boton(e.bit)->isChecked()) c = static_cast<std::uint16_t>(c | e.bit);
        return c;
    }
    VentanaFalsa ventana_;
};

TEST_F(EstFrec, AnEmptySetShowsAbsAndOneButtonStaysDownWithoutCombining) {
    TFormEstFrec d(nullptr, ventana_);
    EXPECT_EQ(Abajo(d), kFrecAbs);
    d.Boton(kFrecPorVer)->click();
    EXPECT_EQ(Abajo(d), kFrecPorVer);
    // Clicking the button that is already down must not release it, or no statistic would be left.
    d.Boton(kFrecPorVer)->click();
    EXPECT_EQ(Abajo(d), kFrecPorVer);
    d.btnAceptarClick();
    EXPECT_EQ(ventana_.conjunto, kFrecPorVer);
    EXPECT_FALSE(ventana_.combinar);
    EXPECT_EQ(ventana_.reconstrucciones, 1);
}

TEST_F(EstFrec, CombiningAddsButtonsAndUncombiningKeepsTheFirstInCanonicalOrder) {
    ventana_.conjunto = kFrecAbs;
    TFormEstFrec d(nullptr, ventana_);
    d.CheckComb()->click();
    d.Boton(kFrecPorVer)->click();
    d.Boton(kFrecPorTot)->click();
    // The absolute button was down from the start, so its bit joins the two that were clicked: the
    // three together make 21.
    EXPECT_EQ(d.Eleccion().Conjunto(), 21);
    EXPECT_EQ(Abajo(d), 21);
    EXPECT_EQ(d.Eleccion().Texto(), "Estadisticos de frecuencia\nCombinar\nABS+ VER+ TOT\n");
    d.Boton(kFrecAbs)->click();
    // With the absolutes released, verticals and totals remain. Without combining only the
    // verticals stay down, but the remembered set keeps both.
    d.CheckComb()->click();
    EXPECT_EQ(Abajo(d), kFrecPorVer);
    EXPECT_EQ(d.Eleccion().Recordado(), kFrecPorVer | kFrecPorTot);
}

TEST_F(EstFrec, AcceptingOneStatisticCombinedUnchecksCombining) {
    ventana_.conjunto = kFrecResCorregidos;
    ventana_.combinar = true;
    TFormEstFrec d(nullptr, ventana_);
    // Totals are added before the residuals are released, so a statistic is down at every step.
    // One is left at the end, and accepting it switches combining off.
    d.Boton(kFrecPorTot)->click();
    d.Boton(kFrecResCorregidos)->click();
    d.btnAceptarClick();
    EXPECT_FALSE(d.CheckComb()->isChecked());
    EXPECT_EQ(ventana_.conjunto, kFrecPorTot);
    EXPECT_FALSE(ventana_.combinar);
}

TEST_F(EstFrec, TheWindowIsLeftAloneUnlessSomethingChanged) {
    ventana_.conjunto = kFrecPorHor;
    {
        // The choice is the one the window already has, so neither accepting nor cancelling may
        // set anything or rebuild the grid. The block ends this dialog before the next one is
        // built.
        TFormEstFrec d(nullptr, ventana_);
        d.btnAceptarClick();
        d.btnCancelarClick();
    }
    EXPECT_EQ(ventana_.fijados, 0);
    EXPECT_EQ(ventana_.reconstrucciones, 0);
    // Tests stored in the table are shown even when the picker is cancelled.
    ventana_.pruebasCambian = true;
    TFormEstFrec d(nullptr, ventana_);
    // The fake window answers that the tests changed. The cancel must then rebuild once, yet
    // without setting the statistics.
    d.btnMarcas()->click();
    d.btnCancelarClick();
    EXPECT_EQ(ventana_.fijados, 0);
    EXPECT_EQ(ventana_.reconstrucciones, 1);
}

TEST_F(EstFrec, AltAndTheKeyToggleAButtonEvenWhereACaptionSharesIt) {
    ventana_.combinar = true;
    TFormEstFrec d(nullptr, ventana_);
    // The empty set starts with the absolutes down. V adds the verticals, A releases the absolutes
    // and C adds the corrected residuals, which leaves two buttons down.
    for (int tecla : {Qt::Key_V, Qt::Key_A, Qt::Key_C}) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::AltModifier);
        QApplication::sendEvent(&d, &e);
    }
    EXPECT_EQ(Abajo(d), kFrecPorVer | kFrecResCorregidos);
    // Shows that none of the keys went to the accept button instead.
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(EstFrec, ASettingsTextSetsTheButtonsAndAnotherTextChangesNothing) {
    TFormEstFrec d(nullptr, ventana_);
    const std::string bueno = dir_ + "/frec.txt";
    std::ofstream(bueno) << "Estadisticos de frecuencia\n\nCombinar\nABS+ RC\n";
    ASSERT_TRUE(d.AbrirInformacion(bueno));
    EXPECT_TRUE(d.CheckComb()->isChecked());
    EXPECT_EQ(Abajo(d), kFrecAbs | kFrecResCorregidos);
    const std::string malo = dir_ + "/otro.txt";
    std::ofstream(malo) << "Test t-Student columna\n0\n";
    EXPECT_FALSE(d.AbrirInformacion(malo));
    // The refused text leaves the buttons as the earlier one set them, and the notice names the
    // file.
    EXPECT_EQ(Abajo(d), kFrecAbs | kFrecResCorregidos);
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_NE(p_->Shell().Avisos().back().texto.find("otro.txt"), std::string::npos);
}

TEST_F(EstFrec, TheTableWindowsButtonRebuildsTheGridWithTheChosenFigure) {
    TformTablaTab v(Tabla());
    ASSERT_FALSE(v.btnEstFrec()->isHidden());
    // A copy, because the rebuild replaces the grid that the cell is read from.
    const std::string antes = v.Construida().rejilla.Celda(2, 4);
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TFormEstFrec*>(w);
        ASSERT_NE(d, nullptr);
        d->Boton(kFrecPorVer)->click();
        d->btnAceptarClick();
    });
    v.btnEstFrec()->click();
    // The picker's frequency bit must arrive as the window's own measure for column percentages,
    // replacing the one shown before.
    EXPECT_EQ(v.Vista().medidas, kMedPorVer);
    EXPECT_NE(v.Construida().rejilla.Celda(2, 4), antes);
    EXPECT_NE(v.Construida().rejilla.Celda(2, 4).find('%'), std::string::npos) << v.Construida().rejilla.Celda(2, 4);
}

TEST_F(EstFrec, TheTestsDialogsPairsBecomeTheTablesPairs) {
    TTabulacion* t = Tabla();
    // A starting pair, column 2 against column 0, that must be gone at the end.
    t->ParesPrueba.Anadir(2);
    t->ParesContra.Anadir(0);
    TformTablaTab v(t);
    AlAbrirModal([](QWidget* w) {
        auto* tests = qobject_cast<TFormEstCelNue*>(w);
        ASSERT_NE(tests, nullptr);
        // Registered inside the outer handler, since the pair dialog opens from the tests dialog
        // and blocks btnTestClick until it closes.
        AlAbrirModal([](QWidget* x) {
            auto* pares = qobject_cast<TFormTestCol*>(x);
            ASSERT_NE(pares, nullptr);
            pares->ListBoxCol1()->item(0)->setSelected(true);
            pares->ListBoxCol1()->item(1)->setSelected(true);
            // Columns 0 and 1 combined give 0 against 1 and 1 against 0, the only pairs expected
            // in the table afterwards.
            pares->btnCombClick();
            pares->accept();
        });
        tests->btnTestClick();
        tests->reject();
    });
    EXPECT_FALSE(v.PruebasSignificacion());
    // Cancelled, the tests stay as they were but the pairs are the new ones.
    EXPECT_EQ(t->ParesPrueba.Items(), (std::vector<int>{0, 1}));
    EXPECT_EQ(t->ParesContra.Items(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(t->PruebaT);
}

class TestCol : public ShellUiTest {
protected:
    // Parallel lists: position i in both makes up one pair, so entries must be added and removed
    // in both together.
    TIntegerList primeras_, segundas_;
};

TEST_F(TestCol, CombiningTheSelectedColumnsAddsEachPairBothWaysOnce) {
    TFormTestCol d(nullptr, segundas_, primeras_, 30);
    QListWidget* columnas = d.ListBoxCol1();
    ASSERT_EQ(columnas->count(), 30);
    // Columns 0 to 25 take the letters A to Z; from 26 on the letters start again with a 1, so 26
    // is A1 and 29 is D1.
    EXPECT_EQ(columnas->item(26)->text(), QStringLiteral("A1"));
    EXPECT_EQ(columnas->item(29)->text(), QStringLiteral("D1"));
    for (int i : {0, 1, 2}) columnas->item(i)->setSelected(true);
    d.btnCombClick();
    EXPECT_TRUE(columnas->selectedItems().isEmpty());
    QStringList etiquetas;
    for (int i = 0; i < d.ListBoxComb()->count(); ++i) etiquetas << d.ListBoxComb()->item(i)->text();
    // Three columns make three pairs, each followed by its reverse: six entries.
    EXPECT_EQ(etiquetas.join(QLatin1Char(' ')), QStringLiteral("AB BA AC CA BC CB"));
    // Combining has cleared the selection, so the columns are chosen again. AB and BA are already
    // listed, so the count stays at six.
    for (int i : {0, 1}) columnas->item(i)->setSelected(true);
    d.btnCombClick();
    EXPECT_EQ(d.ListBoxComb()->count(), 6);
    // Removing the second and fifth pairs leaves the others in both lists.
    d.ListBoxComb()->item(1)->setSelected(true);
    d.ListBoxComb()->item(4)->setSelected(true);
    d.BitBtn2Click();
    // BA and BC are gone. The rest, AB, AC, CA and CB, have first columns 0, 0, 2, 2 and second
    // columns 1, 2, 0, 1.
    EXPECT_EQ(primeras_.Items(), (std::vector<int>{0, 0, 2, 2}));
    EXPECT_EQ(segundas_.Items(), (std::vector<int>{1, 2, 0, 1}));
    d.btnRestClick();
    EXPECT_EQ(d.ListBoxComb()->count(), 0);
    EXPECT_EQ(primeras_.Count(), 0);
}

TEST_F(TestCol, ASavedTextShowsItsPairsThatFitTheColumns) {
    primeras_.Anadir(1);
    segundas_.Anadir(0);
    const std::string fichero = dir_ + "/pares.txt";
    // After the heading come the count and the pairs: 2 pairs, 27 with 29 and 3 with 31. With 30
    // columns the highest index is 29, so the second pair is dropped.
    std::ofstream(fichero) << "Test t-Student columna\n2\n27\n29\n3\n31\n";
    TFormTestCol d(nullptr, segundas_, primeras_, 30);
    EXPECT_EQ(d.ListBoxComb()->item(0)->text(), QStringLiteral("BA"));
    ASSERT_TRUE(d.AbrirInformacion(fichero));
    ASSERT_EQ(d.ListBoxComb()->count(), 1);
    // Index 27 is B1 and 29 is D1. The pair BA, listed before, has been replaced rather than added
    // to.
    EXPECT_EQ(d.ListBoxComb()->item(0)->text(), QStringLiteral("B1D1"));
    EXPECT_EQ(primeras_.Items(), (std::vector<int>{27}));
}

}  // namespace
