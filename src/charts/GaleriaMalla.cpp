// Surfaces and contours: a grid of values, points across and series
// upwards, coloured by value band along the value ramp, whose bands the
// legend lists. A surface shades each cell by the band of its value; a
// contour puts the values on the grid's nodes, fills the bands as the values
// run between neighbouring nodes and draws the bands' boundaries as lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "charts/DibujoGraficoInterno.h"
#include "charts/PaletaGrafico.h"

namespace dibujo {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMarcasBandas = 6;

// A corner in pixels with its value, kept in doubles until Pixeles rounds it, so that two cuts in
// a row do not each round to whole pixels.
struct Nodo {
    double x = 0;
    double y = 0;
    double v = 0;
};

// Searches the inner edges alone, so a value outside the scale falls in the first or last band,
// and one equal to an inner edge belongs to the band above. With edges 0, 10, 20, 30, the value 10
// gives band 1 and 35 gives band 2. bordes needs at least two entries.
int BandaDe(const std::vector<double>& bordes, double v) {
    const auto k = std::upper_bound(bordes.begin() + 1, bordes.end() - 1, v) - (bordes.begin() + 1);
    return static_cast<int>(k);
}

// The part of a polygon where the value is at least desde (or at most, when arriba is false).
std::vector<Nodo> Recortar(const std::vector<Nodo>& poli, double limite, bool arriba) {
    std::vector<Nodo> r;
    const auto dentro = [&](const Nodo& n) { return arriba ? n.v >= limite : n.v <= limite; };
    for (std::size_t i = 0; i < poli.size(); ++i) {
        const Nodo& a = poli[i];
        const Nodo& b = poli[(i + 1) % poli.size()];
        if (dentro(a)) r.push_back(a);
        if (dentro(a) != dentro(b)) {
            // The divisor is not 0, because one end is inside and the other is not, so their
            // values differ. From 5 to 15 with limit 10, t is 0.5 and the new corner lies halfway.
            // It takes the limit itself as its value, so the next cut finds it exactly on the
            // edge.
            const double t = (limite - a.v) / (b.v - a.v);
            r.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), limite});
        }
    }
    return r;
}

std::vector<PuntoLienzo> Pixeles(const std::vector<Nodo>& poli) {
    std::vector<PuntoLienzo> p;
    for (const Nodo& n : poli) p.push_back({Redondear(n.x), Redondear(n.y)});
    return p;
}

// A polygon of nodes filled band by band.
void PintarBandas(const Contexto& c, const std::vector<Nodo>& poli, const std::vector<double>& bordes) {
    const int bandas = static_cast<int>(bordes.size()) - 1;
    double lo = kInf;
    double hi = -kInf;
    for (const Nodo& n : poli) {
        lo = std::min(lo, n.v);
        hi = std::max(hi, n.v);
    }
    const int desde = BandaDe(bordes, lo);
    const int hasta = BandaDe(bordes, hi);
    for (int b = desde; b <= hasta; ++b) {
        std::vector<Nodo> parte = poli;
        // The first band has no lower cut and the last no upper one, so parts beyond the ends of
        // the scale are still coloured.
        if (b > 0) parte = Recortar(parte, bordes[static_cast<std::size_t>(b)], true);
        if (b < bandas - 1) parte = Recortar(parte, bordes[static_cast<std::size_t>(b) + 1], false);
        if (parte.size() < 3) continue;
        c.l.Relleno({ColorBanda(b, bandas), 0, 0xFFFFFF, false});
        c.l.Poligono(Pixeles(parte));
    }
}

// The boundary between bands at value nivel across a triangle.
void LineaNivel(const Contexto& c, const Nodo (&t)[3], double nivel) {
    std::vector<PuntoLienzo> corte;
    for (int i = 0; i < 3; ++i) {
        const Nodo& a = t[i];
        const Nodo& b = t[(i + 1) % 3];
        // A node equal to the level counts as above it, so a triangle has two crossings or none.
        // Values 5, 10, 15 at level 10 are cut at the middle node and halfway along the side from
        // 15 to 5.
        if ((a.v < nivel) == (b.v < nivel)) continue;
        const double k = (nivel - a.v) / (b.v - a.v);
        corte.push_back({Redondear(a.x + k * (b.x - a.x)), Redondear(a.y + k * (b.y - a.y))});
    }
    if (corte.size() == 2) c.l.Linea(corte[0].x, corte[0].y, corte[1].x, corte[1].y, c.Px(1), 0x000000);
}

