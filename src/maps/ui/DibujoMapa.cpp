/*
 * Turns the layer's objects into screen shapes, keeps them in a CacheMapa and paints them in layer
 * order, with the titles last. Shapes and title points are vectors parallel to capa.objetos, so
 * index i means the same object in all three. PintorRegiones remembers the brush it last set on
 * the painter, which holds only while nobody else changes that brush.
 */
#include "maps/ui/DibujoMapa.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

QPolygonF Pantalla(const AnilloMapa& anillo, const VistaMapa& vista, QPointF origen) {
    QPolygonF poligono;
    poligono.reserve(static_cast<qsizetype>(anillo.size()));
    for (const PuntoMapa& p : anillo) {
        const PuntoMapa s = vista.APantalla(p);
        poligono.append(QPointF(s.x + origen.x(), s.y + origen.y()));
    }
    return poligono;
}

// Points of all the rings go into one list, a single ring becomes a plain polygon, and several
// rings become a path. An object without rings, unless it is a point, ends up with an empty path
// and draws nothing.
CacheMapa::Forma FormaDe(const MapObject& o, const VistaMapa& vista, QPointF origen) {
    CacheMapa::Forma f;
    if (o.geometria == GeometriaObjeto::Punto) {
        for (const AnilloMapa& a : o.anillos) f.poligono += Pantalla(a, vista, origen);
        return f;
    }
    if (o.anillos.size() == 1) {
        f.poligono = Pantalla(o.anillos.front(), vista, origen);
        return f;
    }
    f.compuesta = true;
    // With even-odd filling a ring inside another becomes a hole: a spot within both is enclosed
    // twice and stays unfilled.
    f.camino.setFillRule(Qt::OddEvenFill);
    for (const AnilloMapa& a : o.anillos) {
        const QPolygonF anillo = Pantalla(a, vista, origen);
        f.camino.addPolygon(anillo);
        // addPolygon leaves the subpath open. Regions need the closing edge; a line closed this
        // way would gain a stroke from its end back to its start.
        if (o.geometria == GeometriaObjeto::Poligono) f.camino.closeSubpath();
    }
    return f;
}

void PintarObjeto(QPainter& p, const MapObject& o, const CacheMapa::Forma& f) {
    switch (o.geometria) {
    case GeometriaObjeto::Poligono:
        if (f.compuesta)
            p.drawPath(f.camino);
        else
            p.drawPolygon(f.poligono);
        return;
    case GeometriaObjeto::Linea:
        // strokePath uses the pen alone, so a leftover brush cannot fill a line of several parts.
        if (f.compuesta)
            p.strokePath(f.camino, p.pen());
        else
            p.drawPolyline(f.poligono);
        return;
    case GeometriaObjeto::Punto:
        for (const QPointF& q : f.poligono) p.drawEllipse(q, 3.0, 3.0);
        return;
    }
}

void PintarTitulos(QPainter& p, const MapLayer& capa, const VistaMapa& vista, QPointF origen,
                   const EstiloTitulos& titulos, CacheMapa& cache) {
    QFont fuente(QString::fromStdString(titulos.fuente));
    fuente.setPixelSize(titulos.TamanoDibujado());
    p.setFont(fuente);
    p.setPen(Qt::black);
    const QFontMetrics medidas(fuente);
    const std::vector<PuntoMapa>& puntos = cache.PuntosTitulo(capa);
    for (std::size_t i = 0; i < capa.objetos.size(); ++i) {
        const std::string& titulo = capa.objetos[i].titulo;
        if (titulo.empty()) continue;
        const QStringList lineas = QString::fromStdString(titulo).split(QLatin1Char('\n'));
        const PuntoMapa s = vista.APantalla(puntos[i]);
        const double alto = medidas.height();
        double y = s.y + origen.y() - alto * lineas.size() / 2.0;
        for (const QString& linea : lineas) {
            const QRectF caja(s.x + origen.x() - medidas.horizontalAdvance(linea) / 2.0, y,
                              medidas.horizontalAdvance(linea) + 1.0, alto);
            p.drawText(caja, Qt::AlignCenter, linea);
            y += alto;
        }
    }
}

}  // namespace

