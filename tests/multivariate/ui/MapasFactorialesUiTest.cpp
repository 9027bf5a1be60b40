// The maps of the simple correspondence analysis as a person sees them: the
// painted pictures where the layout puts their points, the switches and the
// area zoom with its rubber band, the axes window, up to ten maps, a print to
// PDF read back with its title and lists, the preview without a printer, the
// picture sent to the results without touching the clipboard and queued for
// Office in a file of its own.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

#include "../../shell/ui/UiTestSupport.h"
#include "../../transform/TransformPrueba.h"
#include "MapasPrueba.h"
#include "VentanasPrueba.h"
#include "charts/ui/FRGrafXY.h"
#include "multivariate/DisposicionFactorial.h"
#include "multivariate/PintadoFactorial.h"
#include "multivariate/ui/FRAnaco.h"
#include "multivariate/ui/FRAnacoFac.h"
#include "multivariate/ui/FRFactorFac.h"
#include "multivariate/ui/FRFactores.h"
#include "multivariate/ui/FRInputTexto.h"
#include "multivariate/ui/MapasVentana.h"
#include "multivariate/ui/PaginaMapa.h"
#include "multivariate/ui/VistaPreviaMapa.h"
#include "output/DocumentoResultados.h"
#include "output/office/ColaOffice.h"
#include "output/ui/ImpresoraQt.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "tables/ui/PanelRejillaTabla.h"
#include "tabulation/TablaBasica.h"

