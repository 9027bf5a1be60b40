#include "charts/DibujoGrafico.h"

#include <algorithm>
#include <cmath>

#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoInterno.h"
#include "output/RejillaEspecial.h"
#include "platform/NumberFormat.h"
#include "study/Workspace.h"

namespace dibujo {

namespace {

constexpr int kMaxMarcas = 200;

double PasoBonito(double bruto) {
    const double p = std::pow(10.0, std::floor(std::log10(bruto)));
    const double f = bruto / p;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * p;
}

}  // namespace

std::vector<double> Escala::Marcas() const {
    std::vector<double> v;
    if (!(paso > 0) || !std::isfinite(paso)) return v;
    const double primero = std::ceil(minimo / paso - 1e-9) * paso;
    for (int i = 0; i <= kMaxMarcas; ++i) {
        const double x = primero + i * paso;
        if (x > maximo + paso * 1e-9) break;
        v.push_back(std::fabs(x) < paso * 1e-9 ? 0.0 : x);
    }
    return v;
}

Escala EscalaEje(const EjeGrafico& eje, double dmin, double dmax, bool incluirCero, int marcas) {
    Escala e;
    e.decimales = std::clamp(eje.decimales, 0, 15);
    if (!std::isfinite(dmin) || !std::isfinite(dmax)) dmin = dmax = 0;
    if (incluirCero) {
        dmin = std::min(dmin, 0.0);
        dmax = std::max(dmax, 0.0);
    }
    const bool minFijo = std::isfinite(eje.minimo);
    const bool maxFijo = std::isfinite(eje.maximo);
    double lo = minFijo ? eje.minimo : dmin;
    double hi = maxFijo ? eje.maximo : dmax;
    if (!(hi > lo)) {
        const double v = minFijo ? lo : hi;
        lo = v - 0.5;
        hi = v + 0.5;
    }
    marcas = std::max(marcas, 2);
    double paso = PasoBonito((hi - lo) / marcas);
    if (std::isfinite(eje.paso) && eje.paso > 0 && (hi - lo) / eje.paso <= kMaxMarcas) paso = eje.paso;
    if (!minFijo) lo = std::floor(lo / paso + 1e-9) * paso;
    if (!maxFijo) hi = std::ceil(hi / paso - 1e-9) * paso;
    if (!(hi > lo)) hi = lo + paso;
    e.minimo = lo;
    e.maximo = hi;
    e.paso = paso;
    return e;
}

int Contexto::Px(double screenPixels) const { return std::max(1, Redondear(screenPixels * u)); }

void Contexto::Zona(const RectanguloLienzo& r, int serie) const {
    if (zonas) zonas->push_back({r, serie});
}

void UsarFuente(const Contexto& c, int elemento, std::int32_t color) {
    const FuenteGrafico& f = c.g.Fuentes[static_cast<std::size_t>(std::clamp(elemento, 0, 9))];
    const int tam = f.atributo & 0xFF;
    const double puntos = tam > 0 ? tam : (elemento <= 3 ? 10 : 8);
    std::uint8_t estilo = 0;
    if (f.atributo & kFuenteNegrita) estilo |= kEstiloNegrita;
    if (f.atributo & kFuenteCursiva) estilo |= kEstiloCursiva;
    if (f.atributo & kFuenteSubrayada) estilo |= kEstiloSubrayado;
    const std::string familia = f.familia.empty() ? NombreFamiliaFuente(f.atributo & kMascaraFamilia) : f.familia;
    c.l.Fuente(familia, puntos, estilo, color);
}

std::string TextoNumero(double v, int decimales) { return numfmt::FormatFixed(v, decimales, CurrentWorkspace().Regional.decimal); }

void EstiloSerie(const Contexto& c, int s) {
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({c.g.ColorSerie(s), c.g.TramaSerie(s), 0xFFFFFF, false});
}

std::int32_t Oscurecer(std::int32_t color, double factor) {
    const std::uint32_t rgb = ColorRgb(color);
    const auto canal = [&](int desp) { return static_cast<std::uint32_t>(((rgb >> desp) & 0xFF) * factor) & 0xFF; };
    // Back to the program's colour value: red in the low byte.
    return static_cast<std::int32_t>(canal(16) | (canal(8) << 8) | (canal(0) << 16));
}

int Redondear(double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e8, 1.0e8))); }

