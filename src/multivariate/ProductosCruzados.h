#pragma once
// The means and the centred sums of squares and cross products of the
// columns of a 1-based data matrix (column 0 and row 0 carry nothing), as
// the factor and regression analyses take them: the deviations from a
// provisional origin (the mean of the first min(n, p) cases) are multiplied
// a block of cases at a time and the blocks' sums added in extended
// precision, then corrected by the summed deviations (C − e·e'/n).
#include <Eigen/Dense>

class TMatDouble;

using MatrizLarga = Eigen::Matrix<long double, Eigen::Dynamic, Eigen::Dynamic>;

struct ProductosCruzados {
    Eigen::VectorXd medias{};  // Σx / n
    MatrizLarga sscp{};        // p x p, symmetric
};

// Over the n rows from row primera on.
ProductosCruzados CalcularProductosCruzados(const TMatDouble& datos, int n, int p, int primera = 1);

// r_ij = C_ij / sqrt(C_ii C_jj); 0 where that product is 0.
Eigen::MatrixXd CorrelacionesDe(const MatrizLarga& sscp);
