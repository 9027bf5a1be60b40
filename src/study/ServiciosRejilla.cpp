/*
 * Forwards the engine's requests for typed text and grid refreshes to two replaceable callbacks,
 * each held in a function-local static built on first use, so that installing or calling one works
 * even while other static objects are being initialised.
 */
#include "study/ServiciosRejilla.h"

#include <utility>

#include "platform/FuncionInstalada.h"

namespace {

FuncionInstalada<std::string(int)>& TextoLineaInstalado() {
    static FuncionInstalada<std::string(int)> funcion;
    return funcion;
}

FuncionInstalada<void(bool)>& ActualizarInstalado() {
    static FuncionInstalada<void(bool)> funcion;
    return funcion;
}

}  // namespace

FuncionTextoLinea InstalarTextoLineaDeVariable(FuncionTextoLinea funcion) {
    return TextoLineaInstalado().Instalar(std::move(funcion));
}

FuncionActualizarRejilla InstalarActualizarRejilla(FuncionActualizarRejilla funcion) {
    return ActualizarInstalado().Instalar(std::move(funcion));
}

std::string TextoLineaDeVariable(int variable) { return TextoLineaInstalado()(variable); }

void ActualizarRejilla(bool remapear) { ActualizarInstalado()(remapear); }
