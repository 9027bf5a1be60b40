// The basic and marginal table windows: they show the engine's grids, switch
// versions with one red button, apply new cell-statistics settings, copy
// bars as plain characters, remember the print choice, hold their tables
// while open and open from the show routine of finished tables.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/CombinadaBasica.h"
#include "tables/RejillaBasica.h"
#include "tables/RejillaMarginalBasica.h"
#include "tables/ui/FRTablaBas.h"
#include "tables/ui/FRTablaBasMar.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/ui/FREstCel.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

// The result holds at most two indexes and may hold fewer, so callers read it with at(), which
// throws when the study lacks a second coded variable.
std::vector<int> DosCodificadas() {
    std::vector<int> v;
    for (int i = 0; i < EstudioActual().NumVariables() && v.size() < 2; ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) v.push_back(i);
    return v;
}

// The raw pointer goes straight to the window built in the registration below, which holds the
// table while it is open.
TTabBas* BasicaDemo() {
    const std::vector<int> v = DosCodificadas();
    auto* t = new TTabBas;
    t->Calcular({v.at(0)}, {{v.at(1), {-1}}}, -1, 0, kCeldaFre);
    return t;
}

TTabBasMar* MarginalDemo() {
    auto* t = new TTabBasMar;
    t->Calcular({{DosCodificadas().at(1), {-1}}}, -1, 0);
    return t;
}

// The registrations are namespace objects built at program start, when there is no study to count
// on, so each lambda makes its table when it is called and not before.
const RegistroVentanaPrueba kTablaBas("TformTablaBas", [](ContextoVentana&) {
    return std::make_unique<TformTablaBas>(BasicaDemo()); });
const RegistroVentanaPrueba kTablaBasMar("TformTablaBasMar", [](ContextoVentana&) {
    return std::make_unique<TformTablaBasMar>(MarginalDemo()); });
const RegistroVentanaPrueba kQueTabImp("TFormQueTabImp", [](ContextoVentana&) {
    return std::make_unique<TFormQueTabImp>(nullptr); });

// The six records give a cross that can be checked by hand: A=1 holds the B codes 1, 2, 1 and A=2
// holds 2, 3, 3. The columns total 3 and 3, the rows 2, 2 and 2.
class VentanasBasicas : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        TPropietats& o = p_->E().Opciones;
        o.DecPer = 0;
        o.AliText = 0;
        a_ = p_->Categorica("A", 2);
        b_ = p_->Categorica("B", 3);
        p_->V(a_).SetTexto("");
        p_->V(b_).SetTexto("");
        p_->Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}, {"2", "3"}, {"1", "1"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    // EXPECT is used because the ASSERT macros need a function returning void; a failed
    // calculation is reported and the test goes on.
    TTabBas* Basica(std::uint8_t flags) {
        auto* t = new TTabBas;
        EXPECT_TRUE(t->Calcular({a_}, {{b_, {-1}}}, -1, 0, flags));
        return t;
    }
    static bool Rojo(QPushButton* b) { return b->palette().color(QPalette::ButtonText) == QColor(255, 0, 0); }

    std::unique_ptr<EstudioPrueba> p_;
    int a_ = 0, b_ = 0;
};

TEST_F(VentanasBasicas, TheVersionButtonsRebuildAndOnlyTheShownOneIsRed) {
    TTabBas* t = Basica(kCeldaPorHor | kCeldaPorTot);
    TformTablaBas v(t);
    EXPECT_EQ(v.Vista(), kVerHorizontales);
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(LlenarRejillaBasica(*t, kVerHorizontales, false).rejilla));
    EXPECT_EQ(v.gridTabla()->FilasFijas(), 3);
    EXPECT_EQ(v.gridTabla()->ColumnasFijas(), 2);
    // The table was calculated for horizontal and total percentages, yet the vertical button works
    // too.
    v.BotonVersion(kVerVerticales)->click();
    EXPECT_EQ(v.Vista(), kVerVerticales);
    // Row 4 is B=1 and column 2 is A=1: 2 of the 3 records with A=1, 66.7 %, shown as 67% without
    // decimals.
    EXPECT_EQ(v.gridTabla()->Modelo()->index(4, 2).data().toString(), QStringLiteral("67%"));
    for (int b : {0, 1, 2, 3, 5}) EXPECT_EQ(Rojo(v.BotonVersion(b)), b == kVerVerticales) << b;
    for (const char* clave : {"Fre", "PorVer", "PorHor", "PorTot"}) EscribirIniBool("EstCel", clave, true);
    // The four statistics take four different places, (0,0), (1,0), (0,1) and (1,1), so the
    // combined cell has stacked lines, parted by the carriage return looked for below. The
    // settings are written before the click that builds the version.
    const char* posiciones[][2] = {{"PosABSx", "0"}, {"PosABSy", "0"}, {"PosVERx", "1"}, {"PosVERy", "0"},
                                   {"PosHORx", "0"}, {"PosHORy", "1"}, {"PosTOTx", "1"}, {"PosTOTy", "1"}};
    for (auto& [clave, valor] : posiciones) EscribirIniCadena("EstCel", clave, valor);
    v.BotonVersion(kVerCombinada)->click();
    EXPECT_EQ(v.Vista(), kVerCombinada);
    EXPECT_TRUE(Rojo(v.BotonVersion(kVerCombinada)));
    EXPECT_TRUE(v.gridTabla()->Modelo()->index(4, 2).data().toString().contains(QLatin1Char('\r')));
}

