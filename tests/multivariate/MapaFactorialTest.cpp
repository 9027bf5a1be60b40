// The factorial maps without a window: the bounds of the strict 2.5
// deviations rule, the off-map and coincident lists of each kind, the
// layout's ranges, scale, origin and marker pixels worked out by hand, the
// mended degenerate ranges, inversion, scale factors, the zoom and its state
// machine, the painter's canvas calls and the printed sheet with its
// continuation pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "../charts/LienzoGraficoPrueba.h"
#include "EstudioPrueba.h"
#include "multivariate/DisposicionFactorial.h"
#include "multivariate/MapaFactorial.h"
#include "multivariate/PintadoFactorial.h"

namespace {

// One line of a coordinate table. An empty nombre means the line belongs to the nearest named line
// above it, and x needs at least as many values as the dimensions asked of Coordenadas, which
// indexes it without a check.
struct Linea {
    std::string nombre, etiqueta, indice;
    std::vector<double> x;
};

// A coordinate table as the correspondence analyses write it (labels in
// columns 0 to 2, dimensions from column 5, lines from row 2).
RejillaTexto Coordenadas(const std::vector<Linea>& lineas, int dimensiones) {
    // Rows 0 and 1 stay blank as headings and columns 3 and 4 are never filled, so the size is
    // always five columns and two rows more than the data.
    RejillaTexto g(5 + dimensiones, static_cast<int>(lineas.size()) + 2, 3, 2);
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        const int f = static_cast<int>(i) + 2;
        g.PonerCelda(0, f, lineas[i].nombre);
        g.PonerCelda(1, f, lineas[i].etiqueta);
        g.PonerCelda(2, f, lineas[i].indice);
        for (int d = 0; d < dimensiones; ++d) {
            // The readers expect a decimal comma, while std::to_string writes six decimals with a
            // point. A coordinate therefore reaches the reader rounded to six decimals: 0.3
            // becomes 0,300000.
            std::string t = std::to_string(lineas[i].x[static_cast<std::size_t>(d)]);
            std::replace(t.begin(), t.end(), '.', ',');
            g.PonerCelda(5 + d, f, t);
        }
    }
    return g;
}

// 21 zeros and +1, +1, -1, -1: the mean 0, the deviation 0.4, the four
// points exactly at 2.5 deviations.
std::vector<double> AlBorde() {
    // Order matters to the tests that use these 25 values: the zeros are points 0 to 20 and the
    // four extremes are points 21 to 24. The squares add up to 4, so the variance is 4 / 25 =
    // 0.16. A divisor of n - 1 would give a band of about 1.02 and let the extremes in.
    std::vector<double> v(21, 0.0);
    for (double x : {1.0, 1.0, -1.0, -1.0}) v.push_back(x);
    return v;
}

// Left, top, right and bottom. The pixel values expected below are worked out from this size, so
// changing it invalidates them.
const RectanguloLienzo kPantalla{0, 0, 1000, 550};

class MapaFactorialTest : public ::testing::Test {
protected:
    // Five points on two dimensions, every one inside its band: the bounds
    // are 1 and -1 on both, the ranges -1.05 to 1.05.
    static std::vector<Linea> Cinco() {
        // Each column's squares add up to 2.5, so the deviation is about 0.71 and the band reaches
        // about 1.77, well past the extremes of 1. Points 0 and 1 belong to P, points 2 to 4 to Q.
        return {{"P", "a", "1", {1, 0.5}}, {"", "b", "2", {-1, -0.5}}, {"Q", "c", "3", {0.5, 1}},
                {"", "d", "4", {-0.5, -1}}, {"", "e", "5", {0, 0}}};
    }
    // Searches by point number because filters can drop markers, so position in the list is not
    // the point. The point must have a marker in the layout, since the result is dereferenced
    // directly. The reference lives only as long as the layout.
    static const MarcaFactorial& MarcaDe(const DisposicionFactorial& d, int punto) {
        return *std::find_if(d.marcas.begin(), d.marcas.end(), [&](const MarcaFactorial& m) { return m.punto == punto; });
    }
    // Returns null when the point has no label, which the tests use to check suppressed labels.
    // The pointer refers into the layout, so a temporary layout may only be used within the same
    // expression.
    static const TextoFactorial* EtiquetaDe(const DisposicionFactorial& d, int punto) {
        const auto t = std::find_if(d.textos.begin(), d.textos.end(), [&](const TextoFactorial& x) { return x.punto == punto; });
        return t == d.textos.end() ? nullptr : &*t;
    }
    // Compares whole texts, not fragments, so it also tells apart labels that merely contain one
    // another.
    static bool HayTexto(const DisposicionFactorial& d, const std::string& texto) {
        return std::any_of(d.textos.begin(), d.textos.end(), [&](const TextoFactorial& t) { return t.texto == texto; });
    }

