// The galleries without a value axis along a side: pie and doughnut (series
// 0, one slice per point), polar (a spoke per point, a closed line per
// series) and the surface and contour galleries, drawn as a grid of cells
// shaded by value (points across, series upwards).
#include <algorithm>
#include <cmath>
#include <limits>

#include "charts/DibujoGraficoInterno.h"

namespace dibujo {

namespace {

constexpr double kPi = 3.14159265358979323846;

RectanguloLienzo Cuadrado(const RectanguloLienzo& r, int margen) {
    const int lado = std::max(0, std::min(r.derecha - r.izquierda, r.abajo - r.arriba) - 2 * margen);
    const int x = (r.izquierda + r.derecha - lado) / 2;
    const int y = (r.arriba + r.abajo - lado) / 2;
    return {x, y, x + lado, y + lado};
}

std::int32_t Mezcla(std::int32_t a, std::int32_t b, double t) {
    const std::uint32_t x = ColorRgb(a);
    const std::uint32_t y = ColorRgb(b);
    const auto canal = [&](int d) {
        const double v = ((x >> d) & 0xFF) * (1 - t) + ((y >> d) & 0xFF) * t;
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return static_cast<std::int32_t>(canal(16) | (canal(8) << 8) | (canal(0) << 16));
}

}  // namespace

void DibujarCircular(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    double total = 0;
    for (int j = 0; j < g.NValues(); ++j)
        if (ValorDibujable(g.Valor(0, j)) && g.Valor(0, j) > 0) total += g.Valor(0, j);
    if (!(total > 0)) return;
    RectanguloLienzo caja = Cuadrado(r, c.Px(4));
    const int prof = g.Chart3D ? std::max(2, (caja.abajo - caja.arriba) / 10) : 0;
    caja.abajo -= prof;
    caja.derecha -= prof;
    for (int capa = prof; capa >= 0; capa -= std::max(1, prof)) {
        double angulo = 90;
        for (int j = 0; j < g.NValues(); ++j) {
            const double v = g.Valor(0, j);
            if (!ValorDibujable(v) || v <= 0) continue;
            const double barrido = v / total * 360.0;
            EstiloSerie(c, j);
            if (capa > 0) c.l.Relleno({Oscurecer(g.ColorSerie(j), 0.6), 0, 0xFFFFFF, false});
            c.l.Sector({caja.izquierda, caja.arriba + capa, caja.derecha, caja.abajo + capa}, angulo, -barrido);
            angulo -= barrido;
        }
        if (capa == 0) break;
    }
    if (g.Gallery == kGalDonut) {
        const int w = (caja.derecha - caja.izquierda) / 4;
        const int h = (caja.abajo - caja.arriba) / 4;
        c.l.Pluma({0, 1, TrazoLinea::Continuo});
        c.l.Relleno({g.RGBBk, 0, 0xFFFFFF, false});
        c.l.Elipse({caja.izquierda + w, caja.arriba + h, caja.derecha - w, caja.abajo - h});
    }
}

void DibujarPolar(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    UsarFuente(c, 4, 0);
    const int alto = c.l.AltoTexto();
    int ancho = 0;
    for (int j = 0; j < g.NValues(); ++j) ancho = std::max(ancho, c.l.AnchoTexto(g.LeyendaPunto(j)));
    const RectanguloLienzo caja = Cuadrado(r, std::max(alto, std::min(ancho, (r.derecha - r.izquierda) / 4)) + c.Px(4));
    const double radio = (caja.derecha - caja.izquierda) / 2.0;
    if (radio < 2) return;
    const double cx = (caja.izquierda + caja.derecha) / 2.0;
    const double cy = (caja.arriba + caja.abajo) / 2.0;
    double mayor = -std::numeric_limits<double>::infinity();
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j)
            if (ValorDibujable(g.Valor(s, j))) mayor = std::max(mayor, g.Valor(s, j));
    const Escala e = EscalaEje(g.Ejes[0], 0, mayor, true, 5);
    const int n = g.NValues();
    const auto punto = [&](int j, double v) {
        const double a = kPi / 2 - 2 * kPi * j / n;
        const double t = std::clamp((v - e.minimo) / (e.maximo - e.minimo), 0.0, 1.0) * radio;
        return PuntoLienzo{Redondear(cx + t * std::cos(a)), Redondear(cy - t * std::sin(a))};
    };
    c.l.Pluma({0xC0C0C0, 1, TrazoLinea::Continuo});
    c.l.Relleno({0xFFFFFF, 0, 0xFFFFFF, true});
    UsarFuente(c, 5, 0);
    for (double m : e.Marcas()) {
        std::vector<PuntoLienzo> anillo;
        for (int j = 0; j < n; ++j) anillo.push_back(punto(j, m));
        c.l.Pluma({0xC0C0C0, 1, TrazoLinea::Continuo});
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
        c.l.TextoEn(q.x >= cx ? q.x + c.Px(2) : q.x - w - c.Px(2), q.y < cy ? q.y - alto : q.y, t);
    }
    for (int s = 0; s < g.NSeries(); ++s) {
        std::vector<PuntoLienzo> linea;
        for (int j = 0; j < n; ++j)
            if (ValorDibujable(g.Valor(s, j))) linea.push_back(punto(j, g.Valor(s, j)));
        if (linea.empty()) continue;
        linea.push_back(linea.front());
        c.l.Pluma({g.ColorSerie(s), c.Px(2), TrazoLinea::Continuo});
        c.l.Polilinea(linea);
        for (const PuntoLienzo& q : linea) c.Zona({q.x - c.Px(3), q.y - c.Px(3), q.x + c.Px(3), q.y + c.Px(3)}, s);
    }
}

void DibujarMalla(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j)
            if (ValorDibujable(g.Valor(s, j))) {
                lo = std::min(lo, g.Valor(s, j));
                hi = std::max(hi, g.Valor(s, j));
            }
    const Escala e = EscalaEje(g.Ejes[0], lo, hi, false, 6);
    UsarFuente(c, 5, 0);
    const int alto = c.l.AltoTexto();
    int anchoSeries = 0;
    for (int s = 0; s < g.NSeries(); ++s) anchoSeries = std::max(anchoSeries, c.l.AnchoTexto(g.LeyendaSerie(s)));
    const RectanguloLienzo p{r.izquierda + std::min(anchoSeries, (r.derecha - r.izquierda) / 4) + c.Px(6), r.arriba + c.Px(2),
                             r.derecha - c.Px(4), r.abajo - alto - c.Px(6)};
    if (p.derecha - p.izquierda < 2 || p.abajo - p.arriba < 2) return;
    const std::vector<double> niveles = e.Marcas();
    const int bandas = std::max(1, static_cast<int>(niveles.size()) - 1);
    const double w = static_cast<double>(p.derecha - p.izquierda) / g.NValues();
    const double h = static_cast<double>(p.abajo - p.arriba) / g.NSeries();
    c.l.Pluma({0, 0, TrazoLinea::Continuo});
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j) {
            const double v = g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            const double t = std::clamp((v - e.minimo) / (e.maximo - e.minimo), 0.0, 1.0) * bandas;
            const int banda = std::min(static_cast<int>(t), bandas - 1);
            const std::int32_t color = g.Gallery == kGalContorno
                                           ? g.ColorSerie(banda)
                                           : Mezcla(g.ColorSerie(banda), g.ColorSerie(banda + 1), t - banda);
            const RectanguloLienzo celda = Rect(p.izquierda + j * w, p.abajo - (s + 1) * h, p.izquierda + (j + 1) * w, p.abajo - s * h);
            c.l.Relleno({color, 0, 0xFFFFFF, false});
            c.l.Caja(celda);
        }
    c.l.Contorno(p, 0);
    UsarFuente(c, 4, 0);
    for (int j = 0; j < g.NValues(); ++j)
        c.l.Texto(Rect(p.izquierda + j * w, p.abajo + c.Px(2), p.izquierda + (j + 1) * w, p.abajo + c.Px(2) + alto), g.LeyendaPunto(j), 1, false);
    UsarFuente(c, 5, 0);
    for (int s = 0; s < g.NSeries(); ++s)
        c.l.Texto(Rect(r.izquierda, p.abajo - (s + 1) * h, p.izquierda - c.Px(3), p.abajo - s * h), g.LeyendaSerie(s), 2, true);
}

}  // namespace dibujo
