// The shared sums and statistics of the general tables and the table of row
// variables with statistics ("Descriptivos").
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EstudioPrueba.h"
#include "../support/ItemTabula.h"
#include "model/SpecialValues.h"
#include "study/ProgramSettings.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneral.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

namespace {

// Gives the list as a plain vector so that a whole list is compared, order included, in one
// expectation.
std::vector<std::int32_t> Lista(const TIntegerList& l) { return l.Items(); }

// FilasPorBase turns entries with several bases into one row per entry and base, grouped by base.
// Base 1 gathers entries 0 and 1, then base 2 gathers entries 0 and 2; entry 3 has no base and
// yields no row.
TEST(TablaGeneral, RowRecordsOfEntriesSharingABaseStandTogether) {
    std::vector<TItemTabula> e = {Item(0, {1, 2}), Item(1, {1}), Item(2, {2}), Item(3, {})};
    const std::vector<TFilaPorBase> f = FilasPorBase(e);
    ASSERT_EQ(f.size(), 4u);
    const std::vector<std::pair<int, int>> esperado = {{0, 1}, {1, 1}, {0, 2}, {2, 2}};
    for (std::size_t k = 0; k < f.size(); ++k) {
        EXPECT_EQ(f[k].Entrada, esperado[k].first) << k;
        EXPECT_EQ(f[k].Base, esperado[k].second) << k;
    }
    // The call uses up the base lists of its argument, so a caller that still needs the bases must
    // keep a copy.
    for (const TItemTabula& i : e) EXPECT_EQ(i.Bases.Count(), 0);
}

// A paired code stands for a statistic against another variable: the code plus 256 times the
// partner's number. With three lists each has two partners, so 10 gains 10 + 256 = 266 and 10 +
// 512 = 522.
TEST(TablaGeneral, PairedCodesFollowTheOtherCodesByPartner) {
    TIntegerList a, b, c;
    for (int x : {2, 10}) a.Anadir(x);
    b.Anadir(10);
    for (int x : {10, 5}) c.Anadir(x);
    ExpandirPareados({&a, &b, &c});
    EXPECT_EQ(Lista(a), (std::vector<std::int32_t>{2, 10, 266, 522}));
    EXPECT_EQ(Lista(b), (std::vector<std::int32_t>{10, 266, 522}));
    // The unpaired 5 moves ahead of 10 although it was added after it.
    EXPECT_EQ(Lista(c), (std::vector<std::int32_t>{5, 10, 266, 522}));
    TIntegerList x, y;
    for (int k : {11, 9}) x.Anadir(k);
    for (int k : {1, 11, 9}) y.Anadir(k);
    ExpandirPareados({&x, &y});
    // Among paired codes the order is by code, each followed at once by its partner form: 9, 265,
    // 11, 267. With two lists there is one partner, so no code goes beyond + 256.
    EXPECT_EQ(Lista(x), (std::vector<std::int32_t>{9, 265, 11, 267}));
    EXPECT_EQ(Lista(y), (std::vector<std::int32_t>{1, 9, 265, 11, 267}));
}

// Accumulates records (weight, values of the two variables) into two vectors.
struct Dos {
    // One vector per variable, each with 5 * 2 + 4 = 14 values: its own sums plus those it shares
    // with the other variable. Both must be initialised before the first record.
    double v[2][14];
    Dos() {
        IniciarVectorGeneral(v[0], 2);
        IniciarVectorGeneral(v[1], 2);
    }
    void Registro(double w, double x, double y, bool sinCero = false) {
        TValoresGenerales val;
        val.Valor = {x, y};
        // A value is present when it is above the missing mark. Accumulation trusts this flag, so
        // kValorAusente must not reach the sums as a number.
        val.Valido = {static_cast<std::uint8_t>(x > kValorAusente), static_cast<std::uint8_t>(y > kValorAusente)};
        // Only the vector of a variable with a value takes the record; the other stays as it was.
        for (int e = 0; e < 2; ++e)
            if (val.Valido[static_cast<std::size_t>(e)]) AcumularGeneral(v[e], e, 2, w, val, sinCero, true);
    }
    // Without a partner the second vector is null and its index -1, which is enough for the
    // statistics of one variable. Ratio, correlation and the t need p.
    double Est(int a, int codigo, int p = -1) const {
        return EstadisticoGeneral(v[a], a, p >= 0 ? v[p] : nullptr, p, 2, codigo);
    }
};

TEST(TablaGeneral, StatisticsAtTheEdges) {
    // With no records the base and the sum are a true 0, while the statistics that would divide by
    // the count or need a value give the missing mark.
    Dos vacio;
    EXPECT_EQ(vacio.Est(0, kEstTablaBase), 0.0);
    EXPECT_EQ(vacio.Est(0, kEstTablaSuma), 0.0);
    for (int c : {kEstTablaMedia, kEstTablaMaximo, kEstTablaMinimo, kEstTablaDesviacion, kEstTablaVarianzaExplicada,
                  kEstTablaCoefVariacion, kEstTablaIntervalo})
        EXPECT_EQ(vacio.Est(0, c), kValorAusente) << c;

    Dos uno;
    // A single record has a mean and extremes, but the spread statistics divide by n - 1 = 0 and
    // so come out missing.
    uno.Registro(1, 7, kValorAusente);
    EXPECT_EQ(uno.Est(0, kEstTablaBase), 1.0);
    EXPECT_EQ(uno.Est(0, kEstTablaMedia), 7.0);
    EXPECT_EQ(uno.Est(0, kEstTablaMaximo), 7.0);
    EXPECT_EQ(uno.Est(0, kEstTablaMinimo), 7.0);
    for (int c : {kEstTablaDesviacion, kEstTablaVarianzaExplicada, kEstTablaCoefVariacion, kEstTablaIntervalo})
        EXPECT_EQ(uno.Est(0, c), kValorAusente) << c;
    EXPECT_EQ(uno.Est(1, kEstTablaBase), 0.0);

    Dos ceros;
    // With zeros left out, the base drops to 2 and the mean is 6 / 2 = 3. The extremes are still
    // taken over all three values, so the minimum remains 0.
    for (double x : {0.0, 2.0, 4.0}) ceros.Registro(1, x, 0.0, true);
    EXPECT_EQ(ceros.Est(0, kEstTablaBase), 2.0);
    EXPECT_EQ(ceros.Est(0, kEstTablaSuma), 6.0);
    EXPECT_EQ(ceros.Est(0, kEstTablaMedia), 3.0);
    EXPECT_EQ(ceros.Est(0, kEstTablaMaximo), 4.0);
    EXPECT_EQ(ceros.Est(0, kEstTablaMinimo), 0.0);
    EXPECT_EQ(ceros.v[0][6], 0.0) << "the later variable's weighted zero leaves the pair count";

    Dos pares;
    for (double x : {1.0, 2.0, 6.0}) pares.Registro(1, x, 0.0);
    // The second variable sums to 0, so the ratio has no divisor and is missing. A variable paired
    // with itself correlates at 1 and has a t of 0.
    EXPECT_EQ(pares.Est(0, kEstTablaRatio, 1), kValorAusente);
    EXPECT_EQ(pares.Est(0, kEstTablaCorrelacion, 0), 1.0);
    EXPECT_EQ(pares.Est(0, kEstTablaTStudent, 0), 0.0);
    // For 1, 2, 6 the mean is 3 and the squared deviations are 4 + 1 + 9 = 14, divided by n - 1 =
    // 2 to give 7.
    EXPECT_NEAR(pares.Est(0, kEstTablaVarianzaExplicada), 7.0, 1e-12);
    EXPECT_NEAR(pares.Est(0, kEstTablaCoefVariacion), std::sqrt(7.0) * 100 / 3, 1e-12);
    // The half width of the interval divides by the root of n - 1, here 2, and not by the root of
    // the 3 records.
    EXPECT_NEAR(pares.Est(0, kEstTablaIntervalo), 1.96 * std::sqrt(7.0) / std::sqrt(2.0), 1e-12);
}

// Weighted Pearson r over two passes, the way R's cov.wt(cor = TRUE) gives it.
double CorrelacionDosPasadas(const std::vector<double>& w, const std::vector<double>& x, const std::vector<double>& y) {
    double sw = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        sw += w[i];
        sx += w[i] * x[i];
        sy += w[i] * y[i];
    }
    // The first pass has to finish before the second starts, since the deviations need the final
    // means. The weights must not sum to 0.
    const double mx = sx / sw, my = sy / sw;
    double cxy = 0, cxx = 0, cyy = 0;
    for (std::size_t i = 0; i < w.size(); ++i) {
        cxy += w[i] * (x[i] - mx) * (y[i] - my);
        cxx += w[i] * (x[i] - mx) * (x[i] - mx);
        cyy += w[i] * (y[i] - my) * (y[i] - my);
    }
    // No divisor for the sample size appears because it would cancel between numerator and root.
    // Both variables must vary, or the root is 0.
    return cxy / std::sqrt(cxx * cyy);
}

