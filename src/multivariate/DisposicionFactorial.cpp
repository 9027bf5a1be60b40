/*
 * Turns a factor map, or a list of eigenvalues, into drawing primitives (lines, texts, marks, a
 * polyline, a legend box) in whole pixels of a given rectangle; nothing is painted here. For a
 * map, one short-lived object fixes the margins, derives the data ranges and a common scale,
 * narrows them to the zoom box, and then lays out axes, ticks, points, legend and titles. Each
 * step reads the ranges, scale and origin left by the earlier ones, so their order matters. The
 * eigenvalue chart is computed separately, with its own horizontal and vertical units.
 */
#include "multivariate/DisposicionFactorial.h"

#include <algorithm>
#include <cmath>

#include "model/Misc.h"
#include "multivariate/FormatoAnalisis.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"

namespace {

// Far-off points stay representable in whole pixels.
constexpr double kMaximoPixel = 1.0e8;

// The clamp comes before lround so that the result always fits an int. Infinities go to the limit
// of their sign, and NaN, which fails x > 0, to the negative one.
int Rnd(double x) {
    if (!std::isfinite(x)) x = x > 0 ? kMaximoPixel : -kMaximoPixel;
    return static_cast<int>(std::lround(std::clamp(x, -kMaximoPixel, kMaximoPixel)));
}

struct Rango {
    double lo = 0, hi = 0;
};

// The bounds (negated when inverted), each end widened by 5 per cent of
// itself; a range left empty or inverted spans 1 either side of its value.
Rango RangoEje(const LimitesDimension& l, bool invertido) {
    // The factors depend on the sign so that each end moves outwards: bounds -2 and 3 give -2.1 to
    // 3.15, and inverted -3.15 to 2.1. Equal bounds of 5 still open to 4.75 to 5.25, so the
    // fallback serves bounds that are both 0 or reversed; reversed ones centre on the mean.
    const double s = invertido ? -1.0 : 1.0;
    Rango r{invertido ? -l.superior : l.inferior, invertido ? -l.inferior : l.superior};
    r.hi *= r.hi > 0 ? 1.05 : 0.95;
    r.lo *= r.lo >= 0 ? 0.95 : 1.05;
    if (r.hi > r.lo) return r;
    const double centro = s * (l.superior >= l.inferior ? (l.superior + l.inferior) / 2 : l.media);
    return {centro - 1.0, centro + 1.0};
}

std::string Decimal(double x) { return FormatoFijo(x, 1, 2); }

std::string Corto(double x) {
    const std::string s = TMisc::SeparadorDecimal();
    return numfmt::FloatToStr(x, s.empty() ? '.' : s.front());
}

// Serves for one layout: it keeps references to the maps and the style, which must outlive it, and
// Hacer moves the result out, leaving nothing to reuse.
class Disposicion {
public:
    Disposicion(const TMapasFactoriales& m, int k, const RectanguloLienzo& r, const EstiloFactorial& e)
        : m_(m), mapa_(m.Mapa(k)), v_(m.Vista()), e_(e), L_(r.izquierda), T_(r.arriba), R_(r.derecha), B_(r.abajo) {
        d_.tipo = m.Tipo();
        d_.pantalla = e.pantalla;
        d_.fondo = e.fondo;
        d_.grosor = e.pantalla ? 1 : 3;
        d_.area = r;
        d_.aumentoEjes = m.Tipo() == TipoMapa::Anaco ? 3 : 2;
    }

