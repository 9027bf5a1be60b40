#pragma once
// What the printing draws on and prints through: a canvas (the printer's
// page, or a page box on the screen) and a print device with its page size.
// Coordinates are canvas pixels; colours are the program's colour values.
// The interface installs the Qt forms; tests use recording ones.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct RectanguloLienzo {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
};

class LienzoImpresion {
public:
    virtual ~LienzoImpresion() = default;
    // A font of the size in points, the style bits of EstiloFuente, and a colour.
    virtual void Fuente(const std::string& nombre, double puntos, std::uint8_t estilo, std::int32_t color) = 0;
    virtual void Rellenar(const RectanguloLienzo& r, std::int32_t color) = 0;
    virtual void Contorno(const RectanguloLienzo& r, std::int32_t color) = 0;
    virtual void Linea(int x1, int y1, int x2, int y2, int grosor, std::int32_t color) = 0;
    // The text's CR-separated lines in the rectangle, clipped to it:
    // alineacion 0 left, 1 centre, 2 right; vertically centred or from the top.
    virtual void Texto(const RectanguloLienzo& r, std::string_view texto, int alineacion, bool centrado) = 0;
    // One line from its top-left corner, unclipped.
    virtual void TextoEn(int x, int y, std::string_view texto) = 0;
    virtual int AnchoTexto(std::string_view texto) = 0;
    // A picture (the bytes of a bitmap, PNG, GIF or JPEG file) stretched to the rectangle.
    virtual void Imagen(const RectanguloLienzo& r, const std::string& datos) = 0;
};

struct PuntoLienzo {
    int x = 0;
    int y = 0;
};

enum class TrazoLinea : std::uint8_t { Continuo, Rayas, Puntos, RayaPunto };

// The outline of the shapes that follow; grosor 0 draws no outline.
struct PlumaLienzo {
    std::int32_t color = 0;
    int grosor = 1;
    TrazoLinea trazo = TrazoLinea::Continuo;
};

// The inside of the shapes: trama 0 a plain colour, 1 to kTramasLienzo a
// hatch of that colour over the background; vacio draws no inside; below
// 255, opacidad lets what lies under show through.
struct RellenoLienzo {
    std::int32_t color = 0xFFFFFF;
    int trama = 0;
    std::int32_t fondo = 0xFFFFFF;
    bool vacio = false;
    std::uint8_t opacidad = 255;
};
// 1 horizontal, 2 vertical, 3 rising, 4 falling, 5 cross, 6 diagonal cross,
// 7 dense dots, 8 sparse dots.
inline constexpr int kTramasLienzo = 8;

// What the charts draw on besides the printing's canvas: shapes with a pen
// and a fill, clipping, turned text and a mask of pixels.
class LienzoGrafico : public LienzoImpresion {
public:
    // Dots per inch of the device, for line widths and marks.
    virtual int Resolucion() const = 0;
    // The height of a line of the current font.
    virtual int AltoTexto() = 0;
    virtual void Pluma(const PlumaLienzo& pluma) = 0;
    virtual void Relleno(const RellenoLienzo& relleno) = 0;
    virtual void Polilinea(const std::vector<PuntoLienzo>& puntos) = 0;
    virtual void Poligono(const std::vector<PuntoLienzo>& puntos) = 0;
    virtual void Caja(const RectanguloLienzo& r) = 0;
    virtual void Elipse(const RectanguloLienzo& r) = 0;
    // A pie slice of the ellipse in r; angles in degrees, counter-clockwise from 3 o'clock.
    virtual void Sector(const RectanguloLienzo& r, double inicio, double barrido) = 0;
    // Later drawing stays inside r until QuitarRecorte.
    virtual void Recortar(const RectanguloLienzo& r) = 0;
    virtual void QuitarRecorte() = 0;
    // One line of text whose top-left corner is (x, y), turned by grados counter-clockwise.
    virtual void TextoGirado(int x, int y, std::string_view texto, double grados) = 0;
    // The pixels of r whose byte in mascara (row after row) is not 0, in one colour.
    virtual void Pixeles(const RectanguloLienzo& r, const std::vector<std::uint8_t>& mascara, std::int32_t color) = 0;
};

class DispositivoImpresion {
public:
    virtual ~DispositivoImpresion() = default;
    // The printable size in printer pixels and the vertical resolution.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    virtual int PixelesPorPulgadaY() const = 0;
    virtual int PixelesPorPulgadaX() const { return PixelesPorPulgadaY(); }
    // The paper's size and the unprintable offsets at its left and top, in pixels.
    virtual int AnchoPapel() const { return PageWidth(); }
    virtual int AltoPapel() const { return PageHeight(); }
    virtual int DesplazamientoIzquierdo() const { return 0; }
    virtual int DesplazamientoSuperior() const { return 0; }
    virtual bool Comenzar(const std::string& tituloTrabajo) = 0;
    virtual bool NuevaPagina() = 0;
    virtual bool Terminar() = 0;
    virtual void Abortar() = 0;
    // The printer's page number since Comenzar (1 for the first page).
    virtual int NumeroPagina() const = 0;
    virtual LienzoImpresion& Lienzo() = 0;
};

// A print device whose canvas also draws charts.
class DispositivoGrafico : public DispositivoImpresion {
public:
    LienzoGrafico& Lienzo() override = 0;
};

// The size of a picture in pixels from its header; false when it is no
// bitmap, PNG or GIF.
bool DimensionesImagen(std::string_view datos, int& ancho, int& alto);

// A colour value as 0xRRGGBB: a plain colour (red in the low byte), a
// palette-relative one (high byte 2), an index of the 20 static palette
// colours (high byte 1) or a system colour (high bit set).
std::uint32_t ColorRgb(std::int32_t color);