TEST(TablaGeneral, WeightedCorrelationIsTheWeightedPearsonR) {
    const std::vector<double> w = {2, 1, 3, 0.5}, x = {1, 4, 2, 8}, y = {3, 1, 2, 9};
    Dos d;
    for (std::size_t i = 0; i < w.size(); ++i) d.Registro(w[i], x[i], y[i]);
    const double r = CorrelacionDosPasadas(w, x, y);
    EXPECT_NEAR(d.Est(0, kEstTablaCorrelacion, 1), r, 1e-12);
    // The pair's sums sit in both vectors, so the correlation must be the same from either side.
    EXPECT_NEAR(d.Est(1, kEstTablaCorrelacion, 0), r, 1e-12);
    // A record missing one value stays out of the pair's sums.
    d.Registro(5, 100, kValorAusente);
    EXPECT_NEAR(d.Est(0, kEstTablaCorrelacion, 1), r, 1e-12);
    // Unlike the correlation, the ratio takes each variable's own sums. The last record adds 5 *
    // 100 = 500 to the numerator although its other value is missing: 516 / 17.5.
    EXPECT_EQ(d.Est(0, kEstTablaRatio, 1), (2 + 4 + 6 + 4 + 500) / (6 + 1 + 6 + 4.5));
}

class TablaGeneralFilTest : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Variable("A$", 3);
        b_ = p_.Variable("B", 3);
        g_ = p_.Categorica("G", 2);
        // A has 1, 2, 3 and a blank; B has 10, a blank, 30 and 40. Base b1 takes the first two
        // records and b2 the last two, so each base meets one blank.
        p_.Registros({{"1", "10", "1"}, {"2", "", "1"}, {"3", "30", "2"}, {"", "40", "2"}});
        b1_ = p_.Base("b1", "G=1");
        b2_ = p_.Base("b2", "G=2");
    }
    EstudioPrueba p_;
    int a_ = 0, b_ = 0, g_ = 0, b1_ = 0, b2_ = 0;
};

