/*
 * Checks the printing grid from its cell attributes to the pages it draws. A plain text grid is
 * copied in, given margins, font and column or row groups, then paginated against a test device
 * that records the texts and lines of each page. Pagination yields limits of column and row bands,
 * and the pages are the combinations of both. Copying must come before grouping, because the
 * groups are laid over the columns and rows of the copied grid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ImpresionPrueba.h"
#include "output/PaginaImpresion.h"
#include "output/PrintStringGridSpecial.h"
#include "output/RejillaEspecial.h"

namespace {

// c columns and f rows, one fixed row and column, cells "cXfY".
RejillaTexto Rejilla(int c, int f, int fijasC = 1, int fijasF = 1) {
    RejillaTexto r(c, f, fijasC, fijasF);
    for (int y = 0; y < f; ++y)
        for (int x = 0; x < c; ++x) r.PonerCelda(x, y, "c" + std::to_string(x) + "f" + std::to_string(y));
    return r;
}

// Data columns in groups of three, so that wide grids break between groups.
void GruposDeTres(TPrintStringGridSpecial& g) {
    // The fixed column gets a group of its own, then 1 to 3, 4 to 6 and so on. The last group is
    // cut at the last column when the count isn't a multiple of three.
    g.AgruparColumnas(0, 0, -1);
    for (int c = 1; c < g.ColCount(); c += 3) g.AgruparColumnas(c, std::min(c + 2, g.ColCount() - 1), -1);
}

// A printable copy with the usual settings: margins of 2.54 cm, a 7-point font.
void Preparar(TPrintStringGridSpecial& g, const RejillaTexto& r) {
    g.CopiarDe(r, true);
    g.DefaultAlt = 1;
    g.DefaultCar = 10;
    g.nMargX1 = g.nMargX2 = g.nMargY1 = g.nMargY2 = 363;
    // Tests that depend on exact measures set 10 points after this call, which replaces the 7.
    g.SetnTamFuente(7);
}

TEST(RejillaEspecial, ResizingKeepsTheAttributesOfCellsThatStay) {
    RejillaEspecial g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetFixedCols(1);
    // Gives the nine cells nine different colours, 1 to 9, so that a cell missed by the call that
    // colours them all would show.
    for (int i = 0; i < 9; ++i) g.PonerColorCelda(i % 3, i / 3, i + 1);
    g.SetColorTodo(7);
    g.PonerColorCelda(2, 2, 99);
    // Growing must keep the 99 of cell (2, 2) and give the new rows the colour set for all, 7.
    g.SetRowCount(5);
    EXPECT_EQ(g.ColorCelda(2, 2), 99);
    EXPECT_EQ(g.ColorCelda(1, 4), 7);
    g.SetColCount(1);  // not above the fixed columns
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.ColorCelda(-1, 0), 0);
    // A write outside the grid is ignored, and a read there gives 0.
    g.PonerColorCelda(9, 9, 5);
    EXPECT_EQ(g.ColorCelda(9, 9), 0);
    EXPECT_EQ(g.JustificacionCelda(0, 4), TTextPos::tpLeft);
}

TEST(PrintStringGridSpecial, ATableCellPrefixBecomesAttributes) {
    RejillaTexto r(3, 2, 1, 1);
    // The prefix runs up to the F: N is bold and T takes six hex digits as the colour, which is
    // stored with 02 in its top byte. The single & of the text is doubled, while one already
    // doubled in the cell below stays as it is.
    r.PonerCelda(1, 1, "NTA0A0A0F&Total");
    r.PonerCelda(2, 1, "KNDF12,5");
    r.PonerCelda(1, 0, "CF&&Ya doble");
    r.PonerCelda(2, 0, "sin prefijo");
    TPrintStringGridSpecial g;
    g.CopiarDeTabla(r);
    EXPECT_EQ(g.Cells(1, 1), "&&Total");
    EXPECT_EQ(g.EstiloCelda(1, 1), kEstiloNegrita);
    EXPECT_EQ(g.JustificacionCelda(1, 1), TTextPos::tpLeft);
    EXPECT_EQ(g.ColorCelda(1, 1), 0x02A0A0A0);
    EXPECT_EQ(g.JustificacionCelda(2, 1), TTextPos::tpRight);
    EXPECT_TRUE(g.EsFilaSombreada(1));
    EXPECT_EQ(g.Cells(1, 0), "&&Ya doble");
    EXPECT_EQ(g.JustificacionCelda(1, 0), TTextPos::tpCenter);
    EXPECT_EQ(g.Cells(2, 0), "sin prefijo");
}

// Only a leading run of style letters ending at "F" is a prefix; an "F"
// inside a label is a letter.
TEST(PrintStringGridSpecial, LabelsWithAnFKeepEveryLetter) {
    struct Caso {
        const char* celda;
        const char* impreso;
    };
    // The F that closes a prefix is removed with it, so NDFFrecuencia keeps its second F. A lone F
    // at the start goes in FFumadores but stays in Frecuencia, and digits before an F, as in 12F3,
    // don't make a prefix.
    const Caso casos[] = {
        {"Mujeres Fumadoras", "Mujeres Fumadoras"}, {"Frecuencia", "Frecuencia"},
        {"NDFFrecuencia", "Frecuencia"},            {"FFumadores", "Fumadores"},
        {"CFTotal Fumadores", "Total Fumadores"},   {"12F3", "12F3"},
        {"NF2\rFuman", "2\rFuman"},
    };
    // No fixed rows, so every case is read from a body row.
    RejillaTexto r(2, static_cast<int>(std::size(casos)), 1, 0);
    for (std::size_t i = 0; i < std::size(casos); ++i) r.PonerCelda(1, static_cast<int>(i), casos[i].celda);
    TPrintStringGridSpecial g;
    g.CopiarDeTabla(r);
    for (std::size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(g.Cells(1, static_cast<int>(i)), casos[i].impreso) << casos[i].celda;
}

TEST(PrintStringGridSpecial, SettersRefuseValuesOutOfRange) {
    TPrintStringGridSpecial g;
    // 12 is accepted; 3 and 50 are refused and leave it in place, as 0 and 1.5 leave the 0.5
    // below.
    g.SetnTamFuente(12);
    g.SetnTamFuente(3);
    g.SetnTamFuente(50);
    EXPECT_EQ(g.nTamFuente(), 12);
    g.SetdPorGrpCol(0.5);
    g.SetdPorGrpCol(0);
    g.SetdPorGrpCol(1.5);
    EXPECT_EQ(g.dPorGrpCol(), 0.5);
    g.CopiarDe(Rejilla(3, 3), false);
    // The rows are 0 to 2, so 3 is the first one outside and isn't marked.
    g.AnadirFilaTitulo(3);
    g.AnadirFilaOculta(-1);
    EXPECT_FALSE(g.EsFilaTitulo(3));
    g.AgruparColumnas(1, 2, -1);
    // A column outside any group reports 0, and the first group made is number 1.
    EXPECT_EQ(g.GrupoColumna(0), 0);
    EXPECT_EQ(g.GrupoColumna(1), 1);
    EXPECT_EQ(g.GrupoColumna(2), 1);
    // The range ends before it starts, so the earlier group must survive.
    g.AgruparColumnas(2, 1, -1);  // ignored
    EXPECT_EQ(g.GrupoColumna(2), 1);
}

TEST(PrintStringGridSpecial, MeasuresFollowThePrinterAndTheFont) {
    TPrintStringGridSpecial g;
    Preparar(g, Rejilla(3, 3));
    g.SetnTamFuente(10);
    DispositivoPrueba d;
    // The line height and character width read below are worked out for this device, so paginating
    // comes first.
    ASSERT_EQ(g.Paginar(d), EstadoPaginacion::Bien);
    // Both steps round down: 10 points at 300 dpi are 41.67, taken as 41, and 41 * 1.16 = 47.56
    // gives 47.
    EXPECT_EQ(g.AltoLinea(), 47);  // 300 dpi, 10 points: 41 + 16 %
    EXPECT_EQ(g.AnchoCar(), 24);
    // 12 characters of 24 dots make 288, the column width used again in the test of widening.
    EXPECT_EQ(g.AnchoImpresion(1), 12 * 24);
    EXPECT_EQ(g.TotalPaginas(), 1);
}

TEST(PrintStringGridSpecial, AWideTableIsCutBetweenItsColumnGroups) {
    DispositivoPrueba d;
    TPrintStringGridSpecial sinGrupos;
    Preparar(sinGrupos, Rejilla(31, 4));
    sinGrupos.SetnTamFuente(10);
    ASSERT_EQ(sinGrupos.Paginar(d), EstadoPaginacion::Bien);
    EXPECT_EQ(sinGrupos.NumLimitesColumnas(), 2);  // one band, narrowed when drawn
    TPrintStringGridSpecial g;
    Preparar(g, Rejilla(31, 4));
    g.SetnTamFuente(10);
    GruposDeTres(g);
    ASSERT_EQ(g.Paginar(d), EstadoPaginacion::Bien);
    // There is one limit more than there are bands, so more than three limits means at least three
    // bands.
    ASSERT_GT(g.NumLimitesColumnas(), 3);
    // The first band starts after the fixed column, and the last limit is one past the last
    // column, 30.
    EXPECT_EQ(g.InicioBandaColumnas(0), 1);
    EXPECT_EQ(g.InicioBandaColumnas(g.NumLimitesColumnas() - 1), 31);
    // Only the inner limits are cuts. Groups start at 1, 4, 7 and so on, so a cut between groups
    // leaves no remainder once 1 is taken off.
    for (int i = 1; i + 1 < g.NumLimitesColumnas(); ++i) EXPECT_EQ((g.InicioBandaColumnas(i) - 1) % 3, 0) << i;
    // One group wider than a page is split where it overflows.
    TPrintStringGridSpecial ancho;
    Preparar(ancho, Rejilla(31, 4));
    ancho.SetnTamFuente(10);
    ancho.AgruparColumnas(0, 0, -1);
    ancho.AgruparColumnas(1, 30, -1);
    ASSERT_EQ(ancho.Paginar(d), EstadoPaginacion::Bien);
    EXPECT_GT(ancho.NumLimitesColumnas(), 3);
    // With a single group from 1 to 30 the cut falls where the width runs out, here not at a
    // multiple of three.
    EXPECT_NE((ancho.InicioBandaColumnas(1) - 1) % 3, 0);
}

TEST(PrintStringGridSpecial, PagesRunAsThePriorityAsks) {
    TPrintStringGridSpecial g;
    // 15 data columns make five groups, which the page width spreads over three column bands.
    Preparar(g, Rejilla(16, 140));
    g.SetnTamFuente(10);
    GruposDeTres(g);
    DispositivoPrueba d;
    ASSERT_EQ(g.Paginar(d), EstadoPaginacion::Bien);
    const int bandasCol = g.NumLimitesColumnas() - 1;
    const int bandasFil = g.NumLimitesFilas() - 1;
    ASSERT_EQ(bandasCol, 3);
    ASSERT_GE(bandasFil, 2);
    g.Prioridad = false;
    g.fImpTotPag = true;
    g.Imprimir(d, nullptr, true, 1, 0);
    ASSERT_EQ(static_cast<int>(d.lienzo.paginas.size()), bandasCol * bandasFil);
    EXPECT_TRUE(d.terminado);
    // Across first: the second page is the second column band of the first row band.
    EXPECT_NE(d.lienzo.paginas[1].Todo().find("c" + std::to_string(g.InicioBandaColumnas(1)) + "f1|"),
              std::string::npos);
    EXPECT_NE(d.lienzo.paginas[1].Todo().find("c0f1|"), std::string::npos);  // fixed columns repeat
    DispositivoPrueba e;
    // The same grid now runs down first, into a fresh device: its second page holds the first
    // column band and the second row band.
    g.Prioridad = true;
    g.Imprimir(e, nullptr, true, 1, 0);
    EXPECT_NE(e.lienzo.paginas[1].Todo().find("c1f" + std::to_string(g.InicioBandaFilas(1)) + "|"),
              std::string::npos);
}

TEST(PrintStringGridSpecial, OnlyTheChosenPagesPrint) {
    TPrintStringGridSpecial g;
    Preparar(g, Rejilla(16, 140));
    g.SetnTamFuente(10);
    GruposDeTres(g);
    DispositivoPrueba d;
    g.AsignarPaginas({2, 5});
    g.fImpTotPag = false;
    g.Imprimir(d, nullptr, true, 1, 0);
    // The total counts all the pages of the table, not the two printed, and must be above 5 for
    // both chosen pages to exist.
    ASSERT_GE(g.TotalPaginas(), 6);
    EXPECT_EQ(d.lienzo.paginas.size(), 2u);
}

TEST(PrintStringGridSpecial, APageTooNarrowGivesNoPagesAndEmptyGridsToo) {
    TPrintStringGridSpecial g;
    Preparar(g, Rejilla(4, 3));
    // A single column wider than the page can't be placed at all, so pagination stops with its own
    // state and no pages.
    g.SetColWidths(1, 6400);
    DispositivoPrueba d;
    EXPECT_EQ(g.Paginar(d), EstadoPaginacion::PaginaPequena);
    EXPECT_EQ(g.TotalPaginas(), 0);
    EXPECT_NE(MensajePaginacion(EstadoPaginacion::PaginaPequena).find("Se ha excedido"), std::string::npos);
    TPrintStringGridSpecial vacia;
    // The only cell is in the fixed row and column, so there is no data to print. The device still
    // records a page, without texts.
    Preparar(vacia, Rejilla(1, 1));
    EXPECT_EQ(vacia.Imprimir(d, nullptr, true, 1, 0), EstadoPaginacion::Vacia);
    EXPECT_TRUE(d.lienzo.paginas.front().textos.empty());
}

TEST(PrintStringGridSpecial, HeadersTakeTheirPlaceholders) {
    // A mark takes the character after it along, whatever it is: here the space before "de", and
    // in the next case the exclamation mark.
    EXPECT_EQ(ReemplazarMarcas("Página (#) de 9", "3", "", ""), "Página 3de 9");
    EXPECT_EQ(ReemplazarMarcas("(#HORA#) y (#FECHA#)!", "", "10:00:00", "01/02/2024"), "10:00:00y 01/02/2024");
    TPrintStringGridSpecial g;
    Preparar(g, Rejilla(3, 140));
    g.SetnTamFuente(10);
    // In the table's foot the mark becomes the band and the count of bands, while in the page
    // heading it is the page number.
    g.PieTab = "Banda (#) fin";
    g.CabPag = "Página (#) de";
    // The number of the first page, so the second one prints 6.
    g.nPagina = 5;
    g.fImpTotPag = true;
    DispositivoPrueba d;
    g.Imprimir(d, nullptr, true, 1, 0);
    ASSERT_GE(d.lienzo.paginas.size(), 2u);
    EXPECT_NE(d.lienzo.paginas[1].Todo().find("Página 6de|"), std::string::npos);
    EXPECT_NE(d.lienzo.paginas[1].Todo().find("Banda 2/" + std::to_string(g.NumLimitesFilas() - 1) + "fin|"),
              std::string::npos);
}

TEST(PrintStringGridSpecial, BodyCellsDropZerosAndPercentSigns) {
    RejillaTexto r = Rejilla(3, 3);
    // This cell disappears, because it is zero once its percent sign is left aside. The next one
    // loses only the sign and keeps the space before it.
    r.PonerCelda(1, 1, "0,0 %");
    r.PonerCelda(2, 1, "12,5 %");
    r.PonerCelda(1, 2, "-");
    r.PonerCelda(1, 0, "0");
    TPrintStringGridSpecial g;
    Preparar(g, r);
    g.fElimina0 = g.fEliminaPor = true;
    DispositivoPrueba d;
    g.Imprimir(d, nullptr, true, 1, 0);
    const std::string todo = d.lienzo.paginas[0].Todo();
    EXPECT_EQ(todo.find("0,0"), std::string::npos);
    EXPECT_NE(todo.find("|12,5 |"), std::string::npos);
    EXPECT_NE(todo.find("|0|"), std::string::npos);  // a fixed cell keeps its zero
}

TEST(PrintStringGridSpecial, ATableIsWidenedOrNarrowedToThePage) {
    // Prints a table with the given columns and width, and returns the places of its leftmost and
    // rightmost vertical lines.
    auto anchoTabla = [&](int columnas, int ancho) {
        TPrintStringGridSpecial g;
        RejillaTexto r = Rejilla(columnas, 2);
        Preparar(g, r);
        g.SetnTamFuente(10);
        g.fAjustarTab = true;
        for (int c = 0; c < columnas; ++c) g.SetColWidths(c, ancho);
        DispositivoPrueba dd;
        g.Imprimir(dd, nullptr, true, 1, 0);
        // Larger than any position on the page, so the first vertical line found replaces it.
        int izquierda = 1 << 30;
        int derecha = 0;
        for (const LineaDibujada& l : dd.lienzo.paginas[0].lineas)
            if (l.x1 == l.x2) {
                izquierda = std::min(izquierda, l.x1);
                derecha = std::max(derecha, l.x1);
            }
        return std::make_pair(izquierda, derecha);
    };
    // 363 * 3508 / 3983 rounds to 320, which leaves 2160 as the right edge of the usable width.
    const int util = 2480 - static_cast<int>(std::lrint(363 * 3508 / 3983.0));
    const auto [i1, d1] = anchoTabla(3, 64);  // narrow: widened
    // Three columns at their own width would take 864 dots, so a larger span shows that the table
    // was stretched.
    EXPECT_GT(d1 - i1, 3 * 288);
    const auto [i2, d2] = anchoTabla(2, 64 * 20);  // too wide for the page: narrowed to it
    EXPECT_LE(d2, util + 1);
}

TEST(PrintStringGridSpecial, AGroupThatGoesOnRepeatsItsHeadingWithDots) {
    RejillaTexto r = Rejilla(3, 200);
    // The heading stands only in the first row of the group. The group covers rows 1 to 199, so
    // page 2 begins inside it and must show the text again, after dots.
    r.PonerCelda(0, 1, "Grupo A");
    TPrintStringGridSpecial g;
    Preparar(g, r);
    g.SetnTamFuente(10);
    g.fRepTextGrp = true;
    g.AgruparFilas(0, 0, -1);
    g.AgruparFilas(1, 199, -1);
    g.fImpTotPag = true;
    DispositivoPrueba d;
    g.Imprimir(d, nullptr, true, 1, 0);
    ASSERT_GE(d.lienzo.paginas.size(), 2u);
    EXPECT_NE(d.lienzo.paginas[1].Todo().find("...Grupo A|"), std::string::npos);
}

}  // namespace
