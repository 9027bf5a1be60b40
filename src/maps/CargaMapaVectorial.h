#pragma once
// The vector-map engine's loader: a layer read by the map readers becomes a
// vector map. Each region's rings (holes left out) are objects of a zone of
// their own, the object's number (from 1) its key and its zone's key;
// lines and points become items of layer 1; the layers take the default
// layer table; the zones fill in yellow. Coordinates are moved to start at 0
// and scaled so that the longer side of the map spans 100,000 map units.
#include "maps/MapLayer.h"
#include "maps/MapaVectorial.h"

inline constexpr double kUnidadesMapaVectorial = 100000.0;

// False, the map untouched, for a layer without regions.
bool CargarMapaVectorial(const MapLayer& capa, TMapaVectorial& mapa);
