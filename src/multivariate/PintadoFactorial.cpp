/*
 * Paints a factor chart from a finished layout and prints it on a sheet with headings and optional
 * point lists. PintarFactorial only draws what the layout holds, in an order where later items
 * cover earlier ones. ImprimirHojaFactorial owns the print job and leaves the chart to a callback,
 * giving it the rectangle from RectanguloHojaFactorial. Font and style come from the current
 * study, or from defaults when none is open.
 */
#include "multivariate/PintadoFactorial.h"

#include <algorithm>
#include <cmath>

#include "output/RejillaEspecial.h"
#include "shell/Traduccion.h"
#include "study/EstudioActual.h"
#include "study/Propietats.h"

namespace {

constexpr double kUnidadesPagina = 3983.0;

int Rnd(double x) { return static_cast<int>(std::lround(x)); }

// Two colours give the frame its relief, and equal ones a plain outline. The lower and right sides
// are drawn last, so they win at the shared corners.
void Marco(LienzoGrafico& l, const RectanguloLienzo& r, std::int32_t arribaIzquierda, std::int32_t abajoDerecha, int grosor) {
    l.Linea(r.izquierda, r.arriba, r.derecha, r.arriba, grosor, arribaIzquierda);
    l.Linea(r.izquierda, r.arriba, r.izquierda, r.abajo, grosor, arribaIzquierda);
    l.Linea(r.izquierda, r.abajo, r.derecha, r.abajo, grosor, abajoDerecha);
    l.Linea(r.derecha, r.arriba, r.derecha, r.abajo, grosor, abajoDerecha);
}

void Marcar(LienzoGrafico& l, const MarcaFactorial& m, int grosor) {
    l.Pluma({m.borde, grosor, TrazoLinea::Continuo});
    l.Relleno({m.color, 0, kColorMapaBlanco, false});
    if (m.forma == FormaMarca::Circulo)
        l.Elipse({m.x - m.tam, m.y - m.tam, m.x + m.tam + 1, m.y + m.tam + 1});
    else
        l.Poligono({{m.x - m.tam, m.y + m.tam}, {m.x + m.tam, m.y + m.tam}, {m.x, m.y - m.tam}});
}

void Escribir(LienzoGrafico& l, const TextoFactorial& t, bool blanco) {
    int x = t.x, y = t.y;
    // The size is measured only when needed, and with the font in force, so the font must be set
    // before this call. A centrado of 1 centres across and 2 both ways: a 60 x 12 text at (200,
    // 100) with 2 starts at (170, 94).
    if (t.centrado > 0 || blanco) {
        const int ancho = l.AnchoTexto(t.texto), alto = l.AltoTexto();
        if (t.centrado > 0) x -= ancho / 2;
        if (t.centrado > 1) y -= alto / 2;
        if (blanco) l.Rellenar({x, y, x + ancho, y + alto}, kColorMapaBlanco);
    }
    l.TextoEn(x, y, t.texto);
}

void Textos(LienzoGrafico& l, const std::vector<TextoFactorial>& textos, const FuenteFactorial& f, int aumento) {
    for (const TextoFactorial& t : textos) {
        // Axis texts are bold, enlarged by aumento and set on a white patch that hides the lines
        // beneath; the rest are written straight over the drawing.
        const bool eje = t.clase == ClaseTextoFactorial::Eje;
        l.Fuente(f.nombre, f.puntos + (eje ? aumento : 0), eje ? kEstiloNegrita : 0, kColorMapaNegro);
        Escribir(l, t, eje);
    }
}

}  // namespace

FuenteFactorial FuenteFactorialEstudio() {
    FuenteFactorial f;
    if (!EntradaEstudioActual()) return f;
    const TPropietats& o = EstudioActual().Opciones;
    f.nombre = o.FontNom;
    // A size of zero or less in the study's options leaves the default point size.
    if (o.FontTam > 0) f.puntos = o.FontTam;
    return f;
}

EstiloFactorial EstiloFactorialEstudio(bool pantalla) {
    EstiloFactorial e;
    // Set before the early return, so the caller's choice of screen or paper holds even with no
    // study open.
    e.pantalla = pantalla;
    if (!EntradaEstudioActual()) return e;
    const TPropietats& o = EstudioActual().Opciones;
    e.fondo = o.ColorFon;
    e.colores = o.ColorSer;
    return e;
}

