#pragma once
// MapInfo interchange layers: a .mif with its .mid beside it (the same stem,
// the extension in any case): regions, polylines and points in file order
// (rectangles and ellipses as their box, a text as the middle of its box), the
// attribute columns as texts, one .mid line an object.
#include <string>

#include "maps/MapLayer.h"

// False (capa as it was) when either file is missing, a count or a coordinate
// is wrong, or the .mid has not one line for each object.
bool LeerMapInfo(const std::string& ruta, MapLayer& capa);
