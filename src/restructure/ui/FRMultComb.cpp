/*
 * Runs the dialog for combining multiple variables as a thin layer over the engine object
 * combinacion_. Mostrar copies the engine's sources and two options to the controls and Tomar
 * copies them back, so each button handler calls Tomar before the engine acts. The constructor
 * builds the controls first, then shows the state, restores the geometry and translates.
 */
#include "restructure/ui/FRMultComb.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include "restructure/DivisionComun.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyudaMultComb = 26;

}  // namespace

TformMultComb::TformMultComb(QWidget* owner)
    : TDialogoDivision(owner, DescriptorMultComb(), QStringLiteral("TformMultComb"), kAyudaMultComb,
                       "Variables a obtener"),
      checkNomCod_(new QCheckBox(QStringLiteral("Con el nombre del código"), this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)) {
    checkNomCod_->setObjectName(QStringLiteral("CheckNomCod"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    auto* opciones = new QHBoxLayout;
    opciones->addWidget(checkNomCod_);
    opciones->addWidget(checkSustit_);
    opciones->addStretch();
    Montar(opciones, VariablesMultiples());
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformMultComb::Mostrar() {
    MostrarElegidas(combinacion_.Fuentes);
    checkNomCod_->setChecked(combinacion_.NomCod);
    checkSustit_->setChecked(combinacion_.Sustit);
}

void TformMultComb::Tomar() {
    combinacion_.Fuentes = Elegidas();
    combinacion_.NomCod = checkNomCod_->isChecked();
    combinacion_.Sustit = checkSustit_->isChecked();
}

void TformMultComb::btnRestClick() {
    // The engine takes the screen's state before Restablecer changes it, and Mostrar must follow
    // or the controls would keep the old values.
    Tomar();
    combinacion_.Restablecer();
    Mostrar();
}

void TformMultComb::btnAceptarClick() {
    Tomar();
    combinacion_.Aceptar(AccionesInterfaz());
}
