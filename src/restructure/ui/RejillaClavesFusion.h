#pragma once
// The pairing of key variables that the update and the add-by-merge dialogs
// share: the current study's list, the origin's list and the two-column grid
// between them, kept in step with the engine's key names (TOrigenFusion).
// The arrows carry a list's selected items, in list order, to the next rows
// of a column; the left ones give a column's selected rows back.
#include <functional>
#include <string>
#include <vector>

#include "restructure/OrigenFusion.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TFormPrinc;
class TImageListBox;
class TStringGrid;

// The main window a merge dialog belongs to (or that a replay made it for); null when none.
TFormPrinc* PrincipalDelDialogo(QWidget* dialogo);

// One arrow button of a merge dialog and what it does.
struct FlechaFusion {
    const char* nombre;
    const char* texto;
    std::function<void()> accion;
};
// Two arrows one above the other.
QVBoxLayout* FlechasFusion(QWidget* dialogo, const FlechaFusion& arriba, const FlechaFusion& abajo);
// "Estudio Actual:" and the label, which shows the current study's file name
// without folder, in capitals.
QHBoxLayout* FilaEstudioActual(QWidget* dialogo, QLabel* etiqueta);
// The origin file's row: its title, the edit and "Examinar".
QHBoxLayout* FilaFicheroFusion(QWidget* dialogo, const char* titulo, QLineEdit* fichero, QPushButton* examinar);

class TRejillaClavesFusion {
public:
    // quitarOrigen: an origin key leaves the origin's list while it is paired.
    // The grid gets two columns and its first rows.
    TRejillaClavesFusion(TOrigenFusion& origen, TImageListBox& actual, TImageListBox& fusion, TStringGrid& rejilla,
                         bool quitarOrigen);

    // Names the origin's list leaves out besides its keys (the dialog's other lists).
    void OcultarEnOrigen(const std::vector<std::string>* nombres) { ocultas_.push_back(nombres); }
    // The lists and the grid from the engine's names.
    void Mostrar();
    // The engine's names from the grid.
    void Tomar();
    // Column 0 grows the grid when it needs more rows; column 1 does not.
    void AColumna(int columna);
    // The selected rows of the column (the bottom limited to its last used
    // row) leave it; the rows below close up.
    void DesdeColumna(int columna);

private:
    std::vector<std::string> Columna(int columna) const;
    void PonerColumna(int columna, const std::vector<std::string>& nombres);
    void LlenarLista(int columna);

    TOrigenFusion& origen_;
    TImageListBox& actual_;
    TImageListBox& fusion_;
    TStringGrid& rejilla_;
    bool quitarOrigen_;
    std::vector<const std::vector<std::string>*> ocultas_{};
};
