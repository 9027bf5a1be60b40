/*
 * Draws a scatter of points onto a canvas, on screen or on a printed page, and keeps the view
 * settings that shape it. CalcularLimites must run before Dibujar can place points, because the
 * bounds start inverted. Dibujar turns bounds, scales and shifts into one pixel factor and the
 * pixel position of the value 0, from which the axis labels, red lines and points follow. Printing
 * gets a box and magnification from CajaImpresionXY and runs the same Dibujar on the device's
 * canvas.
 */
#include "charts/GraficoXY.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "model/TypeCodes.h"
#include "study/Estudi.h"
#include "study/EstudioActual.h"

namespace {

constexpr double kSinLimite = 1.0E300;
constexpr int kDivisiones = 10;
constexpr double kPosicionesPorEscala = 25.0;

int Cercano(double v) { return static_cast<int>(std::nearbyint(v)); }

// A value that an int holds with room to add the margins.
bool Representable(double v) { return std::isfinite(v) && std::fabs(v) < 1.0E9; }

// The text's characters one by one (a UTF-8 sequence stays whole).
std::vector<std::string> Caracteres(const std::string& texto) {
    std::vector<std::string> caracteres;
    for (std::size_t i = 0; i < texto.size();) {
        // Starting at 1 keeps the loop moving even on a stray continuation byte; bytes of the form
        // 10xxxxxx are then added to the character they belong to.
        std::size_t n = 1;
        while (i + n < texto.size() && (static_cast<unsigned char>(texto[i + n]) & 0xC0) == 0x80) ++n;
        caracteres.push_back(texto.substr(i, n));
        i += n;
    }
    return caracteres;
}

// A span of 0 to 100 becomes -5 to 105; a span of zero stays zero.
void Ampliar(double& minimo, double& maximo) {
    const double d = std::fabs(maximo - minimo) / 20.0;
    minimo -= d;
    maximo += d;
}

// What one drawing places: margins, plot size, factor and shown spans.
struct Marco {
    int MX, MY, O, S, P, PW, PH;
    // F is pixels per data unit, RX and RY the data spans that the plot shows. AX and AY are the
    // pixel position of the value 0 inside the plot, AY counted down from its top, and either may
    // lie outside it.
    double F = 0, RX = 0, RY = 0;
    int AX = 0, AY = 0;
};

}  // namespace

EstiloGraficoXY EstiloGraficoXYEstudio() {
    const TPropietats& o = EstudioActual().Opciones;
    EstiloGraficoXY e;
    e.fondo = o.ColorFon;
    e.colores = o.ColorSer;
    e.fuente = o.FontNom;
    e.tamFuente = o.FontTam;
    return e;
}

GraficoXY::GraficoXY(std::string titulo, std::string tituloX, std::string tituloY, PuntosGraficoXY puntos)
    : titulo_(std::move(titulo)), tituloX_(std::move(tituloX)), tituloY_(std::move(tituloY)),
      puntos_(std::move(puntos)) {}

void GraficoXY::CalcularLimites() {
    minX_ = minY_ = kSinLimite;
    maxX_ = maxY_ = -kSinLimite;
    for (std::size_t i = 0; i < puntos_.Num(); ++i) {
        const double x = puntos_.x[i];
        const double y = puntos_.y[i];
        if (x > maxX_) maxX_ = x;
        if (!(x >= minX_)) minX_ = x;
        if (y > maxY_) maxY_ = y;
        if (!(y >= minY_)) minY_ = y;
    }
    // Without points the bounds stay inverted at 1E300, which Barra recognises as not
    // representable.
    if (puntos_.Num() == 0) return;
    Ampliar(minX_, maxX_);
    Ampliar(minY_, maxY_);
    // Only two zero spans need help, since they would leave Dibujar dividing by zero. If just one
    // is zero, the factor comes from the other axis.
    if (maxX_ == minX_ && maxY_ == minY_) {
        minX_ -= 0.5;
        maxX_ += 0.5;
        minY_ -= 0.5;
        maxY_ += 0.5;
    }
}

