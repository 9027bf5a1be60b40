// The six simple regression fits (line, exponential, logarithmic, power,
// quadratic, cubic) over one pass of 1,000,000 records against a
// hand-written loop over plain vectors that makes, per model, the same
// passes and sums: the weighted means, the centred sums, the estimates and
// residuals in Y's own scale with their sums of squares, each curve taking
// its own logarithms (counter "ratio", bound 2). The records are collected
// once, untimed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "EstudioBench.h"
#include "Medianas.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/RegresionSimple.h"

namespace {

constexpr int kRegistros = 1000000;

int Numerica(const std::string& nombre, const std::vector<double>& valores) {
    // The first call adds records until the study is as long as the column; a second call with a
    // column of equal length adds none and just writes its values.
    const int i = CrearVariable(nombre, 3);
    while (NumRegistros() < static_cast<int>(valores.size())) EstudioActual().AnadirRegistro(true);
    EstudioActual().EscribirNumeros(i, 0, valores);
    return i;
}

// Adding up the error sums gives the caller one number that depends on each of the six fits. The
// first four go by model code and the other two by polynomial degree, over the same collected
// table.
double Motor(TablaRegresion& t) {
    double s = 0.0;
    for (int modelo : {kRegLineal, kRegExponencial, kRegLogaritmica, kRegPotencial}) s += CalcularRegresion(t, modelo).sse;
    for (int grado : {2, 3}) s += CalcularPolinomica(t, grado).sse;
    return s;
}

struct MediasPonderadas {
    double sw, mx, my;
};

// x, y and w must be equally long, and the weights must not add up to zero because the sum is the
// divisor. Values {1, 3} with weights {1, 3} have the mean 10 / 4 = 2.5.
MediasPonderadas Medias(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w) {
    double sw = 0, sx = 0, sy = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sw += w[i];
        sx += w[i] * x[i];
        sy += w[i] * y[i];
    }
    return {sw, sx / sw, sy / sw};
}

// Means, centred sums, then the estimates and residuals in Y's own scale
// (exp of the line when Y went through its logarithm) with SSR and SSE.
double ReferenciaLinea(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w,
                       const std::vector<double>& yOriginal, bool exponencial, std::vector<double>& est,
                       std::vector<double>& res) {
    const std::size_t n = x.size();
    // x and y arrive already transformed, so my is the mean of ln Y for the exponential and power
    // curves.
    const auto [sw, mx, my] = Medias(x, y, w);
    double sxx = 0, sxy = 0, syy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = x[i] - mx, b = y[i] - my;
        sxx += w[i] * a * a;
        sxy += w[i] * a * b;
        syy += w[i] * b * b;
    }
    // The intercept needs the slope first and makes the line pass through the two means. For x =
    // {1, 2, 3}, y = {2, 4, 6} and unit weights, sxx = 2 and sxy = 4, so b1 = 2 and b0 = 0. x must
    // vary, or sxx is zero.
    const double b1 = sxy / sxx, b0 = my - b1 * mx;
    double ssr = 0, sse = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double lineal = b0 + b1 * x[i];
        ssr += w[i] * (lineal - my) * (lineal - my);
        sse += w[i] * (y[i] - lineal) * (y[i] - lineal);
        // Just the estimates and residuals go back to Y's own units here; ssr and sse above stay
        // in the scale the line was fitted in.
        est[i] = exponencial ? std::exp(lineal) : lineal;
        res[i] = yOriginal[i] - est[i];
    }
    // The zero term leaves a finite result unchanged but makes the return value depend on ssr and
    // syy, so under strict floating-point rules their sums are not dropped as unused.
    return sse + 0 * (ssr + syy);
}

