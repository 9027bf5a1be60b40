// The correlation kinds against the reference results of the survey
// fixture: Pearson, weighted Pearson, partial and multiple correlation, the
// matrix of the Likert items, Spearman (plain and weighted), Kendall's tau-b
// with its z, and Kendall's W with its chi-square on k - 1 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "model/StatFormulas.h"
#include "stats/CoInfo.h"
#include "stats/Rangos.h"
#include "stats/SalidaEstadisticos.h"
#include "RutasPrueba.h"

namespace {

const std::string kCarpeta = RutaFixtures() + "/univariate/";

// Splits each line at its tabs. A file that can't be opened gives an empty result, which SetUp
// takes as a missing fixture, and an empty last field is dropped because getline finds nothing
// after the final tab.
std::vector<std::vector<std::string>> Campos(const std::string& fichero) {
    std::vector<std::vector<std::string>> filas;
    std::ifstream f(fichero);
    std::string linea;
    while (std::getline(f, linea)) {
        std::vector<std::string> campos;
        std::stringstream s(linea);
        std::string campo;
        while (std::getline(s, campo, '\t')) campos.push_back(campo);
        filas.push_back(campos);
    }
    return filas;
}

class Referencia : public ::testing::Test {
protected:
    void SetUp() override {
        const auto datos = Campos(kCarpeta + "survey.tsv");
        for (const auto& fila : Campos(kCarpeta + "expected.tsv")) {
            // Stays null for a row without exactly two fields, so that row is passed over. The
            // test below also demands that strtod consumed the whole field and at least one
            // character, which keeps headings and other text out of the expected values.
            char* fin = nullptr;
            const double x = fila.size() == 2 ? std::strtod(fila[1].c_str(), &fin) : 0.0;
            if (fin && *fin == '\0' && fin != fila[1].c_str()) esperado_[fila[0]] = x;
        }
        if (datos.size() < 2 || esperado_.empty()) OMITIR_SIN_FIXTURE("fixture missing: " << kCarpeta);
        // Variables are created in the order of the heading, in a study that starts empty, so
        // column v of the file is variable v when the values are written.
        for (const std::string& nombre : datos[0]) p_.Variable(nombre, 3);
        for (std::size_t r = 1; r < datos.size(); ++r) {
            const int registro = p_.E().AnadirRegistro(true);
            for (std::size_t v = 0; v < datos[r].size(); ++v)
                p_.E().EscribirValorNumerico(registro, static_cast<int>(v), std::stod(datos[r][v]));
        }
        // The records were appended one by one, so the count of selected records is brought up to
        // date before anything is computed.
        p_.E().RecontarSeleccionados();
    }

    // Uses EXPECT because ASSERT can't be used in a function that returns a value; the 0.0 avoids
    // reading past the end of the map after the failure is recorded.
    double Esperado(const std::string& clave) const {
        const auto it = esperado_.find(clave);
        EXPECT_NE(it, esperado_.end()) << clave;
        return it == esperado_.end() ? 0.0 : it->second;
    }
    // The tolerance is relative: at 1e-9 an expected 0.5 allows 5e-10. The floor of 1e-300 only
    // matters for an expected 0, which is then compared practically exactly.
    void Cerca(double valor, const std::string& clave, double tolerancia = 1e-9) const {
        const double e = Esperado(clave);
        EXPECT_NEAR(valor, e, std::max(tolerancia * std::fabs(e), 1e-300)) << clave;
    }
    // The computation of a kind over the whole study; the engine stays for reading.
    TFormCoInfo& Calcular(int tipo, std::vector<std::string> items, bool unilateral = false) {
        // Replaces the previous engine and so destroys it: references taken from an earlier call
        // to Calcular must not be used after the next one.
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, unilateral, pasada_);
        EXPECT_TRUE(info_->Calcular(salida_));
        return *info_;
    }

    EstudioPrueba p_;
    std::map<std::string, double> esperado_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    // Declared last, so it is destroyed before the study, the pass and the output it worked with.
    std::unique_ptr<TFormCoInfo> info_;
};