    EstudioPrueba p_;
};

TEST_F(MapaFactorialTest, BoundsKeepOnlyPointsStrictlyWithinTwoAndAHalfDeviations) {
    struct Caso {
        const char* regla;
        std::vector<double> valores;
        double superior, inferior;
    };
    // In the third case the 9 pulls the mean to 0.9 and the deviation to about 2.7, so the band
    // ends near 7.66 and leaves it out; the bounds are then the extremes of what remains. With a
    // deviation of 0 the strict comparison admits nothing, and the bounds stay crossed, the upper
    // one below the lower.
    const Caso casos[] = {
        {"all inside: the extremes", {1, 2, 3, 4, 5}, 5, 1},
        {"points exactly at m +- 2.5 s are out", AlBorde(), 0, 0},
        {"one far point is out", {0, 0.1, -0.1, 0.2, -0.2, 0, 0.1, -0.1, 0, 9}, 0.2, -0.2},
        {"a constant dimension keeps the start values", {0.3, 0.3, 0.3}, -100000, 100000},
    };
    for (const Caso& c : casos) {
        const LimitesDimension l = LimitesCoordenadas(c.valores);
        EXPECT_DOUBLE_EQ(l.superior, c.superior) << c.regla;
        EXPECT_DOUBLE_EQ(l.inferior, c.inferior) << c.regla;
    }
    const LimitesDimension l = LimitesCoordenadas(AlBorde());
    EXPECT_DOUBLE_EQ(l.desviacion, 0.4) << "divisor n, not n - 1";
}

TEST_F(MapaFactorialTest, TheTablesAreReadOnceWithTheirSeriesAndNames) {
    const RejillaTexto g = Coordenadas({{"MARCA", "A", "1", {0.5, -1.25}}, {"", "B", "2", {1, 2}}, {"USO", "x", "3", {0, 0}}}, 2);
    const PuntosFactoriales ca = PuntosAnaco(g, 2, 2);
    ASSERT_EQ(ca.puntos.size(), 3u);
    EXPECT_EQ(ca.puntos[1].serie, 0) << "the first C' lines are the table's columns";
    EXPECT_EQ(ca.puntos[2].serie, 1);
    EXPECT_EQ(ca.puntos[1].variable, "MARCA") << "the nearest name above";
    EXPECT_DOUBLE_EQ(ca.puntos[0].coordenadas[1], -1.25) << "the regional decimal comma";
    const PuntosFactoriales mca = PuntosAnacoMultiple(g, 2);
    EXPECT_EQ(mca.puntos[2].serie, 1);
    ASSERT_EQ(mca.leyenda.size(), 2u);
    EXPECT_EQ(mca.leyenda[1].nombre, "USO");

    // A rotated loadings grid has its headings in row 0 and column 0, the variables from row 1 and
    // the explained variance in its last row.
    RejillaTexto rotada(3, 4, 1, 1);
    for (int f = 1; f <= 2; ++f) {
        rotada.PonerCelda(0, f, "V" + std::to_string(f));
        rotada.PonerCelda(1, f, f == 1 ? "0,9" : "-0,2");
        rotada.PonerCelda(2, f, "0,1");
    }
    rotada.PonerCelda(0, 3, "Varianza explicada");
    rotada.PonerCelda(1, 3, "45,00");
    const PuntosFactoriales f = PuntosFactorial(rotada, 2);
    ASSERT_EQ(f.puntos.size(), 2u) << "the explained variance row is no variable";
    EXPECT_DOUBLE_EQ(f.puntos[0].coordenadas[0], 0.9);
}

