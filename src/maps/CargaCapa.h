#pragma once
// Loading a map layer file by its extension (compared without regard to
// case): ".shp" with its .shx and .dbf, ".mif" with its .mid. The name is
// first resolved by the data-file search: the name itself, else a file of
// that name in the maps folder of the settings ("Generals", "DirMapas") or in
// the program's folder. The kit's own ".lyr" layers are not read here.
#include <string>

#include "maps/MapLayer.h"
#include "restructure/EstudioOrigen.h"

inline constexpr const char* kErrorCargaMapa = "Existen errores en la carga del mapa";
inline constexpr const char* kLyrNoSoportado = "Formato .lyr no soportado: convierta el mapa a .shp o .mif";

// The file the search finds; empty when none.
std::string ResolverFicheroDatos(const std::string& nombre);

enum class EstadoCarga { Cargada, NoEncontrada, Erronea, LyrNoSoportado, FormatoDesconocido };

struct CargaCapa {
    EstadoCarga estado = EstadoCarga::NoEncontrada;
    MapLayer capa;
    bool Correcta() const { return estado == EstadoCarga::Cargada; }
    // The message a person is shown for a failed load.
    std::string Mensaje() const;
};

// The layer read and numbered (MapLayer::Numerar).
CargaCapa CargarCapa(const std::string& nombre);
