/*
 * Drives the chart widget through real Qt windows and judges what it paints mostly by counting
 * pixels of exact colours in an image. The shared fixture writes default settings and creates a
 * study before each test, and records the program's notices in a shell whose list the tests read
 * back. Most tests fill a chart with the same small data set, change one aspect of it and then
 * paint, print, export or edit it. The printing tests turn the PDF back into pixels or text with
 * external tools and skip themselves where those are not installed.
 */
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTableWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "VentanasPrueba.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/FicheroGrafico.h"
#include "charts/ui/ChartWidget.h"
#include "charts/ui/EditorValoresGrafico.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "platform/Files.h"
#include "shell/RecordingShell.h"
#include "study/EstudioActual.h"

namespace {

// Registered while the program's constants are initialised. The building sits in the lambda
// because a widget needs a running QApplication, which does not exist yet at that point.
const RegistroVentanaPrueba kChartWidget("ChartWidget", [](ContextoVentana&) {
    auto g = std::make_unique<ChartWidget>();
    ConfigurarGrafico(g->Control(), true, true);
    return g;
});
const RegistroVentanaPrueba kEditorValores("EditorValoresGrafico", [](ContextoVentana&) {
    // Static, so that the chart is still alive after the lambda has returned the editor built on
    // it; a local chart would already be destroyed when the editor is used.
    static TChartFXCS g;
    g.OpenDataEx(kCanalValores, 2, 3);
    return std::make_unique<EditorValoresGrafico>(g);
});

// Red, green and blue as the program's colour values (red in the low byte).
constexpr std::int32_t kRojo = 0x0000FF;
constexpr std::int32_t kVerde = 0x00FF00;
// The pixel checks use Qt's order instead, with red in the high byte: 0xFF0000 is blue here but
// red in a call to Cuenta.
constexpr std::int32_t kAzul = 0xFF0000;

class GraficoUi : public ShellUiTest {
protected:
    void SetUp() override {
        // The base set-up comes first; the default settings are then written before the study is
        // created, so a study made here starts from known values.
        ShellUiTest::SetUp();
        EscribirValoresPorDefecto(ClaveConfiguracion());
        CrearEstudio();
    }
    void TearDown() override {
        // Clears the print file a test may have set, so that the next test does not print into it.
        // TearDown also runs after a failed ASSERT, which is why the reset is here and not at the
        // end of a test.
        FijarArchivoImpresion({});
        ShellUiTest::TearDown();
    }
    // Three series over five points with pure colours on white.
    static void Llenar(TChartFXCS& g) {
        g.OpenDataEx(kCanalValores, 4, 5);
        for (int s = 0; s < 4; ++s) {
            g.FijarLeyendaSerie(s, "Serie " + std::to_string(s));
            // Rotates the same five steps through the series and lifts each series by 3, so the
            // lines cross without coinciding. Series 0 gets 20, 30, 40, 50, 60; series 1 gets 33,
            // 43, 53, 63, 23. All the values lie between 20 and 69.
            for (int p = 0; p < 5; ++p) g.FijarValor(s, p, 20.0 + 10 * ((p + s) % 5) + 3 * s);
        }
        for (int p = 0; p < 5; ++p) g.FijarLeyendaPunto(p, "P" + std::to_string(p));
        g.CloseData(kCanalValores);
        g.Colores[0] = kRojo;
        g.Colores[1] = kVerde;
        g.Colores[2] = kAzul;
        // Red and green bytes full, so yellow: it adds to neither the pure red count nor the pure
        // green one.
        g.Colores[3] = 0x00FFFF;
        g.RGBBk = 0xFFFFFF;
        g.SetTitle(2, "Ventas");
    }
    // Compares without the alpha byte and counts exact matches only. A pixel blended by smoothing
    // does not count, so a result is a lower limit for the painted area.
    static int Cuenta(const QImage& im, QRgb color) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += (im.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
        return n;
    }
    RecordingShell shell_;
    // Declared after shell_ because it refers to it: members are destroyed in reverse order, so
    // the scope ends while the shell still exists.
    ScopedShell scoped_{shell_};
};

TEST_F(GraficoUi, EveryGalleryPaintsItsSeriesInTheirColours) {
    for (int galeria : GaleriasGrafico()) {
        for (bool tresD : {false, true}) {
            // A new widget for each gallery and depth, so nothing set for one combination reaches
            // the next.
            ChartWidget w;
            Llenar(w.Control());
            w.Control().Gallery = galeria;
            w.Control().Chart3D = tresD;
            const QImage im = w.Imagen(480, 360);
            const int rojos = Cuenta(im, 0xFF0000);
            const int verdes = Cuenta(im, 0x00FF00);
            // For these galleries only the red of series 0 is required. The others must show
            // series 1 in green as well.
            const bool unaSerie = galeria == kGalTarta || galeria == kGalDonut || galeria == kGalPareto ||
                                  galeria == kGalBursatil || galeria == kGalCandelabro || galeria == kGalBurbujas;
            if (galeria == kGalSuperficie || galeria == kGalContorno) {
                // Surface and contour are not checked for series colours, only for enough paint
                // that is not white: more than 40,000 of the 172,800 pixels asked for.
                EXPECT_GT(im.width() * im.height() - Cuenta(im, 0xFFFFFF), 40000) << galeria;
            } else {
                EXPECT_GT(rojos, 25) << galeria << (tresD ? " 3D" : "");
                if (!unaSerie) {
                    EXPECT_GT(verdes, 25) << galeria << (tresD ? " 3D" : "");
                }
            }
            if (galeria == kGalBarras) {
                EXPECT_GT(rojos, 1000) << "bars are filled";
            }
        }
    }
}

TEST_F(GraficoUi, NothingIsPaintedOutsideTheRectangle) {
    for (int galeria : GaleriasGrafico()) {
        TChartFXCS g;
        Llenar(g);
        ConfigurarGrafico(g, true, true);
        g.Gallery = galeria;
        // Alternates the depth by the parity of the gallery code, so each gallery is tried once,
        // either flat or in 3D.
        g.Chart3D = galeria % 2 == 0;
        QImage im(500, 400, QImage::Format_RGB32);
        // Magenta marks what was not painted: any pixel outside the rectangle that has lost it was
        // touched.
        im.fill(QColor(255, 0, 255));
        {
            // The inner block ends the painter before the image is read back. The rectangle is
            // given as left, top, right and bottom, with the last two outside it: x runs from 50
            // to 449 and y from 40 to 339.
            QPainter p(&im);
            LienzoQt lienzo(&p);
            PintarGrafico(g, lienzo, {50, 40, 450, 340});
        }
        int fuera = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((x < 50 || x >= 450 || y < 40 || y >= 340) && (im.pixel(x, y) & 0xFFFFFF) != 0xFF00FF) ++fuera;
        EXPECT_EQ(fuera, 0) << galeria;
        // A point ten pixels in from the top left corner must show the chart's background. Without
        // this check a chart that painted nothing would pass.
        EXPECT_EQ(im.pixel(60, 50) & 0xFFFFFF, ColorRgb(g.RGBBk)) << galeria;
    }
}

TEST_F(GraficoUi, ThePrintedPageCarriesTheChartInsideTheMargins) {
    // QProcess::execute gives a negative result when the program cannot be started or crashes.
    // Whatever exit code the tool itself returns for -v does not skip the test.
    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0) GTEST_SKIP() << "pdftoppm is missing";
    TPropietats& o = EstudioActual().Opciones;
    o.MarEsq = o.MarDre = o.MarSup = o.MarInf = 2.0F;
    ChartWidget w;
    Llenar(w.Control());
    ConfigurarGrafico(w.Control(), true, true);
    // Pure red and white are set after ConfigurarGrafico, so the scan below finds them whatever
    // that call does to the colours.
    w.Control().Colores[0] = kRojo;
    w.Control().RGBBk = 0xFFFFFF;
    const QString pdf = QString::fromStdString(dir_ + "/grafico.pdf");
    FijarArchivoImpresion(pdf);
    ASSERT_TRUE(ImprimirGrafico(w.Control(), w.Control().GetTitle(2)));
    const QString png = QString::fromStdString(dir_ + "/pagina");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                                                   QStringLiteral("-singlefile"), pdf, png});
    // With -singlefile the tool adds no page number to the name, so the picture is exactly the
    // given root plus .png.
    const QImage im(png + QStringLiteral(".png"));
    ASSERT_FALSE(im.isNull());
    int rojos = 0;
    int rojosEnMargen = 0;
    // 2 cm margins on the page at 30 dots per inch are about 23 pixels.
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            // Accepts near reds, since rendering the page at a low resolution blends the edges of
            // the bars.
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                ++rojos;
                // 2 cm at 30 dots per inch is 2 / 2.54 * 30 = 23.6 pixels; testing 20 leaves a few
                // pixels for rounding and blended edges.
                if (x < 20 || y < 20 || x >= im.width() - 20 || y >= im.height() - 20) ++rojosEnMargen;
            }
        }
    EXPECT_GT(rojos, 200);
    EXPECT_EQ(rojosEnMargen, 0);
    EXPECT_TRUE(shell_.Avisos().empty());
}

