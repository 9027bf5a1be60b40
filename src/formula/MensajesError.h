#pragma once
// The numbered texts of the formula lexer's and compiler's errors, 1 to 115.
#include <string>

inline constexpr int kNumMensajesError = 115;

// Message n; a number without a text of its own (49, 69, 97 to 99, 113 to 115)
// or outside 1..115 gives the decimal text of the number.
std::string MensajeError(int n);
