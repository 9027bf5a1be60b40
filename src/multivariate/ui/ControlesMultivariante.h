#pragma once
// Controls the multivariate dialogs share: a named radio button, the group
// "Valores Perdidos ( &&, - , Ndef)" with "Eliminar registro" and "Sustituir
// por la media", and a named button wired to one of the dialog's handlers.
#include <QPushButton>

#include "variables/ui/ControlesDialogo.h"

class QGroupBox;
class QRadioButton;
class QWidget;

QRadioButton* RadioAnalisis(const char* nombre, const char* texto, QWidget* padre);
// The group "Valores", its two buttons named "Eliminar" and "SustituirMedia".
QGroupBox* GrupoValoresPerdidos(QWidget* padre, QRadioButton*& eliminar, QRadioButton*& sustituir);

template <class D>
QPushButton* BotonAccion(D* dialogo, const char* nombre, const char* texto, void (D::*accion)()) {
    QPushButton* b = controles::Boton(nombre, texto, dialogo);
    QObject::connect(b, &QPushButton::clicked, dialogo, accion);
    return b;
}
