/*
 * Computes means, spreads, correlation, chi-square and tail probabilities from sums and counts
 * already accumulated, without going back to the records. The descriptive functions form a chain:
 * the mean feeds the variance, the variance the standard deviation, and that one the standard
 * error, the coefficient of variation and the error margin. A link that is undefined gives
 * kValorAusente, which the next ones test for before going on. The probabilities come from Boost's
 * distributions and report failure as 200, which no probability can be.
 */
#include "model/StatFormulas.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>
#include <exception>

#include "model/SpecialValues.h"
#include "model/TypeCodes.h"

namespace {

constexpr double kFalloProbabilidad = 200.0;
constexpr double kValorNulo = 1e-7;

// Σ(x - m)² from the raw sums: n·m² + Σx² - m·2Σx.
double SumaCuadrados(double sumaX2, double dobleSumaX, double n, double m)
{
    return n * (m * m) + sumaX2 - m * dobleSumaX;
}

template <class Distribucion>
double Cola(const Distribucion& d, double x, bool superior)
{
    // The complement works out the upper tail directly; 1 - cdf would round a very small tail to
    // 0, as for the normal at 10.
    return superior ? boost::math::cdf(boost::math::complement(d, x)) : boost::math::cdf(d, x);
}

// Exact tail of the statistic at v > 0; throws Boost's errors on bad degrees
// of freedom.
double ColaExacta(int tipo, double gl2, double gl1, double v, bool superior)
{
    switch (tipo) {
    case kEstadisticoNormal:
        return Cola(boost::math::normal_distribution<double>(), v, superior);
    case kEstadisticoChi:
        return Cola(boost::math::chi_squared_distribution<double>(gl1), v, superior);
    case kEstadisticoT:
        return Cola(boost::math::students_t_distribution<double>(gl1), v, superior);
    default:
        return Cola(boost::math::fisher_f_distribution<double>(gl1, gl2), v, superior);
    }
}

double Probabilidad(int tipo, double gl2, double gl1, double valor, bool superior)
{
    if (tipo < kEstadisticoNormal || tipo > kEstadisticoF) return kFalloProbabilidad;
    const double v = std::fabs(valor);
    if (!std::isfinite(v)) return kFalloProbabilidad;
    // At zero no distribution is needed: chi-square and F have nothing below 0, while the normal
    // and t are symmetric and have half there.
    if (v < kValorNulo) {
        const double inferior = (tipo == kEstadisticoChi || tipo == kEstadisticoF) ? 0.0 : 0.5;
        return superior ? 1.0 - inferior : inferior;
    }
    // Boost reports bad degrees of freedom by throwing; callers get 200 instead of the exception.
    try {
        const double p = ColaExacta(tipo, gl2, gl1, v, superior);
        return std::isfinite(p) ? p : kFalloProbabilidad;
    } catch (const std::exception&) {
        return kFalloProbabilidad;
    }
}

}  // namespace

double CalcularMedia(double a, double b)
{
    return b == 0.0 ? kValorAusente : a / b;
}

// The divisor comes first here, the reverse of CalcularMedia: (4, 10) gives 2.5, where
// CalcularMedia gives 0.4.
double CalcularRazon(double a, double b)
{
    return a == 0.0 ? kValorAusente : b / a;
}

double CalcularPorcentaje(double base, double valor)
{
    if (base == 0.0 || !EsValorValido(base) || !EsValorValido(valor)) return kValorAusente;
    return valor * 100.0 / base;
}

// Sample variance Σ(x - m)² / (n - 1).
double CalcularVarianza(double sumaX2, double dobleSumaX, double sumaX, double n)
{
    const double m = CalcularMedia(sumaX, n);
    // A single record has no sample variance, since the divisor n - 1 would be 0.
    if (!EsValorValido(m) || n <= 1.0) return kValorAusente;
    return SumaCuadrados(sumaX2, dobleSumaX, n, m) / (n - 1.0);
}

double CalcularDesviacionTipica(double sumaX2, double dobleSumaX, double sumaX, double n)
{
    const double v = CalcularVarianza(sumaX2, dobleSumaX, sumaX, n);
    // Rounding in the raw sums can leave the variance of constant data just below 0, and its
    // square root would be NaN.
    if (v == kValorAusente || v < 0.0) return kValorAusente;
    return std::sqrt(v);
}

// Standard error of the mean s / √n.
double CalcularErrorTipico(double sumaX2, double sumaX, double n)
{
    const double s = CalcularDesviacionTipica(sumaX2, 2.0 * sumaX, sumaX, n);
    if (s == kValorAusente || n == 0.0) return kValorAusente;
    return s / std::sqrt(n);
}

// Coefficient of variation 100·s / m.
double CalcularCoefVariacion(double sumaX2, double dobleSumaX, double sumaX, double n)
{
    if (n <= 0.0) return kValorAusente;
    const double m = CalcularMedia(sumaX, n);
    const double s = CalcularDesviacionTipica(sumaX2, dobleSumaX, sumaX, n);
    if (!EsValorValido(m) || m == 0.0 || s == kValorAusente) return kValorAusente;
    return s * 100.0 / m;
}

// 95% error margin 1.96·s / √n, with √(n - 1) for samples of 30 or fewer.
double CalcularErrorMuestral(double sumaX2, double dobleSumaX, double sumaX, double n)
{
    if (n <= 0.0) return kValorAusente;
    const double s = CalcularDesviacionTipica(sumaX2, dobleSumaX, sumaX, n);
    if (s == kValorAusente) return kValorAusente;
    // A valid s implies n above 1, so the divisor cannot be 0. With s = 5, n = 26 divides by √25
    // and gives 1.96.
    return 1.96 * s / std::sqrt(n > 30.0 ? n : n - 1.0);
}

