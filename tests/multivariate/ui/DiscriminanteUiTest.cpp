// The discriminant dialog as a person uses it: the candidates (coded
// variables only with codes), the analysis list first selected first and
// each once, the group variable from the first selected candidate and
// cleared again, "Restablecer" keeping the group, a refused accept that
// stays open, the busy flag held while it is on screen, and a run recorded
// as a macro step and a history entry and replayed by both.
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PruebaListas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/ui/FRDiscri.h"
#include "output/DocumentoResultados.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"

namespace {

// Runs the discriminant dialog on nine records, eight of them in two coded groups and one without
// a group. Llenar fills the analysis list in reverse order and then the group variable, which the
// tests use to check order, clearing and the refusal. The busy flag is raised by the constructor
// and must be down again after an accepted run. The unclassified record gives the report a line
// that can be counted, and the macro and history replays are compared through it.
const RegistroVentanaPrueba kDiscri("TFormDiscri", [](ContextoVentana& c) { return std::make_unique<TFormDiscri>(&c.Principal()); });

class DiscriminanteUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        Valores(Variable("A", 3), {"1", "2", "3", "4", "6", "7", "8", "9", "5"});
        Valores(Variable("B", 4), {"5", "3", "4", "2", "8", "6", "9", "7", "4"});
        // Same type as GRUPO but without codes, so the dialog must not offer it.
        Valores(Variable("SINCODIGOS", 1), {"1", "1", "1", "1", "1", "1", "1", "1", "1"});
        // The last record has no group, so exactly one case stays unclassified, which is the line
        // the run test counts.
        Valores(Variable("GRUPO", 1), {"1", "1", "1", "1", "2", "2", "2", "2", "-"});
        // Index 3 is GRUPO, the fourth variable created, counting from 0. It needs the codes to
        // appear among the candidates.
        E().Variable(3)->AnadirCodigo("Compra", "1");
        E().Variable(3)->AnadirCodigo("No compra", "2");
    }
    void TearDown() override {
        // Lowered here too, so that a test that stops early does not leave the program marked as
        // busy for the next one.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static std::vector<std::string> Textos(const QListWidget* lista) { return TextosLista(lista); }
    static void Llenar(TFormDiscri& d) {
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
        // Row 2 is GRUPO because SINCODIGOS is not listed, although its index in the study is 3.
        // The row stays valid after the first button because candidates are copied and not moved,
        // and that button must also drop the earlier selection, or B would be taken as the group.
        d.listboxVar()->item(2)->setSelected(true);
        d.btnVarGrpClick();
    }
    static int Veces(const std::string& texto) { return VecesEnResultados(texto); }
};

TEST_F(DiscriminanteUi, TheListsAndTheGroupVariableTakeTheirEntriesAndARefusedAcceptStaysOpen) {
    TFormDiscri d(nullptr);
    EXPECT_TRUE(ProgramaOcupado());
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Discriminante");
    EXPECT_EQ(Textos(d.listboxVar()), (std::vector<std::string>{"A", "B", "GRUPO"})) << "a coded variable needs codes";
    Llenar(d);
    EXPECT_EQ(Textos(d.listboxCol()), (std::vector<std::string>{"B", "A"})) << "first selected first";
    EXPECT_EQ(d.EditVarGrp()->text().toStdString(), "GRUPO");
    d.btnRestClick();
    EXPECT_EQ(d.listboxCol()->count(), 0);
    EXPECT_EQ(d.EditVarGrp()->text().toStdString(), "GRUPO") << "Restablecer keeps the group variable";
    // The group is still set, so the refusal is due to the empty analysis list alone.
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir al menos 2 variables a analizar");
    d.btnGrpVarClick();
    EXPECT_EQ(d.EditVarGrp()->text().toStdString(), "");
}

TEST_F(DiscriminanteUi, ARunIsRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string libreria = Grabar();
    {
        TFormDiscri d(nullptr);
        d.show();
        Llenar(d);
        d.btnAceptarClick();
        EXPECT_FALSE(d.isVisible());
    }
    // The flag is checked after the dialog has gone, and before the replays, which open work of
    // their own.
    EXPECT_FALSE(ProgramaOcupado());
    TMacro::DetenerGrabacion();
    const std::string caso = "No clasificados 1";
    // No baseline is taken, so the multiples below rely on results that held no such line before
    // this run.
    const int una = Veces(caso);
    EXPECT_GT(una, 0);
    // B comes before A, as selected, and the group variable is written after the analysis list.
    EXPECT_NE(Leer(libreria).find("<MACRO discri>\nDiscriminante\n\nVariables de columnas\nB\nA\n\n0\nGRUPO\n\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(Veces(caso), 2 * una) << "the replay writes its report";
    // The macro replay has left the history with the single entry of the dialog's run.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 66);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(Veces(caso), 3 * una) << "the history writes the same report";
}

}  // namespace
