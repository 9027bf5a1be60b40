// The marginal table's grid: counts, percentages and bars per code, the
// base rows of filtered variables, the rows left out, the statistics rows,
// and the bar's length.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tables/RejillaMarginalBasica.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Fixture for the marginal table. A test adjusts the study's options, calls Hacer to compute the
// table and then builds the grid from *t_. Among the six records, B has two answers of code 1, two
// of code 2, one of code 3 and one empty.
class RejillaMarginal : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EstBasMit = o.EstBasDes = o.EstBasBas = o.MulMitMen = o.MulBasMen = o.MulPerBR = false;
        o.EliFilSenseInf = false;
        o.EliFilTot = o.EliInfBas = o.EliNomVar = o.EliTexExt = false;
        o.MosFilNc = o.MosFilFilt = o.MosFilNoDef = false;
        o.AliText = 0;
        o.DecPer = 1;
        o.DecEst = 2;
        // Unlike the options above, this one is a stored program setting and not a member of the
        // study's options, so it has to be written on its own.
        EscribirIniBool("TabIAna", "ConPun", false);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}, {"2", ""}, {"1", "1"}});
    }
    // Replaces the table held in t_, so a reference returned by an earlier call is dangling
    // afterwards. The check is an EXPECT because the ASSERT macros cannot be used in a function
    // that returns a value.
    TTabBasMar& Hacer(const std::vector<TFilaBasica>& filas) {
        // New variables carry the text "*" of the program's mode; these have none.
        for (int v = 0; v < p_.E().NumVariables(); ++v)
            if (p_.V(v).Texto() == "*") p_.V(v).SetTexto("");
        t_ = std::make_unique<TTabBasMar>();
        EXPECT_TRUE(t_->Calcular(filas, -1, 0)) << t_->Error();
        return *t_;
    }
    static std::string Barra(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += kBarraPantalla;
        return s;
    }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0;
    std::unique_ptr<TTabBasMar> t_;
};

TEST_F(RejillaMarginal, EachCodeHasItsCountPercentageAndBar) {
    p_.E().Opciones.MosFilNoDef = true;
    Hacer({{b_, {-1}}});
    const RejillaTabla r = LlenarRejillaMarginal(*t_, false);
    // The bars are scaled to 30 blocks for the full base: 2 of 6 gives 10 blocks and 1 of 6 gives
    // 5. The record without an answer stays in the base and gets the Nd row, so the percentages
    // still add up to 100 apart from rounding.
    EXPECT_EQ(VolcadoRejilla(r.rejilla),
              "|DNFFrecuencias|DNFPorcentaje|CNFHistograma\n"
              "NFTotal|DTA00000NF6|TA00000NDF100,0%|TA00000NF" + Barra(30) + "\n"
              "NFB|||\n"
              "UFC1|DTA00000NF2|DF33,3%|F" + Barra(10) + "\n"
              "UFC2|DTA00000NF2|DF33,3%|F" + Barra(10) + "\n"
              "UFC3|DTA00000NF1|DF16,7%|F" + Barra(5) + "\n"
              "UFNd|DTA00000NF1|DF16,7%|F" + Barra(5) + "\n");
    EXPECT_EQ(r.rejilla.filasFijas, 2);
    EXPECT_EQ(r.rejilla.columnasFijas, 1);
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{-1}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{2}));
    EXPECT_TRUE(r.disposicion.ColIniBloque.empty());
}

