// The series of the galleries drawn against a value axis: lines, bars
// (vertical, horizontal, cubes, pyramids), spline, step, areas, scatter,
// bubbles (a series of values and one of sizes in each pair), Pareto,
// high-low-close (series 0 high, 1 low, 2 close) and candlestick (series 0
// high, 1 low, 2 open, 3 close).
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "charts/PlanoCartesiano.h"

namespace dibujo {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Scatter points drawn as marks up to this many distinct pixels, as a picture of pixels beyond.
constexpr std::size_t kMaxMarcasSueltas = 5000;
// Marks on an X axis carry their point legends up to this many.
constexpr std::size_t kMaxRotulosPunto = 100;
// Areas lying over one another let the ones behind show through.
constexpr std::uint8_t kOpacidadArea = 140;
constexpr std::int32_t kColorTallo = 0x404040;

void Marca(const Contexto& c, PuntoLienzo q, std::int32_t color, int forma, int zona) {
    if (forma == 0 || c.g.MarkerSize <= 0) return;
    const int h = c.Px(c.g.MarkerSize);
    const RectanguloLienzo r{q.x - h, q.y - h, q.x + h + 1, q.y + h + 1};
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({color, 0, 0xFFFFFF, false});
    switch ((forma - 1) % 4) {
        case 1: c.l.Elipse(r); break;
        case 2: c.l.Poligono({{q.x, q.y - h}, {q.x + h, q.y + h}, {q.x - h, q.y + h}}); break;
        case 3: c.l.Poligono({{q.x, q.y - h}, {q.x + h, q.y}, {q.x, q.y + h}, {q.x - h, q.y}}); break;
        default: c.l.Caja(r); break;
    }
    if (zona >= 0) c.Zona(r, zona);
}

void Marca(const Contexto& c, PuntoLienzo q, int s, int forma) { Marca(c, q, c.g.ColorSerie(s), forma, s); }

// The runs of drawable points of series s.
std::vector<std::vector<PuntoLienzo>> Tramos(const Contexto& c, const Plano& pl, int s) {
    std::vector<std::vector<PuntoLienzo>> tramos(1);
    for (int j = 0; j < c.g.NValues(); ++j) {
        const double v = c.g.Valor(s, j);
        if (!ValorDibujable(v) || (pl.xNumerico && !ValorDibujable(XDe(c.g, s, j)))) {
            if (!tramos.back().empty()) tramos.emplace_back();
            continue;
        }
        // A point on the pixel of the one before adds nothing to the line.
        const PuntoLienzo q = pl.Punto(c.g, s, j, v);
        if (tramos.back().empty() || tramos.back().back().x != q.x || tramos.back().back().y != q.y)
            tramos.back().push_back(q);
    }
    if (tramos.back().empty()) tramos.pop_back();
    return tramos;
}

std::vector<PuntoLienzo> Suavizar(const std::vector<PuntoLienzo>& p) {
    if (p.size() < 3) return p;
    std::vector<PuntoLienzo> r;
    constexpr int kPasos = 8;
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const PuntoLienzo& p0 = p[i == 0 ? 0 : i - 1];
        const PuntoLienzo& p1 = p[i];
        const PuntoLienzo& p2 = p[i + 1];
        const PuntoLienzo& p3 = p[std::min(i + 2, p.size() - 1)];
        for (int k = 0; k < kPasos; ++k) {
            const double t = static_cast<double>(k) / kPasos;
            const double t2 = t * t;
            const double t3 = t2 * t;
            const auto f = [&](int a, int b, int c2, int d) {
                return 0.5 * (2 * b + (-a + c2) * t + (2 * a - 5 * b + 4 * c2 - d) * t2 + (-a + 3 * b - 3 * c2 + d) * t3);
            };
            r.push_back({Redondear(f(p0.x, p1.x, p2.x, p3.x)), Redondear(f(p0.y, p1.y, p2.y, p3.y))});
        }
    }
    r.push_back(p.back());
    return r;
}

