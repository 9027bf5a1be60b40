#pragma once
// Charts on paper, one, two or four to a page: the page count, where each
// chart of a page goes, and the print of chosen pages through a chart
// device. Printed pages take the margins on the scale page height / 3983
// whatever the orientation; previewed pages on the orientation rule of the
// one-chart page (EscalaPagina).
#include <functional>
#include <string>
#include <vector>

#include "output/Lienzo.h"

class TChartFXCS;
class TPropietats;

// The charts divided by the charts per page, rounded up.
int NumPaginasGraficos(int graficos, int porPagina);
// The printed pages' margin scale.
double EscalaImpresa(int alto);

struct GraficoEnPagina {
    int grafico = 0;
    RectanguloLienzo r;
};
// The charts of page pagina (1-based) on a page of ancho x alto device units,
// in drawing order; a page past the charts has none.
std::vector<GraficoEnPagina> DisposicionPagina(int pagina, int porPagina, int graficos, int ancho, int alto,
                                               double escala, const TPropietats& opciones);

// Selects chart k in its window and gives it to paint.
using SeleccionGrafico = std::function<const TChartFXCS&(int)>;

// Prints the chosen pages (1-based, in any order) in ascending order as one
// job "Gráficos", a new page after each but the last, with the progress
// display "Imprimiendo gráficos". False when the job does not begin or end.
bool ImprimirPaginasGraficos(DispositivoGrafico& dispositivo, int graficos, int porPagina,
                             const std::vector<int>& paginas, const TPropietats& opciones,
                             const SeleccionGrafico& seleccionar);
