#pragma once
// Draws a chart into a rectangle of a chart canvas: the background, the four
// titles, the plot of the gallery with its axes, ticks ("nice" steps of 1, 2
// or 5 x 10^k whose labels read apart), grid lines, series colours and
// patterns, 3D as an offset depth, then the legend boxes over everything
// (docked at their side, or floating in a corner of the plot) and, under the
// plot, notices of what the chart left out. Nothing is drawn outside the
// rectangle, and nothing at all for an empty one.
#include <vector>

#include "charts/ChartModel.h"
#include "output/Lienzo.h"

// Where a series (or, in pies and their legend, a point) was drawn, for the
// palettes' drops.
struct ZonaSerie {
    RectanguloLienzo r;
    int serie = 0;
};

void DibujarGrafico(const ChartModel& g, LienzoGrafico& lienzo, const RectanguloLienzo& r,
                    std::vector<ZonaSerie>* zonas = nullptr);

// The series (or point) drawn at (x, y), -1 for none; the last zone drawn wins.
int SerieEn(const std::vector<ZonaSerie>& zonas, int x, int y);
