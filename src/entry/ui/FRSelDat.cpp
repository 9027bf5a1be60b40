/*
 * Builds the dialog around two text fields, fills them with the caller's condition and
 * description, and accepts only when the condition is empty or passes the logical expression
 * check. The calculator button works on a copy of the condition and writes it back only when its
 * editor answers true. Nothing is applied here: the values stay in the two fields until the caller
 * reads them.
 */
#include "entry/ui/FRSelDat.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "formula/Calculadoras.h"
#include "formula/ui/FRCalLog.h"
#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TformSelDat";

}  // namespace

TformSelDat::TformSelDat(QWidget* owner, const std::string& descripcion, const std::string& condicion)
    : TDialogo(owner, QString::fromUtf8(kNombre)),
      editCondicion_(new QLineEdit(QString::fromStdString(condicion), this)),
      editDescripcion_(new QLineEdit(QString::fromStdString(descripcion), this)),
      btnCalculadora_(new QPushButton(QStringLiteral("Calculadora..."), this)),
      btnAceptar_(new QPushButton(QStringLiteral("&Aceptar"), this)),
      btnCancelar_(new QPushButton(QStringLiteral("&Cancelar"), this)) {
    setWindowTitle(QStringLiteral("Selección de datos"));
    editCondicion_->setObjectName(QStringLiteral("editCondicion"));
    editDescripcion_->setObjectName(QStringLiteral("editDescripcion"));
    // Text beyond the limit is cut, which covers both the condition the constructor has just put
    // in and whatever the calculator hands back.
    editCondicion_->setMaxLength(kLongitudMaximaCalculadora);
    auto* condicionFila = new QHBoxLayout;
    condicionFila->addWidget(editCondicion_, 1);
    condicionFila->addWidget(btnCalculadora_);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Condición:"), condicionFila);
    campos->addRow(QStringLiteral("Descripción:"), editDescripcion_);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btnAceptar_);
    botones->addWidget(btnCancelar_);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addStretch();
    columna->addLayout(botones);
    btnAceptar_->setDefault(true);
    connect(btnAceptar_, &QPushButton::clicked, this, &TformSelDat::btnAceptarClick);
    connect(btnCancelar_, &QPushButton::clicked, this, &TformSelDat::btnCancelarClick);
    connect(btnCalculadora_, &QPushButton::clicked, this, &TformSelDat::btnCalculadoraClick);
    resize(520, 130);
    // Comes after resize so that a restored geometry wins over the default 520 by 130; the
    // translation runs last, when every caption is set.
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

// Trimmed, so a condition made only of blanks counts as empty and skips the check in
// btnAceptarClick.
std::string TformSelDat::Condicion() const { return editCondicion_->text().trimmed().toStdString(); }

std::string TformSelDat::Descripcion() const { return editDescripcion_->text().toStdString(); }

void TformSelDat::btnAceptarClick() {
    const std::string condicion = Condicion();
    if (!condicion.empty()) {
        // A refusal leaves the dialog open with the rejected text still in the field.
        if (const auto rechazo = ComprobarExpresionLogica(condicion, true)) {
            MostrarError(rechazo->texto, rechazo->titulo);
            editCondicion_->setFocus();
            return;
        }
    }
    accept();
}

void TformSelDat::btnCalculadoraClick() {
    std::string condicion = Condicion();
    if (TformCalLog::Editar(this, condicion)) editCondicion_->setText(QString::fromStdString(condicion));
}
