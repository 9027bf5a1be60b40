// The matrix routines against Eigen on random well-conditioned matrices and
// on the small cases whose answers are known: the 2 × 2 inverse whose first
// pivot search reorders the rows, a row exchange in the determinant, empty
// and 1 × 1 matrices, refused shapes and singular input left untouched.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <random>

#include "multivariate/Matrices.h"
#include "multivariate/UMatrius.h"
#include "study/Memoria.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// TMatDouble takes columns before rows, both in its constructor and in Escribir, so {{1, 2, 3},
// {4, 5, 6}} becomes TMatDouble(3, 2) with the 6 at (2, 1). The width comes from the first row, so
// the later rows must be at least as long; an empty list gives 0 x 0.
std::unique_ptr<TMatDouble> Matriz(const Filas& filas) {
    const int r = static_cast<int>(filas.size());
    const int c = r ? static_cast<int>(filas[0].size()) : 0;
    auto m = std::make_unique<TMatDouble>(c, r);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) m->Escribir(j, i, filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
    return m;
}

// Eigen indexes (row, column) while Leer takes (column, row), so the indices are swapped here;
// without the swap the comparisons would run on transposes.
Eigen::MatrixXd AEigen(const TMatDouble& m) {
    Eigen::MatrixXd e(m.Filas(), m.Columnas());
    for (int i = 0; i < m.Filas(); ++i)
        for (int j = 0; j < m.Columnas(); ++j) e(i, j) = m.Leer(j, i);
    return e;
}

// A failed ASSERT returns from this helper only and the calling test goes on. The sizes are
// checked first so that the loops cannot index outside esperadas.
void ExpectFilas(const TMatDouble& m, const Filas& esperadas, double tolerancia = 1e-14) {
    ASSERT_EQ(m.Filas(), static_cast<int>(esperadas.size()));
    for (int i = 0; i < m.Filas(); ++i) {
        ASSERT_EQ(m.Columnas(), static_cast<int>(esperadas[static_cast<std::size_t>(i)].size()));
        for (int j = 0; j < m.Columnas(); ++j)
            EXPECT_NEAR(m.Leer(j, i), esperadas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], tolerancia)
                << "row " << i << " column " << j;
    }
}

// A random matrix made diagonally dominant, so it is well conditioned.
std::unique_ptr<TMatDouble> Aleatoria(std::mt19937& g, int filas, int columnas, bool dominante) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Filas f(static_cast<std::size_t>(filas), std::vector<double>(static_cast<std::size_t>(columnas)));
    // With 10 columns the dominant diagonal gets 10 added to a value in [-1, 1), so it is at least
    // 9, while the nine other elements of the row add up to at most 9 in absolute value.
    for (int i = 0; i < filas; ++i)
        for (int j = 0; j < columnas; ++j)
            f[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = u(g) + (dominante && i == j ? columnas : 0.0);
    return Matriz(f);
}

// The largest absolute difference of two elements. Eigen needs equal shapes and at least one
// element here.
double DiferenciaMaxima(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b) { return (a - b).cwiseAbs().maxCoeff(); }

