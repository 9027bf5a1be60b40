#pragma once
// How the main window and the variables window open the variable definition
// dialogs: the properties of the chosen variables, a new variable, variables
// from a library; and the rows of the "&Variables" menu that open them.
#include <functional>
#include <vector>

class QWidget;
class TFormPrinc;

// The properties dialog of one variable, of several of one display type or
// of several of different types, with the main window's autosave stopped
// meanwhile and its lists refreshed afterwards.
void EditarPropiedadesVariables(TFormPrinc& principal, const std::vector<int>& indices, int pagina);
// The new-variable dialog over a variable (-1: a new one of tipo).
void AbrirNuevaVariable(QWidget* propietario, int tipo, int indice, std::function<void()> refresco);
// "&Agregar desde librería": a library file's variables into the current study.
void AgregarDesdeLibreria(TFormPrinc& principal);
// The variables chosen in the main window: the selected items of the
// information tree's variable node, else the variables window's current row.
std::vector<int> VariablesElegidas(const TFormPrinc& principal);
