#pragma once
// What both Pelmar importers take from the program settings (section
// "Pelmar"): the OEM code page of the files' texts ("PaginaOEM", 850 by
// default), decoded byte by byte once a field is cut, and the pivot of
// two-digit years ("PivoteAnyos", 50 by default: 00 to 49 are 2000 to 2049,
// 50 to 99 are 1950 to 1999). Also the date and time texts the records and
// the codes of dates and times become.
#include <array>
#include <string>
#include <string_view>

#include "model/Recortes.h"
#include "platform/Cp1252.h"

class TTextosPelmar {
public:
    // The settings as they are now; an unknown code page or a pivot outside
    // 0..100 gives its default.
    static TTextosPelmar DelAjuste();
    TTextosPelmar(int paginaOem, int pivote);

    // OEM bytes to the program's text; OemEn writes it over texto, whose room serves.
    std::string Oem(std::string_view bytes) const;
    void OemEn(std::string_view bytes, std::string& texto) const {
        // The leading ASCII run (the whole field, most often) is copied as it is.
        const std::size_t ascii = cp1252::AsciiPrefix(bytes);
        texto.assign(bytes.substr(0, ascii));
        if (ascii < bytes.size()) AnadirAltos(bytes.substr(ascii), texto);
    }
    // The four-digit year of two digits.
    int Anyo(int dosCifras) const { return dosCifras < pivote_ ? 2000 + dosCifras : 1900 + dosCifras; }

    // Six characters YYMMDD: day, month and year as numbers joined by the
    // regional date separator; a part that is not a number is 1 for the day and
    // the month and 1996 for the year.
    std::string TextoFecha(std::string_view seis) const;
    // Six characters HHMMSS: hour, minute and second joined by ":"; a part that
    // is not a number is 12 for the hour and 0 for the others.
    static std::string TextoHora(std::string_view seis);

private:
    void AnadirAltos(std::string_view bytes, std::string& texto) const;

    // The text of each byte from 128 on; the bytes below are ASCII.
    std::array<std::string, 128> altos_;
    int pivote_;
};

// The part of a text from column desde (1-based) to hasta, fewer when it is
// shorter; empty when it starts past the end.
inline std::string_view Columnas(std::string_view texto, int desde, int hasta) {
    if (desde < 1 || hasta < desde || static_cast<std::size_t>(desde) > texto.size()) return {};
    return texto.substr(static_cast<std::size_t>(desde - 1), static_cast<std::size_t>(hasta - desde + 1));
}
// From column desde to the end.
inline std::string_view DesdeColumna(std::string_view texto, int desde) {
    if (desde < 1 || static_cast<std::size_t>(desde) > texto.size()) return {};
    return texto.substr(static_cast<std::size_t>(desde - 1));
}
// A value made up only of "&" is "&", only of "-" is "-".
void TodoMarcaPelmar(std::string& valor);

// A whole number of digits only (no sign, no blanks); false for anything else.
bool NumeroNatural(std::string_view texto, int& valor);
