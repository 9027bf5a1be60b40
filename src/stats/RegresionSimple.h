#pragma once
// The fits of the simple regression of Y on X over the records of one
// calculation-group pass: the straight line, the exponential, logarithmic
// and power curves (lines on natural logarithms) and the polynomials of
// degree 2 and 3 (standardised normal equations on x centred at its mean).
// A fit answers every number its report shows; a fit that cannot be made
// raises eFalloRegresion with its error line, other numeric faults raise as
// stats/FallosNumericos.h says. Sums run in long double about the means.
#include <stdexcept>
#include <string>
#include <vector>

#include "charts/GraficoRegresion.h"

class PasadaGrupo;

inline constexpr const char* kTextoDesviacionCero = "No se pueden seguir calculando. La desviación típica es 0.";
inline constexpr const char* kTextoMatrizCorrelaciones = "No se puede calcular la matriz de correlaciones.";
inline constexpr const char* kTextoRegistrosInsuficientes = "No existen suficientes registros para calcular la regresión";

// The missing-value choice: a record with a special X or Y left out, or the
// special value replaced by the weighted mean of the valid ones.
enum class PerdidosRegresion { EliminarRegistro = 0, SustituirMedia = 1 };

// One pass's rows: the study record, X, Y and the weight of each, with the
// sum of the weights and the weighted means.
struct TablaRegresion {
    std::vector<int> registros{};
    std::vector<double> x{};
    std::vector<double> y{};
    std::vector<double> w{};
    double W = 0.0;
    double mediaX = 0.0;
    double mediaY = 0.0;
    // The estimate and residual of each row in Y's own scale, written by
    // each fit over the last one's; not finite on the rows it left out.
    std::vector<double> estimado{};
    std::vector<double> residuo{};
    int Filas() const { return static_cast<int>(registros.size()); }
};

enum class EstadoTabla {
    SinRegistros,   // no record qualifies: the pass is skipped silently
    Insuficientes,  // fewer than 3 rows, or means of no weight
    Correcta,
};

// The usable records of the pass, with the progress display
// "Obteniendo valores de las variables".
EstadoTabla ObtenerValores(const PasadaGrupo& pasada, int variableX, int variableY, PerdidosRegresion perdidos,
                           TablaRegresion& tabla);

// The progress display of one step of the analysis, ended on every way out.
class ProgresoRegresion {
public:
    ProgresoRegresion(const std::string& titulo, int total);
    ~ProgresoRegresion();
    ProgresoRegresion(const ProgresoRegresion&) = delete;
    ProgresoRegresion& operator=(const ProgresoRegresion&) = delete;
};

class eFalloRegresion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AjusteRegresion {
    int modelo = kRegLineal;  // ModeloRegresion; kRegCuadratica or kRegCubica for the polynomials
    int grado = 1;
    // The model's a and b (b0·b1^x for the exponential, b0·x^b1 for the power).
    double b0 = 0.0;
    double b1 = 0.0;
    // c0 .. ck of a polynomial.
    std::vector<double> coeficientes{};
    // Rows left out because a logarithm's argument was not positive.
    int excluidas = 0;
    // Over the rows the fit used, on its own (logarithmic) scale.
    double W = 0.0;
    double mediaX = 0.0;
    double mediaY = 0.0;
    double sdX = 0.0;
    double sdY = 0.0;
    double covarianza = 0.0;
    double sst = 0.0;
    double ssr = 0.0;
    double sse = 0.0;
    double r = 0.0;
    double errorTipico = 0.0;
    double t = 0.0;
    double probT = 0.0;
    // Σ w·(Y - estimate)² in Y's own scale over the residual degrees of freedom.
    double varianzaResidual = 0.0;
    int glTotal = 0;
    int glRegresion = 0;
    int glResidual = 0;
    double mcTotal = 0.0;
    double mcRegresion = 0.0;
    double mcResidual = 0.0;
    double F = 0.0;
    double probF = 0.0;
    // The analysis of variance and its F test could be computed.
    bool pruebas = false;
};

// kRegLineal, kRegExponencial, kRegLogaritmica or kRegPotencial.
// Each writes the table's estimates and residuals.
AjusteRegresion CalcularRegresion(TablaRegresion& tabla, int modelo);
// Degree 2 or 3.
AjusteRegresion CalcularPolinomica(TablaRegresion& tabla, int grado);

// W to a whole number, halves to the even neighbour.
int RedondearPeso(double W);
