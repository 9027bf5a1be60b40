#pragma once
// The product-moment kinds of the correlation engine: Pearson of every pair
// (kind 1, a column a pair) and the correlation matrix with its list of the
// largest correlations (kind 4); partial (kind 2) and multiple (kind 3)
// correlations from the pairwise coefficients of every triple.
#include <memory>

#include "stats/CoInfo.h"

std::unique_ptr<CalculoCoInfo> CrearCalculoPearson(int tipo);
std::unique_ptr<CalculoCoInfo> CrearCalculoTriples(int tipo);

// The list of the largest correlations of a matrix grid of k labelled
// variables (cells (i + 1, j + 1)): at most 49 rows, ties by the texts shown.
void LlenarCorrelacionesMaximas(TFormCoInfo& info, int k);