void Contornos(const Contexto& c, const RectanguloLienzo& p, const std::vector<double>& bordes) {
    const ChartModel& g = c.g;
    const int n = g.NValues();
    const int m = g.NSeries();
    // Divides by the gaps between nodes, so n and m must be at least 2; DibujarMalla checks this
    // before the call.
    const double w = static_cast<double>(p.derecha - p.izquierda) / (n - 1);
    const double h = static_cast<double>(p.abajo - p.arriba) / (m - 1);
    const auto nodo = [&](int s, int j) { return Nodo{p.izquierda + j * w, p.abajo - s * h, g.Valor(s, j)}; };
    c.l.Pluma({0, 0, TrazoLinea::Continuo});
    for (int s = 0; s + 1 < m; ++s)
        for (int j = 0; j + 1 < n; ++j) {
            const Nodo q[4] = {nodo(s, j), nodo(s, j + 1), nodo(s + 1, j + 1), nodo(s + 1, j)};
            const bool completo = std::all_of(q, q + 4, [](const Nodo& x) { return ValorDibujable(x.v); });
            if (completo) {
                const auto [lo, hi] = std::minmax({q[0].v, q[1].v, q[2].v, q[3].v});
                // With all four corners in one band no boundary crosses the cell, and it can be
                // filled whole.
                if (BandaDe(bordes, lo) == BandaDe(bordes, hi)) {
                    PintarBandas(c, {q[0], q[1], q[2], q[3]}, bordes);
                    continue;
                }
            }
            // Otherwise the cell is split along the diagonal from corner 0 to corner 2, since
            // three values define one plane and so straight band edges. A missing value at corner
            // 1 or 3 leaves the other triangle drawn; at corner 0 or 2 it leaves the cell blank.
            for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                const Nodo t[3] = {q[tri[0]], q[tri[1]], q[tri[2]]};
                if (!ValorDibujable(t[0].v) || !ValorDibujable(t[1].v) || !ValorDibujable(t[2].v)) continue;
                PintarBandas(c, {t[0], t[1], t[2]}, bordes);
                for (std::size_t b = 1; b + 1 < bordes.size(); ++b) LineaNivel(c, t, bordes[b]);
            }
        }
}

void Celdas(const Contexto& c, const RectanguloLienzo& p, const std::vector<double>& bordes) {
    const ChartModel& g = c.g;
    const int bandas = static_cast<int>(bordes.size()) - 1;
    const double w = static_cast<double>(p.derecha - p.izquierda) / g.NValues();
    const double h = static_cast<double>(p.abajo - p.arriba) / g.NSeries();
    c.l.Pluma({0, 0, TrazoLinea::Continuo});
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j) {
            const double v = g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            c.l.Relleno({ColorBanda(BandaDe(bordes, v), bandas), 0, 0xFFFFFF, false});
            c.l.Caja(Rect(p.izquierda + j * w, p.abajo - (s + 1) * h, p.izquierda + (j + 1) * w, p.abajo - s * h));
        }
}

}  // namespace

std::vector<double> BandasMalla(const ChartModel& g) {
    double lo = kInf;
    double hi = -kInf;
    for (int s = 0; s < g.NSeries(); ++s)
        for (int j = 0; j < g.NValues(); ++j)
            if (ValorDibujable(g.Valor(s, j))) {
                lo = std::min(lo, g.Valor(s, j));
                hi = std::max(hi, g.Valor(s, j));
            }
    // Without drawable values lo and hi stay infinite, and EscalaEje falls back to a range around
    // 0. Values from 12 to 47, with no limits or step set on the axis, give 35 / 6 = 5.8, a step
    // of 10 and the edges 10, 20, 30, 40, 50: four bands.
    const Escala e = EscalaEje(g.Ejes[0], lo, hi, false, kMarcasBandas);
    std::vector<double> bordes = e.Marcas();
    // Fewer than two ticks would leave no band, so the whole scale becomes one.
    if (bordes.size() < 2) bordes = {e.minimo, e.maximo};
    return bordes;
}