TEST_F(MapaFactorialTest, OffMapAndCoincidentListsAsEachKindWritesThem) {
    std::vector<Linea> lineas;
    const std::vector<double> borde = AlBorde();
    for (std::size_t i = 0; i < borde.size(); ++i)
        lineas.push_back({i == 0 ? "V" : "", "L" + std::to_string(i), std::to_string(i + 1), {borde[i], i == 0 ? 0.5 : 0.0}});
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(lineas, 2), 2));
    const MapaFactorial& m = *mca.Nuevo("D1", "D2", false, false);
    ASSERT_EQ(m.fuera.size(), 5u) << "the four at 2.5 deviations on D1, and line 1 on D2";
    EXPECT_EQ(m.fuera[0], "1(L0)");
    EXPECT_EQ(m.fuera[1], "22(L21)");
    EXPECT_EQ(m.multiples.front(), "2-3 (L1-L2)");
    EXPECT_TRUE(mca.Suprimida(2)) << "the later point of a pair";
    EXPECT_FALSE(mca.Suprimida(1));

    // The reference m is still read after this second call, so adding a map must not move the ones
    // already made.
    const MapaFactorial& invertido = *mca.Nuevo("D1", "D2", true, false);
    EXPECT_EQ(invertido.fuera, m.fuera) << "inversion leaves the list";
    // The inversion mark goes before the dimension's name on the tab but after it in the title.
    EXPECT_EQ(invertido.pestana, "iD1-D2");
    EXPECT_EQ(invertido.titulo, "Gráfico de las dimensiones  D1i y D2");

    // Factor charts: the labels, a variable outside on both axes twice.
    RejillaTexto rotada(3, 27, 1, 1);
    // Both components carry the same loadings, so the four extremes are outside on each axis and
    // give eight entries. Row 26 is left blank, in the place where the explained variance goes.
    for (std::size_t i = 0; i < borde.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        rotada.PonerCelda(0, f, "VAR" + std::to_string(i));
        for (int c = 1; c <= 2; ++c) rotada.PonerCelda(c, f, i >= 21 ? std::to_string(static_cast<int>(borde[i])) : "0,0");
    }
    TMapasFactoriales fac(PuntosFactorial(rotada, 2));
    const MapaFactorial& c = *fac.Nuevo("C1", "C2", false, true);
    EXPECT_EQ(c.fuera, (std::vector<std::string>{"VAR21", "VAR21", "VAR22", "VAR22", "VAR23", "VAR23", "VAR24", "VAR24"}));
    EXPECT_EQ(c.multiples.front(), "VAR0-VAR1");
    EXPECT_NE(std::find(c.ocultas.begin(), c.ocultas.end(), "VAR0"), c.ocultas.end()) << "the first four characters";
    EXPECT_EQ(c.titulo, "Gráfico de componentes C1 y C2i");
    EXPECT_EQ(c.pestana, "C1-iC2");
}

// Both axes share one scale, the smaller of what width and height allow: 900 / 2.1 is about 428
// pixels per unit, 494 / 2.1 about 235, so the height decides and the plot does not fill the
// width.
TEST_F(MapaFactorialTest, MarkerPixelsFollowTheSharedScaleWorkedOutByHand) {
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(Cinco(), 2), 2));
    mca.Nuevo("D1", "D2", false, false);
    const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, {});
    // Margins round(0.05 x 1000) = 50 and round(27.5) = 28; the plot 900 x 494;
    // ranges -1.05..1.05; A = 494 / 2.1; the tick length round(7.2).
    EXPECT_EQ(d.marco.izquierda, 50);
    EXPECT_EQ(d.marco.arriba, 28);
    EXPECT_DOUBLE_EQ(d.xmax, 1.05);
    EXPECT_DOUBLE_EQ(d.ymin, -1.05);
    EXPECT_NEAR(d.escala, 494 / 2.1, 1e-9);
    EXPECT_EQ(d.simbolo, 7);
    // 50 + round(1.05 A) = 50 + 247. The vertical origin is 28 + 247 in the same way.
    EXPECT_EQ(d.origenX, 297);
    EXPECT_EQ(d.origenY, 275);
    const MarcaFactorial& a = MarcaDe(d, 0);
    EXPECT_EQ(a.x, 532) << "50 + round(2.05 A)";
    EXPECT_EQ(a.y, 157) << "28 + round(0.55 A)";
    EXPECT_EQ(a.tam, 7);
    EXPECT_EQ(a.forma, FormaMarca::Triangulo);
    const TextoFactorial* etiqueta = EtiquetaDe(d, 0);
    ASSERT_NE(etiqueta, nullptr);
    // The label starts one pixel beyond the marker's size, 532 + 7 + 1, and is raised by the same
    // eight pixels, 157 - 8.
    EXPECT_EQ(etiqueta->x, 540);
    EXPECT_EQ(etiqueta->y, 149);
    EXPECT_EQ(etiqueta->texto, "a");
    EXPECT_TRUE(HayTexto(d, "-1,05")) << "the first tick value, two decimals";
    EXPECT_TRUE(HayTexto(d, "D1"));
    // The scale text appears only once a factor differs from 1; the stretching test checks the
    // other side.
    EXPECT_FALSE(HayTexto(d, "Escala (X/Y) 1 / 1"));
}

