#pragma once
// Decimal rounding of many numbers at once, and the cheap test that lets the
// numbers already rounded through without their decimal digits.
#include <cstddef>
#include <span>

namespace numfmt {

// 10 to the decimals, for 0 to 15 decimals; false for any other count.
inline bool DecimalScale(int decimals, double& scale) {
    static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals < 0 || decimals >= static_cast<int>(std::size(kScales))) return false;
    scale = kScales[decimals];
    return true;
}

// True when x is the double nearest to a decimal of at most 15 digits with
// no more than log10(scale) decimals: its 15-digit form is that decimal, so
// rounding gives x back (a zero as +0). No branches, so that a loop over
// many values runs in vector registers.
inline bool AlreadyRounded(double x, double scale) {
    // Adding and taking away 1.5 x 2^52 leaves the nearest whole number
    // below 2^51; a wrong guess beyond only fails the last test.
    constexpr double kWhole = 6755399441055744.0;
    const double y = x * scale;
    const double n = (y + kWhole) - kWhole;
    return (y < 1e15) & (y > -1e15) & (n / scale == x);
}

// RoundHalfAway of every value inside (low, high), in place; the others stay
// as they are, but for a zero, which becomes +0.
void RoundHalfAway(std::span<double> values, int decimals, double low, double high);

}  // namespace numfmt