// AplicarOpcionesCelda brings the stored settings into the table's flags and rebuilds the grid.
// Turning IndJhi on and then off shows that the call clears the flag as well as setting it.
TEST_F(VentanasBasicas, NewCellSettingsSwitchTheChiSquareMarksOfTheVerticalVersion) {
    TTabBas* t = Basica(kCeldaPorVer);
    TformTablaBas v(t);
    ASSERT_EQ(v.Vista(), kVerVerticales);
    EscribirIniBool("EstCel", "IndJhi", true);
    v.AplicarOpcionesCelda();
    EXPECT_NE(t->FlagsCelda() & kCeldaIndJhi, 0);
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(LlenarRejillaBasica(*t, kVerVerticales, false).rejilla));
    // Celda takes column then row while the model's index takes row then column, so Celda(2, 4) is
    // the cell at index(4, 2). DF is the style prefix, kept in the grid's text and left out of the
    // model's.
    EXPECT_EQ(v.Construida().rejilla.Celda(2, 4).substr(0, 2), "DF");
    EscribirIniBool("EstCel", "IndJhi", false);
    v.AplicarOpcionesCelda();
    EXPECT_EQ(t->FlagsCelda() & kCeldaIndJhi, 0);
}

// The window reaches the cell-statistics dialog through the engine's hook;
// its acceptance reaches every open basic window, a cancel none.
TEST_F(VentanasBasicas, TheCellStatisticsButtonAppliesTheAcceptedDialogToEveryBasicWindow) {
    const int x = p_->Categorica("X", 2);
    const int y = p_->Categorica("Y2", 2);
    p_->V(x).SetTexto("");
    p_->V(y).SetTexto("");
    // Both variables hold ten 1s and then ten 2s, so they agree in every record. Each code cell
    // expects 5 and holds 10 or 0, a chi-square of 4 x 25/5 = 20, ample for the mark, and the C1
    // cell is 10 of 10, 100%.
    std::vector<std::string> xs(10, "1"), ys(10, "1");
    xs.insert(xs.end(), 10, "2");
    ys.insert(ys.end(), 10, "2");
    p_->Valores(x, xs);
    p_->Valores(y, ys);
    EscribirIniCadena("EstCel", "PosABSx", "0");
    EscribirIniCadena("EstCel", "PosABSy", "0");
    const auto cruce = [&] {
        auto* t = new TTabBas;
        EXPECT_TRUE(t->Calcular({x}, {{y, {-1}}}, -1, 0, kCeldaPorVer));
        return t;
    };
    TformTablaBas v(cruce());
    TformTablaBas w(cruce());
    ASSERT_EQ(v.Construida().rejilla.Celda(2, 4), "DF100%");
    auto* boton = v.findChild<QPushButton*>(QStringLiteral("btnEstCel"));
    ASSERT_NE(boton, nullptr);
    // The handler has to be set before the click, since a modal dialog holds the click until it is
    // closed.
    AlAbrirModal([](QWidget* d) {
        ASSERT_NE(qobject_cast<TformEstCel*>(d), nullptr);
        qobject_cast<QDialog*>(d)->reject();
    });
    boton->click();
    EXPECT_EQ(v.Construida().rejilla.Celda(2, 4), "DF100%");
    AlAbrirModal([](QWidget* d) {
        auto* dialogo = qobject_cast<TformEstCel*>(d);
        ASSERT_NE(dialogo, nullptr);
        dialogo->checkIndJhi()->setChecked(true);
        dialogo->findChild<QPushButton*>(QStringLiteral("btnAceptar"))->click();
    });
    boton->click();
    for (TformTablaBas* ventana : {&v, &w}) {
        EXPECT_NE(ventana->Tabla().FlagsCelda() & kCeldaIndJhi, 0);
        EXPECT_EQ(ventana->Construida().rejilla.Celda(2, 4), "DF*100%");
        EXPECT_EQ(ventana->gridTabla()->Modelo()->index(4, 2).data().toString(), QStringLiteral("*100%"));
    }
    // The hook is shared state, so the earlier function is kept and put back. With an empty one in
    // place the request answers false.
    const FuncionEstadisticosCelda instalada = InstalarPedirEstadisticosCelda({});
    EXPECT_FALSE(PedirEstadisticosCelda());
    InstalarPedirEstadisticosCelda(instalada);
}

