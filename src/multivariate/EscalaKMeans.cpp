/*
 * Copies the case matrix into a flat array, row after row, and prepares it once in the
 * constructor. The means come first, then the deviations around them, and last either the
 * chi-square masses or the rewriting of the array as z-scores. The distance methods then take
 * pointers to rows of p values already on that scale, while the three converters move single
 * values between the two scales.
 */
#include "multivariate/EscalaKMeans.h"

#include <algorithm>
#include <cmath>

#include "stats/FallosNumericos.h"
#include "study/Memoria.h"

namespace {

// Row stretches summed in double and folded into long double totals: the
// rows are read in their order, as they lie.
constexpr std::size_t kTramo = 4096;

// Σ over the rows of f(row, column) for every column.
template <class F>
std::vector<long double> SumarColumnas(std::size_t n, std::size_t p, F f) {
    std::vector<long double> total(p, 0.0L);
    std::vector<double> tramo(p, 0.0);
    for (std::size_t desde = 0; desde < n; desde += kTramo) {
        // The stretch is emptied before each block, because its sums have already gone into the
        // totals; without this they would be counted again.
        std::fill(tramo.begin(), tramo.end(), 0.0);
        const std::size_t hasta = std::min(n, desde + kTramo);
        for (std::size_t i = desde; i < hasta; ++i)
            for (std::size_t j = 0; j < p; ++j) tramo[j] += f(i, j);
        for (std::size_t j = 0; j < p; ++j) total[j] += tramo[j];
    }
    return total;
}

}  // namespace

EscalaKMeans::EscalaKMeans(const TMatDouble& datos, int n, int p, DistanciaKMeans distancia)
    : n_(n),
      p_(p),
      distancia_(distancia),
      x_(static_cast<std::size_t>(n) * static_cast<std::size_t>(p)),
      media_(static_cast<std::size_t>(p), 0.0),
      desviacion_(static_cast<std::size_t>(p), 0.0),
      constante_(static_cast<std::size_t>(p), 1) {
    const auto columnas = static_cast<std::size_t>(p);
    const auto casos = static_cast<std::size_t>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < p; ++j) x_[static_cast<std::size_t>(i) * columnas + static_cast<std::size_t>(j)] = datos.Leer(j + 1, i + 1);
    const std::vector<long double> sumas =
        SumarColumnas(casos, columnas, [this, columnas](std::size_t i, std::size_t j) {
            const double v = x_[i * columnas + j];
            // The summing pass also finds the constant columns by comparing each value with the
            // first row's. An exact flag is surer than testing the deviation for 0, since rounding
            // in the mean can leave a tiny deviation in a column of equal values.
            if (v != x_[j]) constante_[j] = 0;
            return v;
        });
    for (std::size_t j = 0; j < columnas; ++j) media_[j] = n > 0 ? static_cast<double>(sumas[j] / n) : 0.0;
    const std::vector<long double> cuadrados =
        SumarColumnas(casos, columnas, [this, columnas](std::size_t i, std::size_t j) {
            const double d = x_[i * columnas + j] - media_[j];
            return d * d;
        });
    for (std::size_t j = 0; j < columnas; ++j)
        desviacion_[j] = n > 0 ? std::sqrt(static_cast<double>(cuadrados[j] / n)) : 0.0;
    if (distancia == DistanciaKMeans::JiCuadrado) {
        // The masses m_j = (column total) / (grand total).
        long double total = 0.0L;
        masas_.assign(columnas, 0.0);
        for (std::size_t j = 0; j < columnas; ++j) {
            // The mean times n gives back the column total, so no further pass over the rows is
            // needed.
            masas_[j] = media_[j] * n;
            total += masas_[j];
        }
        for (double& m : masas_) m = Cociente(m, static_cast<double>(total));
        // Leaving here keeps x_ as the raw data, which the profiles need: z-scores would give row
        // totals without meaning.
        return;
    }
    // Standardising in place has to come last, since both summing passes read the raw values from
    // x_.
    for (std::size_t i = 0; i < casos; ++i)
        for (std::size_t j = 0; j < columnas; ++j)
            x_[i * columnas + j] = AEscala(static_cast<int>(j), x_[i * columnas + j]);
}

// With mean 10 and deviation 2, the value 13 becomes 1.5, and ADatos turns 1.5 back into 13.
double EscalaKMeans::AEscala(int j, double v) const { return Estandarizada(j) ? (v - Media(j)) / Desviacion(j) : v; }

double EscalaKMeans::ADatos(int j, double v) const { return Estandarizada(j) ? v * Desviacion(j) + Media(j) : v; }

double EscalaKMeans::DesviacionADatos(int j, double v) const { return Estandarizada(j) ? v * Desviacion(j) : v; }

// Each row is divided by its own total before comparing. For a = (1, 3), c = (1, 1) and masses of
// 0.5, the profiles (0.25, 0.75) and (0.5, 0.5) give 0.0625 / 0.5 twice, so 0.25.
double EscalaKMeans::SumaJi(const double* a, const double* c) const {
    double ta = 0.0;
    double tc = 0.0;
    for (int j = 0; j < p_; ++j) {
        ta += a[j];
        tc += c[j];
    }
    double suma = 0.0;
    for (int j = 0; j < p_; ++j) {
        const double m = masas_[static_cast<std::size_t>(j)];
        if (m <= 0.0) continue;
        const double d = (ta != 0.0 ? a[j] / ta : 0.0) - (tc != 0.0 ? c[j] / tc : 0.0);
        suma += d * d / m;
    }
    return suma;
}

double EscalaKMeans::Suma(const double* x, const double* c) const {
    if (distancia_ == DistanciaKMeans::JiCuadrado) return SumaJi(x, c);
    double suma = 0.0;
    for (int j = 0; j < p_; ++j) {
        const double d = x[j] - c[j];
        suma += d * d;
    }
    return suma;
}

double EscalaKMeans::Distancia(const double* x, const double* c) const {
    const double suma = Suma(x, c);
    switch (distancia_) {
        case DistanciaKMeans::Euclidea: return std::sqrt(suma / p_);
        case DistanciaKMeans::EuclideaCuadrado: return suma / p_;
        // The chi-square distance skips the division by p: its terms are already weighted by the
        // masses.
        case DistanciaKMeans::JiCuadrado: break;
    }
    return std::sqrt(suma);
}