TEST_F(Referencia, PearsonWithItsTAndTwoTailedSignificance) {
    const TFormCoInfo& info = Calcular(1, {"EDAD", "INGRESOS"});
    const TEntradaCoInfo& e = info.Entradas().at(0);
    Cerca(*e.coeficiente, "cor.EDAD_INGRESOS.r");
    Cerca(*e.estadistico, "cor.EDAD_INGRESOS.t");
    // n − 2 with the 400 interviews.
    EXPECT_EQ(*e.grados, 398);
    EXPECT_EQ(e.casos, 400);
    Cerca(*info.ValorSignificacion(Distribucion::T, *e.estadistico, *e.grados), "cor.EDAD_INGRESOS.p2", 1e-12);
}

TEST_F(Referencia, WeightedPearsonTakesEachRecordAsOftenAsItsWeight) {
    // The weight has to be set before Calcular, which does the whole computation in one go.
    p_.Ponderar(IndiceVariable("PESO"));
    const TEntradaCoInfo& e = Calcular(1, {"INGRESOS", "GASTO"}).Entradas().at(0);
    Cerca(*e.coeficiente, "corw.INGRESOS_GASTO.r");
    Cerca(*e.estadistico, "corw.INGRESOS_GASTO.t");
}

TEST_F(Referencia, PartialAndMultipleCorrelationsOfTheDialogsTriple) {
    const TFormCoInfo& parcial = Calcular(2, {"EDAD", "INGRESOS", "GASTO"});
    ASSERT_EQ(parcial.Parciales().size(), 3u);
    // Of the three entries for the triple, the last one holds the second and third items with the
    // first as control. Degrees are 400 − 3 = 397.
    const TEntradaCoInfo& p = parcial.Parciales().at(2);
    Cerca(*p.coeficiente, "pcor.INGRESOS_GASTO_given_EDAD.r");
    Cerca(*p.estadistico, "pcor.t");
    EXPECT_EQ(*p.grados, 397);
    // This call destroys the engine behind parcial and p, which is why their checks come first. In
    // the multiple kind the last entry has the first item, EDAD, explained by the other two.
    const TFormCoInfo& multiple = Calcular(3, {"EDAD", "INGRESOS", "GASTO"});
    const TEntradaCoInfo& m = multiple.Parciales().at(2);
    Cerca(*m.coeficiente, "mcor.EDAD_on_INGRESOS_GASTO.R");
    Cerca(*m.estadistico, "mcor.t_program");
}

TEST_F(Referencia, MatrixOfTheItemsHoldsEveryPairInPairOrder) {
    const TFormCoInfo& info = Calcular(4, {"I1", "I2", "I3", "I4", "I5"});
    ASSERT_EQ(info.Entradas().size(), 10u);
    // The engine stores the pairs (1,2), (1,3) … (4,5) one after another, whereas the keys number
    // the cells of the full 5 × 5 matrix by rows from 1. The first pair has i = 0, j = 1 and key
    // 2; the last has i = 3, j = 4 and key 20.
    int par = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            Cerca(*info.Entradas()[static_cast<std::size_t>(par++)].coeficiente,
                  "cormat.I1_I5." + std::to_string(i * 5 + j + 1));
}

TEST_F(Referencia, SpearmanPlainAndWeighted) {
    // Taken as a copy, so it doesn't depend on the engine that the weighted run below replaces.
    const TEntradaCoInfo e = Calcular(8, {"SATIS", "RECOM"}).Entradas().at(0);
    Cerca(*e.coeficiente, "spearman.SATIS_RECOM.rs");
    Cerca(*e.estadistico, "spearman.t");
    p_.Ponderar(IndiceVariable("PESO"));
    Cerca(*Calcular(8, {"SATIS", "RECOM"}).Entradas().at(0).coeficiente, "spearmanw.SATIS_RECOM.rs");
}

TEST_F(Referencia, KendallTauBWithTheZOfItsFormula) {
    const TEntradaCoInfo& e = Calcular(9, {"SATIS", "RECOM"}).Entradas().at(0);
    Cerca(*e.coeficiente, "kendall.SATIS_RECOM.tau_b");
    Cerca(*e.estadistico, "kendall.z_program_formula");
    EXPECT_EQ(*e.grados, 399);
}