namespace {

// A finished analysis of two categorical variables that draws its first map.
TAnalisisAnaco* AnalisisConMapa(int columna, int fila) {
    // The table is held with Retener while CrearTablaBasica reads it and let go with Soltar
    // straight after, so every path added between the two has to keep that pair matched.
    auto* t = new TTabBas();
    t->Retener();
    t->Calcular({columna}, {TFilaBasica{fila, {-1}}}, -1, 0, kCeldaFre);
    // One zero is passed for each code of both variables, columns and rows together: two variables
    // of four codes give a vector of eight.
    const int lineas = EstudioActual().Variable(columna)->NumCodigos() + EstudioActual().Variable(fila)->NumCodigos();
    std::unique_ptr<TAnalisisAnaco> a = TAnalisisAnaco::CrearTablaBasica(
        *t, 0, {.mostrarTabulacion = false, .representacion = true, .datos = {}}, std::vector<int>(static_cast<std::size_t>(lineas), 0));
    t->Soltar();
    SalidaGrabada salida;
    // Calcular comes before Presentar, and both write to the same recorded output, which is
    // dropped on return; the tests look at the window instead.
    a->Calcular(salida);
    a->Presentar(salida);
    // The unique_ptr gives up the analysis here. Both callers hand it to the TFormAnacoPag
    // constructor by reference and keep no pointer of their own.
    return a.release();
}

// Takes the first two variables of the open study that have data type 1 and more than two codes,
// the first for the columns and the second for the rows. A table yields at most one dimension
// fewer than its smaller side, so three codes are the least that can fill a map of D1 and D2. The
// study has to offer two such variables.
std::unique_ptr<TFormAnacoPag> MapaDemo() {
    std::vector<int> v;
    for (int i = 0; i < NumVariables() && v.size() < 2; ++i)
        if (EstudioActual().Variable(i)->TipoDato() == 1 && EstudioActual().Variable(i)->NumCodigos() > 2) v.push_back(i);
    return std::make_unique<TFormAnacoPag>(*AnalisisConMapa(v[0], v[1]));
}

const RegistroVentanaPrueba kAnacoMapas("TFormAnacoPag_Mapas", [](ContextoVentana&) { return MapaDemo(); });
// The preview gets empty point lists and a callback that paints nothing, so this window can be
// built without an analysis behind it.
const RegistroVentanaPrueba kVistaPrevia("TVistaPreviaMapa", [](ContextoVentana&) {
    HojaFactorial hoja{.trabajo = "", .cabecera = Traducir("Análisis de correspondencia"), .titulo = "", .listas = true,
                       .fuera = {}, .multiples = {}, .conFuera = "", .sinFuera = Traducir("No hay puntos fuera del gráfico."),
                       .conMultiples = "", .sinMultiples = Traducir("No hay puntos superpuestos en el mapa")};
    return std::make_unique<TVistaPreviaMapa>(nullptr, hoja, [](LienzoGrafico&, const RectanguloLienzo&) {});
});

// Each test starts from a visible window over a small 4 x 4 table of IMAGEN by MARCA, built from
// real cases so that the whole path from data to picture is exercised.
class MapasFactorialesUi : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        const int marca = Variable("MARCA", 1), imagen = Variable("IMAGEN", 1);
        // The code's value is the count before it is added plus one, so A to D get 1 to 4, the
        // same values the cases below are written with.
        for (const char* c : {"A", "B", "C", "D"}) E().Variable(marca)->AnadirCodigo(c, std::to_string(E().Variable(marca)->NumCodigos() + 1));
        for (const char* c : {"I1", "I2", "I3", "I4"}) E().Variable(imagen)->AnadirCodigo(c, std::to_string(E().Variable(imagen)->NumCodigos() + 1));
        // Rows are IMAGEN codes and columns MARCA codes. The 9 at [0][0] becomes nine cases with
        // "1" in both variables, and all the cells together make 50 cases. The heavy diagonal ties
        // each brand to one image, which spreads the points over the map.
        const int conteos[4][4] = {{9, 1, 2, 1}, {1, 7, 1, 3}, {2, 2, 8, 1}, {1, 4, 1, 6}};
        std::vector<std::string> marcas, imagenes;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                for (int n = 0; n < conteos[i][j]; ++n) {
                    marcas.push_back(std::to_string(j + 1));
                    imagenes.push_back(std::to_string(i + 1));
                }
        Valores(marca, marcas);
        Valores(imagen, imagenes);
        ventana_ = std::make_unique<TFormAnacoPag>(*AnalisisConMapa(marca, imagen));
        ventana_->show();
        // The pending show and layout events are run here, because the tests compare picture and
        // panel sizes and would otherwise measure a window not yet laid out.
        QApplication::processEvents();
        pdf_ = QString::fromStdString(Ruta("mapa.pdf"));
    }
    void TearDown() override {
        // The window goes first, while the study it was built on is still there. The print file
        // and the Office queue are set back next, as both outlive the fixture and would reach the
        // following test.
        ventana_.reset();
        FijarArchivoImpresion({});
        IniciarColaOffice();
        TransformPrueba::TearDown();
    }
    TMapasVentana& Mapas() { return ventana_->Mapas(); }
    TPaginaMapa& Pagina(int k) { return *Mapas().PaginaMapa(k); }
    // Works out the layout again for a rectangle at 0,0 with the size of the painted picture, so
    // its coordinates can be used directly as pixel positions in Dibujo().
    DisposicionFactorial Disposicion(int k) {
        const QImage& imagen = Pagina(k).Dibujo();
        return DisponerFactorial(Mapas().Mapas(), k, {0, 0, imagen.width(), imagen.height()}, EstiloFactorialEstudio(true));
    }

    std::unique_ptr<TFormAnacoPag> ventana_;
    QString pdf_;
};

