// The closing steps of a table: derived statistics at crossings and margins,
// the subtotal column, hiding, code order, the percentages of a table without
// column entries and the compaction.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "model/CodigoList.h"
#include "model/StatFormulas.h"

namespace {

// Returns the cell's position in the table's matrix, which callers hand straight to Valor. The
// code is the zero-based index within the variable, so answer "1" is code 0; special answers have
// negative codes such as kCeldaNoDefinido. The -1 for a missing cell is not checked by callers.
int Codigo(const TDefCabTabVar& b, int codigo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo == codigo) return c.Indice;
    return -1;
}

// The first match wins. Statistics that compare two blocks can be narrowed by the partner block;
// the default pareja of -1 accepts whichever comes first.
int Tipo(const TDefCabTabVar& b, int tipo, int pareja = -1) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Tipo == tipo && (pareja < 0 || c.BloqueParejo == pareja)) return c.Indice;
    return -1;
}

// Reads the codes in the order of the block's cells, which is what sorting changes. Special
// answers have negative codes and are skipped.
std::vector<int> CodigosEnOrden(const TDefCabTabVar& b) {
    std::vector<int> codigos;
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo >= 0) codigos.push_back(c.Codigo);
    return codigos;
}

class Estadisticos : public ::testing::Test {
protected:
    // Builds a new table on each call, so settings changed in between take effect. References
    // taken earlier from Col, Fil or their cells belong to the replaced table and must not be used
    // afterwards.
    bool Hacer(const TListaTabula& columnas, const TListaTabula& filas) {
        t_ = std::make_unique<TTabulacion>();
        return t_->Definir(columnas, filas, -1, 0, false);
    }
    const TDefCabTabVar& Col(int b) { return t_->BloquesCol.at(static_cast<std::size_t>(b)); }
    const TDefCabTabVar& Fil(int b) { return t_->BloquesFil.at(static_cast<std::size_t>(b)); }

    // Declared before the table, so on destruction the table goes first and the study after it.
    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
};

TEST_F(Estadisticos, DerivedStatisticsAtCrossingsAndMargins) {
    const int a = p_.Categorica("A", 3);
    const int x = p_.Variable("X", 3);
    const int y = p_.Variable("Z", 3);
    p_.Registros({{"1", "2", "1"}, {"1", "4", "3"}, {"1", "9", "4"}, {"2", "5", ""}, {"2", "", "7"}});
    // With this option on, the subtotal column holds 0 for statistics and the last expectation of
    // this test would fail.
    p_.E().Opciones.EliInfBasEsp = false;
    const std::initializer_list<int> pedidos = {kEntradaMedia, kEntradaDesviacion, kEntradaVarianza,
                                                kEntradaCoefVariacion, kEntradaIntervalo, kEntradaTStudent,
                                                kEntradaCorrelacion, kEntradaRatio};
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, pedidos), p_.Entrada(y, {-1}, pedidos)}));
    // The three columns stand for three sample sizes of X: three values (2, 4, 9) in the first,
    // one (5) in the second and none in the third.
    const int uno = Codigo(Col(0), 0);
    const int dos = Codigo(Col(0), 1);
    const int tres = Codigo(Col(0), 2);
    const TDefCabTabVar& bx = Fil(0);
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaMedia)), 5.0);
    // The squared distances from the mean 5 are 9 + 1 + 16 = 26, divided by n - 1 = 2.
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaVarianza)), 13.0);
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaDesviacion)), std::sqrt(13.0));
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaCoefVariacion)), std::sqrt(13.0) * 100.0 / 5.0);
    // The half-width divides the deviation by the root of n - 1, here 2, not by the root of n.
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaIntervalo)), 1.96 * std::sqrt(13.0) / std::sqrt(2.0));
    EXPECT_EQ(t_->Valor(tres, Tipo(bx, kCeldaMedia)), kValorAusente) << "n = 0";
    EXPECT_EQ(t_->Valor(dos, Tipo(bx, kCeldaVarianza)), kValorAusente) << "n = 1";
    EXPECT_DOUBLE_EQ(t_->Valor(0, Tipo(bx, kCeldaMedia)), 5.0) << "margin: 2, 4, 9, 5";
    // Sum of X over sum of the partner Z in the same column: 2 + 4 + 9 against 1 + 3 + 4.
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(bx, kCeldaRatio)), 15.0 / 8.0);
    // The t statistic is read from the second block, which is compared with the first. Z holds 1,
    // 3, 4 in this column: mean 8/3, and squared distances of 26 - 64/3 = 14/3 over 2 give the
    // variance 7/3.
    EXPECT_DOUBLE_EQ(t_->Valor(uno, Tipo(Fil(1), kCeldaTStudent)),
                     CalcularTDiferenciaMedias(std::sqrt(13.0), 5.0, 3.0, std::sqrt(7.0 / 3.0), 8.0 / 3.0, 3.0));
    // Pairs with both values: (2,1), (4,3), (9,4) in column 1.
    const double r = CalcularCorrelacion(101.0, 26.0, 30.0, 16.0, 2.0 + 12.0 + 36.0, 15.0, 8.0, 3.0);
    // Both blocks of the pair must show the same correlation, whichever of them is read. The sums
    // behind it are 4 + 16 + 81 = 101 for the squares of X and 1 + 9 + 16 = 26 for those of Z.
    EXPECT_NEAR(t_->Valor(uno, Tipo(bx, kCeldaCorrelacion)), r, 1e-14);
    EXPECT_NEAR(t_->Valor(uno, Tipo(Fil(1), kCeldaCorrelacion)), r, 1e-14);
    // One record of this column has X without Z and the other Z without X, so each variable has a
    // value but no record has both.
    EXPECT_EQ(t_->Valor(dos, Tipo(bx, kCeldaCorrelacion)), kValorAusente) << "no pair";
    // The first cell of the column block is its subtotal, which covers the same four values of X
    // as the margin.
    EXPECT_DOUBLE_EQ(t_->Valor(Col(0).Celdas[0].Indice, Tipo(bx, kCeldaMedia)), 5.0);
}

