#pragma once
// The statistics of a table cell from its accumulated sums, each sum held as a
// value and its compensation (the digits compensated summation kept beyond
// the double), with the arithmetic in double-double: n·m² + Σx² - m·2Σx keeps
// its digits when the mean is large and the spread small. Definitions and
// missing-value rules are those of the statistic formulas of the data core.
#include "model/SpecialValues.h"

// A double-double number hi + lo.
struct TDobleDoble {
    double hi = 0.0;
    double lo = 0.0;
    double Valor() const { return hi + lo; }
};

// The sums of a cell: n (sum of weights of valid values), Σwx, Σwx², Σ2wx.
struct TSumasCelda {
    TDobleDoble n;
    TDobleDoble suma;
    TDobleDoble cuadrados;
    TDobleDoble dobleSuma;
};

double MediaPrecisa(const TSumasCelda& s);
// Sample variance (n - 1); missing when the mean is missing or n <= 1.
double VarianzaPrecisa(const TSumasCelda& s);
double DesviacionPrecisa(const TSumasCelda& s);
double CoefVariacionPrecisa(const TSumasCelda& s);
double ErrorMuestralPreciso(const TSumasCelda& s);
// Pearson's correlation from both sets of sums and Σwxy.
double CorrelacionPrecisa(const TSumasCelda& x, const TSumasCelda& y, const TDobleDoble& sumaXY,
                          const TDobleDoble& n);
