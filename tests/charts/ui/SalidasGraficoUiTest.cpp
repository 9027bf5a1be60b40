// The charts of a chart window on paper and out of the window as a person
// meets them: the print dialog's layouts and pages, the print to a PDF file
// four charts to a page, the preview's pages and zoom, the results page,
// the Office queue under the export mask, chart files, the clipboard and
// the study's font; and the chart window of a table with statistics in cells.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "../../shell/ui/UiTestSupport.h"
#include "../LienzoGraficoPrueba.h"
#include "VentanasPrueba.h"
#include "charts/DibujoGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/FRGraTabEstCel.h"
#include "charts/ui/FRGraTabul.h"
#include "charts/ui/FRImprimirGraf.h"
#include "charts/ui/FRVisPreGraf.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "output/office/OfficeComun.h"
#include "output/ui/ImpresoraQt.h"
#include "platform/TempFolder.h"
#include "shell/RecordingShell.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/VentanasResultado.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "tables/ui/FRTablaEstCel.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/TabulacionEstCeldas.h"
#include "RutasPrueba.h"

namespace {

namespace fs = std::filesystem;

// Builds an entry from a variable's index and leaves its text as constructed; the overload by name
// builds on this one.
TEntradaTabula Entrada(int variable) {
    TEntradaTabula e;
    e.Item.Variable = variable;
    e.Item.Bases.Anadir(-1);
    return e;
}

// The name is looked up among the study's variables, so the demo study has to be open before this
// runs. The name also becomes the entry's text.
TEntradaTabula Entrada(const char* nombre) {
    TEntradaTabula e = Entrada(IndiceVariable(nombre));
    e.Texto = nombre;
    return e;
}

// SEXO by n row blocks of REGION and SEXO in turn: n cross frequency charts.
TTabulacion* TablaCruces(int n) {
    auto* t = new TTabulacion();
    TListaTabula filas;
    // Even positions take REGION and odd ones SEXO, so n = 5 gives REGION, SEXO, REGION, SEXO,
    // REGION.
    for (int i = 0; i < n; ++i) filas.push_back(Entrada(i % 2 ? "SEXO" : "REGION"));
    t->Definir({Entrada("SEXO")}, filas, -1, 0, false);
    // The title reaches the user's side: the tests below look for it in the headings of the
    // results, as in "Gráfico Cruces ...".
    t->Titulo = "Cruces";
    return t;
}

// The demo study's first coded variable by itself, with the mean and the
// maximum of its first numeric variable in the cells.
TTabulaEstCel* TablaEstCel() {
    // -1 stands for not found yet. The loop runs through all variables, but the "< 0" tests keep
    // the first match of each kind.
    int codificada = -1;
    int numerica = -1;
    for (int i = 0; i < EstudioActual().NumVariables(); ++i) {
        const TVariable* v = EstudioActual().Variable(i);
        if (codificada < 0 && v->NumCodigos() > 0) codificada = i;
        if (numerica < 0 && v->NumCodigos() == 0 && EstudioActual().TieneValoresNumericos(i)) numerica = i;
    }
    // The same coded variable serves as column and row, which leaves a single pair of variables to
    // chart.
    const TListaTabula columnas{Entrada(codificada)};
    const TListaTabula filas{Entrada(codificada)};
    TListaCeldasTabula celdas(1);
    // The order counts: first the variable, then its statistics. The numbers 2 and 3 come back as
    // EstadisticoActual in the last test, 2 for the mean and 3 for the maximum.
    for (int x : {numerica, 2, 3}) celdas[0].Anadir(x);
    auto* t = new TTabulaEstCel;
    t->MostrarProgreso = false;
    t->Calcular(columnas, filas, celdas, -1, 0, true);
    return t;
}

const RegistroVentanaPrueba kImprimirGraf("TformImprimirGraf", [](ContextoVentana&) {
    return std::make_unique<TformImprimirGraf>(nullptr, 5, QStringLiteral("Gráfico Cruces - [1]")); });
// The table is built inside the lambda, not when this constant is initialised at program start,
// because choosing its variables needs an open study.
const RegistroVentanaPrueba kGraTabEstCel("TformGraTabEstCel", [](ContextoVentana&) {
    return std::make_unique<TformGraTabEstCel>(*TablaEstCel()); });

// The preview owns the chart window it shows, hidden, so that both go together.
template <class Vista, class Ventana>
std::unique_ptr<QWidget> VistaConVentana(Ventana* ventana) {
    // The chart window must exist first, since the preview takes it by reference. Only then is it
    // made a child, which hands its deletion to Qt. Without the explicit hide, a child would
    // appear as soon as its parent is shown.
    auto vista = std::make_unique<Vista>(nullptr, *ventana);
    ventana->setParent(vista.get());
    ventana->hide();
    return vista;
}
const RegistroVentanaPrueba kVisPreGraf("TformVisPreGraf", [](ContextoVentana&) {
    return VistaConVentana<TformVisPreGraf>(new TformGraTabul(*TablaCruces(3))); });
const RegistroVentanaPrueba kVisPreGrafEstCel("TformVisPreGrafEstCel", [](ContextoVentana&) {
    return VistaConVentana<TformVisPreGrafEstCel>(new TformGraTabEstCel(*TablaEstCel())); });

// Notices are still recorded by the base class; only the opening of result windows is real. The
// cell statistics test needs that, as it looks for the table's window in the main window's area.
class ShellConVentanas : public RecordingShell {
public:
    bool AbrirVentanaResultado(TResultadoVentana& resultado) override {
        return AbrirVentanaResultadoRegistrada(resultado);
    }
};

// Non-white pixels of a part of a picture, every second pixel.
int Pintados(const QImage& imagen, const QRect& zona) {
    int n = 0;
    // The bounds are inclusive because QRect's bottom() and right() are the last row and column
    // inside the rectangle. The zone must lie within the picture.
    for (int y = zona.top(); y <= zona.bottom(); y += 2)
        for (int x = zona.left(); x <= zona.right(); x += 2) n += (imagen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

// The four quarters of a picture.
std::vector<QRect> Cuartos(const QImage& i) {
    // The order is upper left, upper right, lower left, lower right, with 4 pixels trimmed from
    // each side so that ink at a border is not charged to the neighbour. In a picture 248 wide, w
    // is 124: the left quarter covers columns 4 to 119 and the right one starts at 128.
    const int w = i.width() / 2;
    const int h = i.height() / 2;
    return {QRect(4, 4, w - 8, h - 8), QRect(w + 4, 4, w - 8, h - 8), QRect(4, h + 4, w - 8, h - 8),
            QRect(w + 4, h + 4, w - 8, h - 8)};
}

// Each test gets a recording shell, default settings and a main window on its own copy of the demo
// study. The shell is installed before the main window is built and removed after it is destroyed,
// so the window has it for its whole life.
class SalidasGraficoUi : public ShellUiTest {
protected:
    void SetUp() override {
        ShellUiTest::SetUp();
        instalado_ = std::make_unique<ScopedShell>(shell_);
        // The defaults are written before the main window is built, so that it starts from them.
        EscribirValoresPorDefecto(ClaveConfiguracion());
        const std::string demo = dir_ + "/demo.kcx";
        fs::copy_file(RutaDatosFuente() + "/demo.kcx", demo);
        principal_ = std::make_unique<TFormPrinc>();
        ASSERT_TRUE(principal_->AbrirEstudioFichero(QString::fromStdString(demo)));
    }
    void TearDown() override {
        // The print file is set outside the fixture by the PDF test; clearing it here also covers
        // a test that ended early on an ASSERT.
        FijarArchivoImpresion({});
        principal_.reset();
        instalado_.reset();
        ShellUiTest::TearDown();
    }
    // Keeps only the notices of type Error, in the order recorded, so questions put to the user do
    // not disturb the counts.
    std::vector<AvisoGrabado> Errores() const {
        std::vector<AvisoGrabado> e;
        for (const AvisoGrabado& a : shell_.Avisos())
            if (a.tipo == TipoAviso::Error) e.push_back(a);
        return e;
    }
    // What a shell command prints.
    static std::string Salida(const std::string& orden) {
        std::string s;
        // Error output is merged into the result, so a failed command leaves its message in the
        // text. The exit status is not returned; callers judge by the text or by the files
        // produced.
        FILE* f = ::popen((orden + " 2>&1").c_str(), "r");
        if (!f) return s;
        char bloque[4096];
        // Reads until fread gives 0, so output longer than one block is gathered whole. Each block
        // is appended by its length, as it has no terminating null.
        for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) s.append(bloque, n);
        ::pclose(f);
        return s;
    }

    ShellConVentanas shell_;
    std::unique_ptr<ScopedShell> instalado_;
    std::unique_ptr<TFormPrinc> principal_;
};

// First the layout buttons are checked against the number of charts, then each case fills in a
// dialog and accepts it. Pages the dialog returns are positions in the print run, while the
// interval is typed in printed page numbers.
TEST_F(SalidasGraficoUi, ThePrintDialogCountsPagesAndReadsIntervalsAsPrintedPageNumbers) {
    struct Botones {
        int graficos;
        bool uno, dos, cuatro;
    };
    for (const Botones b : {Botones{1, false, false, false}, Botones{3, true, true, false}, Botones{4, true, true, true}}) {
        TformImprimirGraf d(nullptr, b.graficos, QStringLiteral("Gráfico X"));
        // The dialog is never shown, so isVisible() would be false for every button; isHidden()
        // tells which ones were hidden on purpose.
        EXPECT_EQ(!d.btnImp1Graf()->isHidden(), b.uno) << b.graficos;
        EXPECT_EQ(!d.btnImp2Graf()->isHidden(), b.dos) << b.graficos;
        EXPECT_EQ(!d.btnImp4Graf()->isHidden(), b.cuatro) << b.graficos;
        // One chart a page is the starting layout, so pages and charts are equal in number.
        EXPECT_EQ(d.LabelNumPag()->text(), QStringLiteral("Número de páginas: %1").arg(b.graficos));
        EXPECT_TRUE(d.btnImp1Graf()->isChecked());
    }

    // A null error marks a case that must be accepted; otherwise the error and its caption are
    // compared and the page list is not looked at.
    struct Caso {
        const char* nombre;
        int graficos, porPagina, primera;
        const char* intervalo;  // null: every page
        std::vector<int> paginas;
        const char* error;  // with its caption
        const char* caption;
    };
    // Pages round up: 5 charts at two a page need 3. With first page 3, four pages are numbered 3
    // to 6, so "3_4" means positions 1 and 2, while "1,2" lies before the first number and selects
    // nothing. "3_" over 8 charts at two a page runs to page 4.
    const Caso casos[] = {
        {"five at two a page", 5, 2, 1, nullptr, {1, 2, 3}, nullptr, nullptr},
        {"five at four a page", 5, 4, 1, nullptr, {1, 2}, nullptr, nullptr},
        {"3_4 from the first page 3", 4, 1, 3, "3_4", {1, 2}, nullptr, nullptr},
        {"1,2 from the first page 3", 4, 1, 3, "1,2", {}, "Debe introducir alguna página correcta en el intervalo",
         "Imprimir"},
        {"4,2 keeps its order", 4, 1, 1, "4,2", {4, 2}, nullptr, nullptr},
        {"an open low end starts at the first page", 4, 1, 1, "_2", {1, 2}, nullptr, nullptr},
        {"an open high end stops at the last page", 8, 2, 1, "3_", {3, 4}, nullptr, nullptr},
        {"text that does not read", 4, 1, 1, "dos", {}, "Los intervalos de páginas no son correctos", "Gráfico X"},
        {"a window without charts", 0, 1, 1, nullptr, {}, "Debe introducir alguna página correcta en el intervalo",
         "Imprimir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Notices from the previous case are dropped, since the checks expect exactly one error or
        // none.
        shell_.Limpiar();
        EstudioActual().Opciones.PriPag = c.primera;
        TformImprimirGraf d(nullptr, c.graficos, QStringLiteral("Gráfico X"));
        // One a page needs no click, being already checked in a new dialog.
        if (c.porPagina == 2) d.btnImp2Graf()->click();
        if (c.porPagina == 4) d.btnImp4Graf()->click();
        EXPECT_EQ(d.GraficosPorPagina(), c.porPagina);
        if (c.intervalo) {
            d.radioIntervalo()->setChecked(true);
            // The cases are written with commas, but the dialog expects the workspace's list
            // separator: where that is a semicolon, "4,2" is typed as "4;2".
            d.editIntervalo()->setText(
                QString::fromUtf8(c.intervalo).replace(QLatin1Char(','), QLatin1Char(CurrentWorkspace().Regional.list)));
        }
        // The slot is called directly, without running the dialog. A refused dialog keeps its
        // initial result, which is not Accepted.
        d.btnAceptarClick();
        if (c.error) {
            ASSERT_EQ(Errores().size(), 1u);
            EXPECT_EQ(Errores()[0].texto, c.error);
            EXPECT_EQ(Errores()[0].titulo, c.caption);
            EXPECT_NE(d.result(), QDialog::Accepted);
        } else {
            EXPECT_TRUE(Errores().empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(d.Paginas(), c.paginas);
        }
    }
}

TEST_F(SalidasGraficoUi, FiveChartsPrintFourToAPageOnTwoPdfPagesBackToTheSelectedOne) {
    TformGraTabul v(*TablaCruces(5));
    ASSERT_EQ(v.NumEntradas(), 5);
    // The selected chart is neither the first nor the last, so a print that left the window on
    // either end would be noticed.
    v.SeleccionarEntrada(2);
    const std::string pdf = dir_ + "/graficos.pdf";
    FijarArchivoImpresion(QString::fromStdString(pdf));
    // The handler is set before Imprimir, because the modal dialog blocks that call until it is
    // closed from here.
    AlAbrirModal([](QWidget* w) {
        auto* d = qobject_cast<TformImprimirGraf*>(w);
        ASSERT_NE(d, nullptr);
        d->btnImp4Graf()->click();
        EXPECT_EQ(d->LabelNumPag()->text(), QStringLiteral("Número de páginas: 2"));
        d->btnAceptarClick();
    });
    bool preguntar = false;
    v.Imprimir(preguntar);
    EXPECT_EQ(v.EntradaSeleccionada(), 2);
    // The title is compared as well as the index, so the chart itself must be back, not just the
    // selection.
    EXPECT_EQ(v.grafico()->Control().GetTitle(2), v.Entradas()[2].texto);
    ASSERT_TRUE(fs::exists(pdf));
    // The match includes the column spacing of pdfinfo's output.
    EXPECT_NE(Salida("pdfinfo '" + pdf + "'").find("Pages:           2"), std::string::npos);
    // pdftoppm appends "-1" and "-2" to the given prefix. Its output is ignored, since a failure
    // shows up as a null image below.
    Salida("pdftoppm -r 30 -png '" + pdf + "' '" + dir_ + "/pagina'");
    const QImage uno(QString::fromStdString(dir_ + "/pagina-1.png"));
    const QImage dos(QString::fromStdString(dir_ + "/pagina-2.png"));
    ASSERT_FALSE(uno.isNull());
    ASSERT_FALSE(dos.isNull());
    for (const QRect& zona : Cuartos(uno)) EXPECT_GT(Pintados(uno, zona), 20);
    const auto cuartos = Cuartos(dos);
    EXPECT_GT(Pintados(dos, cuartos[0]), 20);
    // The fifth chart falls in the first quarter of page 2; the other three must hold no ink at
    // all.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Pintados(dos, cuartos[static_cast<std::size_t>(i)]), 0) << i;
}

TEST_F(SalidasGraficoUi, ThePreviewLaysChartsOutPagesThroughThemZoomsAndScrolls) {
    TformGraTabul v(*TablaCruces(5));
    v.SeleccionarEntrada(3);
    // The checks run inside VistaPrevia, while the preview is open, so v can be captured by
    // reference.
    AlAbrirModal([&v](QWidget* w) {
        auto* p = qobject_cast<TformVisPreGraf*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->windowTitle().startsWith(QStringLiteral("Visualización preliminar de gráficos: ")));
        EXPECT_EQ(p->panelNumPag()->text(), QStringLiteral("1/5"));
        EXPECT_TRUE(p->btnImp4Graf()->isEnabled());
        p->btnImp4Graf()->click();
        EXPECT_EQ(p->panelNumPag()->text(), QStringLiteral("1/2"));
        QKeyEvent fin(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(p, &fin);
        EXPECT_EQ(p->panelNumPag()->text(), QStringLiteral("2/2"));
        // Next page on the last page must leave it there.
        p->btnPagSigClick();
        EXPECT_EQ(p->PaginaActual(), 2);
        // Page 2 holds chart 4 alone in its upper-left quarter.
        const QImage pagina = p->paintboxPagina()->grab().toImage();
        const auto cuartos = Cuartos(pagina);
        EXPECT_GT(Pintados(pagina, cuartos[0]), 20);
        for (int i = 1; i < 4; ++i) EXPECT_EQ(Pintados(pagina, cuartos[static_cast<std::size_t>(i)]), 0) << i;
        // Drawing the preview moves the window's own selection, here to index 4, the fifth chart.
        // The check after VistaPrevia sees that it returns to 3.
        EXPECT_EQ(v.EntradaSeleccionada(), 4);

        EXPECT_FALSE(p->scrollbarVer()->isEnabled());
        // The height before any zoom is the unit for the comparison below.
        const int alto = p->paintboxPagina()->height();
        // Ten clicks go past the top level, so the zoom must stop at 8, where the page is five
        // times its first height. The tolerance of 5 pixels allows for rounding.
        for (int i = 0; i < 10; ++i) p->btnAmpTamClick();
        EXPECT_EQ(p->Nivel(), 8);
        EXPECT_NEAR(p->paintboxPagina()->height(), 5 * alto, 5);
        EXPECT_TRUE(p->scrollbarVer()->isEnabled());
        QKeyEvent abajo(QEvent::KeyPress, Qt::Key_Down, Qt::ControlModifier);
        QApplication::sendEvent(p, &abajo);
        EXPECT_EQ(p->scrollbarVer()->value(), 9);
        // The page moves up by a tenth of its height per scroll step, with whole-number division,
        // from a margin of 5. A page 1000 high at step 9 sits at 5 - 900 = -895.
        EXPECT_EQ(p->paintboxPagina()->y(), 5 - 9 * (p->paintboxPagina()->height() / 10));
        QKeyEvent izquierda(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(p, &izquierda);
        // The bar is already at its low end, so Left must not take it below 0.
        EXPECT_EQ(p->scrollbarHor()->value(), 0);
        // Closing the dialog is what lets VistaPrevia return.
        p->accept();
    });
    v.VistaPrevia();
    EXPECT_EQ(v.EntradaSeleccionada(), 3);
}

TEST_F(SalidasGraficoUi, ChartsGoToTheResultsOneOrAllUnderTheirTitles) {
    TformGraTabul v(*TablaCruces(3));
    v.SeleccionarEntrada(1);
    // Counts are taken relative to this one: the button adds 1 picture, the answer yes adds all 3
    // charts for 4, and the answer no adds just the current one for 5.
    const std::size_t antes = Resultados().Imagenes().size();
    v.btnInsGraClick();
    const std::string titulo = "Gráfico Cruces " + v.Entradas()[1].texto;
    EXPECT_NE(Resultados().Texto().find(titulo), std::string::npos) << titulo;
    EXPECT_EQ(Resultados().Imagenes().size(), antes + 1);

    // The answer has to be queued before the call, because PasarAlInforme asks while it runs.
    shell_.AgregarRespuesta(kRespuestaSi);
    v.PasarAlInforme();
    ASSERT_FALSE(shell_.Avisos().empty());
    EXPECT_EQ(shell_.Avisos().back().titulo, "Pasar al Informe");
    EXPECT_EQ(shell_.Avisos().back().texto,
              "Se va a exportar al Informe el gráfico actual.\n¿Desea pasar también los demás gráficos?");
    EXPECT_EQ(Resultados().Imagenes().size(), antes + 4);
    for (const EntradaGraficoTabla& e : v.Entradas())
        EXPECT_NE(Resultados().Texto().find("Gráfico Cruces " + e.texto), std::string::npos) << e.texto;
    EXPECT_EQ(v.EntradaSeleccionada(), 1);
    shell_.AgregarRespuesta(kRespuestaNo);
    v.PasarAlInforme();
    EXPECT_EQ(Resultados().Imagenes().size(), antes + 5);
}

TEST_F(SalidasGraficoUi, TheQueueTakesEachCrossChartInTheMaskViewsAndRestoresTheView) {
    TformGraTabul v(*TablaCruces(2));
    // A chart other than the first and a view other than absolutes are chosen, so that a missing
    // restore after the export would show.
    v.SeleccionarEntrada(1);
    v.btnVer()->click();
    struct Caso {
        int mascara;
        int imagenes;
    };
    // Pictures are charts times bits set: mask 0 gives 0, mask 5 has two bits and gives 2 x 2 = 4,
    // mask 15 has four and gives 2 x 4 = 8.
    for (const Caso c : {Caso{0, 0}, Caso{5, 4}, Caso{15, 8}}) {
        SCOPED_TRACE(c.mascara);
        EstudioActual().Opciones.ContenidoExpOffice = static_cast<std::uint8_t>(c.mascara);
        // The queue starts afresh for each mask, so the counts do not add up from case to case.
        IniciarColaOffice();
        EjecutarComandoVentana(&v, ComandoVentana::ExportarWord);
        EXPECT_EQ(NumeroElementosColaOffice(), c.imagenes);
        EXPECT_TRUE(TformGraTabul::BotonActivo(v.btnVer()));
        EXPECT_FALSE(TformGraTabul::BotonActivo(v.btnAbs()));
        EXPECT_EQ(v.EntradaSeleccionada(), 1);
        EXPECT_EQ(v.grafico()->Control().GetTitle(0), "% Verticales");
    }
    // Mask 5 sends absolutes then horizontal percentages of each chart into a document.
    EstudioActual().Opciones.ContenidoExpOffice = 5;
    IniciarColaOffice();
    EjecutarComandoVentana(&v, ComandoVentana::ExportarWord);
    // The temporary pictures are listed while the queue still needs them, so that their removal
    // can be checked by name after the export. The rfind at position 0 tests for a name beginning
    // with "~temp".
    std::vector<std::string> temporales;
    for (const auto& f : fs::directory_iterator(CarpetaTemporal()))
        if (f.path().filename().string().rfind("~temp", 0) == 0) temporales.push_back(f.path().string());
    EXPECT_EQ(temporales.size(), 4u);
    AsignarCarpetaOffice(dir_ + "/");
    ASSERT_TRUE(ExportarColaOffice(AplicacionOffice::Word));
    ASSERT_EQ(FicherosCreados().size(), 1u);
    const std::string docx = FicherosCreados()[0].ruta;
    // grep -c prints the number of matching lines and a line end, hence "4\n": one line for each
    // picture in the package.
    const std::string leido = Salida("unzip -l '" + docx + "' | grep -c 'word/media/'");
    EXPECT_EQ(leido, "4\n");
    const std::string texto = Salida("unzip -p '" + docx + "' word/document.xml");
    EXPECT_NE(texto.find(v.Entradas()[0].texto), std::string::npos);
    for (const std::string& t : temporales) EXPECT_FALSE(fs::exists(t)) << t;
    VaciarFicherosCreados();
    AsignarCarpetaOffice("");
}

TEST_F(SalidasGraficoUi, ChartFilesTakeTheNextFreeNumberAndANonWritableFolderIsNamed) {
    TformGraTabul v(*TablaCruces(2));
    v.SeleccionarEntrada(1);
    // Number 0 is taken in advance, so the two charts must go to graf_1.chd and graf_2.chd, and
    // this file must keep its text. The ".xyz" ending does not survive in the names.
    std::ofstream(dir_ + "/graf_0.chd") << "taken";
    ASSERT_TRUE(v.GuardarGraficosComo(dir_ + "/graf.xyz"));
    EXPECT_EQ(v.EntradaSeleccionada(), 1);
    std::ifstream tomado(dir_ + "/graf_0.chd");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tomado), {}), "taken");
    // Chart k is read back from file k + 1, and its title shows that the charts were saved in
    // order.
    for (int k = 0; k < 2; ++k) {
        TChartFXCS g;
        std::string error;
        ASSERT_TRUE(AbrirFicheroGrafico(dir_ + "/graf_" + std::to_string(k + 1) + ".chd", g, error)) << error;
        EXPECT_EQ(g.GetTitle(2), v.Entradas()[static_cast<std::size_t>(k)].texto);
    }

    // A folder no file can be made in, even by the superuser: a plain file's name.
    const std::string cerrada = dir_ + "/fichero";
    std::ofstream(cerrada) << "x";
    EXPECT_FALSE(v.GuardarGraficosComo(cerrada + "/graf"));
    // The message names the folder only, without the "graf" part of the name.
    ASSERT_EQ(Errores().size(), 1u);
    EXPECT_EQ(Errores()[0].texto, "No se puede crear un fichero en la carpeta " + cerrada);
    EXPECT_EQ(v.EntradaSeleccionada(), 1);
}

// The save offers the picture beside the chart files; a ".png" name writes
// one picture of the chart shown, as the toolbar's bitmap export does.
TEST_F(SalidasGraficoUi, TheSaveWritesOnePictureForANameEndingInPng) {
    TformGraTabul v(*TablaCruces(2));
    v.SeleccionarEntrada(1);
    QStringList filtros;
    AlAbrirModal([&](QWidget* w) {
        auto* dialogo = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialogo, nullptr);
        // The filters are copied out here because the dialog is not at hand once GuardarGraficos
        // has returned.
        filtros = dialogo->nameFilters();
        dialogo->selectFile(QString::fromStdString(dir_ + "/grafico1.png"));
        // accept() is protected in QFileDialog but public in QDialog. The cast makes the call
        // legal, and being virtual it still runs the file dialog's own version.
        static_cast<QDialog*>(dialogo)->accept();
    });
    v.GuardarGraficos();
    EXPECT_EQ(filtros.size(), 2) << filtros.join(u'|').toStdString();
    EXPECT_TRUE(filtros.join(u'|').contains(QStringLiteral("*.png")));
    std::vector<std::string> escritos;
    for (const auto& e : fs::directory_iterator(dir_))
        if (e.path().extension() == ".png" || e.path().extension() == ".chd") escritos.push_back(e.path().filename());
    // Chart files are collected too, so a ".chd" written beside the picture would fail this. With
    // a single name expected, the unspecified order of the directory listing does not matter.
    EXPECT_EQ(escritos, std::vector<std::string>{"grafico1.png"});
    const QImage imagen(QString::fromStdString(dir_ + "/grafico1.png"));
    ASSERT_FALSE(imagen.isNull());
    EXPECT_EQ(imagen.size(), v.grafico()->TamanoGrafico());
    EXPECT_EQ(v.EntradaSeleccionada(), 1);
}

TEST_F(SalidasGraficoUi, CopyPutsThePictureOnTheClipboardAndTheStudyFontReachesEveryElement) {
    TformGraTabul v(*TablaCruces(1));
    // The clipboard is shared, so it is emptied first; otherwise a picture left by something else
    // could pass the check.
    QApplication::clipboard()->clear();
    EjecutarComandoVentana(&v, ComandoVentana::Copiar);
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EstudioActual().Opciones.FontNom = "Times New Roman";
    EjecutarComandoVentana(&v, ComandoVentana::Fuente);
    // The mask singles out the family bits, so other bits of the attribute may differ between
    // elements.
    for (const FuenteGrafico& f : v.grafico()->Control().Fuentes) EXPECT_EQ(f.atributo & kMascaraFamilia, 0x90000);
}

// What the chart paints: every text drawn.
bool Pinta(const ChartWidget& g, const std::string& texto) {
    // The chart is drawn on a test canvas that keeps the texts, so no pixels have to be read.
    LienzoGraficoPrueba lienzo;
    DibujarGrafico(g.Control(), lienzo, {0, 0, 800, 600});
    return lienzo.HayTexto(texto);
}

TEST_F(SalidasGraficoUi, TheCellStatisticsChartOpensFromItsTableAndDrawsPairsUnderStatistics) {
    TTabulaEstCel* t = TablaEstCel();
    ASSERT_TRUE(MostrarVentanaResultado(*t));
    TformTablaEstCel* tabla = nullptr;
    // Windows are told apart by the class of their content, as the area may hold others.
    for (QMdiSubWindow* s : principal_->AreaDocumentos()->subWindowList())
        if (auto* w = dynamic_cast<TformTablaEstCel*>(s->widget())) tabla = w;
    ASSERT_NE(tabla, nullptr);
    tabla->findChild<QPushButton*>(QStringLiteral("btnGraficos"))->click();
    ASSERT_NE(principal_->UltimaVentanaGrafico(), nullptr);
    auto* v = qobject_cast<TformGraTabEstCel*>(principal_->UltimaVentanaGrafico()->widget());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(principal_->UltimaVentanaGrafico()->windowTitle().startsWith(
        QString::fromStdString("Gráfico " + t->Titulo + " - [")));
    ASSERT_EQ(v->comboVar()->count(), 1);
    ASSERT_EQ(v->comboEst()->count(), 2);
    // One pair of variables and two statistics make 1 x 2 = 2 charts.
    EXPECT_EQ(v->NumEntradas(), 2);
    const std::string par = v->comboVar()->itemText(0).toStdString();
    // This is a reference to the window's control, so the later title checks see each change of
    // view without fetching it again.
    const TChartFXCS& g = v->grafico()->Control();
    EXPECT_EQ(g.GetTitle(2), par);
    EXPECT_TRUE(Pinta(*v->grafico(), par));
    EXPECT_TRUE(Pinta(*v->grafico(), "Absolutos"));
    EXPECT_TRUE(v->comboEst()->itemText(0).startsWith(QStringLiteral("Media de ")));
    EXPECT_EQ(t->EstadisticoActual, 2);

    v->btnVer()->click();
    EXPECT_TRUE(MarcoGrafico::BotonMarcado(v->btnVer()));
    EXPECT_EQ(g.GetTitle(0), "% Verticales");
    EXPECT_TRUE(Pinta(*v->grafico(), "% Verticales"));
    // Another statistic goes back to absolutes; the maximum has no percentages.
    v->comboEst()->setCurrentIndex(1);
    EXPECT_TRUE(MarcoGrafico::BotonMarcado(v->btnAbs()));
    EXPECT_EQ(g.GetTitle(0), "Absolutos");
    EXPECT_EQ(t->EstadisticoActual, 3);
    EXPECT_FALSE(v->btnVer()->isEnabled());
    // The call goes round the disabled button, so the method itself has to refuse the view and
    // leave absolutes marked.
    v->VistaClick(VistaEstCel::Verticales);
    EXPECT_TRUE(MarcoGrafico::BotonMarcado(v->btnAbs()));

    // The preview draws every chart in absolutes and gives the window its chart back.
    v->comboEst()->setCurrentIndex(0);
    // Horizontal percentages are selected first, so the absolutes found inside the preview can
    // only come from the preview's own drawing.
    v->btnHor()->click();
    AlAbrirModal([v](QWidget* w) {
        auto* p = qobject_cast<TformVisPreGrafEstCel*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->panelNumPag()->text(), QStringLiteral("1/2"));
        p->btnUltPagClick();
        // grab() paints the page at once, so the selection and title below are those of the last
        // chart drawn.
        p->paintboxPagina()->grab();
        EXPECT_EQ(v->EntradaSeleccionada(), 1);
        EXPECT_EQ(v->grafico()->Control().GetTitle(0), "Absolutos");
        p->accept();
    });
    v->VistaPrevia();
    EXPECT_EQ(v->EntradaSeleccionada(), 0);

    // The table window goes; the chart keeps its table.
    principal_->CerrarVentanaResultado(principal_->UltimaVentanaTabla());
    // With the table's window closed, one use is left, the chart window's. The table must
    // therefore outlive the window it was opened from.
    EXPECT_EQ(v->Tabla().NumUsos, 1);
    // Closing the window ends the use of v and g; nothing below touches them.
    principal_->CerrarVentanaResultado(principal_->UltimaVentanaGrafico());
    EXPECT_EQ(principal_->UltimaVentanaGrafico(), nullptr);
}

}  // namespace