// Both cases would leave a range of no use as a divisor: equal coordinates leave the crossed start
// bounds, and the borderline values leave 0 to 0.
TEST_F(MapaFactorialTest, DegenerateRangesSpanOneEitherSideOfTheirValue) {
    struct Caso {
        const char* regla;
        std::vector<double> d1;
        double centro;
    };
    const Caso casos[] = {
        {"every coordinate equal", {0.3, 0.3, 0.3, 0.3, 0.3}, 0.3},
        {"a single value 0 in the band", AlBorde(), 0.0},
    };
    for (const Caso& c : casos) {
        std::vector<Linea> lineas;
        // D2 cycles through 0, 1 and 2, so only D1 is degenerate and a failure points to one axis.
        for (std::size_t i = 0; i < c.d1.size(); ++i)
            lineas.push_back({i == 0 ? "V" : "", "L", std::to_string(i + 1), {c.d1[i], static_cast<double>(i % 3)}});
        TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(lineas, 2), 2));
        const MapaFactorial& m = *mca.Nuevo("D1", "D2", false, false);
        const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, {});
        EXPECT_NEAR(d.xmin, c.centro - 1, 1e-12) << c.regla;
        EXPECT_NEAR(d.xmax, c.centro + 1, 1e-12) << c.regla;
        EXPECT_TRUE(std::isfinite(d.escala) && d.escala > 0) << c.regla;
        // Off-map points are laid out too, so this limit catches a runaway scale that would throw
        // them far from the canvas.
        for (const MarcaFactorial& marca : d.marcas) EXPECT_LE(std::abs(marca.x), 2000) << c.regla;
        // Five values identify the constant case. Its strict band is empty, so mending the range
        // for drawing must not alter the list of points outside.
        if (c.d1.size() == 5) {
            EXPECT_EQ(m.fuera.size(), 5u) << "the lists stay as they are: every point is off the map";
        }
    }
    // Here both dimensions are constant and inverted, so the mended range is centred on -0.3 and
    // runs from -1.3 to 0.7.
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas({{"V", "a", "1", {0.3, 0.3}}, {"", "b", "2", {0.3, 0.3}}}, 2), 2));
    mca.Nuevo("D1", "D2", true, true);
    const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, {});
    EXPECT_NEAR(d.xmin, -1.3, 1e-12) << "inverted about the negated value";
}

TEST_F(MapaFactorialTest, InversionMirrorsAndScaleFactorsStretchFromTheTopLeft) {
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(Cinco(), 2), 2));
    mca.Nuevo("D1", "D2", false, false);
    mca.Nuevo("D1", "D2", true, false);
    const DisposicionFactorial recto = DisponerFactorial(mca, 0, kPantalla, {});
    const DisposicionFactorial espejo = DisponerFactorial(mca, 1, kPantalla, {});
    for (int i = 0; i < 5; ++i) {
        const int izquierda = MarcaDe(recto, i).x - recto.marco.izquierda;
        const int derecha = MarcaDe(espejo, i).x - espejo.marco.izquierda;
        // A coordinate x lies (x + 1.05) A from the left edge and its mirror (1.05 - x) A, which
        // add up to 2.1 A whatever x is. Each pixel is rounded on its own, hence the tolerance of
        // 1: point 0 gives 482 + 12 = 494.
        EXPECT_NEAR(izquierda + derecha, 2.1 * recto.escala, 1.0) << "point " << i;
        EXPECT_EQ(MarcaDe(recto, i).y, MarcaDe(espejo, i).y);
    }
    // The view belongs to the whole set of maps and is read at each layout, so no map has to be
    // made again. The layout's escala stays free of this factor, which is why the expected pixel
    // multiplies by 1.2 separately.
    mca.Vista().escalaX = 30 / 25.0;
    const DisposicionFactorial estirado = DisponerFactorial(mca, 0, kPantalla, {});
    EXPECT_EQ(MarcaDe(estirado, 0).x - 50, static_cast<int>(std::lround(2.05 * estirado.escala * 1.2)));
    EXPECT_EQ(MarcaDe(estirado, 0).y, MarcaDe(recto, 0).y);
    EXPECT_TRUE(HayTexto(estirado, "Escala (X/Y) 1,2 / 1"));
}

