#pragma once
// The record conditions of Pelmar codes: terms such as 12(1;3-5), '24(12)
// or EDAD(1-3) joined by " Y " or "+" (and), " O " or "*" (or), with "-" and
// ":" (and, or) negating the next term, and the prefixes ": ", ":", "- ",
// "-", "NO ", "O NO ", "Y NO " negating one term. A condition is parsed once
// into its terms, references resolved to columns; anything after a term that
// is no connector ends it. Lists hold at most 100 values or items.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The value a term reads at its column. Texto: the record's text itself,
// compared with ranges of texts (the companion layout).
enum class ClaseColumna { Categorica, Multiple, Numerica, Texto, Otra };

using RangosTexto = std::vector<std::pair<std::string, std::string>>;

struct ReferenciaPelmar {
    int columna = 0;  // 1-based; 0 none
    ClaseColumna clase = ClaseColumna::Categorica;
    int ancho = 1;    // columns of a numeric field
};

// What a condition's references resolve against: the importer's variables.
class TColumnasPelmar {
public:
    virtual ~TColumnasPelmar() = default;
    // The variable of that name; false when there is none or a numeric one
    // has no field.
    virtual bool PorNombre(std::string_view nombre, ReferenciaPelmar& r) const = 0;
    // A column number, with "'" (multiple) or without; false when no reference
    // can be made of it.
    virtual bool PorColumna(int columna, bool multiple, ReferenciaPelmar& r) const = 0;
};

struct TerminoPelmar {
    bool negado = false;
    bool conY = true;  // joined to the result so far by and; or otherwise
    ReferenciaPelmar ref;
    std::uint16_t valores = 0;                     // multiple: bit v for the value v (0 to 13)
    std::vector<std::pair<double, double>> rangos;  // other columns: values and ranges
    RangosTexto textos{};                           // texts: values and ranges
};

class TCondicionPelmar {
public:
    static constexpr int kMaxElementos = 100;

    // False when the text is no well-formed condition.
    bool Analizar(std::string_view texto, const TColumnasPelmar& columnas);
    const std::vector<TerminoPelmar>& Terminos() const { return terminos_; }
    // Some term reads a column of a type that holds no value for it.
    bool LeeOtraClase() const;
    // Whether it holds on the record's bytes (column n is byte n - 1); a term
    // on a column of another type does not hold.
    bool Cumple(std::string_view registro) const;

private:
    std::vector<TerminoPelmar> terminos_;
};

// The punch rows of a multiple-response column's two bytes, as the values of
// conditions: bit v for the value v (row 0 is 0, 11 and 12 the zone rows),
// bit 13 for the pair without punches. A byte past the record counts as 0x80.
std::uint16_t PunzonesPelmar(std::string_view registro, int columna);

// Items separated by ",", each a value or two joined by "-" (a lone "-" is a
// value of its own); at most 50. False for more or for an empty item.
bool LeerRangosTexto(std::string_view lista, RangosTexto& rangos);
// The text from the column, cut to the length of an item's lower end, lies
// between that item's ends by text comparison, for some item.
bool EnRangosTexto(std::string_view texto, const RangosTexto& rangos);

// The codes of a punch pair's rows (PunzonesPelmar) joined by the separator,
// in the order 12, 11, 0, 1 to 9, row 0 as the code filaCero; "&" for the
// pair without punches.
std::string CodigosPunzonesPelmar(std::uint16_t filas, char separador, int filaCero);

// The categorical value of a character: "." 10, "-" 11, "&" 12, A to Z 13 to
// 38, a digit its own value; -1 for any other.
int ValorCaracterPelmar(char c);

// The form column number, bracket, one character, bracket ("25(X)"); gives
// the column and the character.
bool EsCodigoCaracter(std::string_view definicion, int& columna, char& caracter);
