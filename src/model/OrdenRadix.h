#pragma once
// LSD radix sort of 64-bit keys, eight bits a pass, stable, with an optional
// payload moved along with its key; a pass whose digit is the same for every
// key is left out. Numbers sort by their bits through ClaveOrdenReal.
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The key whose unsigned order is the number's order (-0 before 0).
inline std::uint64_t ClaveOrdenReal(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

inline double RealDeClaveOrden(std::uint64_t clave) {
    return std::bit_cast<double>((clave >> 63) != 0 ? clave & ~(std::uint64_t{1} << 63) : ~clave);
}

template <typename Carga>
void OrdenarPorRadix(std::vector<std::uint64_t>& claves, std::vector<Carga>* carga) {
    const std::size_t n = claves.size();
    if (n == 0) return;
    std::vector<std::array<std::uint32_t, 256>> cuentas(8);
    for (auto& c : cuentas) c.fill(0);
    for (const std::uint64_t v : claves)
        for (std::size_t d = 0; d < 8; ++d) ++cuentas[d][(v >> (8 * d)) & 0xFF];
    std::vector<std::uint64_t> otras(n);
    std::vector<Carga> otraCarga(carga ? n : 0);
    for (std::size_t d = 0; d < 8; ++d) {
        std::array<std::uint32_t, 256>& cuenta = cuentas[d];
        if (cuenta[(claves[0] >> (8 * d)) & 0xFF] == n) continue;
        std::uint32_t suma = 0;
        for (std::uint32_t& c : cuenta) {
            const std::uint32_t aqui = c;
            c = suma;
            suma += aqui;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t destino = cuenta[(claves[i] >> (8 * d)) & 0xFF]++;
            otras[destino] = claves[i];
            if (carga) otraCarga[destino] = (*carga)[i];
        }
        claves.swap(otras);
        if (carga) carga->swap(otraCarga);
    }
}
