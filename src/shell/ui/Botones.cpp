/*
 * Builds named push buttons and the accept and cancel pair of a dialog's button box; the overload
 * that translates hands its finished caption to the plain one.
 */
#include "shell/ui/Botones.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include "shell/ui/Traductor.h"

QPushButton* BotonTabla(const QString& texto, const char* nombre, QWidget* padre, const char* pista) {
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromUtf8(nombre));
    if (pista) b->setToolTip(QString::fromUtf8(pista));
    return b;
}

QPushButton* BotonTabla(QWidget* padre, const char* nombre, const char* texto, const char* ayuda) {
    // The QString first argument selects the other overload. The hint is left out of this call
    // because that overload would set it untranslated.
    QPushButton* b = BotonTabla(Tr(QString::fromUtf8(texto)), nombre, padre);
    if (ayuda) b->setToolTip(Tr(QString::fromUtf8(ayuda)));
    return b;
}

void AnadirAceptarCancelar(QDialogButtonBox* caja, QDialog* dialogo, const char* nombreCancelar) {
    QPushButton* aceptar = caja->addButton(Tr(QStringLiteral("&Aceptar")), QDialogButtonBox::AcceptRole);
    aceptar->setObjectName(QStringLiteral("btnAceptar"));
    aceptar->setDefault(true);
    caja->addButton(Tr(QStringLiteral("&Cancelar")), QDialogButtonBox::RejectRole)
        ->setObjectName(QString::fromUtf8(nombreCancelar));
    QObject::connect(caja, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
}
