// The editing of the definition grids: pastes led by separators or in
// reading order, moves that wrap, row deletion and the blank last row.
#include <gtest/gtest.h>

#include "variables/RejillaDefinicion.h"

namespace {

// A grid without numbering. Its columns hold up to 128 and 1024 characters, and a row is complete
// when both are filled.
TRejillaDefinicion Bases() {
    return TRejillaDefinicion({"Texto de la base", "Condición de la base"}, false, {128, 1024}, FilaConColumnas({0, 1}));
}

// Here column 0 holds the row number and is not typed into, so only columns 1 and 2 count for
// completing a row.
TRejillaDefinicion Numerada() {
    return TRejillaDefinicion({"", "Nombre", "Texto"}, true, {0, 255, 1024}, FilaConColumnas({1, 2}));
}

// A selection of one cell, with both corners the same. The order is column, row, column, row.
SeleccionRejilla Celda(int c, int f) { return {c, f, c, f}; }

std::vector<std::string> Fila(const TRejillaDefinicion& r, int f) {
    std::vector<std::string> fila;
    for (int c = 0; c < r.Columnas(); ++c) fila.push_back(r.Celda(c, f));
    return fila;
}

TEST(DefinitionGrid, PiecesAreRunsOfPrintableCharactersAndRememberWhatEndedThem) {
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the c of "cuatro" is one. The two tabs in a row end a single piece, so there are four
    // pieces and none is empty.
    const std::vector<TrozoPegado> t = TrozosPegado("uno\t\tdos\r\ntres\x01" "cuatro");
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].texto, "uno");
    EXPECT_EQ(t[0].separador, '\t');
    EXPECT_EQ(t[1].separador, '\r');
    EXPECT_EQ(t[2].separador, '\x01');
    EXPECT_EQ(t[3].separador, '\0');
    // In UTF-8 the ñ takes two bytes, so these four characters are five bytes long.
    EXPECT_EQ(CortarTexto("añoañoaño", 4), "añoa") << "a limit counts characters, not bytes";
}

TEST(DefinitionGrid, TwoColumnsOfSeveralLinesFillARowEachIntoTheBlankRow) {
    TRejillaDefinicion r = Bases();
    // The empty grid has only its blank row 1. Each completed row appends another, and that is
    // where the next line of the paste goes.
    r.PegarPorSeparadores("HOMBRES\tSEXO=1\r\nMUJERES\tSEXO=2\r\nJOVENES\tEDAD<30\r\n", Celda(0, 1));
    EXPECT_EQ(r.NumDefiniciones(), 3);
    EXPECT_EQ(Fila(r, 3), (std::vector<std::string>{"JOVENES", "EDAD<30"}));
    EXPECT_EQ(Fila(r, 4), (std::vector<std::string>{"", ""})) << "a blank row always stays last";
    EXPECT_EQ(r.Columna(), 0);
    EXPECT_EQ(r.Fila(), 1);
}

TEST(DefinitionGrid, OneColumnOfNamesStopsAfterTheFirstBecauseNoRowIsAppended) {
    TRejillaDefinicion r = Bases();
    // Row 1 gets a name but no condition, so it is not complete and no row follows it. DOS and
    // TRES have nowhere to go and are dropped.
    r.PegarPorSeparadores("UNO\r\nDOS\r\nTRES\r\n", Celda(0, 1));
    EXPECT_EQ(r.NumDefiniciones(), 0);
    EXPECT_EQ(r.Celda(0, 1), "UNO");
    // The heading row counts too: heading plus blank row.
    EXPECT_EQ(r.Filas(), 2);
}

TEST(DefinitionGrid, ABlockIsFilledRowByRowWhateverTheSeparators) {
    TRejillaDefinicion r = Bases();
    r.Cargar({{"A", "X=1"}, {"B", "X=2"}, {"C", "X=3"}});
    // The selection covers columns 0 to 1 of rows 1 to 2, four cells for five pieces. N3 is left
    // over and does not spill into row 3.
    r.PegarPorSeparadores("N1\r\nC1\tN2\tC2\tN3", {0, 1, 1, 2});
    EXPECT_EQ(Fila(r, 1), (std::vector<std::string>{"N1", "C1"}));
    EXPECT_EQ(Fila(r, 2), (std::vector<std::string>{"N2", "C2"}));
    EXPECT_EQ(Fila(r, 3), (std::vector<std::string>{"C", "X=3"})) << "the block ends at its last row";
}

TEST(DefinitionGrid, PastedPiecesAreCutToTheColumnsLimit) {
    TRejillaDefinicion r = Bases();
    r.PegarPorSeparadores(std::string(200, 'N') + "\t" + std::string(1100, 'C') + "\r\n", Celda(0, 1));
    EXPECT_EQ(r.Celda(0, 1).size(), 128u);
    EXPECT_EQ(r.Celda(1, 1).size(), 1024u);
}

