// The galleries drawn on a value axis against points or X values: lines,
// bars (vertical, horizontal, cubes, pyramids), spline, step, areas, scatter,
// bubbles, Pareto, high-low-close (series 0 high, 1 low, 2 close) and
// candlestick (series 0 high, 1 low, 2 open, 3 close).
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "charts/DibujoGraficoInterno.h"

namespace dibujo {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// Scatter points drawn as marks up to this many distinct pixels, as a picture of pixels beyond.
constexpr std::size_t kMaxMarcasSueltas = 5000;
constexpr std::int32_t kColorRejilla = 0xC0C0C0;

int GaleriaDe(const ChartModel& g, int s) {
    const int x = g.GaleriaSerie(s);
    return x ? x : g.Gallery;
}

bool EsBarra(int gal) {
    return gal == kGalBarras || gal == kGalCubos || gal == kGalPiramide || gal == kGalBarrasHorizontales ||
           gal == kGalTarta || gal == kGalDonut || gal == kGalPolar || gal == kGalSuperficie || gal == kGalContorno;
}

bool EsArea(int gal) { return gal == kGalArea || gal == kGalAreaCurva; }

bool EjeXNumerico(const ChartModel& g) { return g.HayValoresX() || g.Gallery == kGalPuntos || g.Gallery == kGalBurbujas; }

struct Rango {
    double minimo = kInf;
    double maximo = -kInf;
    void Anadir(double v) {
        if (!ValorDibujable(v)) return;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
};

double XDe(const ChartModel& g, int s, int p) {
    const double* x = g.FilaValoresX(s);
    return x ? x[p] : p + 1.0;
}

// The series whose values set the value axis.
int SeriesDeEscala(const ChartModel& g) {
    return g.Gallery == kGalPareto || g.Gallery == kGalBurbujas ? std::min(g.NSeries(), 1) : g.NSeries();
}

struct Plano {
    RectanguloLienzo p;  // the front plane
    int prof = 0;
    bool horizontal = false;
    bool xNumerico = false;
    Escala ey;
    Escala ex;
    int puntos = 0;
    double AnchoCategoria() const {
        const int largo = horizontal ? p.abajo - p.arriba : p.derecha - p.izquierda;
        return static_cast<double>(largo) / std::max(puntos, 1);
    }
    // The pixel of point j along the category axis (its centre).
    double Categoria(int j) const {
        return horizontal ? p.arriba + (j + 0.5) * AnchoCategoria() : p.izquierda + (j + 0.5) * AnchoCategoria();
    }
    double ValorPx(double v) const {
        return horizontal ? ey.Mapear(v, p.izquierda, p.derecha) : ey.Mapear(v, p.abajo, p.arriba);
    }
    double XPx(double x) const { return ex.Mapear(x, p.izquierda, p.derecha); }
    double Base() const { return ValorPx(std::clamp(0.0, ey.minimo, ey.maximo)); }
    // The pixel of a point of series s: along the category (or X) axis and along the value axis.
    PuntoLienzo Punto(const ChartModel& g, int s, int j, double v) const {
        const double a = xNumerico ? XPx(XDe(g, s, j)) : Categoria(j);
        const double b = ValorPx(v);
        return horizontal ? PuntoLienzo{Redondear(b), Redondear(a)} : PuntoLienzo{Redondear(a), Redondear(b)};
    }
};

void Marca(const Contexto& c, PuntoLienzo q, int s, int forma) {
    if (forma == 0 || c.g.MarkerSize <= 0) return;
    const int h = c.Px(c.g.MarkerSize);
    const RectanguloLienzo r{q.x - h, q.y - h, q.x + h + 1, q.y + h + 1};
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({c.g.ColorSerie(s), 0, 0xFFFFFF, false});
    switch ((forma - 1) % 4) {
        case 1: c.l.Elipse(r); break;
        case 2: c.l.Poligono({{q.x, q.y - h}, {q.x + h, q.y + h}, {q.x - h, q.y + h}}); break;
        case 3: c.l.Poligono({{q.x, q.y - h}, {q.x + h, q.y}, {q.x, q.y + h}, {q.x - h, q.y}}); break;
        default: c.l.Caja(r); break;
    }
    c.Zona(r, s);
}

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

void Linea(const Contexto& c, const Plano& pl, int s, int gal) {
    for (const auto& t : Tramos(c, pl, s)) {
        c.l.Pluma({c.g.ColorSerie(s), c.Px(2), TrazoLinea::Continuo});
        c.l.Polilinea(gal == kGalCurva ? Suavizar(t) : gal == kGalEscalera ? Escalonar(t) : t);
        for (const PuntoLienzo& q : t) Marca(c, q, s, c.g.MarcaSerie(s));
    }
}

void Area(const Contexto& c, const Plano& pl, int s, int gal) {
    const int base = Redondear(pl.Base());
    for (const auto& t : Tramos(c, pl, s)) {
        std::vector<PuntoLienzo> poli = gal == kGalAreaCurva ? Suavizar(t) : t;
        if (pl.horizontal) {
            poli.insert(poli.begin(), {base, t.front().y});
            poli.push_back({base, t.back().y});
        } else {
            poli.insert(poli.begin(), {t.front().x, base});
            poli.push_back({t.back().x, base});
        }
        EstiloSerie(c, s);
        c.l.Poligono(poli);
    }
}

// A bar from the baseline to v, with its faces in depth when prof > 0.
void Barra(const Contexto& c, const Plano& pl, int s, int gal, double a, double b, double v) {
    const double base = pl.Base();
    const double cima = pl.ValorPx(v);
    const RectanguloLienzo r = pl.horizontal ? Rect(base, a, cima, b) : Rect(a, base, b, cima);
    EstiloSerie(c, s);
    if (gal == kGalPiramide) {
        if (pl.horizontal)
            c.l.Poligono({{r.izquierda == Redondear(base) ? r.izquierda : r.derecha, r.arriba},
                          {Redondear(cima), (r.arriba + r.abajo) / 2},
                          {r.izquierda == Redondear(base) ? r.izquierda : r.derecha, r.abajo}});
        else
            c.l.Poligono({{r.izquierda, Redondear(base)}, {(r.izquierda + r.derecha) / 2, Redondear(cima)}, {r.derecha, Redondear(base)}});
    } else {
        c.l.Caja(r);
        const int d = gal == kGalCubos ? std::max(pl.prof, std::max(2, (r.derecha - r.izquierda) / 3)) : pl.prof;
        if (d > 0) {
            c.l.Relleno({Oscurecer(c.g.ColorSerie(s), 0.75), c.g.TramaSerie(s), 0xFFFFFF, false});
            c.l.Poligono({{r.izquierda, r.arriba}, {r.izquierda + d, r.arriba - d}, {r.derecha + d, r.arriba - d}, {r.derecha, r.arriba}});
            c.l.Relleno({Oscurecer(c.g.ColorSerie(s), 0.55), c.g.TramaSerie(s), 0xFFFFFF, false});
            c.l.Poligono({{r.derecha, r.arriba}, {r.derecha + d, r.arriba - d}, {r.derecha + d, r.abajo - d}, {r.derecha, r.abajo}});
        }
    }
    c.Zona(r, s);
}

void Barras(const Contexto& c, const Plano& pl, const std::vector<int>& series) {
    if (series.empty()) return;
    const double grupo = pl.AnchoCategoria() * 0.75;
    const double ancho = grupo / static_cast<double>(series.size());
    for (std::size_t k = 0; k < series.size(); ++k) {
        const int s = series[k];
        for (int j = 0; j < c.g.NValues(); ++j) {
            const double v = c.g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            const double a = pl.Categoria(j) - grupo / 2 + static_cast<double>(k) * ancho;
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
void PuntosDiezmados(const Contexto& c, const Plano& pl, int s) {
    const int w = pl.p.derecha - pl.p.izquierda;
    const int h = pl.p.abajo - pl.p.arriba;
    if (w <= 0 || h <= 0) return;
    const double* ys = c.g.FilaValores(s);
    const double* xs = c.g.FilaValoresX(s);
    const double fx = w / (pl.ex.maximo - pl.ex.minimo);
    const double fy = h / (pl.ey.maximo - pl.ey.minimo);
    std::vector<std::uint8_t> mascara(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    std::vector<std::size_t> sueltos;
    std::size_t distintos = 0;
    const int n = c.g.NValues();
    for (int j = 0; j < n; ++j) {
        const double y = ys[j];
        const double x = xs ? xs[j] : j + 1.0;
        if (!ValorDibujable(y) || !ValorDibujable(x)) continue;
        const double px = (x - pl.ex.minimo) * fx;
        const double py = (pl.ey.maximo - y) * fy;
        if (!(px >= 0 && px <= w && py >= 0 && py <= h)) continue;
        const auto ix = std::min(static_cast<std::size_t>(px), static_cast<std::size_t>(w - 1));
        const auto iy = std::min(static_cast<std::size_t>(py), static_cast<std::size_t>(h - 1));
        const std::size_t i = iy * static_cast<std::size_t>(w) + ix;
        if (mascara[i]) continue;
        mascara[i] = 1;
        if (++distintos <= kMaxMarcasSueltas) sueltos.push_back(i);
    }
    const int forma = c.g.MarcaSerie(s);
    if (distintos <= kMaxMarcasSueltas) {
        for (std::size_t i : sueltos)
            Marca(c, {pl.p.izquierda + static_cast<int>(i % static_cast<std::size_t>(w)),
                      pl.p.arriba + static_cast<int>(i / static_cast<std::size_t>(w))}, s, forma == 0 ? 1 : forma);
        return;
    }
    const int r = c.g.MarkerSize > 0 ? c.Px(c.g.MarkerSize) : 0;
    if (r > 0) Engordar(mascara, w, h, r);
    c.l.Pixeles(pl.p, mascara, c.g.ColorSerie(s));
    c.Zona(pl.p, s);
}

void Burbujas(const Contexto& c, const Plano& pl) {
    double mayor = 0;
    const bool conTam = c.g.NSeries() > 1;
    for (int j = 0; conTam && j < c.g.NValues(); ++j)
        if (ValorDibujable(c.g.Valor(1, j))) mayor = std::max(mayor, std::fabs(c.g.Valor(1, j)));
    const double radioMax = std::min(pl.p.derecha - pl.p.izquierda, pl.p.abajo - pl.p.arriba) / 10.0;
    for (int j = 0; j < c.g.NValues(); ++j) {
        const double v = c.g.Valor(0, j);
        if (!ValorDibujable(v) || !ValorDibujable(XDe(c.g, 0, j))) continue;
        const double t = conTam && mayor > 0 && ValorDibujable(c.g.Valor(1, j)) ? std::sqrt(std::fabs(c.g.Valor(1, j)) / mayor) : 0.5;
        const int radio = std::max(2, Redondear(t * radioMax));
        const PuntoLienzo q = pl.Punto(c.g, 0, j, v);
        EstiloSerie(c, j);
        const RectanguloLienzo r{q.x - radio, q.y - radio, q.x + radio, q.y + radio};
        c.l.Elipse(r);
        c.Zona(r, 0);
    }
}

void Bursatil(const Contexto& c, const Plano& pl, bool velas) {
    const int s = c.g.NSeries();
    const double media = pl.AnchoCategoria() * 0.3;
    for (int j = 0; j < c.g.NValues(); ++j) {
        const double alto = c.g.Valor(0, j);
        const double bajo = s > 1 ? c.g.Valor(1, j) : alto;
        const int x = Redondear(pl.Categoria(j));
        if (ValorDibujable(alto) && ValorDibujable(bajo))
            c.l.Linea(x, Redondear(pl.ValorPx(alto)), x, Redondear(pl.ValorPx(bajo)), c.Px(1), c.g.ColorSerie(0));
        if (!velas) {
            const double cierre = s > 2 ? c.g.Valor(2, j) : kInf;
            if (ValorDibujable(cierre)) {
                const int y = Redondear(pl.ValorPx(cierre));
                c.l.Linea(x, y, Redondear(x + media), y, c.Px(2), c.g.ColorSerie(0));
            }
            continue;
        }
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
    std::vector<int> orden;
    double total = 0;
    for (int j = 0; j < c.g.NValues(); ++j)
        if (ValorDibujable(c.g.Valor(0, j))) {
            orden.push_back(j);
            total += c.g.Valor(0, j);
        }
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return c.g.Valor(0, a) > c.g.Valor(0, b); });
    const double ancho = pl.AnchoCategoria() * 0.75;
    std::vector<PuntoLienzo> acumulada;
    double suma = 0;
    for (std::size_t k = 0; k < orden.size(); ++k) {
        const double v = c.g.Valor(0, orden[k]);
        const double centro = pl.Categoria(static_cast<int>(k));
        Barra(c, pl, 0, kGalBarras, centro - ancho / 2, centro + ancho / 2, v);
        suma += v;
        const double porcentaje = total != 0 ? suma / total : 0;
        acumulada.push_back({Redondear(centro), Redondear(pl.p.abajo - porcentaje * (pl.p.abajo - pl.p.arriba))});
    }
    c.l.Pluma({c.g.ColorSerie(1), c.Px(2), TrazoLinea::Continuo});
    c.l.Polilinea(acumulada);
    for (const PuntoLienzo& q : acumulada) Marca(c, q, 1, 1);
}

// The point legends in the order the gallery draws them.
std::vector<std::string> EtiquetasCategorias(const ChartModel& g) {
    std::vector<int> orden(static_cast<std::size_t>(g.NValues()));
    std::iota(orden.begin(), orden.end(), 0);
    if (g.Gallery == kGalPareto) {
        std::vector<int> v;
        for (int j : orden)
            if (ValorDibujable(g.Valor(0, j))) v.push_back(j);
        std::stable_sort(v.begin(), v.end(), [&](int a, int b) { return g.Valor(0, a) > g.Valor(0, b); });
        orden = v;
    }
    std::vector<std::string> t;
    for (int j : orden) t.push_back(g.LeyendaPunto(j));
    return t;
}

void Ejes(const Contexto& c, const Plano& pl, const std::vector<std::string>& categorias) {
    const RectanguloLienzo& p = pl.p;
    const int d = pl.prof;
    const int marca = c.Px(4);
    // Back wall and grid in depth.
    if (d > 0) {
        c.l.Pluma({0x808080, 1, TrazoLinea::Continuo});
        c.l.Relleno({0xFFFFFF, 0, 0xFFFFFF, true});
        c.l.Poligono({{p.izquierda, p.abajo}, {p.izquierda + d, p.abajo - d}, {p.derecha + d, p.abajo - d}, {p.derecha, p.abajo}});
        c.l.Poligono({{p.izquierda, p.abajo}, {p.izquierda + d, p.abajo - d}, {p.izquierda + d, p.arriba - d}, {p.izquierda, p.arriba}});
    }
    const std::vector<double> marcasV = pl.ey.Marcas();
    UsarFuente(c, 5, 0);
    const int altoTexto = c.l.AltoTexto();
    for (double m : marcasV) {
        const int v = Redondear(pl.ValorPx(m));
        const std::string t = TextoNumero(m, pl.ey.decimales);
        if (pl.horizontal) {
            if (c.g.Grid & 2) c.l.Linea(v + d, p.arriba - d, v + d, p.abajo - d, 1, kColorRejilla);
            c.l.Linea(v, p.abajo, v, p.abajo + marca, 1, 0);
            const int a = c.l.AnchoTexto(t);
            c.l.Texto({v - a, p.abajo + marca, v + a, p.abajo + marca + altoTexto}, t, 1, false);
        } else {
            if (c.g.Grid & 1) c.l.Linea(p.izquierda + d, v - d, p.derecha + d, v - d, 1, kColorRejilla);
            c.l.Linea(p.izquierda - marca, v, p.izquierda, v, 1, 0);
            c.l.Texto({p.izquierda - marca - c.l.AnchoTexto(t) - marca, v - altoTexto / 2, p.izquierda - marca, v + altoTexto / 2 + 1}, t, 2, true);
        }
    }
    UsarFuente(c, 4, 0);
    if (pl.xNumerico) {
        for (double m : pl.ex.Marcas()) {
            const int x = Redondear(pl.XPx(m));
            if (c.g.Grid & 2) c.l.Linea(x + d, p.arriba - d, x + d, p.abajo - d, 1, kColorRejilla);
            c.l.Linea(x, p.abajo, x, p.abajo + marca, 1, 0);
            const std::string t = TextoNumero(m, pl.ex.decimales);
            const int a = c.l.AnchoTexto(t);
            c.l.Texto({x - a, p.abajo + marca, x + a, p.abajo + marca + altoTexto}, t, 1, false);
        }
    } else {
        const double ancho = pl.AnchoCategoria();
        int mayor = 1;
        for (const std::string& t : categorias) mayor = std::max(mayor, c.l.AnchoTexto(t));
        const int cada = pl.horizontal ? std::max(1, static_cast<int>(std::ceil(altoTexto / std::max(ancho, 1.0))))
                                       : std::max(1, static_cast<int>(std::ceil((mayor + marca) / std::max(ancho, 1.0))));
        for (std::size_t j = 0; j < categorias.size(); ++j) {
            const int centro = Redondear(pl.Categoria(static_cast<int>(j)));
            const int borde = Redondear(pl.Categoria(static_cast<int>(j)) - ancho / 2);
            if (pl.horizontal) {
                if ((c.g.Grid & 1) && j > 0) c.l.Linea(p.izquierda + d, borde - d, p.derecha + d, borde - d, 1, kColorRejilla);
                if (static_cast<int>(j) % cada == 0)
                    c.l.Texto({p.izquierda - marca - mayor - marca, centro - altoTexto / 2, p.izquierda - marca, centro + altoTexto / 2 + 1},
                              categorias[j], 2, true);
            } else {
                if ((c.g.Grid & 2) && j > 0) c.l.Linea(borde + d, p.arriba - d, borde + d, p.abajo - d, 1, kColorRejilla);
                if (static_cast<int>(j) % cada == 0)
                    c.l.Texto({centro - Redondear(ancho * cada / 2), p.abajo + marca, centro + Redondear(ancho * cada / 2), p.abajo + marca + altoTexto},
                              categorias[j], 1, false);
            }
        }
    }
    if (c.g.Gallery == kGalPareto) {
        UsarFuente(c, 5, 0);
        for (int k = 0; k <= 4; ++k) {
            const int y = Redondear(p.abajo - k / 4.0 * (p.abajo - p.arriba));
            c.l.Linea(p.derecha, y, p.derecha + marca, y, 1, 0);
            c.l.Texto({p.derecha + marca + 1, y - altoTexto / 2, p.derecha + marca + 1 + c.l.AnchoTexto("100%") + 1, y + altoTexto / 2 + 1},
                      std::to_string(k * 25) + "%", 0, true);
        }
        c.l.Linea(p.derecha, p.arriba, p.derecha, p.abajo, 1, 0);
    }
    c.l.Linea(p.izquierda, p.arriba, p.izquierda, p.abajo, 1, 0);
    c.l.Linea(p.izquierda, p.abajo, p.derecha, p.abajo, 1, 0);
}

}  // namespace

void DibujarCartesiano(const Contexto& c, const RectanguloLienzo& r) {
    const ChartModel& g = c.g;
    Plano pl;
    pl.horizontal = g.Gallery == kGalBarrasHorizontales;
    pl.xNumerico = EjeXNumerico(g) && !pl.horizontal;
    pl.puntos = g.NValues();
    Rango valores;
    Rango xs;
    for (int s = 0; s < SeriesDeEscala(g); ++s) {
        const double* v = g.FilaValores(s);
        const double* x = g.FilaValoresX(s);
        for (int j = 0; j < g.NValues(); ++j) {
            if (!ValorDibujable(v[j])) continue;
            valores.Anadir(v[j]);
            xs.Anadir(x ? x[j] : j + 1.0);
        }
    }
    const bool conBase = EsBarra(g.Gallery) || EsArea(g.Gallery) || g.Gallery == kGalPareto;
    UsarFuente(c, 5, 0);
    const int altoTexto = c.l.AltoTexto();
    const int marca = c.Px(4);
    const int largoValores = pl.horizontal ? r.derecha - r.izquierda : r.abajo - r.arriba;
    pl.ey = EscalaEje(g.Ejes[0], valores.minimo, valores.maximo, conBase, std::max(2, largoValores / (altoTexto * 3 + 1)));
    pl.ex = EscalaEje(g.Ejes[2], xs.minimo, xs.maximo, false, std::max(2, (r.derecha - r.izquierda) / (altoTexto * 6 + 1)));
    int anchoValores = 0;
    for (double m : pl.ey.Marcas()) anchoValores = std::max(anchoValores, c.l.AnchoTexto(TextoNumero(m, pl.ey.decimales)));
    UsarFuente(c, 4, 0);
    const std::vector<std::string> categorias = pl.xNumerico ? std::vector<std::string>() : EtiquetasCategorias(g);
    int anchoCategorias = 0;
    for (const std::string& t : categorias) anchoCategorias = std::max(anchoCategorias, c.l.AnchoTexto(t));
    RectanguloLienzo p = r;
    if (pl.horizontal) {
        p.izquierda += std::min(anchoCategorias, (r.derecha - r.izquierda) / 3) + 2 * marca;
        p.abajo -= altoTexto + marca;
        p.derecha -= anchoValores / 2 + marca;
        p.arriba += marca;
    } else {
        p.izquierda += anchoValores + 2 * marca;
        p.abajo -= altoTexto + 2 * marca;
        p.arriba += altoTexto / 2 + marca;
        p.derecha -= g.Gallery == kGalPareto ? c.l.AnchoTexto("100%") + 2 * marca : pl.xNumerico ? anchoValores / 2 + marca : marca;
    }
    if (p.derecha - p.izquierda < 4 || p.abajo - p.arriba < 4) return;
    if (g.Chart3D || g.Gallery == kGalCubos)
        pl.prof = std::min({(p.derecha - p.izquierda) / 12, (p.abajo - p.arriba) / 12, c.Px(24)});
    p.derecha -= pl.prof;
    p.arriba += pl.prof;
    pl.p = p;
    Ejes(c, pl, categorias);
    c.l.Recortar({p.izquierda, p.arriba - pl.prof, p.derecha + pl.prof + 1, p.abajo + 1});
    if (g.Gallery == kGalPareto) return Pareto(c, pl);
    if (g.Gallery == kGalBursatil || g.Gallery == kGalCandelabro) return Bursatil(c, pl, g.Gallery == kGalCandelabro);
    if (g.Gallery == kGalBurbujas) return Burbujas(c, pl);
    // Areas from the last series, so that the first stands in front.
    for (int s = g.NSeries() - 1; s >= 0; --s)
        if (EsArea(GaleriaDe(g, s))) Area(c, pl, s, GaleriaDe(g, s));
    std::vector<int> barras;
    for (int s = 0; s < g.NSeries(); ++s)
        if (EsBarra(GaleriaDe(g, s)) && !pl.xNumerico) barras.push_back(s);
    Barras(c, pl, barras);
    for (int s = 0; s < g.NSeries(); ++s) {
        const int gal = GaleriaDe(g, s);
        if (gal == kGalPuntos || (pl.xNumerico && EsBarra(gal))) PuntosDiezmados(c, pl, s);
        else if (gal == kGalLineas || gal == kGalCurva || gal == kGalEscalera) Linea(c, pl, s, gal);
    }
}

}  // namespace dibujo
