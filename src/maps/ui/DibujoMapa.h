#pragma once
// The one drawing of a map layer, on a widget, an image or a printer page:
// the background, every object through the view (regions filled by the
// thematic presenter, or white without one; lines and points drawn, never
// filled; black outlines) and the titles centred on their points. The
// objects' screen points are kept per view and place, so that redrawing an
// unchanged view transforms nothing.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <cstdint>
#include <vector>

#include "maps/EstiloTitulos.h"
#include "maps/MapLayer.h"
#include "maps/PresentadorTematico.h"
#include "maps/VistaMapa.h"

class QPainter;

// A Windows colour value (red in the low byte) as a Qt colour.
inline QColor ColorWindows(std::int32_t color) {
    const PartesRgb c = PartesColor(color);
    return {c.r, c.g, c.b};
}
inline std::int32_t ColorDeQt(const QColor& c) { return ColorDePartes(c.red(), c.green(), c.blue()); }

class CacheMapa {
public:
    struct Forma {
        QPolygonF poligono;  // a polygon of one ring, or a line's first part
        QPainterPath camino;  // regions of several rings (even-odd), lines of several parts
        bool compuesta = false;
    };

    // The screen shapes for the layer through the view, placed at origen.
    const std::vector<Forma>& Formas(const MapLayer& capa, const VistaMapa& vista, QPointF origen);
    // The title points of the layer's objects, in longitude and latitude.
    const std::vector<PuntoMapa>& PuntosTitulo(const MapLayer& capa);
    // After the layer changed in place.
    void Invalidar();

private:
    const MapLayer* capa_ = nullptr;
    std::uint64_t version_ = 0;
    QPointF origen_;
    std::vector<Forma> formas_;
    const MapLayer* capaTitulos_ = nullptr;
    std::vector<PuntoMapa> puntosTitulo_;
};

// The regions' drawing both map engines share: black outlines of width 0,
// the fill changed only when it changes, or none for lines.
class PintorRegiones {
public:
    explicit PintorRegiones(QPainter& p);
    void Relleno(std::int32_t color);
    void SinRelleno();
    QPainter& Pintor() { return p_; }

private:
    QPainter& p_;
    std::int32_t relleno_ = -1;
};

// The layer through the view (fitted to the rectangle when its size is
// another) into the rectangle, clipped to it.
void PintarMapa(QPainter& p, const QRect& destino, const MapLayer& capa, const VistaMapa& vista,
                const PresentadorTematico* presentador, std::int32_t fondo, const EstiloTitulos& titulos,
                CacheMapa& cache);
