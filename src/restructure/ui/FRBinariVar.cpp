#include "restructure/ui/FRBinariVar.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaBinariVar = 30;

}  // namespace

TformBinariVar::TformBinariVar(QWidget* owner)
    : TDialogoDivision(owner, DescriptorBinariVar(), QStringLiteral("TformBinariVar"), kAyudaBinariVar,
                       "Variables a binarizar"),
      editSi_(new QLineEdit(this)),
      editNo_(new QLineEdit(this)),
      checkSustit_(new QCheckBox(QStringLiteral("Permitir sustituir"), this)) {
    editSi_->setObjectName(QStringLiteral("EditSi"));
    editNo_->setObjectName(QStringLiteral("EditNo"));
    checkSustit_->setObjectName(QStringLiteral("CheckSustit"));
    auto* valores = new QFormLayout;
    valores->addRow(controles::Etiqueta("Sí", this), editSi_);
    valores->addRow(controles::Etiqueta("No", this), editNo_);
    auto* opciones = new QHBoxLayout;
    opciones->addLayout(valores);
    opciones->addWidget(checkSustit_);
    opciones->addStretch();
    Montar(opciones, CandidatasBinariVar());
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformBinariVar::Mostrar() {
    MostrarElegidas(binarizacion_.Fuentes);
    editSi_->setText(QString::fromStdString(binarizacion_.Si));
    editNo_->setText(QString::fromStdString(binarizacion_.No));
    checkSustit_->setChecked(binarizacion_.Sustit);
}

void TformBinariVar::Tomar() {
    binarizacion_.Fuentes = Elegidas();
    binarizacion_.Si = editSi_->text().trimmed().toStdString();
    binarizacion_.No = editNo_->text().trimmed().toStdString();
    binarizacion_.Sustit = checkSustit_->isChecked();
}

void TformBinariVar::btnRestClick() {
    Tomar();
    binarizacion_.Restablecer();
    Mostrar();
}

void TformBinariVar::btnAceptarClick() {
    Tomar();
    binarizacion_.Aceptar(AccionesInterfaz());
    checkSustit_->setChecked(binarizacion_.Sustit);
}