RectanguloLienzo Rect(double x1, double y1, double x2, double y2) {
    return {Redondear(std::min(x1, x2)), Redondear(std::min(y1, y2)), Redondear(std::max(x1, x2)), Redondear(std::max(y1, y2))};
}

}  // namespace dibujo

namespace {

using namespace dibujo;

bool EsCircular(int galeria) { return galeria == kGalTarta || galeria == kGalDonut; }

// One entry of a legend box: a colour mark (unless -1) and a text.
struct Entrada {
    std::string texto;
    int indice = 0;
    bool marca = true;
};

std::vector<Entrada> EntradasCuadro(const ChartModel& g, int cuadro) {
    std::vector<Entrada> e;
    if (cuadro == 0) {
        const int n = EsCircular(g.Gallery) ? std::min(g.NSeries(), 1) : g.NSeries();
        for (int s = 0; s < n; ++s) e.push_back({g.LeyendaSerie(s), s, !EsCircular(g.Gallery)});
    } else {
        for (int p = 0; p < g.NValues(); ++p) e.push_back({g.LeyendaPunto(p), p, EsCircular(g.Gallery)});
    }
    return e;
}

// Draws a legend box at its side of r and takes its room out of r.
void DibujarCuadro(const Contexto& c, int cuadro, RectanguloLienzo& r) {
    const CuadroLeyenda& caja = c.g.Leyendas[static_cast<std::size_t>(cuadro)];
    const std::vector<Entrada> entradas = EntradasCuadro(c.g, cuadro);
    if (entradas.empty()) return;
    UsarFuente(c, 7, 0);
    const int alto = c.l.AltoTexto();
    const int marca = alto * 2 / 3;
    const int hueco = c.Px(4);
    int anchoMax = 0;
    for (const Entrada& e : entradas) anchoMax = std::max(anchoMax, c.l.AnchoTexto(e.texto));
    const int anchoEntrada = anchoMax + marca + 3 * hueco;
    const int lado = caja.posicion & 0xFF;
    const int ancho = r.derecha - r.izquierda;
    const int altoR = r.abajo - r.arriba;
    const bool horizontal = lado == 0 || lado == 3;
    const int porFila = horizontal ? std::clamp((ancho - 2 * hueco) / std::max(anchoEntrada, 1), 1, static_cast<int>(entradas.size())) : 1;
    const int filas = (static_cast<int>(entradas.size()) + porFila - 1) / porFila;
    const int anchoCaja = std::min(ancho, horizontal ? porFila * anchoEntrada + 2 * hueco : anchoEntrada + 2 * hueco);
    const int altoCaja = std::min(altoR, filas * (alto + hueco) + hueco);
    RectanguloLienzo caj;
    switch (lado) {
        case 0: caj = {r.izquierda + (ancho - anchoCaja) / 2, r.arriba, 0, r.arriba + altoCaja}; r.arriba += altoCaja + hueco; break;
        case 3: caj = {r.izquierda + (ancho - anchoCaja) / 2, r.abajo - altoCaja, 0, r.abajo}; r.abajo -= altoCaja + hueco; break;
        case 1: caj = {r.izquierda, r.arriba + (altoR - altoCaja) / 2, r.izquierda + anchoCaja, 0}; r.izquierda += anchoCaja + hueco; break;
        case 4: caj = {r.derecha - anchoCaja, r.arriba, r.derecha, r.arriba + altoCaja}; break;
        case 5: caj = {r.izquierda, r.abajo - altoCaja, r.izquierda + anchoCaja, r.abajo}; break;
        default: caj = {r.derecha - anchoCaja, r.arriba + (altoR - altoCaja) / 2, r.derecha, 0}; r.derecha -= anchoCaja + hueco; break;
    }
    if (horizontal) caj.derecha = caj.izquierda + anchoCaja;
    else if (lado == 1 || lado == 2 || lado > 5) caj.abajo = caj.arriba + altoCaja;
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({caja.fondo, 0, 0xFFFFFF, false});
    c.l.Caja(caj);
    UsarFuente(c, 7, 0);
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        const int fila = static_cast<int>(i) / porFila;
        const int col = static_cast<int>(i) % porFila;
        const int x = caj.izquierda + hueco + col * anchoEntrada;
        const int y = caj.arriba + hueco + fila * (alto + hueco);
        if (y + alto > caj.abajo) break;
        const RectanguloLienzo m{x, y + (alto - marca) / 2, x + marca, y + (alto - marca) / 2 + marca};
        if (entradas[i].marca) {
            EstiloSerie(c, entradas[i].indice);
            c.l.Caja(m);
        }
        c.l.Texto({x + marca + hueco, y, x + anchoEntrada, y + alto}, entradas[i].texto, 0, true);
        if (cuadro == 0 || EsCircular(c.g.Gallery)) c.Zona({x, y, x + anchoEntrada, y + alto}, entradas[i].indice);
    }
}

