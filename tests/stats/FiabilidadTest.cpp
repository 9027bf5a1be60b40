// The reliability analysis: the survey fixture's Likert battery (alpha,
// standardised alpha, item means and population deviations, corrected
// item-total correlations, alpha if deleted, the analysis of variance and
// Hotelling's T² under the population covariances), complete cases only,
// rounded degrees of freedom, equal means, two items and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "stats/Fiabilidad.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Runs the analysis inside the group traversal and carries the result out through the captured r.
// A failure in CalcularFiabilidad leaves as an exception, which Fallo catches.
ResultadoFiabilidad Calcular(const std::vector<int>& items, bool covarianzas) {
    ResultadoFiabilidad r;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& g) {
        r = CalcularFiabilidad(items, g, covarianzas);
        return false;
    });
    return r;
}

// Returns the message lines of a failed analysis. An analysis that succeeds gives an empty list,
// so a test expecting a failure does not pass by accident.
std::vector<std::string> Fallo(const std::vector<int>& items) {
    try {
        Calcular(items, false);
    } catch (const eFalloFiabilidad& e) {
        return e.Lineas();
    }
    return {};
}

// Purely relative, with no floor: an expected value of 0 would demand an exact match, so zero sums
// are checked with EXPECT_NEAR instead.
void Relativo(double valor, double esperado, double tolerancia, const std::string& que) {
    EXPECT_LE(std::fabs(valor - esperado), tolerancia * std::fabs(esperado)) << que << ": " << valor << " vs " << esperado;
}

TEST(Fiabilidad, TheLikertBatteryMatchesTheReferenceResults) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("fixture missing");
    EstudioPrueba p;
    const EncuestaUnivariada e(p);
    const auto cerca = [&](double valor, const std::string& clave) { Relativo(valor, e.Esperado(clave), 1e-9, clave); };
    const std::vector<int> items{EncuestaUnivariada::I1, EncuestaUnivariada::I2, EncuestaUnivariada::I3,
                                 EncuestaUnivariada::I4, EncuestaUnivariada::I5};
    const ResultadoFiabilidad normal = Calcular(items, false);
    cerca(normal.alfa, "rel.alpha");
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        cerca(normal.medias[i], "rel.item_mean." + n);
        cerca(normal.desviaciones[i], "rel.item_sd_population." + n);
        cerca(normal.correlacionCorregida[i], "rel.corrected_item_total_r." + n);
        // Dereferencing an empty optional is undefined, so the test stops here if the value is
        // absent.
        ASSERT_TRUE(normal.alfaSinItem[i].has_value());
        cerca(*normal.alfaSinItem[i], "rel.alpha_if_deleted." + n);
    }
    cerca(normal.entreRegistros.suma, "rel.anova.SS_people");
    cerca(normal.intraRegistros.suma, "rel.anova.SS_within");
    cerca(normal.entreMedidas.suma, "rel.anova.SS_measures");
    cerca(normal.residual.suma, "rel.anova.SS_residual");
    cerca(normal.F, "rel.anova.F");
    EXPECT_EQ(normal.entreMedidas.gl, 4);
    // The residual has (N - 1)(k - 1) degrees of freedom: 399 · 4 = 1596 for 400 people and five
    // items.
    EXPECT_EQ(normal.residual.gl, 399 * 4);
    // Hotelling's T² needs the covariance matrix, so the normal method leaves it empty.
    EXPECT_FALSE(normal.hotelling.has_value());

    const ResultadoFiabilidad cov = Calcular(items, true);
    cerca(cov.alfa, "rel.alpha");
    cerca(cov.alfaEstandarizado, "rel.alpha_standardised");
    ASSERT_TRUE(cov.hotelling.has_value());
    const double N = 400;
    // Population covariances make T² N / (N - 1) times the textbook one.
    Relativo(cov.hotelling->T2, e.Esperado("rel.hotelling_T2_textbook") * N / (N - 1), 1e-9, "T2");
    // F is checked against the program's own T², with factor 396 / (4 · 399). Both come from one
    // calculation, which allows a tighter tolerance than the reference values do.
    Relativo(cov.hotelling->F, (N - 5 + 1) * cov.hotelling->T2 / (4 * (N - 1)), 1e-12, "F");
    ASSERT_TRUE(cov.correlacionMultiple.has_value());
    // No reference exists for these, so only their range is tested: a squared multiple correlation
    // lies between 0 and 1.
    for (double smc : *cov.correlacionMultiple) EXPECT_TRUE(smc > 0 && smc < 1) << smc;
    EXPECT_GT(cov.resumenCorrelaciones.minimo, 0.0);
}

