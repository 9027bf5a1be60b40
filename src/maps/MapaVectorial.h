#pragma once
// The vector-map engine: one map of polygons in map units (x to the right, y
// upwards) held as zones, each with its outline, its 1-based vertex table
// and its objects (polygons named by keys of at most 8 characters whose
// first characters name the zone); layers of drawable items; and 32 named
// selections of keys, each drawn in its colour. It transforms map points to
// the screen (rounding halves to even), finds the object under a point
// through a 25 x 25 grid of zone buckets, finds a point inside an object for
// its label, combines selections, and lays out the legend box with its scale
// bar. Colours are Windows colour values (red in the low byte).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maps/GeometriaMapa.h"
#include "tables/FormatoTabla.h"

inline constexpr int kCubetas = 25;
inline constexpr int kSelecciones = 32;
inline constexpr std::size_t kLargoClave = 8;
inline constexpr const char* kSeleccionVacia = "vacia";
inline constexpr std::int32_t kAzulWindows = 0xFF0000;
inline constexpr std::int32_t kAmarilloWindows = 0x00FFFF;
inline constexpr std::uint8_t kSinCapa = 255;

// A key as the engine keeps it: its first 8 characters.
std::string ClaveMapa(const std::string& texto);
// Rounding to the nearest whole number, halves to the even neighbour.
inline int RedondeoParEntero(double x) { return static_cast<int>(RedondeoPar(x)); }

struct VerticeMapa {
    double x = 0.0;
    double y = 0.0;
    int pantallaX = 0;
    int pantallaY = 0;
};

struct ZonaMapa;

// A drawable item of a layer: a line through map points; the layer's pen draws it.
struct ElementoCapa {
    std::vector<PuntoMapa> puntos;
};

struct ObjetoMapa {
    std::string clave;
    // Indices into the zone's vertex table (from 1), in drawing order; the polygon closes itself.
    std::vector<int> vertices;
    CajaMapa caja;
    int etiquetaX = 0;
    int etiquetaY = 0;
    // The zone that holds it (its index among the map's zones); -1 when not known.
    int zona = -1;
};

struct ZonaMapa {
    ObjetoMapa contorno;
    // Entry 0 unused: entries 1 .. size - 1 are the vertices.
    std::vector<VerticeMapa> vertices{VerticeMapa{}};
    std::vector<ObjetoMapa> objetos;
    bool dibujada = false;

    PuntoMapa Punto(int indice) const {
        const VerticeMapa& v = vertices[static_cast<std::size_t>(indice)];
        return {v.x, v.y};
    }
};

struct CapaVectorial {
    std::vector<ElementoCapa> elementos;
    std::string nombre;
    std::int32_t color = 0;
    bool visible = true;
};

struct ElementoSeleccion {
    std::string clave;
    // The objects of the key (ObjetosDeClave when it was added); none for a key without objects.
    std::vector<const ObjetoMapa*> objetos;
};

struct SeleccionMapa {
    std::int32_t color = kAzulWindows;
    std::string nombre = kSeleccionVacia;
    bool enUso = false;
    bool visible = true;
    // Sorted by key (byte order, a shorter key first on a common prefix).
    std::vector<ElementoSeleccion> entradas;
};

// The default layer table: 15 slots of name and colour, the first nine in use.
struct CapaPorDefecto {
    const char* nombre;
    std::int32_t color;
};
const std::array<CapaPorDefecto, 15>& CapasPorDefecto();

// The legend box at the viewport's lower right, in screen pixels.
struct LeyendaVectorial {
    bool dibujar = false;
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
    // The scale bar: the caption's place, the numbers' places and the two bars.
    bool escala = false;
    int yEscala = 0;
    int xEscala = 0;
    int xCero = 0;
    int xValor = 0;
    int xDoble = 0;
    int valorEscala = 0;
    int barraNegraDesde = 0;
    int barraNegraHasta = 0;
    int barraBlancaHasta = 0;
    // The rows: the title at (xTitulo, yTitulo), then a row per listed selection from yFilas.
    int xTitulo = 0;
    int yTitulo = 0;
    int xMuestra = 0;
    int yFilas = 0;
};

