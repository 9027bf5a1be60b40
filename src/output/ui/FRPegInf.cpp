/*
 * Builds a small modal dialog with three radio buttons and turns the checked one into a
 * ModoPegado. The caller says at construction whether the text has tabs, runs the dialog, and
 * reads Modo() after it has been accepted. Cancelling does not reset the buttons, so the dialog's
 * result must be looked at first.
 */
#include "output/ui/FRPegInf.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/ui/Traductor.h"

TFormPegInf::TFormPegInf(QWidget* owner, bool conTabuladores)
    : QDialog(owner),
      normal_(new QRadioButton(QStringLiteral("Texto normal"), this)),
      formato_(new QRadioButton(QStringLiteral("Texto con formato"), this)),
      tabla_(new QRadioButton(QStringLiteral("Texto en forma de tabla"), this)) {
    setObjectName(QStringLiteral("TFormPegInf"));
    setWindowTitle(QStringLiteral("Pegar en la página de resultados"));
    normal_->setObjectName(QStringLiteral("RadioNormal"));
    formato_->setObjectName(QStringLiteral("RadioFormato"));
    tabla_->setObjectName(QStringLiteral("RadioTabla"));
    normal_->setChecked(true);
    // A hidden button cannot be clicked, so without tabs the user can only end with Normal or
    // Formato.
    tabla_->setVisible(conTabuladores);
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* columna = new QVBoxLayout(this);
    for (QRadioButton* r : {normal_, formato_, tabla_}) columna->addWidget(r);
    columna->addWidget(botones);
    // Runs last, when every button already has its caption to translate.
    TraducirFormulario(this);
}

// Normal is the fallback, which matches the button checked at the start.
ModoPegado TFormPegInf::Modo() const {
    if (tabla_->isChecked()) return ModoPegado::Tabla;
    return formato_->isChecked() ? ModoPegado::Formato : ModoPegado::Normal;
}
