/*
 * Computes the numeric opcodes on one or two doubles, with the rounding helpers they share. An
 * opcode is tried as basic arithmetic, then as a function here, and last as a date or time
 * operation, whose answer also tells whether the opcode was known at all.
 */
#include "formula/EjeCodCompCalculo.h"

#include <cmath>

#include "formula/CodComp.h"
#include "model/SpecialValues.h"

namespace ejecuta {

namespace {

constexpr double kDos63 = 9223372036854775808.0;  // 2^63
constexpr int kMaxDecimales = 18;                   // 10^18 still fits 64 bits

// The A-th root of B.
double Raiz(double a, double b) { return a == 0.0 ? kValorAusente : std::pow(b, 1.0 / a); }

}  // namespace

double Redondeo(double a, double b) {
    const double n = Cercano(b);
    // The limit is tested while n is still a double, so a huge b never reaches the cast; b = 1.5
    // asks for 2 decimals.
    if (n > kMaxDecimales) return kValorAusente;
    return RedondearValor(a, n < 1.0 ? 0 : static_cast<int>(n));
}

double Cercano(double x) {
    double r = std::round(x);
    // std::round takes halves away from zero, so exact halves are redone through x / 2: 2.5 gives
    // 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) r = 2.0 * std::round(x / 2.0);
    return r;
}

double RedondearValor(double x, int n) {
    if (n > kMaxDecimales) return kValorAusente;
    std::int64_t escala = 1;
    for (int i = 0; i < n; ++i) escala *= 10;
    const double y = x * static_cast<double>(escala);
    // Must come before the cast, which is undefined outside 64 bits; NaN fails the test too. With
    // x = 1.25 and n = 1, y is 12.5, cut to 12, raised to 13 and returned as 1.3.
    if (!(std::fabs(y) < kDos63)) return kValorAusente;
    std::int64_t t = static_cast<std::int64_t>(std::trunc(y));
    const double fraccion = y - std::trunc(y);
    if (fraccion != 0.0 && fraccion >= 0.5) ++t;
    return static_cast<double>(t) / static_cast<double>(escala);
}

bool CalcularNumerico(std::uint8_t opcode, double a, double b, double& resultado) {
    using namespace codop;
    if (Aritmetica(opcode, a, b, resultado)) return true;
    switch (opcode) {
        case CONV: resultado = Cercano(a); break;
        case RSIG: resultado = -a; break;
        case RABS: resultado = std::fabs(a); break;
        case RMAX: resultado = a > b ? a : b; break;
        case RMIN: resultado = a >= b ? b : a; break;
        case POWER: resultado = std::pow(a, b); break;
        case EXPON: resultado = std::exp(a); break;
        case LN: resultado = a > 0.0 ? std::log(a) : kValorAusente; break;
        case LOG: resultado = a > 0.0 ? std::log10(a) : kValorAusente; break;
        case RAIZC: resultado = a >= 0.0 ? std::sqrt(a) : kValorAusente; break;
        case RAIZN: resultado = Raiz(a, b); break;
        case REDON: resultado = Redondeo(a, b); break;
        case TRUNCA: resultado = std::trunc(a); break;
        // Mirrors a value on a scale from 1 to b: with b = 5, 2 becomes 4.
        case CAMESC: resultado = b + 1.0 - a; break;
        case DECIM: resultado = a - std::trunc(a); break;
        default: return CalcularFecha(opcode, a, b, resultado);
    }
    // Catches what the cases leave open, such as exp(1000) or a negative base with a fractional
    // exponent.
    if (!std::isfinite(resultado)) resultado = kValorAusente;
    return true;
}

}  // namespace ejecuta