class TMapaVectorial {
public:
    bool modificado = false;
    // Layers 1 .. n (entry 0 unused).
    std::vector<CapaVectorial> capas{CapaVectorial{}};
    std::uint8_t capaRelleno = kSinCapa;
    // Number of leading key characters that name an object's zone.
    std::size_t largoPrefijoZona = kLargoClave;
    int anchoMapa = 1;
    int altoMapa = 1;
    double factorCubetaX = 1.0;
    double factorCubetaY = 1.0;
    std::vector<ZonaMapa> zonas;
    std::array<SeleccionMapa, kSelecciones + 1> selecciones{};
    int seleccionActual = 0;
    double factorFuente = 1.0;
    const ObjetoMapa* ultimoAcierto = nullptr;

    // ---- the drawing state
    double escala = 1.0;
    int lineaBase = 0;
    int desplazamientoX = 0;
    int desplazamientoY = 0;
    int ventanaIzquierda = 0;
    int ventanaArriba = 0;
    int ventanaDerecha = 0;
    int ventanaAbajo = 0;

    // Every zone put in the buckets its box covers; after the zones are filled.
    void LlenarCubetas();
    const std::vector<int>& Cubeta(int i, int j) const { return cubetas_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]; }

    // ---- the screen
    int PantallaX(double x) const;
    int PantallaY(double y) const;
    // The canvas's whole clip rectangle as the viewport.
    void VentanaDeCanvas(int clipDerecha, int clipAbajo);
    // A rectangle as the viewport; nothing when it is the current one.
    void VentanaDeRectangulo(int izquierda, int arriba, int derecha, int abajo);

    // ---- points and objects
    bool PuntoEnPoligono(const ZonaMapa& zona, const ObjetoMapa& objeto, double x, double y) const;
    // The zone whose outline holds the point; -1 when none.
    int BuscarZona(double x, double y) const;
    // The key of the object at the point; "$" outside every zone, "#" when
    // the zone holds no object there or its key is "vacia".
    std::string ObjetoEnPunto(double x, double y);
    void PuntoEtiqueta(const ZonaMapa& zona, ObjetoMapa& objeto) const;
    // Every object of the key in the zones its prefix names, in zone order.
    std::vector<const ObjetoMapa*> ObjetosDeClave(const std::string& clave) const;
    const ZonaMapa* ZonaDe(const ObjetoMapa* objeto) const;

    // ---- selections (slots 1 .. 32)
    // The lowest free slot becomes the current selection; with all 32 in use
    // the message and false.
    bool NuevaSeleccion();
    bool AnadirASeleccion(const std::string& clave);
    void VaciarSeleccion(int ranura);
    int BuscarSeleccion(const std::string& nombre) const;
    bool UnirSelecciones(int a, int b);
    bool IntersecarSelecciones(int a, int b);
    bool RestarSelecciones(int a, int b);
    // Slots in use and visible with entries.
    std::vector<int> SeleccionesVisibles() const;

    // The legend of the listed selections (and a title), from the text
    // height H of "hg", the width W of "W" and the widths of texts.
    LeyendaVectorial DisponerLeyenda(bool conEscala, const std::string& titulo, int H,
                                     const std::function<int(const std::string&)>& ancho) const;
    // The letter size of labels and legend: 4 (printing) or 8 times the scale and the font factor.
    int TamanoLetra(bool imprimir) const;

private:
    void FijarVentana();
    bool InsertarEnSeleccion(int ranura, const std::string& clave, std::vector<const ObjetoMapa*> objetos);
    bool Contiene(int ranura, const std::string& clave) const;

    std::array<std::array<std::vector<int>, kCubetas>, kCubetas> cubetas_{};
};