TEST_F(Referencia, KendallWChiSquareIsNTimesKLessOneTimesWOnKLessOneDegrees) {
    // The flag for one tail must make no difference: both rounds compare with the same W,
    // chi-square and p. With five items the degrees are 4.
    for (bool unilateral : {true, false}) {
        const TFormCoInfo& info = Calcular(10, {"I1", "I2", "I3", "I4", "I5"}, unilateral);
        const TEntradaCoInfo& e = info.Entradas().at(0);
        Cerca(*e.coeficiente, "kendallW.I1_I5.W");
        Cerca(*e.estadistico, "kendallW.chisq_textbook");
        EXPECT_EQ(*e.grados, static_cast<int>(Esperado("kendallW.df")));
        Cerca(*info.ValorSignificacion(Distribucion::ChiCuadrado, *e.estadistico, *e.grados), "kendallW.p", 1e-12);
    }
}

}  // namespace

namespace {

// Far upper tails keep their digits: each against its value to 25 digits
// (the regularised incomplete beta and gamma functions in exact arithmetic).
TEST(ColasLejanas, UpperTailsBelowOneIn10To100KeepTwelveDigits) {
    // The members follow the argument order of the function, gl2 before gl1. Kinds with a single
    // number of degrees carry it in gl1 and leave gl2 at 0.
    struct Caso {
        const char* nombre;
        int tipo;
        double gl2, gl1, valor, esperado;
    };
    const Caso casos[] = {
        {"t", kEstadisticoT, 0, 458, 40, 7.653106533968646766732587e-152},
        {"chi-square", kEstadisticoChi, 0, 5, 600, 2.022417284281390402618408e-127},
        {"F", kEstadisticoF, 200, 3, 1500, 8.668518472724295866466702e-137},
        {"normal", kEstadisticoNormal, 0, 0, 25, 3.056696706382560916402749e-138},
    };
    // The tolerance is scaled by the expected value, as a fixed one would accept a plain 0. A tail
    // got as 1 minus the lower part would be 0 here, since a double can't tell 1 − 1e-127 from 1.
    for (const Caso& c : casos)
        EXPECT_NEAR(ProbabilidadEstadisticoSuperior(c.tipo, c.gl2, c.gl1, c.valor), c.esperado, 1e-12 * c.esperado)
            << c.nombre;
}

// A weighted correlation whose two-tailed p is about 8.5e-139: r from exact
// sums, t = r·√((W − 2)/(1 − r²)) and its tails with 196 degrees.
TEST(ColasLejanas, AWeightedCorrelationFarInTheTailKeepsItsDigits) {
    EstudioPrueba p;
    const int x = p.Variable("VX", 3), y = p.Variable("VY", 3), w = p.Variable("PESO", 3);
    p.V(w).SetDecimales(2);
    for (int i = 1; i <= 200; ++i) {
        const int r = p.E().AnadirRegistro(true);
        p.E().EscribirValorNumerico(r, x, i);
        // Noise without a random generator, so the sums are the same on every run: the remainder
        // lies in 0 to 40, the shift in −20 to 20. For i = 1 the remainder is 6 and y = 1 + 6 − 20
        // = −13.
        p.E().EscribirValorNumerico(r, y, i + (i * 7919) % 41 - 20);
        // Weights cycle through 0.62, 0.99, 1.36, 1.73 and 0.25, which add up to 4.95. Forty
        // cycles give W = 198, hence the 196 degrees expected below.
        p.E().EscribirValorNumerico(r, w, 0.25 + (i % 5) * 0.37);
    }
    p.E().RecontarSeleccionados();
    p.Ponderar(w);
    const PasadaGrupo pasada;
    TFormCoInfo info({"VX", "VY"}, 1, false, pasada);
    SalidaGrabada salida;
    ASSERT_TRUE(info.Calcular(salida));
    const TEntradaCoInfo& e = info.Entradas().at(0);
    EXPECT_NEAR(*e.coeficiente, 0.97971655985044344195, 1e-14);
    EXPECT_NEAR(*e.estadistico, 68.447275995077232316, 1e-12 * 68.45);
    ASSERT_EQ(*e.grados, 196);
    const double p2 = *info.ValorSignificacion(Distribucion::T, *e.estadistico, *e.grados);
    // p moves about 4,700 times the relative error of the sums here (190 times
    // that of t, t 25 times that of r): the sums about the first stretch's
    // means and 1 − r² as (1 − r)(1 + r) keep it to 3e-12.
    EXPECT_NEAR(p2, 8.5317817162391924876e-139, 3e-12 * 8.53e-139);
}

}  // namespace

