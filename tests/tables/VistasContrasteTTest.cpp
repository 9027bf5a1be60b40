// The Student t contrast views: the crosses list, the letters of the codes a
// cell beats, the t blocks, the values views of the three comparisons, the
// t statistics of two percentages, two means and paired differences against
// hand-computed values, and the titles.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EstudioPrueba.h"
#include "model/TypeCodes.h"
#include "study/Propietats.h"
#include "tables/VistasContrasteT.h"
#include "tabulation/TablaContrasteT.h"

namespace {

// Calculates Student t tables over a small study and compares their views, as text, with values
// worked by hand. Hacer calculates the table into t_, CrucesContraste lists its crosses,
// LlenarVistaContraste fills the grid of one cross in one view, and VolcadoRejilla turns that grid
// into a string. The options live in the shared study, so a test that changes one does so before
// it calculates the table again.
class VistasContrasteT : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        // A known start for the options: blanks stay in the bases and no row or column is left
        // out. With 0 and 2 decimals, the dumps show 80% and 3,35.
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EliColSenseInfEsp = o.EliFilSenseInfEsp = false;
        o.EliFilTot = o.EliColTot = o.EliInfBas = o.EliNomVar = o.EliTexExt = false;
        o.AliText = 0;
        o.DecPer = 0;
        o.DecEst = 2;
        g_ = p_.Categorica("G", 2);
        r_ = p_.Categorica("R", 3);
        const EstudioPrueba::Codigos rangos = {{"BAJO", "0_5"}, {"ALTO", "6_100"}};
        x_ = p_.Variable("X", 3, rangos);
        y_ = p_.Variable("W", 3, rangos);
        // Twenty records, ten for each code of G. R has eight 1s and two 2s in the first ten, and
        // two 1s and eight 2s in the rest, which gives 80/20 against 20/80. Code 3 of R never
        // occurs.
        std::vector<std::string> g(10, "1"), r(8, "1");
        g.insert(g.end(), 10, "2");
        r.insert(r.end(), {"2", "2", "1", "1"});
        r.insert(r.end(), 8, "2");
        p_.Valores(g_, g);
        p_.Valores(r_, r);
        // Three values and seven blanks fill the records of G=1, so 3, 5 and 7 fall on the first
        // three of G=2. W follows the same layout, but its fourth record has a value where X is
        // blank.
        p_.Valores(x_, {"1", "2", "3", "", "", "", "", "", "", "", "3", "5", "7"});
        p_.Valores(y_, {"2", "2", "5", "1", "", "", "", "", "", "", "1", "2", "4"});
    }
    // Replaces the table in t_, so a reference from an earlier call is no longer valid.
    TTabConTStu& Hacer(std::vector<TFilaBasica> filas, bool porcentajes, bool independientes) {
        // New variables carry the text "*" of the program's mode; these have none.
        for (int v = 0; v < p_.E().NumVariables(); ++v)
            if (p_.V(v).Texto() == "*") p_.V(v).SetTexto("");
        t_ = std::make_unique<TTabConTStu>();
        // EXPECT_TRUE and not ASSERT_TRUE, which cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(t_->Calcular({g_}, filas, -1, 0, porcentajes, independientes)) << t_->Error();
        return *t_;
    }
    // Needs a table from Hacer. The view is filled anew at each call, and a cross index out of
    // range throws through at().
    std::string Volcado(int vista, int cruce = 0) {
        return VolcadoRejilla(LlenarVistaContraste(*t_, CrucesContraste(*t_).at(static_cast<std::size_t>(cruce)), vista).rejilla);
    }

    EstudioPrueba p_;
    int g_ = 0, r_ = 0, x_ = 0, y_ = 0;
    std::unique_ptr<TTabConTStu> t_;
};