// Excess kurtosis m4 / s⁴ - 3 (Joanes and Gill 1998, b2 with the sample
// variance s²), m4 from the binomial expansion of Σ(x - m)⁴.
double CalcularCurtosis(double sumaX4, double sumaX3, double sumaX2, double sumaX, double n)
{
    const double m = CalcularMedia(sumaX, n);
    const double v = CalcularVarianza(sumaX2, 2.0 * sumaX, sumaX, n);
    if (!EsValorValido(m) || v == kValorAusente || v == 0.0) return kValorAusente;
    const double m2 = m * m;
    const double cuarto = sumaX4 - 4.0 * m * sumaX3 + 6.0 * m2 * sumaX2 - 4.0 * m2 * m * sumaX + n * (m2 * m2);
    // For the values 1, 2, 3 cuarto is 2 and v is 1, so the result is 2/3 - 3 = -2.33.
    return (cuarto / n) / (v * v) - 3.0;
}

// Welch's t of two means: (m2 - m1) / √(s2²/n2 + s1²/n1).
double CalcularTDiferenciaMedias(double s1, double media1, double n1, double s2, double media2, double n2)
{
    if (n1 == 0.0 || n2 == 0.0) return kValorAusente;
    const double radicando = s2 * s2 / n2 + s1 * s1 / n1;
    // Written as a negation so that NaN is refused too, along with two deviations of 0.
    if (!(radicando > 0.0) || !std::isfinite(radicando)) return kValorAusente;
    return (media2 - media1) / std::sqrt(radicando);
}

// Pearson's r = Sxy / √(Sxx·Syy) from the raw sums. A constant column can leave
// Sxx or Syy a rounding error below 0; either at or below 0 gives missing.
double CalcularCorrelacion(double sumaX2, double sumaY2, double dobleSumaX, double dobleSumaY, double sumaXY,
                           double sumaX, double sumaY, double n)
{
    const double mx = CalcularMedia(sumaX, n);
    const double my = CalcularMedia(sumaY, n);
    if (!EsValorValido(mx) || !EsValorValido(my)) return kValorAusente;
    const double sxx = SumaCuadrados(sumaX2, dobleSumaX, n, mx);
    const double syy = SumaCuadrados(sumaY2, dobleSumaY, n, my);
    if (!(sxx > 0.0) || !(syy > 0.0)) return kValorAusente;
    const double raiz = std::sqrt(sxx * syy);
    // Two tiny positive sums can underflow to 0 when multiplied.
    if (raiz == 0.0) return kValorAusente;
    return (sumaXY - sumaY * mx - sumaX * my + mx * (n * my)) / raiz;
}

// Pearson's chi-square Σ(O - E)²/E over the four cells, E = row × column / N.
double CalcularChiCuadrado2x2(double a, double b, double c, double d)
{
    const double total = (d + c) + (b + a);
    if (total == 0.0) return 0.0;
    const double fila1 = a + b;
    const double fila2 = c + d;
    const double columna1 = a + c;
    const double columna2 = b + d;
    // An empty row or column makes an expected count 0, so each is tested before it serves as a
    // divisor. The table (10, 20, 20, 10) expects 15 in each cell and gives 4·25/15 = 6.67.
    const double ed = fila2 * columna2 / total;
    if (ed == 0.0) return 0.0;
    const double ec = fila2 * columna1 / total;
    if (ec == 0.0) return 0.0;
    const double eb = fila1 * columna2 / total;
    if (eb == 0.0) return 0.0;
    const double ea = fila1 * columna1 / total;
    if (ea == 0.0) return 0.0;
    return (a - ea) * (a - ea) / ea + ((b - eb) * (b - eb) / eb + ((c - ec) * (c - ec) / ec + (d - ed) * (d - ed) / ed));
}

bool ChiCuadradoSignificativo(double a, double b, double c, double d)
{
    // 3.84 is the 5% critical value of chi-square with one degree of freedom. An undefined table
    // counts as not significant, its statistic being 0.
    return CalcularChiCuadrado2x2(a, b, c, d) > 3.84;
}

double ProbabilidadEstadistico(int tipo, double gl2, double gl1, double valor)
{
    // The sign of valor is dropped, so the normal kind gives 0.975 for -1.96, where
    // DistribucionNormalEstandar gives 0.025.
    return Probabilidad(tipo, gl2, gl1, valor, false);
}

double ProbabilidadEstadisticoSuperior(int tipo, double gl2, double gl1, double valor)
{
    // One tail only: the normal kind gives 0.025 at 1.96 and at -1.96, which a two-sided test has
    // to double.
    return Probabilidad(tipo, gl2, gl1, valor, true);
}

double DistribucionNormalEstandar(double z)
{
    if (!std::isfinite(z)) return std::isnan(z) ? kFalloProbabilidad : (z > 0 ? 1.0 : 0.0);
    return boost::math::cdf(boost::math::normal_distribution<double>(), z);
}

double ProbabilidadBinomial(int k, int n, double p, bool superior)
{
    if (n < 0 || !(p >= 0.0 && p <= 1.0)) return kFalloProbabilidad;
    // P(X >= k) is the complement of P(X <= k - 1), so for k = 3 the upper tail is taken at 2. The
    // two tests below leave Boost only 0 <= hasta < n, as no catch stands around this call.
    const int hasta = superior ? k - 1 : k;
    if (hasta < 0) return superior ? 1.0 : 0.0;
    if (hasta >= n) return superior ? 0.0 : 1.0;
    const boost::math::binomial_distribution<double> d(n, p);
    return Cola(d, static_cast<double>(hasta), superior);
}
