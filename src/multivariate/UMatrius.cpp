/*
 * Determinant and inverse share one elimination scheme: each clears the cells below a pivot row by
 * row and exchanges rows while the pivot is exactly 0.0. The determinant works inside its argument
 * and is read off the diagonal. The inverse works in a separate matrix twice as wide and copies
 * the right half out at the end. The product is passed on to MultiplicarMatrices.
 */
#include "multivariate/UMatrius.h"

#include <vector>

#include "multivariate/Matrices.h"
#include "study/Memoria.h"

namespace {

bool Cuadrada(const TMatDouble& a) { return a.Columnas() == a.Filas(); }

}  // namespace

void IntercambiarFilas(TMatDouble& a, int r1, int r2) {
    std::vector<double> fila(static_cast<std::size_t>(a.Columnas()));
    for (int c = 0; c < a.Columnas(); ++c) fila[static_cast<std::size_t>(c)] = a.Leer(c, r1);
    for (int c = 0; c < a.Columnas(); ++c) a.Escribir(c, r1, a.Leer(c, r2));
    for (int c = 0; c < a.Columnas(); ++c) a.Escribir(c, r2, fila[static_cast<std::size_t>(c)]);
}

bool ProductoMatrices(const TMatDouble& a, const TMatDouble& b, std::unique_ptr<TMatDouble>& c) {
    return MultiplicarMatrices(a, b, c);
}

bool DeterminanteMatriz(TMatDouble& a, double& d) {
    if (!Cuadrada(a)) return false;
    const int n = a.Filas();
    bool negativo = false;
    for (int i = 0; i < n; ++i) {
        // Each exchange flips the sign, so those that only bring up another zero count too. Rows
        // (0, 2) and (3, 4) swap once, leave 3 and 2 on the diagonal, and the answer is -6.
        for (int abajo = i + 1; a.Leer(i, i) == 0.0 && abajo < n; ++abajo) {
            IntercambiarFilas(a, i, abajo);
            negativo = !negativo;
        }
        if (a.Leer(i, i) == 0.0) {
            d = 0.0;
            return true;
        }
        for (int r = i + 1; r < n; ++r) {
            const double f = a.Leer(i, r) / a.Leer(i, i);
            a.Escribir(i, r, 0.0);
            for (int c = i + 1; c < n; ++c) a.Escribir(c, r, a.Leer(c, r) - a.Leer(c, i) * f);
        }
    }
    double producto = 1.0;
    for (int i = 0; i < n; ++i) producto *= a.Leer(i, i);
    d = negativo ? -producto : producto;
    return true;
}

bool InversaGaussJordan(const TMatDouble& a, TMatDouble& r) {
    if (!Cuadrada(a) || !Cuadrada(r) || a.Filas() != r.Filas()) return false;
    const int n = a.Filas();
    // A goes on the left and the identity on the right. Only the ones are written, so the rest of
    // the right half relies on a new TMatDouble holding zeros.
    TMatDouble w(2 * n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) w.Escribir(j, i, a.Leer(j, i));
        w.Escribir(n + i, i, 1.0);
    }
    for (int f = 0; f < n; ++f) {
        for (int abajo = f + 1; w.Leer(f, f) == 0.0 && abajo < n; ++abajo) IntercambiarFilas(w, f, abajo);
        if (w.Leer(f, f) == 0.0) return false;
        for (int i = f + 1; i < n; ++i) {
            const double factor = w.Leer(f, i) / w.Leer(f, f);
            w.Escribir(f, i, 0.0);
            for (int j = f + 1; j < 2 * n; ++j) w.Escribir(j, i, w.Leer(j, i) - w.Leer(j, f) * factor);
        }
    }
    for (int i = 0; i < n; ++i) {
        const double diagonal = w.Leer(i, i);
        if (diagonal == 1.0) continue;
        for (int j = i; j < 2 * n; ++j) w.Escribir(j, i, w.Leer(j, i) / diagonal);
    }
    // Going from the last row up, with each diagonal already 1, the cell above the pivot is itself
    // the factor. It is read first because the loop starts at that same column and overwrites it.
    for (int f = n - 1; f >= 1; --f)
        for (int i = 0; i < f; ++i) {
            const double factor = w.Leer(f, i);
            for (int j = f; j < 2 * n; ++j) w.Escribir(j, i, w.Leer(j, i) - w.Leer(j, f) * factor);
        }
    // R is first written here, which is why A and R may be the same matrix and why an earlier
    // false leaves R untouched.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) r.Escribir(j, i, w.Leer(n + j, i));
    return true;
}
