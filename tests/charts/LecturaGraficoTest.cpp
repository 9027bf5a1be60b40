// The drawing as a reader meets it, read back from the recording canvas:
// axis labels that read apart and keep the top value, nothing cut at the
// limits of the plot, legends painted last with keys in the colours drawn,
// Pareto on its own scale, value bands in surfaces, the titles of
// horizontal bars, 3D, and the bad input a chart must survive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "GraficoPrueba.h"
#include "LienzoGraficoPrueba.h"
#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGrafico.h"
#include "charts/DibujoGraficoInterno.h"

namespace {

// Dibujar uses this rectangle both as the limit of the canvas and as the area of the chart, so
// drawing under a clip that passes it counts in fuera. Heights in the tests are measured against
// its 500 pixels.
constexpr RectanguloLienzo kRect{0, 0, 800, 500};
// Stands for a missing value in a series and for "not set" in the case tables. NaN compares
// unequal even to itself, so the tests ask std::isfinite and never use ==.
constexpr double kNada = std::numeric_limits<double>::quiet_NaN();
using Forma = LienzoGraficoPrueba::Forma;

// A chart of the gallery with the values of each series and the point legends.
TChartFXCS Grafico(int galeria, const std::vector<std::vector<double>>& series, const std::vector<std::string>& puntos = {}) {
    // Values are written between OpenDataEx and CloseData, which fix the size of the channel
    // first. The number of points is taken from the first series, so each series must hold at
    // least that many values.
    TChartFXCS g;
    g.Gallery = galeria;
    const int n = series.empty() ? 0 : static_cast<int>(series[0].size());
    g.OpenDataEx(kCanalValores, static_cast<int>(series.size()), n);
    for (std::size_t s = 0; s < series.size(); ++s) {
        // The names count from 1 while the indices count from 0: series 0 is "Serie 1". Several
        // tests look these names up as exact texts.
        g.FijarLeyendaSerie(static_cast<int>(s), "Serie " + std::to_string(s + 1));
        for (int p = 0; p < n; ++p) g.FijarValor(static_cast<int>(s), p, series[s][static_cast<std::size_t>(p)]);
    }
    for (std::size_t p = 0; p < puntos.size(); ++p) g.FijarLeyendaPunto(static_cast<int>(p), puntos[p]);
    g.CloseData(kCanalValores);
    // The helpers that compare key colours find the legend by its box, so it has to be drawn.
    g.Leyendas[0].visible = true;
    return g;
}

// Gives every series the same X values. The chart must already have its data, because the size of
// the X channel is read back from it, and x needs one entry for each point.
void ConX(TChartFXCS& g, const std::vector<double>& x) {
    g.OpenDataEx(kCanalValoresX, g.NSeries(), g.NValues());
    for (int s = 0; s < g.NSeries(); ++s)
        for (int p = 0; p < g.NValues(); ++p) g.FijarValorX(s, p, x[static_cast<std::size_t>(p)]);
    g.CloseData(kCanalValoresX);
}

// Each call draws on a new canvas, so its counters start at zero and two drawings of one chart can
// be compared or checked apart.
LienzoGraficoPrueba Dibujar(const ChartModel& g) {
    LienzoGraficoPrueba l(kRect);
    DibujarGrafico(g, l, kRect);
    return l;
}

// Accepts only digits, the decimal comma and the minus sign: "7,0" and "-5" pass, "Serie 1" does
// not. The cast keeps std::isdigit defined for bytes above 127, such as those of accented letters.
bool EsNumero(const std::string& t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) || ch == ',' || ch == '-'; });
}

