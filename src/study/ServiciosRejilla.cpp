#include "study/ServiciosRejilla.h"

#include <utility>

namespace {

FuncionTextoLinea& TextoLineaInstalado() {
    static FuncionTextoLinea funcion;
    return funcion;
}

FuncionActualizarRejilla& ActualizarInstalado() {
    static FuncionActualizarRejilla funcion;
    return funcion;
}

}  // namespace

FuncionTextoLinea InstalarTextoLineaDeVariable(FuncionTextoLinea funcion) {
    return std::exchange(TextoLineaInstalado(), std::move(funcion));
}

FuncionActualizarRejilla InstalarActualizarRejilla(FuncionActualizarRejilla funcion) {
    return std::exchange(ActualizarInstalado(), std::move(funcion));
}

std::string TextoLineaDeVariable(int variable) {
    const FuncionTextoLinea& f = TextoLineaInstalado();
    return f ? f(variable) : std::string();
}

void ActualizarRejilla(bool remapear) {
    if (const FuncionActualizarRejilla& f = ActualizarInstalado()) f(remapear);
}