TEST_F(TablaGeneralFilTest, BasesValidCountsAndTotals) {
    TTabGenFil t;
    ASSERT_TRUE(t.Calcular({Item(a_, {-1}, {2}), Item(b_, {b1_}, {2, 0})}, -1, 0));
    ASSERT_EQ(t.NumVarFil(), 2);
    EXPECT_EQ(t.Total, 4.0);
    EXPECT_EQ(t.BaseVarFil(0), 4.0);
    // The base counts the blank of A and the valid count does not: 4 against 3, with a mean of (1
    // + 2 + 3) / 3 = 2.
    EXPECT_EQ(t.ValidosVarFil(0), 3.0);
    EXPECT_EQ(t.Estadistico(0, kEstTablaMedia, -1), 2.0);
    EXPECT_EQ(t.BaseVarFil(1), 2.0) << "only the records inside b1";
    EXPECT_EQ(t.ValidosVarFil(1), 1.0);
    EXPECT_EQ(t.Estadistico(1, kEstTablaMedia, -1), 10.0);
    // The variable was created as "A$"; the name shown drops the sign.
    EXPECT_EQ(t.NombreVarFil(0), "A");
    EXPECT_EQ(t.FiltroVarFil(1), "b1");
    EXPECT_EQ(t.Titulo, "Tab. A-B");
    EXPECT_EQ(t.AnchoColumna(), 7);
}

