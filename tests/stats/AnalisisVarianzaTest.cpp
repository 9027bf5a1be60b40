// Analysis of variance with one and two factors on small studies: the grid,
// the texts before it and the block as written, records left out, weights,
// empty groups, undefined mean squares, the harmonic factor of unbalanced
// cells, and the survey and offset fixtures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "stats/AnalisisVarianza.h"
#include "stats/CoInfo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"
#include "RutasPrueba.h"

namespace {

// Owns one study and one analysis at a time. A test calls Estudio to build the data and then
// Calcular, whose reference lasts only until the next call of either; results to be compared
// across runs have to be copied first.
class Anova : public ::testing::Test {
protected:
    // A factor F of codes 1..k, a numeric D and a weight P, one record a row
    // of texts (factor, value, weight).
    void Estudio(int k, const std::vector<std::vector<std::string>>& filas, int k2 = 0) {
        // The analysis goes before the study it was computed on, and the old study goes before the
        // new one is made. Assigning directly would build the new study while the old one was
        // still alive.
        info_.reset();
        p_.reset();
        p_ = std::make_unique<EstudioPrueba>();
        // The order of creation fixes the indices the tests use: without G, D is 1 and P is 2;
        // with G they move to 2 and 3.
        p_->Categorica("F", k);
        if (k2 > 0) p_->Categorica("G", k2);
        p_->Variable("D", 3);
        p_->Variable("P", 3);
        p_->Registros(filas);
    }
    TFormCoInfo& Calcular(int tipo, std::vector<std::string> items, bool unilateral = true) {
        // Starts from an empty output, so the lines and errors checked afterwards belong to this
        // run alone. In the calls below, type 5 takes one factor and type 6 two, with the
        // dependent variable last in the list.
        salida_ = SalidaGrabada();
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, unilateral, pasada_);
        info_->Calcular(salida_);
        return *info_;
    }
    std::vector<std::string> Fila(int f) const {
        std::vector<std::string> r;
        // Celda takes the column first and the row second.
        for (int c = 0; c < info_->Rejilla().Columnas(); ++c) r.push_back(info_->Rejilla().Celda(c, f));
        return r;
    }

    std::unique_ptr<EstudioPrueba> p_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

using Filas = std::vector<std::string>;

TEST_F(Anova, OneFactorOfTwoGroupsWritesItsMeansAndTable) {
    Estudio(2, {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "4"}, {"2", "5"}, {"2", "6"}});
    const TFormCoInfo& info = Calcular(5, {"F", "D"});
    ASSERT_TRUE(info.Calculado());
    // The entries are between, within and total. The group means are 2 and 5 around 3.5, so
    // between is 2 * 3 * 1.5 * 1.5 = 13.5, within is 2 + 2 = 4, and the total has 6 - 1 = 5
    // degrees.
    ASSERT_EQ(info.Entradas().size(), 3u);
    EXPECT_DOUBLE_EQ(*info.Entradas()[0].coeficiente, 13.5);
    EXPECT_DOUBLE_EQ(*info.Entradas()[1].coeficiente, 4.0);
    EXPECT_EQ(*info.Entradas()[2].grados, 5);
    EXPECT_EQ(Fila(0), (Filas{"Tabla", "Suma cuadrados", "Grados libertad", "Cuadrados medios", "Prueba F",
                              "Significación"}));
    // The mean squares are 13.5 / 1 and 4 / 4, so F is 13.5 on 1 and 4 degrees of freedom. Figures
    // below 10 carry a leading blank so that the decimals line up.
    EXPECT_EQ(Fila(1), (Filas{"entre", "13,50", "1", "13,50", "13,50", "0,021312"}));
    EXPECT_EQ(Fila(2), (Filas{"Intra", " 4,00", "4", " 1,00", "", ""}));
    EXPECT_EQ(Fila(3), (Filas{"Total", "17,50", "5", "", "", ""}));
    EXPECT_EQ(Fila(4), (Filas{"", " ", " ", " ", " ", " "}));
    // The heading, the three sources and a closing row of blanks.
    EXPECT_EQ(info.Rejilla().Filas(), 5);
    EXPECT_EQ(info.Rejilla().Ancho(0), 130);
    EXPECT_EQ(info.Rejilla().Ancho(2), 50);
    EXPECT_EQ(info.Titulo(), "Análisis de varianza de 1 factor D x ( F )");
    const std::vector<std::string> esperado = {
        "bloque 0", "titulo Análisis de varianza de 1 factor D x ( F )", "texto ", "texto Variable dependiente D",
        "texto Variables independientes:F", "texto ", "texto Media total = 3,50", "texto Media en ( C1 ) =  2,00",
        "texto Media en ( C2 ) =  5,00", "texto ", "subtitulo ", "texto "};
    // Checked before the copy below, as taking 12 lines from a shorter output would run past its
    // end.
    ASSERT_GE(salida_.Lineas().size(), esperado.size());
    EXPECT_EQ(std::vector<std::string>(salida_.Lineas().begin(), salida_.Lineas().begin() + 12), esperado);
}