TEST(Matrices, InversesAndProductsAgreeWithEigenOnRandomMatrices) {
    // The fixed seed repeats the same matrices on each run, so a failure can be reproduced.
    std::mt19937 g(71);
    for (int vuelta = 0; vuelta < 20; ++vuelta) {
        const auto a = Aleatoria(g, 10, 10, true);
        const auto b = Aleatoria(g, 10, 7, false);
        const Eigen::MatrixXd ea = AEigen(*a);
        std::unique_ptr<TMatDouble> inversa;
        ASSERT_TRUE(InvertirMatriz(*a, inversa));
        EXPECT_LT(DiferenciaMaxima(AEigen(*inversa), ea.inverse()), 1e-10);
        // InversaGaussJordan writes into a matrix the caller has already sized, whereas
        // InvertirMatriz hands back its result through the pointer.
        TMatDouble gauss(10, 10);
        ASSERT_TRUE(InversaGaussJordan(*a, gauss));
        EXPECT_LT(DiferenciaMaxima(AEigen(gauss), ea.inverse()), 1e-10);
        std::unique_ptr<TMatDouble> producto;
        ASSERT_TRUE(MultiplicarMatrices(*a, *b, producto));
        EXPECT_LT(DiferenciaMaxima(AEigen(*producto), ea * AEigen(*b)), 1e-12);
        std::unique_ptr<TMatDouble> otro;
        ASSERT_TRUE(ProductoMatrices(*a, *b, otro));
        // No tolerance here: the two product routines must agree element by element, not just to
        // rounding.
        EXPECT_EQ(AEigen(*otro), AEigen(*producto));
        double d = 0.0;
        ASSERT_TRUE(DeterminanteMatriz(*a, d));
        // The tolerance is relative because ten diagonal elements near 10 give a determinant of
        // the order of 1e10, where an absolute 1e-10 would be finer than a double can resolve.
        EXPECT_NEAR(d, ea.determinant(), 1e-10 * std::fabs(ea.determinant()));
    }
}

TEST(Matrices, KnownSmallCases) {
    // The determinant of {{1, 2}, {3, 4}} is 4 - 6 = -2, and {{4, -2}, {-3, 1}} divided by -2
    // gives these rows.
    const Filas inversa{{-2, 1}, {1.5, -0.5}};
    std::unique_ptr<TMatDouble> r;
    ASSERT_TRUE(InvertirMatriz(*Matriz({{1, 2}, {3, 4}}), r));
    ExpectFilas(*r, inversa);
    TMatDouble gauss(2, 2);
    ASSERT_TRUE(InversaGaussJordan(*Matriz({{1, 2}, {3, 4}}), gauss));
    ExpectFilas(gauss, inversa);

    // The 0 in the first diagonal place forces a row exchange. The exchanged matrix is the
    // identity, with determinant 1, and the exchange turns the sign to -1.
    auto permutacion = Matriz({{0, 1}, {1, 0}});
    double d = 0.0;
    ASSERT_TRUE(DeterminanteMatriz(*permutacion, d));
    EXPECT_EQ(d, -1.0);
    auto columnaCero = Matriz({{1, 0, 2}, {3, 0, 4}, {5, 0, 6}});
    // The 7 shows that the 0 is really written. A singular matrix is a valid input for the
    // determinant, which returns true, while the inverse refuses it.
    d = 7.0;
    ASSERT_TRUE(DeterminanteMatriz(*columnaCero, d));
    EXPECT_EQ(d, 0.0);

    ASSERT_TRUE(InvertirMatriz(*Matriz({{4}}), r));
    ExpectFilas(*r, {{0.25}});
    // An empty matrix counts as success, and the result must be an allocated 0 x 0 matrix, since r
    // is dereferenced just below.
    TMatDouble vacia(0, 0);
    ASSERT_TRUE(InvertirMatriz(vacia, r));
    EXPECT_EQ(r->Filas(), 0);
    EXPECT_EQ(r->Columnas(), 0);
    std::unique_ptr<TMatDouble> producto;
    ASSERT_TRUE(MultiplicarMatrices(vacia, vacia, producto));
    EXPECT_EQ(producto->Filas(), 0);
}

