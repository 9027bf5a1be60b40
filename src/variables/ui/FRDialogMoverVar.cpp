/*
 * Lets the user select variables and choose where they go: first, last, or before another
 * variable. Two lists show the same variables, the left for what moves and the right for the
 * place, and the right one is usable only with the third choice. Accepting gathers both lists and
 * the checked button and calls MoverVariables, which decides whether the dialog closes.
 */
#include "variables/ui/FRDialogMoverVar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/MoverVar.h"
#include "variables/ui/ControlesDialogo.h"

using namespace controles;

namespace {

const char kNombre[] = "TFormDialogMoverVar";

}  // namespace

TFormDialogMoverVar::TFormDialogMoverVar(QWidget* owner) : TDialogo(owner, QString::fromUtf8(kNombre)) {
    setWindowTitle(QStringLiteral("Mover Variables"));
    std::vector<int> todas;
    for (int i = 0; i < EstudioActual().NumVariables(); ++i) todas.push_back(i);
    QGroupBox* lista = Grupo("GrupoLista", "Lista de Variables", this);
    listVar_ = ListaVariables("ListVar", lista, true);
    LlenarListaVariables(listVar_, todas);
    // Leaves the list without a current row, so that nothing counts as chosen until the user picks
    // it.
    listVar_->setCurrentRow(-1);
    (new QVBoxLayout(lista))->addWidget(listVar_);
    QGroupBox* destino = Grupo("GrupoDestino", "Mover Variable a:", this);
    auto* fd = new QVBoxLayout(destino);
    destinos_ = new QButtonGroup(this);
    const char* const radios[3][2] = {{"RadioPrim", "Primer Lugar"}, {"RadioUlti", "Último Lugar"},
                                      {"chkVar", "Mover Variable delante de:"}};
    // The button id k is later cast to DestinoMover, so the order of this table has to agree with
    // the values of that type.
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(radios[k][1]), destino);
        r->setObjectName(QString::fromUtf8(radios[k][0]));
        destinos_->addButton(r, k);
        fd->addWidget(r);
    }
    destinos_->button(0)->setChecked(true);
    listVar2_ = ListaVariables("ListVar2", destino, false);
    LlenarListaVariables(listVar2_, todas);
    listVar2_->setCurrentRow(-1);
    // Matches the first button being checked; setChecked does not emit idClicked, so
    // DestinoElegido has not run yet.
    listVar2_->setEnabled(false);
    fd->addWidget(listVar2_, 1);
    connect(destinos_, &QButtonGroup::idClicked, this, &TFormDialogMoverVar::DestinoElegido);
    aceptar_ = Boton("BotonAceptar", "Aceptar", this);
    aceptar_->setDefault(true);
    QPushButton* cancelar = Boton("BotonCancelar", "Cancelar", this);
    connect(aceptar_, &QPushButton::clicked, this, &TFormDialogMoverVar::BotonAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* listas = new QHBoxLayout;
    listas->addWidget(lista, 1);
    listas->addWidget(destino, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(aceptar_);
    pie->addWidget(cancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(pie);
    resize(520, 420);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

// With an empty study there is nothing to move, and accepting is disabled.
void TFormDialogMoverVar::FormShow() { aceptar_->setEnabled(EstudioActual().NumVariables() > 0); }

void TFormDialogMoverVar::DestinoElegido(int id) {
    const bool delante = id == static_cast<int>(DestinoMover::Delante);
    listVar2_->setEnabled(delante);
    // Clearing the row along with the choice makes BotonAceptarClick pass -1, so a variable picked
    // earlier does not linger as the target.
    if (!delante) listVar2_->setCurrentRow(-1);
}

void TFormDialogMoverVar::BotonAceptarClick() {
    const int delante = listVar2_->currentRow();
    // The study index is stored in the item's user data and is read from there instead of assuming
    // it equals the row. With no row chosen the index is -1.
    const int indice = delante >= 0 ? listVar2_->item(delante)->data(Qt::UserRole).toInt() : -1;
    const auto destino = static_cast<DestinoMover>(destinos_->checkedId());
    // The dialog closes only if the move is reported as done; otherwise it stays open with the
    // selections as they are.
    if (MoverVariables(IndicesSeleccionados(listVar_), destino, indice)) accept();
}