TEST_F(MapaFactorialTest, OffMapPointsGoToTheBorderAtHalfSizeUnlessHiddenOrZoomed) {
    // Twenty more points at the centre keep the bounds at -1 and 1 while
    // 2.88 on D1 and 40 on D2 lie beyond 2.5 deviations.
    std::vector<Linea> lineas = Cinco();
    // The padding also keeps the deviations small enough: on D1 the band ends near 1.67, below
    // 2.88, and on D2 near 20.4, below 40. With few points an extreme value would widen the band
    // enough to stay inside it.
    for (int i = 0; i < 20; ++i) lineas.push_back({"", "z", std::to_string(6 + i), {0, 0}});
    lineas.push_back({"", "near", "26", {2.88, 0}});
    lineas.push_back({"", "far", "27", {0, 40}});
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(lineas, 2), 2));
    const MapaFactorial& m = *mca.Nuevo("D1", "D2", false, false);
    EXPECT_EQ(m.fuera, (std::vector<std::string>{"26(near)", "27(far)"}));
    const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, {});
    EXPECT_DOUBLE_EQ(d.xmax, 1.05);
    const MarcaFactorial& cerca = MarcaDe(d, 25);
    // 50 + round(3.93 A) is 974, between the frame's right edge at 950 and the canvas edge at
    // 1000. Only a point beyond the canvas is moved.
    EXPECT_GT(cerca.x, d.marco.derecha);
    EXPECT_LT(cerca.x, 1000) << "still on the canvas: drawn where it falls";
    EXPECT_EQ(cerca.tam, d.simbolo / 2);
    const MarcaFactorial& lejos = MarcaDe(d, 26);
    EXPECT_EQ(lejos.y, 28) << "above the canvas: moved to top + margin";
    EXPECT_EQ(lejos.tam, d.simbolo / 2);
    EXPECT_EQ(EtiquetaDe(d, 26)->x, lejos.x + d.simbolo / 2 + 1);

    // Points 25 and 26 were added last, so any marker from 25 up is one of the two off the map.
    const auto alBorde = [](const DisposicionFactorial& x) {
        return std::count_if(x.marcas.begin(), x.marcas.end(), [](const MarcaFactorial& k) { return k.punto >= 25; });
    };
    mca.Vista().verFuera = false;
    EXPECT_EQ(alBorde(DisponerFactorial(mca, 0, kPantalla, {})), 0);
    mca.Vista().verFuera = true;
    ZoomFactorial& z = mca.Vista().zoom;
    // A zoom takes three calls in order: Boton arms it, the first Pulsar fixes a corner and the
    // second closes the box and returns true.
    z.Boton();
    z.Pulsar(100, 100, 1000, 550);
    ASSERT_TRUE(z.Pulsar(500, 300, 1000, 550));
    EXPECT_EQ(alBorde(DisponerFactorial(mca, 0, kPantalla, {})), 0) << "zoomed: none at the border";
}

