// The simple regression chart: the points of the selected records of a
// layer, the fitted curve of each model and its caption.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../support/EstudioPrueba.h"
#include "GraficoPrueba.h"
#include "charts/GraficoRegresion.h"
#include "charts/TChartFXCS.h"
#include "model/CodComList.h"

namespace {

class GraficoRegresion : public GraficoPrueba {
protected:
    void SetUp() override {
        GraficoPrueba::SetUp();
        // The base set-up must come first because it makes the workspace and the current study;
        // TearDown releases in the reverse order, before the folder is deleted.
        estudio_ = std::make_unique<EstudioPrueba>();
        x_ = estudio_->Variable("Gasto", 3);
        y_ = estudio_->Variable("Renta", 3);
        g_ = estudio_->Categorica("G", 2);
    }
    void TearDown() override {
        estudio_.reset();
        GraficoPrueba::TearDown();
    }
    // The number of points is read from the selection at the moment of the call, so records and
    // selection marks must be in place before it.
    ResultadoRegresion Resultado(int modelo, double a = 1, double b = 2) const {
        ResultadoRegresion r;
        r.modelo = modelo;
        r.a = a;
        r.b = b;
        r.nombreX = "Gasto";
        r.nombreY = "Renta";
        r.numPuntos = NumRegistrosSeleccionados();
        return r;
    }

    std::unique_ptr<EstudioPrueba> estudio_;
    int x_ = 0;
    int y_ = 0;
    int g_ = 0;
};

TEST_F(GraficoRegresion, PointsAreTheSelectedRecordsOfTheLayerWithNumbersInBoth) {
    // Each record holds Gasto, Renta and G. The second has no number in Renta, the third and fifth
    // have none in Gasto, and a lone sign does not count as one.
    estudio_->Registros({{"1", "10", "1"},
                         {"2", "+", "1"},
                         {"", "30", "2"},
                         {"4", "40", "2"},
                         {"-", "50", "1"},
                         {"6", "60", "1"},
                         {"-7", "5", "2"}});
    // Positions start at 0, so this takes out the sixth record, 6 and 60, which would otherwise
    // qualify. The selected total is then recounted, since Resultado reads it.
    EstudioActual().MarcarSeleccionado(5, false);
    EstudioActual().RecontarSeleccionados();
    ResultadoRegresion r = Resultado(kRegLineal);
    PuntosRegresion p = RecogerPuntosRegresion(r);
    EXPECT_EQ(p.x, (std::vector<double>{1, 4, -7}));
    EXPECT_EQ(p.y, (std::vector<double>{10, 40, 5}));
    EXPECT_EQ(p.minX, -7);
    EXPECT_EQ(p.maxX, 4);
    EXPECT_EQ(p.maxY, 40);

    const std::unique_ptr<TCodComList> codigos = CrearCodComList(g_);
    r.variableCapa = g_;
    // The layer code is a position from 0, so 1 means the second code of G, shown as "C2"; only
    // the records with G = 2 remain.
    r.codigoCapa = 1;
    // The result holds a plain pointer, so codigos must outlive each use of r.
    r.clasificacion = codigos.get();
    p = RecogerPuntosRegresion(r);
    EXPECT_EQ(p.x, (std::vector<double>{4, -7}));
    EXPECT_EQ(SufijoTituloRegresion(r), " Reg. lineal  [ G C2 ]Gasto x Renta ");

    // A named filter appears in the title by its name, and one without a name by its expression.
    Seleccionar("Gasto > 0", "Positivos");
    EXPECT_EQ(SufijoTituloRegresion(r), " Reg. lineal  [ G C2 ] (Positivos) Gasto x Renta ");
    Seleccionar("Gasto > 0", "");
    EXPECT_EQ(SufijoTituloRegresion(r), " Reg. lineal  [ G C2 ] (Gasto > 0) Gasto x Renta ");
}

TEST_F(GraficoRegresion, EveryModelGivesItsValueAndNothingWhereItCannot) {
    ResultadoRegresion r = Resultado(kRegLineal, 1, 2);
    // Only the quadratic and cubic models read these; the others use a = 1 and b = 2.
    r.coeficientes = {1, 2, 3, 4};
    struct Caso {
        int modelo;
        double x;
        double y;
    };
    // The formulas are a + b·x = 7, a·b^x = 8, a + b·ln x = 3 and a·x^b = 9. At x = 2 the
    // polynomials give 1 + 2·2 + 3·4 = 17 and, with 4·8 more, 49.
    const Caso casos[] = {
        {kRegLineal, 3, 7},
        {kRegExponencial, 3, 8},
        {kRegLogaritmica, std::exp(1.0), 3},
        {kRegPotencial, 3, 9},
        {kRegCuadratica, 2, 1 + 4 + 12},
        {kRegCubica, 2, 1 + 4 + 12 + 32},
    };
    for (const Caso& c : casos) {
        r.modelo = c.modelo;
        EXPECT_NEAR(ValorModeloRegresion(r, c.x), c.y, 1e-9) << c.modelo;
    }
    for (int modelo : {kRegLogaritmica, kRegPotencial}) {
        r.modelo = modelo;
        // An exponent of 0.5 makes the power a square root, which has no real value at -2; with b
        // = 2 it would give 4 and prove nothing.
        r.b = 0.5;
        EXPECT_FALSE(std::isfinite(ValorModeloRegresion(r, -2))) << modelo;
    }
    // No formula belongs to this model number, so the answer is a non-finite value, not a
    // plausible 0.
    r.modelo = 5;
    EXPECT_FALSE(std::isfinite(ValorModeloRegresion(r, 1)));
}

TEST_F(GraficoRegresion, TheCurveStartsAt0_0001AndStepsByTheLargestXOverN) {
    estudio_->Registros({{"2", "1"}, {"4", "2"}, {"8", "3"}, {"10", "5"}});
    ResultadoRegresion r = Resultado(kRegLogaritmica);
    const PuntosRegresion p = RecogerPuntosRegresion(r);
    const CurvaRegresion c = CalcularCurvaRegresion(r, p);
    ASSERT_EQ(c.x.size(), 4u);
    EXPECT_DOUBLE_EQ(c.x[0], 0.0001);
    // The largest x is 10 and there are 4 points, so the step is 2.5. Starting just above 0 keeps
    // the logarithm defined at the first point.
    EXPECT_DOUBLE_EQ(c.x[1], 0.0001 + 2.5);
    EXPECT_DOUBLE_EQ(c.y[0], 2 * std::log(0.0001) + 1);

    TChartFXCS g;
    LlenarGraficoRegresion(r, p, g);
    EXPECT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.NValues(), 4);
    // Series 0 holds the records and series 1 the curve, each with its own x values.
    EXPECT_EQ(g.ValorX(0, 3), 10);
    EXPECT_EQ(g.Valor(0, 3), 5);
    EXPECT_DOUBLE_EQ(g.ValorX(1, 3), 0.0001 + 7.5);
    // Each axis runs from the smallest value to the largest plus 1: 2 to 11 for x, 1 to 6 for y.
    EXPECT_EQ(g.Ejes[2].minimo, 2);
    EXPECT_EQ(g.Ejes[2].maximo, 11);
    EXPECT_EQ(g.Ejes[0].minimo, 1);
    EXPECT_EQ(g.Ejes[0].maximo, 6);
    EXPECT_EQ(g.LeyendaSerie(0), "Puntos");
    EXPECT_EQ(g.LeyendaSerie(1), "Regresión");
    EXPECT_EQ(g.GetTitle(2), "Regresión logarítmica");
}

