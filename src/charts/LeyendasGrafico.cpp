/*
 * Builds the entries of a chart's legend boxes, reserves room for each box and paints it.
 * ColocarCuadro asks EntradasLeyenda for the entries, fits them into rows and columns and cuts a
 * docked box's strip out of the caller's rectangle, so the order of calls decides which box lies
 * further out. The result travels in a CuadroColocado to PintarCuadro, which needs the final plot
 * frame because floating boxes get their position only there.
 */
#include "charts/LeyendasGrafico.h"

#include <algorithm>

#include "shell/Traduccion.h"

namespace dibujo {

namespace {

std::vector<EntradaLeyenda> Series(const ChartModel& g, int desde, int hasta, int salto) {
    std::vector<EntradaLeyenda> e;
    for (int s = desde; s < std::min(hasta, g.NSeries()); s += salto)
        e.push_back({g.LeyendaSerie(s), g.ColorSerie(s), g.TramaSerie(s), false, s});
    return e;
}

// Lists the highest band first: limits 0, 10 and 20 give 10 to 20, then 0 to 10. An empty list of
// limits makes n = -1 and yields no entries.
std::vector<EntradaLeyenda> Bandas(const ChartModel& g) {
    const std::vector<double> b = BandasMalla(g);
    const int n = static_cast<int>(b.size()) - 1;
    const int d = std::clamp(g.Ejes[0].decimales, 0, 15);
    std::vector<EntradaLeyenda> e;
    for (int k = n - 1; k >= 0; --k) {
        const auto i = static_cast<std::size_t>(k);
        e.push_back({TextoNumero(b[i], d) + " – " + TextoNumero(b[i + 1], d), ColorBanda(k, n), 0, false, -1});
    }
    return e;
}

}  // namespace

std::vector<EntradaLeyenda> EntradasLeyenda(const ChartModel& g, int cuadro) {
    if (ColoreaPuntos(g.Gallery)) {
        // The points once: in their own box when it is shown, else in the first.
        const bool puntosVisibles = g.Leyendas[1].visible && g.LegendBox;
        std::vector<EntradaLeyenda> e;
        // While box 1 is hidden, both box numbers return the points, so a caller that wants them
        // once asks only for box 0.
        if (cuadro == 1 || !puntosVisibles)
            for (int p = 0; p < g.NValues(); ++p) e.push_back({g.LeyendaPunto(p), g.ColorPunto(p), g.TramaSerie(p), false, p});
        return e;
    }
    if (cuadro == 1) return {};
    switch (g.Gallery) {
        case kGalPareto: {
            std::vector<EntradaLeyenda> e = Series(g, 0, 1, 1);
            // The cumulative line belongs to no single series, so its zone is -1 and PintarCuadro
            // registers none for it.
            if (!e.empty()) e.push_back({Traducir("Acumulado"), ColorAcumulado(g), 0, true, -1});
            return e;
        }
        case kGalSuperficie:
        case kGalContorno: return g.NSeries() > 0 && g.NValues() > 0 ? Bandas(g) : std::vector<EntradaLeyenda>();
        // Bubbles pair a series of values with one of sizes; high-low-close draws three.
        case kGalBurbujas: return Series(g, 0, g.NSeries(), 2);
        case kGalBursatil: return Series(g, 0, 3, 1);
        default: return Series(g, 0, g.NSeries(), 1);
    }
}

// Returns false with r untouched when there is nothing to list. Otherwise k holds the layout, and
// r has shrunk if the box is docked.
bool ColocarCuadro(const Contexto& c, int cuadro, RectanguloLienzo& r, CuadroColocado& k) {
    k.entradas = EntradasLeyenda(c.g, cuadro);
    if (k.entradas.empty()) return false;
    const CuadroLeyenda& caja = c.g.Leyendas[static_cast<std::size_t>(cuadro)];
    const int posicion = caja.posicion & 0xFF;
    // 0 is top, 1 left, 2 right, 3 bottom, 4 and 5 float; other values of the low byte fall back
    // to the right.
    k.lado = posicion <= 5 ? posicion : 2;
    k.fondo = caja.fondo;
    // Everything below is measured in this font, so it must be selected first, and PintarCuadro
    // must select the same one.
    UsarFuente(c, 7, 0);
    const int alto = c.l.AltoTexto();
    const int marca = alto * 2 / 3;
    const int hueco = c.Px(4);
    const int ancho = r.derecha - r.izquierda;
    const int altoR = r.abajo - r.arriba;
    const bool horizontal = k.lado == 0 || k.lado == 3;
    // A docked box takes at most a third of the chart across its side, a floating one half of it.
    const int maxAncho = (horizontal ? ancho : k.Flotante() ? ancho / 2 : ancho / 3) - 2 * hueco;
    const int maxAlto = horizontal ? altoR / 3 : k.Flotante() ? altoR / 2 : altoR;
    const int clave = marca + 3 * hueco;
    int anchoTexto = 0;
    for (const EntradaLeyenda& e : k.entradas) anchoTexto = std::max(anchoTexto, c.l.AnchoTexto(e.texto));
    // At least one pixel is left for the text, even when maxAncho is tiny or negative.
    k.anchoEntrada = std::max(std::min(anchoTexto + clave, maxAncho), clave + 1);
    const int n = static_cast<int>(k.entradas.size());
    // With maxAlto 100, text height 12 and a gap of 4, (100 - 4) / 16 = 6 rows fit.
    const int filasCaben = std::max(1, (maxAlto - hueco) / (alto + hueco));
    if (horizontal) {
        k.columnas = std::clamp(maxAncho / k.anchoEntrada, 1, n);
        k.filas = std::min((n + k.columnas - 1) / k.columnas, filasCaben);
    } else {
        // Side and floating boxes fill rows first and add columns only when needed: 10 entries at
        // 6 rows make 2 columns, which then share maxAncho.
        k.filas = std::min(n, filasCaben);
        k.columnas = std::max(1, std::min((n + k.filas - 1) / k.filas, maxAncho / (clave + 1)));
        k.anchoEntrada = std::max(std::min(k.anchoEntrada, maxAncho / k.columnas), clave + 1);
    }
    const auto plazas = static_cast<std::size_t>(k.filas) * static_cast<std::size_t>(k.columnas);
    if (k.entradas.size() > plazas) {
        // The last place goes to the notice, so it counts the entry it replaces: 10 entries in 6
        // places show 5 and then "(+5)".
        const std::size_t fuera = k.entradas.size() - plazas + 1;
        k.entradas.resize(plazas);
        k.entradas.back() = {"… (+" + TextoNumero(static_cast<double>(fuera), 0) + ")", 0, 0, false, -1, false};
    }
    // Has to wait until the columns are settled, since they can narrow anchoEntrada.
    for (EntradaLeyenda& e : k.entradas) e.texto = Ajustado(c, e.texto, k.anchoEntrada - clave);
    const int anchoCaja = std::min(ancho, k.columnas * k.anchoEntrada + 2 * hueco);
    const int altoCaja = std::min(altoR, k.filas * (alto + hueco) + hueco);
    const int x = r.izquierda + (ancho - anchoCaja) / 2;
    const int y = r.arriba + (altoR - altoCaja) / 2;
    // A docked box takes its own size plus a gap from r, so the next box or the plot cannot
    // overlap it. A floating box leaves r alone and keeps only its size, placed at the origin for
    // now.
    switch (k.lado) {
        case 0: k.caja = {x, r.arriba, x + anchoCaja, r.arriba + altoCaja}; r.arriba += altoCaja + hueco; break;
        case 3: k.caja = {x, r.abajo - altoCaja, x + anchoCaja, r.abajo}; r.abajo -= altoCaja + hueco; break;
        case 1: k.caja = {r.izquierda, y, r.izquierda + anchoCaja, y + altoCaja}; r.izquierda += anchoCaja + hueco; break;
        case 2: k.caja = {r.derecha - anchoCaja, y, r.derecha, y + altoCaja}; r.derecha -= anchoCaja + hueco; break;
        default: k.caja = {0, 0, anchoCaja, altoCaja}; break;
    }
    return true;
}

void PintarCuadro(const Contexto& c, CuadroColocado& k, const RectanguloLienzo& marco) {
    const int hueco = c.Px(4);
    if (k.Flotante()) {
        const int w = std::min(k.caja.derecha - k.caja.izquierda, std::max(0, marco.derecha - marco.izquierda - 2 * hueco));
        const int h = std::min(k.caja.abajo - k.caja.arriba, std::max(0, marco.abajo - marco.arriba - 2 * hueco));
        // Side 4 goes to the frame's top right corner, 5 to its bottom left; a frame too small for
        // the gaps gives an empty box, which is not painted.
        k.caja = k.lado == 4 ? RectanguloLienzo{marco.derecha - hueco - w, marco.arriba + hueco, marco.derecha - hueco, marco.arriba + hueco + h}
                             : RectanguloLienzo{marco.izquierda + hueco, marco.abajo - hueco - h, marco.izquierda + hueco + w, marco.abajo - hueco};
    }
    const RectanguloLienzo& caja = k.caja;
    if (caja.derecha <= caja.izquierda || caja.abajo <= caja.arriba) return;
    c.l.Pluma({0, 1, TrazoLinea::Continuo});
    c.l.Relleno({k.fondo, 0, 0xFFFFFF, false});
    c.l.Caja(caja);
    UsarFuente(c, 7, 0);
    const int alto = c.l.AltoTexto();
    const int marca = alto * 2 / 3;
    const bool horizontal = k.lado == 0 || k.lado == 3;
    for (std::size_t i = 0; i < k.entradas.size(); ++i) {
        const int n = static_cast<int>(i);
        // Top and bottom boxes fill row by row, the others column by column: entry 5 with 3 per
        // line lands in row 1, column 2 or in row 2, column 1.
        const int fila = horizontal ? n / k.columnas : n % k.filas;
        const int col = horizontal ? n % k.columnas : n / k.filas;
        const int x = caja.izquierda + hueco + col * k.anchoEntrada;
        const int y = caja.arriba + hueco + fila * (alto + hueco);
        // The box may have been cut smaller than its entries need. Skipping rather than stopping
        // matters when filling by columns, where a later entry can start again at the top.
        if (y + alto > caja.abajo || x >= caja.derecha) continue;
        const EntradaLeyenda& e = k.entradas[i];
        const int ym = y + alto / 2;
        if (e.linea) {
            c.l.Linea(x, ym, x + marca, ym, c.Px(2), e.color);
        } else if (e.clave) {
            c.l.Pluma({0, 1, TrazoLinea::Continuo});
            c.l.Relleno({e.color, e.trama, 0xFFFFFF, false});
            c.l.Caja({x, ym - marca / 2, x + marca, ym - marca / 2 + marca});
        }
        // The text starts after the mark's width even when no mark was drawn, which keeps the
        // overflow notice aligned with the entries.
        c.l.Texto({x + marca + hueco, y, x + k.anchoEntrada, y + alto}, e.texto, 0, true);
        if (e.zona >= 0) c.Zona({x, y, x + k.anchoEntrada, y + alto}, e.zona);
    }
}

}  // namespace dibujo
