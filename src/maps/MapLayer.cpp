/*
 * Answers questions about a layer's objects from their boxes and rings, and so relies on each caja
 * having been grown over the same points that its anillos hold.
 */
#include "maps/MapLayer.h"

#include "platform/Cp1252.h"

bool MapObject::Contiene(double x, double y) const {
    return geometria == GeometriaObjeto::Poligono && PuntoEnPoligono(caja, anillos, x, y);
}

PuntoMapa MapObject::PuntoTitulo() const {
    if (geometria == GeometriaObjeto::Punto && !anillos.empty() && !anillos.front().empty())
        return anillos.front().front();
    if (geometria != GeometriaObjeto::Poligono)
        return {(caja.minX + caja.maxX) / 2.0, (caja.minY + caja.maxY) / 2.0};
    // The middle of the box can fall outside a bent region or inside a hole, so the candidates are
    // tested with Contiene.
    return PuntoEtiqueta(caja, [this](double x, double y) { return Contiene(x, y); });
}

int AttributeTable::Campo(const std::string& nombre) const {
    // With repeated field names the first column wins.
    for (std::size_t i = 0; i < campos.size(); ++i)
        if (cp1252::EqualNoCase(campos[i], nombre)) return static_cast<int>(i);
    return -1;
}

CajaMapa MapLayer::Extension() const {
    CajaMapa c;
    for (const MapObject& o : objetos) c.Ampliar(o.caja);
    return c;
}

void MapLayer::Numerar() {
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        MapObject& o = objetos[i];
        o.numeroUsuario = static_cast<int>(i) + 1;
        o.valor = static_cast<double>(i + 1);
        o.presentador = kPresentadorMapa;
    }
}
