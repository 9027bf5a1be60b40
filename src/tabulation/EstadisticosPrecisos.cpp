/*
 * Computes mean, variance, deviation, variation coefficient, sampling error and correlation from
 * accumulated sums, without going back to the data. Intermediate values are held as a pair of
 * doubles, the second carrying the rounding error of the first, because the formulas subtract
 * large, nearly equal sums. The results build on one another: MediaValida guards the mean, the
 * variance needs the mean, and the deviation feeds the coefficient and the error. A statistic that
 * cannot be computed comes back as kValorAusente, which callers must test before using it.
 */
#include "tabulation/EstadisticosPrecisos.h"

#include <cmath>

#include "model/TypeCodes.h"

namespace {

// Error-free transformations (Knuth's two-sum, the product through fma) and
// double-double arithmetic after Dekker and Bailey.
TDobleDoble DosSumas(double a, double b) {
    // The second member is what rounding lost: 1 + 2^-60 gives s = 1 and an error of 2^-60. This
    // holds only while the compiler keeps the order of operations; fast-math options could reduce
    // the error term to zero.
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

TDobleDoble Normal(double hi, double lo) {
    // Shorter than DosSumas, but the error is exact only when hi is not smaller in magnitude than
    // lo.
    const double s = hi + lo;
    return {s, lo - (s - hi)};
}

TDobleDoble operator+(const TDobleDoble& a, const TDobleDoble& b) {
    const TDobleDoble s = DosSumas(a.hi, b.hi);
    const TDobleDoble t = DosSumas(a.lo, b.lo);
    TDobleDoble r = Normal(s.hi, s.lo + t.hi);
    return Normal(r.hi, r.lo + t.lo);
}

TDobleDoble operator-(const TDobleDoble& a) { return {-a.hi, -a.lo}; }
TDobleDoble operator-(const TDobleDoble& a, const TDobleDoble& b) { return a + (-b); }

TDobleDoble operator*(const TDobleDoble& a, const TDobleDoble& b) {
    const double p = a.hi * b.hi;
    // fma rounds once, so this is the exact rounding error of p, barring underflow. The product of
    // the two low parts is left out as too small to matter.
    const double e = std::fma(a.hi, b.hi, -p);
    return Normal(p, e + (a.hi * b.lo + a.lo * b.hi));
}

TDobleDoble operator/(const TDobleDoble& a, const TDobleDoble& b) {
    // Long division in three steps: each quotient comes from the remainder the previous ones left,
    // and adds digits that a single division of doubles would lose.
    const double q1 = a.hi / b.hi;
    const TDobleDoble r = a - b * TDobleDoble{q1, 0.0};
    const double q2 = r.hi / b.hi;
    const TDobleDoble r2 = r - b * TDobleDoble{q2, 0.0};
    const double q3 = r2.hi / b.hi;
    return Normal(q1, q2) + TDobleDoble{q3, 0.0};
}

TDobleDoble Suma(const TDobleDoble& a) { return Normal(a.hi, a.lo); }

// Σ(x - m)² = n·m² + Σx² - m·2Σx.
TDobleDoble SumaCuadrados(const TSumasCelda& s, const TDobleDoble& m) {
    // For 1, 2, 3 the mean is 2 and this gives 3·4 + 14 - 2·12 = 2.
    return s.n * (m * m) + Suma(s.cuadrados) - m * Suma(s.dobleSuma);
}

bool MediaValida(const TSumasCelda& s, TDobleDoble& m) {
    // The count is tested before dividing by it. A false result can still have changed m, so
    // callers use m only after true.
    if (s.n.Valor() == 0.0) return false;
    m = Suma(s.suma) / Suma(s.n);
    return EsValorValido(m.Valor());
}

}  // namespace

double MediaPrecisa(const TSumasCelda& s) {
    TDobleDoble m;
    return MediaValida(s, m) ? m.Valor() : kValorAusente;
}

double VarianzaPrecisa(const TSumasCelda& s) {
    TDobleDoble m;
    const double n = s.n.Valor();
    // The divisor is n - 1, so a single case has no variance. For 1, 2, 3 the result is 2 / 2 = 1.
    if (!MediaValida(s, m) || n <= 1.0) return kValorAusente;
    return (SumaCuadrados(s, m) / (Suma(s.n) - TDobleDoble{1.0, 0.0})).Valor();
}

double DesviacionPrecisa(const TSumasCelda& s) {
    const double v = VarianzaPrecisa(s);
    // Rounding can leave a tiny negative variance, whose root would be NaN.
    if (v == kValorAusente || v < 0.0) return kValorAusente;
    return std::sqrt(v);
}

double CoefVariacionPrecisa(const TSumasCelda& s) {
    if (s.n.Valor() <= 0.0) return kValorAusente;
    const double m = MediaPrecisa(s);
    const double d = DesviacionPrecisa(s);
    if (!EsValorValido(m) || m == 0.0 || d == kValorAusente) return kValorAusente;
    // A percentage of the mean: deviation 1 and mean 2 give 50. A negative mean gives a negative
    // coefficient.
    return d * 100.0 / m;
}

double ErrorMuestralPreciso(const TSumasCelda& s) {
    const double n = s.n.Valor();
    if (n <= 0.0) return kValorAusente;
    const double d = DesviacionPrecisa(s);
    if (d == kValorAusente) return kValorAusente;
    // Up to 30 cases the divisor is n - 1: 30 cases use 29, 31 use 31. It can't be zero here,
    // since the deviation is already absent for n of 1 or less.
    return 1.96 * d / std::sqrt(n > 30.0 ? n : n - 1.0);
}

double CorrelacionPrecisa(const TSumasCelda& x, const TSumasCelda& y, const TDobleDoble& sumaXY,
                          const TDobleDoble& n) {
    if (n.Valor() == 0.0) return kValorAusente;
    // The given n replaces each variable's own count, so all the sums must cover the same pairs of
    // values.
    const TSumasCelda sx{n, x.suma, x.cuadrados, x.dobleSuma};
    const TSumasCelda sy{n, y.suma, y.cuadrados, y.dobleSuma};
    TDobleDoble mx;
    TDobleDoble my;
    if (!MediaValida(sx, mx) || !MediaValida(sy, my)) return kValorAusente;
    const double sxx = SumaCuadrados(sx, mx).Valor();
    const double syy = SumaCuadrados(sy, my).Valor();
    // Written as negations so that NaN is refused along with zero and negative sums; a constant
    // variable has no correlation.
    if (!(sxx > 0.0) || !(syy > 0.0)) return kValorAusente;
    const double raiz = std::sqrt(sxx * syy);
    // Two tiny positive sums can still underflow to zero when multiplied.
    if (raiz == 0.0) return kValorAusente;
    // For x = 1, 2, 3 and y = 2, 4, 6 this is 28 - 24 - 24 + 24 = 4, and the root of 2·8 is 4, so
    // the correlation is 1.
    const TDobleDoble sxy = Suma(sumaXY) - Suma(y.suma) * mx - Suma(x.suma) * my + mx * (Suma(n) * my);
    return sxy.Valor() / raiz;
}