TEST_F(MapasFactorialesUi, TheFirstMapIsPaintedWhereTheLayoutPutsItsPoints) {
    // Tabs 0 to 2 are the tables, so map k stands on tab 3 + k; the tests below rely on that
    // offset.
    QTabWidget& t = *ventana_->PageControl1();
    ASSERT_EQ(t.count(), 4) << "three tables and the map of D1 and D2";
    EXPECT_EQ(t.tabText(3).toStdString(), "D1-D2");
    EXPECT_EQ(t.currentIndex(), 3);
    EXPECT_EQ(Pagina(0).Etiqueta()->text().toStdString(), "Gráfico de las dimensiones D1 y D2");
    const QImage& imagen = Pagina(0).Dibujo();
    EXPECT_EQ(imagen.size(), Pagina(0).Panel()->size() - QSize(40, 40)) << "the panel less 40 each way";
    const DisposicionFactorial d = Disposicion(0);
    ASSERT_EQ(d.marcas.size(), 8u);
    // A mark counts as covered when another point's mark lies within 2 * tam + 1 pixels on both
    // axes, 7 pixels for a size of 3. Its colour is then not checked, since the neighbour may have
    // been painted over it.
    const auto tapado = [&](const MarcaFactorial& m) {
        return std::any_of(d.marcas.begin(), d.marcas.end(), [&](const MarcaFactorial& o) {
            return o.punto != m.punto && std::abs(o.x - m.x) <= 2 * m.tam + 1 && std::abs(o.y - m.y) <= 2 * m.tam + 1;
        });
    };
    int vistas = 0;
    for (const MarcaFactorial& m : d.marcas) {
        if (tapado(m)) continue;
        ++vistas;
        // Points 0 to 3 are the MARCA columns and 4 to 7 the IMAGEN rows. Pixel drops the alpha
        // byte, so the colours are compared as plain RGB.
        const QRgb esperado = m.punto < 4 ? 0x00FFFF : 0x0000FF;  // aqua columns, blue rows
        EXPECT_EQ(Pixel(imagen, m.x, m.y + (m.punto < 4 ? 0 : m.tam / 2)), esperado) << "point " << m.punto;
    }
    // Without this floor the loop would pass even if every mark had been skipped as covered.
    EXPECT_GE(vistas, 2);
    for (const TextoFactorial& e : d.textos) {
        // Texts with a negative point belong to no mark and are left out; the others must leave
        // ink in a small box at their top left corner.
        if (e.punto < 0) continue;
        EXPECT_GT(Tinta(imagen, QRect(e.x, e.y, 14, 10)), 3) << e.texto;
    }
    EXPECT_EQ(Pixel(imagen, d.origenX, (d.marco.arriba + d.marco.abajo) / 2), 0xFF0000u) << "the red axis of D1 = 0";
    for (const char* b : {"btnTexto", "btnCotas", "btnZoom", "btnLeyenda", "btnVerColFil"})
        EXPECT_TRUE(ventana_->Boton(b)->isEnabled()) << b;
    EXPECT_FALSE(ventana_->Boton("btnVisPre")->isEnabled()) << "no grid to preview on a map page";
    // Whether points fall outside depends on the computed coordinates, so the expected state is
    // read from the map and not fixed here.
    EXPECT_EQ(ventana_->Boton("btnFuera")->isEnabled(), !Mapas().MapaActivo()->fuera.empty());
    t.setCurrentIndex(2);
    for (const char* b : {"btnTexto", "btnCotas", "btnZoom", "btnFuera", "btnFuera2"})
        EXPECT_FALSE(ventana_->Boton(b)->isEnabled()) << b;
    EXPECT_TRUE(ventana_->Boton("btnCopEsp")->isEnabled());
}

