/*
 * Keeps one maker function, in a local static that is ready whenever a static registrar runs; a
 * later registration replaces it.
 */
#include "shell/ui/VentanaDatosPrincipal.h"

namespace {

CreadorVentanaDatos& Creador() {
    static CreadorVentanaDatos creador = nullptr;
    return creador;
}

}  // namespace

RegistroVentanaDatos::RegistroVentanaDatos(CreadorVentanaDatos creador) { Creador() = creador; }

QWidget* NuevaVentanaDatos() { return Creador() ? Creador()() : nullptr; }
