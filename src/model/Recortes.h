#pragma once
// A text's view without the characters below 33 (blanks, tabs, line ends and
// other control characters) at the end, or at both ends.
#include <cstdint>
#include <cstring>
#include <string_view>

inline std::string_view SinBlancosFinales(std::string_view texto) {
    // Eight at a time while the last eight are all below 33: a byte's high bit
    // after the sum is set when its low seven bits reach 33 or it had it set.
    constexpr std::uint64_t kSiete = 0x7F7F7F7F7F7F7F7FULL, k95 = 0x5F5F5F5F5F5F5F5FULL, kAltos = ~kSiete;
    std::uint64_t ocho = 0;
    while (texto.size() >= sizeof ocho &&
           (std::memcpy(&ocho, texto.data() + texto.size() - sizeof ocho, sizeof ocho),
            ((((ocho & kSiete) + k95) | ocho) & kAltos) == 0))
        texto.remove_suffix(sizeof ocho);
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) < 33) texto.remove_suffix(1);
    return texto;
}

inline std::string_view SinBlancos(std::string_view texto) {
    texto = SinBlancosFinales(texto);
    while (!texto.empty() && static_cast<unsigned char>(texto.front()) < 33) texto.remove_prefix(1);
    return texto;
}