TEST_F(Estadisticos, TheSubtotalColumnLeavesStatisticsOutOfTheTotals) {
    const int a = p_.Categorica("A", 1);
    const int x = p_.Variable("X", 3);
    p_.Registros({{"1", "2"}, {"1", "4"}});
    // The first half relies on the option being on by default, so a changed default stops the test
    // here.
    ASSERT_TRUE(p_.E().Opciones.EliInfBasEsp);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMedia})}));
    EXPECT_EQ(t_->Valor(Col(0).Celdas[0].Indice, Tipo(Fil(0), kCeldaMedia)), 0.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(0), 0), Tipo(Fil(0), kCeldaMedia)), 3.0);
    // The option is read while the table is built, hence the second Hacer before the new value is
    // checked.
    p_.E().Opciones.EliInfBasEsp = false;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMedia})}));
    EXPECT_EQ(t_->Valor(Col(0).Celdas[0].Indice, Tipo(Fil(0), kCeldaMedia)), 3.0);
}

// Σx² of a million-sized mean cancels against n·m² in twelve of its sixteen
// digits; the sums keep the digits the deviation needs.
TEST_F(Estadisticos, ALargeMeanWithASmallSpreadKeepsItsDigits) {
    const int a = p_.Categorica("A", 1);
    const int x = p_.Variable("X", 3);
    p_.V(x).SetDecimales(2);
    std::vector<std::vector<std::string>> filas;
    // Values are written with a decimal comma. Half of them lie 0.25 below 1000000.5 and half 0.25
    // above it.
    for (int i = 0; i < 1000; ++i) filas.push_back({"1", i % 2 == 0 ? "1000000,25" : "1000000,75"});
    p_.Registros(filas);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaDesviacion, kEntradaMedia})}));
    const int c = Codigo(Col(0), 0);
    // The squared distances add up to 1000 x 0.0625 = 62.5, divided by n - 1 = 999. A plain sum of
    // squares would be near 1e15, where neighbouring doubles are 0.125 apart, far too coarse for
    // the relative tolerance of 1e-12 below.
    const double esperada = 0.25 * std::sqrt(1000.0 / 999.0);
    EXPECT_NEAR(t_->Valor(c, Tipo(Fil(0), kCeldaDesviacion)), esperada, esperada * 1e-12);
    // Both values and their mean are exact in binary, so the mean is compared without a tolerance.
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaMedia)), 1000000.5);
    EXPECT_NEAR(t_->Valor(0, Tipo(Fil(0), kCeldaDesviacion)), esperada, esperada * 1e-12);
}

