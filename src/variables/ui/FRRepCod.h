#pragma once
// "Repetir códigos": the variables whose codes can be repeated in the code
// dialog, with the codes of the one chosen. The result is the chosen
// variable's index, -1 after Cancelar and -2 when no variable qualifies.
#include <vector>

#include "shell/ui/Dialogo.h"

class TStringGrid;

class TformRepCod : public TDialogo {
    Q_OBJECT
public:
    // excluida: a variable to leave out (-1 none); tipoDato: the edited variable's type.
    TformRepCod(QWidget* owner, int excluida, int tipoDato);

    // Shows it; the result as above.
    static int Elegir(QWidget* owner, int excluida, int tipoDato);

    int Resultado() const { return resultado_; }
    TStringGrid* GridLisVar() const { return gridLisVar_; }
    TStringGrid* GridCodigos() const { return gridCodigos_; }
    // Makes the listed variable at the row (from 1) the choice.
    void Elegida(int fila);
    void btnAceptarClick();

private:
    std::vector<int> variables_;
    int resultado_ = -1;
    TStringGrid* gridLisVar_;
    TStringGrid* gridCodigos_;
};