TEST_F(Anova, FTakesItsUpperTailWhicheverTailsAreChosen) {
    Estudio(2, {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "4"}, {"2", "5"}, {"2", "6"}});
    // Kept as a copy of the text, because the next Calcular destroys the grid it comes from. F is
    // a ratio of squares and only large values speak against equal means, so the choice of tails
    // must not change its significance.
    const std::string uno = Calcular(5, {"F", "D"}, true).Rejilla().Celda(5, 1);
    EXPECT_EQ(Calcular(5, {"F", "D"}, false).Rejilla().Celda(5, 1), uno);
}

TEST_F(Anova, RecordsWithoutAnAnswerInACodeAreLeftOut) {
    // The first six records are the sample worked out above. The other five lack a usable value or
    // factor code: an empty text, a sign alone, or code 3 where only 1 and 2 exist. Any value of
    // 100 let in would change the sum at once.
    Estudio(2, {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "4"}, {"2", "5"}, {"2", "6"},
                {"1", ""}, {"1", "-"}, {"3", "100"}, {"", "100"}, {"+", "100"}});
    const TFormCoInfo& info = Calcular(5, {"F", "D"});
    EXPECT_DOUBLE_EQ(*info.Entradas()[0].coeficiente, 13.5);
    // The total weight shows that exactly the six complete records were counted.
    EXPECT_DOUBLE_EQ(info.PesoTotal(), 6.0);
}

TEST_F(Anova, ADependentWithCodesUsesOnlyTheValuesInThem) {
    Estudio(2, {{"1", "1"}, {"1", "2"}, {"1", "3"}, {"2", "4"}, {"2", "5"}, {"2", "6"}, {"2", "60"}});
    // V(1) is the dependent variable D. Once it has a code for 1 to 10, the value 60 belongs to
    // none and drops out, which leaves the six-record sample and its 13.5.
    p_->V(1).AnadirCodigo("Bajos", "1_10");
    EXPECT_DOUBLE_EQ(*Calcular(5, {"F", "D"}).Entradas()[0].coeficiente, 13.5);
}

TEST_F(Anova, AWeightOfTwoCountsAsTwoRecords) {
    // The weights add up to 7, and the study built further down repeats each record as often as
    // its weight says, giving 7 plain records.
    Estudio(2, {{"1", "1", "2"}, {"1", "2", "1"}, {"2", "4", "1"}, {"2", "6", "2"}, {"2", "5", "1"}});
    p_->Ponderar(2);
    const TFormCoInfo& pesado = Calcular(5, {"F", "D"});
    // A copy, because the next Estudio destroys the analysis these entries belong to; it also
    // starts a study with no weight set.
    const std::vector<TEntradaCoInfo> conPeso = pesado.Entradas();
    Estudio(2, {{"1", "1"}, {"1", "1"}, {"1", "2"}, {"2", "4"}, {"2", "6"}, {"2", "6"}, {"2", "5"}});
    const TFormCoInfo& expandido = Calcular(5, {"F", "D"});
    for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_NEAR(*conPeso[n].coeficiente, *expandido.Entradas()[n].coeficiente, 1e-12) << n;
        // The degrees of freedom must agree too, so they come from the sum of weights and not from
        // the 5 records stored.
        EXPECT_EQ(conPeso[n].grados, expandido.Entradas()[n].grados) << n;
    }
}

