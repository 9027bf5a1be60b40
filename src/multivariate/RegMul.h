#pragma once
// The stepwise multiple regression core: from a complete data matrix of N
// cases by M variables (the dependent among them), the descriptives and
// correlations, then a forward selection that enters, forced variables
// first, the variable that most reduces the residual sum of squares of the
// dependent (the first of equal ones), pivoting the centred cross products
// in extended precision and solving the coefficients by back-substitution;
// a report per step, and each case's prediction and residual when asked.
// No variable leaves the equation. A fault ends the run with one error line
// (stats/FallosNumericos.h); a selection stopped because the matrix is
// singular or the residual would turn negative is no fault.
#include <Eigen/Dense>
#include <string>
#include <vector>

class SalidaEstadisticos;
class TMatDouble;

struct EntradaRegresionMultiple {
    const TMatDouble* datos = nullptr;  // (M + 1) x (N + 1), (variable, case) from 1
    int N = 0;
    int M = 0;
    bool puntuaciones = false;
    double constanteLimite = 0.0;
    std::vector<std::string> analizadas{};  // the M names, in column order
    std::vector<std::string> rotulos{};     // the labels printed for them
    std::vector<std::string> forzadas{};    // names forced into the equation
    std::string dependiente{};
};

// The equation after one step.
struct PasoRegresion {
    int k = 0;                 // variables in the equation
    int entrada = -1;          // the column entered (0-based)
    bool forzada = false;
    double sumaVariable = 0.0;  // the reduction of the residual sum of squares
    double proporcionVariable = 0.0;
    double sumaTotal = 0.0;     // explained by all entered
    double proporcionTotal = 0.0;  // R²
    double sst = 0.0;
    double R = 0.0;
    double Rajustado = 0.0;
    // Undefined (an exact fit: no residual) where not finite.
    double F = 0.0;
    double significacionF = 0.0;
    double error = 0.0;          // standard error of estimate
    double errorAjustado = 0.0;
    std::vector<int> orden{};    // the columns in order of entry
    std::vector<double> b{};     // by order of entry
    std::vector<double> errores{};
    std::vector<double> t{};
    std::vector<double> significaciones{};
    double b0 = 0.0;
};

struct ResultadoRegresionMultiple {
    std::vector<double> medias{};
    std::vector<double> desviaciones{};
    Eigen::MatrixXd correlaciones{};
    int y = -1;         // the dependent's column
    int forzadas = 0;
    std::vector<PasoRegresion> pasos{};
    // The selection stopped on a singular matrix or a negative residual.
    bool errorSeleccion = false;
    // Row r: the prediction and the residual of case r + 1 (when asked).
    Eigen::MatrixXd puntuaciones{};
};

// Writes the report; false after an error line.
bool CalcularRegresionMultiple(const EntradaRegresionMultiple& entrada, SalidaEstadisticos& salida,
                               ResultadoRegresionMultiple& r);
