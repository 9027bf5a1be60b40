#pragma once
// The grid of a marginal table of the basic tabulation: per variable its base
// row, text and name rows, one row per code and shown special item with its
// count, its percentage of the variable's base and a text bar (30 blocks
// for the whole base), and its statistics rows. Built once; no versions.
#include <string>

#include "tables/RejillaTabla.h"

class TTabBasMar;

// The bar character on screen; text copies write kBarraTexto instead.
inline constexpr const char* kBarraPantalla = "\u2588";
inline constexpr char kBarraTexto = '#';

// The grid with FilIniBloque and FilBase (ColIniBloque stays empty). With
// progreso one progress step per variable.
RejillaTabla LlenarRejillaMarginal(const TTabBasMar& tabla, bool progreso);
// The bar of a count over its base: the nearest whole number (halves to
// even) of valor * 30 / base characters, one for a positive count too small
// for any; empty for a zero base.
std::string BarraMarginal(double valor, double base);
// "Tabla básica: Cálculo de marginales" with the selection part.
std::string TituloMarginal(const TTabBasMar& tabla);
