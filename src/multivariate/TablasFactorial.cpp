// The result tables of the principal components, as text cells in the
// patterns of their columns.
#include "multivariate/Factorial.h"
#include "multivariate/FormatoAnalisis.h"
#include "shell/Traduccion.h"

namespace {

// The number is printed as given, so callers that hold a 0-based column pass j + 1.
std::string Componente(int j) { return Traducir("Componente ") + std::to_string(j); }

std::string Etiqueta(const EntradaFactorial& e, int i) { return e.etiquetas[static_cast<std::size_t>(i)]; }

// The fourth column is the coefficient of variation in percent: a mean of 50 with a deviation of 5
// gives 10.00, and a negative mean gives a negative value.
RejillaTexto Descriptivos(const EntradaFactorial& e, const ResultadoFactorial& r) {
    // The grid takes columns before rows, then the fixed columns and fixed rows; PonerCelda
    // likewise takes the column first.
    RejillaTexto g(4, e.p + 1, 1, 1);
    const char* cabeceras[] = {"Variable", "Media", "Desviación típica", "Indice"};
    for (int c = 0; c < 4; ++c) g.PonerCelda(c, 0, Traducir(cabeceras[c]));
    for (int i = 0; i < e.p; ++i) {
        const double m = r.medias[static_cast<std::size_t>(i)];
        const double s = r.desviaciones[static_cast<std::size_t>(i)];
        g.PonerCelda(0, i + 1, FormatoDerecha(Etiqueta(e, i), 10));
        g.PonerCelda(1, i + 1, FormatoFijo(m, 10, 2));
        g.PonerCelda(2, i + 1, FormatoFijo(s, 10, 2));
        // A mean of 0 has no coefficient of variation.
        if (m != 0.0) g.PonerCelda(3, i + 1, FormatoFijo(100.0 * s / m, 10, 2));
    }
    return g;
}

RejillaTexto MatrizCorrelaciones(const EntradaFactorial& e, const ResultadoFactorial& r) {
    RejillaTexto g(e.p + 1, e.p + 1, 1, 1);
    for (int i = 0; i < e.p; ++i) {
        g.PonerCelda(i + 1, 0, FormatoDerecha(Etiqueta(e, i), 10));
        g.PonerCelda(0, i + 1, FormatoDerecha(Etiqueta(e, i), 8));
        // Row i of the matrix goes to grid row i + 1, but j is passed first because the cell's
        // column comes first. The full square is written, not just one triangle.
        for (int j = 0; j < e.p; ++j) g.PonerCelda(j + 1, i + 1, FormatoFijo(r.correlaciones(i, j), 10, 5));
    }
    return g;
}

RejillaTexto Bartlett(const ResultadoFactorial& r) {
    RejillaTexto g(2, 5, 1, 1);
    const char* filas[] = {"Determinante de la matriz de correlaciones", "Prueba de esfericidad de Bartlett",
                           "Significación", "Grados de libertad"};
    for (int f = 0; f < 4; ++f) g.PonerCelda(0, f + 1, Traducir(filas[f]));
    g.PonerCelda(1, 0, Traducir("Resultado"));
    // Without a test result the grid keeps its labels and heading, and the four result cells are
    // left unwritten.
    if (!r.esfericidad) return g;
    g.PonerCelda(1, 1, FormatoFijo(r.determinante, 10, 5));
    g.PonerCelda(1, 2, FormatoFijo(r.chi2, 10, 2));
    g.PonerCelda(1, 3, FormatoFijo(r.significacion, 10, 5));
    g.PonerCelda(1, 4, FormatoFijo(r.gradosLibertad, 10, 0));
    return g;
}

RejillaTexto ValoresPropios(const ResultadoFactorial& r) {
    // The rows follow the number of eigenvalues, not r.q, so components that were not retained are
    // listed too. The vectors varianza and acumulada must be at least as long.
    const int candidatos = static_cast<int>(r.valoresPropios.size());
    RejillaTexto g(4, candidatos + 1, 1, 1);
    g.PonerCelda(1, 0, Traducir("Valores"));
    g.PonerCelda(2, 0, Traducir("% Varianza explicada"));
    g.PonerCelda(3, 0, Traducir("% Varianza acumulada"));
    for (int j = 0; j < candidatos; ++j) {
        const auto k = static_cast<std::size_t>(j);
        g.PonerCelda(0, j + 1, Componente(j + 1));
        g.PonerCelda(1, j + 1, FormatoFijo(r.valoresPropios[k], 10, 5));
        // The shares are stored as fractions: 0.452 is shown as 45.20.
        g.PonerCelda(2, j + 1, FormatoFijo(100.0 * r.varianza[k], 10, 2));
        g.PonerCelda(3, j + 1, FormatoFijo(100.0 * r.acumulada[k], 10, 2));
    }
    return g;
}

// Components in the columns, variables in the rows; extra rows below.
RejillaTexto Cargas(const EntradaFactorial& e, const Eigen::MatrixXd& m, int ancho, int decimales, int extra = 0) {
    // The component count comes from the matrix itself, so the same layout serves the direct
    // loadings, the rotated ones and the coefficients. The matrix needs at least e.p rows.
    const int q = static_cast<int>(m.cols());
    // The extra rows are created after the variables and left blank for the caller to fill.
    RejillaTexto g(q + 1, e.p + 1 + extra, 1, 1);
    for (int j = 0; j < q; ++j) g.PonerCelda(j + 1, 0, Componente(j + 1));
    for (int i = 0; i < e.p; ++i) {
        g.PonerCelda(0, i + 1, Etiqueta(e, i));
        for (int j = 0; j < q; ++j) g.PonerCelda(j + 1, i + 1, FormatoFijo(m(i, j), ancho, decimales));
    }
    return g;
}

RejillaTexto SolucionRotada(const EntradaFactorial& e, const ResultadoFactorial& r) {
    // One extra row is requested for the explained variance. Each standardised variable adds 1 to
    // the total variance, so a column whose squared loadings sum to 2.4 over 6 variables explains
    // 40.00 percent.
    RejillaTexto g = Cargas(e, r.rotadas, 14, 5, 1);
    g.PonerCelda(0, e.p + 1, Traducir("Varianza explicada"));
    for (int j = 0; j < r.q; ++j)
        g.PonerCelda(j + 1, e.p + 1, FormatoFijo(100.0 * r.rotadas.col(j).squaredNorm() / e.p, 12, 2));
    return g;
}

RejillaTexto Comunalidades(const EntradaFactorial& e, const ResultadoFactorial& r) {
    RejillaTexto g(2, e.p + 1, 1, 1);
    g.PonerCelda(0, 0, Traducir("Variables"));
    g.PonerCelda(1, 0, Traducir("Comunalidad"));
    for (int i = 0; i < e.p; ++i) {
        g.PonerCelda(0, i + 1, Etiqueta(e, i));
        g.PonerCelda(1, i + 1, FormatoFijo(r.comunalidades[static_cast<std::size_t>(i)], 12, 5));
    }
    return g;
}

// Absolute contributions (of each variable to a component's variance) and
// relative ones (of a component to a variable's communality, above its
// share of the variable's variance).
RejillaTexto Contribuciones(const EntradaFactorial& e, const ResultadoFactorial& r) {
    const int q = r.q;
    // Two fixed heading rows, then the absolute block in columns 1 to q and the relative block in
    // q + 1 to 2q; for q = 2 these are columns 1-2 and 3-4.
    RejillaTexto g(2 * q + 1, e.p + 2, 1, 2);
    g.PonerCelda(1, 0, Traducir("Contribuciones"));
    g.PonerCelda(2, 0, Traducir("absolutas"));
    // Each block's heading spreads over two columns, so q must be at least 2: with q = 1 this cell
    // would overwrite the one holding "absolutas", and q + 2 would lie beyond the last column.
    // LlenarTablasFactorial returns earlier in that case.
    g.PonerCelda(q + 1, 0, Traducir("Contribuciones"));
    g.PonerCelda(q + 2, 0, Traducir("relativas"));
    g.altos = {16, 16};
    for (int j = 0; j < q; ++j) {
        g.PonerCelda(j + 1, 1, Componente(j + 1));
        g.PonerCelda(q + j + 1, 1, Componente(j + 1));
    }
    for (int i = 0; i < e.p; ++i) {
        g.PonerCelda(0, i + 2, Etiqueta(e, i));
        const double h = r.comunalidades[static_cast<std::size_t>(i)];
        for (int j = 0; j < q; ++j) {
            // With a loading of 0.6, a column sum of squares of 1.8 and a communality of 0.72, the
            // square 0.36 gives 20.00 absolute, and 50.00 above 36.00 in the relative cell.
            const double l2 = r.rotadas(i, j) * r.rotadas(i, j);
            g.PonerCelda(j + 1, i + 2, FormatoFijo(100.0 * l2 / r.rotadas.col(j).squaredNorm(), 12, 2));
            g.PonerCelda(q + j + 1, i + 2, FormatoFijo(100.0 * l2 / h, 12, 2) + "\r" + FormatoFijo(100.0 * l2, 12, 2));
        }
    }
    return g;
}

RejillaTexto Coeficientes(const EntradaFactorial& e, const ResultadoFactorial& r) {
    return Cargas(e, r.coeficientes, 0, 5);
}

}  // namespace

// The numeric results in r must be complete beforehand, since the tables are built from them and
// stored back in the same object.
void LlenarTablasFactorial(const EntradaFactorial& e, ResultadoFactorial& r) {
    TablasFactorial& t = r.tablas;
    t.GridEsta = Descriptivos(e, r);
    t.GridMatCor = MatrizCorrelaciones(e, r);
    t.GridBartlett = Bartlett(r);
    t.GridFactor = ValoresPropios(r);
    t.gridSolDir = Cargas(e, r.cargas, 14, 5);
    // With a single component the remaining four grids are not assigned and keep whatever they
    // held.
    if (r.q < 2) return;
    t.GridCoeficientes = Coeficientes(e, r);
    t.GridSolRot = SolucionRotada(e, r);
    t.gridComun = Comunalidades(e, r);
    t.gridContri = Contribuciones(e, r);
}
