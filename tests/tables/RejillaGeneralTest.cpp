// The grids of the general tables of statistics: descriptives, statistics in
// rows, in columns and in cells; their stubs, base-group headers, views and
// layout lists, and the view and statistic changes of the cells tables.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "../support/ItemTabula.h"
#include "tables/MedidorTexto.h"
#include "tables/RejillaGeneral.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"

namespace {

// Dumps only the text grid. The fixed rows and columns, the widths and the layout lists are not
// part of the string, so tests that depend on them need their own checks.
std::string Volcado(const RejillaTabla& r) { return VolcadoRejilla(r.rejilla); }

// A (1, 2, 3, -), B (10, 5, 30, 40), G (1, 1, 2, 2); base b1: G=1.
class RejillaDescriptivos : public ::testing::Test {
protected:
    // Base b1 keeps the first two records, so B's figures under it come from 10 and 5 alone. The
    // caret in A's text does not appear in the stubs expected below.
    void SetUp() override {
        a_ = p_.Variable("A", 3);
        b_ = p_.Variable("B", 3);
        g_ = p_.Categorica("G", 2);
        p_.Registros({{"1", "10", "1"}, {"2", "5", "1"}, {"3", "30", "2"}, {"", "40", "2"}});
        p_.V(a_).SetTexto("Edad ^en años");
        p_.V(b_).SetTexto("");
        b1_ = p_.Base("b1", "G=1");
        p_.E().Opciones.DecEst = 2;
        p_.E().Opciones.AliText = 0;
    }
    EstudioPrueba p_;
    int a_ = 0, b_ = 0, g_ = 0, b1_ = 0;
};

TEST_F(RejillaDescriptivos, BaseHeadersCountsAndOwnStatistics) {
    TTabGenFil t;
    // A asks for statistic 2 without a base, B for 2 and 0 within b1. The grid gets one column per
    // statistic requested by either variable, here with 0 before 2 although B lists them the other
    // way round. A did not ask for the base, so that cell stays empty. The means are (1+2+3)/3 =
    // 2,00, skipping the empty answer, and (10+5)/2 = 7,50.
    ASSERT_TRUE(t.Calcular({Item(a_, {-1}, {2}), Item(b_, {b1_}, {2, 0})}, -1, 0));
    const RejillaTabla r = RejillaTablaGenFil(t, MedidorFijo(), 11);
    // A first variable without a base gets no header; B's base one after an empty row.
    EXPECT_EQ(Volcado(r), "|NDFTotal|NDFBase|NDFMedia\n"
        "NFTotal|TA00000NDF4||\n"
        "NFEdad en años|||\n"
        "NFA|TA00000NDF3||DF2,00\n"
        "|||\n"
        "NFb1|TA00000NDF2||\n"
        "NFB|TA00000NDF2|DF2,00|DF7,50\n");
    EXPECT_EQ(r.rejilla.columnasFijas, 2);
    EXPECT_EQ(r.rejilla.filasFijas, 1);
    // Both lists have one entry per variable and hold grid row numbers. Row 0 is the header, 1 the
    // total, 2 and 3 A's text and name, 4 the blank, 5 the b1 header and 6 B. A has no base
    // header, hence -1, and its block starts at its text row, not its name row.
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{-1, 5}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{2, 6}));
    EXPECT_TRUE(r.disposicion.ColIniBloque.empty());
    EXPECT_EQ(r.rejilla.Ancho(0), 150);

    // Right-aligned without totals column: every stub carries "D", no counts.
    t.Opciones.AliTextCero = false;
    // These options are changed after Calcular and the next grid already follows them, so the
    // layout can vary without computing the table again.
    t.Opciones.EliColTot = true;
    t.Opciones.EliFilTot = true;
    EXPECT_EQ(Volcado(RejillaTablaGenFil(t, MedidorFijo(), 11)), "|NDFBase|NDFMedia\n"
        "DNFEdad en años||\n"
        "DNFA||DF2,00\n"
        "||\n"
        "DNFb1||\n"
        "DNFB|DF2,00|DF7,50\n");
    // Left-aligned with leader dots: name rows padded to 22.
    t.Opciones.AliTextCero = true;
    t.Opciones.ConPun = true;
    // Removing the base information takes out the b1 header and the blank row before it, so B's
    // entry in FilBase becomes -1 like A's.
    t.Opciones.EliInfBas = true;
    const RejillaTabla d = RejillaTablaGenFil(t, MedidorFijo(), 11);
    EXPECT_EQ(Volcado(d), "|NDFBase|NDFMedia\n"
        "NFEdad en años||\n"
        "NFA ..................||DF2,00\n"
        "NFB ..................|DF2,00|DF7,50\n");
    EXPECT_EQ(d.disposicion.FilBase, (std::vector<int>{-1, -1}));
}

