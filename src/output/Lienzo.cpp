/*
 * Reads a picture's pixel size from its first bytes and turns the program's colour values into
 * 0xRRGGBB. Neither function keeps state. A picture is recognised by its signature alone, and its
 * pixels are not decoded.
 */
#include "output/Lienzo.h"

#include <cstdlib>

namespace {

std::uint32_t Le(std::string_view d, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(d[at + static_cast<std::size_t>(i)]);
    return v;
}

std::uint32_t Be(std::string_view d, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(d[at + i]);
    return v;
}

}  // namespace

bool DimensionesImagen(std::string_view d, int& ancho, int& alto) {
    // The length test covers the last byte read, 22 + 4 = 26. A bitmap's height is signed and
    // negative when its rows are stored from the top down, so the sign is dropped; a width of 0 or
    // less is refused.
    if (d.size() >= 26 && d.substr(0, 2) == "BM") {
        ancho = static_cast<int>(static_cast<std::int32_t>(Le(d, 18, 4)));
        alto = std::abs(static_cast<int>(static_cast<std::int32_t>(Le(d, 22, 4))));
        return ancho > 0 && alto > 0;
    }
    if (d.size() >= 24 && d.substr(1, 3) == "PNG") {
        ancho = static_cast<int>(Be(d, 16));
        alto = static_cast<int>(Be(d, 20));
        return ancho > 0 && alto > 0;
    }
    if (d.size() >= 10 && d.substr(0, 4) == "GIF8") {
        ancho = static_cast<int>(Le(d, 6, 2));
        alto = static_cast<int>(Le(d, 8, 2));
        return ancho > 0 && alto > 0;
    }
    return false;
}

std::uint32_t ColorRgb(std::int32_t color) {
    static constexpr std::uint32_t kPaleta[20] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0, 0xC0DCC0, 0xA6CAF0,
        0xFFFBF0, 0xA0A0A4, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    // Window, button face, window text and the like, by their index.
    static constexpr std::uint32_t kSistema[] = {
        0xC8C8C8, 0x3A6EA5, 0x000080, 0x808080, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0xFFFFFF,
        0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x3399FF, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
        0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1};
    const auto v = static_cast<std::uint32_t>(color);
    const auto bgr = [](std::uint32_t x) { return ((x & 0xFF) << 16) | (x & 0xFF00) | ((x >> 16) & 0xFF); };
    // Tested before the switch, since the high byte of a system colour is 0x80 or more and would
    // end in the default case as a plain colour. An index past the table gives white.
    if (v & 0x80000000u) {
        const std::uint32_t i = v & 0xFFu;
        return i < sizeof(kSistema) / sizeof(kSistema[0]) ? kSistema[i] : 0xFFFFFF;
    }
    switch (v >> 24) {
        case 0: return bgr(v);
        // The modulo keeps the index inside the table: 0x01000019 holds index 25, which gives
        // entry 5.
        case 1: return kPaleta[(v & 0xFFFFu) % 20];
        default: return bgr(v & 0xFFFFFFu);
    }
}
