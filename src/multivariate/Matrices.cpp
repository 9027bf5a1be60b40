/*
 * Does dense matrix arithmetic on TMatDouble, whose cells are read and written column first, then
 * row. Both public functions build their result in a fresh matrix and hand it to the caller's
 * pointer as the last step. So a failure on the way leaves that pointer untouched, and an operand
 * owned by it stays readable until the work is done.
 */
#include "multivariate/Matrices.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "study/Memoria.h"

namespace {

// A new matrix of the given size; null when the memory cannot be had.
std::unique_ptr<TMatDouble> NuevaMatriz(int columnas, int filas) {
    auto m = std::make_unique<TMatDouble>(columnas, filas);
    // A failed allocation is recognised by the size the new matrix reports, so the callers need
    // only test for null.
    if (m->Columnas() != columnas || m->Filas() != filas) return nullptr;
    return m;
}

}  // namespace

bool MultiplicarMatrices(const TMatDouble& a, const TMatDouble& b, std::unique_ptr<TMatDouble>& c) {
    if (a.Columnas() != b.Filas()) return false;
    std::unique_ptr<TMatDouble> producto = NuevaMatriz(b.Columnas(), a.Filas());
    if (!producto) return false;
    for (int i = 0; i < a.Filas(); ++i)
        for (int j = 0; j < b.Columnas(); ++j) {
            double suma = 0.0;
            for (int k = 0; k < a.Columnas(); ++k) suma += a.Leer(k, i) * b.Leer(j, k);
            // An overflow to infinity or a NaN in one element abandons the whole product.
            if (!std::isfinite(suma)) return false;
            producto->Escribir(j, i, suma);
        }
    c = std::move(producto);
    return true;
}

bool InvertirMatriz(const TMatDouble& a, std::unique_ptr<TMatDouble>& r) {
    if (a.Columnas() != a.Filas()) return false;
    const int n = a.Filas();
    const int ancho = 2 * n;
    // W = [Aᵀ | I], addressed by physical row; row position i is row p[i].
    std::vector<double> w(static_cast<std::size_t>(n) * static_cast<std::size_t>(ancho), 0.0);
    const auto celda = [&](int fila, int columna) -> double& {
        return w[static_cast<std::size_t>(fila) * static_cast<std::size_t>(ancho) + static_cast<std::size_t>(columna)];
    };
    std::vector<int> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Column i of A becomes physical row i of W, so the pivot search down W's column k runs
        // along A's row k.
        for (int j = 0; j < n; ++j) celda(i, j) = a.Leer(i, j);
        celda(i, n + i) = 1.0;
        p[static_cast<std::size_t>(i)] = i;
    }
    const auto fila = [&](int posicion) { return p[static_cast<std::size_t>(posicion)]; };
    for (int k = 0; k + 1 < n; ++k) {
        int mejor = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(celda(fila(i), k)) > std::fabs(celda(fila(mejor), k))) mejor = i;
        // Only the order list changes. For A with rows (0, 2) and (4, 1), W starts as (0, 4 | 1,
        // 0) and (2, 1 | 0, 1), and p becomes {1, 0}.
        std::swap(p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>(mejor)]);
        const double pivote = celda(fila(k), k);
        if (pivote == 0.0) return false;
        for (int l = k + 1; l < n; ++l) {
            const double m = celda(fila(l), k) / pivote;
            for (int j = k + 1; j < ancho; ++j) celda(fila(l), j) -= m * celda(fila(k), j);
            celda(fila(l), k) = 0.0;
        }
    }
    // The loop above ends at k = n - 2, so the last pivot is tested here; for n = 1 this is the
    // only test.
    if (n > 0 && celda(fila(n - 1), n - 1) == 0.0) return false;
    for (int e = 0; e < n; ++e) {
        for (int i = n - 1; i >= 0; --i) {
            double suma = celda(fila(i), n + e);
            // The solution overwrites the right half from the bottom up, so the unknowns j > i are
            // already final here. In the example, column e = 0 gives 1 / 4 = 0.25, then (0 - 1 *
            // 0.25) / 2 = -0.125, and row 0 of the inverse is (-0.125, 0.25).
            for (int j = i + 1; j < n; ++j) suma -= celda(fila(i), j) * celda(fila(j), n + e);
            const double x = suma / celda(fila(i), i);
            if (!std::isfinite(x)) return false;
            celda(fila(i), n + e) = x;
        }
    }
    std::unique_ptr<TMatDouble> inversa = NuevaMatriz(n, n);
    if (!inversa) return false;
    // X solves Aᵀ·X = I, so X = (A⁻¹)ᵀ: row e of A⁻¹ is X's column e.
    for (int e = 0; e < n; ++e)
        for (int i = 0; i < n; ++i) inversa->Escribir(i, e, celda(fila(i), n + e));
    r = std::move(inversa);
    return true;
}
