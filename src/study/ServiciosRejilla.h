#pragma once
// What the engine asks of the data grid and the record entry window. The data
// window installs the two callbacks; until then the text typed is empty and a
// refresh does nothing.
#include <functional>
#include <string>

// The text typed for a variable in the record being entered.
using FuncionTextoLinea = std::function<std::string(int variable)>;
// Redraws the data grid; with remapear set every variable gets its column again.
using FuncionActualizarRejilla = std::function<void(bool remapear)>;

// Each answers the callback installed before; an empty function restores the default.
FuncionTextoLinea InstalarTextoLineaDeVariable(FuncionTextoLinea funcion);
FuncionActualizarRejilla InstalarActualizarRejilla(FuncionActualizarRejilla funcion);

// Empty when the variable has no typed text or no entry window is open.
std::string TextoLineaDeVariable(int variable);
void ActualizarRejilla(bool remapear);
