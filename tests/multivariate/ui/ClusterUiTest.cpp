// The cluster dialogs as a person uses them: the hierarchical one's lists,
// the report box switching the displays off, a refused accept that stays
// open, the busy flag held while it is on screen, the dendrogram painted into
// the results (bars in the study's colours, names under them) or written as
// monospaced text, the membership variable, and a run recorded as a macro
// step and a history entry and replayed by both.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "../../transform/TransformPrueba.h"
#include "PruebaListas.h"
#include "VentanasPrueba.h"
#include "macros/EjecutarMacro.h"
#include "macros/ReproducirHistorico.h"
#include "model/ui/ImageListBox.h"
#include "multivariate/ui/FRClusterJ.h"
#include "output/DocumentoResultados.h"
#include "output/Lienzo.h"
#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/Propietats.h"

namespace {

// Runs the hierarchical cluster dialog on a small study and checks its lists, its report, the
// dendrogram and the membership variable. Llenar selects the two numeric variables in reverse
// order, so the tests can tell selection order from list order. The dialog raises the program's
// busy flag when it is constructed and lowers it when it closes, and the tests check both ends.
// The dendrogram is checked as pixels of the last image for four objects and as text for
// fifty-one. The last test replays a recorded run through the macro and the history and compares
// report counts.
const RegistroVentanaPrueba kClusterJ("TFormClusterJ", [](ContextoVentana& c) { return std::make_unique<TFormClusterJ>(&c.Principal()); });

class ClusterUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        // The gaps between neighbours are 1, 2 and 4, so the joins come in a known order: the
        // first two objects, then the third, then the fourth. CERO is constant and adds nothing to
        // the distances.
        Valores(Variable("POSICION", 3), {"0", "1", "3", "7"});
        Valores(Variable("CERO", 4), {"0", "0", "0", "0"});
        Valores(Variable("TEXTO", 5), {"a", "b", "c", "d"});
        // Twelve different greys, from 0x101010 to 0xC0C0C0, so a pixel's colour tells which bar
        // painted it. None of them is white, the background.
        for (std::size_t i = 0; i < 12; ++i) E().Opciones.ColorSer[i] = static_cast<std::int32_t>(0x101010 * (i + 1));
    }
    void TearDown() override {
        // The flag outlives the dialog object, so it is lowered here as well; a test that stops
        // halfway must not leave it raised for the next one.
        FijarProgramaOcupado(false);
        TransformPrueba::TearDown();
    }
    static void Llenar(TFormClusterJ& d) {
        // Row 1 is selected before row 0 on purpose: the analysis list must follow the selection
        // order and read CERO, POSICION.
        d.listboxVar()->item(1)->setSelected(true);
        d.listboxVar()->item(0)->setSelected(true);
        d.btnVarColClick();
    }
    static QColor Color(std::int32_t valor) { return QColor(static_cast<QRgb>(ColorRgb(valor))); }
};

TEST_F(ClusterUi, TheListsTakeTheVariablesAndTheReportBoxSwitchesTheDisplaysOff) {
    TFormClusterJ d(nullptr);
    // The flag is already up before show, so constructing the dialog is enough to raise it.
    EXPECT_TRUE(ProgramaOcupado());
    d.show();
    EXPECT_EQ(d.windowTitle().toStdString(), "Cluster jerárquico");
    EXPECT_EQ(TextosLista(d.listboxVar()), (std::vector<std::string>{"POSICION", "CERO"}));
    EXPECT_TRUE(d.MosCont()->isChecked());
    EXPECT_TRUE(d.CheckDendo()->isChecked());
    EXPECT_FALSE(d.CheckVar()->isChecked());
    EXPECT_EQ(d.SpinClus()->minimum(), 2);
    EXPECT_EQ(d.SpinClus()->maximum(), 15);
    Llenar(d);
    EXPECT_EQ(TextosLista(d.listboxCol()), (std::vector<std::string>{"CERO", "POSICION"})) << "first selected first";
    // Ticked first so that the report box has something to switch off here too.
    d.MosDist()->setChecked(true);
    d.CheckInfor()->click();
    for (QCheckBox* c : {d.MosDist(), d.MosCont(), d.CheckDendo()}) EXPECT_FALSE(c->isChecked());
    // Emptying the analysis list leaves no variables at all, below the minimum of two, so the
    // accept is refused.
    d.btnRestClick();
    d.btnAceptarClick();
    EXPECT_TRUE(d.isVisible());
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().texto, "Debe definir al menos 2 variables a analizar");
    d.close();
    // The dialog object still exists here: closing it lowers the flag, not its destructor.
    EXPECT_FALSE(ProgramaOcupado());
}

