#pragma once
// "Librería de variables - <file>": the entries of an older variable library
// ("QTL1.0"), with the codes of the selected ones; entries can be deleted from
// the file, and the ones selected on "&Aceptar" become new variables.
#include <functional>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/LibVar.h"

class QListWidget;
class QPushButton;
class TImageListBox;

// The dialog-backed choices of a library load, shown over owner.
TDialogosLibreria DialogosLibreria(QWidget* owner);

// The list of code lines under the chosen variables, with their pictures.
void LlenarCodigosLibreria(TImageListBox& lista, const std::vector<LineaCodigoLibreria>& lineas);
std::vector<int> FilasElegidas(const QListWidget& lista);
// The two lists and the buttons of both library dialogs; answers "Eliminar variables".
QPushButton* MontarLibreria(TDialogo* d, TImageListBox* variables, TImageListBox* codigos);

class TformLibVar : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kContextoAyuda = 1000;

    // The library stays the caller's; deleting entries rewrites fichero.
    TformLibVar(QWidget* owner, const std::string& fichero, TLibVar& libreria);

    // Line i is entry i.
    std::vector<int> Elegidas() const;
    TImageListBox* listboxVar() const { return variables_; }
    TImageListBox* listboxCod() const { return codigos_; }

    void FormShow();
    void listboxVarClick();
    void btnBorrarClick();
    void btnAceptarClick();

private:
    std::string fichero_;
    TLibVar& libreria_;
    TImageListBox* variables_;
    TImageListBox* codigos_;
};
