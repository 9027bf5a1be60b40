/*
 * Converts text between single-byte code pages and UTF-8, and measures, cuts, compares and changes
 * the case of UTF-8 text by code point. Non-ASCII input goes through NextCodePoint, which moves
 * the caller's position at least one byte, so the loops end even on malformed text. What it
 * returns is then mapped by ByteOf, by a case map or by a map the caller passes in. Leading ASCII
 * is mostly handled apart, because there one byte is one character. The functions keep no state
 * between calls.
 */
#include "platform/Cp1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace cp1252 {
namespace {

// 0x80..0x9F; the undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// 0xF7 (the division sign) is left out because 32 below it is 0xD7, the multiplication sign, not a
// letter. 0xFF would land on 0xDF, so it goes through the switch to U+0178. Letters with no
// capital in the code page, such as 0xDF, come back unchanged.
char32_t UpperCodePoint(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 32;
    switch (c) {
        case 0x0161: return 0x0160;
        case 0x0153: return 0x0152;
        case 0x017E: return 0x017D;
        case 0x00FF: return 0x0178;
        default: return c;
    }
}

// The inverse of UpperCodePoint, so a pair added to one switch needs its mirror in the other. 0xDF
// stays outside the range, since adding 32 would turn it into 0xFF.
char32_t LowerCodePoint(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
    switch (c) {
        case 0x0160: return 0x0161;
        case 0x0152: return 0x0153;
        case 0x017D: return 0x017E;
        case 0x0178: return 0x00FF;
        default: return c;
    }
}

// The length of the leading ASCII run: one character per byte.
std::size_t PrefijoAscii(std::string_view utf8) {
    std::size_t pos = 0;
    while (pos < utf8.size() && static_cast<unsigned char>(utf8[pos]) < 0x80) ++pos;
    return pos;
}

// desde is 'a' to upper-case the ASCII letters and 'A' to lower-case them, as f does.
template <typename F>
std::string MapCodePoints(std::string_view utf8, F f, char desde) {
    // The leading ASCII run (the whole text, most often) is mapped in place after one copy.
    std::string out(utf8);
    std::size_t pos = 0;
    for (; pos < out.size(); ++pos) {
        const auto b = static_cast<unsigned char>(out[pos]);
        if (b >= 0x80) break;
        // The cast wraps negative differences to large values, so one comparison tests both ends
        // of the range. With 'a', the byte 0x5B gives 250 and is left alone, while 0x61 gives 0
        // and becomes 0x41.
        if (static_cast<unsigned char>(b - desde) < 26) out[pos] = static_cast<char>(b ^ 0x20);
    }
    if (pos == utf8.size()) return out;
    // Drops the unmapped tail that came with the copy; the loop below appends it again, mapped. It
    // reads from utf8, not from out, so the output may change length: a malformed byte becomes the
    // three bytes of U+FFFD.
    out.resize(pos);
    while (pos < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(f(b)));
            ++pos;
        } else {
            AppendUtf8(out, f(NextCodePoint(utf8, pos)));
        }
    }
    return out;
}

}  // namespace

char32_t CodePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

// The result is an int so that -1 stays apart from the 256 byte values. U+20AC is found at index 0
// of the table and gives 0x80, while U+0080 itself is not in the table and gives -1.
int ByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

// Needs pos < s.size(), as the first byte is read unchecked. For E2 82 AC, cp starts as 0x02,
// becomes 0x82 and then 0x20AC, and pos moves by 3.
char32_t NextCodePoint(std::string_view s, std::size_t& pos) {
    unsigned char b0 = static_cast<unsigned char>(s[pos]);
    int extra;
    char32_t cp;
    if (b0 < 0x80) { ++pos; return b0; }
    if ((b0 & 0xE0) == 0xC0) { extra = 1; cp = b0 & 0x1F; }
    else if ((b0 & 0xF0) == 0xE0) { extra = 2; cp = b0 & 0x0F; }
    else if ((b0 & 0xF8) == 0xF0) { extra = 3; cp = b0 & 0x07; }
    else { ++pos; return 0xFFFD; }
    // pos + extra is the index of the last byte needed, so this catches a sequence cut off by the
    // end of the text. Only one byte is skipped here and in the other failures, so a good
    // character right after a broken lead byte is still read.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) { ++pos; return 0xFFFD; }
    for (int i = 1; i <= extra; ++i) {
        unsigned char b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) { ++pos; return 0xFFFD; }
        cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written in more bytes than they need, surrogates and values above the Unicode
    // limit. C0 80 decodes to 0, below the minimum of 0x80 for two bytes, so it fails.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { ++pos; return 0xFFFD; }
    pos += extra + 1;
    return cp;
}