// The states run from 0 (idle) through 1 (armed) and 2 (first corner fixed) to 3 (zoomed). Boton
// returns true only in the step that drops a finished zoom, so its result tells whether the
// picture must go back to the full ranges.
TEST_F(MapaFactorialTest, TheZoomBoxKeepsTheAspectAndBecomesTheRanges) {
    ZoomFactorial z;
    EXPECT_FALSE(z.Boton());
    EXPECT_EQ(z.estado, 1);
    EXPECT_FALSE(z.Pulsar(600, 100, 1000, 550));
    EXPECT_EQ(z.estado, 2);
    z.Mover(400, 400, 1000, 550);
    EXPECT_EQ(z.x2, 400);
    EXPECT_EQ(z.y2, 199) << "100 + round(200 x 0.9 x 550 / 1000)";
    // The height follows from the width, 99 pixels for 200, and the pointer's vertical position
    // only decides its direction: 100 - 99 = 1.
    z.Mover(400, 50, 1000, 550);
    EXPECT_EQ(z.y2, 1) << "towards the pointer";
    // The rejected press leaves the first corner in place, so the next one can still close the
    // box.
    EXPECT_FALSE(z.Pulsar(600, 300, 1000, 550)) << "a box without width is not taken";
    ASSERT_TRUE(z.Pulsar(400, 300, 1000, 550));
    EXPECT_EQ(z.estado, 3);
    EXPECT_EQ(z.x1, 400);
    EXPECT_EQ(z.x2, 600) << "the corners ordered";
    EXPECT_TRUE(z.Boton());
    EXPECT_EQ(z.estado, 0);

    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(Cinco(), 2), 2));
    mca.Nuevo("D1", "D2", false, false);
    const DisposicionFactorial antes = DisponerFactorial(mca, 0, kPantalla, {});
    const auto zoom = [&](int x1, int x2) {
        ZoomFactorial& v = mca.Vista().zoom;
        // Starting from a fresh zoom is necessary: on a finished one Boton would only cancel it,
        // and the two presses after it would find nothing armed.
        v = {};
        v.Boton();
        v.Pulsar(x1, 100, 1000, 550);
        v.Pulsar(x2, 300, 1000, 550);
        return DisponerFactorial(mca, 0, kPantalla, {});
    };
    const DisposicionFactorial derecha = zoom(290, 540);
    const DisposicionFactorial izquierda = zoom(540, 290);
    // Picture pixels back through the unzoomed mapping: the origin at 297.
    EXPECT_NEAR(derecha.xmin, (290 - 297) / antes.escala, 1e-12);
    // 243 pixels at about 235 per unit give an upper limit near 1.03, and the lower one, 7 pixels
    // left of the origin, is near -0.03.
    EXPECT_NEAR(derecha.xmax, (540 - 297) / antes.escala, 1e-12);
    EXPECT_NEAR(derecha.ymax, (275 - 100) / antes.escala, 1e-12);
    EXPECT_DOUBLE_EQ(izquierda.xmin, derecha.xmin) << "drawn right to left, the same zoom";
    EXPECT_DOUBLE_EQ(izquierda.ymax, derecha.ymax);
    EXPECT_GT(MarcaDe(derecha, 0).tam, antes.simbolo) << "the symbols grow with the zoom";
}

TEST_F(MapaFactorialTest, CorrespondenceMapsFilterSeriesAndLabels) {
    const RejillaTexto g = Coordenadas({{"MARCA", "Marca A", "1", {1, 0.5}}, {"", "Marca B", "2", {-1, -0.5}},
                                        {"IMAGEN", "Cara", "1", {0.5, 1}}, {"", "Barata", "2", {0.5, 1}},
                                        {"", "Buena", "3", {0, 0}}},
                                       2);
    PuntosFactoriales puntos = PuntosAnaco(g, 2, 2);
    // The legend is given by hand, its numbers matching the series of the points, and the legend
    // box checked at the end takes its names from it.
    puntos.leyenda = {{0, "MARCA"}, {1, "IMAGEN"}};
    TMapasFactoriales ca(std::move(puntos));
    const MapaFactorial& m = *ca.Nuevo("D1", "D2", false, false);
    EXPECT_EQ(m.titulo, "Gráfico de las dimensiones D1 y D2");
    ASSERT_EQ(m.multiples.size(), 1u);
    // The indices restart in each question, so the pair reads 1-2 although it is points 2 and 3.
    // The cut to four characters keeps the space after the second index.
    EXPECT_EQ(m.ocultas.back(), "1-2 ") << "the short list: four characters";
    DisposicionFactorial d = DisponerFactorial(ca, 0, kPantalla, {});
    EXPECT_EQ(MarcaDe(d, 0).forma, FormaMarca::Circulo);
    EXPECT_EQ(MarcaDe(d, 0).color, kColorMapaAguamarina);
    EXPECT_EQ(MarcaDe(d, 2).forma, FormaMarca::Triangulo);
    EXPECT_EQ(EtiquetaDe(d, 3), nullptr) << "the later coincident line loses its label";
    EXPECT_EQ(EtiquetaDe(d, 2)->texto, "Cara");
    // Each call moves to the next way of labelling; after two, the label is the question's name
    // with the line's index instead of the line's own text.
    ca.CambiarEtiquetas();
    ca.CambiarEtiquetas();
    EXPECT_EQ(EtiquetaDe(DisponerFactorial(ca, 0, kPantalla, {}), 4)->texto, "IMAGEN(3)") << "the nearest named line above";
    ca.Vista().puntosVistos = 1;
    d = DisponerFactorial(ca, 0, kPantalla, {});
    EXPECT_EQ(d.marcas.size(), 3u) << "table rows only";
    // The series filter has to be lifted before the legend is checked, so that the layout again
    // covers both series.
    ca.Vista().puntosVistos = 0;
    ca.Vista().leyenda = true;
    d = DisponerFactorial(ca, 0, kPantalla, {});
    ASSERT_EQ(d.marcasLeyenda.size(), 2u);
    EXPECT_EQ(d.cajaLeyenda.izquierda, 1000 - 50 - 125);
    EXPECT_EQ(d.textosLeyenda[1].texto, "IMAGEN");
    EXPECT_EQ(d.marcasLeyenda[1].forma, FormaMarca::Triangulo);
}

