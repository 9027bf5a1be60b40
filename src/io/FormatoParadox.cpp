/*
 * Converts integers and doubles to and from big-endian bytes that sort in value order, each
 * reading function undoing its writing partner.
 */
#include "io/FormatoParadox.h"

#include <algorithm>
#include <cstring>

namespace paradox {

std::int64_t LeerEntero(std::string_view b) {
    std::uint64_t v = 0;
    for (char c : b) v = (v << 8) | static_cast<unsigned char>(c);
    // b must hold 1 to 8 bytes. In two bytes, 80 05 is 5 and 7F FF is -1.
    const std::uint64_t signo = std::uint64_t{1} << (8 * b.size() - 1);
    v ^= signo;
    // Sign-extend from the field's width.
    return static_cast<std::int64_t>((v ^ signo) - signo);
}

std::string EscribirEntero(std::int64_t v, std::size_t n) {
    std::string b(n, '\0');
    auto u = static_cast<std::uint64_t>(v);
    for (std::size_t i = n; i-- > 0;) {
        b[i] = static_cast<char>(u & 0xFF);
        u >>= 8;
    }
    // n must be at least 1; only the low n bytes of v are kept.
    b[0] = static_cast<char>(static_cast<unsigned char>(b[0]) ^ 0x80);
    return b;
}

double LeerReal(std::string_view b) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8 && i < b.size(); ++i) v = (v << 8) | static_cast<unsigned char>(b[i]);
    // A set top bit marks a positive number, with only that bit turned; a negative one has every
    // bit turned, so that larger magnitudes sort lower.
    v = (v & (std::uint64_t{1} << 63)) ? v & ~(std::uint64_t{1} << 63) : ~v;
    double x = 0;
    std::memcpy(&x, &v, sizeof x);
    return x;
}

std::string EscribirReal(double x) {
    std::uint64_t v = 0;
    std::memcpy(&v, &x, sizeof v);
    v = (v & (std::uint64_t{1} << 63)) ? ~v : v | (std::uint64_t{1} << 63);
    std::string b(8, '\0');
    for (std::size_t i = 8; i-- > 0;) {
        b[i] = static_cast<char>(v & 0xFF);
        v >>= 8;
    }
    return b;
}

bool EsNulo(std::string_view b) {
    return std::all_of(b.begin(), b.end(), [](char c) { return c == '\0'; });
}

}  // namespace paradox
