/*
 * Holds progress steps back until a tenth of a second has gone by, then passes them on as one sum.
 */
#include "transform/ProgresoTemporizado.h"

#include "shell/ShellServices.h"

namespace {

constexpr auto kIntervalo = std::chrono::milliseconds(100);

}  // namespace

TProgresoTemporizado::TProgresoTemporizado(const std::string& titulo, int total)
    : ultimo_(std::chrono::steady_clock::now()) {
    TformBarPro::Iniciar(titulo, total);
}

TProgresoTemporizado::~TProgresoTemporizado() {
    if (pendientes_ > 0) TformBarPro::Avanzar(pendientes_);
    TformBarPro::Terminar();
}

void TProgresoTemporizado::Avisar() {
    const auto ahora = std::chrono::steady_clock::now();
    // An early return leaves pendientes_ as it is, so those steps join the next report or the
    // destructor's.
    if (ahora - ultimo_ < kIntervalo) return;
    ultimo_ = ahora;
    TformBarPro::Avanzar(pendientes_);
    pendientes_ = 0;
}
