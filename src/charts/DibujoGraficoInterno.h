#pragma once
// What the chart drawing's parts share: the scale of an axis, the plot
// rectangle with the canvas and the model, and the small drawing helpers.
#include <string>
#include <vector>

#include "charts/DibujoGrafico.h"

namespace dibujo {

struct Escala {
    double minimo = 0;
    double maximo = 1;
    double paso = 0.2;
    int decimales = 0;
    // The pixel of v on an axis running from a (at minimo) to b (at maximo).
    double Mapear(double v, double a, double b) const { return a + (v - minimo) / (maximo - minimo) * (b - a); }
    // The tick values from minimo to maximo.
    std::vector<double> Marcas() const;
};

// The scale for data from dmin to dmax (both finite or both not) under the
// axis's own limits and step; incluirCero takes the baseline 0 in. About
// marcas ticks. A span of 0 becomes a span of 1 around the value.
Escala EscalaEje(const EjeGrafico& eje, double dmin, double dmax, bool incluirCero, int marcas);

struct Contexto {
    const ChartModel& g;
    LienzoGrafico& l;
    std::vector<ZonaSerie>* zonas;
    // Pixels per screen pixel of the device.
    double u = 1;
    int Px(double screenPixels) const;
    void Zona(const RectanguloLienzo& r, int serie) const;
};

// The font of element e (its size, style and family) with the colour.
void UsarFuente(const Contexto& c, int elemento, std::int32_t color);
// A number of the axis with its decimals and the regional decimal separator.
std::string TextoNumero(double v, int decimales);
// Fill and outline of series (or point) s.
void EstiloSerie(const Contexto& c, int s);
std::int32_t Oscurecer(std::int32_t color, double factor);
int Redondear(double v);
RectanguloLienzo Rect(double x1, double y1, double x2, double y2);

// The galleries on a rectangle already cut for them (the titles and legends outside).
void DibujarCartesiano(const Contexto& c, const RectanguloLienzo& r);
void DibujarCircular(const Contexto& c, const RectanguloLienzo& r);
void DibujarPolar(const Contexto& c, const RectanguloLienzo& r);
void DibujarMalla(const Contexto& c, const RectanguloLienzo& r);

}  // namespace dibujo