    DisposicionFactorial Hacer() {
        Marco();
        Rangos();
        Zoom();
        Ejes();
        NotaEscala();
        if (v_.cotas) Cotas();
        // Marks grow with the zoom, in the ratio of the new scale to the old, while the axis ticks
        // keep E_. A ratio of 0 means that no zoom was applied.
        marcaE_ = zoomRazon_ > 0 ? Rnd(E_ * zoomRazon_) : E_;
        Puntos();
        if (v_.leyenda && m_.Tipo() != TipoMapa::Factorial) Leyenda();
        TitulosEjes();
        return std::move(d_);
    }

private:
    // Data to pixels: escalaX stretches from the left edge of the frame, and Y counts down from
    // ymax because pixel rows grow downwards.
    int X(double x) const { return L_ + mx_ + Rnd((x - d_.xmin) * A_ * v_.escalaX); }
    int Y(double y) const { return T_ + my_ + Rnd(A_ * (d_.ymax - y) * v_.escalaY); }
    // Strict comparisons: a zero line falling exactly on the frame is not drawn over it.
    bool DentroAncho(int x) const { return d_.marco.izquierda < x && x < d_.marco.derecha; }
    bool DentroAlto(int y) const { return d_.marco.arriba < y && y < d_.marco.abajo; }
    void Linea(int x1, int y1, int x2, int y2, std::int32_t c) { d_.lineas.push_back({x1, y1, x2, y2, c}); }
    void Texto(int x, int y, std::string t, int centrado = 0, ClaseTextoFactorial c = ClaseTextoFactorial::Normal, int p = -1) {
        d_.textos.push_back({x, y, std::move(t), centrado, c, p});
    }

    void Marco() {
        const bool propio = m_.Tipo() == TipoMapa::Factorial;  // margins of the area's own size
        // With L_ = 100 and R_ = 1100 a factor chart gets a margin of 50, the other kinds 55,
        // since they take 5 per cent of the right coordinate itself. Both agree when the area
        // starts at 0.
        mx_ = Rnd(0.05 * (propio ? R_ - L_ : R_));
        my_ = Rnd(0.05 * (propio ? B_ - T_ : B_));
        d_.marco = {L_ + mx_, T_ + my_, R_ - mx_, B_ - my_};
        ancho_ = R_ - 2 * mx_ - L_;
        alto_ = B_ - 2 * my_ - T_;
    }

    void Escala() {
        // One scale serves both axes, so equal distances look equal until escalaX and escalaY
        // stretch them. The smaller quotient makes both ranges fit: 4 by 2 units in 900 by 600
        // pixels gives min(225, 300) = 225.
        A_ = std::min(ancho_ / (d_.xmax - d_.xmin), alto_ / (d_.ymax - d_.ymin));
        if (!std::isfinite(A_) || A_ < 0) A_ = 0;
        E_ = Rnd(0.008 * ancho_);
        d_.escala = A_;
        d_.simbolo = E_;
        // The pixel of the data zero, equal to X(0) and Y(0); it may lie outside the frame. It has
        // to be renewed whenever the ranges or the scale change.
        d_.origenX = L_ + mx_ + Rnd(-d_.xmin * A_ * v_.escalaX);
        d_.origenY = T_ + my_ + Rnd(A_ * d_.ymax * v_.escalaY);
    }

    void Rangos() {
        const Rango x = RangoEje(m_.Limites()[static_cast<std::size_t>(mapa_.dimX - 1)], mapa_.invX);
        const Rango y = RangoEje(m_.Limites()[static_cast<std::size_t>(mapa_.dimY - 1)], mapa_.invY);
        d_.xmin = x.lo;
        d_.xmax = x.hi;
        d_.ymin = y.lo;
        d_.ymax = y.hi;
        Escala();
    }

    // The zoom box, taken from the picture's size at the zoom to this
    // rectangle, read back into ranges through the unzoomed mapping.
    void Zoom() {
        const ZoomFactorial& z = v_.zoom;
        // Dividing by the picture size and by A_ below needs all of them positive; otherwise the
        // full ranges stay.
        if (z.estado != 3 || z.ancho <= 0 || z.alto <= 0 || A_ <= 0) return;
        const double ax = A_ * v_.escalaX, ay = A_ * v_.escalaY;
        // Inverse of X: with x1 = 200 in a picture 1000 wide, an area of width 500 from 0, the
        // origin at 50 and 25 pixels per unit, (100 - 50) / 25 = 2.
        const double xlo = (z.x1 * (R_ - L_) / z.ancho - d_.origenX + L_) / ax;
        const double xhi = (z.x2 * (R_ - L_) / z.ancho - d_.origenX + L_) / ax;
        const double yhi = -(z.y1 * (B_ - T_) / z.alto - d_.origenY + T_) / ay;
        const double ylo = -(z.y2 * (B_ - T_) / z.alto - d_.origenY + T_) / ay;
        // An empty or reversed box is ignored, and zoomRazon_ stays 0.
        if (!(xhi > xlo) || !(yhi > ylo)) return;
        const double antes = A_;
        d_.xmin = xlo;
        d_.xmax = xhi;
        d_.ymin = ylo;
        d_.ymax = yhi;
        Escala();
        zoomRazon_ = A_ / antes;
    }