TEST_F(MapasFactorialesUi, SwitchesRedrawAndTheZoomDrawsABandOverTheCachedPicture) {
    // The picture is kept by value, so the redraw cannot change what it is compared with.
    const QImage antes = Pagina(0).Dibujo();
    ventana_->Boton("btnTexto")->click();
    EXPECT_EQ(Mapas().Mapas().Vista().modoEtiqueta, 1);
    EXPECT_NE(Pagina(0).Dibujo(), antes) << "the code indices in place of the labels";
    ventana_->Boton("btnLeyenda")->click();
    const DisposicionFactorial leyenda = Disposicion(0);
    EXPECT_EQ(leyenda.textosLeyenda.size(), 2u) << "MARCA and IMAGEN";
    EXPECT_GT(Tinta(Pagina(0).Dibujo(), QRect(leyenda.textosLeyenda[0].x, leyenda.textosLeyenda[0].y, 20, 10)), 3);

    QWidget* imagen = Pagina(0).Imagen();
    ventana_->Boton("btnZoom")->click();
    // Taken after the zoom is switched on, so the comparison below sees only what the mouse does.
    const QImage sinZoom = Pagina(0).Dibujo();
    Pulsar(imagen, QPoint(100, 100));
    // The move is sent with no button down: the band follows the pointer between two separate
    // presses, not a drag.
    Pulsar(imagen, QPoint(400, 250), QEvent::MouseMove);
    EXPECT_EQ(Pagina(0).Dibujo(), sinZoom) << "the band is no part of the picture";
    const QImage pantalla = imagen->grab().toImage();
    int banda = 0;
    // The first press was at y = 100, so the band's top edge runs along that row. The scan covers
    // 280 pixels, staying 10 clear of each corner, and counts those black on screen but not in the
    // picture; asking for over 200 leaves room for spots that were black already.
    for (int x = 110; x < 390; ++x) banda += (pantalla.pixel(x, 100) & 0xFFFFFF) == 0 && Pixel(sinZoom, x, 100) != 0;
    EXPECT_GT(banda, 200) << "the band's top edge is painted over the picture";
    Pulsar(imagen, QPoint(400, 250));
    EXPECT_EQ(Mapas().Mapas().Vista().zoom.estado, 3);
    EXPECT_NE(Pagina(0).Dibujo(), sinZoom);
    ventana_->PageControl1()->setCurrentIndex(0);
    EXPECT_EQ(Mapas().Mapas().Vista().zoom.estado, 0) << "a page change ends the zoom";

    // The answer is set up before the click, because a modal window holds the click until it
    // closes. The slider stands at 25 for the normal scale, so 30 gives 30 / 25 = 1.2.
    AlAbrirModal([](QWidget* w) {
        auto* escala = qobject_cast<TFormSetEsc*>(w);
        ASSERT_NE(escala, nullptr);
        EXPECT_EQ(escala->TrackBarX()->value(), 25);
        escala->TrackBarX()->setValue(30);
        escala->accept();
    });
    ventana_->PageControl1()->setCurrentIndex(3);
    ventana_->Boton("btnEscalas")->click();
    EXPECT_DOUBLE_EQ(Mapas().Mapas().Vista().escalaX, 1.2);
}

TEST_F(MapasFactorialesUi, MapsAreAskedOnTheKeptDimensionsUpToTen) {
    AlAbrirModal([](QWidget* w) {
        auto* ejes = qobject_cast<TFormListaFactores*>(w);
        ASSERT_NE(ejes, nullptr);
        // A 4 x 4 table has at most 4 - 1 = 3 dimensions.
        ASSERT_EQ(ejes->SrcList()->count(), 3) << "the kept dimensions only";
        ejes->SrcList()->setCurrentRow(1);
        ejes->BotonXClick();
        ejes->SrcList()->setCurrentRow(0);
        ejes->BotonYClick();
        // Row 1 (D2) goes to X and row 0 (D1) to Y, then X is inverted; the tab marks that with a
        // leading "i" and the title with a trailing one.
        ejes->InvX()->click();
        ejes->AceptarClick();
    });
    ventana_->Boton("btnGraficos")->click();
    QTabWidget& t = *ventana_->PageControl1();
    ASSERT_EQ(t.count(), 5);
    EXPECT_EQ(t.tabText(4).toStdString(), "iD2-D1");
    EXPECT_EQ(Pagina(1).Titulo().toStdString(), "Gráfico de las dimensiones D2i y D1");
    AlAbrirModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    ventana_->Boton("btnGraficos")->click();
    EXPECT_EQ(t.count(), 5) << "cancelled: no map";
    while (Mapas().Mapas().NumMapas() < kMaxMapasFactoriales) ventana_->Button1Click(false);
    // Reaching the limit does not disable the button by itself; the next click, for which no
    // dialog answer is set up, is refused and disables it.
    EXPECT_TRUE(ventana_->Boton("btnGraficos")->isEnabled());
    ventana_->Boton("btnGraficos")->click();
    EXPECT_FALSE(ventana_->Boton("btnGraficos")->isEnabled()) << "an eleventh is refused without asking";
    EXPECT_EQ(t.count(), 3 + kMaxMapasFactoriales);
}

