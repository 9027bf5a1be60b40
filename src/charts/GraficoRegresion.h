#pragma once
// The chart of a simple regression: the selected records of the current
// study as points (X, Y) and the fitted model's curve as a line. The analysis
// hands over its result; the records are read here through the numeric
// columns, the layer variable classified by one classifier for the pass.
#include <string>
#include <vector>

class TChartFXCS;
class TCodComList;

enum ModeloRegresion : int {
    kRegLineal = 0, kRegExponencial = 1, kRegLogaritmica = 2, kRegPotencial = 4, kRegCuadratica = 6, kRegCubica = 7
};

struct ResultadoRegresion {
    int modelo = kRegLineal;
    double a = 0;
    double b = 0;
    // c0, c1, c2 (, c3) of the quadratic and cubic models.
    std::vector<double> coeficientes;
    std::string nombreY;
    std::string nombreX;
    // The records of the selection when the analysis ran.
    int numPuntos = 0;
    // The layer: a study variable and one of its codes (from 0); variable -1
    // and code -1 the current combination of calculation groups; variable -1
    // and code 0 every record.
    int variableCapa = -1;
    int codigoCapa = 0;
    // The code definitions that classify the layer variable's values.
    const TCodComList* clasificacion = nullptr;
};

// The model's y at x; not finite where it cannot be computed (a logarithm of
// a negative x, a kind outside the models).
double ValorModeloRegresion(const ResultadoRegresion& r, double x);

struct PuntosRegresion {
    std::vector<double> x;
    std::vector<double> y;
    double minX = 0;
    double maxX = 0;
    double minY = 0;
    double maxY = 0;
};

// The selected records of the layer whose X and Y are numbers: special
// answers, values that do not convert and values that are not finite are left out.
PuntosRegresion RecogerPuntosRegresion(const ResultadoRegresion& r);

// The curve from x = 0.0001 by steps of maxX / N over N points; the points
// the model cannot compute are left out. None without points, without a
// spread of X, or with N 0.
struct CurvaRegresion {
    std::vector<double> x;
    std::vector<double> y;
};
CurvaRegresion CalcularCurvaRegresion(const ResultadoRegresion& r, const PuntosRegresion& p);

// Series 0 the points, series 1 the curve, both over N places; the axes from
// the minimum to the maximum + 1 (to 1 when the maximum is 0); the legends
// and the top title "Regresión" with the model's word.
void LlenarGraficoRegresion(const ResultadoRegresion& r, const PuntosRegresion& p, TChartFXCS& g);

// What follows "Gráfico - [n]" in the window's caption: the model's text, the
// layer's variable and code (or the group combination), the selection's
// description or condition, "X x Y".
std::string SufijoTituloRegresion(const ResultadoRegresion& r);
// "Grafico regresión simple X x Y", the name of the picture in the Office queue.
std::string NombreColaRegresion(const ResultadoRegresion& r);
