/*
 * Stands in for a real canvas, so that tests can inspect a drawing as data. Drawing calls first
 * pass through Vigilar, which checks the clip, and then store what they were given; shapes also go
 * through Grabar, which adds the pen and fill and checks their limits against the clip. Pen, fill,
 * text colour and clip are state set by earlier calls, so each record depends on the order in
 * which the drawing code makes them. The tests read the public lists and counters afterwards.
 */
#pragma once
// A chart canvas for the drawing tests: it records each text, box, shape and
// pixel picture with the fill and the clip in force, and counts the drawing
// done outside a clip that lies within the rectangle given (or with no clip)
// and the shapes that reach beyond the clip in force (cut by it). Every
// shape and line also goes, in drawing order, to formas with its pen and fill.
// Each character is 7 pixels wide, a line 12 high.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "output/Lienzo.h"

class LienzoGraficoPrueba : public LienzoGrafico {
public:
    // The limit affects only the count in fuera; nothing is discarded for lying beyond it.
    explicit LienzoGraficoPrueba(RectanguloLienzo limite = {0, 0, 100000, 100000}) : limite_(limite) {}

    struct TextoGrabado {
        std::string texto;
        // The rectangle given for a boxed text, the measured one for a text placed at a point, and
        // a single point for a turned text.
        RectanguloLienzo r;
        double grados = 0;
        std::int32_t color = 0;
    };
    struct CajaGrabada {
        RectanguloLienzo r;
        RellenoLienzo relleno;
    };
    enum class Forma { Caja, Poligono, Polilinea, Elipse, Sector, Linea };
    struct FormaGrabada {
        Forma forma;
        std::vector<PuntoLienzo> puntos;  // a box's or an ellipse's corners, a line's ends
        PlumaLienzo pluma;
        RellenoLienzo relleno;
        // Needs at least one point, since it starts from the first. Starting there rather than at
        // zero keeps the result right for shapes that lie wholly at positive or negative
        // coordinates.
        RectanguloLienzo Limites() const {
            RectanguloLienzo r{puntos.front().x, puntos.front().y, puntos.front().x, puntos.front().y};
            for (const PuntoLienzo& q : puntos) {
                r.izquierda = std::min(r.izquierda, q.x);
                r.arriba = std::min(r.arriba, q.y);
                r.derecha = std::max(r.derecha, q.x);
                r.abajo = std::max(r.abajo, q.y);
            }
            return r;
        }
    };
    std::vector<FormaGrabada> formas;
    std::vector<TextoGrabado> textos;
    std::vector<CajaGrabada> cajas;
    std::vector<std::vector<PuntoLienzo>> poligonos;
    std::vector<std::vector<PuntoLienzo>> polilineas;
    std::vector<double> sectores;  // sweeps
    std::vector<RectanguloLienzo> elipses;
    // Areas painted by Rellenar are kept here alone: they do not enter formas, nor the total of
    // Operaciones.
    std::vector<RectanguloLienzo> rellenos;
    int lineas = 0;
    int pixeles = 0;
    int fuera = 0;
    int cortadas = 0;

    bool HayTexto(const std::string& t) const {
        return std::any_of(textos.begin(), textos.end(), [&](const TextoGrabado& x) { return x.texto == t; });
    }
    int Operaciones() const {
        return static_cast<int>(textos.size() + cajas.size() + poligonos.size() + polilineas.size() + sectores.size() +
                                elipses.size()) + lineas + pixeles;
    }