std::vector<PuntoLienzo> Escalonar(const std::vector<PuntoLienzo>& p) {
    std::vector<PuntoLienzo> r;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (i > 0) r.push_back({p[i].x, p[i - 1].y});
        r.push_back(p[i]);
    }
    return r;
}

std::vector<PuntoLienzo> Trazado(const std::vector<PuntoLienzo>& t, int gal) {
    return gal == kGalCurva || gal == kGalAreaCurva ? Suavizar(t) : gal == kGalEscalera ? Escalonar(t) : t;
}

bool EsLinea(int gal) { return gal == kGalLineas || gal == kGalCurva || gal == kGalEscalera; }

// In 3D a line is the front edge of a ribbon whose back edge meets the grid on the back wall.
void Cinta(const Contexto& c, const Plano& pl, int s, int gal) {
    const int d = pl.prof;
    const std::int32_t color = c.g.ColorSerie(s);
    c.l.Pluma({Oscurecer(color, 0.6), 1, TrazoLinea::Continuo});
    c.l.Relleno({Oscurecer(color, 0.85), 0, 0xFFFFFF, false});
    for (const auto& t : Tramos(c, pl, s)) {
        const std::vector<PuntoLienzo> linea = Trazado(t, gal);
        for (std::size_t i = 0; i + 1 < linea.size(); ++i)
            c.l.Poligono({linea[i], linea[i + 1], {linea[i + 1].x + d, linea[i + 1].y - d}, {linea[i].x + d, linea[i].y - d}});
    }
}

void Linea(const Contexto& c, const Plano& pl, int s, int gal) {
    for (const auto& t : Tramos(c, pl, s)) {
        c.l.Pluma({c.g.ColorSerie(s), c.Px(2), TrazoLinea::Continuo});
        c.l.Polilinea(Trazado(t, gal));
        // A point standing alone shows as a mark even where the series has none.
        const int forma = t.size() == 1 ? std::max(c.g.MarcaSerie(s), 1) : c.g.MarcaSerie(s);
        for (const PuntoLienzo& q : t) Marca(c, q, s, forma);
    }
}