TEST_F(TablaGeneralFilTest, PairedColumnsComeFromRecordsOfTheSameBase) {
    TTabGenFil t;
    // Two rows share b1, so 9 gets one partner form, 9 + 256 = 265. The row on b2 stands alone
    // there and adds nothing to the columns.
    ASSERT_TRUE(t.Calcular({Item(a_, {b1_}, {2, 9}), Item(b_, {b1_}, {9}), Item(a_, {b2_}, {2})}, -1, 0));
    EXPECT_EQ(t.EstadisticosPareados(), (std::vector<std::int32_t>{2, 9, 265}));
    EXPECT_EQ(Lista(t.EstadisticosFil(0)), (std::vector<std::int32_t>{2, 9})) << "kind 2 keeps bare codes";
}

TEST_F(TablaGeneralFilTest, WeightsLayersSelectionAndTitle) {
    const int w = p_.Variable("W", 3);
    // The weights are 2, blank, 1, 1. The layer G at code position 0 keeps the first two records,
    // so the total is 2 + 1 = 3 and the weighted sum of A is 2 * 1 + 1 * 2.
    p_.Valores(w, {"2", "", "1", "1"});
    p_.Ponderar(w);
    TTabGenFil t;
    ASSERT_TRUE(t.Calcular({Item(a_, {-1}, {2})}, g_, 0));
    EXPECT_EQ(t.Total, 3.0) << "a missing weight counts 1";
    EXPECT_EQ(t.Estadistico(0, kEstTablaMedia, -1), (2.0 + 2.0) / 3.0);
    EXPECT_EQ(t.Titulo, "[G=C1] Tab. A");
    // The selection now leaves the last two records, of weight 1 each. It shows in the title in
    // round brackets, where a layer shows in square ones.
    p_.E().Seleccionar("G=2", "");
    TTabGenFil s;
    ASSERT_TRUE(s.Calcular({Item(a_, {-1}, {2})}, -1, 0));
    EXPECT_EQ(s.Total, 2.0);
    EXPECT_EQ(s.TextoSeleccion, "G=2");
    EXPECT_EQ(s.Titulo, "(G=2) Tab. A");
    EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), 2) << "the selection is left alone";
}

TEST_F(TablaGeneralFilTest, ColumnWidthFromTheLargestSumOrVariance) {
    p_.Valores(a_, {"1234", "", "", ""});
    EstudioActual().Opciones.DecEst = 2;
    TTabGenFil t;
    ASSERT_TRUE(t.Calcular({Item(a_, {-1}, {2})}, -1, 0));
    // With one valid record there is no variance, so the sum decides: 1234.00 takes seven
    // characters and the column is one wider.
    EXPECT_EQ(t.AnchoColumna(), 8);
}

// Coded columns and rows: G (codes 1, 2; one "+"), H (code 1; one blank).
class TablaGeneralCodificadaTest : public ::testing::Test {
protected:
    void SetUp() override {
        x_ = p_.Variable("X", 3);
        y_ = p_.Variable("Z", 3);
        g_ = p_.Categorica("G", 2);
        h_ = p_.Categorica("H", 1);
        // X is 1 to 4 and the second variable 2, 4, 1, 3, with no blanks. Base b1 takes records 0
        // and 3, and record 3 is the one with H blank, so tables of H on b1 meet a missing answer.
        p_.Registros({{"1", "2", "1", "1"}, {"2", "4", "2", "1"}, {"3", "1", "+", "1"}, {"4", "3", "1", ""}});
        b1_ = p_.Base("b1", "G=1");
    }
    // The weighted Pearson r of X and Y over all four records.
    static double CorrelacionXY() {
        // The products of the deviations are 0.75, -0.75, -0.75 and 0.75, so the expected r is 0
        // and the comparisons work on an absolute tolerance.
        return CorrelacionDosPasadas({1, 1, 1, 1}, {1, 2, 3, 4}, {2, 4, 1, 3});
    }
    EstudioPrueba p_;
    int x_ = 0, y_ = 0, g_ = 0, h_ = 0, b1_ = 0;
};

