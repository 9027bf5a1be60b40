/*
 * Asks for the description under which a table is saved. The caller sets a proposal, runs the
 * dialog and reads the text back if it was accepted.
 */
#include "tables/ui/FRDesTab.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/ui/Botones.h"
#include "shell/ui/Traductor.h"

namespace {
constexpr int kMaxDescripcion = 60;
}

TformDesTab::TformDesTab(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TformDesTab"));
    setWindowTitle(Tr(QStringLiteral("Guardar tabla")));
    auto* etiqueta = new QLabel(Tr(QStringLiteral("Descripción o título de la tabla:")), this);
    editDes_ = new QLineEdit(this);
    editDes_->setObjectName(QStringLiteral("editDes"));
    // The limit counts UTF-16 units and not bytes: 60 letters "ñ" fit, yet Descripcion returns
    // them as 120 bytes of UTF-8.
    editDes_->setMaxLength(kMaxDescripcion);
    editDes_->setMinimumWidth(360);
    etiqueta->setBuddy(editDes_);
    auto* botones = new QDialogButtonBox(this);
    AnadirAceptarCancelar(botones, this);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(etiqueta);
    capas->addWidget(editDes_);
    capas->addWidget(botones);
}

// The length limit applies here too, so a proposal of 75 characters is cut to its first 60.
// Selecting it all lets typing replace it.
void TformDesTab::PonerDescripcion(const std::string& texto) {
    editDes_->setText(QString::fromStdString(texto));
    editDes_->selectAll();
}

std::string TformDesTab::Descripcion() const { return editDes_->text().toStdString(); }
