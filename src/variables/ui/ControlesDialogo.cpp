#include "variables/ui/ControlesDialogo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "macros/ui/DialogoReproducibleQt.h"
#include "model/ui/ImageListBox.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "variables/ui/ImagenesTipos.h"

namespace controles {

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre) {
    auto* b = new QPushButton(QString::fromUtf8(texto), padre);
    b->setObjectName(QString::fromUtf8(nombre));
    b->setAutoDefault(false);
    return b;
}

QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    g->setObjectName(QString::fromUtf8(nombre));
    return g;
}

QLabel* Etiqueta(const char* texto, QWidget* padre) { return new QLabel(QString::fromUtf8(texto), padre); }

void ColorBoton(QPushButton* boton, bool rojo) {
    if (boton) boton->setStyleSheet(rojo ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(0, 0, 0);"));
}

void MostrarMarca(QCheckBox* caja, Marca marca) {
    caja->setTristate(marca == Marca::Gris);
    caja->setCheckState(marca == Marca::Gris ? Qt::PartiallyChecked : marca == Marca::Si ? Qt::Checked : Qt::Unchecked);
}

Marca MarcaPulsada(QCheckBox* caja) {
    if (caja->checkState() == Qt::PartiallyChecked) caja->setCheckState(Qt::Checked);
    caja->setTristate(false);
    return caja->isChecked() ? Marca::Si : Marca::No;
}

TImageListBox* ListaVariables(const char* nombre, QWidget* padre, bool multiple) {
    auto* lista = new TImageListBox(padre);
    lista->setObjectName(QString::fromUtf8(nombre));
    lista->setProperty("sinTraducir", true);
    lista->SetImageList(&ImagenesTiposVariable());
    lista->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    return lista;
}

void LlenarListaVariables(TImageListBox* lista, const std::vector<int>& indices) {
    lista->clear();
    lista->BorrarImagenes();
    const TEstudi& e = EstudioActual();
    for (int i : indices) {
        const TVariable* v = e.Variable(i);
        if (!v) continue;
        auto* item = new QListWidgetItem(QString::fromStdString(v->Nombre()), lista);
        item->setData(Qt::UserRole, i);
        item->setToolTip(QString::fromStdString(v->Texto()));
        lista->AsignarImagen(lista->count() - 1, ImagenTipoVariable(v->TipoVisual()));
    }
}

std::vector<int> IndicesSeleccionados(const QListWidget* lista) {
    std::vector<int> indices;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) indices.push_back(lista->item(i)->data(Qt::UserRole).toInt());
    return indices;
}

std::vector<int> PosicionesSeleccionadas(const QListWidget* lista) {
    std::vector<int> posiciones;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) posiciones.push_back(i);
    return posiciones;
}

std::vector<std::string> TextosSeleccionados(const QListWidget* lista) {
    std::vector<std::string> textos;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->isSelected()) textos.push_back(lista->item(i)->text().toStdString());
    return textos;
}

void RefrescarPrincipal(QWidget* dialogo) {
    for (QWidget* w = dialogo; w; w = w->parentWidget())
        if (auto* principal = qobject_cast<TFormPrinc*>(w)) return principal->RefrescarEstudio();
    if (auto* principal = qobject_cast<TFormPrinc*>(PropietarioReproduccion())) principal->RefrescarEstudio();
}

}  // namespace controles
