/*
 * Checks statistical formulas against values worked out by hand, and tail probabilities against a
 * table of reference distributions. The formulas take running sums instead of raw data, and
 * several expect a doubled sum such as 2Σx as an argument of its own. A result that cannot be
 * computed is a fixed large negative number, while the probability routines answer 200 for
 * impossible input. Small tables of cases go through one comparison helper; the reference table is
 * read from a tab-separated file, and that test is skipped when the file is absent.
 */
#include "FixturesPrueba.h"
#include "model/StatFormulas.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>
#include "RutasPrueba.h"

namespace {

// The result that stands for "no value", and also a possible input, as the percentage cases show.
constexpr double kAusente = -1.0E300;

struct Caso {
    const char* nombre;
    // Computed while the table is being built, so a case only carries the finished result to
    // Comprobar.
    double obtenido;
    double esperado;
};

// The tolerance is relative for expected values above 1 and absolute below: an expected 20 allows
// 2e-11, an expected 0.5 allows 1e-12.
void Comprobar(const std::vector<Caso>& casos, double tolerancia = 1e-12)
{
    for (const Caso& caso : casos) {
        // The sentinel needs an exact comparison, because a relative tolerance on 1E300 would
        // accept errors of up to 1e288.
        if (caso.esperado == kAusente) EXPECT_EQ(caso.obtenido, kAusente) << caso.nombre;
        else EXPECT_NEAR(caso.obtenido, caso.esperado, tolerancia * std::fmax(1.0, std::fabs(caso.esperado)))
            << caso.nombre;
    }
}

TEST(StatFormulasTest, MeansRatiosAndPercentages)
{
    Comprobar({
        {"mean", CalcularMedia(10.0, 4.0), 2.5},
        {"mean over 0", CalcularMedia(10.0, 0.0), kAusente},
        {"ratio is b over a", CalcularRazon(4.0, 10.0), 2.5},
        {"ratio over 0", CalcularRazon(0.0, 10.0), kAusente},
        {"percentage", CalcularPorcentaje(50.0, 10.0), 20.0},
        {"percentage of base 0", CalcularPorcentaje(0.0, 10.0), kAusente},
        {"percentage of a missing base", CalcularPorcentaje(kAusente, 10.0), kAusente},
        {"percentage of a missing value", CalcularPorcentaje(50.0, kAusente), kAusente},
        {"percentage of a value past the valid range", CalcularPorcentaje(50.0, 1.0E300), kAusente},
    });
}

// Sums of the values 2 and 4: Σx² = 20, 2Σx = 12, Σx = 6, n = 2.
TEST(StatFormulasTest, DispersionFromSums)
{
    const double s = std::sqrt(2.0);
    // The mean is 3, so the squared deviations add up to 20 - 12·3 + 2·9 = 2, and dividing by n -
    // 1 = 1 gives variance 2. With 17 in place of 20 the sum is -1, which has no root. The
    // standard error receives Σx = 6 without the doubled sum.
    Comprobar({
        {"variance", CalcularVarianza(20.0, 12.0, 6.0, 2.0), 2.0},
        {"variance of one value", CalcularVarianza(4.0, 4.0, 2.0, 1.0), kAusente},
        {"variance of nothing", CalcularVarianza(0.0, 0.0, 0.0, 0.0), kAusente},
        {"deviation", CalcularDesviacionTipica(20.0, 12.0, 6.0, 2.0), s},
        {"deviation of a negative variance", CalcularDesviacionTipica(17.0, 12.0, 6.0, 2.0), kAusente},
        {"standard error doubles the sum itself", CalcularErrorTipico(20.0, 6.0, 2.0), s / std::sqrt(2.0)},
        {"standard error of one value", CalcularErrorTipico(4.0, 2.0, 1.0), kAusente},
        {"coefficient of variation", CalcularCoefVariacion(20.0, 12.0, 6.0, 2.0), s * 100.0 / 3.0},
        {"coefficient of variation of mean 0", CalcularCoefVariacion(8.0, 0.0, 0.0, 2.0), kAusente},
        {"coefficient of variation of n 0", CalcularCoefVariacion(0.0, 0.0, 0.0, 0.0), kAusente},
        {"error margin of one value", CalcularErrorMuestral(4.0, 4.0, 2.0, 1.0), kAusente},
        {"error margin of n 0", CalcularErrorMuestral(0.0, 0.0, 0.0, 0.0), kAusente},
    });
}

// n values alternating 1 and 3: mean 2, Σ(x - m)² = n.
TEST(StatFormulasTest, ErrorMarginDividesByNMinusOneUpTo30)
{
    // Both sides of the limit: 30 still divides by the root of 29 and gives about 0.3702, 31
    // divides by the root of 31 and gives about 0.3579. The squares 1 and 9 average 5, hence 5n.
    for (double n : {30.0, 31.0}) {
        const double suma = 2.0 * n;
        const double sumaCuadrados = 5.0 * n;
        const double s = std::sqrt(n / (n - 1.0));
        const double divisor = n > 30.0 ? std::sqrt(n) : std::sqrt(n - 1.0);
        EXPECT_NEAR(CalcularErrorMuestral(sumaCuadrados, 2.0 * suma, suma, n), 1.96 * s / divisor, 1e-14) << n;
    }
}

TEST(StatFormulasTest, Kurtosis)
{
    // 1, 2, 3, 4: m = 2.5, m4 = 2.5625, s² = 5/3.
    const double esperado = 2.5625 / (25.0 / 9.0) - 3.0;
    // The arguments are Σx⁴ = 354, Σx³ = 100, Σx² = 30, Σx = 10 and n. The fourth moment divides
    // by n but the variance by n - 1, which gives about -2.0775. Constant values have variance 0
    // and therefore no result.
    Comprobar({
        {"four values", CalcularCurtosis(354.0, 100.0, 30.0, 10.0, 4.0), esperado},
        {"constant values", CalcularCurtosis(4.0 * 16.0, 4.0 * 8.0, 4.0 * 4.0, 8.0, 4.0), kAusente},
        {"one value", CalcularCurtosis(16.0, 8.0, 4.0, 2.0, 1.0), kAusente},
        {"no values", CalcularCurtosis(0.0, 0.0, 0.0, 0.0, 0.0), kAusente},
    });
}

TEST(StatFormulasTest, TOfTwoMeans)
{
    // Each group is given as deviation, mean and n. The divisor is the root of 2²/4 + 3²/9 = 2,
    // and the difference is 13 - 10 = 3. With n = -4 the sum becomes -1 + 1/9, below zero.
    Comprobar({
        {"second mean minus first", CalcularTDiferenciaMedias(2.0, 10.0, 4.0, 3.0, 13.0, 9.0), 3.0 / std::sqrt(2.0)},
        {"first n 0", CalcularTDiferenciaMedias(2.0, 10.0, 0.0, 3.0, 13.0, 9.0), kAusente},
        {"second n 0", CalcularTDiferenciaMedias(2.0, 10.0, 4.0, 3.0, 13.0, 0.0), kAusente},
        {"no spread", CalcularTDiferenciaMedias(0.0, 10.0, 4.0, 0.0, 13.0, 9.0), kAusente},
        {"negative root", CalcularTDiferenciaMedias(2.0, 10.0, -4.0, 1.0, 13.0, 9.0), kAusente},
    });
}

TEST(StatFormulasTest, Correlation)
{
    // x = 1, 2, 3; y = 2, 4, 7.
    const double sxx = 2.0;
    // Sums of products about the means: syy is about 12.667 and sxy is 31 - 26 = 5, so the
    // correlation is about 0.9934.
    const double syy = 69.0 - 169.0 / 3.0;
    const double sxy = 31.0 - 6.0 * 13.0 / 3.0;
    // Argument order: Σx², Σy², 2Σx, 2Σy, Σxy, Σx, Σy, n. A column without spread has no
    // correlation, whether one or both are constant.
    Comprobar({
        {"three points", CalcularCorrelacion(14.0, 69.0, 12.0, 26.0, 31.0, 6.0, 13.0, 3.0),
         sxy / std::sqrt(sxx * syy)},
        {"perfect negative", CalcularCorrelacion(14.0, 14.0, 12.0, 12.0, 10.0, 6.0, 6.0, 3.0), -1.0},
        {"n 0", CalcularCorrelacion(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0), kAusente},
        {"constant columns", CalcularCorrelacion(50.0, 18.0, 20.0, 12.0, 30.0, 10.0, 6.0, 2.0), kAusente},
        {"one constant column", CalcularCorrelacion(14.0, 12.0, 12.0, 12.0, 12.0, 6.0, 6.0, 3.0), kAusente},
        // Six records of 0.7 and 1.7: both sums of squares round below 0,
        // their product is positive and the raw recipe answers -0.35.
        {"constant columns with rounding",
         CalcularCorrelacion(2.9399999999999995, 17.34, 8.4, 20.4, 7.139999999999999, 4.2, 10.2, 6.0), kAusente},
    });
}

TEST(StatFormulasTest, ChiSquare2x2)
{
    // Rows (10, 20) and (30, 40): N = 100, expected 12, 18, 28, 42.
    const double esperado = 4.0 / 12.0 + 4.0 / 18.0 + 4.0 / 28.0 + 4.0 / 42.0;
    // Each cell of the general table is 2 away from its expected count, hence the 4 in each term
    // and a total of about 0.794. The diagonal table expects 5 per cell, so 4 · 25/5 = 20. An
    // empty row or column answers 0, not the missing value.
    Comprobar({
        {"diagonal", CalcularChiCuadrado2x2(10.0, 0.0, 0.0, 10.0), 20.0},
        {"general", CalcularChiCuadrado2x2(10.0, 20.0, 30.0, 40.0), esperado},
        {"empty table", CalcularChiCuadrado2x2(0.0, 0.0, 0.0, 0.0), 0.0},
        {"empty column", CalcularChiCuadrado2x2(5.0, 0.0, 5.0, 0.0), 0.0},
        {"empty row", CalcularChiCuadrado2x2(0.0, 0.0, 3.0, 4.0), 0.0},
        {"independent", CalcularChiCuadrado2x2(10.0, 20.0, 20.0, 40.0), 0.0},
    });
    EXPECT_TRUE(ChiCuadradoSignificativo(10.0, 0.0, 0.0, 10.0));
    EXPECT_FALSE(ChiCuadradoSignificativo(10.0, 20.0, 30.0, 40.0));
    EXPECT_FALSE(ChiCuadradoSignificativo(0.0, 0.0, 0.0, 0.0));
}

TEST(StatFormulasTest, ProbabilityConventions)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Arguments are the kind, the denominator degrees (used by F), the main degrees and the value.
    // 200 cannot be mistaken for a probability. Values within 1e-7 of zero are answered before the
    // degrees are checked: t of 0 with 0 degrees gives 0.5, while t of 2 with 0 degrees gives 200.
    Comprobar({
        {"normal 1.96", ProbabilidadEstadistico(1, 0, 0, 1.96), 0.9750021048517795},
        {"normal sign ignored", ProbabilidadEstadistico(1, 0, 0, -1.96), 0.9750021048517795},
        {"chi-square 3.84", ProbabilidadEstadistico(2, 0, 1, 3.84), 0.9499564787512949},
        {"t sign ignored", ProbabilidadEstadistico(3, 0, 10, -2.228), ProbabilidadEstadistico(3, 0, 10, 2.228)},
        {"F of 0", ProbabilidadEstadistico(4, 0, 3, 0), 0.0},
        {"chi-square below 1e-7", ProbabilidadEstadistico(2, 0, 1, 5e-8), 0.0},
        {"F below 1e-7", ProbabilidadEstadistico(4, 5, 3, -5e-8), 0.0},
        {"normal below 1e-7", ProbabilidadEstadistico(1, 0, 0, 5e-8), 0.5},
        {"t below 1e-7", ProbabilidadEstadistico(3, 0, 0, 0), 0.5},
        {"upper chi-square below 1e-7", ProbabilidadEstadisticoSuperior(2, 0, 1, 0), 1.0},
        {"upper t below 1e-7", ProbabilidadEstadisticoSuperior(3, 0, 4, 0), 0.5},
        {"chi-square with 0 degrees", ProbabilidadEstadistico(2, 0, 0, 3.0), 200.0},
        {"t with 0 degrees", ProbabilidadEstadistico(3, 0, 0, 2.0), 200.0},
        {"F with 0 numerator degrees", ProbabilidadEstadistico(4, 5, 0, 2.0), 200.0},
        {"F with 0 denominator degrees", ProbabilidadEstadistico(4, 0, 3, 2.0), 200.0},
        {"negative degrees", ProbabilidadEstadistico(2, 0, -3, 2.0), 200.0},
        {"upper with 0 degrees", ProbabilidadEstadisticoSuperior(3, 0, 0, 2.0), 200.0},
        {"infinite value", ProbabilidadEstadistico(1, 0, 0, inf), 200.0},
        {"not a number", ProbabilidadEstadistico(2, 0, 3, nan), 200.0},
        {"degrees not a number", ProbabilidadEstadistico(3, 0, nan, 2.0), 200.0},
        {"unknown kind", ProbabilidadEstadistico(5, 0, 3, 2.0), 200.0},
        {"kind 0", ProbabilidadEstadistico(0, 0, 3, 2.0), 200.0},
    }, 1e-8);
    // A looser tolerance is needed because 2.228 is itself a critical value rounded to three
    // decimals.
    EXPECT_NEAR(ProbabilidadEstadistico(3, 0, 10, 2.228), 0.975, 1e-4);
}

