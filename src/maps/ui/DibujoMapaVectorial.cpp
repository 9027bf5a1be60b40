/*
 * Paints the vector map in layers, each over the one before: zones, then the items of the visible
 * layers, then the selected objects. Labels and legend are separate calls, made after the map if
 * they are to stay on top. Nothing here changes the map: positions, letter sizes and the legend's
 * layout come from TMapaVectorial, and each function restores the painter before returning.
 */
#include "maps/ui/DibujoMapaVectorial.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <QStringList>

#include "maps/ui/DibujoMapa.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

// An object stores indexes into its zone's vertex list, not coordinates: {4, 0, 2} joins those
// three vertices in that order. The screen values are read as stored, so they must already match
// the current viewport.
QPolygon Cacheado(const ZonaMapa& zona, const ObjetoMapa& objeto) {
    QPolygon poligono;
    poligono.reserve(static_cast<qsizetype>(objeto.vertices.size()));
    for (int v : objeto.vertices) {
        const VerticeMapa& vertice = zona.vertices[static_cast<std::size_t>(v)];
        poligono.append(QPoint(vertice.pantallaX, vertice.pantallaY));
    }
    return poligono;
}

QFont Fuente(const TMapaVectorial& mapa, bool imprimir, const QString& familia) {
    QFont f(familia);
    // Qt requires a pixel size above zero, so a letter scaled down to 0 is drawn at 1.
    f.setPixelSize(std::max(1, mapa.TamanoLetra(imprimir)));
    return f;
}

}  // namespace

void DibujarMapaVectorial(QPainter& p, const TMapaVectorial& mapa) {
    p.save();
    PintorRegiones pintor(p);
    // The index is checked against the list before use; without a valid fill layer the zones turn
    // yellow.
    const bool conCapa = mapa.capaRelleno != kSinCapa && mapa.capaRelleno < mapa.capas.size();
    pintor.Relleno(conCapa ? mapa.capas[mapa.capaRelleno].color : kAmarilloWindows);
    for (const ZonaMapa& z : mapa.zonas) p.drawPolygon(Cacheado(z, z.contorno));
    pintor.Relleno(kColorBlanco);
    // Starts at 1, so the items of layer 0 are not drawn in this loop. Unlike the zones, these
    // points are converted to screen on each drawing.
    for (std::size_t c = 1; c < mapa.capas.size(); ++c) {
        const CapaVectorial& capa = mapa.capas[c];
        if (!capa.visible || capa.elementos.empty()) continue;
        p.setPen(QPen(ColorWindows(capa.color), 0));
        for (const ElementoCapa& e : capa.elementos) {
            QPolygon linea;
            for (const PuntoMapa& q : e.puntos) linea.append(QPoint(mapa.PantallaX(q.x), mapa.PantallaY(q.y)));
            // A polyline of one point has no segment to draw, so a lone point becomes a circle of
            // radius 2.
            if (linea.size() == 1)
                p.drawEllipse(linea.front(), 2, 2);
            else
                p.drawPolyline(linea);
        }
    }
    // The layers changed the pen directly, and PintorRegiones tracks only the brush, so the black
    // outline has to be set again.
    p.setPen(QPen(Qt::black, 0));
    // Later selections cover earlier ones where they share objects. An object whose zone is not
    // found is skipped.
    for (int s : mapa.SeleccionesVisibles()) {
        const SeleccionMapa& sel = mapa.selecciones[static_cast<std::size_t>(s)];
        pintor.Relleno(sel.color);
        for (const ElementoSeleccion& e : sel.entradas)
            for (const ObjetoMapa* o : e.objetos)
                if (const ZonaMapa* z = mapa.ZonaDe(o)) p.drawPolygon(Cacheado(*z, *o));
    }
    p.restore();
}