void GraficoXY::Dibujar(LienzoGrafico& l, const RectanguloLienzo& r, double m, const EstiloGraficoXY& e) const {
    Marco k{Cercano(40 * m), Cercano(20 * m), Cercano(10 * m), Cercano(2 * m), Cercano(3 * m), 0, 0};
    k.PW = r.derecha - r.izquierda - 2 * k.MX;
    k.PH = r.abajo - r.arriba - 2 * k.MY;
    const int L = r.izquierda;
    const int T = r.arriba;
    l.Fuente(e.fuente, e.tamFuente, 0, kNegroXY);
    l.Pluma({e.fondo, 1});
    l.Relleno({e.fondo});
    l.Caja({L, T, L + k.PW + 2 * k.MX, T + k.PH + 2 * k.MY});
    // The background is already painted here, so a box too small for its margins still comes out
    // filled.
    if (k.PW <= 0 || k.PH <= 0) return;

    const bool conPuntos = puntos_.Num() > 0;
    if (conPuntos) {
        k.RX = (maxX_ - minX_) * escalaX_;
        k.RY = (maxY_ - minY_) * escalaY_;
        // The axis with the larger data span fills its side, and the other span follows from the
        // pixels left. In a plot of 320 x 200, spans of 20 and 10 give F = 16, and RY grows to 200
        // / 16 = 12.5.
        if (k.RY >= k.RX) {
            k.F = k.PH / k.RY;
            k.RX = k.PW / k.F;
        } else {
            k.F = k.PW / k.RX;
            k.RY = k.PH / k.F;
        }
        const double ax = (despX_ - minX_) * k.F;
        const double ay = (despY_ - minY_) * k.F;
        // A scale of 0 makes F infinite, and bounds never calculated make it negative; both stop
        // here, before any conversion to int, with only the background drawn.
        if (!Representable(ax) || !Representable(ay) || !(k.F > 0)) return;
        k.AX = Cercano(ax);
        k.AY = k.PH - Cercano(ay);
    }

    if (!tituloX_.empty()) l.TextoEn(L + k.MX + (k.PW - l.AnchoTexto(tituloX_)) / 2, T + k.S, tituloX_);
    if (!tituloY_.empty()) {
        const std::vector<std::string> letras = Caracteres(tituloY_);
        const double n = static_cast<double>(letras.size());
        for (std::size_t i = 0; i < letras.size(); ++i) {
            const double kk = static_cast<double>(i + 1);
            // The letters stand 12 pixels apart, times m, as a block centred on the plot's height:
            // four letters in a height of 200 at m = 1 go to 88, 100, 112 and 124 below the plot's
            // top.
            l.TextoEn(L + k.MX + k.O + k.PW, T + k.MY + Cercano((k.PH - 12 * n * m) / 2 + 12 * kk * m), letras[i]);
        }
    }
    l.Pluma({kNegroXY, 1});
    l.Relleno({e.fondo});
    l.Caja({L + k.MX, T + k.MY, L + k.MX + k.PW, T + k.MY + k.PH});

    if (cotas_ && conPuntos) {
        const std::string separador = TInfo::SeparadorDecimal();
        l.Relleno({e.fondo, 0, e.fondo, true});
        // The far end gets no label. With minX_ = -5, a span of 110 and no shift the labels run
        // -5, 6, 17 and so on to 94.
        for (int i = 0; i < kDivisiones; ++i)
            l.TextoEn(L + k.MX + (i * k.PW / kDivisiones) - k.O, T + k.MY + k.S + k.PH,
                      CotaGraficoXY(minX_ - despX_ + i * k.RX / kDivisiones, separador));
        for (int i = 0; i < kDivisiones; ++i)
            l.TextoEn(L + k.S, T + k.MY + ((kDivisiones - i) * k.PH / kDivisiones) - k.O,
                      CotaGraficoXY(minY_ - despY_ + i * k.RY / kDivisiones, separador));
    }
    if (rejilla_) {
        for (int i = 1; i < kDivisiones; ++i) {
            // Multiplying before dividing matches the rounding of the label positions: for a width
            // of 325 the third line is at 97, not 96.
            const int x = L + k.MX + (i * k.PW / kDivisiones);
            l.Linea(x, T + k.MY, x, T + k.MY + k.PH, 1, kPlataXY);
        }
        for (int i = 1; i < kDivisiones; ++i) {
            const int y = T + k.MY + (i * k.PH / kDivisiones);
            l.Linea(L + k.MX, y, L + k.MX + k.PW, y, 1, kPlataXY);
        }
    }
    if (!conPuntos) return;
    if (k.AY > 0 && k.AY < k.PH) l.Linea(L + k.MX, T + k.MY + k.AY, L + k.MX + k.PW, T + k.MY + k.AY, 1, kRojoXY);
    if (k.AX > 0 && k.AX < k.PW) l.Linea(L + k.MX + k.AX, T + k.MY, L + k.MX + k.AX, T + k.MY + k.PH, 1, kRojoXY);

    l.Pluma({kNegroXY, 1});
    l.Fuente(e.fuente, e.tamFuente, 0, kNegroXY);
    std::size_t color = 0;
    const std::string* grupo = nullptr;
    for (std::size_t i = 0; i < puntos_.Num(); ++i) {
        // Only the previous row's key is compared, so the keys A, B, A take three colours. The
        // test stands before the skips below, so a group's colour does not depend on which points
        // are visible.
        if (!grupo || puntos_.grupos[i] != *grupo) {
            grupo = &puntos_.grupos[i];
            // Runs 1 to 12 and back to 1; the index into the colours is one less.
            color = color % e.colores.size() + 1;
        }
        const double fx = puntos_.x[i] * k.F + k.AX;
        const double fy = k.AY - puntos_.y[i] * k.F;
        // Checked before rounding, because converting a double too large for an int is undefined.
        if (!Representable(fx) || !Representable(fy)) continue;
        int px = Cercano(fx) + k.MX;
        const int py = Cercano(fy) + k.MY;
        if (px < k.MX || px > k.MX + k.PW || py < k.MY || py > k.MY + k.PH) continue;
        l.Relleno({e.colores[color - 1]});
        l.Elipse({L + px - k.P, T + py - k.P, L + px + k.P, T + py + k.P});
        if (modoEtiquetas_ == kSinEtiquetasXY) continue;
        l.Relleno({e.fondo, 0, e.fondo, true});
        const std::string& etiqueta = modoEtiquetas_ == kEtiquetasLargasXY ? puntos_.largas[i] : puntos_.cortas[i];
        const int ancho = l.AnchoTexto(etiqueta);
        if (ancho + px > k.PW) px = k.MX + k.PW - ancho;
        l.TextoEn(L + px + k.P, T + py - k.P, etiqueta);
    }
}