    void Ejes() {
        if (DentroAncho(d_.origenX)) Linea(d_.origenX, T_ + my_, d_.origenX, B_ - my_, kColorMapaRojo);
        if (DentroAlto(d_.origenY)) Linea(L_ + mx_, d_.origenY, R_ - mx_, d_.origenY, kColorMapaRojo);
    }

    void NotaEscala() {
        if (v_.escalaX == 1.0 && v_.escalaY == 1.0) return;
        Texto(R_ / 2, B_ - my_, Traducir("Escala (X/Y)") + " " + Corto(v_.escalaX) + " / " + Corto(v_.escalaY), 1);
    }

    void Cotas() {
        const int G = d_.origenX, K = d_.origenY;
        Texto(L_ + mx_ - 10, T_ - 1, Decimal(d_.xmin));
        for (int i = 1; i <= 10; ++i) {
            // The integer step drops up to 9 pixels over the ten ticks: a width of 905 steps by 90
            // and ends at 900. The label is worked back from the tick's real pixel, so it stays
            // true to its place.
            const int M = i * (ancho_ / 10);
            const int x = L_ + mx_ + M;
            if (v_.rejilla) {
                Linea(x, T_ + my_, x, B_ - my_, kColorMapaGris);
            } else {
                if (DentroAlto(K)) Linea(x, K - E_, x, K + E_, kColorMapaRojo);
                Linea(x, T_ + my_, x, T_ + my_ + E_, kColorMapaRojo);
                Linea(x, B_ - my_, x, B_ - my_ - E_, kColorMapaRojo);
            }
            Texto(x - 10, T_ - 1, Decimal(A_ > 0 ? M / (A_ * v_.escalaX) + d_.xmin : d_.xmin));
        }
        Texto(L_ + 1, T_ + my_ / 2, Decimal(d_.ymax));
        for (int i = 1; i <= 10; ++i) {
            const int M = i * (alto_ / 10);
            const int y = T_ + my_ + M;
            if (v_.rejilla) {
                Linea(L_ + mx_, y, R_ - mx_, y, kColorMapaGris);
            } else {
                if (DentroAncho(G)) Linea(G - E_, y, G + E_, y, kColorMapaRojo);
                Linea(L_ + mx_, y, L_ + mx_ + E_, y, kColorMapaRojo);
                Linea(R_ - mx_, y, R_ - mx_ - E_, y, kColorMapaRojo);
            }
            Texto(L_ + 1, y - my_ / 2, Decimal(A_ > 0 ? d_.ymax - M / (A_ * v_.escalaY) : d_.ymax));
        }
    }

    // Anaco draws only the table's rows or columns when asked.
    bool Visto(const PuntoFactorial& p) const {
        if (m_.Tipo() != TipoMapa::Anaco) return true;
        // 0 shows both series, 1 keeps series 1 and any other value keeps series 0.
        return v_.puntosVistos == 0 || (v_.puntosVistos == 1 ? p.serie == 1 : p.serie == 0);
    }

