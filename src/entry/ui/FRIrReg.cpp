#include "entry/ui/FRIrReg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "shell/ui/Recursos.h"
#include "shell/ui/Traductor.h"

namespace {

const char kNombre[] = "TformIrReg";

}  // namespace

TformIrReg::TformIrReg(QWidget* owner, int registros, int actual)
    : TDialogo(owner, QString::fromUtf8(kNombre)), editNumero_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Ir al registro"));
    editNumero_->setObjectName(QStringLiteral("editNumero"));
    editNumero_->setRange(1, std::max(registros, 1));
    editNumero_->setValue(std::clamp(actual, 1, std::max(registros, 1)));
    auto* botones = new QDialogButtonBox(this);
    botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* capa = new QFormLayout(this);
    capa->addRow(QStringLiteral("Número de registro:"), editNumero_);
    capa->addRow(botones);
    RestaurarGeometria(this, kNombre);
    TraducirFormulario(this);
}

int TformIrReg::Numero() const { return editNumero_->value(); }