void GraficoXY::SiguienteModoEtiquetas() {
    modoEtiquetas_ = modoEtiquetas_ == kEtiquetasLargasXY   ? kEtiquetasCortasXY
                     : modoEtiquetas_ == kEtiquetasCortasXY ? kSinEtiquetasXY
                                                            : kEtiquetasLargasXY;
}

int GraficoXY::PosicionEscalaX() const { return Cercano(escalaX_ * kPosicionesPorEscala); }
int GraficoXY::PosicionEscalaY() const { return Cercano(escalaY_ * kPosicionesPorEscala); }

// The inverse of PosicionEscalaX and PosicionEscalaY: position 50 gives scale 2, which doubles the
// span asked for. Positions 1 to 100 cover scales 0.04 to 4.
void GraficoXY::FijarEscalas(int posicionX, int posicionY) {
    escalaX_ = posicionX / kPosicionesPorEscala;
    escalaY_ = posicionY / kPosicionesPorEscala;
}

namespace {

// Bounds of -5 and 105 give a bar from -16 to 94 with ticks every 11. The tick spacing rounds to 0
// for spans under 5, and a chart without points gets a bar of zeros.
BarraDesplazamientoXY Barra(double minimo, double maximo, int desplazamiento) {
    BarraDesplazamientoXY b;
    const double d = maximo - minimo;
    if (!Representable(minimo) || !Representable(maximo)) return b;
    b.maximo = Cercano(maximo - d * 0.1);
    b.minimo = Cercano(minimo - d * 0.1);
    b.marcas = Cercano(d * 0.1);
    b.posicion = -desplazamiento;
    return b;
}

}  // namespace

