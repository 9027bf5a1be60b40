#include "maps/ui/FRTGGISIntParam.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "maps/ClasesMapa.h"
#include "maps/ui/FRGISDefInt.h"
#include "maps/ui/MuestraColor.h"
#include "maps/ui/ParametrosIntervalo.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TFormTGGISIntParam";
constexpr int kAyuda = 60;
constexpr int kAltoSinRango = 115;
constexpr const char* kTitulo = "Parámetros de los intervalos";

}  // namespace

TFormTGGISIntParam::TFormTGGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites)
    : TDialogo(owner, kNombre, kAyuda), limites_(limites) {
    const ParametrosIntervalo parametros = MontarParametrosIntervalo(this);
    groupParam_ = parametros.grupo;
    editMin_ = parametros.minimo;
    editMax_ = parametros.maximo;
    spinInt_ = parametros.intervalos;
    shapeColorIni_ = new MuestraColor("ShapeColorIni", 16641495, this);
    shapeColorFin_ = new MuestraColor("ShapeColorFin", 10445067, this);
    auto* colores = new QFormLayout;
    colores->addRow(QStringLiteral("Color inicial"), shapeColorIni_);
    colores->addRow(QStringLiteral("Color final"), shapeColorFin_);
    btnDefUsr_ = BotonTabla(QStringLiteral("Definidos por el usuario"), "btnDefUsr", this);
    auto* btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnAceptar->setDefault(true);
    auto* btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnDefUsr_);
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(groupParam_);
    columna->addLayout(colores);
    columna->addLayout(botones);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTGGISIntParam::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDefUsr_, &QPushButton::clicked, this, &TFormTGGISIntParam::btnDefUsrClick);
    groupParam_->setVisible(tipo == 2);
    btnDefUsr_->setVisible(tipo == 3);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)));
    if (tipo != 2) resize(width(), std::max(kAltoSinRango, minimumSizeHint().height()));
}

void TFormTGGISIntParam::btnAceptarClick() {
    if (!groupParam_->isHidden()) {
        if (const auto error =
                ComprobarParametrosIntervalos(editMin_->text().toStdString(), editMax_->text().toStdString())) {
            MostrarError(*error, kTitulo);
            return;
        }
    }
    accept();
}

void TFormTGGISIntParam::btnDefUsrClick() {
    TFormGISDefInt intervalos(this, limites_, spinInt_->value());
    if (intervalos.exec() == QDialog::Accepted) spinInt_->setValue(intervalos.Intervalos());
}
