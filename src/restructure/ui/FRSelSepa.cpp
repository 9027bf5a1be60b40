/*
 * Asks for one separator text, starting from kSeparadorTestProd, and hands it to the caller
 * through Separador once the dialog has closed.
 */
#include "restructure/ui/FRSelSepa.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "restructure/AuxiliaresTestProd.h"
#include "shell/ui/Traductor.h"
#include "variables/ui/ControlesVariables.h"

TformSelSepa::TformSelSepa(QWidget* owner)
    : TDialogo(owner, QStringLiteral("TformSelSepa")), edSepa_(new QLineEdit(QString::fromUtf8(kSeparadorTestProd), this)) {
    setWindowTitle(QStringLiteral("Selección de Separador"));
    edSepa_->setObjectName(QStringLiteral("edSepa"));
    auto* columna = new QVBoxLayout(this);
    auto* campo = new QFormLayout;
    campo->addRow(QStringLiteral("Separador"), edSepa_);
    columna->addLayout(campo);
    columna->addLayout(BarraAceptar(this));
    ConectarBarraAceptar(this, [this] { accept(); });
    TraducirFormulario(this);
}

// Only an accepted dialog returns the typed text, even if it is empty; a cancelled one, or one not
// yet run, gives kSeparadorTestProd whatever was typed.
std::string TformSelSepa::Separador() const {
    return result() == QDialog::Accepted ? edSepa_->text().toStdString() : std::string(kSeparadorTestProd);
}
