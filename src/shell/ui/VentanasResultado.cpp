/*
 * Maps a window class to the function that opens its results; an entry lives as long as its
 * registrar, and registering a class again replaces its opener.
 */
#include "shell/ui/VentanasResultado.h"

#include <map>

namespace {

std::map<std::string, AbridorVentanaResultado>& Abridores() {
    static std::map<std::string, AbridorVentanaResultado> abridores;
    return abridores;
}

}  // namespace

RegistroVentanaResultado::RegistroVentanaResultado(std::string clase, AbridorVentanaResultado abridor)
    : clase_(std::move(clase)) {
    Abridores()[clase_] = std::move(abridor);
}

RegistroVentanaResultado::~RegistroVentanaResultado() { Abridores().erase(clase_); }

bool AbrirVentanaResultadoRegistrada(TResultadoVentana& resultado) {
    const auto it = Abridores().find(resultado.ClaseVentana());
    if (it == Abridores().end() || !it->second) return false;
    // Called through a copy, so the opener stays alive even if the map's entry changes during the
    // call.
    const AbridorVentanaResultado abridor = it->second;
    return abridor(resultado);
}
