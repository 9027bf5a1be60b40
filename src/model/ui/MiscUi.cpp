/*
 * Measures and draws cell text of one or more lines, and reads the clipboard. LineasCelda splits
 * the text, the widest line gives the block's width, and PosicionTextoCelda places the block in
 * the cell.
 */
#include "model/ui/MiscUi.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringList>
#include <algorithm>

namespace {

Qt::Alignment BanderaAlineacion(int alineacion) {
    if (alineacion == 1) return Qt::AlignHCenter;
    if (alineacion == 2) return Qt::AlignRight;
    return Qt::AlignLeft;
}

QString TextoVarias(const std::vector<std::string>& lineas) {
    QStringList partes;
    for (const std::string& l : lineas) partes << QString::fromStdString(l);
    return partes.join(QLatin1Char('\n'));
}

int AnchoMaximo(const std::vector<std::string>& lineas, const QFontMetrics& metricas) {
    int ancho = 0;
    for (const std::string& l : lineas) ancho = std::max(ancho, metricas.horizontalAdvance(QString::fromStdString(l)));
    return ancho;
}

}  // namespace

RectanguloCelda RectanguloDe(const QRect& r) {
    // The far edges are exclusive: left 10 and width 50 give 60, where QRect::right() would give
    // 59.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

int TMiscUi::AnchoTexto(const std::string& texto, const QFontMetrics& metricas) {
    return AnchoMaximo(LineasCelda(texto), metricas);
}

int TMiscUi::AnchoTexto(const std::string& texto, const QPainter& lienzo) {
    return AnchoTexto(texto, lienzo.fontMetrics());
}

void TMiscUi::DibujarTexto(const std::string& texto, QPainter& lienzo, bool relieve, int alineacion,
                           const QRect& rectangulo) {
    // Uses up the painter's brush: its colour fills the cell and the brush is then cleared, so the
    // caller sets one before each call. An alignment outside 0 to 2 still gets the fill, but no
    // text.
    lienzo.fillRect(rectangulo, QBrush(lienzo.brush().color(), Qt::SolidPattern));
    lienzo.setBrush(Qt::NoBrush);
    if (alineacion < 0 || alineacion > 2) return;
    const QFontMetrics metricas = lienzo.fontMetrics();
    const std::vector<std::string> lineas = LineasCelda(texto);
    const int ancho = AnchoMaximo(lineas, metricas);
    const int alto = metricas.height() * static_cast<int>(lineas.size());
    const RectanguloCelda r = RectanguloDe(rectangulo);
    const PosicionTexto p = PosicionTextoCelda(r, ancho, metricas.height(), static_cast<int>(lineas.size()), alineacion);
    const QString q = TextoVarias(lineas);
    const auto dibujar = [&](int x, int y, const QColor& color) {
        lienzo.setPen(color);
        // Text stops 2 pixels short of the right edge: with derecha 60 and x 12 the width is 46,
        // covering 12 to 57. An empty result means the text starts beyond the visible part.
        const QRect recorte(x, y, r.derecha - 2 - x, r.abajo - y);
        if (recorte.isEmpty()) return;
        lienzo.save();
        lienzo.setClipRect(recorte, Qt::IntersectClip);
        // The box is only as wide as the longest line, so the flag aligns the shorter lines
        // against that one, not against the cell.
        lienzo.drawText(QRect(x, y, ancho, alto), static_cast<int>(BanderaAlineacion(p.alineacion) | Qt::AlignTop), q);
        lienzo.restore();
    };
    if (!relieve) {
        dibujar(p.x, p.y, lienzo.pen().color());
        return;
    }
    // The white copy, one pixel right and down, must come first so that the grey text lies over
    // it.
    dibujar(p.x + 1, p.y + 1, Qt::white);
    dibujar(p.x, p.y, QColor(128, 128, 128));
}

std::string TMiscUi::TextoPortapapeles() {
    const QClipboard* portapapeles = QGuiApplication::clipboard();
    return portapapeles ? portapapeles->text().toStdString() : std::string();
}
