/*
 * Draws a whole chart into a rectangle and holds the helpers the galleries share. DibujarGrafico
 * passes one shrinking rectangle along: titles, legend boxes and notices each take their room from
 * it, and the gallery gets what is left. The gallery answers its frame, and only then are the
 * legends painted, over the plot. A Contexto carries the model, canvas, zone list and pixel factor
 * through all steps. The canvas keeps the current font, so UsarFuente must come before text is
 * measured or drawn.
 */
#include "charts/DibujoGrafico.h"

#include <algorithm>
#include <cmath>

#include "charts/ConfiguracionGrafico.h"
#include "charts/DibujoGraficoInterno.h"
#include "charts/LeyendasGrafico.h"
#include "charts/PaletaGrafico.h"
#include "output/RejillaEspecial.h"
#include "platform/NumberFormat.h"
#include "shell/Traduccion.h"
#include "study/Workspace.h"

namespace dibujo {

// Never below 1, so thin gaps and lines survive rounding. At 300 dots per inch u is 3.125, and 3
// screen pixels become 9.
int Contexto::Px(double screenPixels) const { return std::max(1, Redondear(screenPixels * u)); }

void Contexto::Zona(const RectanguloLienzo& r, int serie) const {
    // Zones are added in drawing order, which SerieEn relies on when it searches from the end.
    if (zonas) zonas->push_back({r, serie});
}

void UsarFuente(const Contexto& c, int elemento, std::int32_t color) {
    const FuenteGrafico& f = c.g.Fuentes[static_cast<std::size_t>(std::clamp(elemento, 0, 9))];
    const int tam = f.atributo & 0xFF;
    // A size byte of 0 means the default: 10 points for the four titles (elements 0 to 3), 8 for
    // the rest.
    const double puntos = tam > 0 ? tam : (elemento <= 3 ? 10 : 8);
    std::uint8_t estilo = 0;
    if (f.atributo & kFuenteNegrita) estilo |= kEstiloNegrita;
    if (f.atributo & kFuenteCursiva) estilo |= kEstiloCursiva;
    if (f.atributo & kFuenteSubrayada) estilo |= kEstiloSubrayado;
    // A family name set on the element wins over the family code packed in the attribute.
    const std::string familia = f.familia.empty() ? NombreFamiliaFuente(f.atributo & kMascaraFamilia) : f.familia;
    c.l.Fuente(familia, puntos, estilo, color);
}

std::string TextoNumero(double v, int decimales) { return numfmt::FormatFixed(v, decimales, CurrentWorkspace().Regional.decimal); }

// Measures with the font now on the canvas, so set that font first. Text that fits comes back
// untouched; otherwise one character at a time is dropped until the rest fits with the ellipsis.
// The ellipsis alone is the last try, and when even that is too wide the result is empty.
std::string Ajustado(const Contexto& c, const std::string& texto, int ancho) {
    if (c.l.AnchoTexto(texto) <= ancho) return texto;
    std::string corto = texto;
    while (!corto.empty()) {
        // Drop the last UTF-8 character: its continuation bytes, then its lead byte.
        while (!corto.empty() && (static_cast<unsigned char>(corto.back()) & 0xC0) == 0x80) corto.pop_back();
        if (!corto.empty()) corto.pop_back();
        if (c.l.AnchoTexto(corto + "…") <= ancho) return corto + "…";
    }
    return {};
}

void EstiloSerie(const Contexto& c, int s) {
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({c.g.ColorSerie(s), c.g.TramaSerie(s), 0xFFFFFF, false});
}

void EstiloPunto(const Contexto& c, int p) {
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    // The point's number is used as a series number to pick the pattern, so neighbouring slices
    // can differ in pattern as well as in colour.
    c.l.Relleno({c.g.ColorPunto(p), c.g.TramaSerie(p), 0xFFFFFF, false});
}

// Scales each channel and cuts off the fraction: 0x2020D0 at 0.5 gives 0x101068. Keep factor
// between 0 and 1, as a larger one can push a channel past 255 and the mask would then wrap it.
std::int32_t Oscurecer(std::int32_t color, double factor) {
    const std::uint32_t rgb = ColorRgb(color);
    const auto canal = [&](int desp) { return static_cast<std::uint32_t>(((rgb >> desp) & 0xFF) * factor) & 0xFF; };
    // Back to the program's colour value: red in the low byte.
    return static_cast<std::int32_t>(canal(16) | (canal(8) << 8) | (canal(0) << 16));
}

// The clamp keeps huge or infinite coordinates within int before the conversion. Halves go away
// from zero: 2.5 gives 3 and -2.5 gives -3.
int Redondear(double v) { return static_cast<int>(std::lround(std::clamp(v, -1.0e8, 1.0e8))); }

// Sorts the corners, so a caller may give them in any order, for example for a bar that runs
// downwards from its baseline.
RectanguloLienzo Rect(double x1, double y1, double x2, double y2) {
    return {Redondear(std::min(x1, x2)), Redondear(std::min(y1, y2)), Redondear(std::max(x1, x2)), Redondear(std::max(y1, y2))};
}

bool ColoreaPuntos(int galeria) { return galeria == kGalTarta || galeria == kGalDonut; }

bool EsMalla(int galeria) { return galeria == kGalSuperficie || galeria == kGalContorno; }

std::int32_t ColorAcumulado(const ChartModel& g) {
    constexpr std::int32_t kCasiNegro = 0x202020;
    constexpr std::int32_t kRojo = 0x2020D0;
    // Near black is the normal colour; when it stands out too little against the first series
    // (contrast under 2.5), the line turns red.
    return ContrasteColores(g.ColorSerie(0), kCasiNegro) < 2.5 ? kRojo : kCasiNegro;
}

std::vector<std::string> AvisosGrafico(const ChartModel& g) {
    std::vector<std::string> avisos;
    bool alguno = false;
    for (int s = 0; s < g.NSeries() && !alguno; ++s)
        for (int j = 0; j < g.NValues() && !alguno; ++j) alguno = ValorDibujable(g.Valor(s, j));
    // With nothing to draw, this one notice replaces the others; a chart with no series or no
    // points gets none at all.
    if (!alguno) {
        if (g.NSeries() > 0 && g.NValues() > 0) avisos.push_back(Traducir("No hay valores que representar"));
        return avisos;
    }
    if (!ColoreaPuntos(g.Gallery)) return avisos;
    std::string negativos;
    std::string vacias;
    for (int s = 0; s < g.NSeries(); ++s) {
        double total = 0;
        for (int j = 0; j < g.NValues(); ++j) {
            const double v = g.Valor(s, j);
            if (!ValorDibujable(v)) continue;
            if (v > 0) total += v;
            // Zero is neither summed nor listed. Values 5, -2 and 0 give a total of 5 and name
            // only the point of -2.
            if (v >= 0) continue;
            if (!negativos.empty()) negativos += "; ";
            negativos += g.NSeries() > 1 ? g.LeyendaSerie(s) + " - " + g.LeyendaPunto(j) : g.LeyendaPunto(j);
        }
        // A series holding only -1 and 0 has a total of 0, so it is named here besides its
        // negative point in the other list.
        if (total > 0) continue;
        if (!vacias.empty()) vacias += "; ";
        vacias += g.LeyendaSerie(s);
    }
    if (!negativos.empty()) avisos.push_back(Traducir("Valores negativos no representados:") + " " + negativos);
    if (!vacias.empty()) avisos.push_back(Traducir("Series sin valores positivos:") + " " + vacias);
    return avisos;
}

}  // namespace dibujo

