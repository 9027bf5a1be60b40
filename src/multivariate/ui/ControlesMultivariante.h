#pragma once
// Controls the multivariate dialogs share: a named radio button, the group
// "Valores Perdidos ( &&, - , Ndef)" with "Eliminar registro" and "Sustituir
// por la media", and a named button wired to one of the dialog's handlers.
#include <QPushButton>
#include <initializer_list>
#include <vector>

#include "variables/ui/ControlesDialogo.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QWidget;

QRadioButton* RadioAnalisis(const char* nombre, const char* texto, QWidget* padre);
QCheckBox* CasillaAnalisis(const char* nombre, const char* texto, QWidget* padre);
// The group "Valores", its two buttons named "Eliminar" and "SustituirMedia".
QGroupBox* GrupoValoresPerdidos(QWidget* padre, QRadioButton*& eliminar, QRadioButton*& sustituir);

// A titled group of radio buttons, one a line, named nombre + their index
// from 0; the buttons in order.
QGroupBox* GrupoRadios(const char* nombre, const char* titulo, std::initializer_list<const char*> textos,
                       QWidget* padre, std::vector<QRadioButton*>& botones);
// The index of the checked button (0 when none); the button of an index checked.
int RadioMarcado(const std::vector<QRadioButton*>& botones);
void MarcarRadio(const std::vector<QRadioButton*>& botones, int indice);

template <class D>
QPushButton* BotonAccion(D* dialogo, const char* nombre, const char* texto, void (D::*accion)()) {
    QPushButton* b = controles::Boton(nombre, texto, dialogo);
    QObject::connect(b, &QPushButton::clicked, dialogo, accion);
    return b;
}