// Does not check cp; the caller must pass a valid code point. U+00E9 takes the second branch: 0xE9
// >> 6 is 3, giving C3, and the low six bits 0x29 give A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The map is asked only about bytes from 0x80 up, so it suits code pages whose lower half is
// ASCII.
std::string DecodeSingleByte(std::string_view bytes, CodePointOfByte map) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x80) out.push_back(c);
        else AppendUtf8(out, map(b));
    }
    return out;
}

std::string EncodeSingleByte(std::string_view utf8, ByteOfCodePoint map, std::size_t* lost) {
    // The leading ASCII run (the whole text, most often) is its own bytes, copied at once.
    std::size_t pos = PrefijoAscii(utf8);
    std::string out(utf8.substr(0, pos));
    if (pos == utf8.size()) return out;
    // Enough for the whole result: each step consumes at least one byte of UTF-8 and writes
    // exactly one.
    out.reserve(utf8.size());
    while (pos < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[pos]);
        if (b < 0x80) { out.push_back(static_cast<char>(b)); ++pos; continue; }
        int byte = map(NextCodePoint(utf8, pos));
        if (byte < 0) {
            out.push_back('?');
            if (lost) ++*lost;
        } else {
            out.push_back(static_cast<char>(byte));
        }
    }
    return out;
}

std::string Decode(std::string_view bytes) { return DecodeSingleByte(bytes, CodePointOf); }

std::string Encode(std::string_view utf8, std::size_t* lost) { return EncodeSingleByte(utf8, ByteOf, lost); }

std::size_t Length(std::string_view utf8) {
    std::size_t pos = PrefijoAscii(utf8);
    std::size_t n = pos;
    while (pos < utf8.size()) {
        NextCodePoint(utf8, pos);
        ++n;
    }
    return n;
}

std::string Left(std::string_view utf8, std::size_t n) {
    // Only the first n bytes can hold the first n characters' ASCII run.
    std::size_t pos = PrefijoAscii(utf8.substr(0, std::min(n, utf8.size())));
    // i counts characters and pos counts bytes; both start at the end of the ASCII run, where they
    // are equal. For "aé€" and n = 2, pos goes from 1 to 3 and the cut falls after "é", not inside
    // it.
    for (std::size_t i = pos; i < n && pos < utf8.size(); ++i) NextCodePoint(utf8, pos);
    return std::string(utf8.substr(0, pos));
}

// Characters with no byte get -1, so they sort before the rest and are equal to one another; a
// result of 0 therefore does not prove that the texts are identical. The euro sign (0x80) sorts
// before "é" (0xE9), although its code point is higher.
int Compare(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        int ca = ByteOf(NextCodePoint(a, i));
        int cb = ByteOf(NextCodePoint(b, j));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool IsValidUtf8(std::string_view bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        pos += AsciiPrefix(bytes.substr(pos));
        if (pos >= bytes.size()) break;
        std::size_t start = pos;
        // The distance moved tells an error from a real U+FFFD in the text: the real one takes
        // three bytes, an error moves just one.
        if (NextCodePoint(bytes, pos) == U'\uFFFD' && pos == start + 1) return false;
    }
    return true;
}

std::string DecodeTextFile(std::string_view bytes) {
    // Validity is tested with the mark still in place, as the mark is itself valid UTF-8. "caf"
    // followed by E9 fails the test and is decoded to "café".
    if (!IsValidUtf8(bytes)) return Decode(bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    return std::string(bytes);
}

// Through lambdas, so that the per-character maps are inlined.
std::string Upper(std::string_view utf8) {
    return MapCodePoints(utf8, [](char32_t c) { return UpperCodePoint(c); }, 'a');
}
std::string Lower(std::string_view utf8) {
    return MapCodePoints(utf8, [](char32_t c) { return LowerCodePoint(c); }, 'A');
}

// Compares one code point with one code point, so "ß" does not equal "SS". Both texts must end
// together, or a prefix would count as equal.
bool EqualNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (UpperCodePoint(NextCodePoint(a, i)) != UpperCodePoint(NextCodePoint(b, j))) return false;
    return i == a.size() && j == b.size();
}

}  // namespace cp1252
