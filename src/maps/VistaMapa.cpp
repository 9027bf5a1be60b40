/*
 * Maps longitude and latitude to screen pixels: a point is projected, taken relative to the
 * centre, multiplied by the scale and placed around the middle of the view. Centre and scale are
 * in units of the current projection, so after changing the projection Ajustar must run again
 * before they fit it. Ajustar also sets the reference that limits later zooming. Changes to the
 * view go through Cambio, which gives it a new version.
 */
#include "maps/VistaMapa.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "maps/CargaCapa.h"

namespace {

// Mercator y grows without bound towards the poles; at this latitude it is about π, the same as x
// at 180 degrees.
constexpr double kLatitudMaxima = 85.05112878;
constexpr double kZoomMaximo = 1000.0;

// One counter for the whole process, so two views changed separately never share a number and a
// cache can compare versions across views.
std::uint64_t NuevaVersion() {
    static std::atomic<std::uint64_t> siguiente{1};
    return siguiente++;
}

}  // namespace

std::string VistaMapa::ProjectionClass() const {
    return proyeccion_ == ClaseProyeccion::Mercator ? kProyeccionMercator : kProyeccionPlanar;
}

void VistaMapa::Cambio() { version_ = NuevaVersion(); }

void VistaMapa::FijarProyeccion(ClaseProyeccion proyeccion) {
    proyeccion_ = proyeccion;
    Cambio();
}

void VistaMapa::ProyeccionDeFichero(const std::string& fichero) {
    FijarProyeccion(ExtensionMayusculas(fichero) == ".LYR" ? ClaseProyeccion::Mercator : ClaseProyeccion::Planar);
}

void VistaMapa::FijarTamano(int ancho, int alto) {
    // At least one pixel, because EnRectangulo divides by these sizes.
    ancho_ = std::max(1, ancho);
    alto_ = std::max(1, alto);
    Cambio();
}

PuntoMapa VistaMapa::Proyectar(const PuntoMapa& p) const {
    if (proyeccion_ == ClaseProyeccion::Planar) return p;
    constexpr double kRadianes = std::numbers::pi / 180.0;
    const double fi = std::clamp(p.y, -kLatitudMaxima, kLatitudMaxima) * kRadianes;
    return {p.x * kRadianes, std::log(std::tan(std::numbers::pi / 4.0 + fi / 2.0))};
}

PuntoMapa VistaMapa::APantalla(const PuntoMapa& lonLat) const {
    const PuntoMapa p = Proyectar(lonLat);
    return {ancho_ / 2.0 + (p.x - centroX_) * escala_, alto_ / 2.0 - (p.y - centroY_) * escala_};
}

void VistaMapa::Ajustar(const CajaMapa& extension) {
    // An empty extent leaves the view and its version as they were.
    if (extension.vacia) return;
    const PuntoMapa a = Proyectar({extension.minX, extension.minY});
    const PuntoMapa b = Proyectar({extension.maxX, extension.maxY});
    centroX_ = (a.x + b.x) / 2.0;
    centroY_ = (a.y + b.y) / 2.0;
    const double dx = std::fabs(b.x - a.x);
    const double dy = std::fabs(b.y - a.y);
    // The smaller ratio lets both sides fit: a 10 by 10 extent in an 800 by 400 view gives min(80,
    // 40) = 40. An extent flat in one direction uses the other alone, and a single point gets
    // scale 1.
    if (dx > 0.0 && dy > 0.0)
        escala_ = std::min(ancho_ / dx, alto_ / dy);
    else if (dx > 0.0 || dy > 0.0)
        escala_ = dx > 0.0 ? ancho_ / dx : alto_ / dy;
    else
        escala_ = 1.0;
    escalaAjuste_ = escala_;
    Cambio();
}

bool VistaMapa::FijarScaleFactor(double escala) {
    // Written as a negation so that NaN is refused too.
    if (!(escala > 0.0) || !std::isfinite(escala)) return false;
    // Before the first fit there is no reference and the scale is not limited.
    if (escalaAjuste_ > 0.0) escala = std::clamp(escala, escalaAjuste_ / kZoomMaximo, escalaAjuste_ * kZoomMaximo);
    if (escala == escala_) return false;
    escala_ = escala;
    Cambio();
    return true;
}

VistaMapa VistaMapa::EnRectangulo(int ancho, int alto) const {
    VistaMapa v = *this;
    v.ancho_ = std::max(1, ancho);
    v.alto_ = std::max(1, alto);
    v.escala_ = escala_ * std::min(static_cast<double>(v.ancho_) / ancho_, static_cast<double>(v.alto_) / alto_);
    // Scaled by the same ratio, so the copy keeps its zoom relative to the fit and the same room
    // to zoom.
    v.escalaAjuste_ = escalaAjuste_ * (v.escala_ / escala_);
    v.Cambio();
    return v;
}
