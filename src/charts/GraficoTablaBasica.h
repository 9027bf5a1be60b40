#pragma once
// The charts of the basic tables, one entry at a time. A cross table's
// entries are its (column variable, row variable) pairs, column variable
// first: entry n is column variable n div rows, row variable n mod rows; the
// shown codes and special items of the column variable are the points, those
// of the row variable the series, in absolutes or one of three percentages.
// A marginal table's entries are its variables: one series over the codes
// and the special items that pass, in absolutes or percentages of the total.
// Invalid values are drawn as 0, percentages over a zero base empty.
#include <string>
#include <vector>

#include "charts/RellenoGrafico.h"

class TChartFXCS;
class TTabBas;
class TTabBasMar;

std::vector<std::string> EntradasGraficoBasica(const TTabBas& t);
// Whether the table holds the view's values (its cell flags).
bool VistaBasicaDisponible(const TTabBas& t, VistaTablaGrafico vista);
// The first held of absolutes, vertical and horizontal; totals otherwise.
VistaTablaGrafico VistaInicialGraficoBasica(const TTabBas& t);
// izquierdo: set the left title (the view); arriba: the top title (the entry).
void DibujarGraficoBasica(const TTabBas& t, int entrada, VistaTablaGrafico vista, bool izquierdo, bool arriba,
                          TChartFXCS& g);

std::vector<std::string> EntradasGraficoMarginal(const TTabBasMar& t);
void DibujarGraficoMarginal(const TTabBasMar& t, int entrada, bool absolutos, bool arriba, bool izquierdo,
                            TChartFXCS& g);
