#pragma once
// The analysis-of-variance kinds of the correlation engine: one factor (kind
// 5: between, within and total rows per factor) and two factors by unweighted
// means (kind 6: each effect from the cell means scaled by the harmonic mean
// of the cell weights, the model as the total less the residual). Sums of
// squares are taken around the group and cell means of values shifted by the
// first one used, so that values on a large offset keep their digits.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "stats/CoInfo.h"

inline constexpr const char* kTextoNoCalculada = "No calculada";
inline constexpr const char* kTextoNoDefinido = "No definido";

// A stretch of records: each one's group (0 .. k - 1, or -1 for a record
// left out), value and weight.
struct TramoAnova {
    std::span<const int> grupo;
    std::span<const double> y;
    std::span<const double> w;
};
// A pass over the records, one stretch after another; called once per pass.
using TramosAnova = std::function<void(const std::function<void(const TramoAnova&)>& visita)>;
// The records held whole, one stretch.
TramosAnova TramoUnico(TramoAnova tramo);

// One factor of k groups.
struct AnovaUnFactor {
    bool valido = false;  // every group has a positive weight and W >= 3
    std::vector<double> medias{};
    double media = 0.0;
    double peso = 0.0;
    double ssb = 0.0;
    double ssw = 0.0;
    int grupos = 0;  // k: every group has a weight once valid
};
AnovaUnFactor CalcularAnovaUnFactor(const TramosAnova& tramos, int k);

// Two factors of a and b codes; a record's group is its cell i * b + j.
struct AnovaDosFactores {
    bool valido = false;  // every cell has a positive weight and W >= 3
    double media = 0.0;
    double peso = 0.0;
    double ssa = 0.0, ssb = 0.0, ssab = 0.0, sse = 0.0, sst = 0.0;
    double h = 0.0;  // the reciprocal of the harmonic mean of the cell weights
};
AnovaDosFactores CalcularAnovaDosFactores(const TramosAnova& tramos, int a, int b);

std::unique_ptr<CalculoCoInfo> CrearCalculoAnova(int tipo);
