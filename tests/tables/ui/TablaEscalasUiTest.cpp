// The scales window: four pages of the engine's grids, the t page shown as
// asked, rebuilt after the t options without growing its lists; the t
// options accept only two levels; a finished scales table opens from the
// shell's show routine.
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "platform/Files.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/ProgramSettings.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/FRTablaEscalas.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Takes up to three coded variables and makes do with fewer. Escalas is what sends a marginal
// table to the scales window when it is opened; without it the plain marginal window shows it.
TTabBasMar* EscalasDemo() {
    std::vector<TFilaBasica> filas;
    for (int i = 0; i < EstudioActual().NumVariables() && filas.size() < 3; ++i)
        if (EstudioActual().Variable(i)->NumCodigos() > 0) filas.push_back({i, {-1}});
    auto* t = new TTabBasMar;
    t->Calcular(filas, -1, 0);
    t->Escalas = true;
    return t;
}

// The second argument asks for the t page; the tests that build the window themselves pass false
// and start with it hidden.
const RegistroVentanaPrueba kTablaEscalas("TformTablaEscalas", [](ContextoVentana&) {
    return std::make_unique<TformTablaEscalas>(EscalasDemo(), true); });
const RegistroVentanaPrueba kTStu("TFormTStu", [](ContextoVentana&) { return std::make_unique<TFormTStu>(nullptr); });

// Both scales share the codes 1 to 3 but not their answers: 1, 2, 3, 3 average 2.25 and 1, 1, 2, 3
// average 1.75, so there is a difference between them to contrast.
class VentanaEscalas : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
        p_->E().Opciones.EstBasMit = p_->E().Opciones.EstBasDes = true;
        const EstudioPrueba::Codigos codigos = {{"Nada", "1"}, {"Algo", "2"}, {"Mucho", "3"}};
        e1_ = p_->Variable("E1", 3, codigos);
        e2_ = p_->Variable("E2", 3, codigos);
        p_->Valores(e1_, {"1", "2", "3", "3"});
        p_->Valores(e2_, {"1", "1", "2", "3"});
    }
    void TearDown() override {
        p_.reset();
        ShellUiTest::TearDown();
    }
    TTabBasMar* Tabla() {
        auto* t = new TTabBasMar;
        EXPECT_TRUE(t->Calcular({{e1_, {-1}}, {e2_, {-1}}}, -1, 0));
        t->Escalas = true;
        return t;
    }
    std::unique_ptr<EstudioPrueba> p_;
    int e1_ = 0, e2_ = 0;
};

TEST_F(VentanaEscalas, FourPagesShowTheGridsAndARebuildKeepsOneListEntryPerRow) {
    TformTablaEscalas v(Tabla(), false);
    EXPECT_EQ(v.Paginas()->count(), 4);
    EXPECT_FALSE(v.Paginas()->isTabVisible(kEscTStudent));
    // The expected grids are filled with the options stored at this moment, so no setting may
    // change between building the window and this line. The loop compares the grid of the hidden t
    // page too.
    const RejillasEscalas esperadas = LlenarRejillasEscalas(v.Tabla(), OpcionesEscalas::Leer(), OpcionesTStudent::Leer());
    for (int i = 0; i < kNumRejillasEscala; ++i)
        EXPECT_EQ(VolcadoRejilla(v.Rejilla(i)->Rejilla()), VolcadoRejilla(esperadas.rejillas[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(v.Rejilla(kEscAbsolutos)->Grid()->ColumnasFijas(), 2);
    EscribirIniBool("TabEsc", "student", true);
    v.AplicarTStudent();
    EXPECT_TRUE(v.Paginas()->isTabVisible(kEscTStudent));
    // The second call changes no option; it shows that a rebuild starts its lists afresh.
    // Appending to the old ones would leave more than 4 entries.
    v.AplicarTStudent();
    EXPECT_EQ(v.Construidas().disposicion.FilIniBloque.size(), 4U);
}

TEST_F(VentanaEscalas, TheOptionsTakeAtMostTwoLevelsAndWriteOnlyTwo) {
    TFormTStu d(nullptr);
    EXPECT_FALSE(d.UnaCola()->isChecked());
    d.Nivel(0)->click();
    d.Nivel(4)->click();
    // Levels 0 and 4 fill the two places, so the click on level 6 does not stay.
    d.Nivel(6)->click();
    EXPECT_FALSE(d.Nivel(6)->isChecked());
    // Level 4 goes off and one level is left. Accepting then warns and leaves the result at 0, and
    // Stu67, put to false beforehand, must still be false.
    d.Nivel(4)->click();
    EscribirIniBool("TabEsc", "Stu67", false);
    d.btnAceptarClick();
    EXPECT_FALSE(LeerIniBool("TabEsc", "Stu67"));
    EXPECT_EQ(d.result(), 0);
    ASSERT_FALSE(p_->Shell().Avisos().empty());
    EXPECT_EQ(p_->Shell().Avisos().back().texto, kTextoDosNivelesT);
    // With a place free the same level is now taken, and accepting writes both levels and the
    // one-tail choice.
    d.Nivel(6)->click();
    d.UnaCola()->setChecked(true);
    d.btnAceptarClick();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(LeerIniBool("TabEsc", "Stu67"));
    EXPECT_TRUE(LeerIniBool("TabEsc", "Stu99"));
    EXPECT_TRUE(LeerIniBool("TabEsc", "1cola"));
}

TEST_F(VentanaEscalas, AFinishedScalesTableOpensInTheMainWindow) {
    TFormPrinc principal;
    TTabBasMar* t = Tabla();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*t));
    EXPECT_EQ(t->NumUsos, 1);
    int ventanas = 0;
    for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList())
        if (auto* e = qobject_cast<TformTablaEscalas*>(w->widget())) {
            ++ventanas;
            // The show routine opens the window with its t page on.
            EXPECT_TRUE(e->VerTStudent());
        }
    EXPECT_EQ(ventanas, 1);
}

// The main window's "Exportar a Ascii" reaches the window: its four grids are
// appended to the base's ".txt", or to "_otros.txt" for a file per figure.
TEST_F(VentanaEscalas, TheTextExportAppendsTheFourGridsToOneFile) {
    TformTablaEscalas v(Tabla(), false);
    const std::string base = dir_ + "/escalas";
    // The file starts with a line of its own, so the comparison below can tell an append from an
    // overwrite.
    ASSERT_TRUE(files::WriteFileAtomically(base + ".txt", "antes\n", nullptr));
    ModoExportacionVentanas() = 0;
    ExportarVentanaTexto(&v, base);
    const std::string texto = TextoExportacionEscalas(v.Construidas());
    std::string escrito;
    ASSERT_TRUE(files::ReadWholeFile(base + ".txt", escrito));
    EXPECT_EQ(escrito, "antes\n" + texto);
    EXPECT_NE(texto.find("\nHor + Psi2\n"), std::string::npos) << "the hidden t page is written too";
    // With a file per figure in the mode the text goes to _otros.txt, which had no earlier
    // content, so it equals the export alone.
    ModoExportacionVentanas() = kExportarPorFiguras | kExportarPorVentanas;
    ExportarVentanaTexto(&v, base);
    ASSERT_TRUE(files::ReadWholeFile(base + "_otros.txt", escrito));
    EXPECT_EQ(escrito, texto);
    ModoExportacionVentanas() = 0;
}

}  // namespace
