// The association tests window and dialog: the chi-square work grid as a
// person sees it (every line of its cells painted), the dialog's lists
// filled in selection order with the bases mark, its refusals, and an
// accept that writes the statistics to the results and keeps no window.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "PintadoRejilla.h"
#include "VentanasPrueba.h"
#include "shell/ui/FRPrinc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/DocumentoResultados.h"
#include "stats/SalidaEstadisticos.h"
#include "stats/ui/FRPruTabDlg.h"
#include "stats/ui/FRTabBasEstTab.h"
#include "study/EstudioActual.h"
#include "study/ProgramSettings.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaBasica.h"

namespace {

// A table of the first two coded variables of the current study.
std::unique_ptr<TTabBas> TablaDeCodificadas() {
    std::vector<int> codificadas;
    // The scan stops once two coded variables are found, so the lower-numbered one becomes the
    // column variable and the next one the row variable.
    for (int v = 0; v < NumVariables() && codificadas.size() < 2; ++v)
        if (EstudioActual().Variable(v)->NumCodigos() > 0) codificadas.push_back(v);
    auto t = std::make_unique<TTabBas>();
    // With fewer than two coded variables the calculation is skipped and the table comes back as
    // constructed, never null, so the caller can dereference it either way.
    if (codificadas.size() == 2) t->Calcular({codificadas[0]}, {{codificadas[1], {-1}}}, -1, 0, kCeldaFre);
    return t;
}

const RegistroVentanaPrueba kEstTab("TformTabBasEstTab", [](ContextoVentana&) {
    EscribirIniBool("EstTab", "PruJhi", true); SalidaGrabada s; return std::make_unique<TformTabBasEstTab>(nullptr, -1, 0, *TablaDeCodificadas(), &s); });
const RegistroVentanaPrueba kPruTab("TformPruTabDlg", [](ContextoVentana& c) { return std::make_unique<TformPruTabDlg>(&c.Principal()); });

class PruebasAsociacionUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        sexo_ = p_->Categorica("SEXO", 2);
        zona_ = p_->Categorica("ZONA", 3);
        // Crossed, these six records give ZONA 1 two cases of SEXO 1, ZONA 2 one of each, and ZONA
        // 3 two cases of SEXO 2. Every ZONA code totals 2 and every SEXO code totals 3, which the
        // expected counts below rest on.
        p_->Registros({{"1", "1"}, {"1", "2"}, {"2", "3"}, {"2", "3"}, {"1", "1"}, {"2", "2"}});
        EscribirIniBool("EstTab", "PruJhi", true);
    }
    void TearDown() override {
        // The study was built after the base SetUp, so it is released before the base is torn
        // down.
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
    int sexo_ = 0, zona_ = 0;
};

TEST_F(PruebasAsociacionUi, TheWindowShowsTheChiSquareGridWithEveryLineOfItsCells) {
    TTabBas t;
    ASSERT_TRUE(t.Calcular({zona_}, {{sexo_, {-1}}}, -1, 0, kCeldaFre));
    SalidaGrabada s;
    TformTabBasEstTab v(nullptr, -1, 0, t, &s);
    v.resize(700, 400);
    v.show();
    // Pending show and paint events are handled here, before the painted cells are examined.
    QApplication::processEvents();
    TRejillaVirtual& g = *v.Panel()->Grid();
    EXPECT_EQ(v.TituloVentana().toStdString(), "Tabla básica: Est. de tabla");
    // Each row category of SEXO is a group of three columns, each code of ZONA a row.
    EXPECT_EQ(g.TextoCelda(0, 0), "Observada\rEsperada\rJhi² Pearson");
    EXPECT_EQ(g.TextoCelda(0, 2), "C1");
    // Row 1 and column 1 hold totals: 6 records in all, and 3 of them with the first code of SEXO.
    EXPECT_EQ(g.TextoCelda(1, 1), "6");
    EXPECT_EQ(g.TextoCelda(1, 2), "3");
    EXPECT_EQ(g.TextoCelda(2, 0), "C1");
    EXPECT_EQ(g.TextoCelda(2, 2), "2");
    EXPECT_EQ(g.TextoCelda(2, 3), "1");
    // The first ZONA code has 2 observed cases in SEXO 1. The expected count is 2 x 3 / 6 = 1, so
    // Pearson's term is (2 - 1)² / 1 = 1,00.
    EXPECT_EQ(g.TextoCelda(2, 4), "1,00");
    EXPECT_EQ(CeldasNoPintadasEnteras(g), std::vector<std::string>{});
    EXPECT_EQ(s.Lineas()[1], "titulo Pruebas de asociación");
}

TEST_F(PruebasAsociacionUi, ListsFollowTheSelectionOrderAndTheAcceptWritesTheResults) {
    TformPruTabDlg d(nullptr);
    d.listboxVar()->item(zona_)->setSelected(true);
    d.btnVarColClick();
    d.listboxVar()->item(sexo_)->setSelected(true);
    d.btnVarFilClick();
    // The same row variable is selected and sent a second time on purpose; the source list still
    // holds it at the same position.
    d.listboxVar()->item(sexo_)->setSelected(true);
    d.btnVarFilClick();
    ASSERT_EQ(d.listboxCol()->count(), 1);
    EXPECT_EQ(d.listboxCol()->item(0)->text().toStdString(), "ZONA");
    EXPECT_EQ(d.listboxFil()->count(), 1) << "a row already in the list is not added again";
    // The results document accumulates text, so its length is taken first and the search below
    // starts there, where only the output of this accept can match.
    const std::size_t antes = Resultados().Texto().size();
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_NE(Resultados().Texto().find("Prueba Jhi² de Pearson", antes), std::string::npos);
    EXPECT_TRUE(d.btnRepCol()->isEnabled() || RepeticionTablas().HayColumnas());
}

TEST_F(PruebasAsociacionUi, AcceptWithoutRowsIsRefusedAndTheDialogStays) {
    TformPruTabDlg d(nullptr);
    d.listboxVar()->item(zona_)->setSelected(true);
    d.btnVarColClick();
    d.btnAceptarClick();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // This has to stop the test when no notice was recorded, because back() on an empty list is
    // undefined.
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, "Debe definir variables en filas");
}

}  // namespace
