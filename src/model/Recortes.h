#pragma once
// A text's view without the characters below 33 (blanks, tabs, line ends and
// other control characters) at the end, or at both ends.
#include <string_view>

inline std::string_view SinBlancosFinales(std::string_view texto) {
    while (!texto.empty() && static_cast<unsigned char>(texto.back()) < 33) texto.remove_suffix(1);
    return texto;
}

inline std::string_view SinBlancos(std::string_view texto) {
    texto = SinBlancosFinales(texto);
    while (!texto.empty() && static_cast<unsigned char>(texto.front()) < 33) texto.remove_prefix(1);
    return texto;
}
