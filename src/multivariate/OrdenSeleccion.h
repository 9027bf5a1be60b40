#pragma once
// The order in which a selection sort leaves a list of values: for
// positions k = 0, 1, ..., the first value at or after k with the smallest
// value is exchanged with the value at k. Equal values therefore need not
// keep their first order. Reproduced in O(n log n) with a tree that answers
// the first smallest value of a stretch.
#include <vector>

// The original index of the value that ends at each position.
std::vector<int> OrdenPorSeleccion(const std::vector<double>& valores);
