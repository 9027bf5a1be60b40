/*
 * Collects the weighted X, Y rows of a pass and fits a line, a curve that is a line on logarithms,
 * or a polynomial of degree 2 or 3. ObtenerValores must fill the table first; CalcularRegresion
 * and CalcularPolinomica then read its rows and means, and overwrite its estimate and residual
 * columns, so those belong to the latest fit. Both fits sum in blocks about the means, solve for
 * the coefficients, walk the rows again for the estimates, and end with the same analysis of
 * variance. A fit that cannot be made leaves by exception.
 */
#include "stats/RegresionSimple.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "model/StatFormulas.h"
#include "multivariate/Matrices.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/FallosNumericos.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegistrosAnalisis.h"
#include "study/EstudioActual.h"
#include "study/Memoria.h"

namespace {

using Largo = long double;
// Marks a row the fit left out, and a mean that has no weight behind it; std::isfinite detects
// both.
constexpr double kNoAjustada = std::numeric_limits<double>::quiet_NaN();
constexpr std::size_t kBloque = 256;

// N sums over i = 0 .. n - 1: each stretch of kBloque terms in double, the
// stretches' totals in long double, so the error does not grow with n.
template <std::size_t N, class F>
std::array<Largo, N> SumarPorBloques(std::size_t n, F&& terminos) {
    // terminos has to add to the partial sums, not assign them, since one array serves a whole
    // stretch. With n = 600 the stretches are 0-255, 256-511 and 512-599; n = 0 gives zeros.
    std::array<Largo, N> total{};
    for (std::size_t inicio = 0; inicio < n; inicio += kBloque) {
        std::array<double, N> parcial{};
        const std::size_t fin = std::min(n, inicio + kBloque);
        for (std::size_t i = inicio; i < fin; ++i) terminos(i, parcial);
        for (std::size_t k = 0; k < N; ++k) total[k] += parcial[k];
    }
    return total;
}

// The weighted mean of the usable values, and their weight.
struct MediaValida {
    // The sum is kept undivided so that the caller can test the weight for 0 before dividing.
    Largo suma = 0;
    Largo peso = 0;
};

MediaValida MediaUsables(const ColumnaAnalisis& c, const std::vector<double>& pesos) {
    MediaValida m;
    for (std::size_t i = 0; i < pesos.size(); ++i)
        if (c.usables[i]) {
            m.suma += static_cast<Largo>(pesos[i]) * c.valores[i];
            m.peso += pesos[i];
        }
    return m;
}

// W must not be 0; the caller tests it first.
Largo MediaPonderada(const std::vector<double>& v, const std::vector<double>& w, Largo W) {
    return SumarPorBloques<1>(v.size(), [&](std::size_t i, std::array<double, 1>& s) { s[0] += w[i] * v[i]; })[0] / W;
}

// The columns one straight-line fit works on: the table's, or their
// logarithms over the rows whose logarithms exist.
struct ColumnasAjuste {
    std::vector<double> x{};
    std::vector<double> y{};
    std::vector<double> w{};   // empty, as filas, when every row is used: the table's weights
    std::vector<int> filas{};  // the table row of each
    double W = 0;
    double mediaX = 0;
    double mediaY = 0;
};

bool LogaritmoX(int modelo) { return modelo == kRegLogaritmica || modelo == kRegPotencial; }
bool LogaritmoY(int modelo) { return modelo == kRegExponencial || modelo == kRegPotencial; }

// Rows whose logarithms exist: all, or those left after the ones with a
// value that is not positive.
bool ConLogaritmos(double x, double y, bool lx, bool ly) { return (!lx || x > 0) && (!ly || y > 0); }

// Builds the columns in two walks: the first counts the rows that qualify, so the vectors get
// their exact size, and the second fills them. For a logarithmic fit on x = -1, 2, 3, 5 the count
// is 3, excluidas is 1 and filas is 1, 2, 3. When no row drops out, w and filas stay empty and the
// table's weights serve.
ColumnasAjuste Logaritmos(const TablaRegresion& t, int modelo, int& excluidas) {
    ColumnasAjuste c;
    const bool lx = LogaritmoX(modelo);
    const bool ly = LogaritmoY(modelo);
    const std::size_t n = t.x.size();
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) k += ConLogaritmos(t.x[i], t.y[i], lx, ly) ? 1 : 0;
    excluidas = static_cast<int>(n - k);
    c.x.resize(k);
    c.y.resize(k);
    if (excluidas) {
        c.w.resize(k);
        c.filas.resize(k);
    }
    for (std::size_t i = 0, f = 0; i < n; ++i) {
        const double x = t.x[i];
        const double y = t.y[i];
        if (!ConLogaritmos(x, y, lx, ly)) continue;
        c.x[f] = lx ? std::log(x) : x;
        c.y[f] = ly ? std::log(y) : y;
        if (excluidas) {
            c.w[f] = t.w[i];
            c.filas[f] = static_cast<int>(i);
        }
        ++f;
    }
    const std::vector<double>& w = excluidas ? c.w : t.w;
    const Largo W = SumarPorBloques<1>(k, [&](std::size_t i, std::array<double, 1>& s) { s[0] += w[i]; })[0];
    c.W = static_cast<double>(W);
    // This has to precede the means, which divide by W. The row count is of rows that are left,
    // whatever their weights.
    if (k < 3 || !(W != 0)) throw eFalloRegresion(kTextoRegistrosInsuficientes);
    c.mediaX = static_cast<double>(MediaPonderada(c.x, w, W));
    c.mediaY = static_cast<double>(MediaPonderada(c.y, w, W));
    return c;
}

