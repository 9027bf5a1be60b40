// Every gallery as a person sees it, probed in the pixels of offscreen
// images: drawn from the demo study's weighted age group x satisfaction
// column percentages and from data of each kind's own shape, every series
// (slice, band) that the legend names shows in its colour in the plot. The
// contact sheets of both sets are written beside the test program. The
// printed page and the Office picture of a chart carry the same drawing.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "PruebaGraficosUi.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoInterno.h"
#include "charts/DibujoGraficoTabla.h"
#include "charts/EntradasGraficoTabla.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/LienzoQt.h"
#include "study/EstudioActual.h"
#include "tabulation/Tabulacion.h"

namespace {

constexpr int kAncho = 800;
constexpr int kAlto = 500;

TEntradaTabula Entrada(const char* nombre) {
    TEntradaTabula e;
    e.Texto = nombre;
    e.Item.Variable = IndiceVariable(nombre);
    e.Item.Bases.Anadir(-1);
    return e;
}

QImage Imagen(const TChartFXCS& g) {
    QImage im(kAncho, kAlto, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    LienzoQt lienzo(&p);
    PintarGrafico(g, lienzo, {0, 0, kAncho, kAlto});
    return im;
}

// The colours a reader must find in the plot: each series the gallery
// draws, the slices of pies, Pareto's line, the bands of surfaces.
std::set<std::int32_t> ColoresEsperados(const TChartFXCS& g) {
    std::set<std::int32_t> c;
    switch (g.Gallery) {
        case kGalTarta:
        case kGalDonut:
            for (int p = 0; p < g.NValues(); ++p) c.insert(g.ColorPunto(p));
            break;
        case kGalSuperficie:
        case kGalContorno: {
            const int n = static_cast<int>(dibujo::BandasMalla(g).size()) - 1;
            for (int b = 0; b < n; ++b) c.insert(dibujo::ColorBanda(b, n));
            break;
        }
        case kGalPareto: c = {g.ColorSerie(0), dibujo::ColorAcumulado(g)}; break;
        case kGalBursatil:
            for (int s = 0; s < std::min(g.NSeries(), 3); ++s) c.insert(g.ColorSerie(s));
            break;
        case kGalCandelabro: c = {g.ColorSerie(0)}; break;
        case kGalBurbujas:
            for (int s = 0; s < g.NSeries(); s += 2) c.insert(g.ColorSerie(s));
            break;
        default:
            for (int s = 0; s < g.NSeries(); ++s) c.insert(g.ColorSerie(s));
            break;
    }
    return c;
}

// Pixels within a few steps of the colour in each channel.
int Pixeles(const QImage& im, std::int32_t color) {
    const QColor c = QColor::fromRgb(ColorRgb(color));
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor p = im.pixelColor(x, y);
            n += std::abs(p.red() - c.red()) <= 6 && std::abs(p.green() - c.green()) <= 6 && std::abs(p.blue() - c.blue()) <= 6;
        }
    return n;
}

// Every expected colour shows in the plot: the legends are left out of the probe.
void ComprobarColores(const TChartFXCS& g, const std::string& nombre) {
    TChartFXCS sinLeyendas = g;
    sinLeyendas.Leyendas[0].visible = sinLeyendas.Leyendas[1].visible = false;
    const QImage im = Imagen(sinLeyendas);
    for (std::int32_t color : ColoresEsperados(g)) EXPECT_GT(Pixeles(im, color), 12) << nombre << " colour " << color;
}

// The images of every gallery, flat and in 3D, four to a row at half size.
void HojaDeContactos(const TChartFXCS& base, const std::function<void(TChartFXCS&, int)>& preparar, const QString& fichero) {
    const std::vector<int>& galerias = GaleriasGrafico();
    const int n = static_cast<int>(galerias.size()) * 2;
    QImage hoja(4 * kAncho / 2, ((n + 3) / 4) * (kAlto / 2 + 16), QImage::Format_RGB32);
    hoja.fill(Qt::white);
    QPainter p(&hoja);
    for (int i = 0; i < n; ++i) {
        TChartFXCS g = base;
        preparar(g, galerias[static_cast<std::size_t>(i / 2)]);
        g.Chart3D = i % 2 == 1;
        const QRect celda((i % 4) * kAncho / 2, (i / 4) * (kAlto / 2 + 16), kAncho / 2, kAlto / 2 + 16);
        p.drawText(celda.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, NombreGaleria(g.Gallery) + (g.Chart3D ? " 3D" : ""));
        p.drawImage(QRect(celda.left(), celda.top() + 16, kAncho / 2, kAlto / 2), Imagen(g));
    }
    p.end();
    hoja.save(QCoreApplication::applicationDirPath() + "/" + fichero);
}

class GaleriasUi : public PruebaGraficosUi {
protected:
    void SetUp() override {
        PruebaGraficosUi::SetUp();
        tabla_ = std::make_unique<TTabulacion>();
        ASSERT_TRUE(tabla_->Definir({Entrada("EDAD")}, {Entrada("SAT_PRECIO")}, -1, 0, false));
        ConfigurarGrafico(demo_, true, true);
        demo_.CylSides = 20;
        demo_.Border = false;
        DibujarEntradaTabla(*tabla_, EntradasGraficoTabla(*tabla_).at(0), {VistaFrecuencias::Verticales, true}, true, true, demo_);
        ASSERT_EQ(demo_.NSeries(), 5);
        ASSERT_EQ(demo_.NValues(), 4);
    }
    std::unique_ptr<TTabulacion> tabla_;
    TChartFXCS demo_;
};

// Data of the gallery's own shape: prices for the stock charts, bubbles and
// points over X values, a grid for surfaces, one series for pies and Pareto.
TChartFXCS DatosPropios(int galeria) {
    TChartFXCS g;
    ConfigurarGrafico(g, true, true);
    g.Gallery = galeria;
    const auto llenar = [&](int series, int puntos, const std::function<double(int, int)>& valor, bool conX) {
        g.OpenDataEx(kCanalValores, series, puntos);
        if (conX) g.OpenDataEx(kCanalValoresX, series, puntos);
        for (int s = 0; s < series; ++s) {
            g.FijarLeyendaSerie(s, "Serie " + std::to_string(s + 1));
            for (int p = 0; p < puntos; ++p) {
                g.FijarValor(s, p, valor(s, p));
                if (conX) g.FijarValorX(s, p, 0.5 + p * 1.5 + s * 0.3);
            }
        }
        if (!conX)
            for (int p = 0; p < puntos; ++p) g.FijarLeyendaPunto(p, "P" + std::to_string(p + 1));
        g.CloseData(kCanalValores);
        if (conX) g.CloseData(kCanalValoresX);
    };
    const auto precio = [](int p) { return 50 + 8 * std::sin(p * 0.7) + p; };
    switch (galeria) {
        case kGalBursatil: llenar(3, 15, [&](int s, int p) { return precio(p) + (s == 0 ? 4 : s == 1 ? -4 : 1); }, false); break;
        case kGalCandelabro: llenar(4, 15, [&](int s, int p) { return precio(p) + (s == 0 ? 5 : s == 1 ? -5 : s == 2 ? 2 * std::cos(p) : -2 * std::cos(p)); }, false); break;
        case kGalBurbujas: llenar(4, 8, [](int s, int p) { return s % 2 ? 1 + (p * 7 + s) % 9 : 10 + 3 * p + 5 * s; }, true); break;
        case kGalPuntos: llenar(3, 40, [](int s, int p) { return 20 * s + 15 * std::sin(p * 0.3 + s); }, true); break;
        case kGalSuperficie:
        case kGalContorno: llenar(8, 12, [](int s, int p) { return 50 + 40 * std::sin(s * 0.45) * std::cos(p * 0.3); }, false); break;
        case kGalTarta:
        case kGalDonut:
        case kGalPareto: llenar(1, 6, [](int, int p) { return 5.0 + (p * 13) % 17; }, false); break;
        default: llenar(4, 8, [](int s, int p) { return 10 + 6 * s + 5 * std::sin(p * 0.8 + s); }, false); break;
    }
    g.SetDecimals(0, 0);
    return g;
}

TEST_F(GaleriasUi, EveryGalleryOfTheDemoTableShowsEverySeries) {
    for (int galeria : GaleriasGrafico())
        for (bool tresD : {false, true}) {
            TChartFXCS g = demo_;
            g.Gallery = galeria;
            g.Chart3D = tresD;
            ComprobarColores(g, NombreGaleria(galeria).toStdString() + (tresD ? " 3D" : ""));
        }
    HojaDeContactos(demo_, [](TChartFXCS& g, int galeria) { g.Gallery = galeria; }, QStringLiteral("galerias_demo.png"));
}

TEST_F(GaleriasUi, EveryGalleryShowsEverySeriesOfDataOfItsOwnShape) {
    for (int galeria : GaleriasGrafico())
        for (bool tresD : {false, true}) {
            TChartFXCS g = DatosPropios(galeria);
            g.Chart3D = tresD;
            ComprobarColores(g, NombreGaleria(galeria).toStdString() + (tresD ? " 3D" : ""));
        }
    HojaDeContactos(TChartFXCS(), [](TChartFXCS& g, int galeria) { g = DatosPropios(galeria); }, QStringLiteral("galerias_propias.png"));
}

// The printed page and the Office picture are the same drawing: every area
// shows on paper and in the picture, and the page carries the top value.
TEST_F(GaleriasUi, ThePrintedPageAndTheOfficePictureShowEveryArea) {
    TChartFXCS g = demo_;
    g.Gallery = kGalArea;
    ChartWidget w;
    w.Control() = g;
    const std::string png = w.ImagenPng(kAncho, kAlto);
    const QImage foto = QImage::fromData(QByteArray::fromStdString(png));
    ASSERT_FALSE(foto.isNull());
    for (std::int32_t color : ColoresEsperados(g)) EXPECT_GT(Pixeles(foto.convertToFormat(QImage::Format_RGB32), color), 12) << color;

    if (QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-v")}) < 0) GTEST_SKIP() << "pdftoppm is missing";
    const QString pdf = QString::fromStdString(dir_ + "/areas.pdf");
    FijarArchivoImpresion(pdf);
    ASSERT_TRUE(ImprimirGrafico(g, g.GetTitle(2)));
    FijarArchivoImpresion({});
    const QString pagina = QString::fromStdString(dir_ + "/areas");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-singlefile"), pdf, pagina});
    const QImage papel(pagina + QStringLiteral(".png"));
    ASSERT_FALSE(papel.isNull());
    for (std::int32_t color : ColoresEsperados(g)) EXPECT_GT(Pixeles(papel.convertToFormat(QImage::Format_RGB32), color), 12) << color;
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(20000));
    const QString textos = QString::fromUtf8(texto.readAllStandardOutput());
    const std::string cima = dibujo::TextoNumero(g.Ejes[0].maximo, g.Ejes[0].decimales);
    EXPECT_TRUE(textos.contains(QString::fromStdString(cima))) << cima << "\n" << textos.toStdString();
}

}  // namespace