TEST_F(ClusterUi, TheDendrogramIsPaintedIntoTheResultsWithTheMembershipVariable) {
    {
        TFormClusterJ d(nullptr);
        d.show();
        Llenar(d);
        d.CheckVar()->setChecked(true);
        d.btnAceptarClick();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_FALSE(ProgramaOcupado());
    const int grupos = IndiceVariable("GRUPOS_2");
    ASSERT_GE(grupos, 0);
    // With two clusters the last join, over the gap of 4, is the one left undone, so the value 7
    // stands alone in cluster 2.
    EXPECT_EQ(Columna(grupos), (std::vector<std::string>{"1", "1", "1", "2"}));
    EXPECT_GT(VecesEnResultados("Análisis cluster jerárquico"), 0);
    EXPECT_GT(VecesEnResultados("Se ha creado la variable GRUPOS_2"), 0);
    ASSERT_FALSE(Resultados().Imagenes().empty());
    const std::string& png = Resultados().Imagenes().back().datos;
    // No format is given, so Qt recognises it from the bytes themselves.
    const QImage imagen = QImage::fromData(QByteArray::fromStdString(png));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.height(), 300);
    const int w = imagen.width();
    // The walk 4, 3, 1, 2: bar i from name i to the right edge, up to its join level.
    const auto x = [w](int i) { return static_cast<int>(std::nearbyint(i * (w - 20) / 3.0)) + 10; };
    // Each sample lies halfway between two positions, away from the bars' edges. From left to
    // right the objects are 2, 1, 3 and 4, the walk reversed.
    EXPECT_EQ(imagen.pixelColor((x(1) + x(2)) / 2, 200), Color(E().Opciones.ColorSer[1])) << "joined at level 2";
    EXPECT_EQ(imagen.pixelColor((x(2) + w) / 2, 50), Color(E().Opciones.ColorSer[2])) << "joined at level 4";
    // Objects 2 and 1 join over the smallest gap, 1, so their bar ends below this height and the
    // background shows.
    EXPECT_EQ(imagen.pixelColor((x(0) + x(1)) / 2, 200), QColor(Qt::white)) << "objects 2 and 1 meet at the bottom";
    int oscuros = 0;
    // The strip covers the 17 bottom rows under the first position. Smoothed text has few pure
    // black pixels, so anything darker than mid grey counts.
    for (int px = x(0); px < x(0) + 10; ++px)
        for (int py = 283; py < 300; ++py) oscuros += imagen.pixelColor(px, py).lightness() < 128;
    EXPECT_GT(oscuros, 0) << "the name of object 2 under the first bar";
}

TEST_F(ClusterUi, FiftyOneObjectsWriteTheDendrogramAsMonospacedText) {
    std::vector<std::string> posiciones, ceros;
    for (int i = 0; i < 51; ++i) {
        // Squares make each gap larger than the one before, 1, 3, 5 and so on up to 99 between
        // 2401 and 2500, so object 51 is the farthest from its neighbour.
        posiciones.push_back(std::to_string(i * i));
        ceros.push_back("0");
    }
    // Indices 0 and 1 are POSICION and CERO, whose four values are replaced by fifty-one.
    Valores(0, posiciones);
    Valores(1, ceros);
    TFormClusterJ d(nullptr);
    Llenar(d);
    const std::size_t imagenes = Resultados().Imagenes().size();
    d.btnAceptarClick();
    // An unchanged image count shows that the text took the place of the picture and was not added
    // to it.
    EXPECT_EQ(Resultados().Imagenes().size(), imagenes);
    const std::string& t = Resultados().Texto();
    const std::size_t pre = t.find("<pre>");
    ASSERT_NE(pre, std::string::npos);
    // The search starts at the preformatted block, so only the dendrogram can match, where the
    // spaces line up the columns.
    EXPECT_NE(t.find(" **********         51 +" + std::string(110, '+'), pre), std::string::npos);
}

TEST_F(ClusterUi, ARunIsRecordedAndReplayedByTheMacroAndTheHistory) {
    const std::string caso = "Contenido de los clusters y agenda de composición";
    const int antes = VecesEnResultados(caso);
    const std::string libreria = Grabar();
    {
        TFormClusterJ d(nullptr);
        d.show();
        Llenar(d);
        d.btnAceptarClick();
    }
    TMacro::DetenerGrabacion();
    // One run may write this heading more than once, so the replays are compared with multiples of
    // the first run's count and not with a fixed number.
    const int una = VecesEnResultados(caso) - antes;
    EXPECT_GT(una, 0);
    EXPECT_NE(Leer(libreria).find("<MACRO clustj>\nCluster jerárquico\n\nVariables de columnas\nCERO\nPOSICION\n\n\n0\n0\n0\n0\n"),
              std::string::npos)
        << Leer(libreria);
    const ResultadoMacro m = EjecutarMacro(libreria);
    EXPECT_TRUE(m.completa) << MensajeParada(m);
    EXPECT_EQ(VecesEnResultados(caso), antes + 2 * una) << "the replay writes its report with a fresh dialog's output";
    // Still one entry after the macro replay: only the dialog's own run was added to the history.
    ASSERT_EQ(historico_->Acciones().size(), 1u);
    EXPECT_EQ(historico_->Acciones().back().codigo, 54);
    const ResultadoHistorico h = EjecutarAcciones(*historico_, {0});
    EXPECT_TRUE(h.completa) << MensajeParadaHistorico(h);
    EXPECT_EQ(VecesEnResultados(caso), antes + 3 * una);
    // The replays must leave the busy flag down as well.
    EXPECT_FALSE(ProgramaOcupado());
}

}  // namespace
