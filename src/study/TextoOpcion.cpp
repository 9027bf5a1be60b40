/*
 * Gives an option text a fresh serial whenever it is built from or assigned a string, even one
 * equal to the old text.
 */
#include "study/TextoOpcion.h"

#include <atomic>
#include <utility>

namespace {

std::uint64_t NuevaSerie() {
    static std::atomic<std::uint64_t> siguiente{1};
    // Only uniqueness matters, so relaxed ordering is enough.
    return siguiente.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

TTextoOpcion::TTextoOpcion(std::string texto) : texto_(std::move(texto)), serie_(NuevaSerie()) {}

TTextoOpcion& TTextoOpcion::operator=(std::string texto) {
    texto_ = std::move(texto);
    serie_ = NuevaSerie();
    return *this;
}
