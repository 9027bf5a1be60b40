#pragma once
// Where everything of a factorial map lies in a rectangle of a canvas, in
// whole pixels (or printer units), headless: margins of 5 per cent of the
// right and bottom edges, the ranges from the bounds of the map's two
// dimensions (negated on an inverted axis) each widened by 5 per cent of its
// end, one scale for both axes times the window's scale factors, the origin,
// ten tick divisions, the markers inside the ranges and the ones off the map
// drawn at half size (moved onto the canvas when beyond it), the labels, the
// legend and the axis names. A range that widening leaves empty or inverted
// (every coordinate equal, a single value 0) spans 1 either side of its
// value instead. The painter draws what this holds on any canvas.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "multivariate/MapaFactorial.h"
#include "output/Lienzo.h"

enum class FormaMarca : std::uint8_t { Circulo, Triangulo };
enum class ClaseTextoFactorial : std::uint8_t { Normal, Eje };

struct MarcaFactorial {
    int x = 0, y = 0;
    int tam = 0;  // a circle's radius, a triangle's half width
    FormaMarca forma = FormaMarca::Circulo;
    std::int32_t color = 0;
    std::int32_t borde = 0;
    int punto = -1;  // the point it marks; -1 in the legend
};

// Centred 0 from its top-left corner, 1 horizontally on x, 2 on (x, y).
struct TextoFactorial {
    int x = 0, y = 0;
    std::string texto;
    int centrado = 0;
    ClaseTextoFactorial clase = ClaseTextoFactorial::Normal;
    int punto = -1;
};

struct LineaFactorial {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t color = 0;
};

// Colours of the program (red in the low byte).
inline constexpr std::int32_t kColorMapaNegro = 0x000000;
inline constexpr std::int32_t kColorMapaBlanco = 0xFFFFFF;
inline constexpr std::int32_t kColorMapaGris = 0x808080;
inline constexpr std::int32_t kColorMapaPlata = 0xC0C0C0;
inline constexpr std::int32_t kColorMapaRojo = 0x0000FF;
inline constexpr std::int32_t kColorMapaAzul = 0xFF0000;
inline constexpr std::int32_t kColorMapaAguamarina = 0xFFFF00;

struct EstiloFactorial {
    bool pantalla = true;
    std::int32_t fondo = kColorMapaBlanco;
    std::array<std::int32_t, 12> colores{};  // the study's chart colours 1 to 12
};

struct DisposicionFactorial {
    TipoMapa tipo = TipoMapa::Anaco;
    bool pantalla = true;
    std::int32_t fondo = kColorMapaBlanco;
    int grosor = 1;
    RectanguloLienzo area{};
    RectanguloLienzo marco{};  // the plot area
    double xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    double escala = 1;  // pixels per unit before the scale factors
    int simbolo = 0;    // the tick length
    int origenX = 0, origenY = 0;
    std::vector<LineaFactorial> lineas;
    std::vector<PuntoLienzo> poligonal;  // a black line through its points
    std::vector<MarcaFactorial> marcas;
    std::vector<TextoFactorial> textos;
    bool leyenda = false;
    RectanguloLienzo cajaLeyenda{};
    std::vector<MarcaFactorial> marcasLeyenda;
    std::vector<TextoFactorial> textosLeyenda;
    int aumentoEjes = 2;  // points added to the font of the axis names
};

// Map k of the window into the rectangle.
DisposicionFactorial DisponerFactorial(const TMapasFactoriales& mapas, int k, const RectanguloLienzo& r, const EstiloFactorial& e);
// The eigenvalue chart: a component per column of the width, a grey line per
// whole unit of the first eigenvalue, the eigenvalues joined by a line.
DisposicionFactorial DisponerValoresPropios(const std::vector<double>& valores, double escalaX, double escalaY,
                                       const RectanguloLienzo& r, const EstiloFactorial& e);
