/*
 * Passes each request to one replaceable function, held in a function-local static so that an
 * installation made during another source file's static initialisation finds it already built.
 */
#include "shell/ui/EditorSeleccion.h"

#include <utility>

#include "platform/FuncionInstalada.h"

namespace {

FuncionInstalada<bool(QWidget*, std::string&)>& Instalado() {
    static FuncionInstalada<bool(QWidget*, std::string&)> funcion;
    return funcion;
}

}  // namespace

FuncionEditarSeleccion InstalarEditarSeleccion(FuncionEditarSeleccion funcion) {
    return Instalado().Instalar(std::move(funcion));
}

bool HayEditorSeleccion() { return Instalado().Hay(); }

bool EditarSeleccion(QWidget* owner, std::string& condicion) { return Instalado()(owner, condicion); }
