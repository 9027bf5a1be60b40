/*
 * Builds a modal choice of printer: a combo filled with the names the caller passes, then the PDF
 * entry, over OK and Cancel. Nothing is printed or stored here; the caller runs the dialog and,
 * once it is accepted, reads Elegida, which takes the name straight from the combo.
 */
#include "output/ui/FRElegirImpresora.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "output/ui/ImpresoraQt.h"
#include "shell/ui/Traductor.h"

TFormElegirImpresora::TFormElegirImpresora(QWidget* owner, const QStringList& impresoras, const QString& elegida)
    : QDialog(owner), combo_(new QComboBox(this)) {
    setObjectName(QStringLiteral("formElegirImpresora"));
    setWindowTitle(QStringLiteral("Impresora"));
    combo_->setObjectName(QStringLiteral("comboImpresoras"));
    combo_->setProperty("sinTraducir", true);
    combo_->addItems(impresoras);
    combo_->addItem(NombreImpresoraPdf());
    // findText gives -1 for a name that is not listed, and max turns that into entry 0. With no
    // system printers entry 0 is the PDF one, so something is selected in that case too.
    combo_->setCurrentIndex(std::max(0, combo_->findText(elegida)));
    auto* botones = new QDialogButtonBox(this);
    QPushButton* aceptar = botones->addButton(QStringLiteral("&Aceptar"), QDialogButtonBox::AcceptRole);
    QPushButton* cancelar = botones->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    aceptar->setDefault(true);
    connect(botones, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* columna = new QVBoxLayout(this);
    columna->addWidget(combo_);
    columna->addWidget(botones);
    TraducirFormulario(this);
}

QString TFormElegirImpresora::Elegida() const { return combo_->currentText(); }
