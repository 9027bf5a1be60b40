// The numbered result window of the analyses' grids: what it draws, the
// copy of a selection, the text export through the main window's command,
// the Office buttons offered only with Office and its queue, and a finished
// grid opening in the main window under its number.
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../support/EstudioPrueba.h"
#include "EnvioOffice.h"
#include "VentanasPrueba.h"
#include "model/Misc.h"
#include "model/ui/RejillaVirtual.h"
#include "output/office/ColaOffice.h"
#include "platform/Files.h"
#include "shell/ui/ComandosVentanaResultado.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/ResultadoRejilla.h"
#include "stats/ui/VentanaResultadoRejilla.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"

namespace {

RejillaTexto Descriptivos() {
    // Three by three with one fixed row and one fixed column. PonerCelda takes the column first
    // while the array is indexed row first, hence the swapped arguments below. The lone \r is a
    // line break inside a cell, and each output treats it in its own way.
    RejillaTexto r(3, 3, 1, 1);
    const char* celdas[3][3] = {{"", "EDAD", "PESO"}, {"Media", "41,5", "70,2"}, {"Desv.\rtípica", "3,1", "8"}};
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) r.PonerCelda(c, f, celdas[f][c]);
    return r;
}

const RegistroVentanaPrueba kVentanaRejilla("TVentanaResultadoRejilla", [](ContextoVentana&) {
    return std::make_unique<TVentanaResultadoRejilla>("Univariado", Descriptivos()); });

class VentanaRejilla : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        p_ = std::make_unique<EstudioPrueba>();
    }
    void TearDown() override {
        // A test may install a callback that captures its local variables by reference. Clearing
        // it here keeps a later test from calling into a finished one.
        ColaTablasOffice().Instalar({});
        p_.reset();
        ShellUiTest::TearDown();
    }
    std::unique_ptr<EstudioPrueba> p_;
};

TEST_F(VentanaRejilla, TheGridDrawsEveryCellAndCopiesTheSelectionAsTabsAndCrLf) {
    TVentanaResultadoRejilla v("Univariado", Descriptivos());
    TRejillaVirtual& g = *v.Panel()->Grid();
    // The fixed row and column come from the counts given to the text grid, so headings are not
    // set apart by their content.
    EXPECT_EQ(g.FilasFijas(), 1);
    EXPECT_EQ(g.ColumnasFijas(), 1);
    EXPECT_EQ(g.TextoCelda(0, 1), "EDAD");
    EXPECT_EQ(g.TextoCelda(1, 2), "70,2");
    EXPECT_EQ(g.TextoCelda(2, 0), "Desv.\rtípica") << "the cell keeps its line break; the painter draws both lines";
    // The block runs from column 1, row 1 to column 2, row 2, both ends included. It leaves out
    // the headings, and each copied row ends in CR LF, the last one too.
    g.SetSeleccion({1, 1, 2, 2});
    EjecutarComandoVentana(&v, ComandoVentana::Copiar);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "41,5\t70,2\r\n3,1\t8\r\n");
    EjecutarComandoVentana(&v, ComandoVentana::SeleccionarTodo);
    // Indices start at zero, so on a grid of three by three the last column and row are both 2.
    const SeleccionRejilla s = g.Seleccion();
    EXPECT_EQ(s.derecha, 2);
    EXPECT_EQ(s.abajo, 2);
}

TEST_F(VentanaRejilla, TheTextExportAppendsTheCaptionAndTheRowsToTheModesFile) {
    TFormPrinc principal;
    auto* v = new TVentanaResultadoRejilla("Univariado", Descriptivos());
    QMdiSubWindow* marco = principal.AgregarVentanaResultado(v, v->TituloVentana());
    const std::string caption = marco->windowTitle().toStdString();
    // The number is read from the window and not written as a constant, because the caption
    // depends on how many result windows were numbered before.
    EXPECT_TRUE(caption.ends_with(" - [" + std::to_string(NumeroVentanaResultado(v)) + "]")) << caption;
    const std::string base = dir_ + "/resultado";
    // The mode is a global setting reached by reference. Mode 0 writes to the base name with .txt,
    // the by-figures mode to the same name with _otros.txt.
    ModoExportacionVentanas() = 0;
    ExportarVentanaTexto(v, base);
    ModoExportacionVentanas() = kExportarPorFiguras;
    ExportarVentanaTexto(v, base);
    // Put back to 0 so that later tests in the same process do not inherit the by-figures mode.
    ModoExportacionVentanas() = 0;
    // The caption comes first, then the rows with tabs and plain LF, then an empty line that parts
    // one export from the next. The line break inside the cell becomes a space here.
    const std::string esperado = caption + "\n\tEDAD\tPESO\nMedia\t41,5\t70,2\nDesv. típica\t3,1\t8\n\n";
    std::string escrito;
    ASSERT_TRUE(files::ReadWholeFile(base + ".txt", escrito));
    EXPECT_EQ(escrito, esperado);
    ASSERT_TRUE(files::ReadWholeFile(base + "_otros.txt", escrito));
    EXPECT_EQ(escrito, esperado);
}

