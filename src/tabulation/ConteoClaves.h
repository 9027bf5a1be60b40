#pragma once
// Records counted per key: a dense array of counts and the keys met, so that
// emptying the counts visits only those. Key 0 stands for a record that
// counts nowhere.
#include <cstddef>
#include <cstdint>
#include <vector>

struct TConteoClaves {
    std::vector<std::int32_t> veces;
    std::vector<std::int32_t> claves;
    // The second part of a pair's key runs below ancho.
    int ancho = 0;
};

// The key clave(k) of each of the n records counted.
template <typename Clave>
void Contar(TConteoClaves& x, std::size_t n, Clave clave) {
    std::int32_t* v = x.veces.data();
    for (std::size_t k = 0; k < n; ++k) {
        const int c = clave(k);
        if (c > 0 && v[c]++ == 0) x.claves.push_back(c);
    }
}