    MarcaFactorial Marca(int x, int y, int tam, int serie) const {
        // serie counts from 0 in the palette case below: 0 takes index 1, 11 wraps to index 0, and
        // 12 repeats the colour of 0.
        switch (m_.Tipo()) {
            case TipoMapa::Anaco:
                return serie == 0 ? MarcaFactorial{x, y, tam, FormaMarca::Circulo, kColorMapaAguamarina, kColorMapaNegro}
                                  : MarcaFactorial{x, y, tam, FormaMarca::Triangulo, kColorMapaAzul, kColorMapaNegro};
            case TipoMapa::AnacoMultiple:
                // Question 1 takes chart colour 2, question 12 colour 1.
                return {x, y, tam, FormaMarca::Triangulo, e_.colores[static_cast<std::size_t>((serie + 1) % 12)], kColorMapaNegro};
            case TipoMapa::Factorial: {
                const std::int32_t c = e_.pantalla ? kColorMapaAzul : kColorMapaPlata;
                return {x, y, tam, FormaMarca::Circulo, c, c};
            }
        }
        return {};
    }

    void Puntos();
    void Leyenda();
    void TitulosEjes();

    const TMapasFactoriales& m_;
    const MapaFactorial& mapa_;
    const VistaFactorial& v_;
    const EstiloFactorial& e_;
    const int L_, T_, R_, B_;
    int mx_ = 0, my_ = 0, ancho_ = 0, alto_ = 0;
    // Pixels per data unit before escalaX and escalaY; 0 when the ranges give no usable scale,
    // which the divisions by it must check.
    double A_ = 0;
    int E_ = 0, marcaE_ = 0;
    double zoomRazon_ = 0;
    DisposicionFactorial d_;
};

void Disposicion::Puntos() {
    // Points out of range are kept at the border only on unzoomed maps; a zoomed view drops them.
    const bool enBorde = m_.Tipo() != TipoMapa::Factorial && v_.verFuera && v_.zoom.estado != 3;
    const bool etiquetas = m_.Tipo() != TipoMapa::Factorial || v_.etiquetas;
    const std::vector<PuntoFactorial>& puntos = m_.Puntos().puntos;
    for (std::size_t i = 0; i < puntos.size(); ++i) {
        const PuntoFactorial& p = puntos[i];
        if (!Visto(p)) continue;
        // The sign flip must match the one in RangoEje, or the points would not fall within the
        // inverted range.
        const double x = p.coordenadas[static_cast<std::size_t>(mapa_.dimX - 1)] * (mapa_.invX ? -1 : 1);
        const double y = p.coordenadas[static_cast<std::size_t>(mapa_.dimY - 1)] * (mapa_.invY ? -1 : 1);
        int P = X(x), Q = Y(y), tam = marcaE_;
        const bool dentro = d_.xmin < x && x < d_.xmax && d_.ymin < y && y < d_.ymax;
        if (!dentro) {
            if (!enBorde) continue;
            // The test is against the whole area but the new place is the frame's edge: with R_ =
            // 1000 and a margin of 50, 1200 moves to 950, while 970 stays in the margin. Half size
            // tells these marks from those in range.
            if (P > R_) P = R_ - mx_;
            if (P < L_) P = L_ + mx_;
            if (Q > B_) Q = B_ - my_;
            if (Q < T_) Q = T_ + my_;
            tam = marcaE_ / 2;
        }
        MarcaFactorial marca = Marca(P, Q, tam, p.serie);
        // Index in the full point list, not in marcas, since skipped points leave gaps; the label
        // carries the same one.
        marca.punto = static_cast<int>(i);
        d_.marcas.push_back(marca);
        if (etiquetas && !m_.EtiquetaOculta(mapa_, i))
            Texto(P + tam + 1, Q - tam - 1, m_.TextoEtiqueta(p), 0, ClaseTextoFactorial::Normal, static_cast<int>(i));
    }
}

void Disposicion::Leyenda() {
    const std::vector<EntradaLeyenda>& l = m_.Puntos().leyenda;
    const int E = marcaE_;
    const int n = static_cast<int>(l.size());
    d_.leyenda = true;
    // Rows are 2E apart: with E = 8 and 3 entries they lie 16, 32 and 48 below the frame's top and
    // the box ends at 64. E is the zoomed mark size, so the legend grows with the marks.
    d_.cajaLeyenda = {R_ - mx_ - (R_ - L_) / 8, T_ + my_ + E, R_ - mx_ - E, T_ + my_ + 2 * E + 2 * E * n};
    const int P = R_ + 2 * E - mx_ - (R_ - L_) / 8;
    int Q = T_ + my_ + 2 * E;
    for (const EntradaLeyenda& entrada : l) {
        d_.marcasLeyenda.push_back(Marca(P, Q, E, entrada.serie));
        d_.textosLeyenda.push_back({P + 2 * E, Q - E, entrada.nombre});
        Q += 2 * E;
    }
}

// The factor charts name their axes at the zero lines, or at the plot's
// left and top edges when zero lies outside.
void Disposicion::TitulosEjes() {
    const bool factorial = m_.Tipo() == TipoMapa::Factorial;
    const std::string letra = factorial ? "C" : "D";
    int G = d_.origenX, K = d_.origenY;
    if (factorial && !DentroAncho(G)) G = L_ + mx_;
    if (factorial && !DentroAlto(K)) K = T_ + my_;
    Texto(R_ - mx_ + 1, K - 5, letra + std::to_string(mapa_.dimX), 0, ClaseTextoFactorial::Eje);
    Texto(G - 10, B_ - my_ - 3, letra + std::to_string(mapa_.dimY), 0, ClaseTextoFactorial::Eje);
}

}  // namespace

