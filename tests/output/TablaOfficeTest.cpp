// Grids laid out as Word and PowerPoint tables: columns as wide as their
// contents and never narrower than their longest word, headings over their
// banner blocks, grids too wide cut at their blocks with the stub repeated.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "OfficePrueba.h"
#include "output/office/MsWord.h"
#include "output/office/TablaOffice.h"

namespace {

RejillaTexto Banner() { return OfficePrueba::Banner(); }

double Suma(const std::vector<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

TEST(TablaOffice, TextsAreMeasuredByWordsAndWrappedAtBlanks) {
    EXPECT_GT(AnchoLineasOffice("Satisfacción con el precio", 9), AnchoPalabraOffice("Satisfacción con el precio", 9));
    EXPECT_DOUBLE_EQ(AnchoPalabraOffice("Satisfacción con el precio", 9), AnchoPalabraOffice("Satisfacción", 9));
    EXPECT_DOUBLE_EQ(AnchoLineasOffice("uno\rSatisfacción", 9), AnchoLineasOffice("Satisfacción", 9));
    EXPECT_NEAR(AnchoLineasOffice("Total", 10), 28.67, 0.01);
    const double palabra = AnchoPalabraOffice("Satisfacción", 9);
    EXPECT_EQ(LineasAjustadasOffice("Satisfacción con el precio", palabra, 9), 3);
    EXPECT_EQ(LineasAjustadasOffice("Satisfacción con el precio", 1000, 9), 1);
    EXPECT_EQ(LineasAjustadasOffice("a\rb", 1000, 9), 2);
}

TEST(TablaOffice, HeadingsStandOverTheColumnsOfTheirBlock) {
    const RejillaTexto g = Banner();
    std::vector<int> todas(13);
    std::iota(todas.begin(), todas.end(), 0);
    const std::vector<TramoCabecera> tramos = TramosCabecera(g, todas);
    ASSERT_EQ(tramos.size(), 3u + 11u);
    EXPECT_EQ(tramos[0].columna, 2);
    EXPECT_EQ(tramos[0].columnas, 2);
    EXPECT_EQ(tramos[1].columna, 4);
    EXPECT_EQ(tramos[1].columnas, 4);
    EXPECT_EQ(tramos[2].columnas, 5);
    EXPECT_EQ(tramos[3].fila, 1);
    EXPECT_EQ(tramos[3].columnas, 1);
}

// At Word's 9 points the banner is wider than the text: it is cut after the
// age groups, the stub and the total in both tables, every column as wide
// as its longest word at least.
TEST(TablaOffice, AWordTableWiderThanTheTextIsCutAtItsBannerBlocks) {
    const OpcionesTablaOffice o = TMsWord::OpcionesTabla(9);
    const TablaOffice t = DisponerTablaOffice(Banner(), o);
    ASSERT_EQ(t.piezas.size(), 2u);
    EXPECT_EQ(t.piezas[0].columnas, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(t.piezas[1].columnas, (std::vector<int>{0, 1, 8, 9, 10, 11, 12}));
    for (const PiezaTablaOffice& p : t.piezas) {
        EXPECT_LE(Suma(p.anchos), o.ancho + 1e-9);
        EXPECT_GE(p.anchos[0], AnchoPalabraOffice("Satisfacción", 9) + 2 * o.margen);
        EXPECT_GE(p.anchos[0], AnchoPalabraOffice("Muestra", 9) + 2 * o.margen);
    }
    EXPECT_GE(t.piezas[0].anchos[2], AnchoPalabraOffice("Hombre", 9) + 2 * o.margen);
}

TEST(TablaOffice, ASlideTableShrinksItsFontBeforeItIsCut) {
    OpcionesTablaOffice o;
    o.ancho = 700;
    o.margen = 7.2;
    o.tam = 14;
    o.tamMinimo = 8;
    const TablaOffice t = DisponerTablaOffice(Banner(), o);
    ASSERT_EQ(t.piezas.size(), 1u);
    EXPECT_LT(t.tam, 14);
    EXPECT_GE(t.tam, 8);
    EXPECT_LE(Suma(t.piezas[0].anchos), 700 + 1e-9);
    o.ancho = 300;
    const TablaOffice cortada = DisponerTablaOffice(Banner(), o);
    EXPECT_DOUBLE_EQ(cortada.tam, 8);
    ASSERT_GE(cortada.piezas.size(), 3u);
    for (const PiezaTablaOffice& p : cortada.piezas) {
        EXPECT_EQ(p.columnas[0], 0);
        EXPECT_EQ(p.columnas[1], 1);
        EXPECT_LE(Suma(p.anchos), 300 + 1e-9);
    }
}

// The Part's chunks: one fixed column and 30 narrow data columns give tables
// of 15, 15 and 3 columns; fixed columns that leave no room below the limit
// take every column in one table.
TEST(TablaOffice, WordTablesHoldAtMostFifteenColumnsWhileTheFixedOnesLeaveRoom) {
    RejillaTexto g(31, 2, 1, 1);
    for (int c = 0; c < 31; ++c) g.PonerCelda(c, 0, "C" + std::to_string(c));
    const TablaOffice t = DisponerTablaOffice(g, TMsWord::OpcionesTabla(9));
    ASSERT_EQ(t.piezas.size(), 3u);
    EXPECT_EQ(t.piezas[0].columnas.size(), 15u);
    EXPECT_EQ(t.piezas[1].columnas.size(), 15u);
    EXPECT_EQ(t.piezas[2].columnas.size(), 3u);
    EXPECT_EQ(t.piezas[1].columnas[0], 0);
    EXPECT_EQ(t.piezas[1].columnas[1], 15);
    EXPECT_EQ(t.piezas[2].columnas[2], 30);
    EXPECT_EQ(DisponerTablaOffice(RejillaTexto(40, 2, 16, 1), TMsWord::OpcionesTabla(9)).piezas.size(), 1u);
}

}  // namespace
