// The galleries without a value axis along a side: pie and doughnut (one
// pie per series side by side, titled by the series when there are several,
// a slice per point labelled with its value) and polar (a spoke per point,
// a closed line per series). Slices of values that are not positive are
// left out; the chart's notices name the negative ones.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/DibujoGraficoInterno.h"
#include "charts/PaletaGrafico.h"

namespace dibujo {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The square is centred in r after margen is taken off both ends of the shorter side. An area of
// 100 by 60 with margen 10 gives a side of 60 - 20 = 40, placed at x 30 and y 10. When the margins
// use up the whole side it stops at 0 instead of going negative, so callers test the size before
// they draw.
RectanguloLienzo Cuadrado(const RectanguloLienzo& r, int margen) {
    const int lado = std::max(0, std::min(r.derecha - r.izquierda, r.abajo - r.arriba) - 2 * margen);
    const int x = (r.izquierda + r.derecha - lado) / 2;
    const int y = (r.arriba + r.abajo - lado) / 2;
    return {x, y, x + lado, y + lado};
}

// The columns of the grid of n pies in r that give the largest pies.
int ColumnasTartas(int n, const RectanguloLienzo& r, int altoTitulo) {
    // Starting at 1 keeps the result a valid divisor for DibujarCircular, even when n is 0 and the
    // loop does not run.
    int mejor = 1;
    double lado = -1;
    for (int columnas = 1; columnas <= n; ++columnas) {
        // Rows are rounded up so that the last, partly filled row counts. Three pies in 300 by 100
        // without titles get sides of 33.3, 50 and 100 with 1, 2 and 3 columns, so 3 wins.
        const int filas = (n + columnas - 1) / columnas;
        const double l = std::min(static_cast<double>(r.derecha - r.izquierda) / columnas,
                                  static_cast<double>(r.abajo - r.arriba) / filas - altoTitulo);
        // The strict comparison keeps the smaller number of columns on a tie.
        if (l > lado) {
            lado = l;
            mejor = columnas;
        }
    }
    return mejor;
}

// The value of each slice at its middle: inside the slice when it fits, in
// white or black as reads better on the slice, else just outside the rim
// where the slice is wide enough for the labels not to pile up. The black
// labels go first, then the white ones, each under one font.
void RotularPorciones(const Contexto& c, const RectanguloLienzo& caja, int s, double total) {
    const ChartModel& g = c.g;
    const double radio = (caja.derecha - caja.izquierda) / 2.0;
    const double cx = (caja.izquierda + caja.derecha) / 2.0;
    const double cy = (caja.arriba + caja.abajo) / 2.0;
    // Distance of an inside label from the centre. The doughnut's hole reaches half the radius, so
    // 0.75 is the middle of the ring.
    const double dentro = radio * (g.Gallery == kGalDonut ? 0.75 : 0.62);
    const int decimales = std::clamp(g.Ejes[0].decimales, 0, 15);
    // The font is chosen before the text is measured, since the widths and heights below decide
    // where each label goes.
    UsarFuente(c, 8, 0);
    const int alto = c.l.AltoTexto();
    struct Rotulo {
        int x;
        int y;
        std::string texto;
    };
    // Index 0 holds the black labels and index 1 the white ones.
    std::vector<Rotulo> rotulos[2];
    // The walk must match the one in Tarta: start at twelve o'clock, go clockwise and skip the
    // same values. Otherwise labels would drift away from their slices.
    double angulo = 90;
    for (int j = 0; j < g.NValues(); ++j) {
        const double v = g.Valor(s, j);
        if (!ValorDibujable(v) || v <= 0) continue;
        const double barrido = v / total * 360.0;
        // With values 1 and 3, the first slice sweeps 90 degrees and has its middle at 45; the
        // second starts at 0, sweeps 270 and has its middle at -135, the lower left.
        const double medio = (angulo - barrido / 2) * kPi / 180;
        angulo -= barrido;
        std::string t = TextoNumero(v, decimales);
        const int ancho = c.l.AnchoTexto(t);
        // Chord of the slice at the label's distance, from half the sweep in radians. The cap at
        // 180 is needed because the sine falls again beyond it: a lone slice of 360 degrees would
        // get a chord of 0 and look too narrow.
        const double cuerda = 2 * dentro * std::sin(std::min(barrido, 180.0) * kPi / 360);
        const bool cabe = cuerda >= ancho + c.Px(2) && cuerda >= alto && radio - dentro >= alto / 2.0;
        const double rr = cabe ? dentro : radio + c.Px(3) + alto / 2.0;
        // For an outside label the arc at its distance must be at least one text line long. At rr
        // 100 a slice of 5 degrees has an arc of about 8.7, so with a text height of 12 it gets
        // neither label nor zone.
        if (!cabe && rr * barrido * kPi / 180 < alto) continue;
        const int x = Redondear(cx + rr * std::cos(medio));
        const int y = Redondear(cy - rr * std::sin(medio));
        // White is considered just for labels inside, because those outside do not lie on the
        // slice's colour.
        const bool blanco = cabe && ContrasteColores(g.ColorPunto(j), 0xFFFFFF) >= ContrasteColores(g.ColorPunto(j), 0);
        // Inside, the text is centred on the point. Outside, it runs away from the pie: it starts
        // near the point on the right half and ends near it on the left half.
        const int izquierda = cabe ? x - ancho / 2 : std::cos(medio) >= 0 ? x - alto / 2 : x - ancho + alto / 2;
        rotulos[blanco ? 1 : 0].push_back({izquierda, y - alto / 2, std::move(t)});
        c.Zona({x - c.Px(6), y - c.Px(6), x + c.Px(6), y + c.Px(6)}, j);
    }
    for (int blanco = 0; blanco < 2; ++blanco) {
        UsarFuente(c, 8, blanco ? 0xFFFFFF : 0);
        for (const Rotulo& r : rotulos[blanco]) c.l.TextoEn(r.x, r.y, r.texto);
    }
}

// The box is taken by value because the depth of a 3D pie is cut from it, and the labels must then
// follow the reduced box.
void Tarta(const Contexto& c, RectanguloLienzo caja, int s) {
    const ChartModel& g = c.g;
    double total = 0;
    for (int j = 0; j < g.NValues(); ++j)
        if (ValorDibujable(g.Valor(s, j)) && g.Valor(s, j) > 0) total += g.Valor(s, j);
    // This also guards the divisions by total, here and in RotularPorciones.
    if (!(total > 0)) {
        // An empty pie keeps its place; the notices say why.
        c.l.Pluma({0x808080, 1, TrazoLinea::Rayas});
        c.l.Relleno({0xFFFFFF, 0, 0xFFFFFF, true});
        c.l.Elipse(caja);
        return;
    }
    // The depth is a tenth of the height, at least 2. Taking it from both sides keeps the pie
    // round and leaves room for the lower layer, which is drawn prof further down.
    const int prof = g.Chart3D ? std::max(2, (caja.abajo - caja.arriba) / 10) : 0;
    caja.abajo -= prof;
    caja.derecha -= prof;
    // A 3D pie takes two passes, the dark layer at prof and then the front at 0, which must come
    // last to cover it. A flat pie has prof 0 and takes the front pass alone.
    for (int capa = prof; capa >= 0; capa -= std::max(1, prof)) {
        double angulo = 90;
        for (int j = 0; j < g.NValues(); ++j) {
            const double v = g.Valor(s, j);
            if (!ValorDibujable(v) || v <= 0) continue;
            const double barrido = v / total * 360.0;
            EstiloPunto(c, j);
            // Set after EstiloPunto so that the dark fill is the one in force when the sector is
            // drawn.
            if (capa > 0) c.l.Relleno({Oscurecer(g.ColorPunto(j), 0.6), 0, 0xFFFFFF, false});
            c.l.Sector({caja.izquierda, caja.arriba + capa, caja.derecha, caja.abajo + capa}, angulo, -barrido);
            angulo -= barrido;
        }
        if (capa == 0) break;
    }
    if (g.Gallery == kGalDonut) {
        // A quarter is cut from each side, so a pie 200 wide gets a hole 100 wide. The hole is
        // painted over the finished slices in the background colour.
        const int w = (caja.derecha - caja.izquierda) / 4;
        const int h = (caja.abajo - caja.arriba) / 4;
        c.l.Pluma({0, 1, TrazoLinea::Continuo});
        c.l.Relleno({g.RGBBk, 0, 0xFFFFFF, false});
        c.l.Elipse({caja.izquierda + w, caja.arriba + h, caja.derecha - w, caja.abajo - h});
    }
    RotularPorciones(c, caja, s, total);
}

}  // namespace