TEST_F(MapasFactorialesUi, AMapPrintsItsTitleAndListsAndACancelledTitlePrintsNothing) {
    FijarArchivoImpresion(pdf_);
    Titular(QStringLiteral("Marcas"));
    ventana_->btnImprimirClick();
    const QString impreso = TextoPdf(pdf_);
    EXPECT_TRUE(impreso.contains(QStringLiteral("Análisis de correspondencia Marcas"))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("Gráfico de las dimensiones D1 y D2")));
    const MapaFactorial& m = *Mapas().MapaActivo();
    EXPECT_TRUE(impreso.contains(m.fuera.empty() ? QStringLiteral("No hay puntos fuera del gráfico.")
                                                 : QStringLiteral("Puntos fuera del mapa (+2.5 desviaciones del centro):")));
    EXPECT_TRUE(impreso.contains(QStringLiteral("No hay puntos superpuestos en el mapa")));
    // pdftotext ends each page with a form feed, so their count is the page count.
    EXPECT_EQ(impreso.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_TRUE(impreso.contains(QStringLiteral("I1"))) << "the labels on the map";

    // The first PDF is removed so that a file found afterwards could only come from the cancelled
    // print.
    std::filesystem::remove(pdf_.toStdString());
    Titular({}, false);
    ventana_->btnImprimirClick();
    EXPECT_FALSE(std::filesystem::exists(pdf_.toStdString())) << "cancelled: nothing printed";
}

TEST_F(MapasFactorialesUi, WithoutAPrinterThePreviewShowsThePagesAndPrintingSaysSo) {
    ASSERT_FALSE(HayImpresoras()) << "the test machine has no printer";
    // Changing pages makes the window set its buttons again, so the print button is read after
    // leaving the map and coming back.
    ventana_->PageControl1()->setCurrentIndex(0);
    ventana_->PageControl1()->setCurrentIndex(3);
    EXPECT_FALSE(ventana_->Boton("btnImprimir")->isEnabled());
    // Called directly, since a click on a disabled button does nothing.
    Mapas().Imprimir(Pagina(0));
    ASSERT_FALSE(Errores().empty());
    EXPECT_EQ(Errores().back(), "Impresora|No hay impresoras instaladas");
    int paginas = 0;
    // Starts as true, and the page count as 0, so the final checks fail if the preview never
    // opened.
    bool imprimir = true;
    AlAbrirModal([&](QWidget* w) {
        auto* t = qobject_cast<TFormInputTexto*>(w);
        ASSERT_NE(t, nullptr);
        // The preview opens once the title is accepted, so its handler is set up from inside the
        // first one, before btnAceptarClick.
        AlAbrirModal([&](QWidget* v) {
            auto* vista = qobject_cast<TVistaPreviaMapa*>(v);
            ASSERT_NE(vista, nullptr);
            paginas = vista->NumPaginas();
            imprimir = vista->btnImprimir()->isEnabled();
            EXPECT_GT(Tinta(vista->Pagina(0), QRect(0, 0, vista->Pagina(0).width(), vista->Pagina(0).height() / 2)), 1000);
            vista->accept();
        });
        t->btnAceptarClick();
    });
    ventana_->VistaPrevia();
    EXPECT_EQ(paginas, 1);
    EXPECT_FALSE(imprimir);
}

TEST_F(MapasFactorialesUi, PicturesGoToTheResultsAndOfficeWithoutTheClipboard) {
    QApplication::clipboard()->setText(QStringLiteral("lo copiado"));
    const std::size_t imagenes = Resultados().Imagenes().size();
    ventana_->btnInformeClick();
    ASSERT_EQ(Resultados().Imagenes().size(), imagenes + 1);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    EXPECT_EQ(Resultados().Imagenes().back().datos.substr(1, 3), "PNG");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "lo copiado");

    // A second map is added so that the export has to write two files, not one.
    ventana_->Button1Click(false);
    const auto ficheros = [] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(CarpetaTemporal())) n += e.path().extension() == ".png";
        return n;
    };
    // Files are counted before and after, as the temporary folder may already hold pictures.
    const int antes = ficheros();
    ventana_->ExportarOffice(DestinoOffice::Word);
    EXPECT_EQ(ficheros(), antes + 2) << "a file of its own for each map";

    ventana_->Copiar();
    EXPECT_EQ(QApplication::clipboard()->image().size(), Pagina(1).Dibujo().size()) << "copy puts the picture there";
}

}  // namespace
