// "Unir varias variables" without its window: blocks added and cleared with
// their used area, the grid's settings text, the checks in their order and
// one join per block from left to right.
#include <string>
#include <vector>

#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "restructure/UnirVarVar.h"

namespace {

// Works on a grid in which each column is one join: its kind in the first row, its destination in
// the second and its sources below. Tests fill the grid through AnadirBloque, which proposes names
// and enlarges it, or cell by cell through Bloque. Aceptar then checks the used blocks and joins
// them in one go. SetUp supplies two variables with a common name prefix, one that shares none and
// one of a type that cannot be joined.
class UnirVarVar : public TransformPrueba {
protected:
    void SetUp() override {
        TransformPrueba::SetUp();
        p1_ = Variable("MARCA1", 1);
        p2_ = Variable("MARCA2", 1);
        Valores(p1_, {"1", "2", ""});
        Valores(p2_, {"3", "2", "-"});
        // Type 13 is not accepted as a source: alone it makes AnadirBloque fail, and among others
        // it is left out.
        suma_ = Variable("TOTAL", 13);
        otra_ = Variable("ZONA", 2);
        Valores(otra_, {"4;5", "", "&"});
    }
    // Kind, destination and sources of each block, as the grid holds them.
    static void Bloque(TUnirVarVar& u, int c, const std::string& tipo, const std::string& destino,
                       const std::vector<std::string>& fuentes) {
        u.FijarCelda(c, kFilaTipo, tipo);
        u.FijarCelda(c, kFilaDestino, destino);
        // Rows follow the position in the list, so an empty name leaves a real gap in the column,
        // as the $EXC block needs.
        for (std::size_t k = 0; k < fuentes.size(); ++k) u.FijarCelda(c, kPrimeraFuente + static_cast<int>(k), fuentes[k]);
    }
    int p1_ = -1, p2_ = -1, suma_ = -1, otra_ = -1;
};

TEST_F(UnirVarVar, AddingABlockFillsTheColumnProposesADestinationAndGrowsTheGrid) {
    TUnirVarVar u;
    EXPECT_EQ(u.Columnas(), 7);
    EXPECT_EQ(u.Filas(), 8);
    // Sources cannot start in the destination row or the kind row, and a list with nothing
    // joinable is refused too. None of the three attempts may mark the column as used.
    EXPECT_FALSE(u.AnadirBloque(0, kFilaDestino, {p1_, p2_}));
    EXPECT_FALSE(u.AnadirBloque(0, kFilaTipo, {p1_, p2_}));
    EXPECT_FALSE(u.AnadirBloque(0, 2, {suma_}));
    EXPECT_FALSE(u.Usada(0));

    ASSERT_TRUE(u.AnadirBloque(0, 2, {p2_, suma_, p1_}));
    // The proposal is $UN, the sources' common prefix MARCA, and the column number.
    EXPECT_EQ(u.Celda(0, kFilaDestino), "$UNMARCA_0");
    EXPECT_EQ(u.Celda(0, 2), "MARCA2");
    // TOTAL stood between the two in the list but leaves no empty row, so the sources fill rows 2
    // and 3.
    EXPECT_EQ(u.Celda(0, 3), "MARCA1");
    EXPECT_EQ(u.UltimaColumna(), 0);
    EXPECT_EQ(u.UltimaFila(), 3);
    // A used block without a kind stops the next one.
    EXPECT_FALSE(u.AnadirBloque(1, 2, {p1_, otra_}));
    EXPECT_EQ(Errores().back(), "Unir varias variables|Tipo incorrecto");
    u.FijarCelda(0, kFilaTipo, "Acumulación de valores");
    ASSERT_TRUE(u.AnadirBloque(6, 7, {p1_, otra_}));
    // MARCA1 and ZONA share no prefix, so the proposal falls back to $UNIR_ and the column.
    EXPECT_EQ(u.Celda(6, kFilaDestino), "$UNIR_6");
    // The grid keeps one spare line past the used area: column 6 in use needs 8 columns, and row 8
    // in use needs 10 rows.
    EXPECT_EQ(u.Columnas(), 8);
    EXPECT_EQ(u.Filas(), 10);
    EXPECT_EQ(u.UltimaColumna(), 6);
    EXPECT_EQ(u.UltimaFila(), 8);

    // Clearing the last block's variables brings the used area back to the first.
    u.Limpiar(5, 0, 7, 9);
    EXPECT_FALSE(u.Usada(6));
    // The cleared area covers the destination row too, but the name stays. A block counts as used
    // by its sources, not by its destination.
    EXPECT_EQ(u.Celda(6, kFilaDestino), "$UNIR_6");
    EXPECT_EQ(u.UltimaColumna(), 0);
    EXPECT_EQ(u.UltimaFila(), 3);
    // Letters are compared without regard to case, and the prefix is spelled as in the first name.
    EXPECT_EQ(PrefijoComun({"pReg1", "PREG2", "Preg"}), "pReg");
    EXPECT_EQ(PrefijoComun({"EDAD"}), "EDAD");
}

// Some cases hold more than one fault to fix the order: in the first, block 2 has no destination
// and a single source, yet the repeated name in block 1 is reported. Destinations are also
// compared between blocks, so D1 can be neither a second destination nor a later source although
// it does not exist yet.
TEST_F(UnirVarVar, ChecksRunInTheirOrderOverTheUsedBlocks) {
    struct Caso {
        std::vector<std::vector<std::string>> bloques;  // destination then sources
        std::string error;
    } casos[] = {
        {{{"D1", "MARCA1", "MARCA2", "MARCA1"}, {"", "ZONA"}}, "Variable repetida MARCA1 en la columna 1"},
        {{{"D1", "MARCA1", "MARCA2"}, {"D2", "MARCA1"}, {"D3", "MARCA1", "ZONA"}},
         "Al menos deben haber dos variables a unir"},
        {{{"D1", "MARCA1", "MARCA2"}, {"", "MARCA1", "ZONA"}}, "Debe definir la variable destino"},
        {{{"D1", "MARCA1", "MARCA2"}, {"ZONA", "MARCA1", "MARCA2"}}, "La variable destino debe ser nueva ZONA"},
        {{{"D1", "MARCA1", "MARCA2"}, {"D1", "MARCA1", "ZONA"}}, "La variable destino debe ser nueva D1"},
        {{{"D1", "MARCA1", "MARCA2"}, {"D2", "D1", "ZONA"}}, "La variable destino no puede ser una variable a unir"},
    };
    for (const Caso& c : casos) {
        TUnirVarVar u;
        for (std::size_t b = 0; b < c.bloques.size(); ++b) {
            const auto& bloque = c.bloques[b];
            // All blocks get a valid kind, so the kind check cannot hide the fault under test.
            Bloque(u, static_cast<int>(b), "Acumulación de valores", bloque[0], {bloque.begin() + 1, bloque.end()});
        }
        EXPECT_FALSE(u.Aceptar()) << c.error;
        EXPECT_EQ(Errores().back(), "Unir varias variables|" + c.error);
        EXPECT_EQ(NumVariables(), 4);
    }
}

TEST_F(UnirVarVar, EachBlockJoinsLeftToRightAndAnUnknownKindIsPassedOver) {
    TUnirVarVar u;
    Bloque(u, 0, "Acumulación de valores", "$ACU", {"MARCA1", "MARCA2"});
    Bloque(u, 1, "Coincidencias de valores", "$NO", {"MARCA1", "MARCA2"});
    Bloque(u, 2, "Exclusión de valores", "$EXC", {"ZONA", "", "MARCA1"});
    ASSERT_TRUE(u.Aceptar());
    // The second block's kind is not one the request knows. It creates nothing, but the accept
    // still succeeds and the third block is joined.
    EXPECT_EQ(IndiceVariable("$NO"), -1);
    // By record: 1 and 3 give 1;3, 2 twice gives a single 2, and a blank with - gives -.
    EXPECT_EQ(Columna(IndiceVariable("$ACU")), (std::vector<std::string>{"1;3", "2", "-"}));
    EXPECT_EQ(Columna(IndiceVariable("$EXC")), (std::vector<std::string>{"4;5", "", "&"}));
    // One entry covers the whole grid, not one per block.
    ASSERT_EQ(historico_->Acciones().size(), 1U);
    EXPECT_EQ(historico_->Acciones()[0].codigo, 104);
}

TEST_F(UnirVarVar, TheGridReloadsWithItsSizeAndCells) {
    TUnirVarVar u;
    ASSERT_TRUE(u.AnadirBloque(6, 8, {p1_, p2_}));
    u.FijarCelda(6, kFilaTipo, "Ampliar 1ª variable");
    const std::string texto = u.Texto();
    EXPECT_EQ(texto.substr(0, 30), "Unir varias variables\n\nMatriz\n");
    // A text line is one grid column with a tab after each cell. Six empty cells, rows 2 to 7,
    // come before MARCA1, and the spare row gives the last one.
    EXPECT_NE(texto.find("\nAmpliar 1ª variable\t$UNMARCA_6\t\t\t\t\t\t\tMARCA1\tMARCA2\t\t\n"), std::string::npos);

    TUnirVarVar leido;
    LectorParametros l;
    l.AbrirTexto(texto);
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Columnas(), 8);
    EXPECT_EQ(leido.Filas(), 11);
    EXPECT_EQ(leido.Texto(), texto);
    EXPECT_TRUE(leido.Usada(6));
    EXPECT_EQ(leido.UltimaColumna(), 6);

    LectorParametros corto;
    // The heading may carry more text after it. A small matrix brings the grid back to its minimum
    // of 7 by 8 and drops the earlier cells; asking for row 8, now outside, gives an empty text.
    corto.AbrirTexto("Unir varias variables (copia)\nMatriz\nExclusión de valores\tD\tA\tB\t\n");
    ASSERT_TRUE(leido.Leer(corto));
    EXPECT_EQ(leido.Columnas(), 7);
    EXPECT_EQ(leido.Filas(), 8);
    EXPECT_EQ(leido.Celda(0, 3), "B");
    EXPECT_EQ(leido.Celda(6, 8), "");

    LectorParametros ajeno;
    ajeno.AbrirTexto("Unir variables\n");
    EXPECT_FALSE(leido.Leer(ajeno));
    EXPECT_EQ(Errores().back(), "Unir varias variables|El fichero no contiene información sobre unir variables");
    // The refused text has not disturbed the grid loaded just before.
    EXPECT_EQ(leido.Celda(0, 3), "B");
}

}  // namespace
