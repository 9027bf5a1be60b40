#pragma once
// The thematic presenter of the map windows (presenter number 99): classes
// ("breaks") in ascending order, each the upper bound of its values and its
// fill colour, and the no-data value and colour. Colours are Windows colour
// values (red in the low byte).
#include <cstdint>
#include <vector>

#include "maps/MapLayer.h"

// The globe's background and surface colour.
inline constexpr std::int32_t kColorGlobo = 14996421;
inline constexpr std::int32_t kColorBlanco = 16777215;

// The red, green and blue parts of a Windows colour value, and back.
struct PartesRgb {
    int r = 0;
    int g = 0;
    int b = 0;
};
constexpr PartesRgb PartesColor(std::int32_t color) {
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}
constexpr std::int32_t ColorDePartes(int r, int g, int b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

struct ClaseMapa {
    double breakValue = 0.0;
    std::int32_t breakBrush = 0;
};

class PresentadorTematico {
public:
    int presenterId = kPresentadorMapa;
    std::vector<ClaseMapa> clases;
    double noDataValue = 0.0;
    std::int32_t noDataBrush = kColorGlobo;

    // The class of a value: the first whose break is at least the value; -1
    // for the no-data value and for a value above every class.
    int ClaseDe(double valor) const;
    std::int32_t ColorDe(double valor) const;
    // The fill of an object: its class colour when it has the presenter's number.
    bool Rellena(const MapObject& objeto) const { return objeto.presentador == presenterId; }
};
