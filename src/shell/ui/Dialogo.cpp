/*
 * Ties the help context to the dialog's visible life, with 0 meaning that it has none.
 */
#include "shell/ui/Dialogo.h"

#include "shell/ShellServices.h"
#include "shell/ui/Recursos.h"

TDialogo::TDialogo(QWidget* owner, const QString& nombre, int contextoAyuda)
    : QDialog(owner), nombre_(nombre), contextoAyuda_(contextoAyuda) {}

void TDialogo::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (contextoAyuda_ != 0) FijarContextoAyuda(contextoAyuda_);
}

void TDialogo::done(int resultado) {
    // Accepting and rejecting both pass through here, and the geometry is saved before the base
    // class hides the dialog.
    GuardarGeometria(this, nombre_);
    if (contextoAyuda_ != 0) FijarContextoAyuda(0);
    QDialog::done(resultado);
}
