#pragma once
// The colour ramps of the charts: the ordinal ramp that colours the ordered
// answers of a scale (from the lowest answer in red through grey to the
// highest in green), and the value ramp of surfaces and contours (dark
// violet for the lowest values to yellow for the highest). Both are ordered:
// a reader ranks neighbouring colours without the legend. Colours are the
// program's colour values (red in the low byte).
#include <cstdint>

// Step i (0-based) of n ordered answers; n of 1 or less gives the middle.
std::int32_t ColorOrdinal(int i, int n);
// The value ramp at t (clamped to 0..1).
std::int32_t ColorRampa(double t);
// The contrast of a colour against a background, from 1 (none) to 21 (black
// on white): the ratio of their relative luminances plus 0.05.
double ContrasteColores(std::int32_t color, std::int32_t fondo);
// A colour blended with another: t = 0 gives a, 1 gives b.
std::int32_t MezclaColores(std::int32_t a, std::int32_t b, double t);