TEST_F(TablaGeneralCodificadaTest, StatisticsInRowsCountColumnsAndBases) {
    TTabGenEstFil t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(x_, {-1}, {2, 10}), Item(y_, {b1_}, {2, 10})}, -1, 0, true));
    // One total column, three special classes and the two codes of G. The same three classes come
    // before the codes in the other coded tables.
    EXPECT_EQ(t.Columnas, 6);
    // Row 0 counts on the total base; each row variable then adds a count row and a statistics
    // row, 1 + 2 * 2 = 5.
    EXPECT_EQ(t.Filas, 5);
    // A count vector has one value per column and stands in column 0 alone, which is why cell (1,
    // 1) is empty. A statistics vector has 5 * 2 + 4 = 14 values.
    EXPECT_EQ(t.Celda(0, 0).size(), 6u);
    EXPECT_EQ(t.Celda(0, 2).size(), 14u);
    EXPECT_TRUE(t.Celda(1, 1).empty());
    EXPECT_EQ(Lista(t.EstadisticosFil(0)), (std::vector<std::int32_t>{2, 10, 266}));
    EXPECT_EQ(t.BaseColumna(0, -1, 0), 4.0);
    EXPECT_EQ(t.BaseColumna(0, 0, kClasePrimerCodigo), 2.0);
    EXPECT_EQ(t.BaseColumna(0, 0, kClaseNsNc), 1.0);
    EXPECT_EQ(t.BaseColumna(3, -1, 0), 2.0) << "the records inside b1";
    EXPECT_EQ(t.BaseColumna(1, -1, 0), 0.0) << "a record on the total base leaves its count vector at zeros";
    // Inside b1 the second variable has the values 2 and 3, hence 2.5.
    EXPECT_EQ(t.Estadistico(1, -1, 0, kEstTablaMedia, -1), 2.5);
    EXPECT_EQ(t.Estadistico(0, 0, kClasePrimerCodigo + 1, kEstTablaMedia, -1), 2.0);
    EXPECT_EQ(t.Titulo, "Tab. G x X-Z");

    // Options given by the caller exclude "+" without touching the study's.
    TOpcionesTablaGeneral o = TomarOpcionesGenerales();
    // The options are taken as a copy, so the change reaches only the table that is handed this
    // object.
    o.BCNcForaBas = true;
    TTabGenEstFil e;
    ASSERT_TRUE(e.Calcular({g_}, {Item(x_, {-1}, {2})}, -1, 0, false, &o));
    EXPECT_FALSE(EstudioActual().Opciones.BCNcForaBas);
    EXPECT_EQ(e.BaseColumna(0, 0, kClaseNsNc), 0.0);
    EXPECT_EQ(e.Estadistico(0, 0, kClaseNsNc, kEstTablaBase, -1), 0.0);
    EXPECT_EQ(e.Estadistico(0, -1, 0, kEstTablaSuma, -1), 10.0) << "the total column keeps the record";
}

TEST_F(TablaGeneralCodificadaTest, StatisticsInColumnsCountRowsByBase) {
    TTabGenEstCol t;
    ASSERT_TRUE(t.Calcular({Item(x_, {}, {2, 10}), Item(y_, {}, {10})}, {Item(g_, {-1}), Item(h_, {b1_})}, -1, 0,
                           false));
    EXPECT_EQ(Lista(t.EstadisticosCol(0)), (std::vector<std::int32_t>{2, 10, 266}));
    EXPECT_EQ(Lista(t.EstadisticosCol(1)), (std::vector<std::int32_t>{10, 266}));
    EXPECT_EQ(t.PrimeraFilaVarFil(1), 8);
    // Row 0 is general; each variable then takes five rows (base, total, three special classes)
    // and one per code. G fills rows 1 to 7 and H rows 8 to 13.
    EXPECT_EQ(t.Filas, 14);
    const std::vector<std::pair<int, double>> cuentas = {
        {0, 4}, {1, 4}, {2, 4}, {3, 1}, {4, 0}, {5, 0}, {6, 2}, {7, 1},  // G
        {8, 2}, {9, 2}, {12, 1}, {13, 1}};                               // H inside b1
    for (const auto& [fila, cuenta] : cuentas) EXPECT_EQ(t.ValorElemento(0, fila, 0), cuenta) << fila;
    EXPECT_NEAR(t.Estadistico(1, 0, 266), CorrelacionXY(), 1e-12);
    EXPECT_EQ(t.Estadistico(1, 6, kEstTablaMedia), 2.5);
    EXPECT_EQ(t.Titulo, "Tab. X-Z x G-H");

    EstudioActual().Opciones.BCNcForaBas = true;
    TTabGenEstCol e;
    ASSERT_TRUE(e.Calcular({Item(x_, {}, {1})}, {Item(g_, {-1})}, -1, 0, false));
    EXPECT_EQ(e.ValorElemento(0, 2, 0), 3.0) << "the total row leaves the excluded class out";
    EXPECT_EQ(e.ValorElemento(0, 3, 0), 0.0);
    // The base row still counts the four records, so the exclusion shows only in the total row and
    // in the class itself.
    EXPECT_EQ(e.ValorElemento(0, 1, 0), 4.0);
}

