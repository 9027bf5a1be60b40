/*
 * Lets the user pick one text from a list. eleccion_ carries the result: a click sets it, Aceptar
 * requires it and Cancelar empties it, and the caller reads it through Eleccion once the dialog
 * has closed.
 */
#include "io/ui/FRSelTaula.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

// Shared by the base class and RestaurarGeometria, which must use the same key.
const char kNombre[] = "TFormSelTaula";

}  // namespace

TFormSelTaula::TFormSelTaula(QWidget* owner, const QString& titulo, const QStringList& entradas)
    : TDialogo(owner, kNombre) {
    lbCadenes_ = new QListWidget(this);
    lbCadenes_->setProperty("textosLargos", true);
    lbCadenes_->addItems(entradas);
    editSel_ = new QLineEdit(this);
    editSel_->setReadOnly(true);
    auto* btnAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto* btnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    btnAceptar->setDefault(true);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(lbCadenes_, 1);
    columna->addWidget(editSel_);
    columna->addLayout(botones);
    connect(lbCadenes_, &QListWidget::itemClicked, this, &TFormSelTaula::lbCadenesClick);
    connect(lbCadenes_, &QListWidget::itemDoubleClicked, this, &TFormSelTaula::lbCadenesDblClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormSelTaula::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormSelTaula::btnCancelarClick);
    resize(320, 360);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
    // Set after the translation, so the caller's title is shown unchanged.
    setWindowTitle(titulo);
}

// The choice is kept as text, so equal entries cannot be told apart by the caller. Without a
// current item the former choice stays.
void TFormSelTaula::lbCadenesClick() {
    if (!lbCadenes_->currentItem()) return;
    eleccion_ = lbCadenes_->currentItem()->text();
    editSel_->setText(eleccion_);
}

void TFormSelTaula::lbCadenesDblClick() {
    // Takes the item first, since btnAceptarClick does nothing while eleccion_ is empty.
    lbCadenesClick();
    btnAceptarClick();
}

void TFormSelTaula::btnAceptarClick() {
    if (!eleccion_.isEmpty()) accept();
}

void TFormSelTaula::btnCancelarClick() {
    // Cleared before closing, so that an entry clicked earlier is not taken for a choice.
    eleccion_.clear();
    reject();
}
