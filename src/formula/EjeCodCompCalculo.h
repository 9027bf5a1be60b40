#pragma once
// The executor's pure numeric work: arithmetic, the one- and two-operand
// functions, dates and times, rounding and the many-argument functions. Every
// failure (division by zero, a value outside a function's domain, an invalid
// date or time, overflow) gives the missing value -1.0E300.
#include <cstdint>
#include <span>

namespace ejecuta {

// Nearest integer, halves to the even neighbour.
double Cercano(double x);

// x rounded to n decimals (n < 1: whole numbers): the scaled value is cut toward
// zero and goes up by one when its fraction is at least 0.5, so negative
// numbers are cut (-2.5 gives -2). Missing when the scaled value leaves 64 bits.
double RedondearValor(double x, int n);

// The result of a calculation opcode of class N on A and B; false when the
// opcode is not one (the caller handles it).
bool CalcularNumerico(std::uint8_t opcode, double a, double b, double& resultado);

// The same for the date and time opcodes (ANYOS to SEGUN, SUMFEC to CREAMES).
bool CalcularFecha(std::uint8_t opcode, double a, double b, double& resultado);

// A many-argument function (MEDIA, SUMA, MAXIDX, ...) over its values; a value
// at or below -1.0E300 counts as missing.
double FuncionLista(std::uint8_t opcode, std::span<const double> valores);

}  // namespace ejecuta
