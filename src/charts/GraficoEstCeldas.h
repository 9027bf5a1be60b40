#pragma once
// The charts of a table with statistics in its cells: one entry per pair of
// column and row variables, one per statistic of each cell variable, and
// the drawing of a pair under the table's current cell variable and
// statistic, in absolutes or in vertical, horizontal or total percentages
// (these only for the statistics that add up: base, sum, mean, deviation
// and ratio).
#include <string>
#include <vector>

class TChartFXCS;
class TTabulaEstCel;

struct ParGraficoEstCel {
    int columna = 0;
    int fila = 0;
};
// Position e is column variable e div rows, row variable e mod rows.
ParGraficoEstCel ParDePosicion(const TTabulaEstCel& tabla, int posicion);
// label(i) + " - " + label(j), then " (" filter ")" when the row variable has one;
// a label is the variable's text in the current study when it has one.
std::vector<std::string> ParesGraficoEstCel(const TTabulaEstCel& tabla);

struct EstadisticoGraficoEstCel {
    std::string texto;
    int variable = 0;  // the cell variable
    int codigo = 0;    // statistic + 256 x partner
};
// "Media de X", and for the two-variable statistics "Corr. de X Y Z".
std::vector<EstadisticoGraficoEstCel> EstadisticosGraficoEstCel(const TTabulaEstCel& tabla);

// True for the statistics whose percentages mean something (0, 1, 2, 5, 11).
bool PorcentajesEstadisticoCel(int codigo);

enum class VistaEstCel { Absolutos, Verticales, Horizontales, Totales };
// "Absolutos", "% Verticales", ...
std::string TituloVistaEstCel(VistaEstCel vista);

// Pair (i, j) under the table's current cell variable and statistic: the
// visible code columns then special columns as points, the visible code
// rows then special rows as series; a value that is not valid is drawn as 0.
// arriba: the top title becomes textoPar; izquierdo: the left title the view's.
void DibujarParEstCel(const TTabulaEstCel& tabla, ParGraficoEstCel par, VistaEstCel vista, bool arriba,
                      bool izquierdo, const std::string& textoPar, TChartFXCS& grafico);