// Areas back to front from the largest, translucent, then their edges in
// full colour over every fill, so that each series shows.
void Areas(const Contexto& c, const Plano& pl) {
    std::vector<std::pair<double, int>> orden;
    for (int s = 0; s < c.g.NSeries(); ++s) {
        if (!EsArea(GaleriaDe(c.g, s))) continue;
        double tamano = 0;
        for (int j = 0; j < c.g.NValues(); ++j)
            if (ValorDibujable(c.g.Valor(s, j))) tamano += std::fabs(c.g.Valor(s, j));
        orden.emplace_back(tamano, s);
    }
    std::stable_sort(orden.begin(), orden.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const int base = Redondear(pl.Base());
    std::vector<std::pair<int, std::vector<PuntoLienzo>>> bordes;
    for (const auto& [tamano, s] : orden) {
        for (const auto& t : Tramos(c, pl, s)) {
            std::vector<PuntoLienzo> borde = Trazado(t, GaleriaDe(c.g, s));
            std::vector<PuntoLienzo> poli = borde;
            if (pl.horizontal) {
                poli.insert(poli.begin(), {base, t.front().y});
                poli.push_back({base, t.back().y});
            } else {
                poli.insert(poli.begin(), {t.front().x, base});
                poli.push_back({t.back().x, base});
            }
            c.l.Pluma({0, 0, TrazoLinea::Continuo});
            c.l.Relleno({c.g.ColorSerie(s), c.g.TramaSerie(s), 0xFFFFFF, false, kOpacidadArea});
            c.l.Poligono(poli);
            bordes.emplace_back(s, std::move(borde));
        }
    }
    for (const auto& [s, borde] : bordes) {
        c.l.Pluma({c.g.ColorSerie(s), c.Px(2), TrazoLinea::Continuo});
        c.l.Polilinea(borde);
        if (borde.size() == 1) Marca(c, borde.front(), s, 1);
    }
}

// A bar from the baseline to v, with its faces in depth when prof > 0.
void Barra(const Contexto& c, const Plano& pl, int s, int gal, double a, double b, double v) {
    const double base = pl.Base();
    const double cima = pl.ValorPx(v);
    const RectanguloLienzo r = pl.horizontal ? Rect(base, a, cima, b) : Rect(a, base, b, cima);
    const std::int32_t color = c.g.ColorSerie(s);
    EstiloSerie(c, s);
    if (gal == kGalPiramide) {
        // A lit and a shaded face, each outlined in its own colour: a black
        // outline would meet in a spike at the tip.
        const int pie = Redondear(base);
        const int punta = Redondear(cima);
        const std::int32_t sombra = Oscurecer(color, 0.7);
        const bool h = pl.horizontal;
        const int medio = h ? (r.arriba + r.abajo) / 2 : (r.izquierda + r.derecha) / 2;
        const int desde = h ? r.arriba : r.izquierda;
        const int hasta = h ? r.abajo : r.derecha;
        const auto punto = [&](int a, int b) { return h ? PuntoLienzo{b, a} : PuntoLienzo{a, b}; };
        c.l.Pluma({color, 1, TrazoLinea::Continuo});
        c.l.Poligono({punto(desde, pie), punto(medio, punta), punto(medio, pie)});
        c.l.Pluma({sombra, 1, TrazoLinea::Continuo});
        c.l.Relleno({sombra, c.g.TramaSerie(s), 0xFFFFFF, false});
        c.l.Poligono({punto(medio, pie), punto(medio, punta), punto(hasta, pie)});
    } else {
        c.l.Caja(r);
        const int d = gal == kGalCubos ? std::max(pl.prof, std::max(2, (r.derecha - r.izquierda) / 3)) : pl.prof;
        if (d > 0) {
            c.l.Relleno({Oscurecer(color, 0.75), c.g.TramaSerie(s), 0xFFFFFF, false});
            c.l.Poligono({{r.izquierda, r.arriba}, {r.izquierda + d, r.arriba - d}, {r.derecha + d, r.arriba - d}, {r.derecha, r.arriba}});
            c.l.Relleno({Oscurecer(color, 0.55), c.g.TramaSerie(s), 0xFFFFFF, false});
            c.l.Poligono({{r.derecha, r.arriba}, {r.derecha + d, r.arriba - d}, {r.derecha + d, r.abajo - d}, {r.derecha, r.abajo}});
        }
    }
    c.Zona(r, s);
}

// Bars are drawn so that a bar's faces in depth lie under the next bar:
// left to right, and from the bottom up when they lie down.
void Barras(const Contexto& c, const Plano& pl, const std::vector<int>& series) {
    if (series.empty()) return;
    const double grupo = pl.AnchoCategoria() * 0.75;
    const double ancho = grupo / static_cast<double>(series.size());
    const int n = c.g.NValues();
    const int k = static_cast<int>(series.size());
    for (int jj = 0; jj < n; ++jj) {
        const int j = pl.horizontal ? n - 1 - jj : jj;
        for (int kk = 0; kk < k; ++kk) {
            const int i = pl.horizontal ? k - 1 - kk : kk;
            const int s = series[static_cast<std::size_t>(i)];
            const double v = c.g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            const double a = pl.Categoria(j) - grupo / 2 + i * ancho;
            Barra(c, pl, s, GaleriaDe(c.g, s), a, a + ancho, v);
        }
    }
}

// Grows the hit pixels of a w x h mask by r pixels each way: the rows ORed
// with their neighbours, then the columns, whole rows at a time.
void Engordar(std::vector<std::uint8_t>& mascara, int w, int h, int r) {
    const auto ancho = static_cast<std::size_t>(w);
    std::vector<std::uint8_t> filas(mascara.size(), 0);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* destino = filas.data() + static_cast<std::size_t>(y) * ancho;
        for (int k = std::max(0, y - r); k <= std::min(h - 1, y + r); ++k) {
            const std::uint8_t* origen = mascara.data() + static_cast<std::size_t>(k) * ancho;
            for (std::size_t x = 0; x < ancho; ++x) destino[x] |= origen[x];
        }
    }
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* origen = filas.data() + static_cast<std::size_t>(y) * ancho;
        std::uint8_t* destino = mascara.data() + static_cast<std::size_t>(y) * ancho;
        for (int d = -r; d <= r; ++d) {
            const int desde = std::max(0, -d);
            const int hasta = std::min(w, w - d);
            for (int x = desde; x < hasta; ++x) destino[x] |= origen[x + d];
        }
    }
}

