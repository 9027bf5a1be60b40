#pragma once
// Fills a dialog's list of available variables: the study's variables of the
// chosen types in study order, sorted, or with the variable groups first.
// Each item carries its variable index (Qt::UserRole; -1 for a group), its
// group (kRolGrupo) and the selection number 0 (kRolSeleccion).
#include <QListWidget>
#include <Qt>
#include <vector>

#include "tabulation/ListaVariablesTabulacion.h"

class TImageListBox;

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
// The rows of the selected items, first selected first (numbered as
// NumerarSeleccion does); then the selection and its numbers are cleared.
std::vector<int> TomarSeleccionEnOrden(QListWidget& lista, int& contador);
// The rows selected in a list, ascending.
std::vector<int> FilasSeleccionadas(const QListWidget& lista);

// Removes the selected items, last to first, with the entry of each from
// elementos (one entry a row).
template <class T>
void QuitarFilasSeleccionadas(QListWidget& lista, std::vector<T>& elementos) {
    const std::vector<int> filas = FilasSeleccionadas(lista);
    for (auto it = filas.rbegin(); it != filas.rend(); ++it) {
        elementos.erase(elementos.begin() + *it);
        delete lista.takeItem(*it);
    }
}
