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
        lista.AsignarImagen(lista.count() - 1, e.Imagen);
    }
}

int VariableDeItem(const QListWidgetItem& item) { return item.data(Qt::UserRole).toInt(); }
int GrupoDeItem(const QListWidgetItem& item) { return item.data(kRolGrupo).toInt(); }
