#pragma once
// Small builders the variable dialogs of several variables share: named
// controls, check boxes that show a grayed (unknown) state until clicked,
// red captions of the buttons whose sub-dialogs hold items, and the lists of
// variables with their type pictures.
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "variables/PropsVarCampos.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TEstudi;
class TImageListBox;

namespace controles {

QPushButton* Boton(const char* nombre, const char* texto, QWidget* padre);
QGroupBox* Grupo(const char* nombre, const char* titulo, QWidget* padre);
QLabel* Etiqueta(const char* texto, QWidget* padre);
// The caption red ($000000FF) or black.
void ColorBoton(QPushButton* boton, bool rojo);

// A check box showing the mark; grayed is the third state, which a click leaves.
void MostrarMarca(QCheckBox* caja, Marca marca);
// The mark after a click: checked or not, the grayed state gone.
Marca MarcaPulsada(QCheckBox* caja);

// The bottom row of the dialogs over a model with a settings text: the
// dialog's own buttons, "Guardar información", "Abrir información",
// "Restablecer" and "Enseña propiedades" on the left; "Ayuda" (the help of
// the context), "&Aceptar" (the default button when aceptarPorDefecto) and
// "&Cancelar" (reject) on the right.
struct BotonPanel {
    const char* nombre;
    const char* texto;
    std::function<void()> accion;
};
struct AccionesPanelBotones {
    std::function<void()> guardar, abrir, restablecer, propiedades, aceptar;
    int contextoAyuda = 0;
    bool aceptarPorDefecto = false;
};
QWidget* PanelBotonesModelo(QDialog* dialogo, const std::vector<BotonPanel>& propios, const AccionesPanelBotones& a);

// The two groups of the tabulation page that the properties dialogs share:
// "Mostrar" (columns and rows of the special answers, "Agrupar especiales")
// and "Eliminar" (five flags with their counts; name, text and bases). The
// dialog makes the check boxes bound to their marks and the count boxes.
using HacerCasilla =
    std::function<QCheckBox*(const char* nombre, const char* texto, QWidget* padre, Marca* campo, std::function<void()> tras)>;
using HacerUmbral = std::function<QLineEdit*(const char* nombre, QWidget* padre, TParEliminar& par)>;
QGroupBox* GrupoMostrarTabulacion(QWidget* padre, TPaginaTabulacion& t, const HacerCasilla& casilla);
QGroupBox* GrupoEliminarTabulacion(QWidget* padre, TPaginaTabulacion& t, const HacerCasilla& casilla,
                                   const HacerUmbral& umbral, const std::function<void(int)>& clicEliminar,
                                   const std::function<void()>& clicNombreTexto);

// A list of variables (the item's data is the study index) with their pictures.
TImageListBox* ListaVariables(const char* nombre, QWidget* padre, bool multiple);
void LlenarListaVariables(TImageListBox* lista, const std::vector<int>& indices);
// The same over the variables of another study.
void LlenarListaVariables(TImageListBox* lista, const std::vector<int>& indices, const TEstudi& estudio);
// The study indices of the selected items, in list order.
std::vector<int> IndicesSeleccionados(const QListWidget* lista);
// The positions of the selected items, in list order.
std::vector<int> PosicionesSeleccionadas(const QListWidget* lista);
// The texts of the selected items, in list order.
std::vector<std::string> TextosSeleccionados(const QListWidget* lista);

// The main window's refresh of every view of the study, from a dialog it owns
// (or, for a dialog a replay made, from the replay's owner); nothing without one.
void RefrescarPrincipal(QWidget* dialogo);

}  // namespace controles
