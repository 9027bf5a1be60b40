#pragma once
// LSD radix sort of 64-bit keys, a digit a pass (wider digits for many
// keys), stable, with an optional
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

namespace orden_radix {

// One pass a digit of Bits bits, from the lowest.
template <int Bits, typename Carga>
void PorDigitos(std::vector<std::uint64_t>& claves, std::vector<Carga>* carga, std::vector<std::uint64_t>& otras) {
    constexpr int kDigitos = (64 + Bits - 1) / Bits;
    constexpr std::size_t kValores = std::size_t{1} << Bits;
    const auto digito = [](std::uint64_t v, int d) {
        return static_cast<std::size_t>(v >> (Bits * d)) & (kValores - 1);
    };
    const std::size_t n = claves.size();
    std::vector<std::array<std::uint32_t, kValores>> cuentas(kDigitos);
    for (auto& c : cuentas) c.fill(0);
    for (const std::uint64_t v : claves)
        for (int d = 0; d < kDigitos; ++d) ++cuentas[static_cast<std::size_t>(d)][digito(v, d)];
    otras.resize(n);
    std::vector<Carga> otraCarga(carga ? n : 0);
    for (int d = 0; d < kDigitos; ++d) {
        std::array<std::uint32_t, kValores>& cuenta = cuentas[static_cast<std::size_t>(d)];
        if (cuenta[digito(claves[0], d)] == n) continue;
        std::uint32_t suma = 0;
        for (std::uint32_t& c : cuenta) {
            const std::uint32_t aqui = c;
            c = suma;
            suma += aqui;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t destino = cuenta[digito(claves[i], d)]++;
            otras[destino] = claves[i];
            if (carga) otraCarga[destino] = (*carga)[i];
        }
        claves.swap(otras);
        if (carga) carga->swap(otraCarga);
    }
}

}  // namespace orden_radix

// From this many keys on, sixteen bits a digit (four passes) pay for their
// larger counts; below it, eight.
inline constexpr std::size_t kClavesDigitosAnchos = std::size_t{1} << 16;

// The scratch space, when given, is kept for the next call (it holds no
// meaning after it).
template <typename Carga>
void OrdenarPorRadix(std::vector<std::uint64_t>& claves, std::vector<Carga>* carga,
                     std::vector<std::uint64_t>* espacio = nullptr) {
    if (claves.empty()) return;
    std::vector<std::uint64_t> propias;
    std::vector<std::uint64_t>& otras = espacio ? *espacio : propias;
    if (claves.size() >= kClavesDigitosAnchos)
        orden_radix::PorDigitos<16>(claves, carga, otras);
    else
        orden_radix::PorDigitos<8>(claves, carga, otras);
}
