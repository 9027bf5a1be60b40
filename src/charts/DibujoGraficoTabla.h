#pragma once
// Draws one chart entry of a general cross table into a chart control, under
// a view: a cross frequency chart (the row codes as series, the column codes
// as points), a marginal frequency chart, the statistic charts by row blocks
// and by column blocks, and the marginal statistic chart. Values are read from
// the table's matrix; a table value that is not valid is drawn as 0, and a
// percentage or an expected frequency over a zero base is drawn empty (left
// out of the scale). The value axis ends at the largest value (1 when it is
// 0, 0 when every value is negative). Labels lose their "^" marks.
#include <string>

#include "charts/EntradasGraficoTabla.h"

class TChartFXCS;
class TTabulacion;

enum class VistaFrecuencias { Absolutos, Verticales, Horizontales, Totales, Esperadas };

struct VistaGraficoTabla {
    VistaFrecuencias frecuencias = VistaFrecuencias::Absolutos;
    // The view of statistic and marginal charts: absolutes or percentages.
    bool absolutosEstadistico = true;
};

enum class ClaseGraficoTabla { Cruce, MarginalFrecuencias, EstadisticoFilas, EstadisticoColumnas, MarginalEstadistico };
ClaseGraficoTabla ClaseGrafico(const TTabulacion& tabla, const EntradaGraficoTabla& entrada);

// tituloIzquierdo: set the left title (the value kind); titulos: set the
// top, right and bottom titles.
void DibujarEntradaTabla(TTabulacion& tabla, const EntradaGraficoTabla& entrada, const VistaGraficoTabla& vista,
                         bool tituloIzquierdo, bool titulos, TChartFXCS& grafico);

// The statistic view's flag of the control: bit 27 of TypeMask set for absolutes.
void FijarVistaEstadistico(TChartFXCS& grafico, bool absolutos);

// The chart settings key of the entry's gallery: "GrafEst", "GrafMar" or "GrafFre".
const char* ClaveGaleria(const TTabulacion& tabla, const EntradaGraficoTabla& entrada);
// The gallery of that setting of section "VisGrafics"; the chart's own when
// the setting is empty, not a number or no gallery code.
void FijarGaleriaEntrada(const TTabulacion& tabla, const EntradaGraficoTabla& entrada, TChartFXCS& grafico);
