/*
 * Checks the conversion between UTF-8 and code page 850 with the same rules as the Windows-1252
 * one: a lossless round trip for each byte, and a counted question mark for what cannot be
 * represented. The code page is tested only through Decode and Encode.
 */
#include "platform/Cp850.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Cp1252.h"

TEST(Cp850Test, EveryByteRoundTrips) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    const std::string utf8 = cp850::Decode(bytes);
    // Borrowed from cp1252 because it counts the characters of the UTF-8 text.
    EXPECT_EQ(cp1252::Length(utf8), 256u);
    std::size_t perdidos = 0;
    EXPECT_EQ(cp850::Encode(utf8, &perdidos), bytes);
    EXPECT_EQ(perdidos, 0u);
}

// If two bytes decoded to the same character, the set would be smaller and Encode could not
// restore both.
TEST(Cp850Test, HighBytesAreDistinct) {
    std::set<std::string> vistos;
    for (int b = 128; b < 256; ++b) vistos.insert(cp850::Decode(std::string(1, static_cast<char>(b))));
    EXPECT_EQ(vistos.size(), 128u);
}

TEST(Cp850Test, KnownCharacters) {
    struct Caso {
        unsigned char byte;
        const char* utf8;
    };
    // 0xFF is the no-break space, spelled as bytes because it would look like a plain space.
    const Caso casos[] = {{0x80, "Ç"}, {0x81, "ü"}, {0x82, "é"}, {0xA0, "á"}, {0xA4, "ñ"}, {0xA5, "Ñ"},
                          {0xA6, "ª"}, {0xA7, "º"}, {0xA8, "¿"}, {0xAD, "¡"}, {0xB5, "Á"}, {0xC4, "─"},
                          {0xD5, "ı"}, {0xE1, "ß"}, {0xF8, "°"}, {0xFF, "\xC2\xA0"}, {0x41, "A"}};
    for (const auto& c : casos) {
        EXPECT_EQ(cp850::Decode(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
        EXPECT_EQ(cp850::Encode(c.utf8), std::string(1, static_cast<char>(c.byte))) << c.utf8;
    }
}

TEST(Cp850Test, UnrepresentableAndInvalidBecomeQuestionMarks) {
    struct Caso {
        std::string utf8, bytes;
        std::size_t perdidos;
    };
    // € is lost here although Windows-1252 has it. The "\x80" case is malformed UTF-8 input, not
    // the code page byte for Ç.
    const Caso casos[] = {
        {"año", "a\xA4o", 0}, {"€", "?", 1}, {"a€ñ日", "a?\xA4?", 2}, {"x\xC3", "x?", 1}, {"\x80", "?", 1},
    };
    for (const auto& c : casos) {
        std::size_t perdidos = 0;
        EXPECT_EQ(cp850::Encode(c.utf8, &perdidos), c.bytes) << c.utf8;
        EXPECT_EQ(perdidos, c.perdidos) << c.utf8;
    }
}
