// The simple regression fits: the survey fixture's lines and curves (plain
// and weighted), the accuracy sets on growing offsets and the exact cubics,
// the collection under both missing-value choices, rounded degrees of
// freedom, the logarithmic models leaving out values that are not
// positive, and the fits that cannot be made.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegresionSimple.h"
#include "RutasPrueba.h"

namespace {

// Puts one ObtenerValores result into estado through the pass over the calculation groups. The
// start value SinRegistros is what the caller gets if Recorrer never calls the lambda. No study is
// passed in, so the pass reads whatever study is set up at that moment, and a caller must build
// its records, weight and selection first.
EstadoTabla Recoger(int x, int y, PerdidosRegresion perdidos, TablaRegresion& tabla) {
    EstadoTabla estado = EstadoTabla::SinRegistros;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& g) {
        estado = ObtenerValores(g, x, y, perdidos, tabla);
        return false;
    });
    return estado;
}

// Uses EXPECT and not ASSERT because a function that returns a value cannot contain an ASSERT. A
// bad state marks the test as failed, but the table still goes back and the caller carries on with
// it.
TablaRegresion Tabla(int x, int y, PerdidosRegresion perdidos = PerdidosRegresion::EliminarRegistro) {
    TablaRegresion t;
    EXPECT_EQ(Recoger(x, y, perdidos, t), EstadoTabla::Correcta);
    return t;
}

// The allowed error scales with the expected value: 200 at a tolerance of 1e-9 may differ by 2e-7.
// An expected value of 0 therefore allows no error at all, and a NaN fails because the comparison
// is false.
void Relativo(double valor, double esperado, double tolerancia, const std::string& que) {
    EXPECT_LE(std::fabs(valor - esperado), tolerancia * std::fabs(esperado)) << que << ": " << valor << " vs " << esperado;
}

// Turns the outcome of a fit into a text that can be compared: the message of an eFalloRegresion,
// or an empty string when the fit went through. Any other exception type passes on and fails the
// test.
std::string Error(const std::function<void()>& ajuste) {
    try {
        ajuste();
    } catch (const eFalloRegresion& e) {
        return e.what();
    }
    return "";
}

TEST(RegresionSimple, SurveyFitsMatchTheReferenceResults) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("fixture missing");
    EstudioPrueba p;
    const EncuestaUnivariada e(p);
    // The key serves twice, to look up the reference value and to name the figure when the
    // comparison fails.
    const auto cerca = [&](double valor, const std::string& clave) { Relativo(valor, e.Esperado(clave), 1e-9, clave); };
    TablaRegresion t = Tabla(EncuestaUnivariada::INGRESOS, EncuestaUnivariada::GASTO);
    const AjusteRegresion lin = CalcularRegresion(t, kRegLineal);
    cerca(lin.b0, "reg.lin.b0");
    cerca(lin.b1, "reg.lin.b1");
    cerca(lin.r, "reg.lin.r");
    cerca(lin.r * lin.r, "reg.lin.r2");
    cerca(lin.ssr, "reg.lin.SSR");
    cerca(lin.sse, "reg.lin.SSE");
    cerca(lin.F, "reg.lin.F");
    cerca(lin.t, "reg.lin.t");
    cerca(lin.errorTipico, "reg.lin.see_program");
    // The key asks for the population covariance, which divides by N. With 400 rows, dividing by N
    // − 1 would shift the figure by about 1 part in 400, far outside the tolerance of 1e-9.
    cerca(lin.covarianza, "reg.lin.cov_population");
    EXPECT_TRUE(lin.pruebas);
    // 400 rows less 1 give 399 in total, and the slope takes one more from the residual.
    EXPECT_EQ(lin.glTotal, 399);
    EXPECT_EQ(lin.glResidual, 398);
    // The three models share the table gathered for the line, so this also relies on a fit leaving
    // x and y untouched. With excluidas at 0, no row was dropped for a logarithm and the fits
    // cover the same rows as the line.
    for (const auto& [modelo, clave] : std::map<int, std::string>{
             {kRegExponencial, "reg.exp"}, {kRegLogaritmica, "reg.log"}, {kRegPotencial, "reg.pow"}}) {
        const AjusteRegresion a = CalcularRegresion(t, modelo);
        cerca(a.b0, clave + ".b0");
        cerca(a.b1, clave + ".b1");
        EXPECT_EQ(a.excluidas, 0);
    }
    for (int grado : {2, 3}) {
        const AjusteRegresion a = CalcularPolinomica(t, grado);
        const std::string clave = "reg.poly" + std::to_string(grado);
        // Stops the test before the loop below could index past the end of a shorter list.
        ASSERT_EQ(a.coeficientes.size(), static_cast<std::size_t>(grado) + 1);
        // The reference keys count coefficients from 1 and the vector from 0, so the constant term
        // in coeficientes[0] is checked against ".coef.1".
        for (int c = 0; c <= grado; ++c) cerca(a.coeficientes[static_cast<std::size_t>(c)], clave + ".coef." + std::to_string(c + 1));
        cerca(a.F, clave + ".F");
        // One degree goes to each power of x: 397 are left for the quadratic and 396 for the
        // cubic.
        EXPECT_EQ(a.glResidual, 399 - grado);
    }
    // The weight enters when a table is gathered, so t still holds the unweighted data and a
    // second table is needed after this call.
    p.Ponderar(EncuestaUnivariada::PESO);
    TablaRegresion pesada = Tabla(EncuestaUnivariada::INGRESOS, EncuestaUnivariada::GASTO);
    const AjusteRegresion w = CalcularRegresion(pesada, kRegLineal);
    cerca(w.b0, "regw.lin.b0");
    cerca(w.b1, "regw.lin.b1");
}