TEST_F(TablaGeneralCodificadaTest, StatisticsInCellsLandEachRecordOnceInTheCorner) {
    TTabGenEstCel t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(h_, {-1})}, {Item(x_, {}, {10}), Item(y_, {}, {10})}, -1, 0, false));
    EXPECT_EQ(t.Columnas, 6);
    EXPECT_EQ(t.Filas, 7);
    // Columns by rows by cell variables by vector length: 6 * 7 * 2 * 14 = 1176 values.
    EXPECT_EQ(t.Sumas.size(), 6u * 7u * 2u * 14u);
    // A record is added to many cells, but it must reach the corner once. A second landing there
    // would double this base and distort the statistics of the total.
    EXPECT_EQ(t.Estadistico(0, 0, kEstTablaBase, 0), 4.0);
    EXPECT_EQ(t.EstadisticoCel(0, 1), 266);
    EXPECT_NEAR(t.Estadistico(0, 0, 266, 0), CorrelacionXY(), 1e-12);
    TTabGenFil f;
    ASSERT_TRUE(f.Calcular({Item(x_, {-1}, {10}), Item(y_, {-1}, {10})}, -1, 0));
    // The corner covers the same records as a descriptive table on the total base, so two separate
    // calculations must agree.
    EXPECT_NEAR(f.Estadistico(0, kEstTablaCorrelacion, 1), t.Estadistico(0, 0, 266, 0), 1e-12);
    // Column G code 1 by H code 1: record 0 alone.
    EXPECT_EQ(t.Estadistico(4, 6, kEstTablaSuma, 1), 2.0);
    EXPECT_EQ(t.Titulo, "Tab. G x H");

    EstudioActual().Opciones.EliColSenseInfEsp = true;
    EstudioActual().Opciones.MosColNc = true;
    TTabGenEstCel v;
    ASSERT_TRUE(v.Calcular({g_}, {Item(h_, {-1})}, {Item(x_, {}, {2})}, -1, 0, false));
    // The "+" column stays because one record answered it; hiding empty special columns works on
    // the counts.
    EXPECT_TRUE(v.MostrarColumna(0, kClaseNsNc, 0));
    EXPECT_FALSE(v.MostrarColumna(0, kClaseGuion, 0)) << "a special column without records";
    EXPECT_FALSE(v.MostrarFila(0, kClaseGuion, 0));
}

TEST_F(TablaGeneralCodificadaTest, StatisticsInCellsBeyondTheLimitAreRefusedBeforeAllocating) {
    const int k = p_.Categorica("K", 500);
    std::vector<TItemTabula> celdas;
    for (int i = 0; i < 100; ++i) celdas.push_back(Item(x_, {}, {2}));
    TTabGenEstCel t;
    // The table would need 6 columns, 1 + 5 + 500 = 506 rows, 100 cell variables and vectors of 5
    // * 100 + 4 = 504: 153,014,400 values.
    EXPECT_FALSE(t.Calcular({g_}, {Item(k, {-1})}, celdas, -1, 0, false));
    EXPECT_TRUE(t.Sumas.empty());
    EXPECT_EQ(t.NumVarCel(), 0);
    // The product itself reports the refusal as -1, so a caller must test for it before using the
    // result as a size.
    EXPECT_EQ(ValoresTablaGeneral({6, 506, 100, 504}), -1);
    EXPECT_EQ(ValoresTablaGeneral({6, 7, 2, 14}), 1176);
}

}  // namespace
