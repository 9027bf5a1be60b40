/*
 * Checks how a grid of results becomes HTML, in most cases against the exact text. The free
 * functions that cut a grid into pieces, write one piece, number a header and transpose are called
 * on their own first. The last tests go through the results document, whose object list gives the
 * start and end of each table inside one shared text. The study's options are global and supply a
 * column limit when the caller gives none, so these tests set them before adding a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResultadosPrueba.h"
#include "output/TablasResultados.h"

namespace {

// A grid of c columns and f rows, one fixed row and column, cells "cXfY".
RejillaTexto Rejilla(int c, int f, int fijas = 1) {
    RejillaTexto r(c, f, fijas, 1);
    for (int y = 0; y < f; ++y)
        for (int x = 0; x < c; ++x) r.PonerCelda(x, y, "c" + std::to_string(x) + "f" + std::to_string(y));
    return r;
}

TEST(TablasResultados, PiecesFollowTheColumnLimit) {
    using P = std::vector<std::pair<int, int>>;
    // The arguments are total columns, fixed columns and limit; each pair is a range of data
    // columns whose end is not included. The limit counts the fixed columns, which are repeated in
    // each piece.
    EXPECT_EQ(PiezasTabla(10, 1, 10), (P{{1, 10}}));
    EXPECT_EQ(PiezasTabla(11, 1, 10), (P{{1, 10}, {10, 11}}));
    // With 2 fixed columns and a limit of 8, each piece has room for 6 data columns: 2 to 7, 8 to
    // 13 and 14 to 19.
    EXPECT_EQ(PiezasTabla(20, 2, 8), (P{{2, 8}, {8, 14}, {14, 20}}));
    // Fixed columns filling the limit leave no room: one piece.
    EXPECT_EQ(PiezasTabla(30, 10, 10), (P{{10, 30}}));
    EXPECT_EQ(PiezasTabla(30, 12, 10), (P{{12, 30}}));
    // A limit of 0 is already below the one fixed column, so the same rule gives a single piece.
    EXPECT_EQ(PiezasTabla(30, 1, 0), (P{{1, 30}}));
}

TEST(TablasResultados, AColouredPieceIsExact) {
    // Cells (2, 0) and (1, 1) are left empty on purpose: an empty cell must be written as &nbsp;,
    // with no bold tags even in the heading row.
    RejillaTexto r(3, 2, 1, 1);
    r.PonerCelda(0, 0, "Sexo");
    r.PonerCelda(1, 0, "A^B");
    r.PonerCelda(0, 1, "<18 & más");
    r.PonerCelda(2, 1, "5");
    const OpcionesTabla o{"Cab (#) x", "<div align=\"right\">Pie</div>", "#A6CAF0", "#FFFFFF"};
    // The range 1 to 3 selects both data columns, and the 2 is the piece number that replaces the
    // mark in the header. The ^ in a heading becomes a line break, and only fixed cells carry the
    // heading colour.
    EXPECT_EQ(PiezaColoreada(r, 1, 3, 2, o),
              "Cab 2 x\r\n<LEFT><TABLE BORDER=1 CELLSPACING=1 CELLPADDING=2 BGCOLOR=\"#FFFFFF\">"
              "\t<TR align=\"right\"> <TD align=\"left\" BGCOLOR=\"#A6CAF0\"><b>Sexo</b></TD>"
              " <TD BGCOLOR=\"#A6CAF0\"><b>A<BR>B</b></TD> <TD BGCOLOR=\"#A6CAF0\">&nbsp;</TD></TR>\r\n"
              "\t<TR align=\"right\"> <TD align=\"left\" BGCOLOR=\"#A6CAF0\"><b>&lt;18 &amp; más</b></TD>"
              " <TD>&nbsp;</TD> <TD>5</TD></TR>\r\n"
              "\r\n</TABLE></LEFT><div align=\"right\">Pie</div>");
    // When both colours are equal the cells carry no colour of their own, only the table does. The
    // blank before the closing bracket remains, as the two searches below expect.
    const OpcionesTabla iguales{"", "", "#FFFFFF", "#FFFFFF"};
    const std::string sinColor = PiezaColoreada(r, 1, 3, 1, iguales);
    EXPECT_EQ(sinColor.find("BGCOLOR=\"#FFFFFF\">\t"), sinColor.find("BGCOLOR"));
    EXPECT_NE(sinColor.find(" <TD align=\"left\" ><b>Sexo</b>"), std::string::npos);
    EXPECT_NE(sinColor.find(" <TD ><b>A<BR>B</b>"), std::string::npos);
}

TEST(TablasResultados, APlainPieceIsExact) {
    RejillaTexto r(2, 2, 1, 1);
    r.PonerCelda(0, 0, "a");
    r.PonerCelda(1, 1, "b");
    // The plain form has no colours, and ends in a line break where the coloured one has its
    // footer.
    EXPECT_EQ(PiezaSimple(r, 1, 2),
              "\r\n<LEFT><TABLE BORDER CELLSPACING=1 CELLPADDING=2>"
              "\t<TR align=\"right\"> <TD align=\"left\"><b>a</b></TD> <TD>&nbsp;</TD></TR>\r\n"
              "\t<TR align=\"right\"> <TD align=\"left\">&nbsp;</TD> <TD>b</TD></TR>\r\n"
              "\r\n</TABLE></LEFT><BR>");
}

TEST(TablasResultados, HeadersAreEscapedWrappedAndNumbered) {
    EXPECT_EQ(TextoCabeceraTabla("A&B\rC", 1), "<div align=\"center\">A&amp;B<BR>C</div>");
    EXPECT_EQ(TextoCabeceraTabla("x", 2), "<div align=\"right\">x</div>");
    EXPECT_EQ(TextoCabeceraTabla("x", 0), "x");
    // A carriage return followed by a line feed counts as one break, so the four letters are
    // joined by three and not four.
    EXPECT_EQ(TextoCabeceraTabla("a\nb\r\nc\rd", 0), "a<BR>b<BR>c<BR>d") << "a memo's lines and the file's";
    EXPECT_EQ(NumerarCabecera("Pág (#) de (#)", 3), "Pág 3 de (#)");
    // The text after the mark is cut at 1000 characters, so 1500 letters come back as 1000 after
    // the number. Only the first mark is replaced, as the case above shows.
    EXPECT_EQ(NumerarCabecera("(#)" + std::string(1500, 'z'), 1), "1" + std::string(1000, 'z'));
    EXPECT_EQ(NumerarCabecera("sin marca", 1), "sin marca");
}

TEST(TablasResultados, TransposingMergesGroupsAndKeepsAnIncompleteLastGroup) {
    RejillaTexto r = Rejilla(8, 3, 2);  // 2 fixed and 6 data columns
    // Fixed rows and columns change places. The 6 data columns in groups of 3 give 2 rows, which
    // with the 2 fixed ones make 4. A group takes its heading from its first column alone, while
    // its body cells are joined with the separator.
    const RejillaTexto t = Transponer(r, 3, "<BR>");
    EXPECT_EQ(t.Columnas(), 3);
    EXPECT_EQ(t.Filas(), 4);
    EXPECT_EQ(t.columnasFijas, 1);
    EXPECT_EQ(t.filasFijas, 2);
    EXPECT_EQ(t.Celda(0, 2), "c2f0");
    EXPECT_EQ(t.Celda(1, 2), "c2f1<BR>c3f1<BR>c4f1");
    EXPECT_EQ(t.Celda(2, 3), "c5f2<BR>c6f2<BR>c7f2");
    // Seven data columns make groups of 3, 3 and 1, so there are 2 + 3 = 5 rows, and the last
    // holds column 8 by itself.
    const RejillaTexto u = Transponer(Rejilla(9, 2, 2), 3, "<BR>");  // 7 data columns
    EXPECT_EQ(u.Filas(), 5);
    EXPECT_EQ(u.Celda(1, 4), "c8f1");
}

using TablasDocumento = ResultadosPrueba;

TEST_F(TablasDocumento, AWideTableGoesInPiecesNumberedInItsOwnHeader) {
    // With one fixed column, a limit of 4 leaves room for three data columns: the first piece has
    // columns 1 to 3 and the second has column 4.
    EstudioActual().Opciones.ColsTrunc = 4;
    // This header must not appear anywhere in the document, whether the table brings its own texts
    // or none.
    EstudioActual().Opciones.CabTab = "De otra tabla";
    // The -1 leaves the column limit to the study's options.
    Doc().AgregarTabla(Rejilla(5, 2), "Título", true, "Obj", -1, TextosPagina{"Tabla (#)", 0, "Pie (#)", 2});
    ASSERT_EQ(Doc().Objetos().size(), 2u);
    EXPECT_EQ(Doc().Objetos()[0].tipo, kObjetoTitulo);
    EXPECT_EQ(Doc().Objetos()[1].tipo, kObjetoTabla);
    EXPECT_EQ(Doc().Objetos()[1].nombre, "Obj");
    const std::string tabla = Doc().Texto().substr(Doc().Objetos()[1].inicio,
                                                   Doc().Objetos()[1].fin - Doc().Objetos()[1].inicio);
    EXPECT_TRUE(tabla.starts_with("Tabla 1\r\n<LEFT>"));
    EXPECT_NE(tabla.find("Tabla 2\r\n<LEFT>"), std::string::npos);
    // The first and last occurrence coincide, so the data column is written once, in the second
    // piece; the fixed column is found in both.
    EXPECT_EQ(tabla.find("c4f0"), tabla.rfind("c4f0"));
    EXPECT_GT(tabla.find("c4f0"), tabla.find("Tabla 2"));
    EXPECT_GT(tabla.rfind("c0f0"), tabla.find("Tabla 2"));  // fixed columns repeat
    EXPECT_NE(tabla.find("</TABLE></LEFT><div align=\"right\">Pie 2</div>"), std::string::npos);
    EXPECT_EQ(vista_.frentes, std::vector<bool>{true});
    EXPECT_EQ(vista_.arbol.size(), 2u);
    // A limit given by the caller wins over the study's.
    Doc().AgregarTabla(Rejilla(5, 2), "", false, "", 10);
    EXPECT_EQ(Doc().Texto().find("Tabla 2", Doc().Objetos()[2].inicio), std::string::npos);
    // A table given no texts has none; the study's are another table's.
    EXPECT_TRUE(Doc().Texto().substr(Doc().Objetos()[2].inicio).starts_with("\r\n<LEFT><TABLE"));
    EXPECT_EQ(Doc().Texto().find("De otra tabla"), std::string::npos);
}

TEST_F(TablasDocumento, APlainTableHasNoHeaderAndNoTitle) {
    EstudioActual().Opciones.CabTab = "CAB";
    Doc().AbrirBloque(0);
    Doc().AgregarTablaHTML(Rejilla(2, 2), true, "T");
    Doc().CerrarBloque();
    // The "T" passed above adds no title object: the table is the only one.
    ASSERT_EQ(Doc().Objetos().size(), 1u);
    EXPECT_EQ(Doc().Texto().find("CAB"), std::string::npos);
    EXPECT_NE(Doc().Texto().find("<TABLE BORDER CELLSPACING"), std::string::npos);
    EXPECT_TRUE(vista_.frentes.empty());
}

}  // namespace