// Scatter points of series s mapped to the pixels of the plot: marks while
// few pixels are hit, else the hit pixels (grown by the mark size) at once.
// On an X axis the points' legends stand beside a few marks.
void PuntosDiezmados(const Contexto& c, const Plano& pl, int s) {
    const int w = pl.p.derecha - pl.p.izquierda;
    const int h = pl.p.abajo - pl.p.arriba;
    if (w <= 0 || h <= 0) return;
    const double* ys = c.g.FilaValores(s);
    const double* xs = c.g.FilaValoresX(s);
    const double fx = (w - pl.xBajo - pl.xAlto) / (pl.ex.maximo - pl.ex.minimo);
    const double fy = (h - pl.vBajo - pl.vAlto) / (pl.ey.maximo - pl.ey.minimo);
    const double x0 = pl.xBajo - pl.ex.minimo * fx;
    const double y0 = pl.vAlto + pl.ey.maximo * fy;
    const double ancho = pl.AnchoCategoria();
    std::vector<std::uint8_t> mascara(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<std::pair<std::size_t, int>> sueltos;
    std::size_t distintos = 0;
    const int n = c.g.NValues();
    for (int j = 0; j < n; ++j) {
        const double y = ys[j];
        const double x = xs ? xs[j] : j + 1.0;
        if (!ValorDibujable(y) || !ValorDibujable(x)) continue;
        const double px = pl.xNumerico ? x0 + x * fx : (j + 0.5) * ancho;
        const double py = y0 - y * fy;
        if (!(px >= 0 && px <= w && py >= 0 && py <= h)) continue;
        const auto ix = std::min(static_cast<std::size_t>(px), static_cast<std::size_t>(w - 1));
        const auto iy = std::min(static_cast<std::size_t>(py), static_cast<std::size_t>(h - 1));
        const std::size_t i = iy * static_cast<std::size_t>(w) + ix;
        if (mascara[i]) continue;
        mascara[i] = 1;
        if (++distintos <= kMaxMarcasSueltas) sueltos.emplace_back(i, j);
    }
    const int forma = c.g.MarcaSerie(s);
    if (distintos <= kMaxMarcasSueltas) {
        const bool rotulos = pl.xNumerico && sueltos.size() <= kMaxRotulosPunto;
        if (rotulos) UsarFuente(c, 9, 0);
        for (const auto& [i, j] : sueltos) {
            const PuntoLienzo q{pl.p.izquierda + static_cast<int>(i % static_cast<std::size_t>(w)),
                                pl.p.arriba + static_cast<int>(i / static_cast<std::size_t>(w))};
            Marca(c, q, s, forma == 0 ? 1 : forma);
            if (rotulos && !c.g.LeyendaPunto(j).empty())
                c.l.TextoEn(q.x + c.Px(c.g.MarkerSize + 2), q.y - c.l.AltoTexto(), c.g.LeyendaPunto(j));
        }
        return;
    }
    const int r = c.g.MarkerSize > 0 ? c.Px(c.g.MarkerSize) : 0;
    if (r > 0) Engordar(mascara, w, h, r);
    c.l.Pixeles(pl.p, mascara, c.g.ColorSerie(s));
    c.Zona(pl.p, s);
}

// Each pair of series: the values of its bubbles and their sizes (the area
// of a bubble follows its size), in the colour of its first series.
void Burbujas(const Contexto& c, const Plano& pl) {
    const int n = c.g.NSeries();
    double mayor = 0;
    for (int s = 1; s < n; s += 2)
        for (int j = 0; j < c.g.NValues(); ++j)
            if (ValorDibujable(c.g.Valor(s, j))) mayor = std::max(mayor, std::fabs(c.g.Valor(s, j)));
    const int radioMax = RadioBurbujas(pl);
    for (int s = 0; s < n; s += 2) {
        EstiloSerie(c, s);
        for (int j = 0; j < c.g.NValues(); ++j) {
            const double v = c.g.Valor(s, j);
            if (!ValorDibujable(v) || (pl.xNumerico && !ValorDibujable(XDe(c.g, s, j)))) continue;
            const double tam = s + 1 < n ? c.g.Valor(s + 1, j) : kInf;
            const double t = mayor > 0 && ValorDibujable(tam) ? std::sqrt(std::fabs(tam) / mayor) : 0.5;
            const int radio = std::max(2, Redondear(t * radioMax));
            const PuntoLienzo q = pl.Punto(c.g, s, j, v);
            const RectanguloLienzo r{q.x - radio, q.y - radio, q.x + radio, q.y + radio};
            c.l.Elipse(r);
            c.Zona(r, s);
        }
    }
}

// High-low-close: a stick from low to high with the high and the low marked
// to its left and the close to its right, each in its series' colour.
void AltoBajoCierre(const Contexto& c, const Plano& pl) {
    const int n = c.g.NSeries();
    const int tic = std::max(2, Redondear(pl.AnchoCategoria() * 0.3));
    for (int j = 0; j < c.g.NValues(); ++j) {
        const int x = Redondear(pl.Categoria(j));
        const double alto = c.g.Valor(0, j);
        const double bajo = n > 1 ? c.g.Valor(1, j) : kInf;
        if (ValorDibujable(alto) && ValorDibujable(bajo))
            c.l.Linea(x, Redondear(pl.ValorPx(alto)), x, Redondear(pl.ValorPx(bajo)), c.Px(1), kColorTallo);
        for (int s = 0; s < std::min(n, 3); ++s) {
            const double v = c.g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            const int y = Redondear(pl.ValorPx(v));
            const int hasta = s == 2 ? x + tic : x - tic;
            c.l.Linea(x, y, hasta, y, c.Px(2), c.g.ColorSerie(s));
            c.Zona(Rect(x, y - c.Px(2), hasta, y + c.Px(2)), s);
        }
    }
}

void Velas(const Contexto& c, const Plano& pl) {
    const int s = c.g.NSeries();
    const double media = pl.AnchoCategoria() * 0.3;
    for (int j = 0; j < c.g.NValues(); ++j) {
        const double alto = c.g.Valor(0, j);
        const double bajo = s > 1 ? c.g.Valor(1, j) : alto;
        const int x = Redondear(pl.Categoria(j));
        if (ValorDibujable(alto) && ValorDibujable(bajo))
            c.l.Linea(x, Redondear(pl.ValorPx(alto)), x, Redondear(pl.ValorPx(bajo)), c.Px(1), c.g.ColorSerie(0));
        const double abre = s > 2 ? c.g.Valor(2, j) : kInf;
        const double cierra = s > 3 ? c.g.Valor(3, j) : kInf;
        if (!ValorDibujable(abre) || !ValorDibujable(cierra)) continue;
        const RectanguloLienzo r = Rect(x - media, pl.ValorPx(abre), x + media, pl.ValorPx(cierra));
        c.l.Pluma({0, 1, TrazoLinea::Continuo});
        c.l.Relleno({cierra < abre ? c.g.ColorSerie(0) : c.g.RGBBk, 0, 0xFFFFFF, false});
        c.l.Caja(r);
        c.Zona(r, 0);
    }
}

// Series 0 sorted from the largest value as bars, and the running percentage
// of the total as a line on the right axis from 0 % to 100 %.
void Pareto(const Contexto& c, const Plano& pl) {
    const std::vector<int> orden = OrdenPareto(c.g);
    double total = 0;
    for (int j = 0; j < c.g.NValues(); ++j)
        if (ValorDibujable(c.g.Valor(0, j))) total += c.g.Valor(0, j);
    const double ancho = pl.AnchoCategoria() * 0.75;
    const double alto = pl.p.abajo - pl.p.arriba - pl.vAlto;
    std::vector<PuntoLienzo> acumulada;
    double suma = 0;
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const double v = c.g.Valor(0, orden[k]);
        const double centro = pl.Categoria(static_cast<int>(k));
        Barra(c, pl, 0, kGalBarras, centro - ancho / 2, centro + ancho / 2, v);
        suma += v;
        const double porcentaje = total != 0 ? std::clamp(suma / total, 0.0, 1.0) : 0;
        acumulada.push_back({Redondear(centro), Redondear(pl.p.abajo - porcentaje * alto)});
    }
    const std::int32_t color = ColorAcumulado(c.g);
    c.l.Pluma({color, c.Px(2), TrazoLinea::Continuo});
    c.l.Polilinea(acumulada);
    for (const PuntoLienzo& q : acumulada) Marca(c, q, color, 1, -1);
}

}  // namespace

