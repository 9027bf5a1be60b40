#pragma once
// "Seleccionar columnas y filas": every code of the correspondence
// analysis's column variables, then every code of its row variables (one
// line per row variable for the tables of means and sums), each marked
// "Activo", "Inactivo" or "Eliminado" in its state cell. "&Aceptar" gives
// the state list when it keeps an active column and the rows it needs.
#include <vector>

#include "shell/ui/Dialogo.h"

class QPushButton;
class RejillaEstados;

class TFormAnacoAct : public TDialogo {
    Q_OBJECT
public:
    // eleccion: the dialog's kind; the variables of its row and column entries.
    TFormAnacoAct(QWidget* owner, int eleccion, const std::vector<int>& filas, const std::vector<int>& columnas);

    RejillaEstados& Rejilla() const { return *rejilla_; }
    // One entry per line, filled by an accepted "&Aceptar".
    const std::vector<int>& ListaEstados() const { return estados_; }
    void btnAceptarClick();

private:
    RejillaEstados* rejilla_;
    int eleccion_;
    int columnas_ = 0;
    std::vector<int> estados_;
};
