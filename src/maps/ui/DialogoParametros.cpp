/*
 * Builds the dialog in two steps. The constructor lays out the range group, an empty column for
 * colours and the button row; a derived dialog then fills that column and calls Terminar, which
 * needs every widget in place. The user's bounds are held by reference, so the caller's vector
 * must outlive the dialog.
 */
#include "maps/ui/DialogoParametros.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "maps/ClasesMapa.h"
#include "maps/ui/FRGISDefInt.h"
#include "maps/ui/ParametrosIntervalo.h"
#include "shell/ShellServices.h"
#include "shell/ui/Botones.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kAyuda = 60;
constexpr const char* kTitulo = "Parámetros de los intervalos";

}  // namespace

DialogoParametrosIntervalos::DialogoParametrosIntervalos(QWidget* owner, const char* nombre, int tipo,
                                                         std::vector<double>& limites, int altoSinRango)
    : TDialogo(owner, QString::fromLatin1(nombre), kAyuda), limites_(limites), tipo_(tipo), altoSinRango_(altoSinRango) {
    const ParametrosIntervalo parametros = MontarParametrosIntervalo(this);
    groupParam_ = parametros.grupo;
    editMin_ = parametros.minimo;
    editMax_ = parametros.maximo;
    spinInt_ = parametros.intervalos;
    btnDefUsr_ = BotonTabla(QStringLiteral("Definidos por el usuario"), "btnDefUsr", this);
    auto* btnAceptar = BotonTabla(QStringLiteral("&Aceptar"), "btnAceptar", this);
    btnAceptar->setDefault(true);
    auto* btnCancelar = BotonTabla(QStringLiteral("&Cancelar"), "btnCancelar", this);
    auto* botones = new QHBoxLayout;
    botones->addWidget(btnDefUsr_);
    botones->addStretch();
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    colores_ = new QVBoxLayout;
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(groupParam_);
    columna->addLayout(colores_);
    columna->addLayout(botones);
    connect(btnAceptar, &QPushButton::clicked, this, &DialogoParametrosIntervalos::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnDefUsr_, &QPushButton::clicked, this, &DialogoParametrosIntervalos::btnDefUsrClick);
    // Type 2 shows only the range and type 3 only the button; any other type shows neither.
    groupParam_->setVisible(tipo == 2);
    btnDefUsr_->setVisible(tipo == 3);
}

void DialogoParametrosIntervalos::Terminar() {
    RestaurarGeometria(this, objectName());
    TraducirFormulario(this);
    setWindowTitle(Tr(QString::fromUtf8(kTitulo)));
    // The width stays as it is; the height is the larger of altoSinRango_ and the layout's need,
    // so 150 against a minimum of 180 gives 180.
    if (tipo_ != 2) resize(width(), std::max(altoSinRango_, minimumSizeHint().height()));
}

void DialogoParametrosIntervalos::btnAceptarClick() {
    // isHidden reports the explicit setVisible(false), whereas isVisible would also be false, and
    // skip the check, while the dialog itself is not on screen.
    if (!groupParam_->isHidden()) {
        if (const auto error =
                ComprobarParametrosIntervalos(editMin_->text().toStdString(), editMax_->text().toStdString())) {
            MostrarError(*error, kTitulo);
            return;
        }
    }
    accept();
}

void DialogoParametrosIntervalos::btnDefUsrClick() {
    // The spin box holds the class count even while its group is hidden; cancelling leaves that
    // count as it was.
    TFormGISDefInt intervalos(this, limites_, spinInt_->value());
    if (intervalos.exec() == QDialog::Accepted) spinInt_->setValue(intervalos.Intervalos());
}