void PintarFactorial(LienzoGrafico& l, const DisposicionFactorial& d, const FuenteFactorial& fuente) {
    const int g = d.grosor;
    // On paper the factor charts are black throughout.
    const bool negro = !d.pantalla && d.tipo == TipoMapa::Factorial;
    if (d.pantalla) {
        l.Rellenar(d.area, d.fondo);
        Marco(l, {d.area.izquierda, d.area.arriba, d.area.derecha - 1, d.area.abajo - 1}, kColorMapaGris, kColorMapaBlanco, 1);
        Marco(l, d.marco, kColorMapaGris, kColorMapaBlanco, g);
    } else {
        Marco(l, d.marco, kColorMapaNegro, kColorMapaNegro, g);
    }
    // Lines go first so that marks and texts stay readable on top of them.
    for (const LineaFactorial& linea : d.lineas) l.Linea(linea.x1, linea.y1, linea.x2, linea.y2, g, negro ? kColorMapaNegro : linea.color);
    if (!d.poligonal.empty()) {
        l.Pluma({kColorMapaNegro, g, TrazoLinea::Continuo});
        l.Polilinea(d.poligonal);
    }
    for (const MarcaFactorial& m : d.marcas) Marcar(l, m, g);
    Textos(l, d.textos, fuente, d.aumentoEjes);
    // The legend comes last because its white box has to cover whatever chart lies under it.
    if (!d.leyenda) return;
    l.Pluma({kColorMapaNegro, g, TrazoLinea::Continuo});
    l.Relleno({kColorMapaBlanco, 0, kColorMapaBlanco, false});
    l.Caja(d.cajaLeyenda);
    for (const MarcaFactorial& m : d.marcasLeyenda) Marcar(l, m, g);
    Textos(l, d.textosLeyenda, fuente, 0);
}

RectanguloLienzo RectanguloHojaFactorial(int ancho, int alto) {
    // Distances scale with the longer side, so portrait and landscape sheets get the same spacing.
    // A 2800 x 3983 page has u = 1 and H = 1400, and the result runs from y = 240 to 1474 + 245 =
    // 1719.
    const double u = std::max(ancho, alto) / kUnidadesPagina;
    const int H = std::min(ancho / 2, Rnd(0.95 * alto));
    // At least 1, so a zero width cannot divide by zero.
    const int divisor = std::max(1, Rnd(0.95 * ancho));
    return {0, Rnd(240 * u), ancho, Rnd(static_cast<double>(ancho) * H / divisor) + Rnd(245 * u)};
}

bool ImprimirHojaFactorial(DispositivoGrafico& d, const HojaFactorial& hoja, const FuenteFactorial& f, const DibujoFactorial& dibujar) {
    // If the job does not start, nothing is drawn and Terminar is not called.
    if (!d.Comenzar(hoja.trabajo)) return false;
    LienzoGrafico& l = d.Lienzo();
    const int ancho = d.PageWidth(), alto = d.PageHeight();
    const double u = std::max(ancho, alto) / kUnidadesPagina;
    l.Fuente(f.nombre, f.puntos + hoja.aumentoCabecera, 0, kColorMapaNegro);
    l.TextoEn(10, 0, hoja.cabecera);
    l.Fuente(f.nombre, f.puntos + hoja.aumentoTitulo, 0, kColorMapaNegro);
    l.TextoEn(10, Rnd(140 * u), hoja.titulo);
    const RectanguloLienzo r = RectanguloHojaFactorial(ancho, alto);
    dibujar(l, r);
    if (hoja.listas) {
        // The callback may have left another font in place, so the list font is set again before
        // any height is measured.
        l.Fuente(f.nombre, f.puntos, 0, kColorMapaNegro);
        int y = r.abajo + Rnd(80 * u);
        const auto linea = [&](const std::string& texto) {
            // Breaks the page when the text's foot would pass the edge. With u = 1, a height of
            // 3983 and text 30 high, y = 3960 reaches 3990, so the line moves to y = 240 on a new
            // page, where the font is set again first.
            if (y + l.AltoTexto() > alto) {
                d.NuevaPagina();
                l.Fuente(f.nombre, f.puntos, 0, kColorMapaNegro);
                l.TextoEn(10, 10, Traducir("Continuación"));
                y = Rnd(240 * u);
            }
            l.TextoEn(10, y, texto);
            y += Rnd(40 * u);
        };
        // An empty list prints its single "sin" sentence; otherwise the "con" heading, the entries
        // and an extra gap follow. y is shared, so the second list carries on where the first
        // ended.
        const auto lista = [&](const std::vector<std::string>& entradas, const std::string& con, const std::string& sin) {
            if (entradas.empty()) {
                linea(sin);
                return;
            }
            linea(con);
            for (const std::string& e : entradas) linea(e);
            y += Rnd(40 * u);
        };
        lista(hoja.fuera, hoja.conFuera, hoja.sinFuera);
        lista(hoja.multiples, hoja.conMultiples, hoja.sinMultiples);
    }
    return d.Terminar();
}
