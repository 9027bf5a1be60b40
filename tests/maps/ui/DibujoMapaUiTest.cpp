// The one drawing of a map, headless: each region filled with its class
// colour at its title point, no-data regions in the presenter's colour,
// white without a presenter, lines and points never filled, titles in the
// study's font within 6..14 pixels, and a view drawn into another rectangle.
#include <QImage>
#include <QPainter>

#include "../MapasPrueba.h"
#include "maps/CargaCapa.h"
#include "maps/ui/DibujoMapa.h"
#include "maps/ui/GloboMapa.h"

namespace {

// Fixture for the drawing checks: they paint into a QImage and read single pixels back, so no
// window has to be shown.
class DibujoMapaUi : public MapasPrueba {
protected:
    // Reads the picture where a map point lands: the view turns the point into pixels, the
    // fraction is cut off, and origen shifts the result. The view must still have the size and
    // scale used for the drawing, or another place is read.
    static QColor Color(const QImage& imagen, const VistaMapa& vista, const PuntoMapa& p, QPoint origen = {}) {
        const PuntoMapa s = vista.APantalla(p);
        return imagen.pixelColor(static_cast<int>(s.x) + origen.x(), static_cast<int>(s.y) + origen.y());
    }
};

TEST_F(DibujoMapaUi, EachRegionTakesItsClassColourAtItsTitlePoint) {
    CargaCapa carga = CargarCapa(ShapefileTresRegiones());
    ASSERT_TRUE(carga.Correcta());
    MapLayer& capa = carga.capa;
    capa.objetos[0].valor = 5;
    capa.objetos[1].valor = 0;    // no data
    capa.objetos[2].valor = 15;
    PresentadorTematico p;
    // Each class pairs an upper bound with a colour. The value 5 falls under the bound 10 and 15
    // between 10 and 20, so the two regions with data take different classes.
    p.clases = {{10, 0x0000FF}, {20, 0x00FF00}};
    p.noDataBrush = kColorBlanco;
    VistaMapa vista;
    // The fit depends on the size, so the size is set first. For a map of 30 x 10, 400 / 30 = 13.3
    // pixels a unit become 8.9 after the division by 1.5, which leaves the picture's corner free
    // of regions.
    vista.FijarTamano(400, 200);
    vista.Ajustar(capa.Extension());
    vista.FijarScaleFactor(vista.ScaleFactor() / 1.5);
    QImage imagen(400, 200, QImage::Format_RGB32);
    CacheMapa cache;
    {
        // The painter has its own block so that it has ended before the pixels are read.
        QPainter painter(&imagen);
        PintarMapa(painter, imagen.rect(), capa, vista, &p, kColorGlobo, {}, cache);
    }
    EXPECT_EQ(Color(imagen, vista, capa.objetos[0].PuntoTitulo()), QColor(255, 0, 0)) << "red in the low byte";
    EXPECT_EQ(Color(imagen, vista, capa.objetos[1].PuntoTitulo()), QColor(255, 255, 255)) << "no data";
    EXPECT_EQ(Color(imagen, vista, capa.objetos[2].PuntoTitulo()), QColor(0, 255, 0));
    EXPECT_EQ(imagen.pixelColor(2, 2), QColor(0xC5, 0xD3, 0xE4)) << "the globe's colour around the map";
    EXPECT_EQ(Color(imagen, vista, {10, 5}), QColor(0, 0, 0)) << "black outlines";

    // The value 15 stays, so the white expected below can come only from the presenter number.
    capa.objetos[2].presentador = 0;
    QImage sinPresentador(400, 200, QImage::Format_RGB32);
    {
        QPainter painter(&sinPresentador);
        PintarMapa(painter, sinPresentador.rect(), capa, vista, &p, kColorGlobo, {}, cache);
    }
    EXPECT_EQ(Color(sinPresentador, vista, capa.objetos[2].PuntoTitulo()), QColor(255, 255, 255))
        << "an object of another presenter is not coloured";
}

TEST_F(DibujoMapaUi, LinesAndPointsAreDrawnNotFilled) {
    EscribirShapefile(Ruta("rios"), SHPT_ARC, {"N"}, {{{{{0, 0}, {10, 10}, {20, 0}}}, {"r"}}});
    CargaCapa carga = CargarCapa(Ruta("rios.shp"));
    ASSERT_TRUE(carga.Correcta());
    VistaMapa vista;
    vista.FijarTamano(200, 100);
    vista.Ajustar(carga.capa.Extension());
    vista.FijarScaleFactor(vista.ScaleFactor() / 1.5);
    QImage imagen(200, 100, QImage::Format_RGB32);
    CacheMapa cache;
    PresentadorTematico p;
    p.clases = {{10, 0x0000FF}};
    {
        QPainter painter(&imagen);
        PintarMapa(painter, imagen.rect(), carga.capa, vista, &p, kColorGlobo, {}, cache);
    }
    // A fill that closed the line from (20, 0) back to (0, 0) would cover this point, since the
    // line passes above it at height 10.
    EXPECT_EQ(Color(imagen, vista, {10, 3}), QColor(0xC5, 0xD3, 0xE4)) << "under the line's peak: not filled";
    EXPECT_EQ(Color(imagen, vista, {5, 5}), QColor(0, 0, 0)) << "on the line";
}

TEST_F(DibujoMapaUi, TitlesAreDrawnAtTheirPointsAndTheGlobeRendersIntoAnotherRectangle) {
    CargaCapa carga = CargarCapa(MifTresRegiones());
    ASSERT_TRUE(carga.Correcta());
    GloboMapa globo;
    globo.resize(300, 100);
    globo.FijarCapa(carga.capa);
    globo.AjustarConMargen(1.5);
    QImage sinTitulos(300, 100, QImage::Format_RGB32);
    {
        QPainter painter(&sinTitulos);
        globo.Renderizar(painter, sinTitulos.rect());
    }
    // Size 40 is above the limit, so the titles are drawn with 14 pixels.
    globo.FijarTitulos({true, "DejaVu Sans", 40});
    EXPECT_EQ(globo.Titulos().TamanoDibujado(), 14);
    QImage conTitulos(300, 100, QImage::Format_RGB32);
    {
        QPainter painter(&conTitulos);
        globo.Renderizar(painter, conTitulos.rect());
    }
    EXPECT_NE(sinTitulos, conTitulos);
    int oscuros = 0;
    const PuntoMapa centro = globo.Vista().APantalla(globo.Capa().objetos[1].PuntoTitulo());
    // The box of 40 x 14 pixels stays inside the middle region, about 67 pixels wide at this
    // scale, so black outlines are not counted as letters.
    for (int x = static_cast<int>(centro.x) - 20; x < centro.x + 20; ++x)
        for (int y = static_cast<int>(centro.y) - 7; y < centro.y + 7; ++y)
            if (conTitulos.pixelColor(x, y).lightness() < 100) ++oscuros;
    EXPECT_GT(oscuros, 10) << "the title \"Centro\" around its point";

    // Titles are switched off again so that no letter can cover the pixel read in the middle
    // region.
    globo.FijarTitulos({});
    QImage pagina(700, 700, QImage::Format_RGB32);
    pagina.fill(Qt::red);
    {
        QPainter painter(&pagina);
        globo.Renderizar(painter, QRect(100, 100, 300, 300));
    }
    EXPECT_EQ(pagina.pixelColor(50, 50), QColor(Qt::red)) << "clipped to its rectangle";
    EXPECT_EQ(pagina.pixelColor(250, 250), QColor(255, 255, 255)) << "the middle region, white without a presenter";
    EXPECT_EQ(pagina.pixelColor(105, 105), QColor(0xC5, 0xD3, 0xE4));
}

}  // namespace
