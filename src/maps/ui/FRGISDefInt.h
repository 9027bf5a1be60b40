#pragma once
// "Definir intervalos manualmente": the class bounds typed row by row, "<"
// first and ">" last, in a grid laid out for the number of classes;
// "Aceptar" reads them in order into the list it was given. Closing the
// window cancels.
#include <vector>

#include "shell/ui/Dialogo.h"

class QSpinBox;
class TStringGrid;

class TFormGISDefInt : public TDialogo {
    Q_OBJECT
public:
    TFormGISDefInt(QWidget* owner, std::vector<double>& limites, int intervalos);

    // n + 1 rows: "<", 1 .. n - 2, ">"; what was typed stays.
    void Disponer(int n);
    // A bad number or a bound below the one before: the message, the dialog stays.
    void btnAceptarClick();

    TStringGrid* TablaInt() const { return tablaInt_; }
    QSpinBox* SpinInt() const { return spinInt_; }
    int Intervalos() const;

private:
    std::vector<double>& limites_;
    TStringGrid* tablaInt_;
    QSpinBox* spinInt_;
};
