#pragma once
// The numeric faults of an analysis. Where a computation would divide by
// zero, overflow or take an invalid operation, its operands or result are
// tested (std::isfinite) and the computation ends with eOperacionReal or
// eOperacionEntera; floating-point traps are never enabled. The analysis's
// driver runs the computation through CalcularControlado, which turns the
// one caught failure into one error line, so no undefined or infinite value
// is ever written.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "transform/MarcoDialogo.h"

class SalidaEstadisticos;

inline constexpr const char* kTextoRealesSinResultado = "Hay alguna operación con reales sin resultado";
inline constexpr const char* kTextoEnterosSinResultado = "Hay alguna operación con enteros sin resultado";
inline constexpr const char* kTextoCalculosNoRealizados = "No se han podido realizar los cálculos";

class eOperacionReal : public std::runtime_error {
public:
    eOperacionReal() : std::runtime_error(kTextoRealesSinResultado) {}
};
class eOperacionEntera : public std::runtime_error {
public:
    eOperacionEntera() : std::runtime_error(kTextoEnterosSinResultado) {}
};

// x when it is finite; otherwise eOperacionReal.
double Real(double x);
// a / b; eOperacionReal when b is 0 or the quotient is not finite.
double Cociente(double a, double b);
// The square root; eOperacionReal for a negative or non-finite operand.
double Raiz(double x);
// a / b; eOperacionEntera when b is 0 or the quotient overflows.
std::int64_t CocienteEntero(std::int64_t a, std::int64_t b);

// The message of the failure being handled, for use inside a catch block:
// the memory exception's own text, the real or integer text, the analysis's
// memory text when memory ran out, else "No se han podido realizar los
// cálculos". Untranslated.
std::string MensajeFalloEnCurso();

// Runs the computation; a failure it raises becomes one error line (the
// message translated) and the answer is false.
bool CalcularControlado(SalidaEstadisticos& salida, const std::function<void()>& calculo);