TEST_F(Anova, AnEmptyCodeOrTooFewCasesFailWithBothMessages) {
    struct Caso {
        const char* nombre;
        int codigos;
        std::vector<std::vector<std::string>> filas;
    };
    // Code 2 of the first case has no record although its neighbours do; the other two cases have
    // too few records for any analysis.
    const std::vector<Caso> casos = {
        {"empty code", 3, {{"1", "1"}, {"1", "2"}, {"3", "4"}, {"3", "5"}}},
        {"two cases", 2, {{"1", "1"}, {"2", "2"}}},
        {"no records", 2, {}},
    };
    for (const Caso& c : casos) {
        Estudio(c.codigos, c.filas);
        EXPECT_FALSE(Calcular(5, {"F", "D"}).Calculado()) << c.nombre;
        EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{kTextoNoCalculado, kTextoGruposVacios})) << c.nombre;
    }
}

TEST_F(Anova, UndefinedMeanSquaresShowNoCalculadaAndAZeroWithinVarianceNoDefinido) {
    struct Caso {
        const char* nombre;
        int codigos;
        std::vector<std::vector<std::string>> filas;
        Filas entre;
    };
    // One code leaves 0 degrees between groups, and three records in three groups leave 0 within,
    // so in both a mean square is missing and F is not calculated. The constant groups do have 2
    // degrees within, but a variance of 0 to divide by. Three records in three groups are
    // accepted, unlike two in two groups in the test above.
    const std::vector<Caso> casos = {
        {"one code", 1, {{"1", "1"}, {"1", "2"}, {"1", "4"}}, {"entre", " 0,00", "0", "", "No calculada", ""}},
        {"as many cases as groups", 3, {{"1", "1"}, {"2", "2"}, {"3", "4"}},
         {"entre", " 4,67", "2", " 2,33", "No calculada", ""}},
        {"constant groups", 2, {{"1", "1"}, {"1", "1"}, {"2", "4"}, {"2", "4"}},
         {"entre", " 9,00", "1", " 9,00", "No definido", ""}},
    };
    for (const Caso& c : casos) {
        Estudio(c.codigos, c.filas);
        ASSERT_TRUE(Calcular(5, {"F", "D"}).Calculado()) << c.nombre;
        EXPECT_EQ(Fila(1), c.entre) << c.nombre;
    }
}

TEST_F(Anova, TwoFactorsWithOneRecordACellLeaveNoResidualDegrees) {
    // The mean is 5.25 and the squared deviations add up to 20.75. With one record in each of the
    // 4 cells the model fits them exactly and takes all of it on 3 degrees, leaving 0 for the
    // residual.
    Estudio(2, {{"1", "1", "3"}, {"1", "2", "5"}, {"2", "1", "4"}, {"2", "2", "9"}}, 2);
    const TFormCoInfo& info = Calcular(6, {"F", "G", "D"});
    ASSERT_TRUE(info.Calculado());
    // The entries run F, G, interaction, residual, model and total. The grid has a blank row after
    // the residual, so entry 3 is on row 4 but entry 4 is on row 6.
    EXPECT_EQ(*info.Entradas()[3].grados, 0);
    // With no degrees of freedom there is no mean square, so the value is absent instead of zero
    // or infinite, and the effects above have nothing to be divided by.
    EXPECT_FALSE(info.Entradas()[3].estadistico.has_value());
    EXPECT_EQ(Fila(4), (Filas{"Entre residuos", " 0,00", "0", "", "", ""}));
    EXPECT_EQ(Fila(6), (Filas{"Modelo", "20,75", "3", " 6,92", "No calculada", ""}));
    for (int f : {1, 2, 3}) EXPECT_EQ(info.Rejilla().Celda(4, f), "") << f;
    EXPECT_EQ(info.Rejilla().Filas(), 8);
}