    // Only the colour is kept, and it applies to every text until the next call; size and typeface
    // do not change the measurements.
    void Fuente(const std::string&, double, std::uint8_t, std::int32_t color) override { color_ = color; }
    void Rellenar(const RectanguloLienzo& r, std::int32_t) override {
        Vigilar();
        rellenos.push_back(r);
    }
    void Contorno(const RectanguloLienzo&, std::int32_t) override { Vigilar(); }
    // Brings its own width and colour, so the pen in force is neither used nor changed. The record
    // still carries the current fill, which has no meaning for a line.
    void Linea(int x1, int y1, int x2, int y2, int grosor, std::int32_t color) override {
        Vigilar();
        ++lineas;
        Grabar(Forma::Linea, {{x1, y1}, {x2, y2}}, {color, grosor, TrazoLinea::Continuo});
    }
    void Texto(const RectanguloLienzo& r, std::string_view t, int, bool) override {
        Vigilar();
        textos.push_back({std::string(t), r, 0, color_});
    }
    void TextoEn(int x, int y, std::string_view t) override {
        Vigilar();
        // "Uno" placed at (10, 20) gets the rectangle from (10, 20) to (31, 32): three characters
        // of 7 pixels and a height of 12.
        textos.push_back({std::string(t), {x, y, x + AnchoTexto(t), y + 12}, 0, color_});
    }
    // Counts bytes, so a character that takes two bytes in UTF-8 measures 14 pixels.
    int AnchoTexto(std::string_view t) override { return static_cast<int>(t.size()) * 7; }
    void Imagen(const RectanguloLienzo&, const std::string&) override { Vigilar(); }
    int Resolucion() const override { return 96; }
    int AltoTexto() override { return 12; }
    void Pluma(const PlumaLienzo& p) override { pluma_ = p; }
    void Relleno(const RellenoLienzo& r) override { relleno_ = r; }
    void Polilinea(const std::vector<PuntoLienzo>& p) override {
        Vigilar();
        polilineas.push_back(p);
        // An empty list still counts as a call in polilineas but is not recorded as a shape,
        // because Limites needs a first point.
        if (!p.empty()) Grabar(Forma::Polilinea, p, pluma_);
    }
    void Poligono(const std::vector<PuntoLienzo>& p) override {
        Vigilar();
        poligonos.push_back(p);
        if (!p.empty()) Grabar(Forma::Poligono, p, pluma_);
    }
    void Caja(const RectanguloLienzo& r) override {
        Vigilar();
        cajas.push_back({r, relleno_});
        Grabar(Forma::Caja, {{r.izquierda, r.arriba}, {r.derecha, r.abajo}}, pluma_);
    }
    void Elipse(const RectanguloLienzo& r) override {
        Vigilar();
        elipses.push_back(r);
        Grabar(Forma::Elipse, {{r.izquierda, r.arriba}, {r.derecha, r.abajo}}, pluma_);
    }
    // Keeps the sweep but not the starting angle. The recorded corners are those of the whole
    // ellipse, so the limits can be wider than the slice.
    void Sector(const RectanguloLienzo& r, double, double barrido) override {
        Vigilar();
        sectores.push_back(barrido);
        Grabar(Forma::Sector, {{r.izquierda, r.arriba}, {r.derecha, r.abajo}}, pluma_);
    }
    void Recortar(const RectanguloLienzo& r) override {
        // A new clip replaces the one before; they are neither combined nor stacked, and
        // QuitarRecorte leaves none in force.
        recorte_ = r;
        hayRecorte_ = true;
    }
    void QuitarRecorte() override { hayRecorte_ = false; }
    void TextoGirado(int x, int y, std::string_view t, double grados) override {
        Vigilar();
        textos.push_back({std::string(t), {x, y, x, y}, grados, color_});
    }
    void Pixeles(const RectanguloLienzo&, const std::vector<std::uint8_t>& m, std::int32_t) override {
        Vigilar();
        // Adds the bytes of the mask that are not zero, that is, the pixels set and not the area
        // of the picture.
        pixeles += static_cast<int>(std::count_if(m.begin(), m.end(), [](std::uint8_t b) { return b != 0; }));
    }

private:
    void Grabar(Forma forma, std::vector<PuntoLienzo> puntos, const PlumaLienzo& pluma) {
        formas.push_back({forma, std::move(puntos), pluma, relleno_});
        // Read from the stored shape because puntos has already been moved from. A shape that just
        // touches an edge of the clip is not counted as cut.
        const RectanguloLienzo r = formas.back().Limites();
        // A clip ends before its right and bottom edges.
        if (hayRecorte_ && (r.izquierda < recorte_.izquierda || r.arriba < recorte_.arriba || r.derecha > recorte_.derecha ||
                            r.abajo > recorte_.abajo))
            ++cortadas;
    }
    // Called once by each drawing operation, so fuera counts calls and not shapes. It judges the
    // clip alone: what is drawn may pass the clip without being counted here.
    void Vigilar() {
        const bool dentro = hayRecorte_ && recorte_.izquierda >= limite_.izquierda && recorte_.arriba >= limite_.arriba &&
                            recorte_.derecha <= limite_.derecha && recorte_.abajo <= limite_.abajo;
        if (!dentro) ++fuera;
    }

    RectanguloLienzo limite_;
    // Has meaning only while hayRecorte_ is true; removing the clip leaves the old rectangle in
    // place.
    RectanguloLienzo recorte_;
    bool hayRecorte_ = false;
    RellenoLienzo relleno_;
    PlumaLienzo pluma_;
    std::int32_t color_ = 0;
};