namespace {

using namespace dibujo;

// Draws title t at side lado (0 left, 1 right, 2 top, 3 bottom) of r and takes its room out of r.
void DibujarTitulo(const Contexto& c, int t, int lado, RectanguloLienzo& r) {
    const TituloGrafico& titulo = c.g.Titulos[static_cast<std::size_t>(t)];
    // An empty title takes no room, so the plot grows into its place.
    if (titulo.texto.empty()) return;
    UsarFuente(c, t, titulo.color);
    const int alto = c.l.AltoTexto();
    const int hueco = c.Px(3);
    const bool vertical = lado == 0 || lado == 1;
    const std::string texto = Ajustado(c, titulo.texto, vertical ? r.abajo - r.arriba : r.derecha - r.izquierda);
    const int ancho = c.l.AnchoTexto(texto);
    switch (lado) {
        case 2: c.l.Texto({r.izquierda, r.arriba, r.derecha, r.arriba + alto}, texto, 1, true); r.arriba += alto + hueco; break;
        case 3: c.l.Texto({r.izquierda, r.abajo - alto, r.derecha, r.abajo}, texto, 1, true); r.abajo -= alto + hueco; break;
        case 0:
            // Text turned 90 degrees runs upwards from its start. Between 0 and 400 a text 100
            // long starts at 250 and ends at 150, centred on 200; the right-hand title starts at
            // 150 and runs down.
            c.l.TextoGirado(r.izquierda, (r.arriba + r.abajo + ancho) / 2, texto, 90);
            r.izquierda += alto + hueco;
            break;
        default:
            c.l.TextoGirado(r.derecha, (r.arriba + r.abajo - ancho) / 2, texto, -90);
            r.derecha -= alto + hueco;
            break;
    }
}

// The notices in lines at the bottom of r, whose room they take.
void DibujarAvisos(const Contexto& c, const std::vector<std::string>& avisos, RectanguloLienzo& r) {
    UsarFuente(c, 7, 0x000080);
    const int alto = c.l.AltoTexto();
    // Goes from the last notice to the first because lines stack upwards, which leaves them in
    // reading order. It stops once three text lines or less remain, so the plot keeps some height
    // and the first notices are the ones dropped.
    for (auto it = avisos.rbegin(); it != avisos.rend() && r.abajo - r.arriba > 3 * alto; ++it) {
        c.l.Texto({r.izquierda, r.abajo - alto, r.derecha, r.abajo}, Ajustado(c, *it, r.derecha - r.izquierda), 0, true);
        r.abajo -= alto + c.Px(2);
    }
}

RectanguloLienzo DibujarGaleria(const Contexto& c, const RectanguloLienzo& r) {
    switch (c.g.Gallery) {
        case kGalTarta:
        case kGalDonut: return DibujarCircular(c, r);
        case kGalPolar: return DibujarPolar(c, r);
        case kGalSuperficie:
        case kGalContorno: return DibujarMalla(c, r);
        default: return DibujarCartesiano(c, r);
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
    // Horizontal bars run their values along the bottom, their categories down the left.
    const bool tumbado = g.Gallery == kGalBarrasHorizontales;
    // The order sets the layout: top and bottom titles span the full width, and the side titles
    // are then centred in the height that remains.
    DibujarTitulo(c, 2, 2, resto);
    DibujarTitulo(c, tumbado ? 0 : 3, 3, resto);
    DibujarTitulo(c, tumbado ? 3 : 0, 0, resto);
    DibujarTitulo(c, 1, 1, resto);
    std::vector<CuadroColocado> cuadros;
    for (int k = 0; k < 2; ++k) {
        const bool visible = g.Leyendas[static_cast<std::size_t>(k)].visible && (k == 0 ? g.SerLegBox : g.LegendBox);
        CuadroColocado cuadro;
        // Here a box is only placed and, if docked, takes its room from resto; painting waits
        // until the plot's frame is known.
        if (visible && ColocarCuadro(c, k, resto, cuadro)) cuadros.push_back(std::move(cuadro));
    }
    DibujarAvisos(c, AvisosGrafico(g), resto);
    // Stands in for the plot's frame when no gallery is drawn, so the legends below still have a
    // rectangle to go by.
    RectanguloLienzo marco = resto;
    if (resto.derecha - resto.izquierda > 4 && resto.abajo - resto.arriba > 4 && g.NSeries() > 0 && g.NValues() > 0) {
        marco = DibujarGaleria(c, resto);
        // The legends may lie outside the plot, so the clip has to be the whole rectangle again,
        // whatever the gallery left set.
        lienzo.Recortar(r);
    }
    for (CuadroColocado& cuadro : cuadros) PintarCuadro(c, cuadro, marco);
    lienzo.QuitarRecorte();
}

int SerieEn(const std::vector<ZonaSerie>& zonas, int x, int y) {
    // Right and bottom edges are excluded, so touching zones do not share a pixel: with zones 10
    // to 20 and 20 to 30, x = 20 belongs to the second.
    for (auto it = zonas.rbegin(); it != zonas.rend(); ++it)
        if (x >= it->r.izquierda && x < it->r.derecha && y >= it->r.arriba && y < it->r.abajo) return it->serie;
    return -1;
}
