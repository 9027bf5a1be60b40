#include "platform/RoundColumn.h"

#include <algorithm>

#include "platform/NumberFormat.h"

namespace numfmt {

void RoundHalfAway(std::span<double> values, int decimals, double low, double high) {
    const auto inside = [low, high](double x) { return (x > low) & (x < high); };
    double scale = 0.0;
    if (!DecimalScale(decimals, scale)) {
        for (double& x : values)
            if (inside(x)) x = RoundHalfAway(x, decimals);
        return;
    }
    // A stretch at a time: one pass over all its values, and a second for
    // the few that need the decimal digits.
    constexpr std::size_t kStretch = 256;
    for (std::size_t k = 0; k < values.size(); k += kStretch) {
        const std::span<double> stretch = values.subspan(k, std::min(kStretch, values.size() - k));
        double pending = 0.0;
        for (double& x : stretch) {
            pending += inside(x) & !AlreadyRounded(x, scale) ? 1.0 : 0.0;
            x += 0.0;
        }
        if (pending == 0.0) continue;
        for (double& x : stretch)
            if (inside(x) && !AlreadyRounded(x, scale)) x = RoundHalfAway(x, decimals);
    }
}

}  // namespace numfmt
