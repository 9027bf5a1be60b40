// The multiple correspondence analysis's result window as a person sees it:
// its four grid pages as the core filled them (the Burt counts), the keys,
// copies and text export, the buttons that follow the page, the maps of the
// kept dimensions with their coloured questions, a printed map whose lists
// go on to a second page, up to ten maps, and the window opened, numbered
// and closed by the main window.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "PintadoRejilla.h"
#include "MapasPrueba.h"
#include "VentanasPrueba.h"
#include "model/ui/RejillaVirtual.h"
#include "multivariate/DialogoAnacoMultiple.h"
#include "multivariate/DisposicionFactorial.h"
#include "multivariate/PintadoFactorial.h"
#include "multivariate/ui/FRAnacoFac.h"
#include "multivariate/ui/FRAnacoMulPag.h"
#include "multivariate/ui/FRInputTexto.h"
#include "multivariate/ui/MapasVentana.h"
#include "multivariate/ui/PaginaMapa.h"
#include "multivariate/ui/VistaPreviaMapa.h"
#include "output/ColaTablasOffice.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "tables/ExportarTexto.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "variables/ui/ControlesVariables.h"

namespace {

// One pass over the questions, all active, as the dialog hands it to its window.
TPaginasAnacoMultiple* Pasada(const std::vector<int>& variables, bool mapa) {
    // The analysis fills rejillas through a reference, so both the grids and the result can be
    // moved into the pass only after that call. The recorded output is needed just to satisfy the
    // call and is dropped on return. The activas vector gets one entry per question so that its
    // length matches the list. The caller receives a plain pointer to a heap object, which the
    // tests hand to the window by reference and never delete themselves.
    RespuestasAnacoMultiple r = RespuestasPasada(variables, PasadaGrupo());
    r.activas.assign(variables.size(), 0);
    RejillasAnacoMultiple rejillas;
    SalidaGrabada salida;
    ResultadoAnacoMultiple m = AnalisisCorrespondenciasMultiple(r, {.informe = false, .variables = false}, rejillas, salida);
    return new TPaginasAnacoMultiple(TituloPasadaAnacoMultiple(variables, PasadaGrupo()), std::move(rejillas), std::move(m), mapa);
}

// Builds the window from the open study instead of a fixture: it takes the first three variables
// of data type 1 that have at least two codes, and asks for a map. The scan stops as soon as three
// are found, and a study with fewer passes a shorter list without complaint.
std::unique_ptr<TFormAnacoMulPag> VentanaDemo() {
    std::vector<int> v;
    for (int i = 0; i < NumVariables() && v.size() < 3; ++i)
        if (EstudioActual().Variable(i)->TipoDato() == 1 && EstudioActual().Variable(i)->NumCodigos() > 1) v.push_back(i);
    return std::make_unique<TFormAnacoMulPag>(*Pasada(v, true));
}

// Registered while the program's static objects are built, before a test runs. The lambda ignores
// its context because the demo window needs no main window.
const RegistroVentanaPrueba kAnacoMulPag("TFormAnacoMulPag", [](ContextoVentana&) { return VentanaDemo(); });

// Fixture for studies of 40 records whose answers follow from the record number, so that expected
// counts can be worked out by hand.
class AnacoMulPagUi : public TransformPrueba {
protected:
    // Questions of codes "1".."n" labelled "<name>.k", valued by record.
    int Pregunta(const std::string& nombre, int codigos, int (*valor)(int)) {
        // The returned index is what Pasada expects in its list. The rule valor is a plain
        // function pointer, so the lambdas given to it cannot capture, and its result must lie
        // between 1 and codigos to match a code added here.
        const int v = Variable(nombre, 1);
        for (int k = 1; k <= codigos; ++k) E().Variable(v)->AnadirCodigo(nombre + "." + std::to_string(k), std::to_string(k));
        std::vector<std::string> valores;
        for (int r = 0; r < 40; ++r) valores.push_back(std::to_string(valor(r)));
        Valores(v, valores);
        return v;
    }
    // The print file is a global setting. Clearing it here, even after a failed assertion, keeps a
    // later test from printing into this test's PDF.
    void TearDown() override {
        FijarArchivoImpresion({});
        TransformPrueba::TearDown();
    }
};

TEST_F(AnacoMulPagUi, TheGridPagesShowTheCoreTablesAndTheButtonsFollowThePage) {
    // ZONA is 1 exactly where MARCA is 1 (record number divisible by 3), while USO changes every
    // two records: 1, 1, 2, 2, 3, 3.
    const std::vector<int> v = {Pregunta("MARCA", 3, [](int r) { return r % 3 + 1; }),
                                Pregunta("USO", 3, [](int r) { return (r / 2) % 3 + 1; }),
                                Pregunta("ZONA", 2, [](int r) { return r % 3 == 0 ? 1 : 2; })};
    TFormAnacoMulPag w(*Pasada(v, true));
    w.show();
    QApplication::processEvents();
    // The title joins the first and last questions of the pass, so USO does not appear in it.
    EXPECT_EQ(w.windowTitle().toStdString(), "Análisis de correspondencia múltiple MARCA-ZONA");
    QTabWidget& t = *w.PageControl1();
    ASSERT_EQ(t.count(), 5);
    const char* pestanas[] = {"Tabla de Burt", "Dimensiones", "Contribuciones", "Coordenadas", "D1-D2"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(t.tabText(i).toStdString(), pestanas[i]);
    EXPECT_EQ(t.currentIndex(), 4) << "the first map becomes the active page";
    struct Fijas {
        PaginaAnacoMultiple pagina;
        int columnas, filas;
    };
    // The enum value doubles as the tab index, so the order of PaginaAnacoMultiple must stay that
    // of the tabs. Each row gives the fixed columns and then the fixed rows of a page. Events are
    // processed after each change so that the page is shown before its painting is checked.
    for (const Fijas& f : {Fijas{PaginaAnacoMultiple::Burt, 2, 2}, Fijas{PaginaAnacoMultiple::Dimensiones, 1, 1},
                           Fijas{PaginaAnacoMultiple::Contribuciones, 3, 2}, Fijas{PaginaAnacoMultiple::Coordenadas, 3, 2}}) {
        t.setCurrentIndex(static_cast<int>(f.pagina));
        QApplication::processEvents();
        TRejillaVirtual& g = *w.Panel(f.pagina)->Grid();
        EXPECT_EQ(g.ColumnasFijas(), f.columnas) << t.tabText(t.currentIndex()).toStdString();
        EXPECT_EQ(g.FilasFijas(), f.filas);
        EXPECT_TRUE(CeldasNoPintadasEnteras(g).empty());
        EXPECT_TRUE(w.Boton("btnVisPre")->isVisible());
        EXPECT_FALSE(w.Boton("btnTexto")->isEnabled());
    }
    TRejillaVirtual& burt = *w.Panel(PaginaAnacoMultiple::Burt)->Grid();
    EXPECT_EQ(burt.TextoCelda(2, 0), "MARCA");
    // Column 2, row 2 is the first cell after the two fixed columns and rows. MARCA is 1 in
    // records 0, 3, ... 39, which makes 39 / 3 + 1 = 14. The text is compared with its padding and
    // decimal comma.
    EXPECT_EQ(burt.TextoCelda(2, 2), "      14,0") << "counts: MARCA.1 in 14 of 40 records";
    // MARCA's three codes take columns 2 to 4, so 5 is the first code of USO, and the two cells
    // hold the same crossing read both ways.
    EXPECT_EQ(burt.TextoCelda(2, 5), burt.TextoCelda(5, 2)) << "symmetric";
    TRejillaVirtual& coor = *w.Panel(PaginaAnacoMultiple::Coordenadas)->Grid();
    // The start cell lies inside the data, away from the last column and the first data row, so
    // each key has to move it. Events sent with sendEvent are handled before it returns, and the
    // checks can follow at once.
    coor.SetCeldaActual(3, 6);
    QKeyEvent derecha(QEvent::KeyPress, Qt::Key_Right, Qt::ControlModifier);
    QApplication::sendEvent(&coor, &derecha);
    EXPECT_EQ(coor.ColumnaActual(), 10) << "Ctrl+Right: the last column";
    QKeyEvent arriba(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    QApplication::sendEvent(&coor, &arriba);
    EXPECT_EQ(coor.FilaActual(), 2) << "Ctrl+Up: the first data row";

    // Returning to the map must reverse what the loop saw on the grid pages: the preview button
    // was visible there and the text button disabled.
    t.setCurrentIndex(4);
    EXPECT_FALSE(w.Boton("btnVisPre")->isVisible());
    EXPECT_FALSE(w.Boton("btnCopEsp")->isEnabled());
    for (const char* b : {"btnTexto", "btnCotas", "btnGrafGrid", "btnZoom", "btnLeyenda", "btnEscalas"})
        EXPECT_TRUE(w.Boton(b)->isEnabled()) << b;
    EXPECT_FALSE(w.Boton("btnAyuda")->isVisible());
    EXPECT_FALSE(w.Boton("btnExcel")->isVisible()) << "no Office export queue";
}

TEST_F(AnacoMulPagUi, CopiesAndTheTextExportTakeTheGridsWithTheirHeaders) {
    const std::vector<int> v = {Pregunta("A", 3, [](int r) { return r % 3 + 1; }), Pregunta("B", 2, [](int r) { return r % 2 + 1; }),
                                Pregunta("C", 2, [](int r) { return r % 5 == 0 ? 1 : 2; })};
    TFormAnacoMulPag w(*Pasada(v, false));
    w.show();
    QTabWidget& t = *w.PageControl1();
    ASSERT_EQ(t.count(), 4) << "without \"Representación gráfica\" no map";
    // A pass without a map still lets the user ask for one later.
    EXPECT_TRUE(w.Boton("btnGraficos")->isEnabled());
    t.setCurrentIndex(static_cast<int>(PaginaAnacoMultiple::Coordenadas));
    TRejillaVirtual& coor = *w.Panel(PaginaAnacoMultiple::Coordenadas)->Grid();
    // A single cell in column 5, the D1 column. The special copy puts the three fixed columns and
    // both header rows around it, which is why D1 follows directly after the code index. Calling
    // rfind with position 0 and comparing with 0 tests how the text begins.
    coor.SetSeleccion({5, 2, 5, 2});
    w.btnCopEspClick();
    const std::string especial = TextoCopiado();
    EXPECT_EQ(especial.rfind("\t\t\tCoordenadas\r\nVariable\tCódigo\tIndice de código\tD1\r\nA\tA.1\t1\t", 0), 0u) << especial;
    // The selection is unchanged, so the plain copy differs from the special one just in leaving
    // out the headers.
    w.Copiar();
    EXPECT_EQ(TextoCopiado().find('\t'), std::string::npos) << "one cell, no headers";
    w.SeleccionarTodo();
    // Selecting everything starts at column 3, after the three fixed columns, which stay outside
    // the selection.
    EXPECT_EQ(coor.Seleccion().izquierda, 3);

    // The path goes in without an extension and the export adds ".txt". Exporting twice to the
    // same path shows that the file is extended, not replaced.
    const std::string base = Ruta("mca");
    EjecutarComandoVentana(&w, ComandoVentana::ExportarTexto, base);
    EjecutarComandoVentana(&w, ComandoVentana::ExportarTexto, base);
    const std::string texto = Leer(base + ".txt");
    EXPECT_EQ(texto.rfind("Tabla de Burt\n\t\tA\t", 0), 0u) << texto;
    std::size_t bloques = 0;
    // The line breaks on both sides make the search match a title alone on its line, not the word
    // inside a header. Each export writes that title once, hence two.
    for (std::size_t i = texto.find("\nCoordenadas\n"); i != std::string::npos; i = texto.find("\nCoordenadas\n", i + 1)) ++bloques;
    EXPECT_EQ(bloques, 2u) << "the second export appends four more blocks";
    EXPECT_NE(texto.find("\nDimensiones\n\tValor propio\t"), std::string::npos);
}

TEST_F(AnacoMulPagUi, MapsColourTheirQuestionsOnTheKeptDimensionsOnly) {
    // Three questions of two codes give 6 categories, and 6 - 3 = 3 dimensions, the value of D
    // checked below.
    const std::vector<int> v = {Pregunta("P", 2, [](int r) { return r % 2 + 1; }), Pregunta("Q", 2, [](int r) { return (r / 3) % 2 + 1; }),
                                Pregunta("R", 2, [](int r) { return r % 7 < 3 ? 1 : 2; })};
    TFormAnacoMulPag w(*Pasada(v, true));
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.Pasada().Resultado().D, 3);
    TPaginaMapa& p = *w.Mapas().PaginaMapa(0);
    EXPECT_EQ(p.Titulo().toStdString(), "Gráfico de las dimensiones  D1 y D2");
    // The layout is computed again with the size of the drawn image and the study's style. With
    // another size or style the mark positions would not fall on the painted pixels.
    const QImage& imagen = p.Dibujo();
    const DisposicionFactorial d =
        DisponerFactorial(w.Mapas().Mapas(), 0, {0, 0, imagen.width(), imagen.height()}, EstiloFactorialEstudio(true));
    const auto& colores = EstudioActual().Opciones.ColorSer;
    for (const MarcaFactorial& m : d.marcas) {
        // Points are numbered from 0 across the questions, two per question here. Point 3 gives 3
        // / 2 = 1, the second question, which takes entry 2 of the colour list; entry 0 is not
        // used by a question.
        EXPECT_EQ(m.color, colores[static_cast<std::size_t>(m.punto / 2 + 1)]) << "question " << m.punto / 2 + 1;
        // The mask removes the alpha byte that QImage returns with the pixel, leaving the three
        // colour bytes to compare.
        EXPECT_EQ(imagen.pixel(m.x, m.y + m.tam / 2) & 0xFFFFFF, ColorRgb(m.color)) << "point " << m.punto;
    }
    // The handler must be in place before the click, since the modal window opens and closes
    // inside it. Rows count from 0: row 2 goes to X and row 0 to Y, which yields the tab "D3-D1".
    AlAbrirModal([](QWidget* x) {
        auto* ejes = qobject_cast<TFormListaFactores*>(x);
        ASSERT_NE(ejes, nullptr);
        EXPECT_EQ(ejes->SrcList()->count(), 3) << "D1 to D3: what the analysis kept";
        ejes->SrcList()->setCurrentRow(2);
        ejes->BotonXClick();
        ejes->SrcList()->setCurrentRow(0);
        ejes->BotonYClick();
        ejes->AceptarClick();
    });
    w.Boton("btnGraficos")->click();
    ASSERT_EQ(w.PageControl1()->count(), 6);
    EXPECT_EQ(w.PageControl1()->tabText(5).toStdString(), "D3-D1");
    while (w.Mapas().Mapas().NumMapas() < kMaxMapasFactoriales) w.NuevoGrafico(false);
    // With the maximum already open, this click adds no page. The button is disabled by the
    // refused request, so it has to be clicked once more after the last map.
    w.Boton("btnGraficos")->click();
    EXPECT_FALSE(w.Boton("btnGraficos")->isEnabled()) << "ten maps: the request disables the button";
    EXPECT_EQ(w.PageControl1()->count(), 4 + kMaxMapasFactoriales);
}

TEST_F(AnacoMulPagUi, APrintedMapGoesOnWithItsListsOnAContinuationPage) {
    // Four copies of one question: every category coincides with three others.
    std::vector<int> v;
    // Each of the 10 shared codes puts four categories on one point, which makes 6 pairs, and 10 x
    // 6 gives the 60 entries expected below. Categories are numbered through the questions, ten
    // for A and then B from 11, so the first pair reads "1-11 (A.1-B.1)". D follows another rule
    // and keeps the questions from being all alike.
    for (const char* n : {"A", "B", "C", "E"}) v.push_back(Pregunta(n, 10, [](int r) { return r % 10 + 1; }));
    v.push_back(Pregunta("D", 3, [](int r) { return r * 7 % 3 + 1; }));
    const QString pdf = QString::fromStdString(Ruta("mca.pdf"));
    // The print file and the title have to be set before the print button is clicked, as the click
    // does the whole job.
    FijarArchivoImpresion(pdf);
    TFormAnacoMulPag w(*Pasada(v, true));
    w.show();
    ASSERT_GE(w.Mapas().MapaActivo()->multiples.size(), 60u);
    Titular(QStringLiteral("Marcas"));
    w.Boton("btnImprimir")->click();
    const QString impreso = TextoPdf(pdf);
    EXPECT_TRUE(impreso.contains(QStringLiteral("Correspondencias múltiple - Marcas"))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Gráfico de las dimensiones")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("Puntos superpuestos en el mapa")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("1-11 (A.1-B.1)")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("Continuación")));
    // The pages are computed again with default page metrics, the same sheet title and the paper
    // drawing, so that their number can be compared with the PDF.
    const MetricasPagina pagina;
    const TPaginaMapa& mapa = *w.Mapas().PaginaMapa(0);
    const std::size_t paginas = PaginasHojaFactorial(w.Mapas().Hoja(mapa, "Marcas"), w.Mapas().DibujoPapel(mapa),
                                                     pagina.PageWidth(), pagina.PageHeight(), pagina.PixelesPorPulgadaY())
                                    .size();
    EXPECT_GE(paginas, 2u) << "the lists go on past the first page";
    // The extracted text has one form feed per page, the last included, so the counts match
    // without adding one.
    EXPECT_EQ(impreso.count(QLatin1Char('\f')), static_cast<int>(paginas)) << "the printer's pages are the preview's";
    // Finding the last entry shows that the list was carried through to its end and not cut at a
    // page break.
    EXPECT_TRUE(impreso.contains(QString::fromStdString(w.Mapas().MapaActivo()->multiples.back())));
}

TEST_F(AnacoMulPagUi, TheMainWindowOpensNumbersAndClosesIt) {
    const std::vector<int> v = {Pregunta("MARCA", 3, [](int r) { return r % 3 + 1; }),
                                Pregunta("USO", 2, [](int r) { return r % 2 + 1; }),
                                Pregunta("ZONA", 2, [](int r) { return r % 5 == 0 ? 1 : 2; })};
    // The main window has to exist before the pass is opened, because the result window is looked
    // for in its document area.
    TFormPrinc principal;
    TPaginasAnacoMultiple* pasada = Pasada(v, false);
    // Retener and Soltar enclose the opening, so the test keeps its own hold on the pass until the
    // call has returned.
    pasada->Retener();
    ASSERT_TRUE(AbrirVentanaResultadoRegistrada(*pasada));
    pasada->Soltar();
    QMdiSubWindow* marco = nullptr;
    // The frame is recognised by the type of the widget inside it; qobject_cast gives null for
    // other windows.
    for (QMdiSubWindow* s : principal.AreaDocumentos()->subWindowList())
        if (qobject_cast<TFormAnacoMulPag*>(s->widget())) marco = s;
    ASSERT_NE(marco, nullptr);
    // A QPointer turns null when its widget is destroyed, whereas a plain pointer would dangle and
    // could not be tested after the close.
    QPointer<QWidget> w = marco->widget();
    // The comparison stops at the bracket, leaving the number that follows it free.
    EXPECT_TRUE(marco->windowTitle().startsWith(QStringLiteral("Análisis de correspondencia múltiple MARCA-ZONA - [")))
        << marco->windowTitle().toStdString();
    marco->close();
    // Closing may leave the deletion to the event loop. The loop gives it up to 20 rounds and ends
    // as soon as the widget is gone.
    for (int i = 0; i < 20 && w; ++i) QApplication::processEvents();
    EXPECT_TRUE(w.isNull()) << "the main window frees it";
    ColaTablasOffice().Instalar({});  // the main window's Office queue goes with it
}

}  // namespace
