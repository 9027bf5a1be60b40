#pragma once
// The small dialogs over the variables chosen in the main window, without
// their windows: one recording block name for all ("Bloc de Gravació") and
// one variable group for all ("Asociar grupo").
#include <string>
#include <vector>

// The block name the dialog proposes: the first variable's, empty as soon as
// another listed variable has a different one.
std::string BloquePropuesto(const std::vector<int>& variables);
// The trimmed name into every listed variable (an empty name clears them);
// the study is marked modified. Answers the name stored.
std::string AsignarBloque(const std::vector<int>& variables, const std::string& nombre);

// The entries of the group list: the none entry, then the groups in order.
std::vector<std::string> EntradasGrupos();
// The entry the list starts on: the listed variables' common group (the none
// entry without one), -1 when they sit in different groups.
int EntradaGrupoInicial(const std::vector<int>& variables);
// "Asociar grupo" + " a " + the first name, "-" + the last when there are more.
std::string TituloAsociarGrupo(const std::vector<int>& variables);
// Entry 0 or none (-1) takes every listed variable out of its group; entry k
// puts them into group k - 1.
void AsignarGrupoVariables(const std::vector<int>& variables, int entrada);