// With no printer installed a chart prints through the same printer choice
// as the tables: the PDF printer asks for its file; a cancelled choice prints
// nothing and says nothing.
TEST_F(GraficoUi, WithoutAPrinterAChartPrintsToAPdfTheUserNames) {
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer installed";
    if (QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) < 0) GTEST_SKIP() << "pdftotext is missing";
    ChartWidget w;
    Llenar(w.Control());
    ConfigurarGrafico(w.Control(), true, true);
    const QString pdf = QString::fromStdString(dir_ + "/grafico sin impresora.pdf");
    // Arms the answer to the next modal dialog. It has to be called before printing, because the
    // print call does not return until the dialog is closed. An empty name cancels the dialog.
    const auto responder = [](const QString& fichero) {
        AlAbrirModal([fichero](QWidget* v) {
            auto* dialogo = qobject_cast<QFileDialog*>(v);
            ASSERT_NE(dialogo, nullptr);
            if (fichero.isEmpty()) return dialogo->reject();
            dialogo->selectFile(fichero);
            // QFileDialog::accept is protected. Through the QDialog base the call is public and,
            // being virtual, still runs the file dialog's own version.
            static_cast<QDialog*>(dialogo)->accept();
        });
    };
    responder({});
    EXPECT_FALSE(ImprimirGrafico(w.Control(), "Ventas"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(shell_.Avisos().empty());
    responder(pdf);
    ASSERT_TRUE(ImprimirGrafico(w.Control(), "Ventas"));
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString paginas = QString::fromUtf8(texto.readAllStandardOutput());
    // One text from each part of the chart: the title, a series legend and the legend of the last
    // of the five points.
    for (const char* visto : {"Ventas", "Serie 0", "P4"})
        EXPECT_TRUE(paginas.contains(QString::fromUtf8(visto))) << visto << "\n" << paginas.toStdString();
    EXPECT_TRUE(shell_.Avisos().empty());
}

TEST_F(GraficoUi, TheToolBarHidesTheItemsTheSetUpHides) {
    ChartWidget w;
    ConfigurarGrafico(w.Control(), true, true);
    w.Actualizar();
    // Looks among the bar's actions first and then among its child widgets by their text property.
    // A text found nowhere gives false, the same as a hidden item.
    const auto visible = [&](const QString& texto) {
        for (QAction* a : w.findChild<QToolBar*>(QStringLiteral("barraGrafico"))->actions())
            if (a->text() == texto) return a->isVisible();
        for (QWidget* b : w.findChild<QToolBar*>(QStringLiteral("barraGrafico"))->findChildren<QWidget*>())
            if (b->property("text").toString() == texto) return b->isVisible();
        return false;
    };
    EXPECT_FALSE(visible(QStringLiteral("Editor de datos")));
    EXPECT_TRUE(visible(QStringLiteral("Copiar")));
    EXPECT_TRUE(visible(QStringLiteral("3D")));
    // A change to the bar's settings reaches the real tool bar at the next Actualizar, so each
    // change here is followed by one.
    w.Control().ToolBars[0].FijarItem(kBarraEditor, true);
    w.Actualizar();
    EXPECT_TRUE(visible(QStringLiteral("Editor de datos")));
    w.Control().ToolBars[0].Visible = false;
    w.Actualizar();
    // Asks isHidden because the window is never shown: isVisible would be false for the bar in any
    // case and would prove nothing.
    EXPECT_TRUE(w.findChild<QToolBar*>(QStringLiteral("barraGrafico"))->isHidden());
}

TEST_F(GraficoUi, AColourOrPatternDroppedOnABarGoesToItsSeries) {
    ChartWidget w;
    Llenar(w.Control());
    w.resize(600, 420);
    w.show();
    // The layout must be settled before the area is grabbed, since positions found in the picture
    // are used as drop points.
    QApplication::processEvents();
    QWidget* area = w.findChild<QWidget*>(QStringLiteral("areaGrafico"));
    ASSERT_NE(area, nullptr);
    const QImage antes = area->grab().toImage();
    // A red pixel of series 0's bars.
    QPoint rojo(-1, -1);
    for (int y = 0; y < antes.height() && rojo.x() < 0; ++y)
        for (int x = 0; x < antes.width(); ++x)
            if ((antes.pixel(x, y) & 0xFFFFFF) == 0xFF0000 && y > 60) {
                // The first red pixel found lies on the edge of a bar. Two pixels right and five
                // down moves the drop point inside it.
                rojo = QPoint(x + 2, y + 5);
                break;
            }
    ASSERT_GE(rojo.x(), 0);
    EXPECT_TRUE(w.SoltarColor(rojo, 0x808000));
    EXPECT_EQ(w.Control().Colores[0], 0x808000);
    EXPECT_TRUE(w.SoltarTrama(rojo, 5));
    EXPECT_EQ(w.Control().Tramas[0], 5);
    // The corner belongs to no series, so the drop is refused.
    EXPECT_FALSE(w.SoltarColor(QPoint(1, 1), 0x000080));
    // No pure red may remain anywhere in the area, so the repaint has taken the new colour
    // everywhere the series shows.
    EXPECT_EQ(Cuenta(area->grab().toImage(), 0xFF0000), 0);
    w.SetPaletteBar(true);
    EXPECT_TRUE(w.GetPaletteBar());
    EXPECT_FALSE(w.GetPatternBar());
}

TEST_F(GraficoUi, FontsPassBetweenQtAndTheFamilyCodes) {
    QFont times(QStringLiteral("Times New Roman"), 12);
    times.setBold(true);
    const FuenteGrafico f = FuenteDeQt(times);
    // A family that has a code travels whole in atributo: size 12, the bold flag and the family
    // code together, with familia left empty.
    EXPECT_EQ(f.atributo, 12 | kFuenteNegrita | 0x90000);
    EXPECT_TRUE(f.familia.empty());
    const QFont vuelta = FuenteQt(f, 8);
    EXPECT_EQ(vuelta.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(vuelta.pointSize(), 12);
    EXPECT_TRUE(vuelta.bold());
    QFont otra(QStringLiteral("DejaVu Sans"), 9);
    otra.setItalic(true);
    const FuenteGrafico g = FuenteDeQt(otra);
    // A family without a code keeps only size and style in atributo and carries its name in
    // familia.
    EXPECT_EQ(g.atributo, 9 | kFuenteCursiva);
    EXPECT_EQ(g.familia, "DejaVu Sans");
    // The second argument is the size for a font that holds none. Above, the stored 12 wins over
    // the 8 passed.
    EXPECT_EQ(FuenteQt(FuenteGrafico{}, 10).pointSize(), 10);
}

TEST_F(GraficoUi, TheValueEditorWritesLegendsAndValuesBack) {
    TChartFXCS g;
    Llenar(g);
    g.OpenDataEx(kCanalValoresX, 4, 5);
    g.FijarValorX(1, 2, 77);
    EditorValoresGrafico editor(g);
    QTableWidget* t = editor.Rejilla();
    // Row 0 holds the point legends and column 0 the series legends, so 4 series by 5 points make
    // 5 rows and 6 columns, and value (s, p) is at cell (s + 1, p + 1).
    ASSERT_EQ(t->rowCount(), 5);
    ASSERT_EQ(t->columnCount(), 6);
    EXPECT_EQ(t->item(0, 1)->text(), QStringLiteral("P0"));
    EXPECT_EQ(t->item(1, 0)->text(), QStringLiteral("Serie 0"));
    EXPECT_EQ(t->item(1, 1)->text(), QStringLiteral("20"));
    t->item(1, 1)->setText(QStringLiteral("12,5"));
    // Emptying the cell of series 1, point 2 makes that value one that is not drawn, rather than a
    // zero. The comma typed above is read as the decimal sign.
    t->item(2, 3)->setText(QString());
    t->item(0, 2)->setText(QStringLiteral("Hombre"));
    editor.Guardar(g);
    EXPECT_EQ(g.Valor(0, 0), 12.5);
    EXPECT_FALSE(ValorDibujable(g.Valor(1, 2)));
    EXPECT_EQ(g.LeyendaPunto(1), "Hombre");
    // The X value of the very point whose Y was emptied is kept: the grid does not show it and
    // saving does not lose it.
    EXPECT_EQ(g.ValorX(1, 2), 77);
    EXPECT_FALSE(g.ValoresAbiertos());
}

TEST_F(GraficoUi, PicturesAndChartFilesLeaveAndComeBack) {
    ChartWidget w;
    Llenar(w.Control());
    w.resize(500, 380);
    const std::string png = dir_ + "/grafico.png";
    ASSERT_TRUE(w.Export(1, png));
    const QImage im(QString::fromStdString(png));
    ASSERT_FALSE(im.isNull());
    EXPECT_EQ(im.size(), w.TamanoGrafico());
    EXPECT_GT(Cuenta(im, 0xFF0000), 100);
    const std::string bmp = dir_ + "/~temp.bmp";
    // The same export code writes a bitmap here; BM are the first two bytes of that format.
    ASSERT_TRUE(w.Export(1, bmp));
    std::string bytes;
    ASSERT_TRUE(files::ReadWholeFile(bmp, bytes));
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // A PNG starts with one byte that is not text, followed by the letters PNG, hence the offset
    // of 1.
    EXPECT_EQ(w.ImagenPng(64, 48).substr(1, 3), "PNG");
    ASSERT_TRUE(w.Export(1, ""));
    EXPECT_EQ(QApplication::clipboard()->image().size(), w.TamanoGrafico());

    const std::string chd = dir_ + "/grafico_0.chd";
    ASSERT_TRUE(w.Export(3, chd));
    ChartWidget otro;
    ASSERT_TRUE(otro.Import(8, chd));
    // The casts limit the comparison to the ChartModel part of the two controls.
    EXPECT_TRUE(static_cast<const ChartModel&>(otro.Control()) == static_cast<const ChartModel&>(w.Control()));
    ASSERT_TRUE(files::WriteFileAtomically(chd, "no es un gráfico"));
    EXPECT_FALSE(otro.Import(8, chd));
    ASSERT_EQ(shell_.Avisos().size(), 1u);
    EXPECT_NE(shell_.Avisos()[0].texto.find("no es un gráfico"), std::string::npos);
    // The failed import gives one notice and leaves the chart read before it in place.
    EXPECT_EQ(otro.Control().GetTitle(2), "Ventas");
}

}  // namespace
