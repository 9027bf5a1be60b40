/*
 * Finds the eigenvalues and eigenvectors of a real symmetric matrix stored by rows. Tred2 reduces
 * it to tridiagonal form and leaves the accumulated transformation in its place; Tqli then
 * diagonalises that form and applies its rotations to the same storage. DiagonalizarTridiagonalQL
 * checks the size, runs the two in that order and sorts the pairs by descending eigenvalue. On
 * success column k of the matrix holds the eigenvector of valores[k]; after a later failure both
 * arrays may hold unfinished work.
 */
#include "multivariate/TridiagonalQL.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

// Compared directly with the absolute subdiagonal value, without scaling by the diagonal.
constexpr double kCeroSubdiagonal = 1e-5;
constexpr int kMaxIteraciones = 30;

// A row-major view that refers to the caller's vector. Copies share that storage, so passing it by
// value still changes the original matrix.
class Cuadrada {
public:
    Cuadrada(std::vector<double>& a, int n) : a_(a), n_(static_cast<std::size_t>(n)) {}
    double& operator()(int i, int j) { return a_[static_cast<std::size_t>(i) * n_ + static_cast<std::size_t>(j)]; }

private:
    std::vector<double>& a_;
    std::size_t n_;
};

// Householder reduction: d the diagonal, e the subdiagonal in e[1..n-1], a
// the accumulated orthogonal transformation.
void Tred2(Cuadrada a, int n, std::vector<double>& d, std::vector<double>& e) {
    // Rows are eliminated from the last to the second. Only the lower triangle of the input is
    // read; the upper one becomes workspace.
    for (int i = n - 1; i >= 1; --i) {
        const int l = i - 1;
        double h = 0.0;
        if (l > 0) {
            double escala = 0.0;
            for (int k = 0; k <= l; ++k) escala += std::fabs(a(i, k));
            // The row is already zero left of the diagonal, so no reflection is needed; h stays 0
            // and marks the step as skipped.
            if (escala == 0.0) {
                e[static_cast<std::size_t>(i)] = a(i, l);
            } else {
                for (int k = 0; k <= l; ++k) {
                    // Scaling by the sum of magnitudes keeps the squares from overflowing or
                    // underflowing.
                    a(i, k) /= escala;
                    h += a(i, k) * a(i, k);
                }
                double f = a(i, l);
                // g takes the sign opposite to f so that f - g cannot cancel. For the row (3, 4)
                // the scale is 7, g is -5/7 and the subdiagonal becomes -5, the row's length with
                // its sign changed.
                double g = f >= 0.0 ? -std::sqrt(h) : std::sqrt(h);
                e[static_cast<std::size_t>(i)] = escala * g;
                h -= f * g;
                a(i, l) = f - g;
                f = 0.0;
                for (int j = 0; j <= l; ++j) {
                    // Stores the reflection vector divided by h in column i, where the
                    // accumulation below reads it.
                    a(j, i) = a(i, j) / h;
                    g = 0.0;
                    for (int k = 0; k <= j; ++k) g += a(j, k) * a(i, k);
                    for (int k = j + 1; k <= l; ++k) g += a(k, j) * a(i, k);
                    e[static_cast<std::size_t>(j)] = g / h;
                    f += e[static_cast<std::size_t>(j)] * a(i, j);
                }
                const double hh = f / (h + h);
                for (int j = 0; j <= l; ++j) {
                    f = a(i, j);
                    g = e[static_cast<std::size_t>(j)] - hh * f;
                    e[static_cast<std::size_t>(j)] = g;
                    for (int k = 0; k <= j; ++k) a(j, k) -= f * e[static_cast<std::size_t>(k)] + g * a(i, k);
                }
            }
        } else {
            e[static_cast<std::size_t>(i)] = a(i, l);
        }
        // Holds h for now, as a flag for the accumulation; the diagonal replaces it later.
        d[static_cast<std::size_t>(i)] = h;
    }
    d[0] = 0.0;
    e[0] = 0.0;
    for (int i = 0; i < n; ++i) {
        const int l = i - 1;
        if (d[static_cast<std::size_t>(i)] != 0.0) {
            for (int j = 0; j <= l; ++j) {
                double g = 0.0;
                for (int k = 0; k <= l; ++k) g += a(i, k) * a(k, j);
                for (int k = 0; k <= l; ++k) a(k, j) -= g * a(k, i);
            }
        }
        d[static_cast<std::size_t>(i)] = a(i, i);
        a(i, i) = 1.0;
        for (int j = 0; j <= l; ++j) {
            a(j, i) = 0.0;
            a(i, j) = 0.0;
        }
    }
}

