#include "model/Recortes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

std::string_view SinFinalesByteAByte(std::string_view t) {
    while (!t.empty() && static_cast<unsigned char>(t.back()) < 33) t.remove_suffix(1);
    return t;
}

}  // namespace

TEST(RecortesTest, TrailingCharactersBelow33GoWhateverTheBytesAroundThem) {
    // Bytes on both sides of 33 and of 128, at every place of texts up to three words long.
    const std::string bytes("\x00\x09\x1F\x20\x21" "a\x7F\x80\x9F\xA0\xA1\xE1\xFF", 13);
    std::mt19937 azar(20261229);
    std::uniform_int_distribution<std::size_t> cual(0, bytes.size() - 1);
    for (std::size_t largo = 0; largo <= 24; ++largo) {
        for (int vuelta = 0; vuelta < 400; ++vuelta) {
            std::string t(largo, ' ');
            // Mostly blanks at the end, so that whole words of them are met.
            for (std::size_t i = 0; i < largo; ++i) t[i] = i + 10 > largo && vuelta % 2 == 0 ? ' ' : bytes[cual(azar)];
            ASSERT_EQ(SinBlancosFinales(t), SinFinalesByteAByte(t)) << largo << " " << vuelta;
            ASSERT_EQ(SinBlancos(t).size() <= SinBlancosFinales(t).size(), true);
        }
    }
    EXPECT_EQ(SinBlancosFinales("Respuesta 1         "), "Respuesta 1");
    EXPECT_EQ(SinBlancos("  \t x \r\n"), "x");
}
