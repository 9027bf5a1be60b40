#pragma once
// What the chart drawing's parts share: the scale of an axis, the canvas
// with the model and what the drawing has to say, and the small drawing
// helpers. Each gallery draws on the rectangle left by the titles and the
// docked legends and answers the frame of its plot, where the floating
// legends go.
#include <string>
#include <vector>

#include "charts/DibujoGrafico.h"

namespace dibujo {

struct Escala {
    double minimo = 0;
    double maximo = 1;
    double paso = 0.2;
    int decimales = 0;
    // Limits the axis fixes, which keep a tick and a label of their own.
    bool minimoFijo = false;
    bool maximoFijo = false;
    // The pixel of v on an axis running from a (at minimo) to b (at maximo).
    double Mapear(double v, double a, double b) const { return a + (v - minimo) / (maximo - minimo) * (b - a); }
    // The multiples of paso from minimo to maximo, and the fixed limits; a
    // multiple closer than hueco to a fixed limit, or reading the same at the
    // decimals, gives way to the limit.
    std::vector<double> Marcas(double hueco = 0) const;
};

// The scale for data from dmin to dmax (both finite or both not) under the
// axis's own limits and step; incluirCero takes the baseline 0 in. About
// marcas ticks, on steps of 1, 2 or 5 x 10^k that are whole multiples of
// 10^-decimals, so that no two labels read the same. A span of 0 becomes a
// span of 1 around the value.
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
// The text cut, with "...", to fit ancho pixels of the current font.
std::string Ajustado(const Contexto& c, const std::string& texto, int ancho);
// Fill and outline of series s (or point p, in the galleries that colour points).
void EstiloSerie(const Contexto& c, int s);
void EstiloPunto(const Contexto& c, int p);
std::int32_t Oscurecer(std::int32_t color, double factor);
int Redondear(double v);
RectanguloLienzo Rect(double x1, double y1, double x2, double y2);

// Pies and doughnuts colour their points; the other galleries their series.
bool ColoreaPuntos(int galeria);
bool EsMalla(int galeria);

// The bounds of the value bands of surfaces and contours, lowest first (at
// least two), and the colour of band b of n along the value ramp.
std::vector<double> BandasMalla(const ChartModel& g);
std::int32_t ColorBanda(int banda, int bandas);

// Pareto's running percentage line.
std::int32_t ColorAcumulado(const ChartModel& g);

// What the chart leaves out and says under its plot: negative and empty
// pies, a chart without a value to draw.
std::vector<std::string> AvisosGrafico(const ChartModel& g);

// The galleries on a rectangle already cut for them.
RectanguloLienzo DibujarCartesiano(const Contexto& c, const RectanguloLienzo& r);
RectanguloLienzo DibujarCircular(const Contexto& c, const RectanguloLienzo& r);
RectanguloLienzo DibujarPolar(const Contexto& c, const RectanguloLienzo& r);
RectanguloLienzo DibujarMalla(const Contexto& c, const RectanguloLienzo& r);

}  // namespace dibujo
