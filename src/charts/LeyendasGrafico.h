#pragma once
// The legend boxes of a chart. Each lists what its gallery colours, with the
// keys in the colours drawn: the first box the series (in pies the points,
// in Pareto the bars and the running percentage, in surfaces and contours
// the value bands), the second the points where points take colours (pies),
// and nothing where the points are the category axis. A docked box takes its
// side of the chart before the plot; a floating one stands in a corner of
// the plot's frame. Both are painted last, on their own background.
#include <string>
#include <vector>

#include "charts/DibujoGraficoInterno.h"

namespace dibujo {

struct EntradaLeyenda {
    std::string texto;
    std::int32_t color = 0;
    int trama = 0;
    // A line key (a running percentage) instead of a box.
    bool linea = false;
    // The series (or point) a palette drop on the entry goes to, -1 none.
    int zona = -1;
    // False for the entry that counts the entries left out.
    bool clave = true;
};

std::vector<EntradaLeyenda> EntradasLeyenda(const ChartModel& g, int cuadro);

struct CuadroColocado {
    int lado = 2;
    std::int32_t fondo = 0xFFFFFF;
    std::vector<EntradaLeyenda> entradas;
    RectanguloLienzo caja;
    int filas = 0;
    int columnas = 0;
    int anchoEntrada = 0;
    bool Flotante() const { return lado == 4 || lado == 5; }
};

// Measures box cuadro for the room in r: a docked box takes its side of r.
// Entries that do not fit are cut, the last place then telling how many
// more there are. None when the box lists nothing.
bool ColocarCuadro(const Contexto& c, int cuadro, RectanguloLienzo& r, CuadroColocado& colocado);
// A floating box goes into its corner of the frame; then the box is painted.
void PintarCuadro(const Contexto& c, CuadroColocado& cuadro, const RectanguloLienzo& marco);

}  // namespace dibujo
