/*
 * Draws a map page's logo, heading and foot, and narrows the frame to what remains for the map.
 * The caller sets W and H; the margins set the other edges, then logo and heading push T down and
 * the foot pulls B up. The order matters, since each part is placed from the edge the previous one
 * left.
 */
#include "maps/ui/DecoracionPagina.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "maps/ui/DibujoMapa.h"
#include "study/EstudioActual.h"

namespace {

// The lines of a text from y, aligned; y ends below the lines that move it.
int DibujarLineas(QPainter& p, const std::string& texto, int alineacion, int y, int pagina, const MarcoHojaMapa& m) {
    const LineasTextoPagina l = LineasTextoMapa(texto, pagina);
    const int alto = p.fontMetrics().height();
    for (std::size_t i = 0; i < l.lineas.size(); ++i) {
        const QString linea = QString::fromStdString(l.lineas[i]);
        const int x = XLineaMapa(alineacion, p.fontMetrics().horizontalAdvance(linea), m.W, m.L, m.R);
        p.drawText(x, y + p.fontMetrics().ascent(), linea);
        // With three lines of height 20 from y = 100 the result is 160, or 140 when the last line
        // does not advance.
        if (!(l.ultimaSinAvance && i + 1 == l.lineas.size())) y += alto;
    }
    return y;
}

}  // namespace

void DecorarHoja(QPainter& p, MarcoHojaMapa& m, int pagina, double pixelesPorCm, double escalaLogo, const QFont& fuente) {
    const TPropietats& o = EstudioActual().Opciones;
    p.save();
    p.setFont(fuente);
    p.setPen(ColorWindows(o.ColorFont));
    p.setBrush(Qt::white);
    // Centimetres to whole pixels: 2.5 cm at 40 pixels per cm gives 100. L and R are kept as
    // margin widths, while B is a coordinate.
    const auto margen = [pixelesPorCm](float cm) { return static_cast<int>(std::lround(cm * pixelesPorCm)); };
    m.T = margen(o.MarSup);
    m.B = m.H - margen(o.MarInf);
    m.L = margen(o.MarEsq);
    m.R = margen(o.MarDre);
    if (!o.Logo.empty()) {
        const QImage logo = QImage::fromData(reinterpret_cast<const uchar*>(o.Logo.data()), static_cast<int>(o.Logo.size()));
        // Data that does not decode as an image takes no space.
        if (!logo.isNull()) {
            const QSize tamano(static_cast<int>(logo.width() * escalaLogo), static_cast<int>(logo.height() * escalaLogo));
            // Centred and right-aligned logos are placed over the full sheet width; only the
            // left-aligned one respects a margin.
            const int x = o.CapAli == 1 ? (m.W - tamano.width()) / 2 : o.CapAli == 2 ? m.W - tamano.width() : m.L;
            p.drawImage(QRect(QPoint(x, m.T), tamano), logo);
            m.T += tamano.height();
        }
    }
    if (!o.CapTex.empty())
        m.T = DibujarLineas(p, o.CapTex, o.CapAli, m.T, pagina, m) + p.fontMetrics().boundingRect(QStringLiteral("hg")).height();
    if (!o.PeuTex.empty()) {
        const int h = p.fontMetrics().height();
        // The foot's top is worked out from its number of line breaks before drawing, so that it
        // ends at the bottom margin; B then stops one line height above it.
        const int y = InicioPieMapa(m.B, SaltosTexto(o.PeuTex), h);
        m.B = y - h;
        DibujarLineas(p, o.PeuTex, o.PeuAli, y, pagina, m);
    }
    p.restore();
}