// The covariance method adds its own outputs to the normal method's; the
// analysis of variance is one table whichever computes it.
void MismaTablaDeVarianza(const ResultadoFiabilidad& normal, const ResultadoFiabilidad& cov) {
    const std::pair<const FuenteVarianza*, const FuenteVarianza*> fuentes[] = {
        {&normal.entreRegistros, &cov.entreRegistros}, {&normal.intraRegistros, &cov.intraRegistros},
        {&normal.entreMedidas, &cov.entreMedidas}, {&normal.residual, &cov.residual}, {&normal.total, &cov.total}};
    for (const auto& [a, b] : fuentes) {
        // Sums near zero would make a relative tolerance meaninglessly strict, so below 1 it
        // becomes absolute.
        EXPECT_NEAR(b->suma, a->suma, 1e-12 * std::max(1.0, std::fabs(a->suma)));
        EXPECT_EQ(b->gl, a->gl);
        EXPECT_NEAR(b->media, a->media, 1e-12 * std::max(1.0, std::fabs(a->media)));
    }
    EXPECT_NEAR(cov.F, normal.F, 1e-12 * normal.F);
    // The floor of 1e-300 keeps the tolerance above zero even if the significance underflows to 0.
    EXPECT_NEAR(cov.significacion, normal.significacion, 1e-12 * std::max(1e-300, normal.significacion));
}

TEST(Fiabilidad, BothMethodsGiveOneAnalysisOfVariance) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("fixture missing");
    EstudioPrueba p;
    const EncuestaUnivariada e(p);
    const std::vector<int> items{EncuestaUnivariada::I1, EncuestaUnivariada::I2, EncuestaUnivariada::I3,
                                 EncuestaUnivariada::I4, EncuestaUnivariada::I5};
    MismaTablaDeVarianza(Calcular(items, false), Calcular(items, true));
    // The decimals are set before the values are written, since the weights have two. They run
    // from 0.25 to 0.25 + 6 · 0.37 = 2.47, so the weighted number of cases need not be whole.
    p.V(EncuestaUnivariada::PESO).SetDecimales(2);
    for (int r = 0; r < p.E().NumRegistros(); ++r)
        p.E().EscribirValorNumerico(r, EncuestaUnivariada::PESO, 0.25 + (r % 7) * 0.37);
    p.Ponderar(EncuestaUnivariada::PESO);
    const ResultadoFiabilidad normal = Calcular(items, false);
    // The split into people and within must add up to the total under fractional weights too,
    // before the two methods are compared.
    Relativo(normal.entreRegistros.suma + normal.intraRegistros.suma, normal.total.suma, 1e-12, "people + within");
    MismaTablaDeVarianza(normal, Calcular(items, true));
}

class CasosFiabilidad : public ::testing::Test {
protected:
    void SetUp() override {
        // PESO is created fourth, so its index in the study is 3, and it is taken off the list
        // afterwards: items_ holds only A, B and C, while the weight stays available.
        for (const char* n : {"A", "B", "C", "PESO"}) items_.push_back(p_.Variable(n, 3));
        p_.V(items_[3]).SetDecimales(1);
        items_.pop_back();
    }
    EstudioPrueba p_;
    std::vector<int> items_;
};

TEST_F(CasosFiabilidad, OnlyCompleteCasesCountAndDegreesOfFreedomRoundHalvesToEven) {
    // The fourth record lacks B and drops out with its weight of 2, which leaves 1.5 + 2 + 3 + 4 =
    // 10.5 cases.
    p_.Registros({{"1", "2", "3", "1,5"}, {"2", "2", "4", "2"}, {"3", "5", "3", "3"}, {"4", "", "5", "2"},
                  {"2", "4", "4", "4"}});
    p_.Ponderar(3);
    const ResultadoFiabilidad r = Calcular(items_, false);
    EXPECT_DOUBLE_EQ(r.N, 10.5) << "the record with a blank is left out";
    EXPECT_EQ(r.entreRegistros.gl, 10) << "N - 1 = 9.5 rounds to 10";
    // This value tells the rounding rules apart: 30.5 goes to 30 with halves to even and to 31
    // with halves up, whereas 9.5 gives 10 either way.
    EXPECT_EQ(r.total.gl, 30) << "3 · 10.5 - 1 = 30.5 rounds to 30";
    SalidaGrabada salida;
    MostrarFiabilidad(salida, r, NombresFiabilidad(items_), 2, 0);
    bool casos = false;
    // The number of cases is rounded by the same rule for display, so 10.5 appears as 10,
    // right-aligned after 14 blanks.
    for (const std::string& l : salida.Lineas()) casos = casos || l.ends_with(std::string(14, ' ') + "10");
    EXPECT_TRUE(casos) << "\"Número de casos\" shows 10";
}