RectanguloLienzo DibujarCircular(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    const int n = g.NSeries();
    UsarFuente(c, 5, 0);
    // Each height is measured under the font it will be drawn with: the titles here under font 5,
    // the rim values below under font 8.
    const int altoTitulo = n > 1 ? c.l.AltoTexto() + c.Px(2) : 0;
    UsarFuente(c, 8, 0);
    // Room for the values outside the rim.
    const int margen = c.l.AltoTexto() + c.Px(4);
    const int columnas = ColumnasTartas(n, r, altoTitulo);
    const int filas = (n + columnas - 1) / columnas;
    const double ancho = static_cast<double>(r.derecha - r.izquierda) / columnas;
    const double alto = static_cast<double>(r.abajo - r.arriba) / filas;
    for (int s = 0; s < n; ++s) {
        // Cell edges are computed from fractional sizes, which spreads the remainder: three
        // columns in a width of 100 meet at 33.3 and 66.7. With 5 series in 3 columns, series 4
        // falls in column 1 of row 1.
        const RectanguloLienzo celda = Rect(r.izquierda + (s % columnas) * ancho, r.arriba + (s / columnas) * alto,
                                            r.izquierda + (s % columnas + 1) * ancho, r.arriba + (s / columnas + 1) * alto);
        if (n > 1) {
            // The font is set again for each title because labelling the previous pie changed it.
            UsarFuente(c, 5, 0);
            c.l.Texto({celda.izquierda, celda.arriba, celda.derecha, celda.arriba + altoTitulo},
                      Ajustado(c, g.LeyendaSerie(s), celda.derecha - celda.izquierda), 1, true);
        }
        const RectanguloLienzo caja = Cuadrado({celda.izquierda, celda.arriba + altoTitulo, celda.derecha, celda.abajo}, margen);
        // A box with a side under 4 gets no pie, though its title has been written.
        if (caja.derecha - caja.izquierda >= 4) Tarta(c, caja, s);
    }
    return r;
}

