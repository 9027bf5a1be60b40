// The map view (projections, fitting, the scale factor and its limits, a view
// drawn into another rectangle), the thematic presenter's classes and the
// point-in-polygon and label rules both map engines share.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "maps/GeometriaMapa.h"
#include "maps/PresentadorTematico.h"
#include "maps/VistaMapa.h"

namespace {

// Two opposite corners are enough, since Ampliar stretches the box to take in each point.
CajaMapa Caja(double x0, double y0, double x1, double y1) {
    CajaMapa c;
    c.Ampliar(PuntoMapa{x0, y0});
    c.Ampliar(PuntoMapa{x1, y1});
    return c;
}

// Mercator works in radians, so longitude 180 becomes pi, and y is ln(tan(pi/4 + lat/2)), where
// half of 45 degrees is the pi/8 below. At latitude 90 that formula has no finite value, so the
// latitude has to be limited before it is used.
TEST(VistaMapa, ProjectionsDrawLongitudeAndLatitudePlainOrAsSphericalMercator) {
    VistaMapa v;
    EXPECT_EQ(v.ProjectionClass(), "TPlanarPrj");
    EXPECT_DOUBLE_EQ(v.Proyectar({-3.7, 40.4}).x, -3.7);
    EXPECT_DOUBLE_EQ(v.Proyectar({-3.7, 40.4}).y, 40.4);
    v.FijarProyeccion(ClaseProyeccion::Mercator);
    EXPECT_EQ(v.ProjectionClass(), "TMercatorPrj");
    EXPECT_NEAR(v.Proyectar({180, 0}).x, std::numbers::pi, 1e-12);
    EXPECT_NEAR(v.Proyectar({0, 0}).y, 0.0, 1e-12);
    EXPECT_NEAR(v.Proyectar({0, 45}).y, std::log(std::tan(std::numbers::pi / 4 + std::numbers::pi / 8)), 1e-12);
    EXPECT_TRUE(std::isfinite(v.Proyectar({0, 90}).y)) << "the poles are kept within the projection";
    // The extension alone picks the projection, whatever its case. The second row also shows that
    // a view set to Mercator goes back to planar.
    for (const auto& [fichero, clase] : {std::pair{"MAPA.lyr", "TMercatorPrj"}, {"mapa.Shp", "TPlanarPrj"},
                                         {"m.MIF", "TPlanarPrj"}}) {
        v.ProyeccionDeFichero(fichero);
        EXPECT_EQ(v.ProjectionClass(), clase) << fichero;
    }
}

// At scale 10 the extent is 300 by 100 pixels, which leaves 50 free above and below. Screen y
// grows downwards, so map y = 0 lands at 150 and y = 10 at 50.
TEST(VistaMapa, FittingCentresTheExtentAndZoomStepsScaleIt) {
    VistaMapa v;
    v.FijarTamano(300, 200);
    v.Ajustar(Caja(0, 0, 30, 10));
    EXPECT_DOUBLE_EQ(v.ScaleFactor(), 10.0) << "the smaller of 300 / 30 and 200 / 10";
    EXPECT_DOUBLE_EQ(v.APantalla({0, 0}).x, 0.0);
    EXPECT_DOUBLE_EQ(v.APantalla({0, 0}).y, 150.0);
    EXPECT_DOUBLE_EQ(v.APantalla({15, 5}).x, 150.0);
    EXPECT_DOUBLE_EQ(v.APantalla({30, 10}).y, 50.0);
    EXPECT_TRUE(v.FijarScaleFactor(v.ScaleFactor() / 1.5));
    EXPECT_NEAR(v.ScaleFactor(), 10.0 / 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(v.APantalla({15, 5}).x, 150.0) << "zoom keeps the centre";
    v.FijarScaleFactor(v.ScaleFactor() * 1.2);
    v.FijarScaleFactor(v.ScaleFactor() / 1.2);
    EXPECT_NEAR(v.ScaleFactor(), 10.0 / 1.5, 1e-12);
    // The point at the centre stays there in the new size, moving from 150 to 300, although the
    // scale is kept.
    v.FijarTamano(600, 400);
    EXPECT_NEAR(v.ScaleFactor(), 10.0 / 1.5, 1e-12) << "resizing keeps the scale";
    EXPECT_DOUBLE_EQ(v.APantalla({15, 5}).x, 300.0);
}

// Fitting gives a scale of 100 / 10 = 10, and the limits are 1000 times more and 1000 times less.
// Steps of 1.2 do not meet 10000 exactly: 37 of them reach about 8506 and the next would pass it,
// so the scale is cut to the limit. Both loops end only because FijarScaleFactor returns false
// once nothing changes.
TEST(VistaMapa, TheScaleFactorStopsAtItsLimits) {
    VistaMapa v;
    v.FijarTamano(100, 100);
    v.Ajustar(Caja(0, 0, 10, 10));
    int pasos = 0;
    while (v.FijarScaleFactor(v.ScaleFactor() * 1.2)) ++pasos;
    EXPECT_GT(pasos, 10);
    EXPECT_NEAR(v.ScaleFactor(), 10.0 * 1000.0, 1e-6);
    EXPECT_FALSE(v.FijarScaleFactor(v.ScaleFactor() * 1.2)) << "at the largest scale nothing grows";
    while (v.FijarScaleFactor(v.ScaleFactor() / 1.2)) {
    }
    EXPECT_NEAR(v.ScaleFactor(), 10.0 / 1000.0, 1e-12);
    // Zero and NaN are refused outright instead of being moved to the nearest limit.
    EXPECT_FALSE(v.FijarScaleFactor(0.0));
    EXPECT_FALSE(v.FijarScaleFactor(std::nan("")));
}

TEST(VistaMapa, AViewDrawnIntoAnotherRectangleShowsTheSameMap) {
    VistaMapa v;
    v.FijarTamano(300, 200);
    v.Ajustar(Caja(0, 0, 30, 10));
    // The width sets the new scale, 10 * 150 / 300 = 5, so the 30 units still span all 150 pixels.
    // The result is a separate view with a version of its own.
    const VistaMapa cuadrado = v.EnRectangulo(150, 150);
    EXPECT_DOUBLE_EQ(cuadrado.ScaleFactor(), 5.0) << "half as wide: half the scale";
    EXPECT_DOUBLE_EQ(cuadrado.APantalla({15, 5}).x, 75.0);
    EXPECT_DOUBLE_EQ(cuadrado.APantalla({0, 5}).x, 0.0) << "the extent still fills the width";
    EXPECT_NE(cuadrado.Version(), v.Version());
}

TEST(PresentadorTematico, EachValueTakesTheFirstClassWhoseBreakHoldsIt) {
    PresentadorTematico p;
    // The first break that is not below the value wins, so the breaks must ascend. A break belongs
    // to its own class: 10 falls in the first and 10.5 in the second. Zero stands for no value and
    // gets no class, although -5 does, and a value above the last break gets none either.
    p.clases = {{10, 0x0000FF}, {20, 0x00FF00}, {30, 0xFF0000}};
    struct Caso {
        double valor;
        int clase;
        std::int32_t color;
    };
    for (const Caso& c : {Caso{0, -1, kColorGlobo}, Caso{-5, 0, 0x0000FF}, Caso{10, 0, 0x0000FF},
                          Caso{10.5, 1, 0x00FF00}, Caso{30, 2, 0xFF0000}, Caso{31, -1, kColorGlobo}}) {
        EXPECT_EQ(p.ClaseDe(c.valor), c.clase) << c.valor;
        EXPECT_EQ(p.ColorDe(c.valor), c.color) << c.valor;
    }
    EXPECT_EQ(p.presenterId, 99);
    EXPECT_EQ(PartesColor(kColorGlobo).r, 0xC5) << "red in the low byte";
    EXPECT_EQ(PartesColor(kColorGlobo).b, 0xE4);
    EXPECT_EQ(ColorDePartes(0xC5, 0xD3, 0xE4), kColorGlobo);
}

// A side counts when, raised by 0.001, it lies strictly above the point; a
// side's x range holds its minimum only, so vertical sides never count.
TEST(GeometriaMapa, PointsInsideFollowTheRaisedSideRule) {
    // The rings do not repeat their first point. The closing side from (0, 10) to (0, 0) is
    // vertical in both, so it adds nothing to the count.
    const AnilloMapa cuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const AnilloMapa ele{{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}};
    CajaMapa cajaCuadrado;
    for (const PuntoMapa& p : cuadrado) cajaCuadrado.Ampliar(p);
    CajaMapa cajaEle;
    for (const PuntoMapa& p : ele) cajaEle.Ampliar(p);
    struct Caso {
        const AnilloMapa* anillo;
        const CajaMapa* caja;
        double x, y;
        bool dentro;
    };
    // Two cases differ only through the box: 10.0005 is past the square's top and fails, while
    // 5.0005 is within the L's box and passes thanks to the raised side.
    for (const Caso& c : {Caso{&cuadrado, &cajaCuadrado, 5, 5, true}, Caso{&cuadrado, &cajaCuadrado, 0, 5, true},
                          Caso{&cuadrado, &cajaCuadrado, 10, 5, false}, Caso{&cuadrado, &cajaCuadrado, 5, 10, true},
                          Caso{&cuadrado, &cajaCuadrado, 5, 0, false}, Caso{&cuadrado, &cajaCuadrado, 5, 0.0005, false},
                          Caso{&cuadrado, &cajaCuadrado, 5, 0.002, true},
                          Caso{&cuadrado, &cajaCuadrado, 5, 10.0005, false}, Caso{&ele, &cajaEle, 7, 5.0005, true},
                          Caso{&ele, &cajaEle, 7, 5.01, false}, Caso{&ele, &cajaEle, 2, 8, true}}) {
        EXPECT_EQ(PuntoEnPoligono(*c.caja, {*c.anillo}, c.x, c.y), c.dentro) << c.x << ", " << c.y;
    }
}

TEST(GeometriaMapa, AUShapeTakesItsLabelFromTheLeftSearch) {
    // The box's centre (5, 5) falls in the notch between the arms.
    const AnilloMapa u{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};
    CajaMapa caja;
    for (const PuntoMapa& p : u) caja.Ampliar(p);
    // PuntoEtiqueta knows only the box and this test, not the polygon, so the caller decides what
    // counts as inside.
    const auto dentro = [&](double x, double y) { return PuntoEnPoligono(caja, {u}, x, y); };
    const PuntoMapa p = PuntoEtiqueta(caja, dentro);
    EXPECT_DOUBLE_EQ(p.y, 5.0);
    EXPECT_LT(p.x, 5.0);
    EXPECT_TRUE(dentro(p.x, p.y));
    // The square's centre is already inside, so the label stays there without any search to the
    // left.
    const AnilloMapa cuadrado{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    CajaMapa cajaCuadrado;
    for (const PuntoMapa& q : cuadrado) cajaCuadrado.Ampliar(q);
    const PuntoMapa centro = PuntoEtiqueta(cajaCuadrado, [&](double x, double y) { return PuntoEnPoligono(cajaCuadrado, {cuadrado}, x, y); });
    EXPECT_DOUBLE_EQ(centro.x, 5.0);
}

}  // namespace