TEST_F(VentanaRejilla, TheOfficeButtonsNeedOfficeAndTheQueue) {
    bool antigua = false;
    const bool office = HayOfficeInstalado(antigua);
    {
        // Built before any queue is installed, so the three buttons stay hidden even where Office
        // is present. Printing does not depend on either and stays offered.
        TVentanaResultadoRejilla v("Univariado", Descriptivos());
        for (const char* b : {"btnExcel", "btnWord", "btnPowerPoint"}) EXPECT_TRUE(v.Boton(b)->isHidden()) << b;
        EXPECT_FALSE(v.ComandosResultado().test(static_cast<std::size_t>(ComandoVentana::ExportarExcel)));
        EXPECT_FALSE(v.Boton("btnImprimir")->isHidden());
    }
    std::vector<std::string> encoladas;
    // Records title, destination and one cell in place of real queueing. Celda takes the column
    // first, so (1, 0) is the heading EDAD.
    ColaTablasOffice().Instalar([&](const RejillaTexto& r, DestinoOffice d, const std::string& titulo, int) {
        encoladas.push_back(titulo + " " + std::to_string(static_cast<int>(d)) + " " + r.Celda(1, 0));
    });
    TVentanaResultadoRejilla v("Univariado", Descriptivos());
    // With the queue in place the button is hidden exactly when Office is missing, so the check
    // holds on machines with and without it. The send below is queued in both cases.
    EXPECT_EQ(v.Boton("btnWord")->isHidden(), !office);
    v.EnviarOffice(DestinoOffice::Word);
    EXPECT_EQ(encoladas, std::vector<std::string>{"Univariado 1 EDAD"});
}

// The buttons write the selected block at once; the main window's export queues the grid.
TEST_F(VentanaRejilla, UnderTheMainWindowTheOfficeButtonsShowAndSendAtOnce) {
    TFormPrinc principal;
    auto* v = new TVentanaResultadoRejilla("Univariado", Descriptivos());
    principal.AgregarVentanaResultado(v, v->TituloVentana());
    IniciarColaOffice();
    // The window itself may not be on screen, and isVisible would then be false for its buttons.
    // isVisibleTo asks whether they would show along with the window.
    for (const char* b : {"btnExcel", "btnWord", "btnPowerPoint"}) EXPECT_TRUE(v->Boton(b)->isVisibleTo(v)) << b;
    const LibroEnviado libro = PulsarExcel(*v, *v->Panel()->Grid(), dir_);
    // The button writes straight away and leaves the queue empty, while the command run below adds
    // one element to it.
    EXPECT_EQ(NumeroElementosColaOffice(), 0);
    ASSERT_EQ(libro.abiertos.size(), 1u);
    EXPECT_TRUE(v->ComandosResultado().test(static_cast<std::size_t>(ComandoVentana::ExportarExcel)));
    EjecutarComandoVentana(v, ComandoVentana::ExportarExcel);
    EXPECT_EQ(NumeroElementosColaOffice(), 1);
    IniciarColaOffice();
    // Placed last so that the checks on the queue run even when the cells cannot be read back. In
    // the expected text the decimals arrive as numbers, 41,5 as 41.5, and the empty corner A1 is
    // absent.
    if (libro.sinLector) GTEST_SKIP() << libro.celdas;
    // A cell's second line takes the row below, as the grid copies into Excel do.
    EXPECT_EQ(libro.celdas, "B1=EDAD\nC1=PESO\nA2=Media\nB2=41.5\nC2=70.2\nA3=Desv.\nB3=3.1\nC3=8\nA4=típica\n");
}

TEST_F(VentanaRejilla, AFinishedGridOpensInTheMainWindowUnderItsNumber) {
    TFormPrinc principal;
    for (int i = 0; i < 2; ++i) {
        auto* r = new TResultadoRejilla("Recuentos", Descriptivos());
        // Holds the result across the opening, so that it cannot disappear while the test still
        // uses the pointer. Soltar gives up this hold, and the pointer is not used after that.
        r->Retener();
        ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*r));
        r->Soltar();
    }
    std::vector<QMdiSubWindow*> ventanas;
    // Creation order makes the second entry the newer window, and the cast leaves out subwindows
    // of other kinds.
    for (QMdiSubWindow* w : principal.AreaDocumentos()->subWindowList(QMdiArea::CreationOrder))
        if (qobject_cast<TVentanaResultadoRejilla*>(w->widget())) ventanas.push_back(w);
    ASSERT_EQ(ventanas.size(), 2u);
    const int n = NumeroVentanaResultado(ventanas[1]);
    EXPECT_EQ(ventanas[1]->windowTitle().toStdString(), "Recuentos - [" + std::to_string(n) + "]");
    // The numbers are compared with each other and not with constants, since windows numbered
    // earlier in the same process may have moved the counter on.
    EXPECT_EQ(NumeroVentanaResultado(ventanas[0]), n - 1);
    auto* v = qobject_cast<TVentanaResultadoRejilla*>(ventanas[1]->widget());
    EXPECT_EQ(v->Panel()->Grid()->TextoCelda(1, 1), "41,5");
}

}  // namespace
