#pragma once
// The charts of a wave comparison. The entries are those of a general cross
// table's chart list, taken from the first wave's tabulation, titled as the
// wave window says: a block's base is "base total" when it has none, and
// the second text is the base with the block's case count. Only frequency
// entries are drawn: for each shown code, P(first wave) - P(second wave),
// 0 where either percentage is missing. The value axis runs from
// min(0, smallest) to max(0, largest), up to 1 when every value is 0.
#include <string>
#include <vector>

#include "charts/EntradasGraficoTabla.h"

class TChartFXCS;
class TTabulacion;

std::vector<EntradaGraficoTabla> EntradasGraficoOlas(TTabulacion& primera);

// The entry's text before its first " (" (the whole text without one).
std::string TituloArribaOlas(const EntradaGraficoTabla& entrada);

// The entry's chart into the control: values, legends, axes and titles.
// An entry of another kind changes nothing.
void DibujarGraficoOlas(TTabulacion& primera, const TTabulacion& segunda, const EntradaGraficoTabla& entrada,
                        TChartFXCS& grafico);
