#pragma once
// The plot of the galleries drawn against a value axis: the frame, the
// scales and the pixel of a value, a category or an X value. The data keeps
// a margin inside the frame at each end of its scales (half a marker, a
// bubble's radius), so that nothing drawn at a limit is cut by the frame.
#include <algorithm>
#include <vector>

#include "charts/DibujoGraficoInterno.h"

namespace dibujo {

struct Plano {
    RectanguloLienzo p;  // the front plane
    int prof = 0;
    bool horizontal = false;
    bool xNumerico = false;
    Escala ey;
    Escala ex;
    int puntos = 0;
    // Margins inside the frame at the low and high ends of the value and X scales.
    int vBajo = 0;
    int vAlto = 0;
    int xBajo = 0;
    int xAlto = 0;

    double AnchoCategoria() const {
        const int largo = horizontal ? p.abajo - p.arriba : p.derecha - p.izquierda;
        return static_cast<double>(largo) / std::max(puntos, 1);
    }
    // The pixel of point j along the category axis (its centre).
    double Categoria(int j) const {
        return horizontal ? p.arriba + (j + 0.5) * AnchoCategoria() : p.izquierda + (j + 0.5) * AnchoCategoria();
    }
    double ValorPx(double v) const {
        return horizontal ? ey.Mapear(v, p.izquierda + vBajo, p.derecha - vAlto) : ey.Mapear(v, p.abajo - vBajo, p.arriba + vAlto);
    }
    double XPx(double x) const { return ex.Mapear(x, p.izquierda + xBajo, p.derecha - xAlto); }
    double Base() const { return ValorPx(std::clamp(0.0, ey.minimo, ey.maximo)); }
    // The pixel of a point of series s: along the category (or X) axis and along the value axis.
    PuntoLienzo Punto(const ChartModel& g, int s, int j, double v) const;
};

// Pareto's bars: the points of series 0 with a value to draw, from the largest.
std::vector<int> OrdenPareto(const ChartModel& g);

int GaleriaDe(const ChartModel& g, int s);
bool EsBarra(int gal);
bool EsArea(int gal);
// The X value of a point: its own, or its number from 1.
double XDe(const ChartModel& g, int s, int j);
// The biggest bubble's radius in the plot.
int RadioBurbujas(const Plano& pl);

// The series of every gallery drawn on the plot, after its axes.
void DibujarSeriesCartesianas(const Contexto& c, const Plano& pl);

}  // namespace dibujo