TEST_F(RejillaMarginal, FilteredVariablesShareABaseRowAndEmptyRowsFollowTheOptions) {
    const int m = p_.Base("M", "A=2");
    TPropietats& o = p_.E().Opciones;
    o.BCNoDefForaBas = true;  // the name row then shows the variable's base
    o.EliFilTot = true;
    // This produces three blocks: B under M, A under M, and A without a filter. M keeps the three
    // records with A=2, half of the six, hence 50,0% and 15 blocks.
    Hacer({{b_, {m}}, {a_, {m, -1}}});
    RejillaTabla r = LlenarRejillaMarginal(*t_, false);
    const RejillaTexto& g = r.rejilla;
    EXPECT_EQ(g.filasFijas, 1);
    // Row 1 is blank, row 2 the base of M over the grand total.
    EXPECT_EQ(g.Celda(0, 2) + "|" + g.Celda(1, 2) + "|" + g.Celda(2, 2) + "|" + g.Celda(3, 2),
              "NFM|DTA00000NF3|TA00000NDF50,0%|TA00000NF" + Barra(15));
    // B under M: the name row shows its base over the filter's.
    EXPECT_EQ(g.Celda(0, 3) + "|" + g.Celda(1, 3) + "|" + g.Celda(2, 3), "NFB|DTA00000NF3|TA00000NDF100,0%");
    // A code without answers is listed with an empty bar.
    EXPECT_EQ(g.Celda(0, 4) + "|" + g.Celda(1, 4) + "|" + g.Celda(3, 4), "UFC1|DTA00000NF0|F");
    // The first two blocks share the M row at 2. B takes rows 3 to 6 and A rows 7 to 9; a blank
    // follows, and row 11 starts the unfiltered group, whose own block begins at row 12.
    EXPECT_EQ(r.disposicion.FilBase, (std::vector<int>{2, 2, 11}));
    EXPECT_EQ(r.disposicion.FilIniBloque, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(g.Celda(0, 11) + "|" + g.Celda(1, 11), "NFBASE TOTAL|DTA00000NF6");

    o.EliFilSenseInf = true;
    Hacer({{b_, {m}}});
    // Code 1 of B has no answers under M, so its row is dropped and code 2 moves up to row 4.
    EXPECT_EQ(LlenarRejillaMarginal(*t_, false).rejilla.Celda(0, 4), "UFC2");
}

TEST_F(RejillaMarginal, NumericVariablesAddTheirStatisticsWithoutBars) {
    const int n = p_.Variable("N", 3);
    p_.Valores(n, {"1", "2", "", "4", "5", "6"});
    TPropietats& o = p_.E().Opciones;
    o.EstBasMit = o.EstBasDes = o.EstBasBas = true;
    Hacer({{n, {-1}}});
    const RejillaTexto g = LlenarRejillaMarginal(*t_, false).rejilla;
    // The statistics are the last three rows, so counting from the end keeps the test independent
    // of how many code rows come before them.
    const int f = g.Filas() - 3;
    EXPECT_EQ(g.Celda(0, f - 1), "");
    EXPECT_EQ(g.Celda(0, f) + "|" + g.Celda(1, f) + "|" + g.Celda(2, f) + "|" + g.Celda(3, f),
              "UFMedia|DTA00000NF3,60||");
    // The five valid values add up to 18, mean 3,60. Their squared deviations sum to 17,2, and
    // dividing by n - 1 = 4 before taking the root gives 2,07.
    EXPECT_EQ(g.Celda(0, f + 1) + "|" + g.Celda(1, f + 1), "UFDesviación|DTA00000NF2,07");
    EXPECT_EQ(g.Celda(0, f + 2) + "|" + g.Celda(1, f + 2), "UFBase de estadísticos|DTA00000NF5");
}

TEST(BarraMarginal, ThirtyBlocksForTheWholeBaseAtLeastOneForAnyCount) {
    struct Caso {
        // One of 12 would be 2,5 blocks and gives 2. One of 60 would be half a block and is raised
        // to 1. A count above its base is not capped, so 15 of 10 gives 45, and a base of zero
        // gives no bar.
        double valor, base;
        int bloques;
    } casos[] = {{10, 10, 30}, {1, 12, 2}, {1, 60, 1}, {1, 1000, 1}, {0, 10, 0}, {15, 10, 45}, {5, 0, 0}};
    // The result is compared by size in bytes, so the expected number of blocks is multiplied by
    // the byte length of one block.
    const std::size_t ancho = std::string(kBarraPantalla).size();
    for (const Caso& c : casos)
        EXPECT_EQ(BarraMarginal(c.valor, c.base).size(), c.bloques * ancho) << c.valor << "/" << c.base;
}

}  // namespace
