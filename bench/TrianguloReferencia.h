#pragma once
// The reference loop of the cross-product benchmarks: Σx and Σx·y of every
// pair of columns, one pass over the records, the pairs accumulated into one
// contiguous upper triangle. The columns are plain vectors of any number type.
#include <cstddef>
#include <vector>

template <class T>
double TrianguloReferencia(const std::vector<std::vector<T>>& columnas) {
    const std::size_t k = columnas.size(), n = columnas[0].size();
    std::vector<double> triangulo(k * (k + 1) / 2, 0.0), suma(k, 0.0), x(k);
    for (std::size_t r = 0; r < n; ++r) {
        for (std::size_t j = 0; j < k; ++j) x[j] = columnas[j][r];
        double* s = triangulo.data();
        for (std::size_t i = 0; i < k; ++i) {
            suma[i] += x[i];
            for (std::size_t j = i; j < k; ++j) *s++ += x[i] * x[j];
        }
    }
    return triangulo[1] + suma[0];
}
