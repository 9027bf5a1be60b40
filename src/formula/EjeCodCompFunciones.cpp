/*
 * Evaluates the functions that take a list of numbers, such as means, sums, extremes and products.
 * FuncionLista first gathers counts and sums of the present values in one pass, then derives the
 * result from them or scans the list again for positions and extremes. Some opcodes give a missing
 * result as soon as one value is missing, while others just skip the missing ones.
 */
#include <algorithm>
#include <cmath>

#include "formula/CodComp.h"
#include "formula/EjeCodCompCalculo.h"
#include "model/SpecialValues.h"

namespace ejecuta {

namespace {

// Everything at or below the marker counts as missing, not just the marker itself.
bool Ausente(double x) { return x <= kValorAusente; }

struct Suma {
    int n = 0;
    int ausentes = 0;
    double suma = 0.0;
    double cuadrados = 0.0;
    double producto = 1.0;
};

Suma Sumar(std::span<const double> valores) {
    Suma s;
    for (double x : valores) {
        if (Ausente(x)) {
            ++s.ausentes;
            continue;
        }
        ++s.n;
        s.suma += x;
        s.cuadrados += x * x;
        s.producto *= x;
    }
    return s;
}

// Variance with divisor n, (sum of squares + n m^2 - 2 m sum) / n; rounding
// never makes it negative.
double Varianza(const Suma& s) {
    if (s.n == 0) return kValorAusente;
    const double m = s.suma / s.n;
    // For 1, 2, 3 the mean is 2 and this gives (14 + 12 - 24) / 3 = 2/3.
    return std::max(0.0, (s.cuadrados + s.n * m * m - 2.0 * m * s.suma) / s.n);
}

double Raiz(double varianza) { return Ausente(varianza) ? kValorAusente : std::sqrt(varianza); }

// 1-based position of the first largest (mayor) or smallest value that is not
// missing; 0 when none.
int PosicionExtremo(std::span<const double> valores, bool mayor) {
    int posicion = 0;
    double extremo = 0.0;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        const double x = valores[i];
        if (Ausente(x)) continue;
        // The strict comparisons keep the first of equal values, and posicion == 0 admits the
        // first present value whatever its size. Skipped values still count in the position:
        // missing, 5, 5 gives 2.
        if (posicion == 0 || (mayor ? x > extremo : x < extremo)) {
            posicion = static_cast<int>(i) + 1;
            extremo = x;
        }
    }
    return posicion;
}

double Extremo(std::span<const double> valores, bool mayor) {
    const int p = PosicionExtremo(valores, mayor);
    return p == 0 ? kValorAusente : valores[p - 1];
}

// The largest value minus the largest value that differs from it.
double RangoMinimo(std::span<const double> valores) {
    const double mayor = Extremo(valores, true);
    if (Ausente(mayor)) return 0.0;
    double segundo = kValorAusente;
    for (double x : valores) {
        // For 7, 7, 4 the second value is 4 and the result 3; when all present values are equal
        // the result is 0.
        if (!Ausente(x) && x != mayor && x > segundo) segundo = x;
    }
    return Ausente(segundo) ? 0.0 : mayor - segundo;
}

double Completa(const Suma& s, double valor) { return s.ausentes > 0 ? kValorAusente : valor; }

}  // namespace

double FuncionLista(std::uint8_t opcode, std::span<const double> valores) {
    using namespace codop;
    const Suma s = Sumar(valores);
    double r = kValorAusente;
    switch (opcode) {
        // With 2, missing, 4 this gives missing, while XMEDIA gives 6 / 2 = 3.
        case MEDIA: r = Completa(s, s.n == 0 ? kValorAusente : s.suma / s.n); break;
        case XMEDIA: r = s.n == 0 ? kValorAusente : s.suma / s.n; break;
        case SUMA: r = Completa(s, s.suma); break;
        case XSUMA: r = s.suma; break;
        case VARIAN: r = Completa(s, Varianza(s)); break;
        case XVARI: r = Varianza(s); break;
        case DESV: r = Completa(s, Raiz(Varianza(s))); break;
        case XDESV: r = Raiz(Varianza(s)); break;
        case MAXIMO: r = Extremo(valores, true); break;
        case MINIMO: r = Extremo(valores, false); break;
        case MAXIDX: r = PosicionExtremo(valores, true); break;
        case MINIDX: r = PosicionExtremo(valores, false); break;
        case MAXRAN:
            r = s.n == 0 ? kValorAusente : Extremo(valores, true) - Extremo(valores, false);
            break;
        case MINRAN: r = RangoMinimo(valores); break;
        // An empty list gives the neutral 1, but a list holding only missing values gives missing.
        case PRODUCTO: r = valores.empty() ? 1.0 : s.n == 0 ? kValorAusente : s.producto; break;
        default: break;
    }
    // A sum or product that overflows to infinity ends as missing.
    return std::isfinite(r) ? r : kValorAusente;
}

}  // namespace ejecuta