BarraDesplazamientoXY GraficoXY::BarraX() const { return Barra(minX_, maxX_, despX_); }
BarraDesplazamientoXY GraficoXY::BarraY() const { return Barra(minY_, maxY_, despY_); }

// Dibujar starts the view at minX_ - despX_, so position 7 is stored as -7 and the left edge moves
// 7 units up the axis.
void GraficoXY::FijarDesplazamientos(int posicionX, int posicionY) {
    despX_ = -posicionX;
    despY_ = -posicionY;
}

std::string CotaGraficoXY(double v, const std::string& separador) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%2.1f", v);
    std::string s(texto);
    const std::size_t punto = s.find('.');
    if (punto != std::string::npos) s.replace(punto, 1, separador);
    return s;
}

bool CajaImpresionXY(int anchoPagina, int altoPagina, int anchoCaja, int altoCaja, RectanguloLienzo& r, double& m) {
    if (anchoCaja <= 0 || altoCaja <= 0 || anchoPagina <= 0 || altoPagina <= 0) return false;
    r.izquierda = Cercano(anchoPagina * 0.05);
    r.arriba = Cercano(altoPagina * 0.05);
    const auto largo = [](int a, int b, int c) {
        // The product is formed in long long because two large pixel sizes can overflow an int.
        return static_cast<int>(static_cast<long long>(a) * b / c);
    };
    // A page of 1000 x 1400 and a screen box of 500 x 400 give left 50, top 70, right 900 and
    // bottom 720 + 70 = 790, so m = 850 / 500 = 1.7.
    if (anchoPagina <= altoPagina) {
        r.derecha = Cercano(anchoPagina * 0.9);
        r.abajo = largo(r.derecha, altoCaja, anchoCaja) + r.arriba;
        if (r.abajo > altoPagina * 0.9) r.abajo = Cercano(altoPagina * 0.9);
    } else {
        r.abajo = Cercano(altoPagina * 0.9);
        r.derecha = largo(r.abajo, anchoCaja, altoCaja) + r.izquierda;
        if (r.derecha > anchoPagina * 0.9) r.derecha = Cercano(anchoPagina * 0.9);
    }
    m = static_cast<double>(r.derecha - r.izquierda) / anchoCaja;
    return true;
}

bool ImprimirGraficoXY(const GraficoXY& g, DispositivoGrafico& d, int anchoCaja, int altoCaja,
                       const EstiloGraficoXY& estilo, const std::string& tituloTrabajo) {
    RectanguloLienzo r;
    double m = 1.0;
    // The box is settled before Comenzar, so an empty one starts no print job.
    if (!CajaImpresionXY(d.PageWidth(), d.PageHeight(), anchoCaja, altoCaja, r, m)) return false;
    if (!d.Comenzar(tituloTrabajo)) return false;
    LienzoGrafico& l = d.Lienzo();
    // Set before AnchoTexto so that the title is centred by its larger size; Dibujar then selects
    // the normal font itself.
    l.Fuente(estilo.fuente, estilo.tamFuente + 3, 0, kNegroXY);
    l.TextoEn((d.PageWidth() - l.AnchoTexto(g.Titulo())) / 2, Cercano(d.PageHeight() * 0.01), g.Titulo());
    g.Dibujar(l, r, m, estilo);
    return d.Terminar();
}
