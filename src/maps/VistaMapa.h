#pragma once
// The view of a map: its projection (the planar one draws longitude and
// latitude as plain x and y; "TMercatorPrj" the spherical Mercator, x = λ and
// y = ln tan(π/4 + φ/2) in radians), its centre in projected units and its
// scale factor in pixels per projected unit, over a view of a size in pixels.
// Screen y grows downwards. The scale factor stays between a thousandth and a
// thousand times the one of the last fit.
#include <cstdint>
#include <string>

#include "maps/GeometriaMapa.h"

enum class ClaseProyeccion { Planar, Mercator };

inline constexpr const char* kProyeccionMercator = "TMercatorPrj";
inline constexpr const char* kProyeccionPlanar = "TPlanarPrj";

class VistaMapa {
public:
    ClaseProyeccion Proyeccion() const { return proyeccion_; }
    // The class name ("TMercatorPrj" or "TPlanarPrj").
    std::string ProjectionClass() const;
    void FijarProyeccion(ClaseProyeccion proyeccion);
    // Mercator for a ".lyr" file (any case), the planar projection otherwise.
    void ProyeccionDeFichero(const std::string& fichero);

    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    // Keeps the centre and the scale.
    void FijarTamano(int ancho, int alto);

    PuntoMapa Proyectar(const PuntoMapa& lonLat) const;
    PuntoMapa APantalla(const PuntoMapa& lonLat) const;
    // Centred on the extent (longitude and latitude) and sized to it.
    void Ajustar(const CajaMapa& extension);
    double ScaleFactor() const { return escala_; }
    // Kept within the limits; false when the scale did not change.
    bool FijarScaleFactor(double escala);
    // The same view drawn into a rectangle of another size: the same centre,
    // the scale grown or shrunk so that what the view shows fits it.
    VistaMapa EnRectangulo(int ancho, int alto) const;

    // Changes whenever anything that moves a screen point does (for caches).
    std::uint64_t Version() const { return version_; }

private:
    void Cambio();

    ClaseProyeccion proyeccion_ = ClaseProyeccion::Planar;
    int ancho_ = 1;
    int alto_ = 1;
    double centroX_ = 0.0;
    double centroY_ = 0.0;
    double escala_ = 1.0;
    double escalaAjuste_ = 0.0;
    std::uint64_t version_ = 0;
};
