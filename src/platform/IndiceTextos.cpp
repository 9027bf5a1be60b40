/*
 * Keeps distinct texts end to end in one buffer and finds them through a table of slots with
 * linear probing. A lookup hashes the text, masks the hash to a slot and walks on until it meets
 * an equal text or an empty slot. The table's size is a power of two and at least half of it stays
 * empty, so the walk ends.
 */
#include "platform/IndiceTextos.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::size_t kCasillasMinimas = 16;

// For 8 texts, 2 * 8 + 1 = 17 rounds up to 32 slots; the power of two lets a mask stand in for the
// remainder.
std::size_t CasillasPara(std::size_t textos) { return std::max(kCasillasMinimas, std::bit_ceil(2 * textos + 1)); }

}  // namespace

std::uint32_t TIndiceTextos::Resumen(std::string_view texto) {
    const auto palabra = [p = texto.data()](std::size_t desde, auto w) {
        std::memcpy(&w, p + desde, sizeof w);
        return static_cast<std::uint64_t>(w);
    };
    const std::size_t n = texto.size();
    // Eight bytes at a time, mixed by multiplication; the last eight (or
    // fewer) read by whole words that may overlap those already seen.
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
    std::size_t i = 0;
    // Stops with at most eight bytes left: for 20 bytes it takes 0 to 15, and the last read covers
    // 12 to 19.
    for (; i + 8 < n; i += 8) {
        h = (h ^ palabra(i, std::uint64_t{})) * 0xFF51AFD7ED558CCDULL;
        h ^= h >> 32;
    }
    std::uint64_t ultimos = 0;
    if (n >= 8)
        ultimos = palabra(n - 8, std::uint64_t{});
    else if (n >= 4)
        ultimos = palabra(0, std::uint32_t{}) | palabra(n - 4, std::uint32_t{}) << 32;
    else if (n > 0)
        ultimos = palabra(0, std::uint8_t{}) | palabra(n / 2, std::uint8_t{}) << 8 | palabra(n - 1, std::uint8_t{}) << 16;
    // Every bit of the result depends on every byte.
    h ^= ultimos;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    return static_cast<std::uint32_t>(h ^ (h >> 33));
}

void TIndiceTextos::Reservar(std::size_t textos) {
    tramos_.reserve(textos);
    if (CasillasPara(textos) > casillas_.size()) Redimensionar(CasillasPara(textos));
}

void TIndiceTextos::Vaciar() {
    bytes_.clear();
    tramos_.clear();
    std::fill(casillas_.begin(), casillas_.end(), -1);
}

// Needs a table with slots, which both callers see to first. The stored hash is compared before
// the bytes, as the cheaper test.
std::size_t TIndiceTextos::Casilla(std::string_view texto, std::uint32_t resumen) const {
    const std::size_t mascara = casillas_.size() - 1;
    for (std::size_t i = resumen & mascara;; i = (i + 1) & mascara) {
        const std::int32_t k = casillas_[i];
        if (k < 0) return i;
        const Tramo& t = tramos_[static_cast<std::size_t>(k)];
        if (t.resumen == resumen && std::string_view(bytes_).substr(t.desde, t.largo) == texto) return i;
    }
}

int TIndiceTextos::Buscar(std::string_view texto) const {
    if (casillas_.empty()) return -1;
    const std::int32_t k = casillas_[Casilla(texto, Resumen(texto))];
    return k < 0 ? -1 : tramos_[static_cast<std::size_t>(k)].numero;
}

bool TIndiceTextos::Anadir(std::string_view texto, int numero) {
    // At most half full.
    if (2 * (tramos_.size() + 1) > casillas_.size()) Redimensionar(CasillasPara(tramos_.size() + 1));
    const std::uint32_t resumen = Resumen(texto);
    const std::size_t i = Casilla(texto, resumen);
    if (casillas_[i] >= 0) return false;
    casillas_[i] = static_cast<std::int32_t>(tramos_.size());
    // The offset is the buffer's size before the append, so the record has to go in first.
    tramos_.push_back({static_cast<std::uint32_t>(bytes_.size()), static_cast<std::uint32_t>(texto.size()), resumen,
                       numero});
    bytes_.append(texto);
    return true;
}

void TIndiceTextos::Redimensionar(std::size_t casillas) {
    casillas_.assign(casillas, -1);
    const std::size_t mascara = casillas - 1;
    for (std::size_t k = 0; k < tramos_.size(); ++k) {
        // The stored hashes place the records again; the texts are already distinct, so no bytes
        // are compared.
        std::size_t i = tramos_[k].resumen & mascara;
        while (casillas_[i] >= 0) i = (i + 1) & mascara;
        casillas_[i] = static_cast<std::int32_t>(k);
    }
}