// One row of the reference table: the distribution, its two parameters, the point, and the lower
// and upper tails there.
struct Fila {
    std::string dist;
    double p1 = 0.0;
    double p2 = 0.0;
    double x = 0.0;
    double inferior = 0.0;
    double superior = 0.0;
};

double Numero(const std::string& campo)
{
    double x = 0.0;
    // An empty field is a parameter that the distribution does not use, and reads as 0.
    if (campo.empty()) return x;
    const auto [fin, error] = std::from_chars(campo.data(), campo.data() + campo.size(), x);
    // The whole field must be consumed, so "1.5x" is reported instead of passing as 1.5.
    EXPECT_TRUE(error == std::errc() && fin == campo.data() + campo.size()) << campo;
    return x;
}

std::vector<Fila> LeerFixture()
{
    std::ifstream entrada(RutaFixtures() + "/distributions.tsv");
    // EXPECT and not ASSERT, since the fatal form needs a function that returns void.
    EXPECT_TRUE(entrada.good());
    std::vector<Fila> filas;
    std::string linea;
    // The first line holds no data and is dropped.
    std::getline(entrada, linea);
    while (std::getline(entrada, linea)) {
        std::vector<std::string> campos;
        std::size_t inicio = 0;
        // Two tabs in a row yield an empty field, which keeps the later columns in place; the text
        // after the last tab is added below the loop.
        for (std::size_t tab = linea.find('\t'); tab != std::string::npos; tab = linea.find('\t', inicio)) {
            campos.push_back(linea.substr(inicio, tab - inicio));
            inicio = tab + 1;
        }
        campos.push_back(linea.substr(inicio));
        EXPECT_EQ(campos.size(), 6u) << linea;
        if (campos.size() != 6) continue;
        filas.push_back({campos[0], Numero(campos[1]), Numero(campos[2]), Numero(campos[3]), Numero(campos[4]),
                         Numero(campos[5])});
    }
    return filas;
}

