/*
 * Turns a data matrix stored with one column per case into means and centred cross products, and
 * those into correlations. Blocks of shifted cases are multiplied in double, their sums are kept
 * in long double, and the effect of the shift is taken out at the end. CorrelacionesDe then needs
 * only the sscp that CalcularProductosCruzados returns.
 */
#include "multivariate/ProductosCruzados.h"

#include <algorithm>
#include <cmath>

#include "study/Memoria.h"

ProductosCruzados CalcularProductosCruzados(const TMatDouble& datos, int n, int p, int primera) {
    const Eigen::Map<const Eigen::MatrixXd> m(datos.Datos(), datos.Columnas(), datos.Filas());
    const int m0 = std::max(1, std::min(n, p));
    const Eigen::VectorXd origen = m.block(1, primera, p, std::min(m0, datos.Filas() - primera)).rowwise().mean();
    Eigen::Matrix<long double, Eigen::Dynamic, 1> brutas = Eigen::Matrix<long double, Eigen::Dynamic, 1>::Zero(p);
    Eigen::Matrix<long double, Eigen::Dynamic, 1> desvios = brutas;
    MatrizLarga productos = MatrizLarga::Zero(p, p);
    constexpr int kBloque = 1024;
    Eigen::MatrixXd d(p, kBloque);
    Eigen::MatrixXd bloqueProductos(p, p);
    for (int desde = primera; desde < primera + n; desde += kBloque) {
        const int k = std::min(kBloque, primera + n - desde);
        const auto valores = m.block(1, desde, p, k);
        auto bloque = d.leftCols(k);
        bloque = valores.colwise() - origen;
        brutas += valores.rowwise().sum().cast<long double>();
        desvios += bloque.rowwise().sum().cast<long double>();
        bloqueProductos.setZero();
        // Only the upper triangle is filled, so the sums below stop at i <= j and the closing loop
        // mirrors them.
        bloqueProductos.selfadjointView<Eigen::Upper>().rankUpdate(bloque);
        for (int j = 0; j < p; ++j)
            for (int i = 0; i <= j; ++i) productos(i, j) += bloqueProductos(i, j);
    }
    ProductosCruzados c;
    c.medias = (brutas / static_cast<long double>(n)).cast<double>();
    c.sscp.resize(p, p);
    for (int j = 0; j < p; ++j)
        for (int i = 0; i <= j; ++i) {
            // Values 1, 2, 6 with origin 1 deviate by 0, 1, 5, and 26 - 6 * 6 / 3 = 14, as around
            // their mean 3.
            const long double v = productos(i, j) - desvios(i) * desvios(j) / n;
            c.sscp(i, j) = v;
            c.sscp(j, i) = v;
        }
    return c;
}

Eigen::MatrixXd CorrelacionesDe(const MatrizLarga& sscp) {
    const Eigen::Index p = sscp.rows();
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(p, p);
    for (Eigen::Index j = 0; j < p; ++j)
        for (Eigen::Index i = 0; i < p; ++i) {
            // Separate roots keep the product of two large diagonals from overflowing.
            const long double s = std::sqrt(std::fabs(sscp(i, i))) * std::sqrt(std::fabs(sscp(j, j)));
            if (s != 0.0L) r(i, j) = static_cast<double>(sscp(i, j) / s);
        }
    return r;
}
