#pragma once
// Windows-1252, the code page of every byte format: texts are UTF-8 in memory and
// Windows-1252 in files. The five bytes that Windows-1252 leaves undefined map to
// U+0081, U+008D, U+008F, U+0090 and U+009D and back, so every byte round-trips.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace cp1252 {

// Windows-1252 bytes to UTF-8.
std::string Decode(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. A character the code page cannot hold, or a byte
// that is not valid UTF-8, becomes "?" and counts in *lost.
std::string Encode(std::string_view utf8, std::size_t* lost = nullptr);

// The Windows-1252 byte of one code point, or -1 when it has none.
int ByteOf(char32_t codePoint);
char32_t CodePointOf(unsigned char byte);

// Characters of a UTF-8 text as Windows-1252 counts them (one per code point).
std::size_t Length(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string Left(std::string_view utf8, std::size_t n);

// Byte order of the Windows-1252 forms: <0, 0 or >0.
int Compare(std::string_view utf8a, std::string_view utf8b);

// Upper and lower case of the Windows-1252 letters (ASCII and the accented ones).
std::string Upper(std::string_view utf8);
std::string Lower(std::string_view utf8);
bool EqualNoCase(std::string_view utf8a, std::string_view utf8b);

// The length of the leading run of ASCII bytes, found eight at a time (the
// tail by words that overlap what was seen, never by a byte-wise copy).
inline std::size_t AsciiPrefix(std::string_view bytes) {
    const auto noHighBit = [p = bytes.data()](std::size_t from, auto word) {
        std::memcpy(&word, p + from, sizeof word);
        return (word & static_cast<decltype(word)>(0x8080808080808080ULL)) == 0;
    };
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i + 8 <= n && noHighBit(i, std::uint64_t{})) i += 8;
    if (i == n) return n;
    if (i + 8 > n) {
        // Fewer than eight bytes are left unseen.
        if (n >= 8 && noHighBit(n - 8, std::uint64_t{})) return n;
        if (n >= 4 && n < 8 && noHighBit(0, std::uint32_t{}) && noHighBit(n - 4, std::uint32_t{})) return n;
    }
    while (i < n && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

// The UTF-8 byte order mark; a writer whose text starts with one puts another
// before it, since the reader drops the first.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The text of a text file: UTF-8 (less one byte order mark) when the bytes are
// valid UTF-8, Windows-1252 otherwise.
bool IsValidUtf8(std::string_view bytes);
std::string DecodeTextFile(std::string_view bytes);

// The loops of any single-byte code page, given its two maps.
using CodePointOfByte = char32_t (*)(unsigned char byte);
using ByteOfCodePoint = int (*)(char32_t codePoint);
std::string DecodeSingleByte(std::string_view bytes, CodePointOfByte map);
std::string EncodeSingleByte(std::string_view utf8, ByteOfCodePoint map, std::size_t* lost);

// One code point from UTF-8 at pos, which moves past it; an invalid byte gives
// U+FFFD and moves one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace cp1252