TEST_F(MapaFactorialTest, MultipleMapsColourEachQuestionAndFactorChartsPrintInSilver) {
    std::vector<Linea> lineas;
    for (int q = 0; q < 13; ++q) lineas.push_back({"Q" + std::to_string(q + 1), "c", std::to_string(q + 1), {q * 0.1, -q * 0.1}});
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(lineas, 2), 2));
    mca.Nuevo("D1", "D2", false, false);
    EstiloFactorial e;
    // Distinct numbers make each colour reveal its place in the palette.
    for (std::size_t i = 0; i < 12; ++i) e.colores[i] = static_cast<std::int32_t>(100 + i);
    const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, e);
    // Point p takes place (p + 1) mod 12, counted from 0: point 0 takes place 1, point 10 place
    // 11, and point 11 wraps round to place 0.
    EXPECT_EQ(MarcaDe(d, 0).color, 101) << "question 1 takes colour 2";
    EXPECT_EQ(MarcaDe(d, 10).color, 111) << "question 11 colour 12";
    EXPECT_EQ(MarcaDe(d, 11).color, 100) << "question 12 colour 1";

    RejillaTexto rotada(3, 4, 1, 1);
    // All loadings are positive, from 0.6 to 0.8 on C1, so zero falls outside the range and the C2
    // axis has no line of its own to be named at.
    const char* cargas[][2] = {{"0,8", "0,7"}, {"0,6", "0,9"}};
    for (int f = 1; f <= 2; ++f) {
        rotada.PonerCelda(0, f, "V" + std::to_string(f));
        for (int c = 1; c <= 2; ++c) rotada.PonerCelda(c, f, cargas[f - 1][c - 1]);
    }
    TMapasFactoriales fac(PuntosFactorial(rotada, 2));
    fac.Nuevo("C1", "C2", false, false);
    // The printed area starts at 200, not at 0, which shows that the margin is 5% of its height,
    // 0.05 x 1100 = 55, added to its top.
    const DisposicionFactorial papel = DisponerFactorial(fac, 0, {0, 200, 2000, 1300}, {.pantalla = false});
    EXPECT_EQ(papel.grosor, 3);
    EXPECT_EQ(MarcaDe(papel, 0).color, kColorMapaPlata);
    EXPECT_EQ(papel.marco.arriba, 200 + 55) << "margins of the area's own size";
    const auto eje = std::find_if(papel.textos.begin(), papel.textos.end(), [](const TextoFactorial& t) { return t.texto == "C2"; });
    ASSERT_NE(eje, papel.textos.end());
    EXPECT_EQ(eje->x, papel.marco.izquierda - 10) << "zero lies outside: named at the left edge";
    // In factor charts a single change already turns the labels off, unlike the correspondence
    // map, which still has labels after two.
    fac.CambiarEtiquetas();
    EXPECT_EQ(EtiquetaDe(DisponerFactorial(fac, 0, kPantalla, {}), 0), nullptr) << "labels off";
}

TEST_F(MapaFactorialTest, TheEigenvalueChartSpreadsTheComponentsOverTheWidth) {
    // Three components divide the 900 pixels into four parts, so none sits on the frame: the
    // points fall at 275, 500 and 725. The whole units below 2.5 are 1 and 2, which gives the two
    // extra lines.
    const DisposicionFactorial d = DisponerValoresPropios({2.5, 1.2, 0.3}, 1, 1, kPantalla, {});
    ASSERT_EQ(d.poligonal.size(), 3u);
    EXPECT_EQ(d.poligonal[0].x, 50 + 225) << "t = 900 / 4";
    EXPECT_EQ(d.poligonal[0].y, 522 - 494) << "the first eigenvalue at the top";
    EXPECT_EQ(d.lineas.size(), 3u + 2u) << "a line per component and per whole unit below 2.5";
    EXPECT_EQ(d.marcas[0].tam, 4);
    // A lone zero eigenvalue leaves its component's line and no unit lines.
    EXPECT_TRUE(DisponerValoresPropios({0.0}, 1, 1, kPantalla, {}).lineas.size() == 1u) << "no division by a null eigenvalue";
}

