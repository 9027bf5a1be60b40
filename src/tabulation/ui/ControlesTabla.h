#pragma once
// The controls the table dialogs build alike: a named button with its hint
// (shell/ui/Botones.h), a variable list with the type pictures that selects
// several items, and the main window's commands their tool buttons run.
#include "shell/ui/Botones.h"

class QWidget;
class TImageListBox;

TImageListBox* ListaVariablesTabla(const char* nombre, QWidget* padre);

// A row of the main window's menus by its handler's name ("omGruCal") is
// registered.
bool HayMandatoPrincipal(const char* nombre);
// Runs that row on the main window that owns the dialog (or the program's
// one); the dialog lends the command the program's busy mark for the while.
void EjecutarMandatoPrincipal(QWidget* desde, const char* nombre);
