/*
 * Checks the conversion between UTF-8 and Windows-1252, and the text functions that count, cut,
 * compare and change case by the characters of that code page. Every byte has a code point and
 * comes back unchanged, while a code point without a byte, or a malformed UTF-8 byte, is encoded
 * as a question mark and counted as lost. Tables of cases pair each input with its exact bytes and
 * its number of losses.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Built with push_back so that the zero byte is kept as part of the text.
std::string TodosLosBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

}  // namespace

TEST(Cp1252Test, EveryByteRoundTrips) {
    const std::string bytes = TodosLosBytes();
    const std::string utf8 = cp1252::Decode(bytes);
    // Length counts characters: the decoded text is longer than 256 bytes but holds one character
    // per original byte.
    EXPECT_EQ(cp1252::Length(utf8), 256u);
    std::size_t perdidos = 0;
    EXPECT_EQ(cp1252::Encode(utf8, &perdidos), bytes);
    EXPECT_EQ(perdidos, 0u);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(cp1252::ByteOf(cp1252::CodePointOf(static_cast<unsigned char>(b))), b) << b;
}

TEST(Cp1252Test, KnownCharacters) {
    struct Caso {
        unsigned char byte;
        char32_t cp;
    };
    // From 0xA0 up the byte equals the code point, as 0xE9 for é. Between 0x80 and 0x9F it mostly
    // doesn't: 0x80 is €, U+20AC.
    const Caso casos[] = {{0x41, U'A'}, {0x80, U'€'}, {0x8A, U'Š'}, {0x9F, U'Ÿ'}, {0xA0, 0xA0},
                          {0xE9, U'é'}, {0xFF, U'ÿ'}, {0x85, U'…'}, {0x96, U'–'}};
    for (const auto& c : casos) {
        EXPECT_EQ(cp1252::CodePointOf(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(cp1252::ByteOf(c.cp), c.byte) << int(c.byte);
    }
}

// These five bytes have no printable character, yet they must survive a decode and encode, so each
// maps to the code point of the same number.
TEST(Cp1252Test, UndefinedBytesMapToTheirControlCodes) {
    for (unsigned char b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(cp1252::CodePointOf(b), char32_t(b));
        std::string utf8 = cp1252::Decode(std::string(1, static_cast<char>(b)));
        std::string esperado;
        cp1252::AppendUtf8(esperado, b);
        EXPECT_EQ(utf8, esperado);
        EXPECT_EQ(cp1252::Encode(utf8), std::string(1, static_cast<char>(b)));
    }
    // The other C1 controls have no byte: their bytes hold the typographic characters.
    for (char32_t cp : {0x80, 0x85, 0x9F}) EXPECT_EQ(cp1252::ByteOf(cp), -1) << int(cp);
}

// The loss is counted per character, not per byte: the emoji takes four bytes and gives one
// question mark. A question mark already in the text is not a loss.
TEST(Cp1252Test, UnrepresentableCharactersBecomeQuestionMarks) {
    struct Caso {
        std::string utf8, bytes;
        std::size_t perdidos;
    };
    const Caso casos[] = {
        {"año", "a\xF1o", 0},
        {"日本語", "???", 3},
        {"a😀b", "a?b", 1},
        {"Ω€", "?\x80", 1},
        {"?", "?", 0},
    };
    for (const auto& c : casos) {
        std::size_t perdidos = 0;
        EXPECT_EQ(cp1252::Encode(c.utf8, &perdidos), c.bytes) << c.utf8;
        EXPECT_EQ(perdidos, c.perdidos) << c.utf8;
    }
    // The loss counter is optional.
    EXPECT_EQ(cp1252::Encode("日"), "?");
}

// Each malformed byte gives its own question mark and decoding resumes at the next byte, so in
// "\xC3(" the parenthesis is kept. Overlong forms, surrogates and values above U+10FFFF count as
// malformed throughout.
TEST(Cp1252Test, InvalidUtf8) {
    struct Caso {
        const char* nombre;
        std::string utf8;
        std::string bytes;
        std::size_t perdidos;
    };
    const Caso casos[] = {
        {"lone continuation", "a\x80z", "a?z", 1},
        {"truncated at end", "a\xC3", "a?", 1},
        {"truncated 3-byte", "\xE2\x82", "??", 2},
        {"bad continuation", "\xC3(", "?(", 1},
        {"overlong", "\xC0\xAF", "??", 2},
        {"surrogate", "\xED\xA0\x80", "???", 3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "????", 4},
        {"invalid lead", "\xFF", "?", 1},
    };
    for (const auto& c : casos) {
        std::size_t perdidos = 0;
        EXPECT_EQ(cp1252::Encode(c.utf8, &perdidos), c.bytes) << c.nombre;
        EXPECT_EQ(perdidos, c.perdidos) << c.nombre;
    }
}

TEST(Cp1252Test, NextCodePointAdvances) {
    // Characters of 1, 2, 3 and 4 bytes followed by a stray continuation byte. That last one must
    // still advance pos by one, or a loop over damaged text would never end.
    const std::string s = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80";
    std::size_t pos = 0;
    EXPECT_EQ(cp1252::NextCodePoint(s, pos), U'a');
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(cp1252::NextCodePoint(s, pos), U'é');
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(cp1252::NextCodePoint(s, pos), U'€');
    EXPECT_EQ(pos, 6u);
    EXPECT_EQ(cp1252::NextCodePoint(s, pos), U'😀');
    EXPECT_EQ(pos, 10u);
    EXPECT_EQ(cp1252::NextCodePoint(s, pos), U'\uFFFD');
    EXPECT_EQ(pos, 11u);
}

TEST(Cp1252Test, LengthAndLeftCountCharacters) {
    EXPECT_EQ(cp1252::Length(""), 0u);
    EXPECT_EQ(cp1252::Length("añ€"), 3u);
    EXPECT_EQ(cp1252::Length("a\xFF"), 2u);
    // The cut falls between characters: two of them are three bytes here, so ñ isn't split.
    EXPECT_EQ(cp1252::Left("añ€b", 2), "añ");
    EXPECT_EQ(cp1252::Left("añ", 10), "añ");
    EXPECT_EQ(cp1252::Left("añ", 0), "");
    // An ASCII run before, after or past the cut.
    EXPECT_EQ(cp1252::Length("abc€d\xFF" "e"), 7u);
    EXPECT_EQ(cp1252::Left("abc€d", 4), "abc€");
    EXPECT_EQ(cp1252::Left("abc€d", 2), "ab");
    EXPECT_EQ(cp1252::Left("abcd", 4), "abcd");
}

// The order is that of the code page bytes, not of Unicode: € is 0x80 and sorts before é, 0xE9,
// though its code point is higher.
TEST(Cp1252Test, CompareInCodePageOrder) {
    struct Caso {
        std::string a, b;
        int signo;
    };
    const Caso casos[] = {
        {"a", "b", -1}, {"b", "a", 1},  {"a", "a", 0},  {"", "", 0},    {"a", "ab", -1},
        {"z", "é", -1}, {"€", "a", 1},  {"€", "é", -1}, {"Z", "a", -1}, {"ab", "a", 1},
    };
    for (const auto& c : casos) {
        const int r = cp1252::Compare(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is promised.
        EXPECT_EQ((r > 0) - (r < 0), c.signo) << c.a << " " << c.b;
    }
}

// × and ÷ sit among the accented letters, 0x20 apart like a case pair, but must stay as they are;
// ß has no capital here. Accents still count when case is ignored.
TEST(Cp1252Test, CaseOfTheCodePageLetters) {
    EXPECT_EQ(cp1252::Upper("añoÿšœž é÷ß"), "AÑOŸŠŒŽ É÷ß");
    EXPECT_EQ(cp1252::Lower("AÑOŸŠŒŽ É×"), "añoÿšœž é×");
    EXPECT_TRUE(cp1252::EqualNoCase("Máximo", "MÁXIMO"));
    EXPECT_FALSE(cp1252::EqualNoCase("Maximo", "Máximo"));
    EXPECT_FALSE(cp1252::EqualNoCase("abc", "ab"));
    EXPECT_TRUE(cp1252::EqualNoCase("", ""));
}

TEST(Cp1252Test, AsciiPrefixStopsAtTheFirstHighByteOfAnyLength) {
    // Every length up to three words, with no high byte and with one at each place.
    for (std::size_t n = 0; n <= 24; ++n) {
        const std::string ascii(n, 'a');
        EXPECT_EQ(cp1252::AsciiPrefix(ascii), n) << n;
        // Moves a single high byte through each position, so the answer must be right both inside
        // a word and in the leftover bytes at the end.
        for (std::size_t alto = 0; alto < n; ++alto) {
            std::string t = ascii;
            t[alto] = '\xE9';
            EXPECT_EQ(cp1252::AsciiPrefix(t), alto) << n << " " << alto;
        }
    }
    // Only the bytes of the text count, not those beyond its end.
    const std::string mas = "abc\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9";
    EXPECT_EQ(cp1252::AsciiPrefix(std::string_view(mas).substr(0, 3)), 3u);
}
