#pragma once
// The inverse and the product that the regressions and the scales analysis
// use on their normal equations and item matrices. Each answers false on a
// bad shape, a singular matrix or a numeric fault (a value that is not
// finite), and then leaves the result variable as it was. The result
// variable may hold the input: inverting M into M replaces M by its inverse.
#include <memory>

class TMatDouble;

// C = A·B, a new R_A × C_B matrix; false when C_A differs from R_B. Each
// element sums in increasing k.
bool MultiplicarMatrices(const TMatDouble& a, const TMatDouble& b, std::unique_ptr<TMatDouble>& c);

// R = A⁻¹ by elimination with partial pivoting on the transpose (pivots
// searched along A's rows, the first of equal ones, rows never moved but
// reordered through a row-order list) and back substitution. False when A is
// not square or a pivot is exactly 0.
bool InvertirMatriz(const TMatDouble& a, std::unique_ptr<TMatDouble>& r);
