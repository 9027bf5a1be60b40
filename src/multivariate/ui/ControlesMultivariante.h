#pragma once
// Controls the multivariate dialogs share: a named radio button, the group
// "Valores Perdidos ( &&, - , Ndef)" with "Eliminar registro" and "Sustituir
// por la media", and a named button wired to one of the dialog's handlers.
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "transform/MarcoDialogo.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/ui/BarraInformacion.h"

#include "variables/ui/ControlesDialogo.h"

class QCheckBox;
class TFormGenRes;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

QRadioButton* RadioAnalisis(const char* nombre, const char* texto, QWidget* padre);
QCheckBox* CasillaAnalisis(const char* nombre, const char* texto, QWidget* padre);
// The group "Valores", its two buttons named "Eliminar" and "SustituirMedia".
QGroupBox* GrupoValoresPerdidos(QWidget* padre, QRadioButton*& eliminar, QRadioButton*& sustituir);

// The variable picked in the one-variable chooser, opened at campo's name,
// written into campo; campo unchanged when the chooser is cancelled.
void ElegirVariableCampo(QWidget* dueno, QLineEdit* campo);

// A titled group of radio buttons, one a line, named nombre + their index
// from 0; the buttons in order.
QGroupBox* GrupoRadios(const char* nombre, const char* titulo, std::initializer_list<const char*> textos,
                       QWidget* padre, std::vector<QRadioButton*>& botones);
// The index of the checked button (0 when none); the button of an index checked.
int RadioMarcado(const std::vector<QRadioButton*>& botones);
void MarcarRadio(const std::vector<QRadioButton*>& botones, int indice);

// The accept's steps of an analysis dialog that writes a report: the loading
// notice shown once the dialog hid (with aviso set), gone when the run ends,
// and the views refreshed only when the run made variables.
AccionesAceptacion AccionesInforme(AccionesAceptacion acciones, QWidget* dueno, std::unique_ptr<TFormGenRes>& espera,
                                   bool aviso, std::function<bool()> creadas);

template <class D>
QPushButton* BotonAccion(D* dialogo, const char* nombre, const char* texto, void (D::*accion)()) {
    QPushButton* b = controles::Boton(nombre, texto, dialogo);
    QObject::connect(b, &QPushButton::clicked, dialogo, accion);
    return b;
}

// The body of an analysis dialog with two lists: "Variables" and, past the
// arrows to its btnVarColClick and btnColVarClick, "Variables a analizar";
// under them the options panel and the information bar.
template <class D>
void MontarListasAnalisis(D* dialogo, QListWidget* variables, QListWidget* analizar, QWidget* opciones, int ancho) {
    auto* analisis = new QHBoxLayout;
    analisis->addLayout(ColumnaFlechas(BotonAccion(dialogo, "btnVarCol", ">", &D::btnVarColClick),
                                       BotonAccion(dialogo, "btnColVar", "<", &D::btnColVarClick)));
    analisis->addWidget(EnmarcarControl("grpAnalizar", "Variables a analizar", analizar, dialogo), 1);
    auto* listas = new QHBoxLayout;
    listas->addWidget(EnmarcarControl("grpVariables", "Variables", variables, dialogo), 1);
    listas->addLayout(analisis, 1);
    auto* columna = new QVBoxLayout(dialogo);
    columna->addLayout(listas, 1);
    columna->addWidget(opciones);
    columna->addLayout(BarraInformacion(dialogo, variables, "btnGuaTab"));
    dialogo->resize(ancho, 620);
}