void DibujarEtiquetas(QPainter& p, const TMapaVectorial& mapa, const std::string& clave, const std::string& texto,
                      bool imprimir, const QString& fuente) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(Qt::black);
    p.setFont(Fuente(mapa, imprimir, fuente));
    const QFontMetrics m = p.fontMetrics();
    const QStringList lineas = QString::fromStdString(texto).split(QLatin1Char('\r'));
    // Lines advance by the measured height of "hg", which has an ascender and a descender, while
    // the starting offset uses the font's full height. With a label at y = 100, height 16 and alto
    // 14, the line tops are 92 and 106.
    const int alto = m.boundingRect(QStringLiteral("hg")).height();
    for (const ObjetoMapa* o : mapa.ObjetosDeClave(clave)) {
        const int x = mapa.PantallaX(o->etiquetaX);
        int y = mapa.PantallaY(o->etiquetaY) - m.height() / 2;
        for (const QString& linea : lineas) {
            // drawText takes the baseline here, so the ascent is added to the top of the line.
            p.drawText(x - m.horizontalAdvance(linea) / 2, y + m.ascent(), linea);
            y += alto;
        }
    }
    p.restore();
}

// The layout is computed first and drawn afterwards, both with the same font and H; changing the
// font in between would make the text miss its box.
void DibujarLeyendaMapa(QPainter& p, const TMapaVectorial& mapa, bool conEscala, bool imprimir, const std::string& titulo,
                        const QString& fuente) {
    p.save();
    p.setFont(Fuente(mapa, imprimir, fuente));
    const QFontMetrics m = p.fontMetrics();
    const int H = m.boundingRect(QStringLiteral("hg")).height();
    // The map gets a function that measures text, so the box is sized with the widths this
    // painter's font really gives.
    const LeyendaVectorial l = mapa.DisponerLeyenda(
        conEscala, titulo, H, [&m](const std::string& t) { return m.horizontalAdvance(QString::fromStdString(t)); });
    if (!l.dibujar) {
        p.restore();
        return;
    }
    // Takes the top of the line, as the layout gives it, and moves down to the baseline.
    const auto texto = [&](int x, int y, const std::string& t) { p.drawText(x, y + m.ascent(), QString::fromStdString(t)); };
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(l.izquierda, l.arriba), QPoint(l.derecha, l.abajo)));
    if (l.escala) {
        texto(l.xEscala, l.yEscala, Traducir("Escala:"));
        texto(l.xCero, l.yEscala, "0");
        texto(l.xValor, l.yEscala, numfmt::IntToStr(l.valorEscala));
        texto(l.xDoble, l.yEscala, numfmt::IntToStr(2 * l.valorEscala));
        // The bar starts 2 above the bottom of the text line and is 4 high: yEscala 50 and H 14
        // give 62 to 66. Its black and white halves meet under the scale value, so a value of 50
        // labels the bar 0, 50 and 100.
        const int y0 = l.yEscala + H - 2;
        p.setBrush(Qt::black);
        p.drawRect(QRect(QPoint(l.barraNegraDesde, y0), QPoint(l.barraNegraHasta, y0 + 4)));
        p.setBrush(Qt::white);
        p.drawRect(QRect(QPoint(l.barraNegraHasta, y0), QPoint(l.barraBlancaHasta, y0 + 4)));
    }
    if (!titulo.empty()) texto(l.xTitulo, l.yTitulo, titulo);
    const int W = m.horizontalAdvance(QStringLiteral("W"));
    int y = l.yFilas;
    // Same source and order as the map's selections, one row of height H each. With W = 10 the
    // swatch is 15 wide and the name starts at 20, leaving a gap of 5.
    for (int s : mapa.SeleccionesVisibles()) {
        const SeleccionMapa& sel = mapa.selecciones[static_cast<std::size_t>(s)];
        p.setBrush(ColorWindows(sel.color));
        p.drawRect(QRect(QPoint(l.xMuestra, y), QPoint(l.xMuestra + W + W / 2, y + H)));
        texto(l.xMuestra + 2 * W, y, sel.nombre);
        y += H;
    }
    p.restore();
}
