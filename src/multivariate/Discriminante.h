#pragma once
// The stepwise discriminant analysis: over cases that carry a group (the
// first N rows of the data matrix, sorted by group) and the cases without
// one (the last u rows), the group sizes, means and deviations, a univariate
// test per column, the covariance and correlation matrices, a forward
// selection of columns by the largest trace(T⁻¹B) judged by how well the
// selected columns classify the cases themselves (stopping when that share
// falls, reaches 100 %, after 20 steps or when every column entered), the
// discriminant functions of the final selection, and the assignment of the
// unclassified cases. Every item goes to the results; any numeric failure
// ends the run with "No se pueden realizar los cálculos".
//
// Conventions of the report: T = Σ(x − m)(x − m)'/(N − 1), B = Σ n_g (m_g −
// m)(m_g − m)'/N, S_g over n_g − 1, A = Σ n_g S_g/(N − 1), deviations over n_g
// and N. A case goes to the group at the smallest distance (x − m_h)'T⁻¹(x − m_h)
// over the selected columns, the lower group on ties.
#include <Eigen/Dense>
#include <string>
#include <vector>

class SalidaEstadisticos;
class TMatDouble;

inline constexpr int kMaxPasosDiscriminante = 20;

struct EntradaDiscriminante {
    const TMatDouble* datos = nullptr;   // (p + 1) x (N + u + 1), (column, case) from 1
    std::vector<int> tamanos{};          // n_1 .. n_G
    std::vector<std::string> grupos{};   // G names
    std::vector<std::string> columnas{}; // p names
    int u = 0;
    int G() const { return static_cast<int>(tamanos.size()); }
    int p() const { return static_cast<int>(columnas.size()); }
    int N() const;
};

// The group means, deviations and the four matrices, from one pass.
struct MatricesDiscriminante {
    Eigen::MatrixXd medias{};        // p x G
    Eigen::VectorXd media{};         // over the N cases
    Eigen::MatrixXd desviaciones{};  // p x G, divisor n_g
    Eigen::VectorXd desviacion{};    // divisor N
    std::vector<Eigen::MatrixXd> covarianzas{};  // S_g
    std::vector<Eigen::MatrixXd> correlaciones{};  // R_g
    Eigen::MatrixXd T{};
    Eigen::MatrixXd B{};
    Eigen::MatrixXd A{};
    Eigen::MatrixXd R{};
    Eigen::MatrixXd Rmedia{};
};
MatricesDiscriminante CalcularMatricesDiscriminante(const EntradaDiscriminante& e);

enum class FinSeleccion { Caida, Cien, Veinte, Todas };

struct PasoDiscriminante {
    int columna = -1;        // 0-based
    double traza = 0.0;      // V of the chosen column; 0 when it was the last one, taken without evaluation
    Eigen::MatrixXi tabla{}; // G x G: group a assigned to h
    double porcentaje = 0.0;
    double chi2 = 0.0;
    double probabilidad = 0.0;
};

struct ResultadoDiscriminante {
    MatricesDiscriminante matrices{};
    std::vector<double> wilks{}, F{}, probabilidadF{};  // per column
    std::vector<PasoDiscriminante> pasos{};            // the accepted steps
    FinSeleccion fin = FinSeleccion::Todas;
    std::vector<int> seleccion{};                      // the columns of the final functions, in order of entry
    Eigen::VectorXd valoresPropios{};                  // of T_S⁻¹B_S, decreasing
    Eigen::MatrixXd funciones{};                       // m x m, column j the coefficients v_j (v'T_S v = 1)
    Eigen::MatrixXd mediasFunciones{};                 // G x 2
    std::vector<int> asignados{};                      // u groups, from 1
    Eigen::MatrixXd distancias{};                      // u x G
};

// False when the run stopped on zero deviations or on a failure.
bool AnalisisDiscriminante(const EntradaDiscriminante& entrada, SalidaEstadisticos& salida, ResultadoDiscriminante& r);

// The choice of the next column among the candidates, by the largest
// V = trace(T_(S+c)⁻¹ B_(S+c)) (a later candidate wins a tie; a candidate
// whose bordering denominator is 0 is left out); the bordered inverse of the
// chosen set in inversa. -1 when none can enter.
int ElegirVariableDiscriminante(const Eigen::MatrixXd& T, const Eigen::MatrixXd& B, const std::vector<int>& seleccion,
                                const std::vector<int>& candidatos, const Eigen::MatrixXd& inversa,
                                Eigen::MatrixXd& nueva, double& traza);
// The classification of the N classified cases by the selected columns
// (inversa: of T over them), its share of correct ones and its chi-square.
PasoDiscriminante TablaClasificacion(const EntradaDiscriminante& e, const Eigen::MatrixXd& medias,
                                     const std::vector<int>& seleccion, const Eigen::MatrixXd& inversa);
// The functions of T_S and B_S (in order of entry): T_S = U'U by Cholesky,
// the eigenvectors y of U'⁻¹B_S U⁻¹ (Householder and QL), v = U⁻¹y, so that
// v'T_S v = 1; the eigenvalues decreasing.
void FuncionesDiscriminantes(const Eigen::MatrixXd& T, const Eigen::MatrixXd& B, Eigen::VectorXd& valores,
                             Eigen::MatrixXd& funciones);
// The inverse of T over seleccion + c from the inverse over seleccion; false when d is 0.
bool InversaAmpliada(const Eigen::MatrixXd& T, const std::vector<int>& seleccion, int c, const Eigen::MatrixXd& inversa,
                     Eigen::MatrixXd& nueva);
