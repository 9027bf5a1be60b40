#include "shell/ui/EditorSeleccion.h"

#include <utility>

namespace {

FuncionEditarSeleccion& Instalado() {
    static FuncionEditarSeleccion funcion;
    return funcion;
}

}  // namespace

FuncionEditarSeleccion InstalarEditarSeleccion(FuncionEditarSeleccion funcion) {
    return std::exchange(Instalado(), std::move(funcion));
}

bool HayEditorSeleccion() { return static_cast<bool>(Instalado()); }

bool EditarSeleccion(QWidget* owner, std::string& condicion) {
    const FuncionEditarSeleccion& f = Instalado();
    return f && f(owner, condicion);
}