TEST_F(Anova, UnbalancedCellsScaleTheEffectsByTheHarmonicMean) {
    // Cells (1,1) (1,2) (2,1) of 2 records and (2,2) of 6: harmonic mean 2.4.
    std::vector<std::vector<std::string>> filas;
    // Adds one record for each y, all in the cell of codes a and b, as the texts that Estudio
    // expects.
    const auto celda = [&](const char* a, const char* b, std::initializer_list<int> ys) {
        for (int y : ys) filas.push_back({a, b, std::to_string(y)});
    };
    celda("1", "1", {1, 3});
    celda("1", "2", {4, 6});
    celda("2", "1", {2, 6});
    celda("2", "2", {7, 8, 9, 10, 11, 12});
    Estudio(2, filas, 2);
    std::vector<int> celdas;
    std::vector<double> y, w(filas.size(), 1.0);
    for (const auto& f : filas) {
        // Numbers the cells from 0 with the second factor running fastest: codes (2,1) give (2 -
        // 1) * 2 + 1 - 1 = 2.
        celdas.push_back((std::stoi(f[0]) - 1) * 2 + std::stoi(f[1]) - 1);
        y.push_back(std::stod(f[2]));
    }
    const AnovaDosFactores r = CalcularAnovaDosFactores(TramoUnico({celdas, y, w}), 2, 2);
    // The field h is the mean of the reciprocal cell sizes, (1/2 + 1/2 + 1/2 + 1/6) / 4 = 0.4167,
    // so its inverse is the harmonic mean.
    EXPECT_NEAR(1.0 / r.h, 2.4, 1e-15);
    // Cell means 2, 5, 4, 9.5: A = 7, 13.5; B = 6, 14.5; T = 20.5.
    const double t2 = 20.5 * 20.5 / 4;
    // Each level total adds two cell means, hence the division by 2. That gives 2.4 * (115.625 -
    // 105.0625) = 25.35 for A, and in the same way 43.35 for B and 3.75 for the interaction.
    EXPECT_NEAR(r.ssa, 2.4 * ((49 + 13.5 * 13.5) / 2 - t2), 1e-12);
    EXPECT_NEAR(r.ssb, 2.4 * ((36 + 14.5 * 14.5) / 2 - t2), 1e-12);
    EXPECT_NEAR(r.ssab, 2.4 * ((4 + 25 + 16 + 90.25) - (49 + 13.5 * 13.5) / 2 - (36 + 14.5 * 14.5) / 2 + t2), 1e-12);
    const TFormCoInfo& info = Calcular(6, {"F", "G", "D"});
    // With unequal cells the three effects need not add up to the model: here they come to 72.45,
    // while the total less the residual is about 111.42.
    EXPECT_NEAR(*info.Entradas()[4].coeficiente, r.sst - r.sse, 1e-12) << "the model is the total less the residual";
    // 12 records less 4 cells leave 8 degrees for the residual, and 4 cells less 1 give 3 for the
    // model.
    EXPECT_EQ(*info.Entradas()[3].grados, 8);
    EXPECT_EQ(*info.Entradas()[4].grados, 3);
    EXPECT_EQ(info.Titulo(), "Análisis de varianza de 2 factores D x ( F , G )");
    // The row that parts the effects and the residual from the model is empty in all six columns,
    // unlike the closing row of the one-factor grid, which holds single spaces.
    EXPECT_EQ(Fila(5), (Filas{"", "", "", "", "", ""}));
    for (int f : {1, 2, 3, 6}) EXPECT_FALSE(info.Rejilla().Celda(5, f).empty()) << f;
    const std::vector<std::string> previo = {"texto ", "texto Variable dependiente......: D",
                                             "texto Variable independiente 1:F", "texto Variable independiente 2:G",
                                             "texto ", "texto Media total = 6,58", "texto "};
    // Skips the two lines that come before these texts. The mean of 6,58 is over the records, 79 /
    // 12, and not over the four cell means, which would give 5.125.
    EXPECT_EQ(std::vector<std::string>(salida_.Lineas().begin() + 2, salida_.Lineas().begin() + 9), previo);
}

TEST_F(Anova, AnEmptyCellFailsTheTwoFactorAnalysis) {
    // Both codes of each factor occur, but no record has code 2 in both, so only the cell (2,2) is
    // empty. That is enough to refuse the analysis, as the harmonic mean has no value for a cell
    // of size 0.
    Estudio(2, {{"1", "1", "3"}, {"1", "2", "5"}, {"2", "1", "4"}, {"1", "1", "9"}}, 2);
    EXPECT_FALSE(Calcular(6, {"F", "G", "D"}).Calculado());
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{kTextoNoCalculado, kTextoGruposVacios}));
}