const std::string kPrecision = RutaFixtures() + "/accuracy/";

// A file that cannot be opened gives an empty map, which the tests take as a missing fixture.
std::map<std::string, double> EsperadoPrecision() {
    std::map<std::string, double> esperado;
    std::ifstream e(kPrecision + "expected.tsv");
    std::string linea;
    while (std::getline(e, linea)) {
        std::stringstream s(linea);
        std::string clave;
        double v = 0;
        // A line without a number as its second field, such as a heading or a blank line, is
        // passed over. A key that appears twice keeps its last value.
        if (s >> clave >> v) esperado[clave] = v;
    }
    return esperado;
}

// A study of X and Y: the given records as texts, or a fixture's columns.
struct Datos {
    // The cells of a row follow the order in which Crear makes the variables: VX, VY, PESO. Rows
    // for unweighted tests give just the first two.
    explicit Datos(const std::vector<std::vector<std::string>>& filas) {
        Crear();
        p.Registros(filas);
    }
    explicit Datos(const std::string& conjunto) {
        Crear();
        std::ifstream f(kPrecision + conjunto + ".tsv");
        std::string linea;
        // The first line is read and thrown away as a heading. The same read tells whether there
        // is a file, so cargado is false for a missing file and for an empty one.
        cargado = static_cast<bool>(std::getline(f, linea));
        while (std::getline(f, linea)) {
            std::stringstream s(linea);
            double vx = 0, vy = 0;
            s >> vx >> vy;
            const int r = p.E().AnadirRegistro(true);
            // The values go in as doubles and not as texts, unlike in the other constructor, so
            // the digits read from the fixture are not put through a cell's text form.
            p.E().EscribirValorNumerico(r, x, vx);
            p.E().EscribirValorNumerico(r, y, vy);
        }
        p.E().RecontarSeleccionados();
    }
    void Crear() {
        x = p.Variable("VX", 3);
        y = p.Variable("VY", 3);
        w = p.Variable("PESO", 3);
        // The weights used below have at most one decimal, such as 1,5 or 0,7.
        p.V(w).SetDecimales(1);
    }
    // Gathers a new table on each call, from the study as it stands then. A weight or a selection
    // set on p counts only if it comes before the call.
    TablaRegresion T(PerdidosRegresion perdidos = PerdidosRegresion::EliminarRegistro) const {
        return Tabla(x, y, perdidos);
    }

