#pragma once
// Radix sort of 64-bit keys, stable, with an optional payload moved along
// with its key. Numbers sort by their bits through ClaveOrdenReal.
#include <algorithm>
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

// A run of keys with its payload (null without one) and a scratch space of
// the same length for each.
template <typename Carga>
struct Tramo {
    std::uint64_t* claves;
    std::uint64_t* otras;
    Carga* carga;
    Carga* otraCarga;
    std::size_t n;

    Tramo Parte(std::size_t desde, std::size_t cuantos) const {
        return {claves + desde, otras + desde, carga ? carga + desde : nullptr, otraCarga ? otraCarga + desde : nullptr,
                cuantos};
    }
};

// Digits desde to hasta - 1 of Bits bits, the lowest first, a stable pass
// each; a digit that is the same for every key is left out. The keys end in
// their own space.
template <int Bits, typename Carga>
void PorDigitos(Tramo<Carga> t, int desde, int hasta) {
    constexpr std::size_t kValores = std::size_t{1} << Bits;
    const auto digito = [](std::uint64_t v, int d) {
        return static_cast<std::size_t>(v >> (Bits * d)) & (kValores - 1);
    };
    std::vector<std::array<std::uint32_t, kValores>> cuentas(static_cast<std::size_t>(hasta - desde));
    for (auto& c : cuentas) c.fill(0);
    for (std::size_t i = 0; i < t.n; ++i)
        for (int d = desde; d < hasta; ++d) ++cuentas[static_cast<std::size_t>(d - desde)][digito(t.claves[i], d)];
    bool cruzado = false;
    for (int d = desde; d < hasta; ++d) {
        std::array<std::uint32_t, kValores>& cuenta = cuentas[static_cast<std::size_t>(d - desde)];
        if (cuenta[digito(t.claves[0], d)] == t.n) continue;
        std::uint32_t suma = 0;
        for (std::uint32_t& c : cuenta) {
            const std::uint32_t aqui = c;
            c = suma;
            suma += aqui;
        }
        for (std::size_t i = 0; i < t.n; ++i) {
            const std::uint32_t destino = cuenta[digito(t.claves[i], d)]++;
            t.otras[destino] = t.claves[i];
            if (t.carga) t.otraCarga[destino] = t.carga[i];
        }
        std::swap(t.claves, t.otras);
        std::swap(t.carga, t.otraCarga);
        cruzado = !cruzado;
    }
    if (!cruzado) return;
    std::copy(t.claves, t.claves + t.n, t.otras);
    if (t.carga) std::copy(t.carga, t.carga + t.n, t.otraCarga);
}

// A stable insertion sort, for a few keys.
template <typename Carga>
void PorInsercion(Tramo<Carga> t) {
    for (std::size_t i = 1; i < t.n; ++i) {
        const std::uint64_t clave = t.claves[i];
        std::size_t j = i;
        for (; j > 0 && t.claves[j - 1] > clave; --j) t.claves[j] = t.claves[j - 1];
        t.claves[j] = clave;
        if (!t.carga || j == i) continue;
        const Carga carga = t.carga[i];
        std::copy_backward(t.carga + j, t.carga + i, t.carga + i + 1);
        t.carga[j] = carga;
    }
}

// Keys whose upper halves are equal, in the order of their lower halves.
template <typename Carga>
void PorMitadBaja(Tramo<Carga> t) {
    constexpr std::size_t kPorInsercion = 48;
    if (t.n <= kPorInsercion)
        PorInsercion(t);
    else if (t.n < (std::size_t{1} << 16))
        PorDigitos<8>(t, 0, 4);
    else
        PorDigitos<16>(t, 0, 2);
}

}  // namespace orden_radix

// From this many keys on, the upper halves are sorted first with sixteen
// bits a digit, then each run of keys whose upper halves are equal (for
// numbers, mostly one or two keys) by its lower half; below it, eight bits a
// digit over the whole key.
inline constexpr std::size_t kClavesDigitosAnchos = std::size_t{1} << 16;

// The scratch space, when given, is kept for the next call (it holds no
// meaning after it).
template <typename Carga>
void OrdenarPorRadix(std::vector<std::uint64_t>& claves, std::vector<Carga>* carga,
                     std::vector<std::uint64_t>* espacio = nullptr) {
    const std::size_t n = claves.size();
    if (n == 0) return;
    std::vector<std::uint64_t> propias;
    std::vector<std::uint64_t>& otras = espacio ? *espacio : propias;
    otras.resize(n);
    std::vector<Carga> otraCarga(carga ? n : 0);
    const orden_radix::Tramo<Carga> todo{claves.data(), otras.data(), carga ? carga->data() : nullptr,
                                         carga ? otraCarga.data() : nullptr, n};
    if (n < kClavesDigitosAnchos) {
        orden_radix::PorDigitos<8>(todo, 0, 8);
        return;
    }
    orden_radix::PorDigitos<16>(todo, 2, 4);
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        bool iguales = true;
        for (; j < n && (claves[j] >> 32) == (claves[i] >> 32); ++j) iguales = iguales && claves[j] == claves[i];
        // A run of one key is already in its stable order.
        if (!iguales) orden_radix::PorMitadBaja(todo.Parte(i, j - i));
        i = j;
    }
}