// Draws title t at its side of r and takes its room out of r.
void DibujarTitulo(const Contexto& c, int t, RectanguloLienzo& r) {
    const TituloGrafico& titulo = c.g.Titulos[static_cast<std::size_t>(t)];
    if (titulo.texto.empty()) return;
    UsarFuente(c, t, titulo.color);
    const int alto = c.l.AltoTexto();
    const int ancho = c.l.AnchoTexto(titulo.texto);
    const int hueco = c.Px(3);
    switch (t) {
        case 2: c.l.Texto({r.izquierda, r.arriba, r.derecha, r.arriba + alto}, titulo.texto, 1, true); r.arriba += alto + hueco; break;
        case 3: c.l.Texto({r.izquierda, r.abajo - alto, r.derecha, r.abajo}, titulo.texto, 1, true); r.abajo -= alto + hueco; break;
        case 0:
            c.l.TextoGirado(r.izquierda, (r.arriba + r.abajo + ancho) / 2, titulo.texto, 90);
            r.izquierda += alto + hueco;
            break;
        default:
            c.l.TextoGirado(r.derecha, (r.arriba + r.abajo - ancho) / 2, titulo.texto, -90);
            r.derecha -= alto + hueco;
            break;
    }
}

}  // namespace

void DibujarGrafico(const ChartModel& g, LienzoGrafico& lienzo, const RectanguloLienzo& r, std::vector<ZonaSerie>* zonas) {
    if (r.derecha - r.izquierda <= 0 || r.abajo - r.arriba <= 0) return;
    Contexto c{g, lienzo, zonas, std::max(1.0, lienzo.Resolucion() / 96.0)};
    lienzo.Recortar(r);
    lienzo.Rellenar(r, g.RGBBk);
    if (g.Border) lienzo.Contorno(r, 0);
    const int margen = c.Px(6);
    RectanguloLienzo resto{r.izquierda + margen, r.arriba + margen, r.derecha - margen, r.abajo - margen};
    for (int t : {2, 3, 0, 1}) DibujarTitulo(c, t, resto);
    if (g.Leyendas[0].visible && g.SerLegBox) DibujarCuadro(c, 0, resto);
    if (g.Leyendas[1].visible && g.LegendBox) DibujarCuadro(c, 1, resto);
    if (resto.derecha - resto.izquierda > 4 && resto.abajo - resto.arriba > 4 && g.NSeries() > 0 && g.NValues() > 0) {
        switch (g.Gallery) {
            case kGalTarta:
            case kGalDonut: DibujarCircular(c, resto); break;
            case kGalPolar: DibujarPolar(c, resto); break;
            case kGalSuperficie:
            case kGalContorno: DibujarMalla(c, resto); break;
            default: DibujarCartesiano(c, resto); break;
        }
    }
    lienzo.QuitarRecorte();
}

int SerieEn(const std::vector<ZonaSerie>& zonas, int x, int y) {
    for (auto it = zonas.rbegin(); it != zonas.rend(); ++it)
        if (x >= it->r.izquierda && x < it->r.derecha && y >= it->r.arriba && y < it->r.abajo) return it->serie;
    return -1;
}
