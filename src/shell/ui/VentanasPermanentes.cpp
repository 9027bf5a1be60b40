/*
 * Keeps one maker per permanent window in an array indexed by the enum's value, null until
 * registered. The array's size of 2 must grow with VentanaPermanente, since the indexing is
 * unchecked.
 */
#include "shell/ui/VentanasPermanentes.h"

#include <array>
#include <cstddef>

namespace {

std::array<CreadorVentanaPermanente, 2>& Creadores() {
    static std::array<CreadorVentanaPermanente, 2> creadores{};
    return creadores;
}

}  // namespace

RegistroVentanaPermanente::RegistroVentanaPermanente(VentanaPermanente ventana, CreadorVentanaPermanente creador) {
    Creadores()[static_cast<std::size_t>(ventana)] = creador;
}

QWidget* NuevaVentanaRegistrada(VentanaPermanente ventana, TFormPrinc& principal) {
    const CreadorVentanaPermanente creador = Creadores()[static_cast<std::size_t>(ventana)];
    return creador ? creador(principal) : nullptr;
}