RectanguloLienzo DibujarPolar(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    UsarFuente(c, 4, 0);
    const int alto = c.l.AltoTexto();
    int ancho = 0;
    for (int j = 0; j < g.NValues(); ++j) ancho = std::max(ancho, c.l.AnchoTexto(g.LeyendaPunto(j)));
    // The margin follows the widest point label but stops at a quarter of the width, so that one
    // long label cannot squeeze out the drawing. In a width of 400, a label of 150 counts as 100.
    const RectanguloLienzo caja = Cuadrado(r, std::max(alto, std::min(ancho, (r.derecha - r.izquierda) / 4)) + c.Px(4));
    const double radio = (caja.derecha - caja.izquierda) / 2.0;
    // Leaving here also keeps a radius of 0 out of the division that spaces the rings.
    if (radio < 2) return r;
    const double cx = (caja.izquierda + caja.derecha) / 2.0;
    const double cy = (caja.arriba + caja.abajo) / 2.0;
    // Starting below every number lets a chart of negative values keep its true maximum.
    double mayor = -std::numeric_limits<double>::infinity();
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j)
            if (ValorDibujable(g.Valor(s, j))) mayor = std::max(mayor, g.Valor(s, j));
    const Escala e = EscalaEje(g.Ejes[0], 0, mayor, true, 5);
    const int n = g.NValues();
    // Maps point j and value v to the canvas: spoke 0 points up and the rest follow clockwise, so
    // with 4 points spoke 1 points right. On a scale from 0 to 10 with radius 50, a 5 lies 25 from
    // the centre. Values outside the scale are held at the centre or the rim.
    const auto punto = [&](int j, double v) {
        const double a = kPi / 2 - 2 * kPi * j / n;
        const double t = std::clamp((v - e.minimo) / (e.maximo - e.minimo), 0.0, 1.0) * radio;
        return PuntoLienzo{Redondear(cx + t * std::cos(a)), Redondear(cy - t * std::sin(a))};
    };
    c.l.Pluma({0xC0C0C0, 1, TrazoLinea::Continuo});
    c.l.Relleno({0xFFFFFF, 0, 0xFFFFFF, true});
    UsarFuente(c, 5, 0);
    // The argument is the span of values that one text line covers along the radius: height 12,
    // radius 60 and a range of 100 give 20.
    for (double m : e.Marcas(alto * (e.maximo - e.minimo) / radio)) {
        std::vector<PuntoLienzo> anillo;
        for (int j = 0; j < n; ++j) anillo.push_back(punto(j, m));
        c.l.Pluma({0xC0C0C0, 1, TrazoLinea::Continuo});
        // Fewer than three points enclose no area, so the ring is left out, but its value is still
        // written beside spoke 0.
        if (n >= 3) c.l.Poligono(anillo);
        const PuntoLienzo q = punto(0, m);
        c.l.TextoEn(q.x + c.Px(2), q.y, TextoNumero(m, e.decimales));
    }
    UsarFuente(c, 4, 0);
    for (int j = 0; j < n; ++j) {
        const PuntoLienzo q = punto(j, e.maximo);
        c.l.Linea(Redondear(cx), Redondear(cy), q.x, q.y, 1, 0x808080);
        const std::string& t = g.LeyendaPunto(j);
        const int w = c.l.AnchoTexto(t);
        // Labels are pushed outwards from the centre: to the right or left by half, and above or
        // below by half.
        c.l.TextoEn(q.x >= cx ? q.x + c.Px(2) : q.x - w - c.Px(2), q.y < cy ? q.y - alto : q.y, t);
    }
    for (int s = 0; s < g.NSeries(); ++s) {
        std::vector<PuntoLienzo> linea;
        // A value that cannot be drawn is skipped, so the line joins its neighbours directly.
        for (int j = 0; j < n; ++j)
            if (ValorDibujable(g.Valor(s, j))) linea.push_back(punto(j, g.Valor(s, j)));
        if (linea.empty()) continue;
        if (linea.size() == 1) {
            // A single value shows as a mark on its spoke.
            const PuntoLienzo q = linea.front();
            EstiloSerie(c, s);
            c.l.Caja({q.x - c.Px(3), q.y - c.Px(3), q.x + c.Px(3) + 1, q.y + c.Px(3) + 1});
        }
        // Repeating the first point closes the line.
        linea.push_back(linea.front());
        c.l.Pluma({g.ColorSerie(s), c.Px(2), TrazoLinea::Continuo});
        c.l.Polilinea(linea);
        // These zones carry the series, whereas those of a pie carry the point.
        for (const PuntoLienzo& q : linea) c.Zona({q.x - c.Px(3), q.y - c.Px(3), q.x + c.Px(3), q.y + c.Px(3)}, s);
    }
    // The result is the square actually used, unlike DibujarCircular, which returns the whole
    // area.
    return caja;
}

}  // namespace dibujo
