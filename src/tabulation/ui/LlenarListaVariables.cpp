/*
 * Fills a list with variables and groups and keeps track of the order in which its items are
 * picked. The state lives in the items' data roles, where selection number 0 means not numbered.
 * NumerarSeleccion has to follow the selection changes so that TomarPrimeraSeleccion can hand the
 * items out one by one in pick order; TomarSeleccionEnOrden does its own numbering and takes them
 * all at once.
 */
#include "tabulation/ui/LlenarListaVariables.h"

#include <QSignalBlocker>
#include <algorithm>

#include "model/ui/ImageListBox.h"
#include "variables/ui/ImagenesTipos.h"

void LlenarListaVariablesTabulacion(TImageListBox& lista, const TTiposTabulacion& tipos, int modo) {
    lista.clear();
    // With sorting on, a new item could land in another row than the last, and the picture set for
    // row count() - 1 would go to the wrong item.
    lista.setSortingEnabled(false);
    lista.BorrarImagenes();
    if (!lista.ImageList()) lista.SetImageList(&ImagenesTiposVariable());
    lista.setProperty("sinTraducir", true);
    for (const ElementoListaVariables& e : ElementosListaVariables(tipos, modo)) {
        auto* item = new QListWidgetItem(QString::fromStdString(e.Texto), &lista);
        item->setData(Qt::UserRole, e.Variable);
        item->setData(kRolGrupo, e.Grupo);
        item->setData(kRolSeleccion, 0);
        item->setToolTip(QString::fromStdString(e.Pista));
        lista.AsignarImagen(lista.count() - 1, e.Imagen);
    }
}

int VariableDeItem(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }
int GrupoDeItem(const QListWidgetItem& item) { return item.data(kRolGrupo).toInt(); }

// The counter has to start above 0. With it at 5, two newly selected rows get 5 and 6 in list
// order; an item deselected and picked again later goes to the end of the order.
void NumerarSeleccion(QListWidget& lista, int& contador) {
    for (int i = 0; i < lista.count(); ++i) {
        QListWidgetItem* item = lista.item(i);
        const int numero = item->data(kRolSeleccion).toInt();
        if (numero != 0 && !item->isSelected()) item->setData(kRolSeleccion, 0);
        if (numero == 0 && item->isSelected()) item->setData(kRolSeleccion, contador++);
    }
}

QListWidgetItem* TomarPrimeraSeleccion(QListWidget& lista) {
    QListWidgetItem* elegido = nullptr;
    for (int i = 0; i < lista.count(); ++i) {
        QListWidgetItem* item = lista.item(i);
        // The strict comparison leaves ties to the upper row, and a selected item still numbered 0
        // comes before the numbered ones.
        if (item->isSelected() && (!elegido || item->data(kRolSeleccion).toInt() < elegido->data(kRolSeleccion).toInt()))
            elegido = item;
    }
    if (!elegido) return nullptr;
    // Keeps the list from announcing this deselection, so handlers of its signals do not run in
    // the middle of a caller's loop.
    const QSignalBlocker bloqueo(&lista);
    elegido->setSelected(false);
    elegido->setData(kRolSeleccion, 0);
    return elegido;
}

std::vector<int> VariablesSeleccionadas(const QListWidget& lista) {
    std::vector<int> indices;
    for (int i = 0; i < lista.count(); ++i) {
        const QListWidgetItem* item = lista.item(i);
        if (item->isSelected() && VariableDeItem(*item) >= 0) indices.push_back(VariableDeItem(*item));
    }
    return indices;
}

std::vector<int> TomarSeleccionEnOrden(QListWidget& lista, int& contador) {
    NumerarSeleccion(lista, contador);
    const auto numero = [&lista](int fila) { return lista.item(fila)->data(kRolSeleccion).toInt(); };
    std::vector<int> orden;
    for (int i = 0; i < lista.count(); ++i)
        if (numero(i) != 0) orden.push_back(i);
    // Rows 2, 5 and 7 numbered 9, 4 and 6 come out as 5, 7, 2.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return numero(a) < numero(b); });
    const QSignalBlocker bloqueo(&lista);
    lista.clearSelection();
    for (int fila : orden) lista.item(fila)->setData(kRolSeleccion, 0);
    return orden;
}

std::vector<int> FilasSeleccionadas(const QListWidget& lista) {
    std::vector<int> filas;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->isSelected()) filas.push_back(i);
    return filas;
}