// Exact comparison, because the centred sums of a constant column may come out as a tiny nonzero
// number through rounding.
bool Constante(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [&](double x) { return x == v.front(); });
}

// Centred sums, corrected by the sum of the deviations (two-pass form).
struct SumasLinea {
    double sxx = 0;
    double syy = 0;
    double sxy = 0;
    bool xConstante = true;
    bool yConstante = true;
};

// The means arrive rounded to double, so the deviations need not add up to 0, and the subtracted
// term removes that error. For x = 1, 2, 3 with weights 1 and a mean given as 2.1, the squares add
// to 2.03 and the deviations to -0.3; 2.03 - 0.09 / 3 gives the exact 2.
SumasLinea Sumar(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w, double mx,
                 double my, Largo W) {
    const auto t = SumarPorBloques<5>(x.size(), [&](std::size_t i, std::array<double, 5>& s) {
        const double a = x[i] - mx;
        const double b = y[i] - my;
        s[0] += w[i] * a * a;
        s[1] += w[i] * b * b;
        s[2] += w[i] * a * b;
        s[3] += w[i] * a;
        s[4] += w[i] * b;
    });
    SumasLinea s;
    s.xConstante = Constante(x);
    s.yConstante = Constante(y);
    s.sxx = static_cast<double>(t[0] - t[3] * t[3] / W);
    s.syy = static_cast<double>(t[1] - t[4] * t[4] / W);
    s.sxy = static_cast<double>(t[2] - t[3] * t[4] / W);
    return s;
}

// A fitted line over its columns: the estimate and residual of every row in
// Y's own scale, with SSR and SSE on the fit's scale and the residuals'
// squares in Y's own scale.
struct LineaAjustada {
    // References only: the columns have to outlive this object, and x, y and w must have equal
    // length.
    const std::vector<double>& x;
    const std::vector<double>& y;
    const std::vector<double>& w;
    const int* filas;  // the table row of each; null when they are the same
    double origen;
    double pendiente;
    double media;

    // Exponencial is set when Y was fitted as a logarithm, so the estimate is taken back with exp
    // before it is stored. Sums 0 and 1 stay on the fit's scale, to match sst; sum 2 uses the
    // stored residual. Without exp, sums 1 and 2 measure the same thing.
    template <bool Exponencial>
    std::array<Largo, 3> Estimar(TablaRegresion& t) const {
        return SumarPorBloques<3>(x.size(), [&](std::size_t i, std::array<double, 3>& s) {
            const double lineal = origen + pendiente * x[i];
            const double d = lineal - media;
            const double e = y[i] - lineal;
            s[0] += w[i] * d * d;
            s[1] += w[i] * e * e;
            // The fit's row i may be a later row of the table once some are left out; writing at i
            // would shift the estimates.
            const std::size_t fila = filas ? static_cast<std::size_t>(filas[i]) : i;
            const double estimado = Exponencial ? std::exp(lineal) : lineal;
            const double residuo = t.y[fila] - estimado;
            t.estimado[fila] = estimado;
            t.residuo[fila] = residuo;
            s[2] += w[i] * residuo * residuo;
        });
    }
};

