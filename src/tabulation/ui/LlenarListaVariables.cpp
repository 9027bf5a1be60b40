#include "tabulation/ui/LlenarListaVariables.h"

#include "model/ui/ImageListBox.h"
#include "variables/ui/ImagenesTipos.h"

void LlenarListaVariablesTabulacion(TImageListBox& lista, const TTiposTabulacion& tipos, int modo) {
    lista.clear();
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
        if (item->isSelected() && (!elegido || item->data(kRolSeleccion).toInt() < elegido->data(kRolSeleccion).toInt()))
            elegido = item;
    }
    if (!elegido) return nullptr;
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