TEST_F(VentanasBasicas, APrintWithNothingChosenLeavesTheAbsolutesShown) {
    TTabBas* t = Basica(kCeldaPorVer);
    TformTablaBas v(t);
    v.ImprimirVersiones({false, false, false, false, false});
    EXPECT_EQ(v.Vista(), kVerAbsolutos);
    // The dialog takes its boxes from the remembered choice when built. btnRestClick goes back to
    // that choice and btnAceptarClick stores the boxes, box 3 being tot. The choice outlives the
    // dialog, so the test clears it at the end.
    TablasImprimirRecordadas() = {true, false, true, false, true};
    TFormQueTabImp d(nullptr);
    EXPECT_TRUE(d.Casilla(0)->isChecked());
    EXPECT_FALSE(d.Casilla(1)->isChecked());
    d.Casilla(1)->setChecked(true);
    d.btnRestClick();
    EXPECT_FALSE(d.Casilla(1)->isChecked());
    d.Casilla(3)->setChecked(true);
    d.btnAceptarClick();
    EXPECT_TRUE(TablasImprimirRecordadas().tot);
    TablasImprimirRecordadas() = {};
}

TEST_F(VentanasBasicas, CopySpecialPutsTheFixedRowsFirst) {
    TTabBas* t = Basica(kCeldaFre);
    TformTablaBas v(t);
    // The selection reads left, top, right, bottom: columns 2 to 3 of row 4. The copy adds the
    // three fixed rows above and the two fixed columns at the left, so C1 comes out as total 2,
    // then 2 and 0.
    v.gridTabla()->SetSeleccion({2, 4, 3, 4});
    EXPECT_EQ(v.TextoCopiaEspecial(), "\t\tA\t\r\n\tTotal\tC1\tC2\r\nTOTAL\t6\t3\t3\r\nC1\t2\t2\t0\r\n");
}

TEST_F(VentanasBasicas, TheMarginalWindowCopiesItsBarsAsPlainCharacters) {
    auto* t = new TTabBasMar;
    ASSERT_TRUE(t->Calcular({{b_, {-1}}}, -1, 0));
    TformTablaBasMar v(t);
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla), VolcadoRejilla(LlenarRejillaMarginal(*t, false).rejilla));
    v.gridTabla()->SetSeleccion({3, 3, 3, 3});
    v.CopiarSeleccion();
    EXPECT_EQ(QApplication::clipboard()->text(), QString(10, QLatin1Char('#')) + QStringLiteral("\r\n"));
}

TEST_F(VentanasBasicas, FinishedTablesOpenNumberedInTheMainWindowAndAreHeldUntilClosed) {
    // The main window must exist before the tables are opened, because their windows go into its
    // document area.
    TFormPrinc principal;
    TTabBas* basica = Basica(kCeldaFre);
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*basica));
    EXPECT_EQ(basica->NumUsos, 1);
    auto* marginal = new TTabBasMar;
    ASSERT_TRUE(marginal->Calcular({{b_, {-1}}}, -1, 0));
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*marginal));
    int basicas = 0, marginales = 0;
    for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList()) {
        if (qobject_cast<TformTablaBas*>(w->widget())) {
            ++basicas;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Tabla Tab. A x B  - [1]"));
        }
        if (qobject_cast<TformTablaBasMar*>(w->widget())) ++marginales;
    }
    EXPECT_EQ(basicas, 1);
    EXPECT_EQ(marginales, 1);
}

}  // namespace
