#pragma once
// The text of a table grid cell: a style prefix, then the content. A prefix
// is a run of code letters ending at an "F": "C" centre, "D" right, "N" bold,
// "U" italic, "K" the fixed-cell colour, "T" and "R" each followed by six
// hexadecimal digits (font and background colour, red green blue). A text
// that does not start with such a run has no prefix and is content whole, as
// is the text "Frecuencia"; so a label such as "Total Fumadores" keeps every
// letter. Colours are the program's values 0x02000000 + b * 65536 + g * 256 + r.
// Every road that shows, copies, prints or exports a cell reads it here.
#include <cstdint>
#include <string>
#include <string_view>

enum class AlineacionCelda : std::uint8_t { Izquierda, Centro, Derecha };

struct EstiloCelda {
    std::size_t largoPrefijo = 0;  // the prefix with its "F"; 0 without prefix
    AlineacionCelda alineacion = AlineacionCelda::Izquierda;
    bool negrita = false;
    bool cursiva = false;
    bool fondoFijo = false;          // "K"
    std::int32_t colorTexto = -1;    // "T"; -1 none
    std::int32_t colorFondo = -1;    // "R"; -1 none
};

inline constexpr std::size_t kMaxCaracteresCeldaCopiada = 1000;

EstiloCelda LeerEstiloCelda(std::string_view texto);
std::string_view PrefijoCelda(std::string_view texto);
std::string_view ContenidoCelda(std::string_view texto);
// The content after the prefix, at most 1000 characters, as copies and
// exports take it.
std::string ContenidoCopiado(std::string_view texto);
// The colour value of red, green and blue.
constexpr std::int32_t ColorCelda(int r, int g, int b) { return 0x02000000 + b * 65536 + g * 256 + r; }