    EstudioPrueba p;
    int x = -1, y = -1, w = -1;
    bool cargado = true;
};

// An offset of 1e9 squares to 1e18, past the 2^53 (about 9e15) up to which doubles hold every
// whole number. Sums of raw squares would lose the digits that the 1e-10 tolerance asks for.
TEST(Precision, LinesOnGrowingOffsetsKeepTenDigits) {
    auto esperado = EsperadoPrecision();
    for (const char* conjunto : {"line_offset0", "line_offset1e6", "line_offset1e9"}) {
        // The braces around conjunto matter: with parentheses this line would declare a function
        // called d instead of building a study.
        const Datos d(std::string{conjunto});
        ASSERT_GE(d.x, 0);
        if (!d.cargado || esperado.empty()) OMITIR_SIN_FIXTURE("fixture missing");
        const std::string clave = std::string(conjunto) + ".double.";
        TablaRegresion t = d.T();
        const AjusteRegresion a = CalcularRegresion(t, kRegLineal);
        Relativo(a.b0, esperado.at(clave + "b0"), 1e-10, clave + "b0");
        Relativo(a.b1, esperado.at(clave + "b1"), 1e-10, clave + "b1");
        Relativo(a.sse, esperado.at(clave + "SSE"), 1e-10, clave + "SSE");
    }
}

// Their data are exact in doubles, so only the certified values are given.
TEST(Precision, ExactCubicsComeOutExact) {
    auto esperado = EsperadoPrecision();
    for (const char* conjunto : {"poly3_ones", "poly3_tenths"}) {
        const Datos d(std::string{conjunto});
        ASSERT_GE(d.x, 0);
        if (!d.cargado || esperado.empty()) OMITIR_SIN_FIXTURE("fixture missing");
        const std::string clave = std::string(conjunto) + ".decimal.";
        TablaRegresion t = d.T();
        const AjusteRegresion a = CalcularPolinomica(t, 3);
        for (int c = 0; c < 4; ++c) {
            // These keys count from b0, unlike the survey's coefficient keys, so the index is used
            // as it is.
            const std::string b = clave + "b" + std::to_string(c);
            Relativo(a.coeficientes[static_cast<std::size_t>(c)], esperado.at(b), 1e-10, b);
        }
        // An exact cubic has a true residual sum of 0, where Relativo would accept no rounding at
        // all. The bound is therefore a share of the total sum of squares.
        EXPECT_LE(a.sse, 1e-18 * a.sst) << conjunto;
    }
}

// The points lie on y = 1 + 2x. The residual mean square is 0, so the fit itself succeeds while
// pruebas comes back false.
TEST(Casos, AnExactLineIsFoundAndItsTestsAreNotComputed) {
    const Datos d({{"1", "3"}, {"2", "5"}, {"3", "7"}, {"4", "9"}, {"5", "11"}});
    TablaRegresion t = d.T();
    const AjusteRegresion a = CalcularRegresion(t, kRegLineal);
    EXPECT_DOUBLE_EQ(a.b0, 1.0);
    EXPECT_DOUBLE_EQ(a.b1, 2.0);
    EXPECT_DOUBLE_EQ(a.r, 1.0);
    EXPECT_EQ(a.sse, 0.0);
    EXPECT_EQ(a.errorTipico, 0.0);
    EXPECT_FALSE(a.pruebas) << "F divides by a residual mean square of 0";
    // CalcularRegresion also writes into the table it is given, here the residual of each row.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(t.residuo[static_cast<std::size_t>(i)], 0.0, 1e-12);
}