bool Cerca(double obtenido, double esperado)
{
    // A relative error has no meaning against an expected zero, so such values are held to a tiny
    // absolute bound. Elsewhere the relative test still checks very small tails to 12 digits.
    if (std::fabs(esperado) < 1e-300) return std::fabs(obtenido) <= 1e-300;
    return std::fabs(obtenido - esperado) <= 1e-12 * std::fabs(esperado);
}

// The routines answer P(X <= |x|) and its complement; for a negative x of the
// symmetric normal and t these are the reference's upper and lower tails.
TEST(StatFormulasTest, TailsMatchTheReferenceDistributions)
{
    // The reference data sit beside the checkout, as CI lays it out.
    if (!std::filesystem::exists(RutaFixtures() + "/distributions.tsv"))
        OMITIR_SIN_FIXTURE("no reference data at " << RutaFixtures());
    const std::map<std::string, int> tipos = {
        {"normal", kEstadisticoNormal}, {"chisq", kEstadisticoChi}, {"t", kEstadisticoT}, {"f", kEstadisticoF}};
    std::map<std::string, int> comprobadas;
    for (const Fila& fila : LeerFixture()) {
        const auto tipo = tipos.find(fila.dist);
        if (tipo == tipos.end()) continue;  // binomial: no routine here
        // At x = -2 the normal routine answers P(X <= 2), about 0.977, which the reference row
        // lists as its upper tail, so the two tails swap.
        const bool reflejada = fila.x < 0.0;
        const double inferior = reflejada ? fila.superior : fila.inferior;
        const double superior = reflejada ? fila.inferior : fila.superior;
        // The normal takes no degrees of freedom, and only F uses the second parameter. The calls
        // below pass gl2 before gl1.
        const double gl1 = tipo->second == kEstadisticoNormal ? 0.0 : fila.p1;
        const double gl2 = tipo->second == kEstadisticoF ? fila.p2 : 0.0;
        const double p = ProbabilidadEstadistico(tipo->second, gl2, gl1, fila.x);
        const double q = ProbabilidadEstadisticoSuperior(tipo->second, gl2, gl1, fila.x);
        EXPECT_TRUE(Cerca(p, inferior)) << fila.dist << " " << fila.p1 << " " << fila.p2 << " " << fila.x << ": "
                                        << p << " against " << inferior;
        EXPECT_TRUE(Cerca(q, superior)) << fila.dist << " " << fila.p1 << " " << fila.p2 << " " << fila.x << ": "
                                        << q << " against " << superior;
        ++comprobadas[fila.dist];
    }
    // Exact row counts make the test fail if the table loses rows or a distribution name stops
    // matching, which the loop would otherwise pass over in silence.
    EXPECT_EQ(comprobadas["normal"], 9);
    EXPECT_EQ(comprobadas["chisq"], 63);
    EXPECT_EQ(comprobadas["t"], 54);
    EXPECT_EQ(comprobadas["f"], 45);
}

}  // namespace
