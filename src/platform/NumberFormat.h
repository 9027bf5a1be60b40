#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts of the program: the general, fixed and pattern forms with
// decimal rounding half away from zero on the 15-significant-digit decimal
// form of the value. Never printf or iostreams.
namespace numfmt {

// General form: shortest text with up to 15 significant digits; exponent
// form ("1E300", "1,5E-10") when the decimal exponent is below -4 or above 14.
std::string FloatToStr(double x, char decimal = '.');

// Fixed notation with exactly `decimals` decimals (0 or more), no thousands.
std::string FormatFixed(double x, int decimals, char decimal = '.');

// The C "%.<digits>g" form: `digits` significant digits (1 when 0 or less),
// trailing zeros dropped, the exponent form "1,5e-05" / "1e+06" when the
// decimal exponent is below -4 or at least `digits`.
std::string FormatSignificant(double x, int digits, char decimal = '.');

// Pattern form: "0", "#", ".", ",", "E+"/"E-"/"e+"/"e-", quoted literals and
// up to three sections "positive;negative;zero".
std::string FormatFloat(std::string_view pattern, double x, char decimal, char thousand);

// Whole numbers in plain digits, with "-" when negative.
std::string IntToStr(std::int64_t value);
void AppendInt(std::string& out, std::int64_t value);

// Decimal rounding half away from zero; decimals may be negative (tens, ...).
double RoundHalfAway(double x, int decimals);

// Plain decimal number: optional sign, digits, decimal separator, exponent;
// leading and trailing blanks allowed; false on anything else.
bool ParseNumber(std::string_view text, char decimal, double& out);

}  // namespace numfmt