// The table's estimate and residual columns, emptied when the fit leaves rows out.
void PrepararEstimaciones(TablaRegresion& t, bool dejaFilas) {
    // Rows left out are never written by the fit, so without this reset they would keep the
    // figures of the previous model. When every row is used, resizing is enough, as each value
    // gets overwritten.
    if (dejaFilas) {
        t.estimado.assign(t.x.size(), kNoAjustada);
        t.residuo.assign(t.x.size(), kNoAjustada);
    } else {
        t.estimado.resize(t.x.size());
        t.residuo.resize(t.x.size());
    }
}

// The analysis of variance with regression df k; the tests flag false when
// any of its figures cannot be computed.
void AnalisisVarianza(AjusteRegresion& a, int k) {
    const int redondeado = RedondearPeso(a.W);
    a.glTotal = redondeado - 1;
    a.glRegresion = k;
    a.glResidual = a.glTotal - k;
    a.pruebas = false;
    if (a.glTotal <= 0 || a.glResidual <= 0) return;
    a.mcTotal = a.sst / a.glTotal;
    a.mcRegresion = a.ssr / k;
    a.mcResidual = a.sse / a.glResidual;
    a.F = a.mcRegresion / a.mcResidual;
    a.probF = ProbabilidadEstadisticoSuperior(kEstadisticoF, a.glResidual, k, a.F);
    // A perfect fit has a residual mean square of 0, which makes F infinite and turns the tests
    // off here.
    a.pruebas = std::isfinite(a.mcTotal) && std::isfinite(a.mcResidual) && a.mcResidual >= 0 && std::isfinite(a.F) &&
                a.probF != 200.0;
}

// Σ w·(Y - estimate)² in Y's own scale over the residual degrees of freedom.
void VarianzaResidual(AjusteRegresion& a, Largo suma) {
    // Reads glRegresion, so AnalisisVarianza must have run. W = 12 and a cubic leave 12 - 3 - 1 =
    // 8; with none left the variance is given as 0.
    const int gl = RedondearPeso(a.W) - a.glRegresion - 1;
    a.varianzaResidual = gl > 0 ? static_cast<double>(suma / gl) : 0.0;
}

// Up to limite distinct values of x; a polynomial of degree k needs k + 1.
int ValoresDistintos(const std::vector<double>& x, int limite) {
    std::vector<double> vistos;
    for (double v : x) {
        bool visto = false;
        for (double u : vistos) visto = visto || u == v;
        if (!visto) vistos.push_back(v);
        if (static_cast<int>(vistos.size()) >= limite) break;
    }
    return static_cast<int>(vistos.size());
}

// The coefficients of Σ a_i·(x - m)^i as powers of x.
std::vector<double> ExpandirCentrado(const std::vector<Largo>& a, Largo m) {
    const std::size_t k = a.size();
    std::vector<double> c(k, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        Largo suma = 0;
        Largo binomial = 1;
        Largo potencia = 1;
        for (std::size_t i = j; i < k; ++i) {
            suma += a[i] * binomial * potencia;
            // Steps from C(i, j) to C(i + 1, j); the divisor is at least 1 because i starts at j.
            binomial = binomial * static_cast<Largo>(i + 1) / static_cast<Largo>(i + 1 - j);
            potencia *= -m;
        }
        c[j] = static_cast<double>(suma);
    }
    return c;
}

}  // namespace

ProgresoRegresion::ProgresoRegresion(const std::string& titulo, int total) { TformBarPro::Iniciar(titulo, total); }

ProgresoRegresion::~ProgresoRegresion() { TformBarPro::Terminar(); }

// With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The result has to fit an int.
int RedondearPeso(double W) { return static_cast<int>(std::nearbyint(W)); }

