#pragma once
// The eigen decomposition of a symmetric matrix that the multiple
// correspondence analysis uses: Householder reduction to tridiagonal form
// with the transformations accumulated (tred2), then the QL algorithm with
// implicit shifts (tqli), an off-diagonal element counting as zero at an
// absolute 1e-5 and at most 30 iterations for one eigenvalue; the
// eigenvalues sorted descending by selection (the first of equal maxima),
// the eigenvectors with them. A 1 × 1 matrix is its own eigenvalue.
#include <vector>

// a: n × n, row i at a[i * n .. i * n + n - 1]; afterwards column k of a is
// the eigenvector of valores[k]. False when an eigenvalue does not converge
// in 30 iterations or a value is not finite.
bool DiagonalizarTridiagonalQL(std::vector<double>& a, int n, std::vector<double>& valores);