TEST(Matrices, RefusalsLeaveTheResultUntouched) {
    struct Caso {
        const char* nombre;
        Filas a;
    };
    // In {{1, 2}, {2, 4}} the second row is twice the first, so elimination leaves 4 - 2 * 2 = 0
    // as the last pivot. In {{0, 1}, {0, 2}} the first column offers no pivot at all.
    const Caso singulares[] = {
        {"zero 1 x 1", {{0}}},
        {"every first-step candidate 0", {{0, 1}, {0, 2}}},
        {"last pivot 0", {{1, 2}, {2, 4}}},
        {"not square", {{1, 2, 3}, {4, 5, 6}}},
    };
    for (const Caso& c : singulares) {
        auto antes = Matriz({{9}});
        // The 9 is a marker: a refused call must leave this matrix in place, neither replaced nor
        // reset to null.
        std::unique_ptr<TMatDouble> r = Matriz({{9}});
        EXPECT_FALSE(InvertirMatriz(*Matriz(c.a), r)) << c.nombre;
        ExpectFilas(*r, {{9}});
        // The destination has the shape of the input, so for the square cases singularity is the
        // only ground for refusal.
        TMatDouble gauss(static_cast<int>(c.a[0].size()), static_cast<int>(c.a.size()));
        gauss.Escribir(0, 0, 9);
        if (c.a.size() == c.a[0].size()) {
            EXPECT_FALSE(InversaGaussJordan(*Matriz(c.a), gauss)) << c.nombre;
            EXPECT_EQ(gauss.Leer(0, 0), 9.0);
        }
    }
    // The source can be inverted, so the refusal comes from the destination's size alone.
    TMatDouble otroTamano(3, 3);
    EXPECT_FALSE(InversaGaussJordan(*Matriz({{1, 2}, {3, 4}}), otroTamano));
    auto rect = Matriz({{1, 2, 3}, {4, 5, 6}});
    double d = 5.0;
    EXPECT_FALSE(DeterminanteMatriz(*rect, d));
    EXPECT_EQ(d, 5.0);

    std::unique_ptr<TMatDouble> producto = Matriz({{9}});
    // Two 2 x 3 matrices do not chain: the first has 3 columns and the second only 2 rows.
    EXPECT_FALSE(MultiplicarMatrices(*Matriz({{1, 2, 3}, {4, 5, 6}}), *Matriz({{1, 2, 3}, {4, 5, 6}}), producto));
    ExpectFilas(*producto, {{9}});
    // The shapes fit, but 1e300 * 1e300 exceeds the largest double, about 1.8e308. Such an
    // overflow counts as a failure and the earlier product stays.
    EXPECT_FALSE(MultiplicarMatrices(*Matriz({{1e300}}), *Matriz({{1e300}}), producto));
    ExpectFilas(*producto, {{9}});
}

TEST(Matrices, InvertingIntoItselfReplacesTheInput) {
    std::unique_ptr<TMatDouble> m = Matriz({{1, 2}, {3, 4}});
    // The input is the very matrix that m owns, so it must stay alive until the inverse has been
    // computed from it.
    ASSERT_TRUE(InvertirMatriz(*m, m));
    ExpectFilas(*m, {{-2, 1}, {1.5, -0.5}});
    auto fuente = Matriz({{1, 2}, {3, 4}});
    std::unique_ptr<TMatDouble> otra;
    ASSERT_TRUE(InvertirMatriz(*fuente, otra));
    ExpectFilas(*fuente, {{1, 2}, {3, 4}});
    // Source and destination are the same object, so the routine must not read elements it has
    // already overwritten with results.
    ASSERT_TRUE(InversaGaussJordan(*fuente, *fuente));
    ExpectFilas(*fuente, {{-2, 1}, {1.5, -0.5}});
}

TEST(Matrices, RowExchange) {
    auto m = Matriz({{1, 2}, {3, 4}, {5, 6}});
    IntercambiarFilas(*m, 0, 2);
    ExpectFilas(*m, {{5, 6}, {3, 4}, {1, 2}});
    IntercambiarFilas(*m, 1, 1);
    ExpectFilas(*m, {{5, 6}, {3, 4}, {1, 2}});
    // Rows count from 0, so index 3 is one past the last of the three rows.
    EXPECT_THROW(IntercambiarFilas(*m, 0, 3), eMemException);
}

}  // namespace
