#pragma once
// Distinct 64-bit keys numbered in the order they are met: open addressing
// over the key's bits, sized to the doubling.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TNumerosPorClave {
public:
    // The number of the key, or nuevo when it is met for the first time.
    int Numero(std::uint64_t clave, int nuevo) {
        if (2 * (usados_ + 1) > claves_.size()) Crecer();
        std::size_t i = Posicion(clave);
        while (numeros_[i] >= 0) {
            if (claves_[i] == clave) return numeros_[i];
            i = (i + 1) & (claves_.size() - 1);
        }
        claves_[i] = clave;
        numeros_[i] = nuevo;
        ++usados_;
        return nuevo;
    }

private:
    std::size_t Posicion(std::uint64_t clave) const {
        return static_cast<std::size_t>((clave * 0x9E3779B97F4A7C15ULL) >> desplazamiento_);
    }
    void Crecer() {
        std::vector<std::uint64_t> claves = std::move(claves_);
        std::vector<int> numeros = std::move(numeros_);
        const std::size_t capacidad = std::max<std::size_t>(1024, 2 * claves.size());
        desplazamiento_ = 64 - std::countr_zero(capacidad);
        claves_.assign(capacidad, 0);
        numeros_.assign(capacidad, -1);
        for (std::size_t k = 0; k < claves.size(); ++k) {
            if (numeros[k] < 0) continue;
            std::size_t i = Posicion(claves[k]);
            while (numeros_[i] >= 0) i = (i + 1) & (capacidad - 1);
            claves_[i] = claves[k];
            numeros_[i] = numeros[k];
        }
    }

    std::vector<std::uint64_t> claves_;
    std::vector<int> numeros_;
    std::size_t usados_ = 0;
    int desplazamiento_ = 64;
};

