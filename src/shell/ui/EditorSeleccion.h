#pragma once
// The record-selection dialog as an editor of a condition text, for dialogs
// that cannot reach it: the dialog's source installs the function that shows
// it with no description and the given condition, and answers true with the
// accepted condition in `condicion` (false when cancelled). The study's own
// selection is never changed. Instalar answers the function installed before;
// an empty function uninstalls.
#include <functional>
#include <string>

class QWidget;

using FuncionEditarSeleccion = std::function<bool(QWidget* owner, std::string& condicion)>;

FuncionEditarSeleccion InstalarEditarSeleccion(FuncionEditarSeleccion funcion);
bool HayEditorSeleccion();
// False, leaving `condicion` as it was, when cancelled or while none is installed.
bool EditarSeleccion(QWidget* owner, std::string& condicion);
