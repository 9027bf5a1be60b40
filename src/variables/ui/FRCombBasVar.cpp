/*
 * Builds a dialog that pairs selected variables and bases into a list of combinations kept by the
 * model. The spin boxes and the two selections feed Combinar, and after every change the
 * combination list is redrawn whole from the model's lines. Deletion goes by row position, so the
 * list on screen must keep the model's order. Accepting closes the dialog only when the model
 * agrees.
 */
#include "variables/ui/FRCombBasVar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "variables/ui/ControlesDialogo.h"

using namespace controles;

namespace {

const char kNombre[] = "TFormCombBasVar";

// Both sides of the relation use the same range, from 1 up to the model's limit, so the model is
// not handed a zero or negative count from here.
QSpinBox* Relacion(const char* nombre, QWidget* padre) {
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromUtf8(nombre));
    s->setRange(1, TCombinacionBases::kMaxRelacion);
    return s;
}

}  // namespace

TFormCombBasVar::TFormCombBasVar(QWidget* owner)
    : TDialogo(owner, QString::fromUtf8(kNombre), TCombinacionBases::kContextoAyuda) {
    setWindowTitle(QStringLiteral("Combinar bases y variables"));
    QGroupBox* variables = Grupo("GrupoVariables", "Variables", this);
    listboxVar_ = ListaVariables("listboxVar", variables, true);
    (new QVBoxLayout(variables))->addWidget(listboxVar_);
    std::vector<int> todas;
    // All variables of the study are offered, by index from 0 and in study order.
    for (int i = 0; i < EstudioActual().NumVariables(); ++i) todas.push_back(i);
    LlenarListaVariables(listboxVar_, todas);
    QGroupBox* bases = Grupo("GrupoBases", "Bases", this);
    listBoxBases_ = new QListWidget(bases);
    listBoxBases_->setObjectName(QStringLiteral("ListBoxBases"));
    // Base names are data: btnClick passes the selected texts themselves to the model, so what the
    // list shows has to be the name the study uses.
    listBoxBases_->setProperty("sinTraducir", true);
    listBoxBases_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int b = 0; b < EstudioActual().NumBases(); ++b)
        listBoxBases_->addItem(QString::fromStdString(EstudioActual().NombreBase(b)));
    (new QVBoxLayout(bases))->addWidget(listBoxBases_);
    QGroupBox* combinaciones = Grupo("GrupoCombinaciones", "Combinaciones", this);
    listBoxComb_ = new QListWidget(combinaciones);
    listBoxComb_->setObjectName(QStringLiteral("ListBoxComb"));
    listBoxComb_->setProperty("sinTraducir", true);
    listBoxComb_->setProperty("textosLargos", true);
    listBoxComb_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    (new QVBoxLayout(combinaciones))->addWidget(listBoxComb_);

    // The left box counts variables and the right one bases, the same order in which btnClick
    // passes them to Combinar.
    spinVar_ = Relacion("SpinVar", this);
    spinBas_ = Relacion("SpinBas", this);
    auto* relacion = new QHBoxLayout;
    relacion->addWidget(Etiqueta("Relación", this));
    relacion->addWidget(spinVar_);
    relacion->addWidget(spinBas_);
    QPushButton* combinar = Boton("btn", ">>", this);
    QPushButton* borrarSel = Boton("btnBorrarSel", "Eliminar seleccionadas", this);
    QPushButton* borrar = Boton("btnBorrar", "Eliminar todas", this);
    auto* centro = new QVBoxLayout;
    centro->addLayout(relacion);
    centro->addWidget(combinar);
    centro->addStretch();
    auto* listas = new QHBoxLayout;
    listas->addWidget(variables, 1);
    listas->addWidget(bases, 1);
    listas->addLayout(centro);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(combinaciones, 1);
    auto* borrados = new QHBoxLayout;
    borrados->addWidget(borrarSel);
    borrados->addWidget(borrar);
    derecha->addLayout(borrados);
    listas->addLayout(derecha, 2);
    QPushButton* ayuda = Boton("btnAyuda", "Ayuda", this);
    QPushButton* aceptar = Boton("btnAceptar", "&Aceptar", this);
    QPushButton* cancelar = Boton("btnCancelar", "&Cancelar", this);
    aceptar->setDefault(true);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    for (QPushButton* b : {ayuda, aceptar, cancelar}) pie->addWidget(b);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addLayout(pie);
    connect(combinar, &QPushButton::clicked, this, &TFormCombBasVar::btnClick);
    connect(borrarSel, &QPushButton::clicked, this, &TFormCombBasVar::btnBorrarSelClick);
    connect(borrar, &QPushButton::clicked, this, &TFormCombBasVar::btnBorrarClick);
    connect(ayuda, &QPushButton::clicked, this, [] { MostrarAyuda(TCombinacionBases::kContextoAyuda); });
    connect(aceptar, &QPushButton::clicked, this, &TFormCombBasVar::btnAceptarClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 420);
    // Comes after resize, so that 760 by 420 is just the starting size and a restored geometry can
    // replace it.
    RestaurarGeometria(this, kNombre);
    // Runs once all controls exist, since it works on the finished form.
    TraducirFormulario(this);
}

// Clears and refills instead of adding the new lines, which keeps row n equal to line n of the
// model. btnBorrarSelClick depends on that match. Refilling also drops the selection, so a second
// press does not delete whatever has moved into the same rows.
void TFormCombBasVar::MostrarCombinaciones() {
    listBoxComb_->clear();
    for (const std::string& l : modelo_.Lineas()) listBoxComb_->addItem(QString::fromStdString(l));
}

void TFormCombBasVar::btnClick() {
    // Variables and bases travel as the texts of their selected rows, not as indices. With 2 and 1
    // in the boxes, the model receives a relation of 2 variables to 1 base along with both text
    // lists.
    modelo_.Combinar(spinVar_->value(), spinBas_->value(), TextosSeleccionados(listboxVar_), TextosSeleccionados(listBoxBases_));
    MostrarCombinaciones();
}

void TFormCombBasVar::btnBorrarSelClick() {
    // The positions are taken before the list is redrawn; they are valid only against the lines
    // now on screen.
    modelo_.BorrarSeleccionadas(PosicionesSeleccionadas(listBoxComb_));
    MostrarCombinaciones();
}

void TFormCombBasVar::btnBorrarClick() {
    modelo_.BorrarTodas();
    MostrarCombinaciones();
}

void TFormCombBasVar::btnAceptarClick() {
    // When the model returns false the dialog stays open with its combinations intact, so the user
    // can change them and try again.
    if (modelo_.Aceptar()) accept();
}
