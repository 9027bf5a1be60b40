#pragma once
// The weighted centred sums of every pair of variables over the records of
// a pass, in one pass over the records: a record with every variable usable
// adds to one upper triangle of cross products shared by all pairs, a record
// missing some adds to the pairs it has (pairwise deletion), or, listwise,
// is left out. Values are taken about each variable's first usable value,
// so the sums keep their digits whatever the values' size.
#include <functional>
#include <optional>
#include <vector>

#include "stats/RegistrosAnalisis.h"

struct SumasPar {
    double peso = 0.0;  // W, the weights of the records the pair used
    double sxx = 0.0;   // Σ w·(x - mean)²
    double syy = 0.0;
    double sxy = 0.0;
};

// Pairs in pair order: i = 0, 1, ... outer, j = i + 1, ... inner.
inline int IndicePar(int i, int j, int k) { return i * (2 * k - i - 1) / 2 + (j - i - 1); }

// avance: told of the records done after every stretch.
std::vector<SumasPar> SumasPorPares(const std::vector<int>& variables, const RegistrosAnalisis& registros,
                                    bool completos, const std::function<void(int hechos)>& avance = {});

// r = Sxy / √(Sxx·Syy); none for a zero sum of squares.
std::optional<double> CorrelacionPar(const SumasPar& s);
// t = r·√(g / (1 - r²)); none when |r| is 1 or g below 0.
std::optional<double> TDeCorrelacion(double r, double g);
