/*
 * Keeps the maker of the variables window in a local static, so registrars in other sources can
 * install it during static initialisation, in any order.
 */
#include "shell/ui/VentanaTablaVariables.h"

namespace {

CreadorVentanaTablaVariables& Creador() {
    static CreadorVentanaTablaVariables creador = nullptr;
    return creador;
}

}  // namespace

RegistroVentanaTablaVariables::RegistroVentanaTablaVariables(CreadorVentanaTablaVariables creador) {
    Creador() = creador;
}

TVentanaTablaVariables* NuevaVentanaTablaVariables(TFormPrinc& principal) {
    return Creador() ? Creador()(principal) : nullptr;
}
