/*
 * Lets the user choose fields of the table beside a map file and shows them in the information
 * grid. The constructor builds the two lists and then reads the table into tabla_; the arrow
 * buttons edit the list of chosen names, and accepting builds the grid from tabla_ and those
 * names. When the table can't be read both lists stay empty, and the dialog object still exists,
 * so its user has to ask TablaAbierta.
 */
#include "maps/ui/FRTGGisSHP.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "maps/CargaCapa.h"
#include "maps/LectorShapefile.h"
#include "maps/RejillaInfoMapa.h"
#include "maps/ui/FRTGGisGrid.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormTGGisSHP";
constexpr int kAyuda = 60;
constexpr const char* kTitulo = "Campos del archivo .SHP";

QListWidget* Lista(const char* nombre, QWidget* padre) {
    auto* l = new QListWidget(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setProperty("sinTraducir", true);
    return l;
}

// The list is created as a child of the dialog; adding it to the box's layout makes the box its
// parent, which then deletes it.
QGroupBox* Grupo(const char* titulo, QWidget* lista, QWidget* padre) {
    auto* g = new QGroupBox(QString::fromUtf8(titulo), padre);
    (new QVBoxLayout(g))->addWidget(lista);
    return g;
}

}  // namespace

TFormTGGisSHP::TFormTGGisSHP(QWidget* owner, const std::string& mapa) : TDialogo(owner, kNombre, kAyuda) {
    lbxCol_ = Lista("lbxCol", this);
    lbxSel_ = Lista("lbxSel", this);
    auto* btnColSel = BotonTabla(QStringLiteral(">"), "btnColSel", this, "Añadir campos");
    auto* btnSelCol = BotonTabla(QStringLiteral("<"), "btnSelCol", this, "Quitar campos");
    btnColSel->setProperty("sinTraducir", true);
    btnSelCol->setProperty("sinTraducir", true);
    auto* btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnAceptar->setDefault(true);
    auto* btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    auto* mover = new QVBoxLayout;
    mover->addStretch();
    mover->addWidget(btnColSel);
    mover->addWidget(btnSelCol);
    mover->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(Grupo("Campos de la tabla", lbxCol_, this), 1);
    listas->addLayout(mover);
    listas->addWidget(Grupo("Campos seleccionados", lbxSel_, this), 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(botones);
    connect(btnColSel, &QPushButton::clicked, this, &TFormTGGisSHP::btnColSelClick);
    connect(btnSelCol, &QPushButton::clicked, this, &TFormTGGisSHP::btnSelColClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTGGisSHP::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 360);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)));

    // The table's path is derived from the resolved map path. An empty path means there is none to
    // read, and the message then names the map instead of the table.
    const std::string tabla = FicheroHermano(ResolverFicheroDatos(mapa), ".dbf");
    abierta_ = !tabla.empty() && LeerTablaDbf(tabla, tabla_);
    if (!abierta_) {
        MostrarError(Traducir("No se puede abrir el fichero") + " " + (tabla.empty() ? mapa : tabla), kTitulo);
        return;
    }
    for (const std::string& campo : tabla_.campos) lbxCol_->addItem(QString::fromStdString(campo));
}

// Copies the selected fields and leaves them in the table's list. The walk goes by row, so fields
// added together keep the table's order whatever the order of the clicks. Names already chosen are
// skipped: with B chosen and A, B and C selected, the result is B, A, C.
void TFormTGGisSHP::btnColSelClick() {
    for (int i = 0; i < lbxCol_->count(); ++i) {
        const QListWidgetItem* item = lbxCol_->item(i);
        if (item->isSelected() && lbxSel_->findItems(item->text(), Qt::MatchExactly).isEmpty())
            lbxSel_->addItem(item->text());
    }
    lbxCol_->clearSelection();
    lbxSel_->clearSelection();
}

// Deleting a list item also takes it out of its widget. The fields are still in lbxCol_, so
// nothing has to be put back there.
void TFormTGGisSHP::btnSelColClick() { qDeleteAll(lbxSel_->selectedItems()); }

// The order of this list, not that of the table, is what the grid is built from.
std::vector<std::string> TFormTGGisSHP::Elegidos() const {
    std::vector<std::string> campos;
    for (int i = 0; i < lbxSel_->count(); ++i) campos.push_back(lbxSel_->item(i)->text().toStdString());
    return campos;
}

void TFormTGGisSHP::btnAceptarClick() {
    if (lbxSel_->count() == 0) {
        MostrarError("Debe seleccionar al menos un campo de la tabla", kTitulo);
        return;
    }
    // The dialog hides while the grid is open, but stays alive as its owner. The grid's exec
    // returns once it is closed, and accept must still follow, since hiding alone does not set the
    // accepted result.
    hide();
    TFormTGGISGrid rejilla(this, RejillaDeCampos(tabla_, Elegidos()));
    rejilla.exec();
    accept();
}
