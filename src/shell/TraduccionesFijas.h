#pragma once
// A fixed list of texts in the interface language, translated on first use
// and again only after another language is loaded, for code that copies the
// same translated texts many times (each new variable's default labels).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/Traduccion.h"

// Grows by one each time an interface language is loaded.
std::uint64_t GeneracionIdioma();

template <std::size_t N>
class TTraduccionesFijas {
public:
    explicit TTraduccionesFijas(const std::array<const char*, N>& espanol) : espanol_(espanol) {}

    const std::array<std::string, N>& Textos() {
        const std::uint64_t actual = GeneracionIdioma();
        if (generacion_ != actual) {
            for (std::size_t i = 0; i < N; ++i) textos_[i] = Traducir(espanol_[i]);
            generacion_ = actual;
        }
        return textos_;
    }

private:
    std::array<const char*, N> espanol_;
    std::array<std::string, N> textos_{};
    // Generation 0 is never current, so the first use translates.
    std::uint64_t generacion_ = 0;
};
