#include "multivariate/RotacionesJacobi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Far beyond the handful of sweeps a quadratically converging run takes; a
// matrix that still rotates then is not a finite symmetric one.
constexpr int kMaxBarridos = 200;

// A pair counts as orthogonal below this cosine: well above the rounding
// of a dot product of fewer than 400 terms, and small enough that the
// eigenvalues and eigenvectors come out to ten digits and more.
constexpr double kCoseno = 1e-13;

struct Par {
    double alfa = 0.0;  // twice the dot product
    double beta = 0.0;  // the squared norm of p less that of q
    double normas = 0.0;  // the product of the two squared norms
};

Par Productos(const double* p, const double* q, int n) {
    double punto = 0.0, diferencia = 0.0, np = 0.0, nq = 0.0;
    for (int k = 0; k < n; ++k) {
        punto += p[k] * q[k];
        diferencia += (p[k] + q[k]) * (p[k] - q[k]);
        np += p[k] * p[k];
        nq += q[k] * q[k];
    }
    return {2.0 * punto, diferencia, np * nq};
}

// Only the smaller of |alfa| and |beta| is ever divided by the larger.
void Rotar(double* p, double* q, int n, double alfa, double beta) {
    const double g = std::fabs(alfa);
    const double h = std::fabs(beta);
    double senoDoble = 0.0;
    double cosenoDoble = 0.0;
    if (g > h) {
        const double rho = h / g;
        senoDoble = 1.0 / std::sqrt(1.0 + rho * rho);
        cosenoDoble = rho * senoDoble;
    } else {
        const double rho = g / h;
        cosenoDoble = 1.0 / std::sqrt(1.0 + rho * rho);
        senoDoble = rho * cosenoDoble;
    }
    double coseno = std::sqrt((1.0 + cosenoDoble) / 2.0);
    double seno = senoDoble / (2.0 * coseno);
    if (beta < 0.0) std::swap(coseno, seno);
    if (alfa < 0.0) seno = -seno;
    for (int k = 0; k < n; ++k) {
        const double ap = p[k];
        p[k] = q[k] * seno + ap * coseno;
        q[k] = q[k] * coseno - ap * seno;
    }
}

}  // namespace

bool DiagonalizarPorRotaciones(std::vector<double>& a, int n, std::vector<double>& valores) {
    if (n < 2 || a.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return false;
    double cuadrados = 0.0;
    for (double x : a) cuadrados += x * x;
    if (!std::isfinite(cuadrados)) return false;
    // Columns that rounding left this small are null: never chased.
    const double suelo = 1e-30 * cuadrados;
    const int pares = n * (n - 1) / 2;
    const auto columna = [&a, n](int j) { return a.data() + static_cast<std::ptrdiff_t>(j) * n; };
    int restantes = pares;
    for (int barrido = 0; restantes > 0; ++barrido) {
        if (barrido == kMaxBarridos) return false;
        for (int p = 0; p < n - 1 && restantes > 0; ++p) {
            for (int q = p + 1; q < n; ++q) {
                const Par par = Productos(columna(p), columna(q), n);
                if (!std::isfinite(par.alfa) || !std::isfinite(par.normas)) return false;
                const double limite = std::max(2.0 * kCoseno * std::sqrt(par.normas), suelo);
                if (std::fabs(par.alfa) > limite || par.beta < 0.0) {
                    Rotar(columna(p), columna(q), n, par.alfa, par.beta);
                    restantes = pares;
                } else if (--restantes == 0) {
                    break;
                }
            }
        }
    }
    valores.assign(static_cast<std::size_t>(n), 0.0);
    for (int j = 0; j < n; ++j) {
        double* c = columna(j);
        double norma = 0.0;
        for (int k = 0; k < n; ++k) norma += c[k] * c[k];
        norma = std::sqrt(norma);
        if (!std::isfinite(norma)) return false;
        if (norma > 0.0)
            for (int k = 0; k < n; ++k) c[k] /= norma;
        valores[static_cast<std::size_t>(j)] = norma;
    }
    return true;
}