TEST(DefinitionGrid, AReadingOrderPasteStartsAtTheFirstColumnAndNumbersCompletedRows) {
    TRejillaDefinicion r = Numerada();
    // The current cell is in column 2, yet the paste begins at column 1 of that row.
    r.FijarActual(2, 1);
    r.PegarSeguido("Edad\t\tJovenes\r\nRenta\tAlta\r\n");
    EXPECT_EQ(Fila(r, 1), (std::vector<std::string>{"1", "Edad", "Jovenes"})) << "an empty value is not kept";
    EXPECT_EQ(Fila(r, 2), (std::vector<std::string>{"2", "Renta", "Alta"}));
    EXPECT_EQ(r.NumDefiniciones(), 2);
    // The position ends on the new blank row, ready for more input.
    EXPECT_EQ(r.Fila(), 3);
    EXPECT_EQ(r.Columna(), 1);
}

TEST(DefinitionGrid, MovesWrapAtTheEdgesOfARowAndStayWithinTheRows) {
    struct Caso {
        bool numerada;
        int columna, fila, paso, pasoFila;
        int columnaEsperada, filaEsperada;
    };
    // With one definition loaded, row 1 is full and row 2 is blank. Stepping right from the last
    // column goes to the first of the next row. Stepping left from the first cell of row 1 wraps
    // to the last column but stays in row 1, clear of the heading. The numbered grid skips column
    // 0, and five rows down from row 2 stays at row 2.
    const Caso casos[] = {
        {false, 1, 1, 1, 0, 0, 2}, {false, 0, 2, -1, 0, 1, 1}, {false, 0, 1, -1, 0, 1, 1},
        {true, 2, 1, 1, 0, 1, 2},  {true, 1, 2, -1, 0, 2, 1},  {true, 1, 2, 0, 5, 1, 2},
    };
    for (const Caso& c : casos) {
        TRejillaDefinicion r = c.numerada ? Numerada() : Bases();
        r.Cargar({{"A", "B"}});
        r.FijarActual(c.columna, c.fila);
        r.Mover(c.paso, c.pasoFila);
        EXPECT_EQ(r.Columna(), c.columnaEsperada) << c.columna << "," << c.fila << " +" << c.paso;
        EXPECT_EQ(r.Fila(), c.filaEsperada) << c.columna << "," << c.fila << " +" << c.paso;
    }
}

TEST(DefinitionGrid, DeletingRowsKeepsTheBlankRowAndNumbersAgain) {
    TRejillaDefinicion r = Numerada();
    r.Cargar({{"A", "a"}, {"B", "b"}, {"C", "c"}, {"D", "d"}});
    // B and C go, and D moves up from row 4 to row 2 and takes that number.
    EXPECT_EQ(r.BorrarFilas(2, 3), 2);
    EXPECT_EQ(Fila(r, 2), (std::vector<std::string>{"2", "D", "d"}));
    EXPECT_EQ(r.BorrarFilas(1, r.UltimaFila()), 2) << "a range reaching the blank row stops above it";
    EXPECT_EQ(r.Filas(), 2);
    // A name alone does not complete the row, so the count stays at 2. The true from the next
    // Guardar reports that the row has just been completed.
    r.Guardar(1, 1, "Nuevo");
    EXPECT_EQ(r.Filas(), 2);
    EXPECT_TRUE(r.Guardar(2, 1, "texto")) << "a complete last row gets a blank row after it";
    EXPECT_EQ(Fila(r, 1), (std::vector<std::string>{"1", "Nuevo", "texto"}));
}

TEST(DefinitionGrid, RowsMoveAndInsertWithTheirCells) {
    TRejillaDefinicion r = Numerada();
    r.Cargar({{"A", "a"}, {"B", "b"}, {"C", "c"}});
    // The row is taken out and put back at its new place, giving C, A, B, and the numbers follow
    // the position.
    r.MoverFila(3, 1);
    EXPECT_EQ(Fila(r, 1), (std::vector<std::string>{"1", "C", "c"}));
    EXPECT_EQ(Fila(r, 3), (std::vector<std::string>{"3", "B", "b"}));
    // Inserting at the blank row pushes it down, so the new definition becomes the last one, at
    // row 4.
    r.InsertarFila(r.UltimaFila(), {"D", "d"});
    EXPECT_EQ(Fila(r, 4), (std::vector<std::string>{"4", "D", "d"}));
    // The search in column 1 ignores case, finding "D" for "d". With 4 as the third argument, the
    // match in row 4 is passed over, so a row being edited does not clash with itself.
    EXPECT_EQ(r.BuscarEnColumna(1, "d"), 4);
    EXPECT_EQ(r.BuscarEnColumna(1, "d", 4), -1);
}

}  // namespace