PuntoLienzo Plano::Punto(const ChartModel& g, int s, int j, double v) const {
    const double a = xNumerico ? XPx(XDe(g, s, j)) : Categoria(j);
    const double b = ValorPx(v);
    return horizontal ? PuntoLienzo{Redondear(b), Redondear(a)} : PuntoLienzo{Redondear(a), Redondear(b)};
}

std::vector<int> OrdenPareto(const ChartModel& g) {
    std::vector<int> orden;
    for (int j = 0; j < g.NValues(); ++j)
        if (ValorDibujable(g.Valor(0, j))) orden.push_back(j);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return g.Valor(0, a) > g.Valor(0, b); });
    return orden;
}

int GaleriaDe(const ChartModel& g, int s) {
    const int x = g.GaleriaSerie(s);
    return x ? x : g.Gallery;
}

bool EsBarra(int gal) {
    return gal == kGalBarras || gal == kGalCubos || gal == kGalPiramide || gal == kGalBarrasHorizontales ||
           gal == kGalTarta || gal == kGalDonut || gal == kGalPolar || gal == kGalSuperficie || gal == kGalContorno;
}

bool EsArea(int gal) { return gal == kGalArea || gal == kGalAreaCurva; }

double XDe(const ChartModel& g, int s, int j) {
    const double* x = g.FilaValoresX(s);
    return x ? x[j] : j + 1.0;
}

