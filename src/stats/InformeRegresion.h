#pragma once
// The results page of one simple regression model and the variables of its
// estimates and residuals. Numbers are the general text reformatted with d
// decimals in a field of 5 (d the study's decimals of statistics); a value
// that is not a number prints as its general text.
#include <string>

#include "stats/RegresionSimple.h"

class PasadaGrupo;
class SalidaEstadisticos;

// X + " x " + Y and the pass's group text.
std::string TextoVariablesRegresion(const std::string& x, const std::string& y, const PasadaGrupo& pasada);
// The model's name, the degree of a polynomial, and the variables text.
std::string TituloRegresion(int modelo, int grado, const std::string& textoVariables);
std::string NumeroRegresion(double x, int decimales);
std::string EcuacionRegresion(const AjusteRegresion& a, const std::string& x, const std::string& y, int decimales);

// The equation and, when the tests could be computed, the analysis of
// variance (and, for the straight line, the correlations and statistics).
void MostrarResultados(SalidaEstadisticos& salida, const AjusteRegresion& a, const std::string& x,
                       const std::string& y, int decimales);

// Two new numeric variables "$<stem>_n" holding the table's estimate and
// residual at each row's record, rounded to the decimals, "-" on every other
// record; then the lines that say so.
void GuardarPuntuaciones(SalidaEstadisticos& salida, const AjusteRegresion& a, const TablaRegresion& tabla,
                         const std::string& y, int decimales);
