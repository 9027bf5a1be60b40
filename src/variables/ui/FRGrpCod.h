#pragma once
// "Grupos de códigos": the tree of code groups of one variable, on a working
// copy of its codes that "&Aceptar" writes back; "Nueva código" adds a code.
#include "shell/ui/Dialogo.h"
#include "variables/CodigosEditados.h"

class TArbolCodigos;

class TFormGrpCod : public TDialogo {
    Q_OBJECT
public:
    static constexpr int kContextoAyuda = 75;

    TFormGrpCod(QWidget* owner, int variable);

    // Shows it over the variable; true when accepted.
    static bool Ejecutar(QWidget* owner, int variable);

    TCodigosEditados& Copia() { return copia_; }
    TArbolCodigos* Arbol() const { return arbol_; }

    void btnNuevoCodClick();
    void btnAceptarClick();

private:
    int variable_;
    TCodigosEditados copia_;
    TArbolCodigos* arbol_;
};