// The shapes are reused only if layer address, view version, origin and object count all match.
// Moving a vertex changes none of these, so such an edit needs Invalidar(). The returned reference
// is to the cache's own vector, which the next rebuild overwrites.
const std::vector<CacheMapa::Forma>& CacheMapa::Formas(const MapLayer& capa, const VistaMapa& vista, QPointF origen) {
    if (capa_ == &capa && version_ == vista.Version() && origen_ == origen && formas_.size() == capa.objetos.size())
        return formas_;
    formas_.clear();
    formas_.reserve(capa.objetos.size());
    for (const MapObject& o : capa.objetos) formas_.push_back(FormaDe(o, vista, origen));
    capa_ = &capa;
    version_ = vista.Version();
    origen_ = origen;
    return formas_;
}

// Title points are geographic and do not depend on the view, so zooming or panning does not
// recompute them.
const std::vector<PuntoMapa>& CacheMapa::PuntosTitulo(const MapLayer& capa) {
    if (capaTitulos_ == &capa && puntosTitulo_.size() == capa.objetos.size()) return puntosTitulo_;
    puntosTitulo_.clear();
    puntosTitulo_.reserve(capa.objetos.size());
    for (const MapObject& o : capa.objetos) puntosTitulo_.push_back(o.PuntoTitulo());
    capaTitulos_ = &capa;
    return puntosTitulo_;
}

// The null pointers alone make the next lookups miss, as no layer has a null address.
void CacheMapa::Invalidar() {
    capa_ = nullptr;
    capaTitulos_ = nullptr;
    formas_.clear();
    puntosTitulo_.clear();
}

PintorRegiones::PintorRegiones(QPainter& p) : p_(p) {
    // A pen of width 0 is cosmetic: one pixel wide at any painter scale. The empty brush set next
    // matches relleno_ starting at -1.
    p_.setPen(QPen(Qt::black, 0));
    p_.setBrush(Qt::NoBrush);
}

// Skips the brush change when consecutive regions share a colour. The value -1 is reserved for "no
// brush" and must not be passed as a colour.
void PintorRegiones::Relleno(std::int32_t color) {
    if (color == relleno_) return;
    relleno_ = color;
    p_.setBrush(ColorWindows(color));
}

void PintorRegiones::SinRelleno() {
    if (relleno_ == -1) return;
    relleno_ = -1;
    p_.setBrush(Qt::NoBrush);
}

void PintarMapa(QPainter& p, const QRect& destino, const MapLayer& capa, const VistaMapa& vista,
                const PresentadorTematico* presentador, std::int32_t fondo, const EstiloTitulos& titulos,
                CacheMapa& cache) {
    const bool mismoTamano = vista.Ancho() == destino.width() && vista.Alto() == destino.height();
    // A fitted copy is made only when the sizes differ, for instance for a printer page; otherwise
    // v refers to the caller's view and the empty one is just a placeholder.
    const VistaMapa ajustada = mismoTamano ? VistaMapa{} : vista.EnRectangulo(destino.width(), destino.height());
    const VistaMapa& v = mismoTamano ? vista : ajustada;
    const QPointF origen = destino.topLeft();
    p.save();
    p.setClipRect(destino);
    p.fillRect(destino, ColorWindows(fondo));
    PintorRegiones pintor(p);
    const std::vector<CacheMapa::Forma>& formas = cache.Formas(capa, v, origen);
    for (std::size_t i = 0; i < capa.objetos.size(); ++i) {
        const MapObject& o = capa.objetos[i];
        if (o.geometria == GeometriaObjeto::Poligono)
            pintor.Relleno(presentador && presentador->Rellena(o) ? presentador->ColorDe(o.valor) : kColorBlanco);
        else
            pintor.SinRelleno();
        PintarObjeto(p, o, formas[i]);
    }
    // Drawn after every object so that no later region covers a title.
    if (titulos.visibles) PintarTitulos(p, capa, v, origen, titulos, cache);
    p.restore();
}
