/*
 * Lets the user pick sort keys by moving variables from one list to another, and choose one
 * direction for the whole sort. The choice lives in the widgets while the dialog is open: the
 * arrows and the restore button work through elector_ on the two lists and leave orden_ untouched.
 * Accepting reads the keys and the direction into orden_ and hands it the interface's actions to
 * run the sort.
 */
#include "transform/ui/FROrdenar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ui/ImageListBox.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"
#include "variables/ui/ControlesVariables.h"

namespace {

constexpr int kAyudaOrdenar = 76;
constexpr int kTipoMultiple = 2;
constexpr int kTipoVirtual = 14;

}  // namespace

// elector_ is built from the two dereferenced list pointers, so it has to stay declared after them
// in the class: members are initialised in declaration order, not in the order written here.
TformOrdenar::TformOrdenar(QWidget* owner)
    : TDialogoTransformacion(owner, DescriptorOrdenar(), QStringLiteral("TformOrdenar"), kAyudaOrdenar, {}),
      listboxVar_(ListaVariablesMarco("listboxVar", this, true)),
      listboxOrd_(ListaVariablesMarco("listboxOrd", this, true)),
      radioAsc_(new QRadioButton(QStringLiteral("A&scendente"), this)),
      radioDes_(new QRadioButton(QStringLiteral("&Descendente"), this)),
      elector_(this, *listboxVar_, *listboxOrd_) {
    Montar();
    LlenarListaVariablesMarco(*listboxVar_, {kTipoMultiple, kTipoVirtual}, true);
    // Comes after Montar, whose last step is resize(640, 460); a geometry restored earlier would
    // be overwritten by that default.
    RestaurarGeometria(this, QStringLiteral("TformOrdenar"));
    TraducirFormulario(this);
}

void TformOrdenar::Montar() {
    radioAsc_->setObjectName(QStringLiteral("radioAsc"));
    radioDes_->setObjectName(QStringLiteral("radioDes"));
    radioAsc_->setChecked(true);
    QPushButton* derecha = controles::Boton("btnDer", ">", this);
    QPushButton* izquierda = controles::Boton("btnIzq", "<", this);
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", this, true);
    QPushButton* propiedades = BotonDialogo("Propiedades de variable", "btnEnsPro", this, true);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", listboxVar_, this), 1);
    listas->addLayout(ColumnaFlechas(derecha, izquierda));
    listas->addWidget(EnmarcarControl("grpOrdenar", "Ordenar", listboxOrd_, this), 1);
    QGroupBox* tipo = controles::Grupo("grpTipo", "Tipo de ordenación", this);
    auto* capaTipo = new QHBoxLayout(tipo);
    capaTipo->addWidget(radioAsc_);
    capaTipo->addWidget(radioDes_);
    capaTipo->addStretch();
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(listas, 1);
    columna->addWidget(tipo);
    columna->addLayout(BarraAceptar(this, {restablecer, propiedades}));
    ConectarBarraAceptar(this, [this] { btnAceptarClick(); }, [this] { btnAyudaClick(); });
    connect(derecha, &QPushButton::clicked, this, &TformOrdenar::btnDerClick);
    connect(izquierda, &QPushButton::clicked, this, &TformOrdenar::btnIzqClick);
    connect(restablecer, &QPushButton::clicked, this, &TformOrdenar::btnRestClick);
    // Works on the rows selected in the offered list; a selection among the keys is not looked at.
    connect(propiedades, &QPushButton::clicked, this,
            [this] { btnEnsProClick(controles::IndicesSeleccionados(listboxVar_)); });
    resize(640, 460);
}

void TformOrdenar::btnDerClick() { elector_.Elegir(); }

void TformOrdenar::btnIzqClick() { elector_.Devolver(); }

void TformOrdenar::btnRestClick() {
    // Besides emptying the key list this returns the direction to ascending, the same state Montar
    // leaves.
    elector_.DevolverTodas();
    radioAsc_->setChecked(true);
}

void TformOrdenar::btnAceptarClick() {
    orden_.Claves = elector_.Elegidas();
    // Read from the descending button, so ascending is also the result if neither button were
    // checked. The one flag applies to all the keys.
    orden_.Ascendente = !radioDes_->isChecked();
    orden_.Aceptar(AccionesInterfaz());
}