// QL with implicit shifts on the tridiagonal (d, e), the rotations applied to z.
bool Tqli(Cuadrada z, int n, std::vector<double>& d, std::vector<double>& e) {
    // Shifts the subdiagonal down one place, so that E(i) couples positions i and i + 1.
    for (int i = 1; i < n; ++i) e[static_cast<std::size_t>(i - 1)] = e[static_cast<std::size_t>(i)];
    e[static_cast<std::size_t>(n - 1)] = 0.0;
    const auto D = [&d](int i) -> double& { return d[static_cast<std::size_t>(i)]; };
    const auto E = [&e](int i) -> double& { return e[static_cast<std::size_t>(i)]; };
    for (int l = 0; l < n; ++l) {
        int iteraciones = 0;
        int m = l;
        do {
            // Looks for the first negligible coupling from l on. Without one, m ends at n - 1; m
            // == l means that D(l) is already an eigenvalue.
            for (m = l; m < n - 1; ++m)
                if (std::fabs(E(m)) <= kCeroSubdiagonal) break;
            if (m == l) break;
            // Allows 30 sweeps per eigenvalue and fails when another would be needed.
            if (iteraciones++ == kMaxIteraciones) return false;
            double g = (D(l + 1) - D(l)) / (2.0 * E(l));
            double r = std::hypot(g, 1.0);
            g = D(m) - D(l) + E(l) / (g + (g >= 0.0 ? std::fabs(r) : -std::fabs(r)));
            double s = 1.0, c = 1.0, p = 0.0;
            int i = m - 1;
            for (; i >= l; --i) {
                const double f = s * E(i);
                const double b = c * E(i);
                r = std::hypot(f, g);
                E(i + 1) = r;
                if (r == 0.0) {
                    D(i + 1) -= p;
                    E(m) = 0.0;
                    break;
                }
                s = f / r;
                c = g / r;
                g = D(i + 1) - p;
                r = (D(i) - g) * s + 2.0 * c * b;
                p = s * r;
                D(i + 1) = g + p;
                g = c * r - b;
                for (int k = 0; k < n; ++k) {
                    const double fz = z(k, i + 1);
                    z(k, i + 1) = s * z(k, i) + c * fz;
                    z(k, i) = c * z(k, i) - s * fz;
                }
            }
            // A rotation broke off early with r = 0, so the sweep is repeated. The test on i
            // matters because r can also be 0 after a complete sweep, which must still store its
            // results below.
            if (r == 0.0 && i >= l) continue;
            D(l) -= p;
            E(l) = g;
            E(m) = 0.0;
            if (!std::isfinite(D(l))) return false;
        } while (m != l);
    }
    return true;
}

}  // namespace

bool DiagonalizarTridiagonalQL(std::vector<double>& a, int n, std::vector<double>& valores) {
    // Rejects a size mismatch before anything is written.
    if (n < 1 || a.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n)) return false;
    valores.assign(static_cast<std::size_t>(n), 0.0);
    if (n == 1) {
        valores[0] = a[0];
        a[0] = 1.0;
        return std::isfinite(valores[0]);
    }
    std::vector<double> e(static_cast<std::size_t>(n), 0.0);
    Cuadrada z(a, n);
    Tred2(z, n, valores, e);
    if (!Tqli(z, n, valores, e)) return false;
    // Selection sort that moves each eigenvector column with its value: 1, 3, 2 becomes 3, 1, 2
    // and then 3, 2, 1.
    for (int k = 0; k < n - 1; ++k) {
        int mayor = k;
        for (int j = k + 1; j < n; ++j)
            if (valores[static_cast<std::size_t>(j)] > valores[static_cast<std::size_t>(mayor)]) mayor = j;
        if (mayor == k) continue;
        std::swap(valores[static_cast<std::size_t>(k)], valores[static_cast<std::size_t>(mayor)]);
        for (int i = 0; i < n; ++i) std::swap(z(i, k), z(i, mayor));
    }
    for (double v : valores)
        if (!std::isfinite(v)) return false;
    return true;
}
