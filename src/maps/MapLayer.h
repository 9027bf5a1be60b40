#pragma once
// A map layer as the map windows use it: its objects (regions, lines or
// points) in the file's order, each with the numbers and texts the thematic
// maps give it, and the layer's attribute table (one row per record of the
// file's table, for the information grid). Coordinates are longitude and
// latitude as the file gives them.
#include <string>
#include <vector>

#include "maps/GeometriaMapa.h"

// The presenter number under which the map windows register their thematic presenter.
inline constexpr int kPresentadorMapa = 99;

enum class GeometriaObjeto { Poligono, Linea, Punto };

struct MapObject {
    GeometriaObjeto geometria = GeometriaObjeto::Poligono;
    // Polygon rings (holes included), line parts, or one point each.
    std::vector<AnilloMapa> anillos;
    CajaMapa caja;
    int numeroUsuario = 0;
    double valor = 0.0;
    // The text drawn at the object; as the file gives it, the object's first attribute.
    std::string titulo;
    std::string textoLibre;
    int presentador = 0;

    // Inside one of its polygons (even-odd over the rings); lines and points hold no point.
    bool Contiene(double x, double y) const;
    // Where its title is drawn: a point inside a region, the middle of a line's box, the point itself.
    PuntoMapa PuntoTitulo() const;
};

struct AttributeTable {
    std::vector<std::string> campos;
    std::vector<std::vector<std::string>> filas;

    // The column of a field name, compared without regard to case; -1 when none.
    int Campo(const std::string& nombre) const;
};

struct MapLayer {
    std::string fichero;
    std::vector<MapObject> objetos;
    AttributeTable atributos;

    CajaMapa Extension() const;
    // Objects numbered 1..N in file order: value and user number the position
    // plus one, presenter number 99.
    void Numerar();
};
