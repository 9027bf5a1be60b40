/*
 * Turns a position on a ramp into a colour by blending the two anchors around it, and measures the
 * contrast between two colours. The anchors and the luminance work on 0xRRGGBB, while callers pass
 * and receive colours with red in the low byte, so values are converted on the way in and out.
 */
#include "charts/PaletaGrafico.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "output/Lienzo.h"

namespace {

// Anchors as 0xRRGGBB, evenly spread along each ramp.
constexpr std::array<std::uint32_t, 5> kOrdinal = {0xB2182B, 0xE0701A, 0x8C8C8C, 0x4D9A3A, 0x1B6E37};
constexpr std::array<std::uint32_t, 5> kValores = {0x440154, 0x3B528B, 0x21908C, 0x5DC863, 0xFDE725};

// Swaps the red and blue bytes: 0xB2182B becomes 0x2B18B2.
std::int32_t Valor(std::uint32_t rgb) {
    return static_cast<std::int32_t>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

std::int32_t EnRampa(const std::array<std::uint32_t, 5>& anclas, double t) {
    const double x = std::clamp(t, 0.0, 1.0) * (anclas.size() - 1);
    // Stops at the last anchor but one, so that t = 1 still has a following anchor: x = 4 gives k
    // = 3 and a blend of 1. With t = 0.6, x is 2.4 and anchors 2 and 3 blend at 0.4.
    const auto k = std::min(static_cast<std::size_t>(x), anclas.size() - 2);
    return MezclaColores(Valor(anclas[k]), Valor(anclas[k + 1]), x - static_cast<double>(k));
}

// WCAG relative luminance of a 0xRRGGBB colour.
double Luminancia(std::uint32_t rgb) {
    const auto canal = [&](int desp) {
        const double c = ((rgb >> desp) & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(16) + 0.7152 * canal(8) + 0.0722 * canal(0);
}

}  // namespace

std::int32_t ColorOrdinal(int i, int n) { return EnRampa(kOrdinal, n > 1 ? static_cast<double>(i) / (n - 1) : 0.5); }

// A NaN would pass through the clamp and reach the index conversion, so values that are not finite
// take the lowest colour.
std::int32_t ColorRampa(double t) { return EnRampa(kValores, std::isfinite(t) ? t : 0.0); }

double ContrasteColores(std::int32_t color, std::int32_t fondo) {
    const double a = Luminancia(ColorRgb(color));
    const double b = Luminancia(ColorRgb(fondo));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::int32_t MezclaColores(std::int32_t a, std::int32_t b, double t) {
    const std::uint32_t x = ColorRgb(a);
    const std::uint32_t y = ColorRgb(b);
    const auto canal = [&](int d) {
        const double v = ((x >> d) & 0xFF) * (1 - t) + ((y >> d) & 0xFF) * t;
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    return static_cast<std::int32_t>(canal(16) | (canal(8) << 8) | (canal(0) << 16));
}
