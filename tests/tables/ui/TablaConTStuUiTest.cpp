// The t contrast window: it opens on the 90 % letters of the first cross,
// switches views with one red button, changes crosses, edits headings only,
// sends every cross in every view out, and opens from the shell's show routine.
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "platform/Files.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FRTablaConTStu.h"
#include "tabulation/TablaContrasteT.h"

namespace {

// Throws from at() when the study has fewer than two variables with codes. The caller gets a raw
// pointer, which the registration below passes to the window.
TTabConTStu* ContrasteDemo() {
    std::vector<int> v;
    for (int i = 0; i < EstudioActual().NumVariables() && v.size() < 2; ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) v.push_back(i);
    auto* t = new TTabConTStu;
    t->Calcular({v.at(0)}, {{v.at(1), {-1}}}, -1, 0, true, true);
    return t;
}

const RegistroVentanaPrueba kTablaConTStu("TformTablaConTStu", [](ContextoVentana&) {
    return std::make_unique<TformTablaConTStu>(ContrasteDemo()); });

// G and H are both crossed with R, which gives the window two crosses to switch between. G=1 goes
// with R=1 in all three of its records and G=2 with R=2 and R=3, so the groups of G differ
// clearly.
class VentanaContraste : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        g_ = p_->Categorica("G", 2);
        h_ = p_->Categorica("H", 2);
        r_ = p_->Categorica("R", 3);
        p_->Registros({{"1", "1", "1"}, {"1", "2", "1"}, {"2", "1", "2"}, {"2", "2", "3"}, {"1", "1", "1"}});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    TTabConTStu* Tabla() {
        auto* t = new TTabConTStu;
        EXPECT_TRUE(t->Calcular({g_, h_}, {{r_, {-1}}}, -1, 0, true, true));
        return t;
    }
    static bool Rojo(QPushButton* b) { return b->palette().color(QPalette::ButtonText) == QColor(255, 0, 0); }
    std::unique_ptr<EstudioPrueba> p_;
    int g_ = 0, h_ = 0, r_ = 0;
};

TEST_F(VentanaContraste, OpensOnTheLettersAndSwitchesViewsAndCrosses) {
    TTabConTStu* t = Tabla();
    TformTablaConTStu v(t);
    EXPECT_EQ(v.Vista(), kVistaLetras90);
    EXPECT_TRUE(Rojo(v.BotonVista(kVistaLetras90)));
    ASSERT_EQ(v.comboCruce()->count(), 2);
    EXPECT_EQ(v.comboCruce()->itemText(1), QStringLiteral("H - R"));
    // The expected grids come from the engine's own list of crosses for the same table, in the
    // order of the combo: entry 0 is G - R and entry 1 is H - R.
    const std::vector<CruceContraste> cruces = CrucesContraste(*t);
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(LlenarVistaContraste(*t, cruces[0], kVistaLetras90).rejilla));
    v.BotonVista(kVistaValores)->click();
    EXPECT_EQ(v.Vista(), kVistaValores);
    for (int b = 0; b < 5; ++b) EXPECT_EQ(Rojo(v.BotonVista(b)), b == kVistaValores) << b;
    // A change of cross keeps the view in use, here the values, and rebuilds the grid.
    v.comboCruce()->setCurrentIndex(1);
    EXPECT_EQ(VolcadoRejilla(v.Construida().rejilla),
              VolcadoRejilla(LlenarVistaContraste(*t, cruces[1], kVistaValores).rejilla));
    EXPECT_EQ(v.Construida().rejilla.Celda(2, 0), "NFH");
    // Headings take edits, body cells refuse them.
    EXPECT_TRUE(v.AplicarEdicion(0, 2, "NFOtro"));
    // AplicarEdicion takes row then column and Celda column then row, so both calls mean the same
    // heading. The new text is given with its NF prefix.
    EXPECT_EQ(v.Construida().rejilla.Celda(2, 0), "NFOtro");
    EXPECT_FALSE(v.AplicarEdicion(5, 2, "DF1"));
}

TEST_F(VentanaContraste, EveryCrossGoesOutInEveryViewAndTheWindowStaysAsItWas) {
    TformTablaConTStu v(Tabla());
    v.BotonVista(kVistaT)->click();
    std::vector<std::string> titulos;
    v.RecorrerVistas([&](const RejillaTabla&, const std::string& titulo) { titulos.push_back(titulo); });
    // Two crosses in five views make ten titles. ASSERT stops the test on a wrong count, before
    // the first and the last title are read by index.
    ASSERT_EQ(titulos.size(), 10U);
    EXPECT_EQ(titulos[0], "Contraste T-Student G - R al 90%  [ (Filtro)]");
    EXPECT_EQ(titulos[9], "Contraste T-Student H - R Por. Ver.  [ (Filtro)]");
    // The titles cover both crosses and begin at the 90 % letters, not at the view chosen above,
    // yet the window must end on its own view and cross.
    EXPECT_EQ(v.Vista(), kVistaT);
    EXPECT_EQ(v.comboCruce()->currentIndex(), 0);
}

TEST_F(VentanaContraste, AFinishedContrastTableOpensInTheMainWindow) {
    TFormPrinc principal;
    TTabConTStu* t = Tabla();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*t));
    EXPECT_EQ(t->NumUsos, 1);
    int ventanas = 0;
    for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList())
        if (qobject_cast<TformTablaConTStu*>(w->widget())) ++ventanas;
    EXPECT_EQ(ventanas, 1);
}

// The main window's "Exportar a Ascii": every cross in the shown view, the
// window left on its view and cross.
TEST_F(VentanaContraste, TheTextExportWritesEveryCrossInTheShownView) {
    TTabConTStu* t = Tabla();
    TformTablaConTStu v(t);
    v.BotonVista(kVistaLetras95)->click();
    // The second cross is chosen so that an export that left the combo on the first one would be
    // noticed.
    v.comboCruce()->setCurrentIndex(1);
    const std::string base = dir_ + "/contraste";
    // The mode is shared state, so it goes back to 0 right after the call. With a file per figure
    // the text goes to the _otros.txt file and no plain .txt appears.
    ModoExportacionVentanas() = kExportarPorFiguras;
    ExportarVentanaTexto(&v, base);
    ModoExportacionVentanas() = 0;
    std::string escrito;
    ASSERT_TRUE(files::ReadWholeFile(base + "_otros.txt", escrito));
    EXPECT_EQ(escrito, TextoExportacionContraste(*t, kVistaLetras95));
    // A search limited to position 0 tests that the file begins with the table's title.
    EXPECT_EQ(escrito.rfind(t->TituloTabla() + "\n", 0), 0U) << escrito;
    EXPECT_EQ(v.Vista(), kVistaLetras95);
    EXPECT_EQ(v.comboCruce()->currentIndex(), 1);
    EXPECT_FALSE(files::FileExists(base + ".txt"));
}

}  // namespace