TEST_F(VistasContrasteT, PercentageViewsShowLettersTBlocksAndValues) {
    Hacer({{r_, {-1}}}, true, true);
    // 80 % against 20 % over bases of 10: t = 60 / sqrt(160 + 160).
    EXPECT_NEAR(TPorcentajes(*t_, 0, 3, 3, 0, 4), 60.0 / std::sqrt(320.0), 1e-12);
    // Two equal shares of 0 % have no variance, so there is no t; the t view shows that cell
    // without a figure.
    EXPECT_FALSE(EsValorValido(TPorcentajes(*t_, 0, 3, 5, 0, 4)));  // both 0 %
    // The larger share carries the code it beats and the highest level reached: 3,35 passes 2,58,
    // so even the 90 view says 99%. The smaller share carries nothing.
    EXPECT_EQ(Volcado(kVistaLetras90),
              "|NFG|\n"
              "|UDFC1|UDFC2\n"
              "NFR||\n"
              "UFC1|DF80%\\rC2 (99%)|DF20%\n"
              "UFC2|DF20%|DF80%\\rC1 (99%)\n"
              "UFC3|DF0%|DF0%\n");
    // One block for each code of G, testing the block's code minus the column's: C1 against C2
    // gives 3,35 and the reverse -3,35. The block's own column stays empty.
    EXPECT_EQ(Volcado(kVistaT),
              "|NFG|\n"
              "NKFR|CKF |UDKFC1/\\rC2\n"
              "UFC1||DF3,35\n"
              "UFC2||DF-3,35\n"
              "UFC3||DF\n"
              "NKFR|UDKFC2/\\rC1|CKF \n"
              "UFC1|DF-3,35|\n"
              "UFC2|DF3,35|\n"
              "UFC3|DF|\n");
    const RejillaTabla valores = LlenarVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaValores);
    EXPECT_EQ(VolcadoRejilla(valores.rejilla),
              "||NFG|\n"
              "|NDFTotal|UDFC1|UDFC2\n"
              "NFTotal|TA00000NDF20|TA00000NDF10|TA00000NDF10\n"
              "|||\n"
              "NFR|||\n"
              "UFC1|TA00000NDF50%|DF80%|DF20%\n"
              "UFC2|TA00000NDF50%|DF20%|DF80%\n"
              "UFC3|TA00000NDF0%|DF0%|DF0%\n");
    // The heading of G, its codes and the total row are fixed.
    EXPECT_EQ(valores.rejilla.filasFijas, 3);
    // Counted from 0, row 3 is the blank separator, so the block of R starts at row 4.
    EXPECT_EQ(valores.disposicion.FilIniBloque, (std::vector<int>{4}));
    EXPECT_EQ(valores.disposicion.FilBase, (std::vector<int>{-1}));
    // Columns 0 and 1 are the stub and the total, so the codes of G start at column 2.
    EXPECT_EQ(valores.disposicion.ColIniBloque, (std::vector<int>{2}));
}

TEST_F(VistasContrasteT, CrossesRunOverColumnVariablesThenRowVariables) {
    const int b = p_.Base("MAY", "G=1");
    Hacer({{r_, {-1}}, {x_, {b}}}, true, true);
    const std::vector<CruceContraste> c = CrucesContraste(*t_);
    ASSERT_EQ(c.size(), 2U);
    // A row variable on a base shows the base's name in the text of the cross.
    EXPECT_EQ(c[1].texto, "G - X (MAY)");
    EXPECT_EQ(c[1].Columna(), 0);
    EXPECT_EQ(c[1].Fila(), 1);
    Hacer({{x_, {-1}}, {y_, {-1}}}, false, true);
    // With means the row variables share one cross per column variable, so two of them still give
    // a single entry.
    ASSERT_EQ(CrucesContraste(*t_).size(), 1U);
    EXPECT_EQ(CrucesContraste(*t_)[0].texto, "G");
    EXPECT_EQ(TituloVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaLetras95), "Contraste T-Student G al 95%  [ (Filtro)]");
    EXPECT_EQ(TituloVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaValores), "Contraste T-Student G Por. Ver.  [ (Filtro)]");
    EXPECT_EQ(TituloPreviaContraste(*t_, CrucesContraste(*t_)[0], kVistaT), "Contraste T-Student al 99% de G  [ (Filtro)]");
}