// The weights add up to 4.5, which rounds to 4, and the degrees follow as 4 − 1 = 3 and 4 − 2 = 2.
// The rounding has to come before the subtraction: 4.5 − 1 = 3.5 would round to 4 instead of 3.
TEST(Casos, DegreesOfFreedomRoundTheWeightHalvesToEven) {
    Datos d({{"1", "2", "1,5"}, {"2", "5", "1"}, {"3", "5", "1"}, {"4", "9", "1"}});
    d.p.Ponderar(d.w);
    TablaRegresion t = d.T();
    const AjusteRegresion a = CalcularRegresion(t, kRegLineal);
    EXPECT_DOUBLE_EQ(a.W, 4.5);
    EXPECT_EQ(a.glTotal, 3);
    EXPECT_EQ(a.glResidual, 2);
    EXPECT_EQ(RedondearPeso(5.5), 6);
    // This is the case that tells the rule apart, since rounding halves upwards would give 3. The
    // 5.5 above gives 6 under both rules.
    EXPECT_EQ(RedondearPeso(2.5), 2);
}

// With W = 7.3 the statistic uses 5.3 and gives 4.801, where the rounded 5 would give about 4.663.
// Its probability uses 7 − 2 = 5 degrees.
TEST(Casos, TheLineTTakesTheUnroundedWeightItsProbabilityTheRoundedDegrees) {
    Datos d({{"1", "2", "0,5"}, {"2", "3,5", "1,5"}, {"3", "3", "1,2"}, {"4", "5,5", "0,7"}, {"5", "5", "2,1"},
             {"6", "7,5", "1,3"}});
    d.p.Ponderar(d.w);
    TablaRegresion t = d.T();
    const AjusteRegresion a = CalcularRegresion(t, kRegLineal);
    ASSERT_DOUBLE_EQ(a.W, 7.3);
    // r·√((W − 2)/(1 − r²)) with W = 7.3, and the upper tail of t with 5 degrees, to 30 digits.
    Relativo(a.r, 0.90169727562827018884, 1e-13, "r");
    Relativo(a.t, 4.8011494303764480410, 1e-13, "t");
    Relativo(a.probT, 0.0024393537908208943101, 1e-12, "p of t");
}

