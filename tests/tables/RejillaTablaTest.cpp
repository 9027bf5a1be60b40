// The grid of a general cross table as golden text: banner, base row, stub,
// total column and body, the geometry options, the measures and the layout
// lists. Golden grids: one row per line, cells joined by "|".
#include <gtest/gtest.h>

#include "AyudaRejilla.h"

namespace {

// Fixture with A (Sexo) in the banner and B (Edad) in the stub. Cruce computes the table held by
// t_, and Volcado and Rejilla then build the grid from it with the measures set in t_.vista.
class Rejilla : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 3);
        p_.V(a_).SetTexto("Sexo");
        p_.V(b_).SetTexto("Edad");
        p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "3"}, {"2", "3"}, {"1", "1"}});
    }
    // Returns the computed table so that a test can set geometry options on it before building the
    // grid. Crossing again resets those options: the total column removed in one test is back
    // after the next call.
    TTabulacion& Cruce() { return t_.Cruzar({p_.Entrada(a_)}, {p_.Entrada(b_)}); }
    EstudioPrueba p_;
    TablaPrueba t_;
    int a_ = 0, b_ = 0;
};

TEST_F(Rejilla, ACrossTableShowsTitlesLabelsBaseRowStubAndBody) {
    Cruce();
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NFSexo|\n"
              "NFFrecuencias||DFC1|DFC2\n"
              "NFTotal|NDF6|NDF3|NDF3\n"
              "NFEdad|NDF6|NDF3|NDF3\n"
              "FC1|NDF2|DF2|DF0\n"
              "FC2|NDF2|DF1|DF1\n"
              "FC3|NDF2|DF0|DF2\n");
    const RejillaTabla g = t_.Rejilla();
    // The two banner rows and the "Total" row are fixed, as are the stub and the total column. The
    // first blocks therefore start at column 2 and row 3.
    EXPECT_EQ(g.rejilla.filasFijas, 3);
    EXPECT_EQ(g.rejilla.columnasFijas, 2);
    EXPECT_EQ(g.disposicion.ColIniBloque, (std::vector<int>{2}));
    EXPECT_EQ(g.disposicion.FilIniBloque, (std::vector<int>{3}));
    EXPECT_EQ(g.disposicion.FilTexto2, (std::vector<int>{0}));
    EXPECT_EQ(g.disposicion.TitulosBloqueCol, (std::vector<std::string>{"Sexo"}));
    EXPECT_EQ(g.ColumnasLetra, 2);
}

TEST_F(Rejilla, WithoutTotalColumnOrBaseRowTheHeadersShrink) {
    Cruce().EliColTot = true;
    EXPECT_EQ(t_.Volcado(),
              "|NFSexo|\n"
              "NFFrecuencias|DFC1|DFC2\n"
              "NFTotal|NDF3|NDF3\n"
              "NFEdad|NDF3|NDF3\n"
              "FC1|DF2|DF0\n"
              "FC2|DF1|DF1\n"
              "FC3|DF0|DF2\n");
    EXPECT_EQ(t_.Rejilla().rejilla.columnasFijas, 1);
    Cruce().EliFilTot = true;
    const RejillaTabla g = t_.Rejilla();
    EXPECT_EQ(g.rejilla.filasFijas, 2);
    EXPECT_EQ(VolcadoRejilla(g.rejilla),
              "|NFTotal|NFSexo|\n"
              "NFFrecuencias||DFC1|DFC2\n"
              "NFEdad|NDF6|NDF3|NDF3\n"
              "FC1|NDF2|DF2|DF0\n"
              "FC2|NDF2|DF1|DF1\n"
              "FC3|NDF2|DF0|DF2\n");
}