double ReferenciaPolinomio(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w,
                           int k, std::vector<double>& est, std::vector<double>& res) {
    const std::size_t n = x.size();
    const auto [sw, mx, my] = Medias(x, y, w);
    // Holds the weighted means of u, u² and u³, where u is x less its mean. They must be complete
    // before the next pass, which centres each power on its own mean.
    double m[3] = {0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const double u = x[i] - mx;
        m[0] += w[i] * u;
        m[1] += w[i] * u * u;
        m[2] += w[i] * u * u * u;
    }
    for (double& v : m) v /= sw;
    double S[3] = {0, 0, 0}, C[3] = {0, 0, 0}, Sy[3] = {0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        const double u = x[i] - mx, d = y[i] - my;
        // For x = {1, 2, 3} with unit weights, u is -1, 0, 1 and the means are 0, 2/3 and 0, so
        // the last record gives {1, 1/3, 1}.
        const double dr[3] = {u - m[0], u * u - m[1], u * u * u - m[2]};
        for (int r = 0; r < 3; ++r) {
            S[r] += w[i] * dr[r] * dr[r];
            Sy[r] += w[i] * dr[r] * d;
        }
        // The products between pairs of powers: first with second, first with third, second with
        // third.
        C[0] += w[i] * dr[0] * dr[1];
        C[1] += w[i] * dr[0] * dr[2];
        C[2] += w[i] * dr[1] * dr[2];
    }
    // With k = 2 the cubic coefficient is zero, but the passes above still accumulate the third
    // power, so both degrees do nearly the same work.
    const double b[3] = {Sy[0] / S[0], Sy[1] / S[1], k > 2 ? Sy[2] / S[2] : 0.0};
    double sse = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double u = x[i] - mx;
        est[i] = my + b[0] * u + b[1] * u * u + b[2] * u * u * u;
        res[i] = y[i] - est[i];
        sse += w[i] * res[i] * res[i];
    }
    return sse + 0 * C[0];
}

// Each curve takes its own logarithms, as the engine's models do.
double Referencia(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& w) {
    // One set of buffers serves the six fits, each overwriting est and res. They are allocated on
    // each call, so that cost is part of the reference's time.
    std::vector<double> est(x.size()), res(x.size()), lx(x.size()), ly(y.size());
    const auto logaritmos = [](const std::vector<double>& v, std::vector<double>& l) {
        for (std::size_t i = 0; i < v.size(); ++i) l[i] = std::log(v[i]);
    };
    double s = ReferenciaLinea(x, y, w, y, false, est, res);
    logaritmos(y, ly);
    // The line is fitted to ln y, while the original y goes in separately for the residuals; true
    // turns the estimates back with exp.
    s += ReferenciaLinea(x, ly, w, y, true, est, res);
    logaritmos(x, lx);
    s += ReferenciaLinea(lx, y, w, y, false, est, res);
    // lx and ly already hold these values. Taking them again is deliberate work: reusing them
    // would make the reference faster and raise the ratio.
    logaritmos(x, lx);
    logaritmos(y, ly);
    s += ReferenciaLinea(lx, ly, w, y, true, est, res);
    s += ReferenciaPolinomio(x, y, w, 2, est, res);
    s += ReferenciaPolinomio(x, y, w, 3, est, res);
    return s;
}

void BM_SeisAjustes(benchmark::State& state) {
    EstudioBench b("regresion");
    std::mt19937 azar(71);
    std::uniform_real_distribution<double> u(1.0, 100.0);
    std::normal_distribution<double> ruido(0.0, 5.0);
    std::vector<double> x(kRegistros), y(kRegistros);
    for (int i = 0; i < kRegistros; ++i) {
        x[static_cast<std::size_t>(i)] = std::round(u(azar) * 100.0) / 100.0;
        // The absolute value keeps the noise from going below zero, so with x at least 1, y is at
        // least 23 and both logarithms are defined. x = 10 with noise -2 gives 20 + 30 + 2 = 52.
        y[static_cast<std::size_t>(i)] = std::round((20.0 + 3.0 * x[static_cast<std::size_t>(i)] + std::fabs(ruido(azar))) * 100.0) / 100.0;
    }
    const int vx = Numerica("X1", x);
    const int vy = Numerica("Y1", y);
    EstudioBench::SeleccionarTodos(kRegistros);
    // Filled once below and declared outside the callback, because each measured run of Motor
    // reads it.
    TablaRegresion tabla;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& g) {
        ObtenerValores(g, vx, vy, PerdidosRegresion::EliminarRegistro, tabla);
        return false;
    });
    // Unit weights leave the sums unweighted in value, yet the reference still performs the
    // multiplications.
    const std::vector<double> pesos(x.size(), 1.0);
    double r = 0.0, q = 0.0;
    // Neither side needs preparation: Motor goes back to the same table, and Referencia reads
    // const columns and writes to its own buffers.
    medianas::Comparar(state, {.preparar = {}, .medir = [&] { r = Motor(tabla); }},
                       {.preparar = {}, .medir = [&] { q = Referencia(x, y, pesos); }}, 2);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(q);
}
BENCHMARK(BM_SeisAjustes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace
