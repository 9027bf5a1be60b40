// Retyping heading cells: which cells open the editor, what it opens with,
// and the text an edit writes.
#include <gtest/gtest.h>

#include "model/CeldaTabla.h"
#include "tables/EdicionCelda.h"

namespace {

TEST(EdicionCelda, OnlyHeadingsOpenAndNeverTheTotalsOfACrossTable) {
    struct Caso {
        int tipo;
        bool sinTotal;
        int columnasFijas;
        int filasFijas;
        int columna;
        int fila;
        bool editable;
    };
    const Caso casos[] = {
        {2, false, 2, 3, 0, 4, true},    // stub label
        {2, false, 2, 3, 2, 1, true},    // column label
        {2, false, 2, 3, 1, 4, false},   // total column
        {2, false, 2, 3, 2, 2, false},   // base row
        {2, false, 2, 3, 3, 5, false},   // body
        {3, true, 1, 3, 0, 4, true},     // without total column the stub is the last fixed column
        {3, true, 1, 3, 2, 2, true},     // and the base row opens
        {0, false, 1, 3, 1, 2, true},    // marginal: every heading
        {1, false, 1, 3, 1, 4, false},   // marginal body
        {2, false, 2, 3, 9, 1, false},   // outside the grid
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CeldaEditable(c.tipo, c.sinTotal, c.columnasFijas, c.filasFijas, 4, 7, c.columna, c.fila),
                  c.editable)
            << c.tipo << " " << c.columna << "," << c.fila;
}

TEST(EdicionCelda, TheEditKeepsThePrefixOrWritesF) {
    EXPECT_EQ(TextoEditado("NFTítulo", "  Nuevo título \n"), "NFNuevo título");
    EXPECT_EQ(TextoEditado("TA00000NDF45%", "46%"), "TA00000NDF46%");
    // Without a prefix the typed text gets "F", so it never loses letters.
    EXPECT_EQ(TextoEditado("", "Fecha"), "FFecha");
    EXPECT_EQ(ContenidoCelda(TextoEditado("", "Fecha")), "Fecha");
    EXPECT_EQ(TextoEditado("Total Fumadores", "Fumadores"), "FFumadores");
    EXPECT_EQ(TextoEditado("NFTotal\rMuestra", "Total\r\nMuestra real"), "NFTotal\rMuestra real");
}

TEST(EdicionCelda, TheEditorOpensWithTheContentLinesTrimmed) {
    EXPECT_EQ(LineasEdicion("NF Total \r Muestra real "), (std::vector<std::string>{"Total", "Muestra real"}));
    EXPECT_TRUE(LineasEdicion("").empty());
    EXPECT_EQ(LineasEdicion("DF12"), (std::vector<std::string>{"12"}));
}

}  // namespace