// G = 1: X 1, 2, 3; G = 2: X 3, 5, 7; blanks out of the valid bases.
TEST_F(VistasContrasteT, IndependentMeansCompareTheColumnsMeans) {
    // Puts the blanks outside the base, which leaves three valid values of X for each code of G.
    p_.E().Opciones.BCNoDefForaBas = true;
    Hacer({{x_, {-1}}}, false, true);
    // The variances are 1 and 4 over three values each, so t = -3 / sqrt(5/3), about -2.32.
    const double t = (2.0 - 5.0) / std::sqrt(1.0 / 3.0 + 4.0 / 3.0);
    EXPECT_NEAR(TMediasInd(*t_, 0, 3, 0, 4), t, 1e-12);
    // 2.32 passes the 95 % level but not 2.58, so C2 is marked as beating C1 here and the 99 view
    // below has no mark.
    EXPECT_EQ(Volcado(kVistaLetras95),
              "|NFG|\n"
              "|UDFC1|UDFC2\n"
              "NFX|DF2,00|DF5,00\\rC1 (95%)\n");
    EXPECT_EQ(Volcado(kVistaLetras99), "|NFG|\n|UDFC1|UDFC2\nNFX|DF2,00|DF5,00\n");
    // The row of X carries the valid counts; the total mean is 21 / 6 = 3,50.
    EXPECT_EQ(Volcado(kVistaValores),
              "||NFG|\n"
              "|NDFTotal|UDFC1|UDFC2\n"
              "NFTotal|TA00000NDF20|TA00000NDF10|TA00000NDF10\n"
              "|||\n"
              "NFX|TA00000NDF6|TA00000NDF3|TA00000NDF3\n"
              "UFMedia|TA00000NDF3,50|DF2,00|DF5,00\n");
    // Without the variable's name its row goes, counts included, and the mean moves up to row 4.
    p_.E().Opciones.EliNomVar = true;
    Hacer({{x_, {-1}}}, false, true);
    const RejillaTexto g = LlenarVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaValores).rejilla;
    // Celda takes the column first, then the row.
    EXPECT_EQ(g.Celda(0, 4) + "|" + g.Celda(2, 4), "UFMedia|DF2,00");
}

// Pairs X - W: G = 1 differences -1, 0, -2; G = 2 2, 3, 3 (one record has Y only).
TEST_F(VistasContrasteT, DependentMeansShowThePairsWithTheirOwnCount) {
    Hacer({{x_, {-1}}, {y_, {-1}}}, false, false);
    // The differences have mean -1 and deviation 1 over three pairs, so t is about -1.73.
    const double t1 = -1.0 / (1.0 / std::sqrt(3.0));
    EXPECT_NEAR(TMediasDep(*t_, 0, 3, 1, 0), t1, 1e-12);
    // The total is the mean of the six differences, 5 / 6 = 0,83; G=2 gives 8 / 3 = 2,67.
    EXPECT_EQ(Volcado(kVistaValores),
              "||NFG|\n"
              "|NDFTotal|UDFC1|UDFC2\n"
              "NFTotal|TA00000NDF20|TA00000NDF10|TA00000NDF10\n"
              "|||\n"
              "NFX-W|TA00000NDF0,83\\r|DF-1,00\\r|DF2,67\\r\n");
    // The cut drops the heading rows. For G=2 the deviation is 1 / sqrt(3), so t = 8 and the cell
    // gets 99%; the 1.73 of G=1 stays under the 95 % level.
    EXPECT_EQ(Volcado(kVistaLetras95).substr(Volcado(kVistaLetras95).find("NFX-W")),
              "NFX-W|TA00000NDF0,83\\r|DF-1,00\\r|DF2,67\\r(99%)\n");
    // With an outside-base option the pair's own weighted count comes first.
    p_.E().Opciones.BCNoDefForaBas = true;
    Hacer({{x_, {-1}}, {y_, {-1}}}, false, false);
    const RejillaTexto g = LlenarVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaValores).rejilla;
    // The counts now have a row of their own under the name X, and the pair's difference moves to
    // row 5.
    EXPECT_EQ(g.Celda(0, 4) + "|" + g.Celda(1, 4) + "|" + g.Celda(2, 4) + "|" + g.Celda(3, 4),
              "NFX|TA00000NDF6|TA00000NDF3|TA00000NDF3");
    EXPECT_EQ(g.Celda(0, 5), "UFDif. media con W");
    EXPECT_EQ(LlenarVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaT).rejilla.Celda(0, 5),
              "UFT-Student con W");
    // One row variable: the header and total rows only.
    Hacer({{x_, {-1}}}, false, false);
    // A paired contrast needs two row variables, so no block follows the four heading rows.
    EXPECT_EQ(LlenarVistaContraste(*t_, CrucesContraste(*t_)[0], kVistaValores).rejilla.Filas(), 4);
}

