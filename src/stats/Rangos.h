#pragma once
// Weighted ranks and the counts of rank statistics, each in O(n log n): a
// record of weight w occupies the span of w positions after the weight
// before it, so a whole weight w takes w consecutive positions, and a tie
// group takes the mean position of its span; Kendall's S counts pairs by a
// merge of the second variable's order.
#include <vector>

// The rank of every value (0 in a tie group of no positive weight, which
// takes no positions) and the weight of every tie group, with the values'
// weights.
struct RangosPonderados {
    std::vector<double> rangos{};
    std::vector<double> grupos{};
};
RangosPonderados Rangos(const std::vector<double>& valores, const std::vector<double>& pesos);

// S = Σ over pairs of records w_a·w_b·sign(x_b - x_a)·sign(y_b - y_a); a pair
// tied in x or in y adds nothing.
double SKendall(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& pesos);

// The unweighted mean ranks of a few values, and Σ (t³ - t) / 12 over their ties.
double RangosSimples(const double* valores, int k, double* rangos);
