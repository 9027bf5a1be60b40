#pragma once
// The one-sided rotation diagonalisation (Hestenes' method) of a symmetric
// positive semi-definite n × n matrix held by columns: pairs of columns are
// rotated until n(n-1)/2 consecutive pairs, across sweeps, need no rotation.
// A pair is rotated while the cosine of its angle is above 1e-13 (the
// absolute tolerance of 1e-6 of the mean square leaves small eigenvalues
// wrong from the fourth digit), or when its first column is the shorter
// one, so that the norms come out in decreasing order.
// No sign convention is applied to the eigenvectors afterwards.
#include <vector>

// a: n × n, column j at a[j * n .. j * n + n - 1]; on success each column
// is the unit eigenvector of the eigenvalue of the same position, the
// eigenvalues decreasing; a column whose norm ends 0 (a null eigenvalue)
// stays 0. False (a and valores then undefined) when n < 2, a value is not
// finite or the sweeps never end.
bool DiagonalizarPorRotaciones(std::vector<double>& a, int n, std::vector<double>& valores);
