#pragma once
// The executor's pure numeric work: arithmetic, the one- and two-operand
// functions, dates and times, rounding and the many-argument functions. Every
// failure (division by zero, a value outside a function's domain, an invalid
// date or time, overflow) gives the missing value -1.0E300.
#include <cmath>
#include <cstdint>
#include <span>
#include <type_traits>

#include "formula/CodComp.h"
#include "model/TypeCodes.h"

namespace ejecuta {

// Nearest integer, halves to the even neighbour.
double Cercano(double x);

// x rounded to n decimals (n < 1: whole numbers): the scaled value is cut toward
// zero and goes up by one when its fraction is at least 0.5, so negative
// numbers are cut (-2.5 gives -2). Missing when the scaled value leaves 64 bits.
double RedondearValor(double x, int n);
// REDONDEA: a rounded to the nearest whole number of decimals b; missing past 18.
double Redondeo(double a, double b);

// The four operations and the assignment, the hot path of most programs; false
// for any other opcode.
inline bool Aritmetica(std::uint8_t opcode, double a, double b, double& resultado) {
    switch (opcode) {
        case codop::RSUM: resultado = a + b; break;
        case codop::RDIF: resultado = a - b; break;
        case codop::RMULT: resultado = a * b; break;
        case codop::RDIVI: resultado = b == 0.0 ? kValorAusente : a / b; break;
        case codop::RASIG: resultado = a; break;
        default: return false;
    }
    if (!std::isfinite(resultado)) resultado = kValorAusente;
    return true;
}

// RealesIguales, sparing the call when the double difference already decides:
// at 2E-6 or more it is over 1E-6 at any precision, and 0 means equal.
inline bool Iguales(double a, double b) {
    const double d = std::fabs(a - b);
    if (d == 0.0) return true;
    if (d >= 2.0E-6) return false;
    return RealesIguales(a, b);
}

// A comparison opcode of class N on A and B under the missing-value rule.
inline bool Comparar(std::uint8_t opcode, double a, double b) {
    using namespace codop;
    const bool ausente = a <= kValorAusente || b <= kValorAusente;
    switch (opcode) {
        case RIGUAL: return Iguales(a, b);
        case RDIST: return !Iguales(a, b);
        case RMEN: return a < b && !(a <= kValorAusente);
        case RMENEQ: return a <= b && !(a <= kValorAusente);
        case RMAY: return a > b;
        case RMAYEQ: return a >= b;
        case RIIGUAL: return !ausente && Iguales(a, b);
        default: return !ausente && !Iguales(a, b);  // RDDIST
    }
}

// The comparison of two numbers with no branch, equality read as exact;
// dudoso, when given, is set where the difference is neither zero nor clearly
// past the tolerance (a difference of equal infinities too), so the exact test
// must decide.
template <std::uint8_t Opcode>
inline bool CompararSinSalto(double a, double b, int* dudoso) {
    using namespace codop;
    const bool ausente = (a <= kValorAusente) | (b <= kValorAusente);
    const bool iguales = a == b;
    if constexpr (Opcode == RIGUAL || Opcode == RDIST || Opcode == RIIGUAL || Opcode == RDDIST) {
        const double d = std::fabs(a - b);
        if (dudoso) *dudoso |= static_cast<int>(!(d == 0.0)) & static_cast<int>(!(d >= 2.0E-6));
    }
    if constexpr (Opcode == RIGUAL) return iguales;
    if constexpr (Opcode == RDIST) return !iguales;
    if constexpr (Opcode == RMEN) return (a < b) & !(a <= kValorAusente);
    if constexpr (Opcode == RMENEQ) return (a <= b) & !(a <= kValorAusente);
    if constexpr (Opcode == RMAY) return a > b;
    if constexpr (Opcode == RMAYEQ) return a >= b;
    if constexpr (Opcode == RIIGUAL) return !ausente & iguales;
    return !ausente & !iguales;
}

// Each of cuenta numbers compared with a constant, r[k] = si where it holds
// and no where not: plain loops the compiler runs several numbers at a time,
// the exact test again for all when a difference falls within the tolerance.
template <std::uint8_t Opcode, class T>
inline void CompararConConstante(const double* a, double y, int cuenta, T* r, T si, T no) {
    using namespace codop;
    if (static_cast<const void*>(r) == static_cast<const void*>(a)) {  // written over what it reads
        for (int k = 0; k < cuenta; ++k) r[k] = Comparar(Opcode, a[k], y) ? si : no;
        return;
    }
    for (int k = 0; k < cuenta; ++k) r[k] = CompararSinSalto<Opcode>(a[k], y, nullptr) ? si : no;
    if constexpr (Opcode == RIGUAL || Opcode == RDIST || Opcode == RIIGUAL || Opcode == RDDIST) {
        int dudoso = 0;
        for (int k = 0; k < cuenta; ++k) {
            const double d = std::fabs(a[k] - y);
            dudoso |= static_cast<int>(!(d == 0.0)) & static_cast<int>(!(d >= 2.0E-6));
        }
        if (dudoso == 0) return;
        for (int k = 0; k < cuenta; ++k) r[k] = Comparar(Opcode, a[k], y) ? si : no;
    }
}

// f called with the comparison opcode as a constant of its type.
template <class F>
inline void PorComparacion(std::uint8_t opcode, F f) {
    using namespace codop;
    switch (opcode) {
        case RIGUAL: return f(std::integral_constant<std::uint8_t, RIGUAL>());
        case RDIST: return f(std::integral_constant<std::uint8_t, RDIST>());
        case RMEN: return f(std::integral_constant<std::uint8_t, RMEN>());
        case RMENEQ: return f(std::integral_constant<std::uint8_t, RMENEQ>());
        case RMAY: return f(std::integral_constant<std::uint8_t, RMAY>());
        case RMAYEQ: return f(std::integral_constant<std::uint8_t, RMAYEQ>());
        case RIIGUAL: return f(std::integral_constant<std::uint8_t, RIIGUAL>());
        default: return f(std::integral_constant<std::uint8_t, RDDIST>());
    }
}

// The result of a calculation opcode of class N on A and B; false when the
// opcode is not one (the caller handles it).
bool CalcularNumerico(std::uint8_t opcode, double a, double b, double& resultado);

// The same for the date and time opcodes (ANYOS to SEGUN, SUMFEC to CREAMES).
bool CalcularFecha(std::uint8_t opcode, double a, double b, double& resultado);

// A many-argument function (MEDIA, SUMA, MAXIDX, ...) over its values; a value
// at or below -1.0E300 counts as missing.
double FuncionLista(std::uint8_t opcode, std::span<const double> valores);

}  // namespace ejecuta