DisposicionFactorial DisponerFactorial(const TMapasFactoriales& mapas, int k, const RectanguloLienzo& r, const EstiloFactorial& e) {
    return Disposicion(mapas, k, r, e).Hacer();
}

DisposicionFactorial DisponerValoresPropios(const std::vector<double>& valores, double escalaX, double escalaY,
                                       const RectanguloLienzo& r, const EstiloFactorial& e) {
    DisposicionFactorial d;
    d.tipo = TipoMapa::Factorial;
    d.pantalla = e.pantalla;
    d.fondo = e.fondo;
    d.grosor = e.pantalla ? 1 : 3;
    d.area = r;
    const int w = r.derecha - r.izquierda, h = r.abajo - r.arriba;
    const int mx = Rnd(0.05 * w), my = Rnd(0.05 * h);
    d.marco = {r.izquierda + mx, r.arriba + my, r.derecha - mx, r.abajo - my};
    const int n = static_cast<int>(valores.size());
    if (n == 0) return d;
    // Dividing by n + 1 keeps the first and last columns off the frame's sides: 8 values over 900
    // pixels lie at 100 to 800 when escalaX is 1.
    const double t = static_cast<double>(w - 2 * mx) / (n + 1) * escalaX;
    // The first value sets the full height, so the values are expected in decreasing order; a
    // larger later one would rise above the frame. When it is not positive, u = 0 puts every point
    // on the bottom line and skips the horizontal rules.
    const double primero = valores.front();
    const double u = primero > 0 ? (h - 2 * my) / primero * escalaY : 0.0;
    for (int i = 1; i <= n; ++i) {
        const int x = r.izquierda + mx + Rnd(i * t);
        d.lineas.push_back({x, d.marco.arriba, x, d.marco.abajo, kColorMapaGris});
        d.textos.push_back({x, d.marco.abajo + 2, "C" + std::to_string(i), 1});
    }
    // One rule per whole unit: a first value of 3.4 over 680 pixels gives u = 200 and rules 200,
    // 400 and 600 above the bottom.
    for (int j = 1; u > 0 && j <= static_cast<int>(std::floor(primero)); ++j) {
        const int y = d.marco.abajo - Rnd(j * u);
        d.lineas.push_back({d.marco.izquierda, y, d.marco.derecha, y, kColorMapaGris});
        d.textos.push_back({r.izquierda + mx / 2, y, std::to_string(j), 2});
    }
    const int radio = Rnd(0.004 * (w - 2 * mx));
    const std::int32_t color = e.pantalla ? kColorMapaRojo : kColorMapaPlata;
    for (int i = 1; i <= n; ++i) {
        const PuntoLienzo p{r.izquierda + mx + Rnd(i * t), d.marco.abajo - Rnd(valores[static_cast<std::size_t>(i - 1)] * u)};
        d.poligonal.push_back(p);
        d.marcas.push_back({p.x, p.y, radio, FormaMarca::Circulo, color, color, i - 1});
    }
    return d;
}