TEST_F(RejillaDescriptivos, PairedColumnsAndPartnersOfAnotherBase) {
    TTabGenFil t;
    // Statistic 10 is the correlation and produces one column per partner, while 8 gives a single
    // column. B appears in two base groups and so has two Corr.B columns, one for each group. The
    // 0,76 uses the three records where both A and B are answered: deviations (-1, 0, 1) and (-5,
    // -10, 15) give 20 / sqrt(2 * 350).
    ASSERT_TRUE(t.Calcular({Item(a_, {-1}, {10, 8}), Item(b_, {-1}, {10}), Item(b_, {b1_}, {10})}, -1, 0));
    // X's row: 1 under its own column, r(A, B) under B's; B in b1 has no partner there.
    EXPECT_EQ(Volcado(RejillaTablaGenFil(t, MedidorFijo(), 11)), "|NDFTotal|NDFInt.Con.|NDFCorr.A|NDFCorr.B|NDFCorr.B\n"
        "NFTotal|TA00000NDF4||||\n"
        "NFEdad en años|||||\n"
        "NFA|TA00000NDF3|DF±1,39|DF1,00|DF0,76|\n"
        "NFB|TA00000NDF4||DF0,76|DF1,00|\n"
        "|||||\n"
        "NFb1|TA00000NDF2||||\n"
        "NFB|TA00000NDF2||||DF1,00\n");
}

// X (1, 2, 3, 4), Z (2, 4, 1, 3), G (1, 2, +, 1), H (1, 1, 1, -); base b1: G=1.
class RejillaCodificada : public ::testing::Test {
protected:
    // The "+" of the third record falls under neither code of G, so the columns count 2 and 1 out
    // of 4 cases. Base b1 keeps records 1 and 4, and the second of these has no answer in H.
    void SetUp() override {
        x_ = p_.Variable("X", 3);
        z_ = p_.Variable("Z", 3);
        g_ = p_.Categorica("G", 2);
        h_ = p_.Categorica("H", 1);
        p_.Registros({{"1", "2", "1", "1"}, {"2", "4", "2", "1"}, {"3", "1", "+", "1"}, {"4", "3", "1", ""}});
        for (int v : {x_, z_, h_}) p_.V(v).SetTexto("");
        p_.V(g_).SetTexto("Grupo");
        b1_ = p_.Base("b1", "G=1");
        p_.E().Opciones.DecEst = 2;
        p_.E().Opciones.DecPer = 0;
        p_.E().Opciones.AliText = 0;
    }
    EstudioPrueba p_;
    int x_ = 0, z_ = 0, g_ = 0, h_ = 0, b1_ = 0;
};

