#pragma once
// Fills a dialog's list of available variables: the study's variables of the
// chosen types in study order, sorted, or with the variable groups first.
// Each item carries its variable index (Qt::UserRole; -1 for a group), its
// group (kRolGrupo) and the selection number 0 (kRolSeleccion).
#include <Qt>
#include <vector>

#include "tabulation/ListaVariablesTabulacion.h"

class TImageListBox;
class QListWidget;
class QListWidgetItem;

inline constexpr int kRolGrupo = Qt::UserRole + 1;
inline constexpr int kRolSeleccion = Qt::UserRole + 2;

void LlenarListaVariablesTabulacion(TImageListBox& lista, const TTiposTabulacion& tipos, int modo);
int VariableDeItem(const QListWidgetItem& item);
int GrupoDeItem(const QListWidgetItem& item);

// Keeps the selection numbers: a selected item without one gets the counter,
// which then grows; an item no longer selected gets 0.
void NumerarSeleccion(QListWidget& lista, int& contador);
// The selected item picked first (smallest selection number), deselected and
// numbered 0; null when none is selected.
QListWidgetItem* TomarPrimeraSeleccion(QListWidget& lista);
// The variables of the selected items, in list order (groups left out).
std::vector<int> VariablesSeleccionadas(const QListWidget& lista);
