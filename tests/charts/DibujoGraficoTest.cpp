/*
 * Draws charts onto a recording canvas and checks the boxes, texts, lines, sectors and pixels it
 * holds afterwards. Each test fills a chart, chooses its gallery, scale or legends, and passes it
 * to Dibujar, which hands back a canvas with that single drawing. Barras then picks a series's
 * bars out of the recorded boxes by colour. Positions are compared in pixels with y growing
 * downward, so a taller bar has a smaller top. Where a test reads fuera, it must be 0: the drawing
 * keeps to its rectangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "GraficoPrueba.h"
#include "LienzoGraficoPrueba.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGrafico.h"

namespace {

// 600 wide and 400 high, with its centre at (350, 240). It starts away from the origin, so (0, 0)
// is a point outside the chart.
constexpr RectanguloLienzo kRect{50, 40, 650, 440};

class DibujoGraficoTest : public GraficoPrueba {
protected:
    // Each call makes its own canvas, so counts from two drawings never add up. Pass zonas to
    // receive the hit zones of the drawn series as well; with null only the canvas is of use.
    static LienzoGraficoPrueba Dibujar(const ChartModel& g, RectanguloLienzo r = kRect, std::vector<ZonaSerie>* zonas = nullptr) {
        LienzoGraficoPrueba l(r);
        DibujarGrafico(g, l, r, zonas);
        return l;
    }
    // The boxes filled with series s's colour.
    static std::vector<RectanguloLienzo> Barras(const LienzoGraficoPrueba& l, const ChartModel& g, int s) {
        std::vector<RectanguloLienzo> v;
        // The colour alone is not enough: a box 12 pixels high or less is skipped even in the
        // series's colour, so a bar must be at least 13 high to be counted.
        for (const auto& c : l.cajas)
            if (c.relleno.color == g.ColorSerie(s) && c.r.abajo - c.r.arriba > 12) v.push_back(c.r);
        return v;
    }
};

TEST_F(DibujoGraficoTest, BarsRiseInProportionToTheirValuesOnAFixedScale) {
    TChartFXCS g;
    g.OpenDataEx(kCanalValores, 1, 3);
    const double valores[] = {10, 20, 40};
    for (int p = 0; p < 3; ++p) g.SetValue(p, valores[p]);
    g.CloseData(kCanalValores);
    // Fixes the top of the value axis at 40, so 10, 20 and 40 fill a quarter, a half and the whole
    // of the height.
    g.SetScale(4, 40);
    g.Colores[0] = 0x0000FF;
    const LienzoGraficoPrueba l = Dibujar(g);
    const auto barras = Barras(l, g, 0);
    ASSERT_EQ(barras.size(), 3u);
    const int h0 = barras[0].abajo - barras[0].arriba;
    // The heights are compared with the first bar, not with absolute pixels; the tolerance of 2
    // absorbs the rounding of each edge to a whole pixel.
    EXPECT_NEAR(barras[1].abajo - barras[1].arriba, 2 * h0, 2);
    EXPECT_NEAR(barras[2].abajo - barras[2].arriba, 4 * h0, 2);
    // Bars stand on a common base line, so they share their bottom edge and differ only at the
    // top.
    EXPECT_EQ(barras[0].abajo, barras[2].abajo);
    EXPECT_LT(barras[0].izquierda, barras[1].izquierda);
    EXPECT_TRUE(l.HayTexto("40"));
    EXPECT_TRUE(l.HayTexto("0"));
    EXPECT_EQ(l.fuera, 0);
}

TEST_F(DibujoGraficoTest, TitlesAndTheSeriesLegendShowTheirTextsAndThePointsOnlyTheAxis) {
    TChartFXCS g;
    Llenar(g);
    ConfigurarGrafico(g, true, true);
    const LienzoGraficoPrueba l = Dibujar(g);
    for (const char* t : {"Arriba", "Abajo", "Izquierda", "Derecha", "Serie 1", "Serie 2", "Punto 1", "Punto 3"})
        EXPECT_TRUE(l.HayTexto(t)) << t;
    const auto titulo = std::find_if(l.textos.begin(), l.textos.end(), [](const auto& t) { return t.texto == "Izquierda"; });
    EXPECT_EQ(titulo->grados, 90);
    EXPECT_EQ(titulo->color, 10900224);
    // The points are the category axis: no second box lists them again without keys.
    EXPECT_EQ(std::count_if(l.textos.begin(), l.textos.end(), [](const auto& t) { return t.texto == "Punto 2"; }), 1);
    EXPECT_EQ(l.fuera, 0);
}

TEST_F(DibujoGraficoTest, LegendBoxesStandAtTheSideOfTheirPositionCode) {
    struct Caso {
        const char* ajuste;
        int lado;  // 0 top, 1 left, 2 right, 3 bottom
    };
    // Codes 0 to 3 are one for each side; 7 also puts the legend on the right, as 2 does.
    const Caso casos[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"7", 2}};
    for (const Caso& c : casos) {
        TChartFXCS g;
        Llenar(g);
        // Without titles no text takes up a strip at the edges, so the distances below measure the
        // legend alone.
        g.Titulos = {};
        g.Leyendas[0] = {CodigoPosicionLeyenda(c.ajuste), 0xFFFFFF, true};
        const LienzoGraficoPrueba l = Dibujar(g);
        const auto t = std::find_if(l.textos.begin(), l.textos.end(), [](const auto& x) { return x.texto == "Serie 1"; });
        ASSERT_NE(t, l.textos.end()) << c.ajuste;
        const int cx = (t->r.izquierda + t->r.derecha) / 2;
        const int cy = (t->r.arriba + t->r.abajo) / 2;
        const int medioX = (kRect.izquierda + kRect.derecha) / 2;
        const int medioY = (kRect.arriba + kRect.abajo) / 2;
        // With kRect the limits are y below 80 for the top, x below 200 for the left, x above 500
        // for the right and y above 400 for the bottom.
        switch (c.lado) {
            case 0: EXPECT_LT(cy, kRect.arriba + 40) << c.ajuste; break;
            case 1: EXPECT_LT(cx, medioX - 150) << c.ajuste; break;
            case 2: EXPECT_GT(cx, medioX + 150) << c.ajuste; break;
            default: EXPECT_GT(cy, kRect.abajo - 40) << c.ajuste; break;
        }
        // Along its edge the legend must be roughly centred: x from 230 to 470 for top and bottom,
        // y from 120 to 360 for left and right.
        EXPECT_NEAR(c.lado == 0 || c.lado == 3 ? cx : cy, c.lado == 0 || c.lado == 3 ? medioX : medioY, 120) << c.ajuste;
    }
}

TEST_F(DibujoGraficoTest, EveryGalleryDrawsInsideItsRectangle) {
    for (int galeria : GaleriasGrafico()) {
        for (bool tresD : {false, true}) {
            TChartFXCS g;
            Llenar(g, 4, 6);
            ConfigurarGrafico(g, true, true);
            g.Gallery = galeria;
            g.Chart3D = tresD;
            const LienzoGraficoPrueba l = Dibujar(g);
            // Adds up the shapes of every kind because galleries draw with different ones; texts
            // are left out, so titles and labels cannot make an empty plot pass.
            const int formas = static_cast<int>(l.cajas.size() + l.poligonos.size() + l.polilineas.size() + l.sectores.size() +
                                                l.elipses.size()) + l.lineas;
            EXPECT_GT(formas, 6) << galeria;
            EXPECT_EQ(l.fuera, 0) << galeria << (tresD ? " 3D" : "");
            // A label containing "nan" would mean that a value or a scale had been computed from
            // an undefined number.
            for (const auto& t : l.textos) EXPECT_EQ(t.texto.find("nan"), std::string::npos) << galeria;
        }
    }
}

TEST_F(DibujoGraficoTest, AnEmptyRectangleDrawsNothingAndNoDataDrawsTheFrameAndTitles) {
    TChartFXCS g;
    Llenar(g);
    // No width, no height, and a right and bottom edge that come before the left and top ones: all
    // three count as empty.
    for (const RectanguloLienzo r : {RectanguloLienzo{10, 10, 10, 300}, RectanguloLienzo{10, 10, 300, 10}, RectanguloLienzo{10, 10, 5, 5}})
        EXPECT_EQ(Dibujar(g, r).Operaciones() + static_cast<int>(Dibujar(g, r).rellenos.size()), 0);
    // No series, no points, and neither. Reopening the values with these sizes drops the data from
    // Llenar but keeps the titles, which is why "Arriba" is still expected.
    for (const auto& datos : {std::pair{0, 3}, std::pair{2, 0}, std::pair{0, 0}}) {
        TChartFXCS vacio;
        Llenar(vacio);
        vacio.OpenDataEx(kCanalValores, datos.first, datos.second);
        vacio.CloseData(kCanalValores);
        for (int galeria : GaleriasGrafico()) {
            vacio.Gallery = galeria;
            const LienzoGraficoPrueba l = Dibujar(vacio);
            EXPECT_TRUE(l.HayTexto("Arriba")) << galeria;
            EXPECT_TRUE(l.poligonos.empty() && l.sectores.empty() && l.polilineas.empty()) << galeria;
        }
    }
}

TEST_F(DibujoGraficoTest, ValuesThatAreNotFiniteAreLeftOutOfTheBarsAndTheScale) {
    TChartFXCS g;
    g.OpenDataEx(kCanalValores, 1, 5);
    // Only 1 and 3 become bars. 1e300 is finite, yet it is left out like NaN and infinity; on the
    // scale it would flatten the other bars to nothing.
    const double v[] = {1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300, 3};
    for (int p = 0; p < 5; ++p) g.SetValue(p, v[p]);
    const LienzoGraficoPrueba l = Dibujar(g);
    EXPECT_EQ(Barras(l, g, 0).size(), 2u);
    EXPECT_TRUE(l.HayTexto("3"));
    EXPECT_FALSE(l.HayTexto("1E300"));
    for (int galeria : GaleriasGrafico()) {
        g.Gallery = galeria;
        EXPECT_EQ(Dibujar(g).fuera, 0) << galeria;
    }
}

TEST_F(DibujoGraficoTest, AZeroSpanBecomesASpanOfOneAroundTheValue) {
    TChartFXCS g;
    g.Gallery = kGalLineas;
    g.OpenDataEx(kCanalValores, 1, 3);
    for (int p = 0; p < 3; ++p) g.SetValue(p, 7);
    g.SetDecimals(0, 1);
    const LienzoGraficoPrueba l = Dibujar(g);
    // Three values of 7 give a span of 0, which cannot be divided by when placing a point. Widened
    // to 1, the scale has a label at 7 and the line runs flat, strictly between top and bottom.
    EXPECT_TRUE(l.HayTexto("7,0"));
    ASSERT_EQ(l.polilineas.size(), 1u);
    const auto& linea = l.polilineas[0];
    EXPECT_EQ(linea.front().y, linea.back().y);
    EXPECT_GT(linea.front().y, kRect.arriba);
    EXPECT_LT(linea.front().y, kRect.abajo);
}

TEST_F(DibujoGraficoTest, AxisLabelsTakeTheAxisDecimalsAndThePointLegends) {
    TChartFXCS g;
    Llenar(g);
    g.SetDecimals(0, 2);
    g.SetScale(4, 50);
    // Labels every 10 up to the fixed 50, although the largest value from Llenar is only 35; the
    // axis must stop there, hence no "60,00".
    g.SetScale(8, 10);
    const LienzoGraficoPrueba l = Dibujar(g);
    for (const char* t : {"0,00", "10,00", "50,00", "Punto 1", "Punto 2", "Punto 3"}) EXPECT_TRUE(l.HayTexto(t)) << t;
    EXPECT_FALSE(l.HayTexto("60,00"));
}

TEST_F(DibujoGraficoTest, GridLinesFollowTheGridBits) {
    TChartFXCS g;
    Llenar(g);
    g.SetScale(4, 50);
    g.SetScale(8, 10);
    std::vector<int> lineas;
    for (int grid : {0, 1, 2, 3}) {
        g.Grid = grid;
        lineas.push_back(Dibujar(g).lineas);
    }
    // Differences from Grid 0 cancel the lines that are drawn anyway. Bit 1 adds six, at 0, 10,
    // 20, 30, 40 and 50; bit 2 adds two for the three points; 3 adds both, 6 + 2 = 8.
    EXPECT_EQ(lineas[1] - lineas[0], 6);
    EXPECT_EQ(lineas[2] - lineas[0], 2);
    EXPECT_EQ(lineas[3] - lineas[0], 8);
}

TEST_F(DibujoGraficoTest, ParetoSortsItsPointsFromTheLargest) {
    TChartFXCS g;
    g.Gallery = kGalPareto;
    g.OpenDataEx(kCanalValores, 1, 4);
    // The values rise from first to last, so the sorted order is the exact reverse of the input
    // and an unsorted drawing cannot pass. The names move with their values: 95 brings "Zona 4" to
    // the front.
    const char* zonas[] = {"Zona 1", "Zona 3", "Zona 2", "Zona 4"};
    const double v[] = {26, 48, 52, 95};
    for (int p = 0; p < 4; ++p) {
        g.SetValue(p, v[p]);
        g.FijarLeyendaPunto(p, zonas[p]);
    }
    const LienzoGraficoPrueba l = Dibujar(g);
    std::vector<std::string> orden;
    for (const auto& t : l.textos)
        if (t.texto.rfind("Zona", 0) == 0) orden.push_back(t.texto);
    EXPECT_EQ(orden, (std::vector<std::string>{"Zona 4", "Zona 2", "Zona 3", "Zona 1"}));
    // The line accumulates the sorted values, 95, 147, 195 and 221 of 221, so it has one vertex
    // per point and ends at 100%.
    EXPECT_TRUE(l.HayTexto("100%"));
    ASSERT_EQ(l.polilineas.size(), 1u);
    EXPECT_EQ(l.polilineas[0].size(), 4u);
}

TEST_F(DibujoGraficoTest, EachSeriesIsAPieWhoseSlicesShareTheCircleByValue) {
    TChartFXCS g;
    g.Gallery = kGalTarta;
    g.OpenDataEx(kCanalValores, 2, 3);
    const double v[] = {1, 2, 3};
    for (int p = 0; p < 3; ++p) g.FijarValor(0, p, v[p]);
    // Points 1 and 2 of this series stay without a value and get no slice, which leaves 3 + 1 = 4
    // sectors.
    g.FijarValor(1, 0, 100);
    g.FijarLeyendaSerie(0, "Primera");
    g.FijarLeyendaSerie(1, "Segunda");
    const LienzoGraficoPrueba l = Dibujar(g);
    ASSERT_EQ(l.sectores.size(), 4u);
    // The sum of the first series is 6, so 1 takes 60 degrees and 3 takes 180; the lone 100 fills
    // its whole circle. The minus sign is the direction of the sweep.
    EXPECT_NEAR(l.sectores[0], -60, 1e-9);
    EXPECT_NEAR(l.sectores[2], -180, 1e-9);
    EXPECT_NEAR(l.sectores[3], -360, 1e-9);
    for (const char* t : {"Primera", "Segunda", "1", "2", "3", "100"}) EXPECT_TRUE(l.HayTexto(t)) << t;
}

TEST_F(DibujoGraficoTest, AMillionScatterPointsAreDrawnAsThePixelsTheyHit) {
    TChartFXCS g;
    g.Gallery = kGalPuntos;
    const int n = 1000000;
    g.OpenDataEx(kCanalValores, 1, n);
    g.OpenDataEx(kCanalValoresX, 1, n);
    for (int p = 0; p < n; ++p) {
        g.SetValue(p, std::sin(p * 0.001) * 100);
        g.SetXValue(p, p * 0.01);
    }
    g.MarkerSize = 0;
    const LienzoGraficoPrueba l = Dibujar(g);
    EXPECT_GT(l.pixeles, 500);
    // The rectangle has 240,000 pixels for a million points, so points falling on the same pixel
    // must be merged to stay below that.
    EXPECT_LT(l.pixeles, (kRect.derecha - kRect.izquierda) * (kRect.abajo - kRect.arriba));
    EXPECT_LT(l.cajas.size(), 20u);
    EXPECT_EQ(l.fuera, 0);

    TChartFXCS pocos;
    pocos.Gallery = kGalPuntos;
    pocos.OpenDataEx(kCanalValores, 1, 3);
    for (int p = 0; p < 3; ++p) pocos.SetValue(p, p);
    std::vector<ZonaSerie> zonas;
    const LienzoGraficoPrueba m = Dibujar(pocos, kRect, &zonas);
    // A few points take the other path: one marker box each, no single pixels, and one hit zone
    // per point.
    EXPECT_EQ(m.pixeles, 0);
    EXPECT_EQ(m.cajas.size(), 3u);
    ASSERT_EQ(zonas.size(), 3u);
    // The centre of a point's zone finds its series; a place outside the zones gives -1.
    EXPECT_EQ(SerieEn(zonas, (zonas[1].r.izquierda + zonas[1].r.derecha) / 2, (zonas[1].r.arriba + zonas[1].r.abajo) / 2), 0);
    EXPECT_EQ(SerieEn(zonas, 0, 0), -1);
}

TEST_F(DibujoGraficoTest, EachSeriesTakesItsOwnGalleryOverXValues) {
    TChartFXCS g;
    g.Gallery = kGalBarras;
    g.FijarGaleriaSerie(0, kGalPuntos);
    g.FijarGaleriaSerie(1, kGalLineas);
    // Without markers series 1 leaves only its polyline, so the four boxes counted below are the
    // points of series 0, and none is a bar from the chart's own gallery.
    g.FijarMarcaSerie(1, 0);
    g.OpenDataEx(kCanalValores, 2, 4);
    g.OpenDataEx(kCanalValoresX, 2, 4);
    for (int s = 0; s < 2; ++s)
        for (int p = 0; p < 4; ++p) {
            g.FijarValor(s, p, p * p);
            g.FijarValorX(s, p, p);
        }
    const LienzoGraficoPrueba l = Dibujar(g);
    EXPECT_EQ(l.polilineas.size(), 1u);
    EXPECT_EQ(l.cajas.size(), 4u);
}

}  // namespace
