#pragma once
// The button bar that the restructuring and analysis dialogs share:
// "Restablecer", "Enseña propiedades" (for the variable list's current item),
// "Abrir información" and "Guardar información" (named guardarNombre), then
// "&Aceptar", "&Cancelar" and "Ayuda", each wired to the dialog's handler of
// that name.
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <string>

#include "variables/ui/ControlesVariables.h"

template <class Dialogo>
QHBoxLayout* BarraInformacion(Dialogo* d, QListWidget* variables, const char* guardarNombre = "btnGuardar") {
    QPushButton* restablecer = BotonDialogo("Restablecer", "btnRest", d, true);
    QPushButton* propiedades = BotonDialogo("Enseña propiedades", "btnEnsPro", d, true);
    QPushButton* abrir = BotonDialogo("Abrir información", "btnAbrir", d, true);
    QPushButton* guardar = BotonDialogo("Guardar información", guardarNombre, d, true);
    QHBoxLayout* barra = BarraAceptar(d, {restablecer, propiedades, abrir, guardar});
    ConectarBarraAceptar(d, [d] { d->btnAceptarClick(); }, [d] { d->btnAyudaClick(); });
    QObject::connect(restablecer, &QPushButton::clicked, d, [d] { d->btnRestClick(); });
    QObject::connect(propiedades, &QPushButton::clicked, d, [d, variables] {
        if (QListWidgetItem* item = variables->currentItem()) d->btnEnsProClick({item->data(Qt::UserRole).toInt()});
    });
    QObject::connect(guardar, &QPushButton::clicked, d, [d] {
        d->btnGuardarClick([d](const std::string& f) { d->GuardarInformacion(f); });
    });
    QObject::connect(abrir, &QPushButton::clicked, d, [d] {
        d->btnAbrirClick([d](const std::string& f) { d->AbrirInformacion(f); });
    });
    return barra;
}