TEST_F(Estadisticos, AFrequencyTableWithoutColumnsShowsPercentagesAndTheirSum) {
    const int a = p_.Categorica("A", 3);
    p_.Categorica("B", 1);
    p_.Registros({{"1", "1"}, {"1", "1"}, {"2", "1"}, {"3", ""}, {"", "1"}});
    // The condition holds for four of the five records; the one with a blank B is left out.
    const int base = p_.Base("CONB", "B=1");
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a), p_.Entrada(a, {base})}));
    const TDefCabTabVar& f = Fil(0);
    // Without column entries, column 0 holds the counts, column 2 the percentages and column 3
    // their running sum. Code 0 has 2 of 5 records, 40 %, and code 1 adds 20 % to reach 60.
    EXPECT_EQ(t_->Valor(0, Codigo(f, 0)), 2.0);
    EXPECT_DOUBLE_EQ(t_->Valor(2, Codigo(f, 0)), 40.0);
    EXPECT_DOUBLE_EQ(t_->Valor(2, Codigo(f, 1)), 20.0);
    EXPECT_DOUBLE_EQ(t_->Valor(3, Codigo(f, 1)), 60.0);
    // The three codes reach 80 %; the record with a blank A brings the sum to 100.
    EXPECT_DOUBLE_EQ(t_->Valor(3, Codigo(f, kCeldaNoDefinido)), 100.0);
    EXPECT_DOUBLE_EQ(t_->Valor(2, 0), 100.0);
    EXPECT_EQ(t_->Valor(3, 0), 100.0);
    const TDefCabTabVar& baseBloque = Fil(1);
    // A base brings a block of its own, without a variable, ahead of the block it filters. That is
    // why the filtered A is block 2 and not 1.
    ASSERT_EQ(baseBloque.Variable, -1);
    EXPECT_DOUBLE_EQ(t_->Valor(2, baseBloque.Celdas[0].Indice), 80.0) << "the base's share of all records";
    // Two of the four records with B=1 have A=1; over the five records of the study it would be 40
    // %.
    EXPECT_DOUBLE_EQ(t_->Valor(2, Codigo(Fil(2), 0)), 50.0) << "of the block's base";
}

TEST_F(Estadisticos, ThinAndEmptyCellsAreHidden) {
    const int a = p_.Categorica("A", 3);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"1", "1"}, {"2", "1"}, {"1", "2"}});
    const int pocos = p_.Base("POCOS", "A=2");
    TVariable& v = p_.V(a);
    v.MosColSin = false;
    v.MosBaseSin = false;
    // A=1 has three records, A=2 one and A=3 none, so a minimum of two leaves just the first code
    // visible. The base A=2 has a single record and falls short as well.
    v.MinRegCols = 2;
    v.MinRegBases = 2;
    ASSERT_TRUE(Hacer({p_.Entrada(a), p_.Entrada(a, {pocos})}, {p_.Entrada(b)}));
    // A quote after a cell marks it as hidden.
    EXPECT_EQ(Celdas(Col(0)), "k0 c0 c1' c2' c-4' c-3' c-2' c-1'");
    EXPECT_EQ(Celdas(Col(2)), "k0' c0' c1' c2' c-4' c-3' c-2' c-1'") << "a base below its minimum hides the block";
    // The minimums stay at 2, but they hide nothing once these two settings ask for thin columns
    // and bases to be shown.
    v.MosColSin = true;
    v.MosBaseSin = true;
    ASSERT_TRUE(Hacer({p_.Entrada(a), p_.Entrada(a, {pocos})}, {p_.Entrada(b)}));
    EXPECT_EQ(Celdas(Col(0)), "k0 c0 c1 c2 c-4' c-3' c-2' c-1'");
    EXPECT_EQ(Celdas(Col(2)), "k0 c0 c1 c2 c-4' c-3' c-2' c-1'");
}

TEST_F(Estadisticos, CodesSortByTheirCountsWithExceptionsLast) {
    const int a = p_.Categorica("A", 5);
    const int b = p_.Categorica("B", 1);
    std::vector<std::vector<std::string>> filas;
    const int cuentas[] = {3, 1, 4, 2, 9};
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < cuentas[c]; ++k) filas.push_back({std::to_string(c + 1), "1"});
    p_.Registros(filas);
    TVariable& v = p_.V(a);
    // Value 1 sorts by ascending count and 2, further down, by descending count. The codes have 3,
    // 1, 4, 2 and 9 records, so ascending order is 1, 3, 0, 2, and the excepted code 4 closes the
    // list.
    v.OrdenCodigos = 1;
    v.CodigosExceptoOrden.Anadir(4);
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a), p_.Entrada(b)}));
    EXPECT_EQ(CodigosEnOrden(Fil(0)), (std::vector<int>{1, 3, 0, 2, 4}));
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 4)), 9.0) << "cells move with their values";
    v.OrdenCodigos = 2;
    v.CodigosExceptoOrden.Clear();
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a)}));
    EXPECT_EQ(CodigosEnOrden(Fil(0)), (std::vector<int>{4, 2, 0, 3, 1}));
}

