/*
 * Wraps a finished grid in a counted result object and offers it to the shell.
 */
#include "stats/ResultadoRejilla.h"

bool MostrarRejillaResultado(std::string titulo, RejillaTexto rejilla) {
    auto* resultado = new TResultadoRejilla(std::move(titulo), std::move(rejilla));
    // This reference keeps the object alive through the call; Soltar then deletes it if no one
    // else retained it.
    resultado->Retener();
    const bool mostrado = MostrarVentanaResultado(*resultado);
    resultado->Soltar();
    return mostrado;
}