namespace {

// A record occupies the span of its weight and takes its mean position, so
// weights 1.5, 2.5 and 1 rank 1.25, 3.25 and 5 and a weight of 3 three places.
class RangosFraccionarios : public ::testing::Test {
protected:
    // Call it once per test, as it creates the variables. PESO is the third one, so its index is
    // 2; the values are text with a decimal comma.
    void Datos(const std::vector<std::vector<std::string>>& filas) {
        for (const char* n : {"VX", "VY", "PESO"}) p_.Variable(n, 3);
        p_.Registros(filas);
        p_.Ponderar(2);
    }
    // Returns the entry by value because the engine that owns it ends with this function.
    TEntradaCoInfo Calcular(int tipo) {
        TFormCoInfo info({"VX", "VY"}, tipo, false, pasada_);
        SalidaGrabada salida;
        EXPECT_TRUE(info.Calcular(salida));
        return info.Entradas().at(0);
    }
    EstudioPrueba p_;
    PasadaGrupo pasada_;
};

TEST_F(RangosFraccionarios, EachRecordTakesTheMeanPositionOfItsWeightsSpan) {
    // Values are taken in ascending order, each at the weight before it plus (w + 1)/2. Value 1
    // gets 0 + 1.25, value 2 gets 1.5 + 1.75 = 3.25 and value 3 gets 4 + 1 = 5; the results come
    // back in the order of the input.
    const RangosPonderados r = Rangos({3, 1, 2}, {1, 1.5, 2.5});
    EXPECT_EQ(r.rangos, (std::vector<double>{5, 1.25, 3.25}));
    // The two 7s share a weight of 3 and so the position (3 + 1)/2 = 2; 8 follows at 3 + 2 = 5 and
    // 9 at 6 + 1 = 7. The groups hold the total weight of each distinct value.
    const RangosPonderados enteros = Rangos({7, 7, 8, 9}, {1, 2, 3, 1});
    EXPECT_EQ(enteros.rangos, (std::vector<double>{2, 2, 5, 7})) << "whole weights: their positions' mean";
    EXPECT_EQ(enteros.grupos, (std::vector<double>{3, 3, 1}));
    EXPECT_EQ(Rangos({1, 2}, {0.4, 0.4}).grupos, (std::vector<double>{0.4, 0.4})) << "a tie of weight below 1 counts";
    const RangosPonderados cero = Rangos({1, 2, 3}, {1, 0, 2});
    EXPECT_EQ(cero.rangos, (std::vector<double>{1, 0, 2.5})) << "a weight of 0 takes no positions";
}

TEST_F(RangosFraccionarios, SpearmanOverFractionalWeights) {
    // Ranks of X 1.25, 3.25, 5 and of Y 1.25, 4.25, 2.5: Σw·d² = 8.75; both T = 8.75.
    Datos({{"1", "1", "1,5"}, {"2", "3", "2,5"}, {"3", "2", "1"}});
    // T is (5³ − 5)/12 = 10 less (w³ − w)/12 for each weight, 0.15625 and 1.09375 here, so 8.75.
    // The coefficient is (8.75 + 8.75 − 8.75)/(2 · 8.75) = 0.5.
    const TEntradaCoInfo e = Calcular(8);
    EXPECT_NEAR(*e.coeficiente, 0.5, 1e-15);
}

TEST_F(RangosFraccionarios, KendallCountsTiesOfAWeightBelowOne) {
    // S = 0.8 over W = 1.8: h = 0.72, ties in X 0.8·(0.8 − 1)/2, in Y 2·0.4·(0.4 − 1)/2.
    Datos({{"1", "1", "0,4"}, {"1", "2", "0,4"}, {"2", "3", "1"}});
    // The corrections are negative, −0.08 and −0.24, because a weight below 1 makes w − 1
    // negative, and subtracting them enlarges the denominator. Without them the quotient would be
    // 0.8/0.72 = 1.11, beyond what a coefficient can reach; with them it is about 0.913.
    const TEntradaCoInfo e = Calcular(9);
    ASSERT_TRUE(e.coeficiente.has_value());
    EXPECT_FALSE(e.desbordado);
    EXPECT_NEAR(*e.coeficiente, 0.8 / std::sqrt((0.72 + 0.08) * (0.72 + 0.24)), 1e-14);
}

}  // namespace