// The legend's box: the box in the legend's background colour that holds the
// most other boxes (its keys).
RectanguloLienzo CajaLeyenda(const LienzoGraficoPrueba& l) {
    // Stays as initialised when no white box holds another box, so a test that depends on the
    // legend checks first that the result has some width.
    RectanguloLienzo mejor{};
    std::size_t claves = 0;
    for (const auto& c : l.cajas) {
        // Edges that touch count as inside. The comparison of addresses keeps a box from counting
        // itself, which would give every box a count of one.
        const auto n = static_cast<std::size_t>(std::count_if(l.cajas.begin(), l.cajas.end(), [&](const auto& k) {
            return &k != &c && k.r.izquierda >= c.r.izquierda && k.r.derecha <= c.r.derecha && k.r.arriba >= c.r.arriba &&
                   k.r.abajo <= c.r.abajo;
        }));
        // The strict comparison demands at least one box inside and keeps the earliest box drawn
        // when two hold the same number.
        if (c.relleno.color == 0xFFFFFF && n > claves) {
            claves = n;
            mejor = c.r;
        }
    }
    return mejor;
}

// Shared edges count as inside, so a rectangle lies within itself.
bool Dentro(const RectanguloLienzo& a, const RectanguloLienzo& b) {
    return a.izquierda >= b.izquierda && a.derecha <= b.derecha && a.arriba >= b.arriba && a.abajo <= b.abajo;
}

// Shared edges do not count as an overlap: spans 0 to 10 and 10 to 20 stay apart, while 0 to 11
// and 10 to 20 overlap.
bool Cortan(const RectanguloLienzo& a, const RectanguloLienzo& b) {
    return a.izquierda < b.derecha && b.izquierda < a.derecha && a.arriba < b.abajo && b.arriba < a.abajo;
}

// The colours of the keys in the legend and of what is drawn outside it.
std::set<std::int32_t> ColoresClaves(const LienzoGraficoPrueba& l) {
    const RectanguloLienzo caja = CajaLeyenda(l);
    std::set<std::int32_t> c;
    for (const auto& f : l.formas) {
        // The width test drops the legend's own background, which also lies within its box.
        // Without it white would appear among the key colours.
        if (!Dentro(f.Limites(), caja) || f.Limites().derecha - f.Limites().izquierda >= caja.derecha - caja.izquierda) continue;
        // A box shows its colour in the fill and a line in the pen; other shapes inside the legend
        // are ignored.
        if (f.forma == Forma::Caja) c.insert(f.relleno.color);
        if (f.forma == Forma::Linea) c.insert(f.pluma.color);
    }
    return c;
}

// Only colours in entre are reported, so axes, grid and background do not enter the comparison
// with the keys.
std::set<std::int32_t> ColoresDibujados(const LienzoGraficoPrueba& l, const std::set<std::int32_t>& entre) {
    const RectanguloLienzo caja = CajaLeyenda(l);
    std::set<std::int32_t> c;
    for (const auto& f : l.formas) {
        if (Dentro(f.Limites(), caja)) continue;
        // Lines and polylines have no visible fill, yet the canvas records the fill in force with
        // them, so their colour has to come from the pen.
        const std::int32_t color = f.forma == Forma::Linea || f.forma == Forma::Polilinea ? f.pluma.color : f.relleno.color;
        if (entre.count(color)) c.insert(color);
    }
    return c;
}

class LecturaGraficoTest : public GraficoPrueba {};