TEST_F(RejillaCodificada, StatisticsInRowsBothViews) {
    TTabGenEstFil t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(x_, {-1}, {2, 3}), Item(z_, {b1_}, {1, 10})}, -1, 0, true));
    // The second argument selects the view: false prints values and true prints percentages where
    // the statistic allows them. For example, X's mean is 2,00 in C2 against 2,50 in the totals
    // column, which becomes 80%. Z's correlation with itself reads 1,00 even in C2, where b1 has
    // no cases.
    const RejillaTabla e = RejillaTablaGenEstFil(t, false, MedidorFijo(), 11);
    EXPECT_EQ(Volcado(e), "||NFG|\n"
        "|NDFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF4|TA00000NDF2|TA00000NDF1\n"
        "NFX|||\n"
        "UFMedia|TA00000NDF2,50|DF2,50|DF2,00\n"
        "UFMáximo|TA00000NDF4,00|DF4,00|DF2,00\n"
        "|||\n"
        "NFb1|TA00000NDF2|TA00000NDF2|TA00000NDF0\n"
        "NFZ|||\n"
        "UFSuma|TA00000NDF5,00|DF5,00|DF0,00\n"
        "UFCorrelación con  Z|TA00000NDF1,00|DF1,00|DF1,00\n");
    EXPECT_EQ(e.rejilla.columnasFijas, 2);
    // The two banner rows and the "Total" row are fixed. The b1 row is also a base row, but it
    // scrolls with the body.
    EXPECT_EQ(e.rejilla.filasFijas, 3);
    EXPECT_EQ(e.disposicion.ColIniBloque, (std::vector<int>{2}));
    // Percentages: the base rows' shares of their total, the mean's and sum's
    // shares of the totals column; the maximum keeps its values.
    EXPECT_EQ(Volcado(RejillaTablaGenEstFil(t, true, MedidorFijo(), 11)), "||NFG|\n"
        "|NDFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF4|TA00000NDF50%|TA00000NDF25%\n"
        "NFX|||\n"
        "UFMedia|TA00000NDF2,50|DF100%|DF80%\n"
        "UFMáximo|TA00000NDF4,00|DF4,00|DF2,00\n"
        "|||\n"
        "NFb1|TA00000NDF2|TA00000NDF100%|TA00000NDF0%\n"
        "NFZ|||\n"
        "UFSuma|TA00000NDF5,00|DF100%|DF0%\n"
        "UFCorrelación con  Z|TA00000NDF1,00|DF1,00|DF1,00\n");
}

TEST_F(RejillaCodificada, StatisticsInColumnsWithThePercentageBases) {
    TTabGenEstCol t;
    // Here the bases belong to the row variables, so the statistics items pass empty base lists.
    // Asking for correlations on both X and Z yields two partner columns under each. Over all four
    // records r(X, Z) is 0,00, and within G's C1 the pairs (1, 2) and (4, 3) give 1,00. With a
    // single case, as in C2, the cross correlation is left empty while a variable with itself
    // still shows 1,00.
    ASSERT_TRUE(t.Calcular({Item(x_, {}, {2, 10}), Item(z_, {}, {10})}, {Item(g_, {-1}), Item(h_, {b1_})}, -1, 0,
                           true));
    EXPECT_EQ(Volcado(RejillaTablaGenEstCol(t, false, MedidorFijo(), 11)), "||NFX|||NFZ|\n"
        "|NDFTotal|UFMedia|UFCorr.X|UFCorr.Z|UFCorr.X|UFCorr.Z\n"
        "NFTotal|TA00000NDF4|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF0,00|TA00000NDF0,00|TA00000NDF1,00\n"
        "NFGrupo||||||\n"
        "NFG||||||\n"
        "UFC1|TA00000NDF2|DF2,50|DF1,00|DF1,00|DF1,00|DF1,00\n"
        "UFC2|TA00000NDF1|DF2,00|DF1,00|DF|DF|DF1,00\n"
        "||||||\n"
        "NFb1|TA00000NDF2|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00\n"
        "NFH||||||\n"
        "UFC1|TA00000NDF1|DF1,00|DF1,00|DF|DF|DF1,00\n");
    // With a named base the code rows' shares are of its base row, else of "Total".
    EXPECT_EQ(Volcado(RejillaTablaGenEstCol(t, true, MedidorFijo(), 11)), "||NFX|||NFZ|\n"
        "|NDFTotal|UFMedia|UFCorr.X|UFCorr.Z|UFCorr.X|UFCorr.Z\n"
        "NFTotal|TA00000NDF4|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF0,00|TA00000NDF0,00|TA00000NDF1,00\n"
        "NFGrupo||||||\n"
        "NFG||||||\n"
        "UFC1|TA00000NDF50%|DF100%|DF1,00|DF1,00|DF1,00|DF1,00\n"
        "UFC2|TA00000NDF25%|DF80%|DF1,00|DF|DF|DF1,00\n"
        "||||||\n"
        "NFb1|TA00000NDF2|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00\n"
        "NFH||||||\n"
        "UFC1|TA00000NDF50%|DF40%|DF1,00|DF|DF|DF1,00\n");
    // An outside-base option: the name row shows the valid cases and is the percentage base.
    t.Opciones.BCNcForaBas = true;
    // The name rows must stay for this case, because they now carry the figures the shares are
    // taken from. Here they equal the rows above them, so the percentages do not change: H's C1 is
    // still 1 of 2, or 50%, and its mean is 1,00 / 2,50 = 40%.
    t.Opciones.EliNomVar = false;
    EXPECT_EQ(Volcado(RejillaTablaGenEstCol(t, true, MedidorFijo(), 11)), "||NFX|||NFZ|\n"
        "|NDFTotal|UFMedia|UFCorr.X|UFCorr.Z|UFCorr.X|UFCorr.Z\n"
        "NFTotal|TA00000NDF4|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF0,00|TA00000NDF0,00|TA00000NDF1,00\n"
        "NFGrupo||||||\n"
        "NFG|TA00000NDF4|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF0,00|TA00000NDF0,00|TA00000NDF1,00\n"
        "UFC1|TA00000NDF50%|DF100%|DF1,00|DF1,00|DF1,00|DF1,00\n"
        "UFC2|TA00000NDF25%|DF80%|DF1,00|DF|DF|DF1,00\n"
        "||||||\n"
        "NFb1|TA00000NDF2|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00\n"
        "NFH|TA00000NDF2|TA00000NDF2,50|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00|TA00000NDF1,00\n"
        "UFC1|TA00000NDF50%|DF40%|DF1,00|DF|DF|DF1,00\n");
}