int RadioBurbujas(const Plano& pl) {
    const int lado = std::min(pl.p.derecha - pl.p.izquierda, pl.p.abajo - pl.p.arriba);
    const int radio = std::max(2, lado / 10);
    return pl.xNumerico ? radio : std::min(radio, std::max(2, Redondear(pl.AnchoCategoria() * 0.45)));
}

void DibujarSeriesCartesianas(const Contexto& c, const Plano& pl) {
    const ChartModel& g = c.g;
    switch (g.Gallery) {
        case kGalPareto: return Pareto(c, pl);
        case kGalBursatil: return AltoBajoCierre(c, pl);
        case kGalCandelabro: return Velas(c, pl);
        case kGalBurbujas: return Burbujas(c, pl);
        default: break;
    }
    Areas(c, pl);
    std::vector<int> barras;
    for (int s = 0; s < g.NSeries(); ++s)
        if (EsBarra(GaleriaDe(g, s)) && !pl.xNumerico) barras.push_back(s);
    Barras(c, pl, barras);
    if (pl.prof > 0)
        for (int s = g.NSeries() - 1; s >= 0; --s)
            if (EsLinea(GaleriaDe(g, s))) Cinta(c, pl, s, GaleriaDe(g, s));
    for (int s = 0; s < g.NSeries(); ++s) {
        const int gal = GaleriaDe(g, s);
        if (gal == kGalPuntos || (pl.xNumerico && EsBarra(gal))) PuntosDiezmados(c, pl, s);
        else if (EsLinea(gal)) Linea(c, pl, s, gal);
    }
}

}  // namespace dibujo