// Compares the analysis with reference results over one survey loaded into p_. The members are
// destroyed in reverse order, so the analysis and the survey go before the study. Unlike the
// fixture above, salida_ gathers the output of successive runs, which no test here reads.
class AnovaEncuesta : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("fixture missing");
        encuesta_ = std::make_unique<EncuestaUnivariada>(p_);
    }
    const TFormCoInfo& Calcular(int tipo, std::vector<std::string> items) {
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, true, pasada_);
        info_->Calcular(salida_);
        return *info_;
    }
    void Cerca(double valor, const std::string& clave, double tolerancia = 1e-9) const {
        const double e = encuesta_->Esperado(clave);
        // A key that is not in the reference comes back as NaN; stopping here names it, where a
        // comparison with NaN would only look like a wrong result. The tolerance is relative to
        // the expected value.
        ASSERT_FALSE(std::isnan(e)) << clave;
        EXPECT_NEAR(valor, e, tolerancia * std::fabs(e)) << clave;
    }
    // F and its p of an entry over the error entry.
    static double F(const TFormCoInfo& info, int fila, int error) {
        // The statistic of an entry is its mean square, so F is the ratio of two of them. Both
        // must have a value, which is why the tests first check Calculado.
        return *info.Entradas()[static_cast<std::size_t>(fila)].estadistico /
               *info.Entradas()[static_cast<std::size_t>(error)].estadistico;
    }

    EstudioPrueba p_;
    std::unique_ptr<EncuestaUnivariada> encuesta_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

TEST_F(AnovaEncuesta, OneFactorPlainAndWeightedMatchR) {
    const TFormCoInfo& info = Calcular(5, {"GRUPO", "INGRESOS"});
    ASSERT_TRUE(info.Calculado());
    Cerca(*info.Entradas()[0].coeficiente, "anova1.INGRESOS_by_GRUPO.SSB");
    Cerca(*info.Entradas()[1].coeficiente, "anova1.SSW");
    Cerca(*info.Entradas()[0].grados, "anova1.dfB");
    Cerca(*info.Entradas()[1].grados, "anova1.dfW");
    Cerca(F(info, 0, 1), "anova1.F");
    // The degrees are written out: 4 groups give 3, and 400 records less 4 groups give 396.
    const double p = *info.ValorSignificacion(Distribucion::F, F(info, 0, 1), 3, 396);
    Cerca(p, "anova1.p", 1e-12);
    p_.Ponderar(EncuestaUnivariada::PESO);
    // Setting the weight takes a new run to show its effect. This call destroys the first
    // analysis, so info must not be used from here on.
    const TFormCoInfo& w = Calcular(5, {"GRUPO", "INGRESOS"});
    Cerca(*w.Entradas()[0].coeficiente, "anova1w.SSB");
    Cerca(*w.Entradas()[1].coeficiente, "anova1w.SSW");
    Cerca(F(w, 0, 1), "anova1w.F");
}

TEST_F(AnovaEncuesta, TwoFactorsByUnweightedMeansOnTheUnbalancedDesign) {
    const TFormCoInfo& info = Calcular(6, {"SEXO", "ZONA", "INGRESOS"});
    ASSERT_TRUE(info.Calculado());
    Cerca(*info.Entradas()[0].coeficiente, "anova2um.SSA");
    Cerca(*info.Entradas()[1].coeficiente, "anova2um.SSB");
    Cerca(*info.Entradas()[2].coeficiente, "anova2um.SSAB");
    Cerca(*info.Entradas()[3].coeficiente, "anova2um.SSE");
    // Entry 4, the model, is passed over; the total is the sixth entry.
    Cerca(*info.Entradas()[5].coeficiente, "anova2um.SST");
}

