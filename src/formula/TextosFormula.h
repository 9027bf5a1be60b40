#pragma once
// The formula language's built-in texts: the function and operator names
// (positions 19 to 87), the six special words of the date and time functions
// (88 to 93) and the function signatures (94 to 159) of the 175-position text
// lists, per interface language.
#include <string>
#include <vector>

// Fills positions 19..159 of textos (resized to 175 when shorter) with the texts
// of the language "es", "en", "ca" or "pt"; any other code gives the Spanish ones.
void RellenarTextosFormula(const std::string& idioma, std::vector<std::string>& textos);
