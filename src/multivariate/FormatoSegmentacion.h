#pragma once
// The number texts of the segmentation pages and windows beyond the
// multivariate reports' patterns (multivariate/FormatoAnalisis.h): the
// general form and the percentages of a segment's cases.
#include <string>

#include "multivariate/FormatoAnalisis.h"

// The general form with up to 15 significant digits.
std::string FormatoGeneral(double x);
// The percentage a x 100 / b in "%w.df", or "" when b is 0.
std::string FormatoPorcentaje(double a, double b, int ancho, int decimales);
