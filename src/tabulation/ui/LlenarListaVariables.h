#pragma once
// Fills a dialog's list of available variables: the study's variables of the
// chosen types in study order, sorted, or with the variable groups first.
// Each item carries its variable index (Qt::UserRole; -1 for a group), its
// group (kRolGrupo) and the selection number 0 (kRolSeleccion).
#include <Qt>

#include "tabulation/ListaVariablesTabulacion.h"

class TImageListBox;
class QListWidgetItem;

inline constexpr int kRolGrupo = Qt::UserRole + 1;
inline constexpr int kRolSeleccion = Qt::UserRole + 2;

void LlenarListaVariablesTabulacion(TImageListBox& lista, const TTiposTabulacion& tipos, int modo);
int VariableDeItem(const QListWidgetItem& item);
int GrupoDeItem(const QListWidgetItem& item);
