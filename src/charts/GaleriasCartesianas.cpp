// The frame, scales and axes of the galleries drawn on a value axis against
// points (categories) or X values. A scatter or bubble chart takes a numeric
// X axis when it has X values or no point legends, the categories otherwise.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "charts/PlanoCartesiano.h"

namespace dibujo {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kColorRejilla = 0xC0C0C0;

bool ConLeyendasPunto(const ChartModel& g) {
    for (int j = 0; j < g.NValues(); ++j)
        if (!g.LeyendaPunto(j).empty()) return true;
    return false;
}

bool EjeXNumerico(const ChartModel& g) {
    return g.HayValoresX() || ((g.Gallery == kGalPuntos || g.Gallery == kGalBurbujas) && !ConLeyendasPunto(g));
}

// Starts inverted, so the first value sets both ends. With no drawable value the ends stay
// infinite, and EscalaEje falls back to 0.
struct Rango {
    double minimo = kInf;
    double maximo = -kInf;
    void Anadir(double v) {
        if (!ValorDibujable(v)) return;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
};

// The series whose values set the value axis: Pareto's first, the values of
// each pair of bubbles (not their sizes), every series elsewhere.
bool EnEscala(const ChartModel& g, int s) {
    if (g.Gallery == kGalPareto) return s == 0;
    if (g.Gallery == kGalBurbujas) return s % 2 == 0;
    return true;
}

// The point legends in the order the gallery draws them.
std::vector<std::string> EtiquetasCategorias(const ChartModel& g) {
    std::vector<int> orden;
    if (g.Gallery == kGalPareto) {
        orden = OrdenPareto(g);
    } else {
        orden.resize(static_cast<std::size_t>(g.NValues()));
        std::iota(orden.begin(), orden.end(), 0);
    }
    std::vector<std::string> t;
    for (int j : orden) t.push_back(g.LeyendaPunto(j));
    return t;
}

// Which of the ticks at these pixels get a label: from the last (the top
// or the right end) back, each at least separacion pixels from the one kept before.
std::vector<bool> Rotulados(const std::vector<double>& px, int separacion) {
    std::vector<bool> r(px.size(), false);
    // kInf means that no label is kept yet, so the last tick gets one. Ticks at 0, 20, 40 and 60
    // with separacion 30 keep 60 and 20.
    double ultimo = kInf;
    for (std::size_t k = px.size(); k-- > 0;) {
        if (ultimo != kInf && std::fabs(px[k] - ultimo) < separacion) continue;
        r[k] = true;
        ultimo = px[k];
    }
    return r;
}

// The value axis: ticks, labels, grid lines on the back wall and, in 3D,
// the lines on the side wall that lead from a label to its grid line.
void EjeValores(const Contexto& c, const Plano& pl, int marca, int altoTexto) {
    const RectanguloLienzo& p = pl.p;
    const int d = pl.prof;
    // The pixels that the scale itself covers: the margins vBajo and vAlto lie inside the frame
    // but outside the scale.
    const double largo = pl.horizontal ? p.derecha - p.izquierda - pl.vBajo - pl.vAlto : p.abajo - p.arriba - pl.vBajo - pl.vAlto;
    const double porUnidad = std::max(largo, 1.0) / (pl.ey.maximo - pl.ey.minimo);
    UsarFuente(c, 5, 0);
    int anchoMax = 0;
    for (double m : pl.ey.Marcas()) anchoMax = std::max(anchoMax, c.l.AnchoTexto(TextoNumero(m, pl.ey.decimales)));
    const int separacion = pl.horizontal ? anchoMax + marca : altoTexto;
    // Marcas takes the gap in axis units: 200 pixels for 0 to 100 are 2 per unit, so 30 pixels
    // become 15 units. A tick nearer than that to a fixed limit gives way to the one added at the
    // limit.
    const std::vector<double> marcas = pl.ey.Marcas(separacion / porUnidad);
    std::vector<double> px;
    for (double m : marcas) px.push_back(pl.ValorPx(m));
    const std::vector<bool> rotulo = Rotulados(px, separacion);
    for (std::size_t k = 0; k < marcas.size(); ++k) {
        const int v = Redondear(px[k]);
        const std::string t = TextoNumero(marcas[k], pl.ey.decimales);
        if (pl.horizontal) {
            // In Grid the value 1 stands for horizontal lines and 2 for vertical ones, whichever
            // axis they belong to; EjeX and EjeCategorias test them the same way.
            if (c.g.Grid & 2) c.l.Linea(v + d, p.arriba - d, v + d, p.abajo - d, 1, kColorRejilla);
            if (d > 0) c.l.Linea(v, p.abajo, v + d, p.abajo - d, 1, kColorRejilla);
            c.l.Linea(v, p.abajo, v, p.abajo + marca, 1, 0);
            const int a = c.l.AnchoTexto(t);
            if (rotulo[k]) c.l.Texto({v - a, p.abajo + marca, v + a, p.abajo + marca + altoTexto}, t, 1, false);
        } else {
            if (c.g.Grid & 1) c.l.Linea(p.izquierda + d, v - d, p.derecha + d, v - d, 1, kColorRejilla);
            if (d > 0) c.l.Linea(p.izquierda, v, p.izquierda + d, v - d, 1, kColorRejilla);
            c.l.Linea(p.izquierda - marca, v, p.izquierda, v, 1, 0);
            if (rotulo[k])
                c.l.Texto({p.izquierda - marca - c.l.AnchoTexto(t) - marca, v - altoTexto / 2, p.izquierda - marca, v + altoTexto / 2 + 1},
                          t, 2, true);
        }
    }
}

void EjeX(const Contexto& c, const Plano& pl, int marca, int altoTexto) {
    const RectanguloLienzo& p = pl.p;
    const int d = pl.prof;
    UsarFuente(c, 4, 0);
    const std::vector<double> marcas = pl.ex.Marcas();
    int anchoMax = 0;
    std::vector<double> px;
    for (double m : marcas) {
        anchoMax = std::max(anchoMax, c.l.AnchoTexto(TextoNumero(m, pl.ex.decimales)));
        px.push_back(pl.XPx(m));
    }
    const std::vector<bool> rotulo = Rotulados(px, anchoMax + marca);
    for (std::size_t k = 0; k < marcas.size(); ++k) {
        const int x = Redondear(px[k]);
        if (c.g.Grid & 2) c.l.Linea(x + d, p.arriba - d, x + d, p.abajo - d, 1, kColorRejilla);
        c.l.Linea(x, p.abajo, x, p.abajo + marca, 1, 0);
        if (!rotulo[k]) continue;
        const std::string t = TextoNumero(marcas[k], pl.ex.decimales);
        const int a = c.l.AnchoTexto(t);
        c.l.Texto({x - a, p.abajo + marca, x + a, p.abajo + marca + altoTexto}, t, 1, false);
    }
}

void EjeCategorias(const Contexto& c, const Plano& pl, const std::vector<std::string>& categorias, int marca, int altoTexto) {
    const RectanguloLienzo& p = pl.p;
    const int d = pl.prof;
    UsarFuente(c, 4, 0);
    const double ancho = pl.AnchoCategoria();
    int mayor = 1;
    for (const std::string& t : categorias) mayor = std::max(mayor, c.l.AnchoTexto(t));
    // Labels one category in cada, judged by text height when the categories are stacked and by
    // the widest text when they run across. With a widest text of 50, marca 4 and 20 pixels per
    // category, cada is ceil(54 / 20) = 3: categories 0, 3 and 6 are labelled, each in a box 60
    // wide.
    const int cada = pl.horizontal ? std::max(1, static_cast<int>(std::ceil(altoTexto / std::max(ancho, 1.0))))
                                   : std::max(1, static_cast<int>(std::ceil((mayor + marca) / std::max(ancho, 1.0))));
    for (std::size_t j = 0; j < categorias.size(); ++j) {
        const int centro = Redondear(pl.Categoria(static_cast<int>(j)));
        const int borde = Redondear(pl.Categoria(static_cast<int>(j)) - ancho / 2);
        const bool rotulo = static_cast<int>(j) % cada == 0;
        if (pl.horizontal) {
            // Grid lines mark the borders between categories, not their centres, so the first
            // category draws none.
            if ((c.g.Grid & 1) && j > 0) c.l.Linea(p.izquierda + d, borde - d, p.derecha + d, borde - d, 1, kColorRejilla);
            if (rotulo)
                c.l.Texto({p.izquierda - marca - mayor - marca, centro - altoTexto / 2, p.izquierda - marca, centro + altoTexto / 2 + 1},
                          categorias[j], 2, true);
        } else {
            if ((c.g.Grid & 2) && j > 0) c.l.Linea(borde + d, p.arriba - d, borde + d, p.abajo - d, 1, kColorRejilla);
            if (rotulo)
                c.l.Texto({centro - Redondear(ancho * cada / 2), p.abajo + marca, centro + Redondear(ancho * cada / 2), p.abajo + marca + altoTexto},
                          categorias[j], 1, false);
        }
    }
}

// Pareto's right axis: the running percentage from 0 % to 100 %.
void EjePorcentajes(const Contexto& c, const Plano& pl, int marca, int altoTexto) {
    const RectanguloLienzo& p = pl.p;
    UsarFuente(c, 5, 0);
    // The percentages leave the vAlto margin free above them, so 100 % stands below the top of the
    // frame. With abajo 300, arriba 90 and vAlto 10, the five marks fall at 300, 250, 200, 150 and
    // 100.
    const double alto = p.abajo - p.arriba - pl.vAlto;
    for (int k = 0; k <= 4; ++k) {
        const int y = Redondear(p.abajo - k / 4.0 * alto);
        const std::string t = TextoNumero(k * 25, 0) + "%";
        c.l.Linea(p.derecha, y, p.derecha + marca, y, 1, 0);
        c.l.Texto({p.derecha + marca + 1, y - altoTexto / 2, p.derecha + marca + 1 + c.l.AnchoTexto(t) + 1, y + altoTexto / 2 + 1}, t, 0, true);
    }
    c.l.Linea(p.derecha, p.arriba, p.derecha, p.abajo, 1, 0);
}

// Draws from back to front: the filled walls, then grid, ticks and labels, then the two axis
// lines. Walls painted later would cover the lines that cross them.
void Ejes(const Contexto& c, const Plano& pl, const std::vector<std::string>& categorias, int altoTexto) {
    const RectanguloLienzo& p = pl.p;
    const int d = pl.prof;
    const int marca = c.Px(4);
    // Back wall and floor in depth.
    if (d > 0) {
        c.l.Pluma({0x808080, 1, TrazoLinea::Continuo});
        c.l.Relleno({0xFFFFFF, 0, 0xFFFFFF, true});
        c.l.Poligono({{p.izquierda, p.abajo}, {p.izquierda + d, p.abajo - d}, {p.derecha + d, p.abajo - d}, {p.derecha, p.abajo}});
        c.l.Poligono({{p.izquierda, p.abajo}, {p.izquierda + d, p.abajo - d}, {p.izquierda + d, p.arriba - d}, {p.izquierda, p.arriba}});
    }
    EjeValores(c, pl, marca, altoTexto);
    if (pl.xNumerico) EjeX(c, pl, marca, altoTexto);
    else EjeCategorias(c, pl, categorias, marca, altoTexto);
    if (c.g.Gallery == kGalPareto) EjePorcentajes(c, pl, marca, altoTexto);
    c.l.Linea(p.izquierda, p.arriba, p.izquierda, p.abajo, 1, 0);
    c.l.Linea(p.izquierda, p.abajo, p.derecha, p.abajo, 1, 0);
}

// The margins inside the frame that keep marks and bubbles whole.
void Margenes(const Contexto& c, Plano& pl, bool conBase) {
    // Runs once the frame and the scales are in place, since it reads them, and before the axes,
    // because EjeValores takes the length of the scale from these margins.
    const int marca = (c.g.MarkerSize > 0 ? c.Px(c.g.MarkerSize) : 0) + c.Px(2);
    if (c.g.Gallery == kGalBurbujas) {
        const int radio = RadioBurbujas(pl) + c.Px(1);
        pl.vBajo = pl.vAlto = radio;
        pl.xBajo = pl.xAlto = pl.xNumerico ? radio : 0;
        return;
    }
    // The comparison of minimo with 0 below can be exact: EscalaEje takes a fixed limit as given
    // and rounds a free 0 to floor(1e-9) steps, which is 0.
    pl.vAlto = marca;
    // Bars and areas stand on the axis when their baseline is its low end.
    pl.vBajo = conBase && pl.ey.minimo == 0 ? 0 : marca;
    pl.xBajo = pl.xAlto = pl.xNumerico ? marca : 0;
}

}  // namespace

// Works in dependent steps: value ranges, scales, label widths, frame, depth, margins, then the
// drawing. The number of ticks is judged from the full area, before the frame is known, because
// the frame needs the width of the value labels and those come from the scale.
RectanguloLienzo DibujarCartesiano(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    Plano pl;
    pl.horizontal = g.Gallery == kGalBarrasHorizontales;
    // Horizontal bars run along categories even when the chart has X values.
    pl.xNumerico = EjeXNumerico(g) && !pl.horizontal;
    pl.puntos = g.NValues();
    Rango valores;
    Rango xs;
    for (int s = 0; s < g.NSeries(); ++s) {
        if (!EnEscala(g, s)) continue;
        const double* v = g.FilaValores(s);
        const double* x = g.FilaValoresX(s);
        for (int j = 0; j < g.NValues(); ++j) {
            // A point whose value is missing does not stretch the X axis either. Without X values
            // the points count as 1, 2, 3 and so on.
            if (!ValorDibujable(v[j])) continue;
            valores.Anadir(v[j]);
            xs.Anadir(x ? x[j] : j + 1.0);
        }
    }
    const bool conBase = EsBarra(g.Gallery) || EsArea(g.Gallery) || g.Gallery == kGalPareto;
    // Pareto's bars take their own scale: the axis limits of the chart are those of all its series.
    EjeGrafico ejeValores = g.Ejes[0];
    // NaN limits count as free in EscalaEje, which then fits the axis to the first series.
    if (g.Gallery == kGalPareto) ejeValores.minimo = ejeValores.maximo = std::numeric_limits<double>::quiet_NaN();
    UsarFuente(c, 5, 0);
    const int altoTexto = c.l.AltoTexto();
    const int marca = c.Px(4);
    const int largoValores = pl.horizontal ? r.derecha - r.izquierda : r.abajo - r.arriba;
    // Asks for about one tick in three text heights, or in five along a horizontal axis: 300
    // pixels and a text height of 12 give 300 / 37 = 8. The + 1 keeps the divisor above 0.
    // EscalaEje uses the count to choose a step, so the final number of ticks may differ.
    pl.ey = EscalaEje(ejeValores, valores.minimo, valores.maximo, conBase, std::max(2, largoValores / (altoTexto * (pl.horizontal ? 5 : 3) + 1)));
    pl.ex = EscalaEje(g.Ejes[2], xs.minimo, xs.maximo, false, std::max(2, (r.derecha - r.izquierda) / (altoTexto * 6 + 1)));
    int anchoValores = 0;
    for (double m : pl.ey.Marcas()) anchoValores = std::max(anchoValores, c.l.AnchoTexto(TextoNumero(m, pl.ey.decimales)));
    UsarFuente(c, 4, 0);
    const std::vector<std::string> categorias = pl.xNumerico ? std::vector<std::string>() : EtiquetasCategorias(g);
    int anchoCategorias = 0;
    for (const std::string& t : categorias) anchoCategorias = std::max(anchoCategorias, c.l.AnchoTexto(t));
    RectanguloLienzo p = r;
    if (pl.horizontal) {
        // Category names take a third of the width at most, so long ones cannot squeeze out the
        // bars.
        p.izquierda += std::min(anchoCategorias, (r.derecha - r.izquierda) / 3) + 2 * marca;
        p.abajo -= altoTexto + marca;
        p.derecha -= anchoValores / 2 + marca;
        p.arriba += marca;
    } else {
        p.izquierda += anchoValores + 2 * marca;
        p.abajo -= altoTexto + 2 * marca;
        p.arriba += altoTexto / 2 + marca;
        // The right margin holds Pareto's percentages or, with a numeric X axis, the overhang of
        // its last label, taken as half the widest value label.
        p.derecha -= g.Gallery == kGalPareto ? c.l.AnchoTexto("100%") + 2 * marca : pl.xNumerico ? anchoValores / 2 + marca : marca;
    }
    if (p.derecha - p.izquierda < 4 || p.abajo - p.arriba < 4) return r;
    // The depth is a twelfth of the shorter side, up to a cap: where Px(24) is 24, a frame of 360
    // by 240 gets 20.
    if (g.Chart3D || g.Gallery == kGalCubos)
        pl.prof = std::min({(p.derecha - p.izquierda) / 12, (p.abajo - p.arriba) / 12, c.Px(24)});
    // The back wall is shifted right and up by prof, so the front frame gives up that much on
    // those two sides to stay within the area.
    p.derecha -= pl.prof;
    p.arriba += pl.prof;
    pl.p = p;
    Margenes(c, pl, conBase);
    Ejes(c, pl, categorias, altoTexto);
    // Set after the axes, whose labels lie outside this rectangle, and before the series, which it
    // confines to the frame and its depth.
    c.l.Recortar({p.izquierda, p.arriba - pl.prof, p.derecha + pl.prof + 1, p.abajo + 1});
    DibujarSeriesCartesianas(c, pl);
    return {p.izquierda, p.arriba - pl.prof, p.derecha + pl.prof, p.abajo};
}

}  // namespace dibujo
