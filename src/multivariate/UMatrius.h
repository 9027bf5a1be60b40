#pragma once
// Dense matrix algebra on TMatDouble for the principal components: row
// exchange, product, determinant and the Gauss-Jordan inverse. A matrix is
// addressed (column, row) as TMatDouble is; "row i" below is its row index.
// A false answer leaves the result as it was.
#include <memory>

class TMatDouble;

// Rows r1 and r2 exchanged in place; an index outside the matrix raises
// the matrix's bounds exception.
void IntercambiarFilas(TMatDouble& a, int r1, int r2);

// As MultiplicarMatrices.
bool ProductoMatrices(const TMatDouble& a, const TMatDouble& b, std::unique_ptr<TMatDouble>& c);

// d = det A by elimination with row exchanges on a zero pivot; A keeps the
// upper triangular form. False (d unchanged) when A is not square; a
// singular matrix answers true with d = 0.
bool DeterminanteMatriz(TMatDouble& a, double& d);

// R overwritten with the inverse of A; A and R may be the same matrix. False
// when either is not square, their sizes differ or a pivot stays 0.
bool InversaGaussJordan(const TMatDouble& a, TMatDouble& r);
