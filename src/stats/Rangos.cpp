/*
 * Sorts record indices rather than the data, then walks runs of equal keys to get mean ranks, tie
 * weights and Kendall's S. Orden supplies the index order for Rangos and SKendall, and
 * CuadradosGrupos sums ties over such an order. SKendall never compares all pairs: it gets the
 * untied weight from tie sums and subtracts the discordant weight found in a merge sort.
 * RangosSimples does the same run walk without weights, on a plain array.
 */
#include "stats/Rangos.h"

#include <algorithm>
#include <numeric>

namespace {

// The comparator receives record indices, not values, so the caller's data stays in place and
// weights can be looked up through the result.
std::vector<std::size_t> Orden(std::size_t n, const auto& menor) {
    std::vector<std::size_t> orden(n);
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    std::stable_sort(orden.begin(), orden.end(), menor);
    return orden;
}

// Σ of the squared weights of the runs of equal keys, in the given order.
double CuadradosGrupos(const std::vector<std::size_t>& orden, const std::vector<double>& pesos, const auto& igual) {
    // Runs are found only between neighbours, so the order must already bring equal keys together.
    double total = 0.0;
    for (std::size_t a = 0; a < orden.size();) {
        std::size_t b = a;
        double m = 0.0;
        while (b < orden.size() && igual(orden[a], orden[b])) m += pesos[orden[b++]];
        total += m * m;
        a = b;
    }
    return total;
}

}  // namespace

// Values 5, 5, 7 of weight 1 give ranks 1.5, 1.5, 3: the first run has m = 2 and rank 0 + 3 / 2,
// the next starts at antes = 2.
RangosPonderados Rangos(const std::vector<double>& valores, const std::vector<double>& pesos) {
    RangosPonderados r;
    r.rangos.assign(valores.size(), 0.0);
    const auto orden = Orden(valores.size(), [&](std::size_t a, std::size_t b) { return valores[a] < valores[b]; });
    double antes = 0.0;
    for (std::size_t a = 0; a < orden.size();) {
        std::size_t b = a;
        double m = 0.0;
        while (b < orden.size() && valores[orden[b]] == valores[orden[a]]) m += pesos[orden[b++]];
        // The span (antes, antes + m] of positions, and its mean position.
        const double rango = m > 0.0 ? antes + (m + 1.0) / 2.0 : 0.0;
        for (std::size_t c = a; c < b; ++c) r.rangos[orden[c]] = rango;
        // Groups are kept in ascending order of value, those without positive weight included.
        r.grupos.push_back(m);
        if (m > 0.0) antes += m;
        a = b;
    }
    return r;
}

double SKendall(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& pesos) {
    const std::size_t n = x.size();
    // Ties in x are ordered by y, so the merge never finds a pair tied in x to be discordant.
    const auto orden = Orden(n, [&](std::size_t a, std::size_t b) { return x[a] < x[b] || (x[a] == x[b] && y[a] < y[b]); });
    const auto igualX = [&](std::size_t a, std::size_t b) { return x[a] == x[b]; };
    const auto igualXY = [&](std::size_t a, std::size_t b) { return x[a] == x[b] && y[a] == y[b]; };
    const double w = std::accumulate(pesos.begin(), pesos.end(), 0.0);
    const double cuadradosX = CuadradosGrupos(orden, pesos, igualX);
    const double cuadradosXY = CuadradosGrupos(orden, pesos, igualXY);
    const auto ordenY = Orden(n, [&](std::size_t a, std::size_t b) { return y[a] < y[b]; });
    const double cuadradosY = CuadradosGrupos(ordenY, pesos, [&](std::size_t a, std::size_t b) { return y[a] == y[b]; });

    // Discordant weight: pairs before / after in (x, y) order with the later y
    // strictly below, counted while merging runs sorted by y.
    std::vector<std::size_t> actual = orden, siguiente(n);
    double discordantes = 0.0;
    for (std::size_t ancho = 1; ancho < n; ancho *= 2) {
        for (std::size_t inicio = 0; inicio < n; inicio += 2 * ancho) {
            const std::size_t medio = std::min(inicio + ancho, n), fin = std::min(inicio + 2 * ancho, n);
            // Weight of the left run's records not yet merged; a right record that goes ahead of
            // them is discordant with all of them.
            double izquierda = 0.0;
            for (std::size_t c = inicio; c < medio; ++c) izquierda += pesos[actual[c]];
            std::size_t i = inicio, j = medio, o = inicio;
            while (i < medio && j < fin) {
                // On equal y the left record goes first and leaves izquierda, so a pair tied in y
                // is not counted.
                if (y[actual[i]] <= y[actual[j]]) {
                    izquierda -= pesos[actual[i]];
                    siguiente[o++] = actual[i++];
                } else {
                    discordantes += pesos[actual[j]] * izquierda;
                    siguiente[o++] = actual[j++];
                }
            }
            while (i < medio) siguiente[o++] = actual[i++];
            while (j < fin) siguiente[o++] = actual[j++];
        }
        std::swap(actual, siguiente);
    }
    // Weight of the pairs tied in neither variable; pairs tied in both were subtracted twice and
    // are added back. With x = 1, 2, 3, y = 1, 3, 2 and unit weights it is (9 - 3 - 3 + 3) / 2 =
    // 3, one pair is discordant, and S = 3 - 2 = 1.
    const double ambos = (w * w - cuadradosX - cuadradosY + cuadradosXY) / 2.0;
    return ambos - 2.0 * discordantes;
}

double RangosSimples(const double* valores, int k, double* rangos) {
    std::vector<int> orden(static_cast<std::size_t>(k));
    std::iota(orden.begin(), orden.end(), 0);
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return valores[a] < valores[b]; });
    double ties = 0.0;
    for (int a = 0; a < k;) {
        int b = a;
        while (b < k && valores[orden[static_cast<std::size_t>(b)]] == valores[orden[static_cast<std::size_t>(a)]]) ++b;
        const double t = b - a;
        // Mean of the positions a + 1 to b: two equal lowest values have a = 0, b = 2, rank 1.5,
        // and add (8 - 2) / 12 = 0.5 to the ties.
        const double rango = (a + 1 + b) / 2.0;
        for (int c = a; c < b; ++c) rangos[orden[static_cast<std::size_t>(c)]] = rango;
        ties += (t * t * t - t) / 12.0;
        a = b;
    }
    return ties;
}
