#pragma once
// The controls the table dialogs build alike: a named button with its hint
// (shell/ui/Botones.h), and a variable list with the type pictures that
// selects several items.
#include "shell/ui/Botones.h"

class QWidget;
class TImageListBox;

TImageListBox* ListaVariablesTabla(const char* nombre, QWidget* padre);