TEST_F(RejillaCodificada, StatisticsInCellsInEveryView) {
    TTabGenEstCel t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(h_, {-1})}, {Item(x_, {}, {1, 3}), Item(z_, {}, {1})}, -1, 0, true));
    // The list runs variable by variable, with the statistics of each in turn. ElegirItemEstCeldas
    // takes a position in this list, so 0 means the sum of X.
    EXPECT_EQ(ItemsEstadisticosCelda(t), (std::vector<std::string>{"Suma de X", "Máximo de X", "Suma de Z"}));
    ASSERT_TRUE(ElegirItemEstCeldas(t, 0));
    std::string vistas;
    // The table starts in view 0, so asking for that view reports no change and returns false,
    // while each later step does change it. The dumps are joined so that one golden text covers
    // the whole sequence.
    for (std::uint8_t v = 0; v <= kVistaPorTot; ++v) {
        ASSERT_EQ(CambiarVistaEstCeldas(t, true, v), v != 0) << int(v);
        vistas += Volcado(RejillaTablaGenEstCel(t, MedidorFijo(), 11)) + "--\n";
    }
    // The sums of X are 10 in total, 5 and 2 in G's columns, 6 for H's C1, and 1 and 2 in its
    // cells. The cell holding 1 therefore reads 20% vertically (1/5), 17% horizontally (1/6) and
    // 10% of the total (1/10). The columns add up to 7, not 10, because the third record's X of 3
    // belongs to neither code of G.
    EXPECT_EQ(vistas, "||NFG|\n"
        "|DNFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF10,00|TA00000NDF5,00|TA00000NDF2,00\n"
        "NFH|||\n"
        "UFC1|TA00000NDF6,00|DF1,00|DF2,00\n"
        "--\n"
        "||NFG|\n"
        "|DNFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF10,00|TA00000NDF5,00|TA00000NDF2,00\n"
        "NFH|||\n"
        "UFC1|TA00000NDF60%|DF20%|DF100%\n"
        "--\n"
        "||NFG|\n"
        "|DNFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF10,00|TA00000NDF50%|TA00000NDF20%\n"
        "NFH|||\n"
        "UFC1|TA00000NDF6,00|DF17%|DF33%\n"
        "--\n"
        "||NFG|\n"
        "|DNFTotal|UFC1|UFC2\n"
        "NFTotal|TA00000NDF10,00|TA00000NDF50%|TA00000NDF20%\n"
        "NFH|||\n"
        "UFC1|TA00000NDF60%|DF10%|DF20%\n"
        "--\n");
}

