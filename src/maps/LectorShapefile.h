#pragma once
// Shapefile layers: the geometry of a .shp read record by record through the
// offsets of its .shx index, and the attributes of its .dbf, each file found
// beside the .shp under its own extension in any case. Every size and count
// is checked against the bytes the files hold: a header that disagrees with
// its file, an index entry or a record that runs past its file, or parts that
// are out of order end the read, naming the file and the offset.
#include <string>

#include "maps/MapLayer.h"

// Where and why a read stopped.
struct FalloLectura {
    std::string fichero;
    std::size_t offset = 0;
};

// The file beside ruta with its stem and the extension (".dbf"), the
// extension compared without regard to case; empty when there is none.
std::string FicheroHermano(const std::string& ruta, const std::string& extension);

// The layer's objects and attribute table; false (capa as it was) on any failure.
bool LeerShapefile(const std::string& ruta, MapLayer& capa, FalloLectura* fallo = nullptr);
// The fields and rows of a dBase table, texts trimmed; false on failure.
bool LeerTablaDbf(const std::string& ruta, AttributeTable& tabla, FalloLectura* fallo = nullptr);
