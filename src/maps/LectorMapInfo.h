#pragma once
// MapInfo interchange layers: a .mif with its .mid beside it (the same stem,
// the extension in any case), read through GDAL's "MapInfo File" driver:
// regions, polylines and points in file order, the attribute columns as texts.
#include <string>

#include "maps/MapLayer.h"

// False (capa as it was) when either file is missing or the driver refuses them.
bool LeerMapInfo(const std::string& ruta, MapLayer& capa);