// Record 1 lacks X and record 2 lacks Y. Dropping them leaves weights 1, 1, 2 and the uncounted
// "-" taken as 1, so W is 5. Replacing keeps all six records, and W is 9. Each mean uses the valid
// values of its own variable, so record 2 still adds its X of 3 with weight 3 although its Y is
// missing.
TEST(Casos, MissingValuesAreDroppedOrReplacedByTheWeightedMean) {
    Datos d({{"1", "2", "1"}, {"", "4", "1"}, {"3", "-", "3"}, {"4", "8", "1"}, {"5", "12", "2"}, {"6", "9", "-"}});
    d.p.Ponderar(d.w);
    const TablaRegresion eliminar = d.T();
    // registros links table rows to records: after dropping, row 1 of the table is record 3.
    EXPECT_EQ(eliminar.registros, (std::vector<int>{0, 3, 4, 5}));
    EXPECT_DOUBLE_EQ(eliminar.W, 5.0) << "a weight that is no number counts 1";
    const TablaRegresion sustituir = d.T(PerdidosRegresion::SustituirMedia);
    EXPECT_EQ(sustituir.registros, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Valid Y: 2, 4, 8, 12, 9 with weights 1, 1, 1, 2, 1.
    EXPECT_DOUBLE_EQ(sustituir.y[2], 47.0 / 6.0);
    // Valid X: 1, 3, 4, 5, 6 with weights 1, 3, 1, 2, 1.
    EXPECT_DOUBLE_EQ(sustituir.x[1], 30.0 / 8.0);
    EXPECT_DOUBLE_EQ(sustituir.W, 9.0);
}

TEST(Casos, TooFewRowsOrNoValidValueSkipThePass) {
    TablaRegresion t;
    {
        // Just the first record has both values, and one row is too few.
        Datos d({{"1", "2"}, {"2", "-"}, {"3", "-"}, {"", "1"}});
        EXPECT_EQ(Recoger(d.x, d.y, PerdidosRegresion::EliminarRegistro, t), EstadoTabla::Insuficientes);
        d.p.Seleccionar("VX = 9");
        EXPECT_EQ(Recoger(d.x, d.y, PerdidosRegresion::EliminarRegistro, t), EstadoTabla::SinRegistros);
    }
    // Replacing by the mean cannot rescue this table: Y has no valid value to take a mean from.
    Datos d({{"1", "-"}, {"2", "-"}, {"3", "-"}});
    EXPECT_EQ(Recoger(d.x, d.y, PerdidosRegresion::SustituirMedia, t), EstadoTabla::Insuficientes)
        << "a mean of no valid value is 0/0";
}

// The exponential takes the logarithm of Y and loses the row with Y = 0. The logarithmic model
// takes that of X and loses the row with X = −1. The power model takes both and loses two rows.
TEST(Casos, LogarithmicModelsLeaveOutValuesThatAreNotPositive) {
    const Datos d({{"1", "2"}, {"2", "0"}, {"3", "8"}, {"4", "16"}, {"-1", "0,5"}});
    TablaRegresion t = d.T();
    const AjusteRegresion e = CalcularRegresion(t, kRegExponencial);
    EXPECT_EQ(e.excluidas, 1);
    EXPECT_NEAR(e.b0, 1.0, 1e-12) << "y = 2^x through the four rows left";
    // The slope is reported as the base of the power, y = b0 · b1^x. Written as e^(b1·x), the same
    // curve would show 0.693.
    EXPECT_NEAR(e.b1, 2.0, 1e-12);
    // A row left out of the fit gets no finite estimate, even though its X of 2 is usable.
    EXPECT_FALSE(std::isfinite(t.estimado[1]));
    EXPECT_NEAR(t.estimado[0], 2.0, 1e-12);
    const AjusteRegresion pot = CalcularRegresion(t, kRegPotencial);
    EXPECT_EQ(pot.excluidas, 2);
    EXPECT_EQ(CalcularRegresion(t, kRegLogaritmica).excluidas, 1);
    EXPECT_EQ(t.y[1], 0.0) << "the table is left as it was";
    EXPECT_EQ(CalcularRegresion(t, kRegLineal).excluidas, 0);
}

TEST(Casos, FitsThatCannotBeMadeSayWhy) {
    // The tables are gathered in inner scopes and used after their studies are gone, so a fit
    // depends on nothing but its table.
    TablaRegresion t, constante, plana;
    {
        const Datos d({{"2", "1"}, {"2", "5"}, {"2", "3"}, {"3", "4"}});
        t = d.T();
    }
    {
        const Datos d({{"2", "1"}, {"2", "5"}, {"2", "3"}});
        constante = d.T();
    }
    {
        const Datos d({{"1", "4"}, {"2", "4"}, {"3", "4"}});
        plana = d.T();
    }
    EXPECT_EQ(Error([&] { CalcularPolinomica(t, 3); }), kTextoMatrizCorrelaciones) << "two distinct x for a cubic";
    EXPECT_EQ(Error([&] { CalcularPolinomica(t, 2); }), kTextoMatrizCorrelaciones);
    // The same table that fails for both curves takes a line, since two distinct x are enough for
    // it. This shows that the failure comes from the degree and not from the data.
    EXPECT_EQ(Error([&] { CalcularRegresion(t, kRegLineal); }), "");
    EXPECT_EQ(Error([&] { CalcularRegresion(constante, kRegLineal); }), kTextoDesviacionCero);
    EXPECT_EQ(Error([&] { CalcularRegresion(constante, kRegPotencial); }), kTextoDesviacionCero);
    EXPECT_EQ(Error([&] { CalcularPolinomica(constante, 2); }), kTextoMatrizCorrelaciones);
    // A constant Y is refused like a constant X, with the same text for the line. The polynomials
    // report the correlation matrix in both cases.
    EXPECT_EQ(Error([&] { CalcularRegresion(plana, kRegLineal); }), kTextoDesviacionCero);
    EXPECT_EQ(Error([&] { CalcularPolinomica(plana, 2); }), kTextoMatrizCorrelaciones);
}

}  // namespace