EstadoTabla ObtenerValores(const PasadaGrupo& pasada, int variableX, int variableY, PerdidosRegresion perdidos,
                           TablaRegresion& tabla) {
    // Old rows and estimates go first, so a pass that ends early cannot show those of the one
    // before.
    tabla = TablaRegresion{};
    const ProgresoRegresion progreso(Traducir("Obteniendo valores de las variables"), NumRegistrosSeleccionados());
    const RegistrosAnalisis registros = RegistrosAnalisis::DePasada(pasada);
    TformBarPro::Avanzar(registros.Cuenta());
    ColumnaAnalisis cx = LeerColumnaAnalisis(variableX, registros);
    ColumnaAnalisis cy = LeerColumnaAnalisis(variableY, registros);
    const bool sustituir = perdidos == PerdidosRegresion::SustituirMedia;
    // Each mean is taken over its own column's usable values, even where the other variable is
    // missing in that record.
    const MediaValida vx = MediaUsables(cx, registros.pesos);
    const MediaValida vy = MediaUsables(cy, registros.pesos);
    const double mediaX = vx.peso != 0 ? static_cast<double>(vx.suma / vx.peso) : kNoAjustada;
    const double mediaY = vy.peso != 0 ? static_cast<double>(vy.suma / vy.peso) : kNoAjustada;
    Largo W = 0, sx = 0, sy = 0;
    for (int k = 0; k < registros.Cuenta(); ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Under substitution no record is dropped: x = 2, special, 4 with equal weights enters the
        // table as 2, 3, 4.
        if (!sustituir && (!cx.usables[i] || !cy.usables[i])) continue;
        const double x = cx.usables[i] ? cx.valores[i] : mediaX;
        const double y = cy.usables[i] ? cy.valores[i] : mediaY;
        const double w = registros.pesos[i];
        tabla.registros.push_back(registros.registros[i]);
        tabla.x.push_back(x);
        tabla.y.push_back(y);
        tabla.w.push_back(w);
        W += w;
        sx += static_cast<Largo>(w) * x;
        sy += static_cast<Largo>(w) * y;
    }
    // Tested before the weights, so that an empty pass is told apart from one with too little
    // data.
    if (tabla.Filas() == 0) return EstadoTabla::SinRegistros;
    tabla.W = static_cast<double>(W);
    if (tabla.Filas() < 3 || !(W != 0) || !std::isfinite(mediaX) || !std::isfinite(mediaY))
        return EstadoTabla::Insuficientes;
    // Taken again over the rows kept, which can be fewer than those behind the column means above.
    tabla.mediaX = static_cast<double>(sx / W);
    tabla.mediaY = static_cast<double>(sy / W);
    return EstadoTabla::Correcta;
}

// Fits a line by least squares on the table's columns or on their logarithms, then turns the
// coefficients and estimates back to Y's scale. The means, deviations, r and sums of squares stay
// on the scale of the fit.
AjusteRegresion CalcularRegresion(TablaRegresion& tabla, int modelo) {
    const ProgresoRegresion progreso(Traducir("Calculando regresión"), 3);
    AjusteRegresion a;
    a.modelo = modelo;
    ColumnasAjuste propias;
    const bool logaritmos = modelo != kRegLineal;
    if (logaritmos) propias = Logaritmos(tabla, modelo, a.excluidas);
    const std::vector<double>& x = logaritmos ? propias.x : tabla.x;
    const std::vector<double>& y = logaritmos ? propias.y : tabla.y;
    // Logaritmos must have run by now, since it sets excluidas. With no row excluded propias.w is
    // empty, and indexing it would read out of bounds.
    const std::vector<double>& w = logaritmos && a.excluidas ? propias.w : tabla.w;
    a.W = logaritmos ? propias.W : tabla.W;
    a.mediaX = logaritmos ? propias.mediaX : tabla.mediaX;
    a.mediaY = logaritmos ? propias.mediaY : tabla.mediaY;
    const SumasLinea s = Sumar(x, y, w, a.mediaX, a.mediaY, a.W);
    TformBarPro::Avanzar();
    // The sums are tested as well as the values: if the only rows that differ have weight 0, the
    // column is not constant but its sum is 0.
    if (s.xConstante || s.yConstante || s.sxx == 0 || s.syy == 0) throw eFalloRegresion(kTextoDesviacionCero);
    a.sdX = Raiz(Cociente(s.sxx, a.W));
    a.sdY = Raiz(Cociente(s.syy, a.W));
    // The slope as Sxy / Sxx: the same as (W·Σwxy - Σwx·Σwy) / (W·Σwx² - (Σwx)²) without its cancellation.
    const double pendiente = Cociente(s.sxy, s.sxx);
    const double origen = a.mediaY - pendiente * a.mediaX;
    // ln Y = origin + slope · x means Y = exp(origin) · exp(slope)^x, so a slope of 0.6931 gives
    // b1 of about 2: Y doubles per unit of x. In the power curve the slope is already the exponent
    // and only the origin is taken back.
    a.b1 = modelo == kRegExponencial ? std::exp(pendiente) : pendiente;
    a.b0 = LogaritmoY(modelo) ? std::exp(origen) : origen;
    a.covarianza = s.sxy / a.W;
    PrepararEstimaciones(tabla, a.excluidas > 0);
    const LineaAjustada linea{x, y, w, propias.filas.empty() ? nullptr : propias.filas.data(), origen,
                              pendiente, a.mediaY};
    const std::array<Largo, 3> sumas = LogaritmoY(modelo) ? linea.Estimar<true>(tabla) : linea.Estimar<false>(tabla);
    TformBarPro::Avanzar();
    a.sst = s.syy;
    a.ssr = static_cast<double>(sumas[0]);
    a.sse = static_cast<double>(sumas[1]);
    TformBarPro::Avanzar();
    a.r = Real(s.sxy / std::sqrt(s.sxx * s.syy));
    const double resto = 1.0 - a.r * a.r;
    // Rounding can push r slightly past 1, and the square root of a negative rest would not be a
    // number. With r = 0.8 and sdY = 5 the result is 5 · 0.6 = 3.
    a.errorTipico = a.sdY * std::sqrt(std::max(resto, 0.0));
    // t from the weight total as it is; only its probability takes whole degrees.
    const double gl = RedondearPeso(a.W - 2);
    // With r = 0.8 and W = 11, t = 0.8 · sqrt(9 / 0.36) = 4. A perfect correlation, or W of 2 or
    // less, gives an infinite t with the sign of r instead of a division by 0 or the root of a
    // negative number.
    a.t = resto > 0 && a.W > 2 ? a.r * std::sqrt((a.W - 2) / resto) : std::copysign(HUGE_VAL, a.r);
    a.probT = resto > 0 && gl > 0 ? ProbabilidadEstadisticoSuperior(kEstadisticoT, 0, gl, a.t) : 0.0;
    // In this order: the sums of squares are set above, and VarianzaResidual needs the glRegresion
    // written here.
    AnalisisVarianza(a, 1);
    VarianzaResidual(a, sumas[2]);
    return a;
}