TEST_F(GraficoRegresion, NegativeXStepsTowardNegativeXAndTheLogarithmLeavesThoseOut) {
    estudio_->Registros({{"-2", "1"}, {"-4", "2"}, {"-8", "3"}});
    ResultadoRegresion r = Resultado(kRegLineal);
    const PuntosRegresion p = RecogerPuntosRegresion(r);
    CurvaRegresion c = CalcularCurvaRegresion(r, p);
    ASSERT_EQ(c.x.size(), 3u);
    // The largest x is -2, so the step is -2/3 and the curve runs away from 0 to the left,
    // reaching about -1.333 at its third point.
    EXPECT_DOUBLE_EQ(c.x[2], 0.0001 - 2 * 2.0 / 3);
    r.modelo = kRegLogaritmica;
    c = CalcularCurvaRegresion(r, p);
    // Only the starting point is positive; the two after it have no logarithm and are dropped from
    // the curve.
    EXPECT_EQ(c.x, (std::vector<double>{0.0001}));
}

TEST_F(GraficoRegresion, NoRecordsOrEveryXEqualDrawNoCurve) {
    ResultadoRegresion r = Resultado(kRegLineal);
    PuntosRegresion p = RecogerPuntosRegresion(r);
    TChartFXCS g;
    LlenarGraficoRegresion(r, p, g);
    EXPECT_EQ(g.NValues(), 0);
    // With no records the chart must simply stay empty, without trying to write values it would
    // refuse.
    EXPECT_EQ(g.Rechazos(), 0);

    // Both records have x = 3. They remain valid points, but no line can be fitted through a
    // single x, so the curve is empty.
    estudio_->Registros({{"3", "1"}, {"3", "2"}});
    r = Resultado(kRegLineal);
    p = RecogerPuntosRegresion(r);
    EXPECT_EQ(p.x.size(), 2u);
    EXPECT_TRUE(CalcularCurvaRegresion(r, p).x.empty());
    r.numPuntos = 0;
    EXPECT_TRUE(CalcularCurvaRegresion(r, p).x.empty());
}

}  // namespace