TEST_F(AnovaEncuesta, TheBalancedSubsetEqualsRsLinearModel) {
    // One mark for each of the 400 records. The reference lists record numbers from 1, hence the
    // subtraction, and the first key without a value ends the list.
    std::vector<char> dentro(400, 0);
    for (int k = 1; !std::isnan(encuesta_->Esperado("anova2bal.ids." + std::to_string(k))); ++k)
        dentro[static_cast<std::size_t>(encuesta_->Esperado("anova2bal.ids." + std::to_string(k))) - 1] = 1;
    for (int r = 0; r < 400; ++r) p_.E().MarcarSeleccionado(r, dentro[static_cast<std::size_t>(r)] != 0);
    // The count is taken again once all the marks are set, and the 120 below confirms that the
    // subset is the one intended.
    p_.E().RecontarSeleccionados();
    ASSERT_EQ(p_.E().NumRegistrosSeleccionados(), 120);
    const TFormCoInfo& info = Calcular(6, {"SEXO", "ZONA", "INGRESOS"});
    ASSERT_TRUE(info.Calculado());
    // With cells of equal size the harmonic mean is that size, so the method of unweighted means
    // gives the same sums as a linear model. Reference keys 1 to 4 stand for entries 0 to 3.
    for (int n = 0; n < 4; ++n)
        Cerca(*info.Entradas()[static_cast<std::size_t>(n)].coeficiente, "anova2bal.SS." + std::to_string(n + 1));
    // Only the three effects have an F; each is divided by the residual, entry 3.
    for (int n = 0; n < 3; ++n) Cerca(F(info, n, 3), "anova2bal.F." + std::to_string(n + 1));
}

// The accuracy sets: nine groups of 21 values on growing offsets.
TEST(AnovaExactitud, SumsOfSquaresKeepTenDigitsOnLargeOffsets) {
    const std::string carpeta = RutaFixtures() + "/accuracy/";
    std::map<std::string, double> esperado;
    std::ifstream e(carpeta + "expected.tsv");
    std::string linea;
    while (std::getline(e, linea)) {
        const auto tab = linea.find('\t');
        // Keeps the lines made of a key, a tab and a number, and passes over those without a tab.
        if (tab != std::string::npos) esperado[linea.substr(0, tab)] = std::strtod(linea.c_str() + tab + 1, nullptr);
    }
    if (esperado.empty()) OMITIR_SIN_FIXTURE("fixture missing");
    // The spread within the data is small beside the offset. At 1e12 a double keeps only about
    // four decimals, and squares near 1e24 would lose the differences altogether, so summing raw
    // squares could not pass.
    for (const char* conjunto : {"anova_offset0", "anova_offset1e6", "anova_offset1e12"}) {
        EstudioPrueba p;
        p.Categorica("GRUPO", 9);
        const int y = p.Variable("VY", 3);
        std::ifstream f(carpeta + conjunto + ".tsv");
        // The first line is read and dropped before the records, each of which is a group code and
        // a value.
        std::getline(f, linea);
        while (std::getline(f, linea)) {
            std::stringstream s(linea);
            int g = 0;
            double v = 0.0;
            s >> g >> v;
            const int r = p.E().AnadirRegistro(true);
            p.E().EscribirValorNumerico(r, 0, g);
            p.E().EscribirValorNumerico(r, y, v);
        }
        // The records were added one by one, so the selected ones are counted again before the
        // analysis runs.
        p.E().RecontarSeleccionados();
        const PasadaGrupo pasada;
        SalidaGrabada salida;
        TFormCoInfo info({"GRUPO", "VY"}, 5, true, pasada);
        ASSERT_TRUE(info.Calcular(salida)) << conjunto;
        const std::string clave = std::string(conjunto) + ".double.";
        const double ssb = *info.Entradas()[0].coeficiente, ssw = *info.Entradas()[1].coeficiente;
        // A relative tolerance of 1e-10 asks for ten correct digits. A key missing from the table
        // reads as 0, which also makes the tolerance 0.
        EXPECT_NEAR(ssb, esperado[clave + "SSB"], 1e-10 * esperado[clave + "SSB"]) << conjunto;
        EXPECT_NEAR(ssw, esperado[clave + "SSW"], 1e-10 * esperado[clave + "SSW"]) << conjunto;
        const double fc = *info.Entradas()[0].estadistico / *info.Entradas()[1].estadistico;
        EXPECT_NEAR(fc, esperado[clave + "F"], 1e-10 * esperado[clave + "F"]) << conjunto;
    }
}

}  // namespace
