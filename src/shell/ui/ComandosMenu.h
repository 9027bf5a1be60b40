#pragma once
// The rows that the parts of the program add to the main window's menus. Each
// part registers its rows from its own source file with a static
// RegistroComandoMenu; the main window puts them into its menus when it builds
// them, in the order of each row's position. Captions are the Spanish texts,
// translated with the window. A part registers a row so:
//   const RegistroComandoMenu kFila({.menu = "Ta&bulación", .posicion = 30,
//       .texto = "&Frecuencias", .nombre = "omTabFrec", .accion = ...});
#include <QString>
#include <functional>
#include <vector>

class TFormPrinc;

struct ComandoMenu {
    QString menu{};                  // the top menu's caption, "Ta&bulación"
    QString submenu{};               // a submenu of it, or empty
    QString anidado{};               // a submenu of the submenu, or empty
    int posicion = 0;                // rows are sorted by it inside their menu
    QString texto{};                 // the row's caption
    QString nombre{};                // the handler's name, the action's object name
    std::function<void(TFormPrinc&)> accion{};
    // Whether the row is enabled when its menu opens; always when empty.
    std::function<bool(const TFormPrinc&)> habilitado{};
    // Whether the row is shown when its menu opens; always when empty.
    std::function<bool(const TFormPrinc&)> visible{};
    // Given, the row is ticked when its menu opens and this answers true.
    std::function<bool(const TFormPrinc&)> marcado{};
    bool separadorAntes = false;
    bool botonHerramientas = false;  // also on the tool bar
    bool aunOcupado = false;         // runs while the program is busy too
    int id = 0;                      // set when registered
};

// The top menus in the menu bar's order; a registered menu not listed here
// goes before "&Opciones".
const std::vector<QString>& MenusPrincipales();

// Every registered row, in registration order.
const std::vector<ComandoMenu>& ComandosMenu();

// A row registered for the life of the object (static ones: of the program);
// menus built meanwhile carry it.
class RegistroComandoMenu {
public:
    explicit RegistroComandoMenu(ComandoMenu comando);
    ~RegistroComandoMenu();
    RegistroComandoMenu(const RegistroComandoMenu&) = delete;
    RegistroComandoMenu& operator=(const RegistroComandoMenu&) = delete;

private:
    int id_;
};