TEST_F(RejillaCodificada, ViewsRefusedForStatisticsWithoutPercentages) {
    TTabGenEstCel t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(h_, {-1})}, {Item(x_, {}, {1, 3, 10}), Item(z_, {}, {10})}, -1, 0, true));
    // Correlations pair X and Z: items for X's sum, maximum, r with X, r with Z, then Z's two.
    EXPECT_EQ(ItemsEstadisticosCelda(t),
              (std::vector<std::string>{"Suma de X", "Máximo de X", "Corr. de X Y X", "Corr. de X Y Z",
                                        "Corr. de Z Y X", "Corr. de Z Y Z"}));
    // The sum accepts percentages, so the table really leaves the statistics view here. Without
    // this step the return checked after choosing the maximum would prove nothing.
    ASSERT_TRUE(ElegirItemEstCeldas(t, 0));
    ASSERT_TRUE(CambiarVistaEstCeldas(t, true, kVistaPorVer));
    EXPECT_FALSE(CambiarVistaEstCeldas(t, true, kVistaPorVer)) << "the view shown already";
    // Choosing the maximum returns to the statistics view; its percentage views do nothing.
    ASSERT_TRUE(ElegirItemEstCeldas(t, 1));
    EXPECT_EQ(t.ModoPorcentaje, kVistaEstadisticos);
    EXPECT_EQ(t.EstadisticoActual, kEstTablaMaximo);
    for (std::uint8_t v : {kVistaPorVer, kVistaPorHor, kVistaPorTot}) EXPECT_FALSE(CambiarVistaEstCeldas(t, true, v));
    EXPECT_EQ(t.ModoPorcentaje, kVistaEstadisticos);
    ASSERT_TRUE(ElegirItemEstCeldas(t, 5));
    EXPECT_EQ(t.VarCelActual, 1);
    // Position 5 is Z's correlation with Z. The value stored carries 256 on top of the correlation
    // constant, so comparing it with the bare constant would not match this item.
    EXPECT_EQ(t.EstadisticoActual, kEstTablaCorrelacion + 256);
    // The list has six items, so 6 is the first position past its end. The call returns false and
    // keeps the previous choice.
    EXPECT_FALSE(ElegirItemEstCeldas(t, 6)) << "an unknown item";
    EXPECT_EQ(t.VarCelActual, 1);
    // Without percentages no percentage view is taken.
    ASSERT_TRUE(ElegirItemEstCeldas(t, 0));
    // The second argument tells whether percentages are available. When it is false even the sum,
    // which accepted a percentage view above, is refused.
    EXPECT_FALSE(CambiarVistaEstCeldas(t, false, kVistaPorTot));
}

TEST(RejillaGeneral, SubtitleOfLayerAndSelection) {
    TCapaGeneral capa;
    EXPECT_EQ(SubtituloGeneral(capa, ""), "");
    capa.VarSeleccion = 2;
    capa.NombreVarSeleccion = "SEXO";
    capa.TextoCodSeleccion = "Mujer";
    EXPECT_EQ(SubtituloGeneral(capa, "EDAD>30"), "  (SEXO = Mujer)  [EDAD>30]");
    // Once the layer has a group text, that text replaces the "(SEXO = Mujer)" part, although the
    // selected variable is still set.
    capa.TextoGrupos = "G1";
    EXPECT_EQ(SubtituloGeneral(capa, ""), "  G1");
}

}  // namespace
