#pragma once
// The layout the tabulation dialogs share: the study's variables on the
// left, three panels (columns, rows, cells) each with its list, the arrow
// buttons that move variables in and out of it and a column of the panel's
// own buttons; the bottom row of buttons ending in "&Aceptar" and
// "&Cancelar"; the right-button drag between the variables and the three
// lists; and the small helpers the dialogs use on those lists.
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "macros/ui/DialogosInformacion.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/TextosTablaDialogo.h"
#include "tabulation/ui/LlenarListaVariables.h"

class QBoxLayout;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class TImageListBox;

// The object names and caption of a panel and its arrow buttons.
struct LadoPanelTabla {
    const char* titulo;
    const char* panel;
    const char* lista;
    const char* entrar;
    const char* salir;
};

struct PanelesTabla {
    QWidget* Zona = nullptr;
    QGroupBox* PanelVar = nullptr;
    TImageListBox* ListaVar = nullptr;
    // Above the variable list, for buttons that change what it shows.
    QHBoxLayout* CabeceraVar = nullptr;
    QGroupBox* Paneles[3] = {};
    TImageListBox* Listas[3] = {};
    QPushButton* Entrar[3] = {};
    QPushButton* Salir[3] = {};
    // Right of each list: the panel's buttons go here, top to bottom.
    QVBoxLayout* Botones[3] = {};
};

// The variables panel ("Variables", its list named listaVar) and the three
// panels in a grid; call TerminarPaneles once the panels' buttons are in.
PanelesTabla MontarPanelesTabla(QWidget* padre, const char* listaVar, const LadoPanelTabla (&lados)[3]);
void TerminarPaneles(PanelesTabla& p);

// A box of radio buttons, one per text, each stored where radios says.
QGroupBox* GrupoRadiosTabla(const char* titulo, const char* nombre, QWidget* padre,
                            std::initializer_list<QRadioButton**> radios, std::initializer_list<const char*> textos);

// The bottom row: the buttons given, then "&Aceptar" (default) and "&Cancelar".
QHBoxLayout* FilaAceptarTabla(QWidget* padre, const std::vector<QPushButton*>& botones, QPushButton*& aceptar,
                              QPushButton*& cancelar);

// The right-button drag: from the variables to a list, or from a list back.
void ArrastrarEntreListas(QWidget* dialogo, const PanelesTabla& p,
                          std::function<void(QListWidget* origen, QListWidget* destino)> soltar);

void SeleccionarFilas(QListWidget& lista, const std::vector<int>& filas);
// The point a picker opens at: the panel's top-right corner, arriba pixels higher.
QPoint EsquinaPanel(const QWidget& panel, int arriba = 0);
// Fills the list with the entries' captions and their type pictures.
void MostrarEntradasTabla(TImageListBox& lista, const TListaTabula& entradas);

// The list-mode buttons "V" (study order), "O" (sorted) and "G" (groups)
// above the variable list.
struct ModosListaTabla {
    QPushButton* Bolas = nullptr;
    QPushButton* Orden = nullptr;
    QPushButton* Grupos = nullptr;
};
ModosListaTabla MontarModosLista(PanelesTabla& p);
// Lists the variables of types 1 to 14 (to 15 in study order with
// conHora) in that mode and enables the other modes' buttons.
void ListarVariablesTabla(TImageListBox& lista, const ModosListaTabla& modos, int modo, bool conHora);

// The table's header and footer texts with their alignments, in a row to
// which a dialog may add its own boxes.
struct TextosTablaControles {
    QWidget* Zona = nullptr;
    QHBoxLayout* Fila = nullptr;
    QPlainTextEdit* MemoCab = nullptr;
    QPlainTextEdit* MemoPie = nullptr;
    QRadioButton* RadioCab[3] = {};
    QRadioButton* RadioPie[3] = {};
};
TextosTablaControles MontarTextosTabla(QWidget* padre);
void MostrarTextosTabla(const TextosTablaControles& c, const TTextosTablaDialogo& textos);
void TomarTextosTabla(const TextosTablaControles& c, TTextosTablaDialogo& textos);

// A definition file in a dialog whose HaciaDefinicion takes its settings
// into Definicion() and whose DesdeDefinicion shows it.
struct DefinicionEnDialogo {
    // The settings taken, leer run on the definition, its captions rewritten
    // and shown; what leer answers.
    template <class Dialogo, class Lectura>
    static bool Leer(Dialogo& d, Lectura leer) {
        d.HaciaDefinicion();
        const bool leido = leer(d.Definicion());
        d.Definicion().ActualizarTextos();
        d.DesdeDefinicion();
        return leido;
    }
    template <class Dialogo>
    static bool Guardar(Dialogo& d, const std::string& fichero) {
        d.HaciaDefinicion();
        return d.Definicion().GuardarDefinicion(fichero);
    }
};

// "Abrir información": the file chosen goes to the dialog's LeerDefinicion.
template <class Dialogo>
void AbrirDefinicionEn(Dialogo& d) {
    const QString fichero = PedirAbrirInformacion(&d);
    if (!fichero.isEmpty()) d.LeerDefinicion(fichero.toStdString());
}

// "Guardar información" (the name proposed up to its first dot): the file
// chosen goes to the dialog's GuardarDefinicion.
template <class Dialogo>
void GuardarDefinicionDe(Dialogo& d) {
    const QString fichero = PedirGuardarInformacion(&d, {.hastaPrimerPunto = true});
    if (!fichero.isEmpty()) d.GuardarDefinicion(fichero.toStdString());
}
