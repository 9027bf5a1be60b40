#include "tabulation/ui/ControlesTabla.h"

#include <QPushButton>

#include "model/ui/ImageListBox.h"
#include "variables/ui/ImagenesTipos.h"

TImageListBox* ListaVariablesTabla(const char* nombre, QWidget* padre) {
    auto* l = new TImageListBox(padre);
    l->setObjectName(QString::fromUtf8(nombre));
    l->setProperty("sinTraducir", true);
    l->setProperty("textosLargos", true);
    l->SetImageList(&ImagenesTiposVariable());
    l->setSelectionMode(QAbstractItemView::MultiSelection);
    return l;
}