TEST_F(Rejilla, CombinedMeasuresStackInEachCell) {
    Cruce();
    // The measures are bit flags joined with |, and combinar stacks the chosen ones in one cell
    // separated by \r. For Edad 1 and Sexo 1 that is the count 2, then 2/3 = 67% of the column and
    // 2/6 = 33% of the table. The base rows show "-" in the vertical place, which keeps the lines
    // aligned.
    t_.vista.medidas = kMedFrec | kMedPorVer | kMedPorTot;
    t_.vista.combinar = true;
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NFSexo|\n"
              "NFFrecuencias\\r% Verticales\\r% Totales||DFC1|DFC2\n"
              "NFTotal|NDF6|NDF3\\r-\\r50%|NDF3\\r-\\r50%\n"
              "NFEdad|NDF6|NDF3\\r-\\r50%|NDF3\\r-\\r50%\n"
              "FC1|NDF2\\r33%\\r33%|DF2\\r67%\\r33%|DF0\\r0%\\r0%\n"
              "FC2|NDF2\\r33%\\r33%|DF1\\r33%\\r17%|DF1\\r33%\\r17%\n"
              "FC3|NDF2\\r33%\\r33%|DF0\\r0%\\r0%|DF2\\r67%\\r33%\n");
}

TEST_F(Rejilla, ZeroBlankingEmptiesZeroCountsAndTheirSigns) {
    // A blanked zero loses its percent sign as well, so the cell holds only its format letters
    // "DF".
    p_.E().Opciones.EliCelZero = true;
    Cruce();
    t_.vista.medidas = kMedPorVer;
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NFSexo|\n"
              "NF% Verticales||DFC1|DFC2\n"
              "NFTotal|NDF6|NDF3|NDF3\n"
              "NFEdad|NDF6|NDF3|NDF3\n"
              "FC1|NDF33%|DF67%|DF\n"
              "FC2|NDF33%|DF33%|DF33%\n"
              "FC3|NDF33%|DF|DF67%\n");
}

TEST_F(Rejilla, EveryBuildReadsOnlyItsOwnTable) {
    // The base keeps records 1, 2, 3 and 6, three with Sexo 1 and one with Sexo 2, hence 75% and
    // 25% in the base rows. Edad 3 lies outside it, which is why its two cells have no number.
    const int c = p_.Base("PRIMEROS", "B<3");
    TablaPrueba otra;
    otra.Cruzar({p_.Entrada(a_, {c}), p_.Entrada(b_, {-1})}, {p_.Entrada(b_)});
    otra.vista.medidas = kMedPorHor;
    Cruce();
    t_.vista.medidas = kMedPorHor;
    // The first table is dumped before and after the other one, and the other twice. If one build
    // left any state behind for the next, the second dumps would differ.
    const std::string antes = t_.Volcado();
    const std::string deLaOtra = otra.Volcado();
    EXPECT_EQ(t_.Volcado(), antes);
    EXPECT_EQ(otra.Volcado(), deLaOtra);
    // Horizontal percentages within the base PRIMEROS (B<3, four records);
    // its empty row shows a lone "%", which the window does not draw.
    EXPECT_EQ(deLaOtra,
              "|NFTotal|NFSexo\\r(PRIMEROS)||NFEdad||\n"
              "NF% Horizontales||DFC1|DFC2|DFC1|DFC2|DFC3\n"
              "NFTotal|NDF6|NDF75%|NDF25%|NDF33%|NDF33%|NDF33%\n"
              "NFEdad|NDF6|NDF75%|NDF25%|NDF33%|NDF33%|NDF33%\n"
              "FC1|NDF2|DF100%|DF0%|DF100%|DF0%|DF0%\n"
              "FC2|NDF2|DF50%|DF50%|DF0%|DF100%|DF0%\n"
              "FC3|NDF2|DF%|DF%|DF0%|DF0%|DF100%\n");
}

TEST_F(Rejilla, CodeLabelsWithBreaksTakeARowPerPart) {
    // The first code takes three rows: its first part with the counts, a blank row, and the second
    // part without values. Code that maps rows to codes cannot assume one row per code.
    const int d = p_.Variable("D", 1, {{"Joven<BR>menor de 30", "1"}, {"Mayor", "2"}});
    p_.Valores(d, {"1", "2", "1", "1", "2", "2"});
    t_.Cruzar({p_.Entrada(a_)}, {p_.Entrada(d)});
    EXPECT_EQ(t_.Volcado(),
              "|NFTotal|NFSexo|\n"
              "NFFrecuencias||DFC1|DFC2\n"
              "NFTotal|NDF6|NDF3|NDF3\n"
              "NF*|NDF6|NDF3|NDF3\n"
              "FJoven|NDF3|DF1|DF2\n"
              "|||\n"
              "Fmenor de 30|||\n"
              "FMayor|NDF3|DF2|DF1\n");
}

}  // namespace
