/*
 * Shows the settings of a binary grouping in a window and passes them to the engine held in
 * agrupacion_. Tomar copies the chosen list and the two text fields into the engine, and Mostrar
 * copies them back. Both button handlers start with Tomar, so the engine works on what is on
 * screen.
 */
#include "restructure/ui/FRAgrBinDlg.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesDialogo.h"

namespace {

constexpr int kAyudaAgrBin = 24;
constexpr int kMaxNombre = 20;

}  // namespace

TformAgrBinDlg::TformAgrBinDlg(QWidget* owner)
    : TDialogoDivision(owner, DescriptorAgrBin(), QStringLiteral("TformAgrBinDlg"), kAyudaAgrBin,
                       "Variables a agrupar"),
      varCreEdit_(new QLineEdit(this)),
      valAgrEdit_(new QLineEdit(this)) {
    varCreEdit_->setObjectName(QStringLiteral("VarCreEdit"));
    varCreEdit_->setMaxLength(kMaxNombre);
    valAgrEdit_->setObjectName(QStringLiteral("ValAgrEdit"));
    MayusculasAlTeclear(*valAgrEdit_);
    auto* opciones = new QFormLayout;
    opciones->addRow(controles::Etiqueta("Variable a crear", this), varCreEdit_);
    opciones->addRow(controles::Etiqueta("Valor a agrupar", this), valAgrEdit_);
    // The reset comes before Mostrar, so the first painting shows the engine's initial settings.
    agrupacion_.Restablecer();
    Montar(opciones, CandidatasAgrBin());
    Mostrar();
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
}

void TformAgrBinDlg::Mostrar() {
    MostrarElegidas(agrupacion_.Fuentes);
    varCreEdit_->setText(QString::fromStdString(agrupacion_.Nombre));
    valAgrEdit_->setText(QString::fromStdString(agrupacion_.Valor));
}

void TformAgrBinDlg::Tomar() {
    agrupacion_.Fuentes = Elegidas();
    agrupacion_.Nombre = varCreEdit_->text().toStdString();
    agrupacion_.Valor = valAgrEdit_->text().toStdString();
}

// The controls are taken first, so a setting that Restablecer leaves alone keeps what is on
// screen.
void TformAgrBinDlg::btnRestClick() {
    Tomar();
    agrupacion_.Restablecer();
    Mostrar();
}

void TformAgrBinDlg::btnAceptarClick() {
    Tomar();
    agrupacion_.Aceptar(AccionesInterfaz());
}
