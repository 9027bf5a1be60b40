#pragma once
// Readers of value texts for classification and the code utilities: integers,
// reals with the regional decimal separator, dates, times, quoted texts, ranges
// of each and lists of them with the regional list separator. Each reader
// starts at pos (0-based byte offset) and moves it past what it read; on false
// pos is left where it was.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Lists.h"

namespace lectura {

// One or more digits; an optional "-" first.
bool LeerEntero(std::string_view texto, std::size_t& pos, double& valor);
// An integer, then optionally the decimal separator and at least one digit.
// More than 15 significant digits before a decimal part give false.
bool LeerReal(std::string_view texto, std::size_t& pos, double& valor);
// Three naturals joined by the date separator in the regional order; a year
// below 50 is 20xx, 50 to 99 is 19xx; Gregorian calendar. An OLE date.
bool LeerFecha(std::string_view texto, std::size_t& pos, double& valor);
// h, h:m or h:m:s; the fraction of a day.
bool LeerHora(std::string_view texto, std::size_t& pos, double& valor);
// A double quote, one or more other characters, a double quote; the text
// between them.
bool LeerCadena(std::string_view texto, std::size_t& pos, std::string& valor);

// Up to maximo integers joined by the list separator; a separator after the
// last one is consumed. At least one must be read.
bool LeerListaEnteros(std::string_view texto, std::size_t& pos, int maximo, std::vector<double>& valores);

// Ranges: a, a_b (a <= b, except for times), a_ and _b with the type's open end.
struct TRangoNumerico {
    double bajo = 0.0;
    double alto = 0.0;
};
struct TRangoTexto {
    std::string bajo;
    std::string alto;
    bool altoAbierto = false;
};
bool LeerRangoEnteros(std::string_view texto, std::size_t& pos, TRangoNumerico& rango);
bool LeerRangoReales(std::string_view texto, std::size_t& pos, TRangoNumerico& rango);
bool LeerRangoFechas(std::string_view texto, std::size_t& pos, TRangoNumerico& rango);
bool LeerRangoHoras(std::string_view texto, std::size_t& pos, TRangoNumerico& rango);
bool LeerRangoCadenas(std::string_view texto, std::size_t& pos, TRangoTexto& rango);
// Up to maximo integer ranges joined by the list separator.
bool LeerListaRangosEnteros(std::string_view texto, std::size_t& pos, int maximo,
                            std::vector<TRangoNumerico>& rangos);

// The whole text, less leading characters below code 33, is one value.
bool TextoEsEntero(std::string_view texto);
bool TextoEsReal(std::string_view texto, double& valor);

}  // namespace lectura

// Appends every integer of every range of the text, in order, duplicates
// kept; false, adding nothing, when the text is no list of integer ranges, a
// range has an open end or an end outside the 32-bit integers, or memory runs out.

