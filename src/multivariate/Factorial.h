#pragma once
// The principal components core ("Factorial de componentes principales"):
// from a complete data matrix of n cases by p variables, the descriptives,
// the correlation matrix, Bartlett's sphericity test, the eigenvalues and
// eigenvectors of the correlations (cyclic plane rotations on the packed
// matrix), the components kept by one of three criteria, the loadings, their
// VARIMAX rotation, communalities and contributions, the score coefficients
// and, when asked, every case's standardised scores. Every number is kept
// and written into the result tables as text; a fault ends the run with one
// error line (stats/FallosNumericos.h). The iterations run to 1e-10.
#include <Eigen/Dense>
#include <string>
#include <vector>

#include "output/RejillaTexto.h"

class SalidaEstadisticos;
class TMatDouble;

enum class CriterioFactorial { ValorPropio = 1, Varianza = 2, Numero = 3 };

struct EntradaFactorial {
    const TMatDouble* datos = nullptr;  // (p + 1) x (n + 1), (variable, case) from 1
    int n = 0;
    int p = 0;
    std::vector<std::string> etiquetas{};  // p labels
    CriterioFactorial criterio = CriterioFactorial::ValorPropio;
    bool puntuaciones = false;
    double varianza = 0.0;  // criterion 2: the share to explain, a fraction
    int numFactores = 0;    // criterion 3: the number asked
};

struct TablasFactorial {
    RejillaTexto GridEsta{};
    RejillaTexto GridMatCor{};
    RejillaTexto GridBartlett{};
    RejillaTexto GridFactor{};
    RejillaTexto gridSolDir{};
    RejillaTexto GridCoeficientes{};
    RejillaTexto GridSolRot{};
    RejillaTexto gridComun{};
    RejillaTexto gridContri{};
};

struct ResultadoFactorial {
    std::vector<double> medias{};
    std::vector<double> desviaciones{};
    Eigen::MatrixXd correlaciones{};
    // Bartlett's test, from the determinant of the unrounded correlations;
    // not computed when that determinant is not positive.
    bool esfericidad = false;
    double determinante = 0.0;
    double chi2 = 0.0;
    double significacion = 0.0;
    int gradosLibertad = 0;
    // The candidates (eigenvalues of at least 0, decreasing), their shares
    // of the variance and the cumulative shares (fractions).
    std::vector<double> valoresPropios{};
    std::vector<double> varianza{};
    std::vector<double> acumulada{};
    Eigen::MatrixXd vectores{};  // p x p, column j the eigenvector of eigenvalue j
    int q = 0;                   // the components kept
    Eigen::MatrixXd cargas{};    // p x q unrotated loadings
    Eigen::MatrixXd rotadas{};   // p x q VARIMAX loadings (q >= 2)
    int ciclos = 0;
    std::vector<double> comunalidades{};  // from the unrotated loadings
    Eigen::MatrixXd coeficientes{};       // p x q score coefficients
    Eigen::MatrixXd puntuaciones{};       // n x q standardised scores, when asked
    TablasFactorial tablas{};
};

// Runs the analysis: true when it finished (also with fewer than two
// components, then without rotation); false after its error line.
bool CalcularFactorial(const EntradaFactorial& entrada, SalidaEstadisticos& salida, ResultadoFactorial& r);

// The steps of the driver, for its tests.
struct CorrelacionesFactorial {
    std::vector<double> medias{};
    std::vector<double> desviaciones{};  // sample deviations (n - 1)
    Eigen::MatrixXd r{};                 // 0 where a variable has no variance
};
// From the centred cross products (multivariate/ProductosCruzados.h).
CorrelacionesFactorial CalcularCorrelaciones(const TMatDouble& datos, int n, int p);

// The symmetric matrix packed by columns (upper triangle, (i, j) with i <= j
// from 0 at i + j(j + 1)/2) diagonalised in place by threshold cyclic
// rotations; its diagonal ends in decreasing order with the unit
// eigenvectors in the columns of vectores (unless null).
void ValoresVectoresPropios(std::vector<double>& empaquetada, int p, Eigen::MatrixXd* vectores);

struct VarimaxFactorial {
    int ciclos = 0;
    bool limite = false;                // stopped at 50 cycles
    std::vector<double> comunalidades{};  // before the rotation
};
// Kaiser-normalised VARIMAX by pairs of factors, in place on the p x q loadings.
VarimaxFactorial RotacionVarimax(Eigen::MatrixXd& cargas);

// B = L·(LᵀL)⁻¹ through the matrix routines; the bounds failure of the work
// matrices when LᵀL is singular.
Eigen::MatrixXd CoeficientesPuntuaciones(const Eigen::MatrixXd& cargas);

// The result tables of a finished computation.
void LlenarTablasFactorial(const EntradaFactorial& entrada, ResultadoFactorial& r);