TEST_F(CasosFiabilidad, EqualMeansGiveNoBetweenMeasuresSumAndTwoItemsNoAlphaIfDeleted) {
    // Each column adds up to 10, so all three means are 2.5 and F is 0, whose significance is 1.
    p_.Registros({{"1", "2", "4"}, {"2", "1", "3"}, {"3", "4", "1"}, {"4", "3", "2"}});
    const ResultadoFiabilidad r = Calcular(items_, false);
    EXPECT_NEAR(r.entreMedidas.suma, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.significacion, 1.0);
    const ResultadoFiabilidad dos = Calcular({items_[0], items_[1]}, true);
    // Taking one of two items away leaves a single item, and alpha's factor k / (k - 1) has no
    // value for k = 1.
    EXPECT_FALSE(dos.alfaSinItem[0].has_value());
    EXPECT_TRUE(std::isfinite(dos.alfa));
}

TEST_F(CasosFiabilidad, NoCompleteCaseOrAConstantItemStopTheAnalysis) {
    // Each record has one blank, so no complete case remains.
    p_.Registros({{"1", "", "3"}, {"", "3", "1"}});
    EXPECT_EQ(Fallo(items_), (std::vector<std::string>{kTextoErrorCalculos, kTextoErrorCalculos2}));
    EstudioPrueba otro;
    const int a = otro.Variable("A", 3), b = otro.Variable("B", 3);
    // A is constant while B varies, and the message must name A.
    otro.Registros({{"1", "2"}, {"1", "3"}, {"1", "5"}});
    EXPECT_EQ(Fallo({a, b}), (std::vector<std::string>{"No se puede seguir calculando. La desviación típica de A es 0"}));
}

}  // namespace

namespace {

// The blocks the records are read in: the same cases repeated past several
// blocks, blanks among them, give the same statistics with N times the count.
TEST(FiabilidadBloques, CasesRepeatedAcrossBlocksGiveTheSameStatistics) {
    // Five of the seven records are complete, so 1500 repetitions give 10500 records and 7500
    // cases.
    const std::vector<std::vector<std::string>> patron{
        {"1", "2", "4"}, {"2", "", "3"}, {"3", "4", "1"}, {"5", "3", "2"}, {"4", "4", "5"}, {"", "1", "1"}, {"2", "5", "3"}};
    // Each call builds its own study, which ends with the call; the result is returned by value
    // and outlives it.
    const auto calcular = [&](int veces) {
        EstudioPrueba p;
        std::vector<int> items;
        for (const char* n : {"A", "B", "C"}) items.push_back(p.Variable(n, 3));
        std::vector<std::vector<std::string>> filas;
        for (int i = 0; i < veces; ++i) filas.insert(filas.end(), patron.begin(), patron.end());
        p.Registros(filas);
        return Calcular(items, true);
    };
    // This local version hides the function of the same name above and adds a floor of 1 to the
    // tolerance.
    const auto Relativo = [](double valor, double esperado, double tolerancia, const char* que) {
        EXPECT_NEAR(valor, esperado, tolerancia * std::max(1.0, std::fabs(esperado))) << que;
    };
    const ResultadoFiabilidad uno = calcular(1);
    const ResultadoFiabilidad muchos = calcular(1500);
    EXPECT_DOUBLE_EQ(uno.N, 5.0);
    EXPECT_DOUBLE_EQ(muchos.N, 7500.0);
    Relativo(muchos.alfa, uno.alfa, 1e-12, "alpha");
    Relativo(muchos.alfaEstandarizado, uno.alfaEstandarizado, 1e-12, "standardised alpha");
    for (std::size_t i = 0; i < 3; ++i) {
        Relativo(muchos.medias[i], uno.medias[i], 1e-12, "mean");
        Relativo(muchos.desviaciones[i], uno.desviaciones[i], 1e-12, "deviation");
        Relativo(muchos.correlacionCorregida[i], uno.correlacionCorregida[i], 1e-12, "corrected r");
        // The covariances are stored row by row in one array, so item pair (i, j) of three lies at
        // i · 3 + j.
        for (std::size_t j = 0; j < 3; ++j)
            Relativo(muchos.covarianzasItems[i * 3 + j], uno.covarianzasItems[i * 3 + j], 1e-12, "covariance");
    }
    // Means, deviations and covariances are averages over the cases and stay the same, but a sum
    // of squares grows with their number, here by 1500.
    Relativo(muchos.entreMedidas.suma, 1500 * uno.entreMedidas.suma, 1e-12, "SS measures");
}

}  // namespace