// Takes the middle of the band on a ramp from 0 to 1: four bands give 0.125, 0.375, 0.625 and
// 0.875.
std::int32_t ColorBanda(int banda, int bandas) { return ColorRampa(bandas > 1 ? (banda + 0.5) / bandas : 0.5); }

RectanguloLienzo DibujarMalla(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    const std::vector<double> bordes = BandasMalla(g);
    // Widths depend on the font in use, so each font is selected before its texts are measured and
    // again before they are drawn.
    UsarFuente(c, 4, 0);
    int anchoPuntos = 0;
    for (int j = 0; j < g.NValues(); ++j) anchoPuntos = std::max(anchoPuntos, c.l.AnchoTexto(g.LeyendaPunto(j)));
    UsarFuente(c, 5, 0);
    const int alto = c.l.AltoTexto();
    int anchoSeries = 0;
    for (int s = 0; s < g.NSeries(); ++s) anchoSeries = std::max(anchoSeries, c.l.AnchoTexto(g.LeyendaSerie(s)));
    // Contours run between nodes, so they need two of them each way; their
    // labels stand at the nodes, the ones at the ends half outside the plot.
    const bool nodos = g.Gallery == kGalContorno && g.NValues() > 1 && g.NSeries() > 1;
    // The cap of an eighth of the width keeps long labels from using up the plot.
    const int lado = nodos ? std::min(anchoPuntos / 2, (r.derecha - r.izquierda) / 8) : 0;
    const RectanguloLienzo p{r.izquierda + std::max(std::min(anchoSeries, (r.derecha - r.izquierda) / 4) + c.Px(6), lado),
                             r.arriba + alto / 2 + c.Px(2), r.derecha - c.Px(4) - lado, r.abajo - alto - c.Px(6)};
    // Too small to draw: returns the area received, with nothing painted.
    if (p.derecha - p.izquierda < 2 || p.abajo - p.arriba < 2) return r;
    if (nodos) Contornos(c, p, bordes);
    else Celdas(c, p, bordes);
    c.l.Contorno(p, 0);
    const double w = static_cast<double>(p.derecha - p.izquierda) / (nodos ? g.NValues() - 1 : g.NValues());
    const double h = static_cast<double>(p.abajo - p.arriba) / (nodos ? g.NSeries() - 1 : g.NSeries());
    const double centro = nodos ? 0 : 0.5;
    UsarFuente(c, 4, 0);
    // Labels one point in cada so that the texts do not overlap: a widest label of 60, a margin of
    // 4 and points 20 apart give ceil(64 / 20) = 4, so points 0, 4 and 8 are labelled.
    const int cada = std::max(1, static_cast<int>(std::ceil((anchoPuntos + c.Px(4)) / std::max(w, 1.0))));
    for (int j = 0; j < g.NValues(); j += cada) {
        const double x = p.izquierda + (j + centro) * w;
        const double mitad = nodos ? (anchoPuntos + c.Px(4)) / 2.0 : w * cada / 2;
        c.l.Texto(Rect(x - mitad, p.abajo + c.Px(2), x + mitad, p.abajo + c.Px(2) + alto), g.LeyendaPunto(j), 1, false);
    }
    UsarFuente(c, 5, 0);
    const int cadaSerie = std::max(1, static_cast<int>(std::ceil(alto / std::max(h, 1.0))));
    for (int s = 0; s < g.NSeries(); s += cadaSerie) {
        const double y = p.abajo - (s + centro) * h;
        c.l.Texto(Rect(r.izquierda, y - alto / 2.0, p.izquierda - c.Px(3), y + alto / 2.0), g.LeyendaSerie(s), 2, true);
    }
    return p;
}

}  // namespace dibujo