// A column code without records is hidden: no column in the letters view,
// an empty one in the t blocks (one block per shown code).
TEST_F(VistasContrasteT, HiddenCodesLeaveNoColumnInTheLettersAndAnEmptyOneInTheTBlocks) {
    // Has to be set before Calcular below, so that the empty code 2 of G3 counts as hidden.
    p_.E().Opciones.EliColSenseInf = true;
    const int g3 = p_.Categorica("G3", 3);
    std::vector<std::string> v(10, "1");
    v.insert(v.end(), 10, "3");
    p_.Valores(g3, v);
    // Hacer is not used because it tabulates over g_; its clearing of the "*" texts is repeated
    // here for the new variable.
    for (int i = 0; i < p_.E().NumVariables(); ++i)
        if (p_.V(i).Texto() == "*") p_.V(i).SetTexto("");
    t_ = std::make_unique<TTabConTStu>();
    ASSERT_TRUE(t_->Calcular({g3}, {{r_, {-1}}}, -1, 0, true, true));
    const CruceContraste c = CrucesContraste(*t_)[0];
    const RejillaTexto letras = LlenarVistaContraste(*t_, c, kVistaLetras90).rejilla;
    // The stub plus C1 and C3.
    EXPECT_EQ(letras.Columnas(), 3);
    EXPECT_EQ(letras.Celda(1, 1) + "|" + letras.Celda(2, 1), "UDFC1|UDFC3");
    const RejillaTexto t = LlenarVistaContraste(*t_, c, kVistaT).rejilla;
    // The stub plus the three codes, with the hidden one keeping its place.
    EXPECT_EQ(t.Columnas(), 4);
    // The heading, then for C1 and C3 a title row and the three codes of R.
    EXPECT_EQ(t.Filas(), 1 + 2 * 4);
    // The cell holds a real line break; the dumps above write it as a backslash and an r.
    EXPECT_EQ(t.Celda(3, 1), "UDKFC1/\rC3");
    EXPECT_EQ(t.Celda(2, 1), "");
    EXPECT_EQ(t.Celda(2, 2), "");
    // The second block starts at row 1 + 4 = 5, and C1 is in column 1.
    EXPECT_EQ(t.Celda(1, 5), "UDKFC3/\rC1");
}

TEST(NivelSignificacionT, TheHighestLevelReached) {
    // The lowest level is reached somewhere above 1.64 and at the latest at 1.7; below it the text
    // is empty.
    EXPECT_EQ(NivelSignificacionT(3.0), "99%");
    EXPECT_EQ(NivelSignificacionT(2.0), "95%");
    EXPECT_EQ(NivelSignificacionT(1.7), "90%");
    EXPECT_EQ(NivelSignificacionT(1.64), "");
    EXPECT_DOUBLE_EQ(CriticoVista(kVistaLetras99), 2.58);
    // The t view shows the figures themselves, so it has no critical value.
    EXPECT_DOUBLE_EQ(CriticoVista(kVistaT), 0.0);
}

// "Exportar a Ascii": every cross in the shown view under the table's title;
// a line break becomes a blank in the stub and goes from the other cells.
TEST_F(VistasContrasteT, TheTextExportWritesEveryCrossInTheShownView) {
    // The same row variable twice gives two crosses with equal content, so the expected text is
    // one cross written two times.
    Hacer({{r_, {-1}}, {r_, {-1}}}, true, true);
    ASSERT_EQ(CrucesContraste(*t_).size(), 2U);
    // Cells end with a tab, the last one included, and a row of empty cells and an empty line
    // close the cross. The break between "80%" and "C2 (99%)" is gone.
    const std::string cruce = "Con. T Stu G x R-R\n"
                              "\tG\t\t\n"
                              "\tC1\tC2\t\n"
                              "R\t\t\t\n"
                              "C1\t80%C2 (99%)\t20%\t\n"
                              "C2\t20%\t80%C1 (99%)\t\n"
                              "C3\t0%\t0%\t\n"
                              "\t\t\t\n"
                              "\n";
    EXPECT_EQ(TextoExportacionContraste(*t_, kVistaLetras90), cruce + cruce);
}

}  // namespace
