#pragma once
// Small pieces that the code, base and rule dialogs of the variables share:
// buttons named as their handlers know them, the bottom bar of a definition
// grid, the clipboard, the calculator over a grid's editor and the
// three-button question of the rule and range dialogs.
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "variables/RangsVar.h"
#include "variables/RejillaDefinicion.h"
#include "variables/ui/RejillaEdicion.h"

class QBoxLayout;
class QDialog;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

// A button with its caption and object name; a tool button of a grid's bar
// takes no focus, so that pressing it leaves the grid's editor open.
QPushButton* BotonDialogo(const char* texto, const char* nombre, QWidget* padre, bool deBarra = false);
// "&Aceptar" (default), "&Cancelar" and "Ayuda", right-aligned, after the given buttons.
QHBoxLayout* BarraAceptar(QWidget* padre, std::initializer_list<QPushButton*> antes = {});
// The bar's "&Aceptar" to aceptar, "&Cancelar" to the dialog's reject and
// "Ayuda" to ayuda, else to the page of the help context in force.
void ConectarBarraAceptar(QDialog* dialogo, const std::function<void()>& aceptar,
                          const std::function<void()>& ayuda = {});

void CopiarTexto(const std::string& texto);
std::string TextoCopiado();

// The logical calculator on the grid editor's text; its result goes back into the editor.
void CalculadoraEnEditor(QWidget* owner, TRejillaEdicion& rejilla);

// The rows of the selection, top and bottom.
std::pair<int, int> FilasSeleccionadas(const TRejillaEdicion& rejilla);
// The selected rows of a list, in order.
std::vector<int> Seleccionados(const QListWidget& lista);
void LlenarLista(QListWidget& lista, const std::vector<std::string>& textos);
// The codes ("label\tdefinition") of the variable current in a list whose
// items carry their variable's index; empty without one.
void LlenarCodigosVariable(QListWidget& codigos, const QListWidget& variables);
// After a move out of the list: focus it and select the item of SeleccionTrasTraspaso.
void ReseleccionarTrasTraspaso(QListWidget& lista, int primera);

// "&Añadir", "&Sustituir" or nothing (for "&Cancelar" or a closed question).
bool PreguntarMezcla(QWidget* owner, const QString& titulo, const QString& mensaje, MezclaReglas& mezcla);

// The delete, copy and paste buttons of a one-grid dialog over a model with
// Eliminar, Copiar, Pegar and Rejilla (groups, ranges, rules): the pending
// edit is stored first; a paste starts on the current row.
template <class Modelo>
void EliminarFilas(TRejillaEdicion& rejilla, Modelo& modelo) {
    rejilla.GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(rejilla);
    if (modelo.Eliminar(arriba, abajo)) rejilla.Refrescar();
}

template <class Modelo>
void CopiarFilas(TRejillaEdicion& rejilla, const Modelo& modelo) {
    rejilla.GuardarPendiente();
    const auto [arriba, abajo] = FilasSeleccionadas(rejilla);
    CopiarTexto(modelo.Copiar(arriba, abajo));
}

template <class Modelo>
void PegarFilas(TRejillaEdicion& rejilla, Modelo& modelo) {
    const std::string texto = TextoCopiado();
    if (texto.empty()) return;
    rejilla.GuardarPendiente();
    modelo.Rejilla().FijarActual(1, rejilla.currentRow());
    modelo.Pegar(texto);
    rejilla.Refrescar();
    rejilla.clearSelection();
    rejilla.IrA(modelo.Rejilla().Columna(), modelo.Rejilla().Fila(), false);
}