// Runs each case through the same checks: no label repeated on one axis, the listed labels
// present, and a fixed maximum written at the top. The list in vistos is a minimum, and other
// labels may appear.
TEST_F(LecturaGraficoTest, AxisLabelsReadApartAtTheAxisDecimalsAndKeepAFixedTop) {
    struct Caso {
        const char* nombre;
        int galeria;
        std::vector<std::vector<double>> series;
        int decimales;
        double maximo;  // fixed value-axis maximum, NaN for none
        double paso;    // fixed step, NaN for none
        std::vector<std::string> vistos;
    };
    // The cases are chosen so that rounding makes labels collide. With a step of 0.25 and no
    // decimals, 1 and 1.25 would both read "1"; a maximum of 35.3 reads "35", just like a tick at
    // 35.
    const Caso casos[] = {
        {"means of a 1-10 scale, no decimals", kGalLineas, {{6.2, 6.8, 7.1, 7.4, 7.8}}, 0, kNada, kNada, {"6", "7", "8"}},
        {"means with one decimal", kGalLineas, {{6.2, 6.8, 7.1, 7.4, 7.8}}, 1, kNada, kNada, {"7,0"}},
        {"maximum fixed at the largest value", kGalBarras, {{3.4, 17.2, 38.04}}, 0, 38.04, kNada, {"38", "35", "0"}},
        {"maximum reading as a tick", kGalBarras, {{10, 35.3}}, 0, 35.3, kNada, {"35"}},
        {"maximum with decimals", kGalLineas, {{12.5, 37.44}}, 1, 37.44, kNada, {"37,4"}},
        {"fixed step finer than the decimals", kGalLineas, {{1, 2, 3}}, 0, kNada, 0.25, {"1", "3"}},
        {"bubbles numbered 1 to 4", kGalBurbujas, {{2, 4, 3, 5}, {1, 2, 3, 4}}, 0, kNada, kNada, {"1", "2", "3", "4"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TChartFXCS g = Grafico(c.galeria, c.series);
        g.SetDecimals(0, c.decimales);
        if (std::isfinite(c.maximo)) g.SetScale(4, c.maximo);
        if (std::isfinite(c.paso)) g.SetScale(8, c.paso);
        const LienzoGraficoPrueba l = Dibujar(g);
        std::vector<LienzoGraficoPrueba::TextoGrabado> numeros;
        for (const auto& t : l.textos)
            if (EsNumero(t.texto)) numeros.push_back(t);
        // Equal labels stand on different axes: the value axis shares its
        // labels' right edge, the X axis their top.
        for (std::size_t i = 0; i < numeros.size(); ++i)
            for (std::size_t j = i + 1; j < numeros.size(); ++j)
                if (numeros[i].texto == numeros[j].texto) {
                    // Both edges must differ. Two equal labels with the same right edge would
                    // stand on one value axis, and with the same top on one X axis; the bubble
                    // chart may rightly show "1" on each.
                    EXPECT_TRUE(numeros[i].r.derecha != numeros[j].r.derecha && numeros[i].r.arriba != numeros[j].r.arriba)
                        << numeros[i].texto;
                }
        for (const std::string& t : c.vistos) EXPECT_TRUE(l.HayTexto(t)) << t;
        if (std::isfinite(c.maximo)) {
            // Y grows downwards, so the smallest top edge belongs to the highest label.
            const auto arriba = std::min_element(numeros.begin(), numeros.end(), [](const auto& a, const auto& b) { return a.r.arriba < b.r.arriba; });
            ASSERT_NE(arriba, numeros.end());
            // The top label must be the fixed maximum itself, rounded to the axis decimals: 38.04
            // with none reads "38", not the last round step below it.
            EXPECT_EQ(arriba->texto, dibujo::TextoNumero(c.maximo, c.decimales));
        }
    }
}

// Each gallery is drawn with and without X values, flat and in 3D, with points on the first and
// last X and at the axis maximum, where a shape is most likely to pass the clip.
TEST_F(LecturaGraficoTest, NothingDrawnAtTheLimitsOfThePlotIsCut) {
    for (int galeria : {kGalLineas, kGalPuntos, kGalBurbujas, kGalBarras, kGalArea, kGalEscalera, kGalCurva, kGalBarrasHorizontales}) {
        for (bool conX : {false, true}) {
            SCOPED_TRACE(std::to_string(galeria) + (conX ? " with X values" : ""));
            // The top value is the axis maximum, as the table charts set it.
            TChartFXCS g = Grafico(galeria, {{1, 40, 7, 12}, {3, 9, 40, 2}});
            g.SetScale(4, 40);
            if (conX) ConX(g, {0, 3, 5, 10});
            // A mark reaches beyond the point it stands on, so at the maximum of 40 part of it
            // lies above the value. The clip has to leave room for that part or cortadas rises.
            g.MarkerSize = 4;
            for (bool tresD : {false, true}) {
                g.Chart3D = tresD;
                const LienzoGraficoPrueba l = Dibujar(g);
                // The two counters catch different things: cortadas a shape that passes the clip
                // in force, fuera a drawing call made with no clip or with one that passes kRect.
                EXPECT_EQ(l.cortadas, 0) << (tresD ? "3D" : "");
                EXPECT_EQ(l.fuera, 0);
            }
        }
    }
}

TEST_F(LecturaGraficoTest, AScatterOfCategoryDataKeepsItsCategoryLabels) {
    const TChartFXCS g = Grafico(kGalPuntos, {{5, 6, 7, 8}}, {"Norte", "Sur", "Este", "Oeste"});
    const LienzoGraficoPrueba l = Dibujar(g);
    for (const char* t : {"Norte", "Sur", "Este", "Oeste"}) EXPECT_TRUE(l.HayTexto(t)) << t;
    // A point map with X values labels its few marks with their legends.
    TChartFXCS mapa = Grafico(kGalPuntos, {{5, 6}}, {"Edad -25", "Edad +25"});
    // With X values the axis carries numbers, so the category names have to appear beside the
    // marks instead. The "20" looked for below is an X value, as the Y values are only 5 and 6.
    ConX(mapa, {10, 20});
    const LienzoGraficoPrueba m = Dibujar(mapa);
    EXPECT_TRUE(m.HayTexto("Edad -25"));
    EXPECT_TRUE(m.HayTexto("20"));
}

// Draws the chart at two legend positions and uses the recorded order of the shapes to show what
// lies on top.
TEST_F(LecturaGraficoTest, AFloatingLegendIsPaintedLastInsideThePlotClearOfTheLabels) {
    for (const char* posicion : {"4", "5"}) {
        SCOPED_TRACE(posicion);
        TChartFXCS g = Grafico(kGalBarras, {{30, 35, 40}, {10, 12, 14}}, {"Primero", "Segundo", "Tercero"});
        g.Leyendas[0].posicion = CodigoPosicionLeyenda(posicion);
        const LienzoGraficoPrueba l = Dibujar(g);
        const RectanguloLienzo caja = CajaLeyenda(l);
        // Stops here if no legend was found; the checks below would mean nothing against an empty
        // box.
        ASSERT_GT(caja.derecha, caja.izquierda);
        // A recorded box keeps its top left corner in puntos[0], which is enough to find the
        // legend's background in the drawing order.
        const auto fondo = std::find_if(l.formas.begin(), l.formas.end(), [&](const auto& f) {
            return f.forma == Forma::Caja && f.puntos[0].x == caja.izquierda && f.puntos[0].y == caja.arriba;
        });
        ASSERT_NE(fondo, l.formas.end());
        // Nothing of the plot comes after it: it lies over the bars.
        for (auto f = fondo; f != l.formas.end(); ++f) EXPECT_TRUE(Dentro(f->Limites(), caja));
        // Texts are recorded apart from formas, so the loop above does not see them. A point name
        // and the zero of the value axis stand for the labels of the two axes.
        for (const auto& t : l.textos)
            if (t.texto == "Primero" || t.texto == "0") {
                EXPECT_FALSE(Cortan(t.r, caja)) << t.texto;
            }
    }
}

TEST_F(LecturaGraficoTest, LegendKeysHaveTheColoursDrawn) {
    struct Caso {
        const char* nombre;
        TChartFXCS g;
    };
    std::vector<Caso> casos;
    casos.push_back({"high-low-close", Grafico(kGalBursatil, {{12, 14, 13}, {8, 9, 10}, {10, 12, 11}})});
    casos.push_back({"bubbles", Grafico(kGalBurbujas, {{2, 4, 3}, {1, 5, 2}, {6, 3, 5}, {2, 2, 4}})});
    casos.push_back({"bars", Grafico(kGalBarras, {{2, 4, 3}, {1, 5, 2}, {6, 3, 5}})});
    casos.push_back({"pie", Grafico(kGalTarta, {{2, 4, 3}})});
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Gathers the colours that could stand for data, by series and by point. The larger of the
        // two counts is needed because the pie has one series but three coloured points.
        std::set<std::int32_t> serie;
        for (int k = 0; k < std::max(c.g.NSeries(), c.g.NValues()); ++k) {
            serie.insert(c.g.ColorSerie(k));
            serie.insert(c.g.ColorPunto(k));
        }
        const LienzoGraficoPrueba l = Dibujar(c.g);
        const std::set<std::int32_t> claves = ColoresClaves(l);
        // Two empty sets would be equal, so the comparison below needs at least one key to prove
        // anything.
        EXPECT_FALSE(claves.empty());
        // Equality works both ways: a key whose colour is not drawn fails, and so does a drawn
        // data colour that has no key.
        EXPECT_EQ(ColoresDibujados(l, serie), claves);
    }
}

// Only the first series is drawn as bars, together with one cumulative line. The other two hold
// larger values so that any influence on the scale would show.
TEST_F(LecturaGraficoTest, ParetoDrawsItsSeriesOnItsOwnScaleWithALineOfItsOwn) {
    TChartFXCS g = Grafico(kGalPareto, {{1, 4, 2, 3}, {40, 30, 20, 10}, {5, 5, 5, 5}}, {"A", "B", "C", "D"});
    // The table charts fix the axis at the largest value of every series.
    g.SetScale(4, 40);
    const LienzoGraficoPrueba l = Dibujar(g);
    int alta = 0;
    for (const auto& c : l.cajas)
        if (c.relleno.color == g.ColorSerie(0)) alta = std::max(alta, c.r.abajo - c.r.arriba);
    // The tallest bar must pass 300 of the 500 pixels. Its value is 4, so on an axis up to the
    // fixed 40 it would take a tenth of the plot, less than 50 pixels. The small key in the same
    // colour cannot win the maximum.
    EXPECT_GT(alta, (kRect.abajo - kRect.arriba) * 3 / 5);
    // Exactly one polyline is expected, and the assertion stops the test before linea is read if
    // there is none.
    ASSERT_EQ(l.polilineas.size(), 1u);
    const auto linea = std::find_if(l.formas.begin(), l.formas.end(), [](const auto& f) { return f.forma == Forma::Polilinea; });
    for (int s = 0; s < 3; ++s) EXPECT_NE(linea->pluma.color, g.ColorSerie(s)) << s;
    EXPECT_TRUE(l.HayTexto("Serie 1"));
    EXPECT_TRUE(l.HayTexto("Acumulado"));
    EXPECT_FALSE(l.HayTexto("Serie 2"));
    EXPECT_FALSE(l.HayTexto("Serie 3"));
    // The legend holds two colours and no more, that of the bars and that of the line, so the
    // unused series have no key either.
    EXPECT_EQ(ColoresClaves(l), (std::set<std::int32_t>{g.ColorSerie(0), linea->pluma.color}));
}

TEST_F(LecturaGraficoTest, SurfacesAndContoursColourByValueBandsWithAValueKey) {
    std::vector<std::vector<double>> rejilla;
    for (int s = 0; s < 6; ++s) {
        rejilla.emplace_back();
        // The values rise evenly from 0 to 71 (10 * 5 + 3 * 7), which spreads the grid over all
        // the bands.
        for (int p = 0; p < 8; ++p) rejilla.back().push_back(10.0 * s + 3.0 * p);
    }
    for (int galeria : {kGalSuperficie, kGalContorno}) {
        SCOPED_TRACE(galeria);
        const TChartFXCS g = Grafico(galeria, rejilla);
        const std::vector<double> bandas = dibujo::BandasMalla(g);
        ASSERT_GE(bandas.size(), 3u);
        // The vector holds bounds, so there is one band fewer than entries: four bounds make three
        // bands. Asking for three bounds guarantees at least two bands.
        const int n = static_cast<int>(bandas.size()) - 1;
        std::set<std::int32_t> rampa;
        for (int b = 0; b < n; ++b) rampa.insert(dibujo::ColorBanda(b, n));
        // A set drops duplicates, so this size proves that no two bands share a colour.
        EXPECT_EQ(rampa.size(), static_cast<std::size_t>(n));
        const LienzoGraficoPrueba l = Dibujar(g);
        // The key lists the bands by their bounds, not the series a second time.
        EXPECT_TRUE(l.HayTexto(dibujo::TextoNumero(bandas[0], 0) + " – " + dibujo::TextoNumero(bandas[1], 0)));
        // The series name may appear once, on its axis; a second one would mean that the legend
        // lists series instead of bands.
        EXPECT_EQ(std::count_if(l.textos.begin(), l.textos.end(), [](const auto& t) { return t.texto == "Serie 2"; }), 1);
        std::set<std::int32_t> rellenos;
        for (const auto& f : l.formas)
            if ((f.forma == Forma::Caja || f.forma == Forma::Poligono) && f.relleno.color != 0xFFFFFF) rellenos.insert(f.relleno.color);
        // Every fill other than white must be a band colour, and every band colour must be used.
        EXPECT_EQ(rellenos, rampa);
        const auto lineas = std::count_if(l.formas.begin(), l.formas.end(), [](const auto& f) { return f.forma == Forma::Linea && f.pluma.color == 0; });
        if (galeria == kGalContorno) {
            EXPECT_GT(lineas, 10);
        }
    }
    // A surface cell takes the colour of its value's band.
    const TChartFXCS g = Grafico(kGalSuperficie, {{0, 100}});
    const LienzoGraficoPrueba l = Dibujar(g);
    const int n = static_cast<int>(dibujo::BandasMalla(g).size()) - 1;
    ASSERT_GE(l.cajas.size(), 2u);
    // Relies on the cells being the first boxes drawn, in point order. The value 0 falls in the
    // lowest band and 100 in the last, whose index is n - 1.
    EXPECT_EQ(l.cajas[0].relleno.color, dibujo::ColorBanda(0, n));
    EXPECT_EQ(l.cajas[1].relleno.color, dibujo::ColorBanda(n - 1, n));
}

TEST_F(LecturaGraficoTest, HorizontalBarsPutTheValueTitleUnderTheValues) {
    TChartFXCS g = Grafico(kGalBarrasHorizontales, {{3, 5, 7}}, {"Uno", "Dos", "Tres"});
    g.SetTitle(0, "Valores");
    g.SetTitle(3, "Zonas");
    const LienzoGraficoPrueba l = Dibujar(g);
    const auto titulo = [&](const char* t) { return *std::find_if(l.textos.begin(), l.textos.end(), [&](const auto& x) { return x.texto == t; }); };
    EXPECT_EQ(titulo("Valores").grados, 0);
    // Y grows downwards, so a larger top edge means that the title stands below the label of the
    // first bar.
    EXPECT_GT(titulo("Valores").r.arriba, titulo("Uno").r.abajo);
    EXPECT_EQ(titulo("Zonas").grados, 90);
    // The canvas records a turned text as a single point, so this compares the title's anchor with
    // the left edge of the label.
    EXPECT_LT(titulo("Zonas").r.izquierda, titulo("Uno").r.izquierda);
}

// For each numeric label, follows two recorded lines: a diagonal that starts at the label's
// height, and a horizontal one that starts exactly where the diagonal ends.
TEST_F(LecturaGraficoTest, In3DEachValueLabelLeadsToItsGridLineOnTheBackWall) {
    TChartFXCS g = Grafico(kGalLineas, {{10, 30, 20}, {15, 5, 25}});
    g.Chart3D = true;
    g.Grid = 1;
    const LienzoGraficoPrueba l = Dibujar(g);
    int rotulos = 0;
    for (const auto& t : l.textos) {
        if (!EsNumero(t.texto)) continue;
        ++rotulos;
        const int y = (t.r.arriba + t.r.abajo) / 2;
        // From the front at the label to the back wall, where the grid line starts.
        const auto diagonal = std::find_if(l.formas.begin(), l.formas.end(), [&](const auto& f) {
            // One pixel of slack absorbs the integer halving of the label's height.
            if (f.forma != Forma::Linea || std::abs(f.puntos[0].y - y) > 1) return false;
            const int d = f.puntos[1].x - f.puntos[0].x;
            // The line must go right and up by the same amount. From (50, 200) to (60, 190), d is
            // 10 and 200 - 190 is also 10.
            return d > 0 && f.puntos[0].y - f.puntos[1].y == d;
        });
        ASSERT_NE(diagonal, l.formas.end()) << t.texto;
        const PuntoLienzo atras = diagonal->puntos[1];
        EXPECT_TRUE(std::any_of(l.formas.begin(), l.formas.end(), [&](const auto& f) {
            return f.forma == Forma::Linea && f.puntos[0].x == atras.x && f.puntos[0].y == atras.y && f.puntos[1].y == atras.y;
        })) << t.texto;
    }
    // Without labels the loop would pass with nothing checked, so at least three are required.
    EXPECT_GT(rotulos, 2);
}

TEST_F(LecturaGraficoTest, In3DAHorizontalBarLiesOverTheTopFaceOfTheBarBelow) {
    TChartFXCS g = Grafico(kGalBarrasHorizontales, {{30}, {20}});
    g.Chart3D = true;
    const LienzoGraficoPrueba l = Dibujar(g);
    // Finds the first box in the colour of a series, which is taken as the front of its bar.
    const auto frente = [&](int s) {
        return std::find_if(l.formas.begin(), l.formas.end(), [&](const auto& f) { return f.forma == Forma::Caja && f.relleno.color == g.ColorSerie(s); });
    };
    // Takes the first polygon drawn after the front of series 1 as its top face. If none follows,
    // this is the end of the list and the last comparison fails.
    const auto caraSuperior = std::find_if(frente(1), l.formas.end(), [](const auto& f) { return f.forma == Forma::Poligono; });
    ASSERT_NE(frente(0), l.formas.end());
    EXPECT_LT(frente(0)->Limites().arriba, frente(1)->Limites().arriba);
    // Iterators into formas compare by drawing order, so a later one is painted on top. Series 0
    // stands higher on the page and must cover the top face of the bar below it.
    EXPECT_GT(frente(0), caraSuperior);
}

TEST_F(LecturaGraficoTest, PyramidFacesHaveNoBlackOutline) {
    const TChartFXCS g = Grafico(kGalPiramide, {{30, 10}, {20, 25}});
    const LienzoGraficoPrueba l = Dibujar(g);
    int caras = 0;
    for (const auto& f : l.formas)
        if (f.forma == Forma::Poligono && f.relleno.color != 0xFFFFFF) {
            ++caras;
            // A pen in the colour of the fill leaves no visible edge between the faces.
            EXPECT_EQ(f.pluma.color, f.relleno.color);
        }
    // Two series of two values make four pyramids, with two faces each.
    EXPECT_EQ(caras, 8);
}

TEST_F(LecturaGraficoTest, AreasAreFilledBackToFrontBySizeAndEdgedOverEveryFill) {
    TChartFXCS g = Grafico(kGalArea, {{5, 6, 5}, {30, 35, 32}, {12, 11, 14}});
    const LienzoGraficoPrueba l = Dibujar(g);
    std::vector<std::int32_t> rellenos;
    std::size_t ultimoRelleno = 0;
    // Starts past the last index so that any polyline lowers it. If there were none the order
    // check would still pass, and the count of polylines at the end is what fails.
    std::size_t primerBorde = l.formas.size();
    for (std::size_t i = 0; i < l.formas.size(); ++i) {
        const auto& f = l.formas[i];
        // The opacity tells the translucent area fills from other polygons.
        if (f.forma == Forma::Poligono && f.relleno.opacidad < 255) {
            rellenos.push_back(f.relleno.color);
            ultimoRelleno = i;
        }
        if (f.forma == Forma::Polilinea) primerBorde = std::min(primerBorde, i);
    }
    // Series 1 runs around 30, series 2 around 12 and series 0 around 5. The largest goes first,
    // so the smaller ones stay visible in front of it.
    EXPECT_EQ(rellenos, (std::vector<std::int32_t>{g.ColorSerie(1), g.ColorSerie(2), g.ColorSerie(0)}));
    EXPECT_GT(primerBorde, ultimoRelleno);
    EXPECT_EQ(l.polilineas.size(), 3u);
}

// Draws every gallery with each kind of difficult data. The general checks apply to all of them,
// the texts in aviso only to pie and doughnut.
TEST_F(LecturaGraficoTest, BadInputShowsWhatItCanAndSaysWhatItLeftOut) {
    struct Caso {
        const char* nombre;
        std::vector<std::vector<double>> series;
        const char* aviso;  // in pies
    };
    std::vector<std::vector<double>> doce;
    // The columns also mix in awkward values: 2.0 * s is zero for the first series, and 4.0 - s
    // turns negative from the sixth on.
    for (int s = 0; s < 12; ++s) doce.push_back({1.0 + s, 2.0 * s, 3.0, 4.0 - s});
    const Caso casos[] = {
        {"a negative value", {{4, -2, 3}}, "Valores negativos no representados: P2"},
        {"a series of zeros", {{0, 0, 0}, {1, 2, 3}}, "Series sin valores positivos: Serie 1"},
        {"missing values", {{kNada, 2, kNada}, {1, kNada, 3}}, nullptr},
        {"one point", {{7}}, nullptr},
        {"twelve series", doce, nullptr},
    };
    for (const Caso& c : casos) {
        for (int galeria : GaleriasGrafico()) {
            SCOPED_TRACE(std::string(c.nombre) + " " + std::to_string(galeria));
            std::vector<std::string> puntos;
            // The warning about negative values names the point, so "P2" has to exist as a legend.
            for (std::size_t p = 0; p < c.series[0].size(); ++p) puntos.push_back("P" + std::to_string(p + 1));
            TChartFXCS g = Grafico(galeria, c.series, puntos);
            for (int s = 0; s < g.NSeries(); ++s) g.FijarLeyendaSerie(s, "Serie " + std::to_string(s + 1) + " con leyenda larga");
            ConfigurarGrafico(g, true, true);
            // Must follow the loop that sets the long names, because the expected warning quotes
            // "Serie 1" exactly.
            if (std::string(c.nombre) == "a series of zeros") g.FijarLeyendaSerie(0, "Serie 1");
            const LienzoGraficoPrueba l = Dibujar(g);
            EXPECT_EQ(l.fuera, 0);
            // Looks for something other than frame and axes: a shape with a fill that is not
            // white, or a polyline, whose fill says nothing.
            const auto formas = std::count_if(l.formas.begin(), l.formas.end(), [&](const auto& f) {
                return f.forma != Forma::Linea && (f.relleno.color != 0xFFFFFF || f.forma == Forma::Polilinea);
            });
            EXPECT_GT(formas, 0) << "an empty frame";
            // Turned texts are exempt because the canvas records only their anchor, not the room
            // they take.
            for (const auto& t : l.textos) EXPECT_TRUE(Dentro(t.r, kRect) || t.grados != 0) << t.texto;
            if (c.aviso && (galeria == kGalTarta || galeria == kGalDonut)) {
                EXPECT_TRUE(l.HayTexto(c.aviso));
            }
        }
    }
    // With no finite value at all, the chart must say so in words.
    TChartFXCS vacio = Grafico(kGalLineas, {{kNada, kNada}});
    EXPECT_TRUE(Dibujar(vacio).HayTexto("No hay valores que representar"));
}

}  // namespace
