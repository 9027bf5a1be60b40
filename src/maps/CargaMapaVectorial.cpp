/*
 * Turns a layer into a vector map, built in a local object that replaces the caller's only at the
 * end. Size and scale are fixed first, because every point is converted with them. Regions then
 * become zones, and other objects become items of a layer. Label points and buckets come last,
 * since they work on the finished zones.
 */
#include "maps/CargaMapaVectorial.h"

#include <algorithm>
#include <cmath>

#include "platform/NumberFormat.h"

namespace {

// Moves the lower corner to the origin and scales both axes by the same k, which keeps the
// proportions. With x0 = 200 and k = 100, x = 250 becomes 5000.
struct Escalado {
    double x0 = 0.0;
    double y0 = 0.0;
    double k = 1.0;
    PuntoMapa operator()(const PuntoMapa& p) const { return {(p.x - x0) * k, (p.y - y0) * k}; }
};

// A ring without its closing point, or empty when it has fewer than three.
AnilloMapa Abierto(const AnilloMapa& anillo) {
    AnilloMapa a = anillo;
    // The closing point is dropped before counting, so a closed triangle of four points keeps
    // three, while A, B, A falls to two and is discarded.
    if (a.size() > 1 && a.front().x == a.back().x && a.front().y == a.back().y) a.pop_back();
    if (a.size() < 3) a.clear();
    return a;
}

bool DentroDe(const AnilloMapa& exterior, const PuntoMapa& p) {
    CajaMapa caja;
    for (const PuntoMapa& q : exterior) caja.Ampliar(q);
    return PuntoEnPoligono(caja, {exterior}, p.x, p.y);
}

// Each outer ring of a region as a zone holding one object of the key.
void AnadirRegion(const MapObject& region, const std::string& clave, const Escalado& escala, TMapaVectorial& mapa) {
    std::vector<AnilloMapa> exteriores;
    for (const AnilloMapa& a : region.anillos) {
        const AnilloMapa abierto = Abierto(a);
        if (abierto.empty()) continue;
        // A ring counts as a hole when its first point lies inside an outer ring accepted earlier.
        // An outline therefore has to come before its holes in the region.
        const bool agujero = std::any_of(exteriores.begin(), exteriores.end(),
                                         [&](const AnilloMapa& e) { return DentroDe(e, abierto.front()); });
        if (!agujero) exteriores.push_back(abierto);
    }
    for (const AnilloMapa& a : exteriores) {
        ZonaMapa zona;
        ObjetoMapa objeto;
        objeto.clave = clave;
        // Taken before the zone is appended, so it is the index the zone is about to get.
        objeto.zona = static_cast<int>(mapa.zonas.size());
        for (const PuntoMapa& p : a) {
            const PuntoMapa q = escala(p);
            zona.vertices.push_back({q.x, q.y, 0, 0});
            // Objects refer to vertices by their index in the zone, here that of the vertex just
            // added.
            objeto.vertices.push_back(static_cast<int>(zona.vertices.size()) - 1);
            objeto.caja.Ampliar(q);
        }
        // Outline and object are copies of the same data, so they are made once the vertices and
        // the box are complete.
        zona.contorno = objeto;
        zona.objetos.push_back(objeto);
        mapa.zonas.push_back(std::move(zona));
    }
}

}  // namespace

bool CargarMapaVectorial(const MapLayer& capa, TMapaVectorial& mapa) {
    const bool hayRegiones = std::any_of(capa.objetos.begin(), capa.objetos.end(), [](const MapObject& o) {
        return o.geometria == GeometriaObjeto::Poligono && !o.anillos.empty();
    });
    const CajaMapa extension = capa.Extension();
    if (!hayRegiones || extension.vacia) return false;
    TMapaVectorial leido;
    const double lado = std::max(extension.Ancho(), extension.Alto());
    // An extent of 500 by 250 gives k = 200. A zero extent, as when all the points coincide, takes
    // 1.0 to avoid dividing by zero.
    const Escalado escala{extension.minX, extension.minY, lado > 0.0 ? kUnidadesMapaVectorial / lado : 1.0};
    // The extra unit makes room for the far edge: 500 by 250 gives 100001 by 50001, holding
    // coordinates 0 to 100000. It also keeps the divisors below above zero, and a point on the far
    // edge times its factor stays under kCubetas.
    leido.anchoMapa = static_cast<int>(std::floor(extension.Ancho() * escala.k)) + 1;
    leido.altoMapa = static_cast<int>(std::floor(extension.Alto() * escala.k)) + 1;
    leido.factorCubetaX = static_cast<double>(kCubetas) / leido.anchoMapa;
    leido.factorCubetaY = static_cast<double>(kCubetas) / leido.altoMapa;
    for (const CapaPorDefecto& c : CapasPorDefecto()) leido.capas.push_back({{}, c.nombre, c.color, true});
    for (std::size_t i = 0; i < capa.objetos.size(); ++i) {
        const MapObject& o = capa.objetos[i];
        // The number is the position in the whole layer, lines and points included: a region after
        // two lines gets 3.
        const std::string clave = ClaveMapa(numfmt::IntToStr(static_cast<std::int64_t>(i) + 1));
        if (o.geometria == GeometriaObjeto::Poligono) {
            AnadirRegion(o, clave, escala, leido);
            continue;
        }
        for (const AnilloMapa& a : o.anillos) {
            ElementoCapa elemento;
            for (const PuntoMapa& p : a) elemento.puntos.push_back(escala(p));
            // Needs the default layer table to have at least two entries.
            leido.capas[1].elementos.push_back(std::move(elemento));
        }
    }
    for (ZonaMapa& z : leido.zonas)
        for (ObjetoMapa& o : z.objetos) leido.PuntoEtiqueta(z, o);
    leido.LlenarCubetas();
    mapa = std::move(leido);
    return true;
}