TEST_F(Estadisticos, GroupsSortByTheirTotals) {
    const int a = p_.Categorica("A", 4);
    std::vector<std::string> valores;
    const int cuentas[] = {25, 15, 10, 50};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < cuentas[c]; ++k) valores.push_back(std::to_string(c + 1));
    p_.Valores(a, valores);
    TVariable& v = p_.V(a);
    TCodigoList& codigos = v.Codigos();
    const int g1 = codigos.AnadirGrupo("G1", -1);
    const int g2 = codigos.AnadirGrupo("G2", -1);
    codigos.SetGrupoCodigo(0, g1);
    codigos.SetGrupoCodigo(1, g1);
    codigos.SetGrupoCodigo(2, g2);
    codigos.SetGrupoCodigo(3, g2);
    // Groups are ordered by their totals first and codes within their group afterwards. Sorting
    // the codes 25, 15, 10, 50 without groups would give 3, 0, 1, 2 instead.
    v.GrpCod = true;
    v.OrdenCodigos = 2;
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a)}));
    EXPECT_EQ(CodigosEnOrden(Fil(0)), (std::vector<int>{3, 2, 0, 1})) << "G2 (60) before G1 (40)";
}

TEST_F(Estadisticos, CompactionKeepsWhatLaterFiguresRead) {
    const int a = p_.Categorica("A", 2);
    const int x = p_.Variable("X", 3);
    p_.Registros({{"1", "2"}, {"1", "4"}, {"2", "10"}});
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMedia})}));
    // Hidden rows survive the compaction, unlike hidden columns, because the means and deviations
    // asked for below are worked out from such cells after the table is finished.
    EXPECT_EQ(Celdas(Fil(0)), "k0 k13' k1' k14' k15' k2");
    EXPECT_EQ(Celdas(Col(0)), "k0 c0 c1") << "hidden special columns are dropped";
    // Two margin columns, weighted and unweighted, come before the block's subtotal and its two
    // codes. The first code therefore moves to position 3.
    EXPECT_EQ(t_->NumColumnas, 5);
    const int uno = Codigo(Col(0), 0);
    EXPECT_EQ(uno, 3);
    // The column holds 2 and 4: mean 3, squared distances 1 + 1 over n - 1 = 1, and a sum of 6 for
    // the range read below.
    EXPECT_DOUBLE_EQ(t_->MediaColumnaBloque(0, uno), 3.0);
    EXPECT_DOUBLE_EQ(t_->DesviacionColumnaBloque(0, uno), std::sqrt(2.0));
    EXPECT_EQ(t_->SumaRangoFil(uno, 0, -1), 6.0);
    EXPECT_EQ(t_->Valor(0, 0), 3.0);
    EXPECT_EQ(t_->Valor(0, Tipo(Fil(0), kCeldaMedia)), 16.0 / 3.0);

    p_.V(a).MosColSin = false;
    // The two codes have 2 and 1 records, so neither gets near this minimum and both columns go.
    p_.V(a).MinRegCols = 100;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMedia})}));
    EXPECT_EQ(Celdas(Col(0)), "k0") << "no visible code column";
    EXPECT_EQ(t_->Valor(0, Tipo(Fil(0), kCeldaMedia)), 16.0 / 3.0) << "the row margins stay";
}

TEST_F(Estadisticos, GoldenTableWithStatisticsAndWeights) {
    const int s = p_.Categorica("S", 2);
    const int x = p_.Variable("X", 3);
    const int w = p_.Variable("W", 3);
    p_.Registros({{"1", "10", "2"}, {"1", "20", "1"}, {"2", "30", "1"}, {"2", "", "3"}, {"+", "5", "1"}});
    p_.Ponderar(w);
    t_ = std::make_unique<TTabulacion>();
    // The mode has to be set between creating the table and Definir, so this test cannot go
    // through Hacer.
    t_->ModoTabulacion = 3;
    ASSERT_TRUE(t_->Definir({p_.Entrada(s)}, {p_.Entrada(x, {-1}, {kEntradaMedia, kEntradaBase, kEntradaMaximo})},
                            -1, 0, false));
    EXPECT_GOLDEN(*t_, "estadisticos_ponderados.txt");
}

}  // namespace
