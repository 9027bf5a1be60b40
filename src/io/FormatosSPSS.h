#pragma once
// SPSS print and write formats ("F8.2", "A20", "DATE11"): the study type a
// variable takes from its format and measurement level, the width and
// decimals the format gives, and date and time values written as SPSS writes
// them in those formats (values are seconds since 14 October 1582).
#include <string>

// The study type (1 categorical, 3 numeric, 4 ordinal, 5 alphanumeric) of a
// variable of that format and level ("Scale", "Nominal", "Ordinal").
// Numeric display formats (COMMA, DOT, DOLLAR, PCT, E, N, CCA to CCE) count
// as "F"; date and time formats give alphanumeric, read as their texts.
int TipoVariableSPSS(const std::string& formato, const std::string& medida);

// A date or time format (DATE, ADATE, TIME, WKDAY, MOYR ...).
bool EsFormatoFecha(const std::string& formato);

// The width and decimals of a format: "F8.2" gives 8 and 2, "A20" 20 and 0;
// a part that is no number gives 0.
void AnchoYDecimales(const std::string& formato, int& ancho, int& decimales);

// The text of a date or time value in its format; empty for a value out of
// range (before year 1 or after 9999).
std::string TextoFechaSPSS(double segundos, const std::string& formato);
