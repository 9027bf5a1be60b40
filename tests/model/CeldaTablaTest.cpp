// Style prefixes of table cell texts: which texts carry one, what it says,
// and what copies see of a cell.
#include <gtest/gtest.h>

#include "model/CeldaTabla.h"

namespace {

TEST(CeldaTabla, APrefixIsARunOfCodeLettersEndingAtTheFirstF) {
    struct Caso {
        const char* texto;
        const char* contenido;
        AlineacionCelda alineacion;
        bool negrita;
    };
    // N gives bold, D right and C centre; when two alignments meet, as in "DCFx", the later one
    // wins. Without an F, as in "NDX", the text is all content and the style keeps its defaults. A
    // lone F is a prefix in "FFumadores" but not in "Frecuencia", which stays whole.
    const Caso casos[] = {
        {"NDF123", "123", AlineacionCelda::Derecha, true},
        {"DF12%", "12%", AlineacionCelda::Derecha, false},
        {"F", "", AlineacionCelda::Izquierda, false},
        {"CNFTítulo", "Título", AlineacionCelda::Centro, true},
        {"DCFx", "x", AlineacionCelda::Centro, false},
        // Labels that merely contain an "F" keep every letter.
        {"FFumadores", "Fumadores", AlineacionCelda::Izquierda, false},
        {"Total Fumadores", "Total Fumadores", AlineacionCelda::Izquierda, false},
        {"Frecuencia", "Frecuencia", AlineacionCelda::Izquierda, false},
        {"NDFFrecuencia", "Frecuencia", AlineacionCelda::Derecha, true},
        {"sin prefijo", "sin prefijo", AlineacionCelda::Izquierda, false},
        {"NDX", "NDX", AlineacionCelda::Izquierda, false},
        {"", "", AlineacionCelda::Izquierda, false},
    };
    for (const Caso& c : casos) {
        const EstiloCelda e = LeerEstiloCelda(c.texto);
        EXPECT_EQ(ContenidoCelda(c.texto), c.contenido) << c.texto;
        EXPECT_EQ(e.alineacion, c.alineacion) << c.texto;
        EXPECT_EQ(e.negrita, c.negrita) << c.texto;
    }
}

TEST(CeldaTabla, ColoursTakeSixHexDigitsThatNeverEndThePrefix) {
    // T takes the six digits A00000, which is 160, 0, 0; the letters N, D and F after them are
    // read as codes again.
    const EstiloCelda rojo = LeerEstiloCelda("TA00000NDF45%");
    EXPECT_EQ(rojo.colorTexto, ColorCelda(160, 0, 0));
    EXPECT_TRUE(rojo.negrita);
    EXPECT_EQ(rojo.alineacion, AlineacionCelda::Derecha);
    EXPECT_EQ(ContenidoCelda("TA00000NDF45%"), "45%");

    // The six F digits after R belong to the colour and only the eighth character ends the prefix,
    // so its length is 8 and no content remains.
    const EstiloCelda blanco = LeerEstiloCelda("RFFFFFFF");
    EXPECT_EQ(blanco.colorFondo, ColorCelda(255, 255, 255));
    EXPECT_EQ(blanco.largoPrefijo, 8u);
    EXPECT_EQ(ContenidoCelda("RFFFFFFF"), "");

    // A colour without its six digits is no prefix: the text is content whole.
    EXPECT_EQ(ContenidoCelda("TA0F"), "TA0F");
    EXPECT_TRUE(LeerEstiloCelda("KNDF1").fondoFijo);
    EXPECT_TRUE(LeerEstiloCelda("UF1").cursiva);
}

TEST(CeldaTabla, CopiesDropThePrefixAndKeepAThousandCharacters) {
    // The limit applies after the prefix is dropped: cutting the whole text at 1000 first would
    // leave 998 characters.
    EXPECT_EQ(ContenidoCopiado("NF" + std::string(1200, 'x')).size(), 1000u);
    EXPECT_EQ(ContenidoCopiado("NFTotal"), "Total");
}

}  // namespace