// A print device of a portrait page that records its pages' texts.
class HojaPrueba : public DispositivoGrafico {
public:
    int PageWidth() const override { return 2362; }
    int PageHeight() const override { return 3400; }
    int PixelesPorPulgadaY() const override { return 300; }
    bool Comenzar(const std::string& t) override {
        trabajo = t;
        return true;
    }
    // Counts only the pages added after the first, which is why paginas starts at 1.
    bool NuevaPagina() override {
        ++paginas;
        return true;
    }
    bool Terminar() override { return true; }
    void Abortar() override {}
    int NumeroPagina() const override { return paginas; }
    LienzoGrafico& Lienzo() override { return lienzo; }
    std::string trabajo;
    int paginas = 1;
    // One canvas serves all pages, so texts accumulate and a search finds them whatever page they
    // were printed on.
    LienzoGraficoPrueba lienzo;
};

TEST_F(MapaFactorialTest, ThePrintedSheetPlacesTheMapAndContinuesTheListsOnNewPages) {
    const RectanguloLienzo r = RectanguloHojaFactorial(2362, 3400);
    EXPECT_EQ(r.arriba, 205) << "u = 3400 / 3983";
    EXPECT_EQ(r.abajo, 1243 + 209);
    HojaPrueba hoja;
    // One long list and one empty list cover both branches: the 60 lines force a continuation
    // page, while the empty list prints its own sentence instead of a heading.
    HojaFactorial h{.trabajo = "Trabajo", .cabecera = "Cabecera", .titulo = "Titulo", .listas = true,
               .fuera = std::vector<std::string>(60, "fuera"), .multiples = {},
               .conFuera = "Fuera:", .sinFuera = "Ninguno fuera", .conMultiples = "Multiples:", .sinMultiples = "Ningun multiple"};
    RectanguloLienzo dibujado;
    // The sheet does not draw the map itself but calls back with the canvas and the rectangle; the
    // test only records the rectangle to compare it with RectanguloHojaFactorial.
    ASSERT_TRUE(ImprimirHojaFactorial(hoja, h, {}, [&](LienzoGrafico&, const RectanguloLienzo& x) { dibujado = x; }));
    EXPECT_EQ(hoja.trabajo, "Trabajo");
    EXPECT_EQ(dibujado.abajo, r.abajo);
    EXPECT_EQ(hoja.paginas, 2) << "60 lines 34 units apart pass the first page";
    EXPECT_TRUE(hoja.lienzo.HayTexto("Continuación"));
    EXPECT_TRUE(hoja.lienzo.HayTexto("Ningun multiple"));
    const auto cabecera = std::find_if(hoja.lienzo.textos.begin(), hoja.lienzo.textos.end(),
                                       [](const auto& t) { return t.texto == "Titulo"; });
    EXPECT_EQ(cabecera->r.arriba, 120) << "round(140u)";
    // Since the canvas holds the texts of both pages, this checks that no line on either one runs
    // past the paper's lower edge.
    for (const auto& t : hoja.lienzo.textos) EXPECT_LE(t.r.abajo, 3400) << t.texto;
}

TEST_F(MapaFactorialTest, ThePainterDrawsEveryMarkerAndLabelOnTheCanvas) {
    TMapasFactoriales mca(PuntosAnacoMultiple(Coordenadas(Cinco(), 2), 2));
    mca.Nuevo("D1", "D2", false, false);
    // Set before the layout is made, because the painter draws only what the layout contains. The
    // legend adds its markers to the polygons and the one box counted below.
    mca.Vista().leyenda = true;
    const DisposicionFactorial d = DisponerFactorial(mca, 0, kPantalla, {});
    LienzoGraficoPrueba l;
    PintarFactorial(l, d, {});
    EXPECT_EQ(l.poligonos.size(), d.marcas.size() + d.marcasLeyenda.size());
    for (const char* t : {"a", "e", "D1", "D2", "P", "Q"}) EXPECT_TRUE(l.HayTexto(t)) << t;
    EXPECT_EQ(l.cajas.size(), 1u) << "the legend's box";
}

}  // namespace
