#pragma once
// Small text rules of the table grids: header texts with "^" as a line break
// (or a blank) and "<BR>" removed, and the intra-group labels of the group
// tabulations.
#include <string>

#include "tabulation/Tabulacion.h"

// "<BR>" removed; every "^" as a CR (saltos) or a blank.
std::string TextoCabecera(std::string texto, bool saltos);
// Every "^" removed.
std::string SinCircunflejos(std::string texto);
// The first "$" replaced by the text.
std::string ReemplazarDolar(std::string etiqueta, const std::string& texto);

// The table carries an intra-group statistic, for its column or row blocks.
bool HayIntra(const TTabulacion& t);
bool IntraPorColumnas(const TTabulacion& t);
bool IntraPorFilas(const TTabulacion& t);
// "[Intra=Suma]" ... for the n-th block entry (from 1).
std::string EtiquetaIntra(const TTabulacion& t, int entrada);