// Regresses Y on the powers of u = x - mean through their correlations, in three walks over the
// rows: means, then cross products, then estimates. grado must be 2 or 3, as the work arrays hold
// three powers. The third power is summed for a quadratic too, but does not enter its equations.
AjusteRegresion CalcularPolinomica(TablaRegresion& tabla, int grado) {
    const int k = grado;
    const ProgresoRegresion progreso(Traducir("Calculando regresión polinómica de grado") + " " + std::to_string(k), 5);
    AjusteRegresion a;
    a.modelo = k == 2 ? kRegCuadratica : kRegCubica;
    a.grado = k;
    a.W = tabla.W;
    a.mediaX = tabla.mediaX;
    a.mediaY = tabla.mediaY;
    const Largo W = tabla.W;
    const std::size_t n = tabla.x.size();
    const auto potencias = [&](std::size_t i, double* p) {
        // Centring keeps u and u² far less correlated than x and x² when x lies far from 0, so the
        // matrix is easier to invert accurately.
        const double u = tabla.x[i] - tabla.mediaX;
        p[0] = u;
        p[1] = u * u;
        p[2] = p[1] * u;
    };
    const std::vector<double>& w = tabla.w;
    const std::vector<double>& y = tabla.y;
    // Means of the powers of u = x - mean and the spread of Y.
    const auto primera = SumarPorBloques<4>(n, [&](std::size_t i, std::array<double, 4>& s) {
        double p[3];
        potencias(i, p);
        const double d = y[i] - tabla.mediaY;
        for (int j = 0; j < 3; ++j) s[static_cast<std::size_t>(j)] += w[i] * p[j];
        s[3] += w[i] * d * d;
    });
    double m[3];
    for (int j = 0; j < 3; ++j) m[j] = static_cast<double>(primera[static_cast<std::size_t>(j)] / W);
    const double syy = static_cast<double>(primera[3]);
    // syy divides the correlations with Y further down, so a Y without spread has to stop here.
    if (!(syy != 0)) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    // S_r at r, C_rc at 3 + r + c - 1 (r < c), Sy_r at 6 + r.
    const auto segunda = SumarPorBloques<9>(n, [&](std::size_t i, std::array<double, 9>& s) {
        double p[3];
        potencias(i, p);
        const double d = y[i] - tabla.mediaY;
        const double dr[3] = {p[0] - m[0], p[1] - m[1], p[2] - m[2]};
        for (std::size_t r = 0; r < 3; ++r) {
            s[r] += w[i] * dr[r] * dr[r];
            s[6 + r] += w[i] * dr[r] * d;
        }
        s[3] += w[i] * dr[0] * dr[1];
        s[4] += w[i] * dr[0] * dr[2];
        s[5] += w[i] * dr[1] * dr[2];
    });
    const auto S = [&](int r) { return static_cast<double>(segunda[static_cast<std::size_t>(r)]); };
    // Holds for r < c only: (0, 1), (0, 2) and (1, 2) map to 3, 4 and 5.
    const auto C = [&](int r, int c) { return static_cast<double>(segunda[static_cast<std::size_t>(3 + r + c - 1)]); };
    const auto Sy = [&](int r) { return static_cast<double>(segunda[static_cast<std::size_t>(6 + r)]); };
    // Only the k powers in use are tested; each S(r) is a divisor below.
    for (int r = 0; r < k; ++r)
        if (!(S(r) != 0)) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    // k + 1 distinct x make the powers independent; fewer leave the matrix singular.
    if (ValoresDistintos(tabla.x, k + 1) <= k) throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    TMatDouble R(k, k);
    TMatDouble rY(1, k);
    for (int r = 0; r < k; ++r) {
        R.Escribir(r, r, 1.0);
        for (int c = r + 1; c < k; ++c) {
            // Dividing by both spreads puts the powers on one scale, with 1 on the diagonal,
            // however different their sizes. The matrix is symmetric, so each value is written
            // twice.
            const double rc = C(r, c) / std::sqrt(S(r) * S(c));
            R.Escribir(c, r, rc);
            R.Escribir(r, c, rc);
        }
        rY.Escribir(0, r, Sy(r) / std::sqrt(S(r) * syy));
    }
    TformBarPro::Avanzar();
    std::unique_ptr<TMatDouble> inversa;
    std::unique_ptr<TMatDouble> beta;
    // The product runs only if the inversion succeeded, since it dereferences inversa.
    if (!InvertirMatriz(R, inversa) || !MultiplicarMatrices(*inversa, rY, beta))
        throw eFalloRegresion(kTextoMatrizCorrelaciones);
    TformBarPro::Avanzar();
    double b[4] = {tabla.mediaY, 0.0, 0.0, 0.0};
    for (int r = 0; r < k; ++r) {
        // Undoes the standardising: with syy = 400, S(r) = 100 and a beta of 0.5 the coefficient
        // is 20 · 0.5 / 10 = 1. The origin then gives up each power's mean times its coefficient.
        // For a quadratic b[3] stays 0, which lets one formula serve both degrees below.
        b[r + 1] = std::sqrt(syy) * beta->Leer(0, r) / std::sqrt(S(r));
        b[0] -= m[r] * b[r + 1];
    }
    // b is in powers of u, while the coefficients handed back are in powers of x.
    a.coeficientes = ExpandirCentrado(std::vector<Largo>(b, b + k + 1), tabla.mediaX);
    for (double c : a.coeficientes) Real(c);
    PrepararEstimaciones(tabla, false);
    const auto tercera = SumarPorBloques<3>(n, [&](std::size_t i, std::array<double, 3>& s) {
        double p[3];
        potencias(i, p);
        // Uses the centred b rather than the expanded coefficients, whose large terms of opposite
        // sign lose digits when the mean of x is large.
        const double estimado = b[0] + b[1] * p[0] + b[2] * p[1] + b[3] * p[2];
        const double d = y[i] - tabla.mediaY;
        const double e = y[i] - estimado;
        const double f = estimado - tabla.mediaY;
        s[0] += w[i] * d * d;
        s[1] += w[i] * f * f;
        s[2] += w[i] * e * e;
        tabla.estimado[i] = estimado;
        tabla.residuo[i] = e;
    });
    const Largo sst = tercera[0], ssr = tercera[1], sse = tercera[2];
    a.sst = static_cast<double>(sst);
    a.ssr = static_cast<double>(ssr);
    a.sse = static_cast<double>(sse);
    AnalisisVarianza(a, k);
    // Y was not transformed, so sse is already in its own scale and serves here directly.
    VarianzaResidual(a, sse);
    return a;
}
