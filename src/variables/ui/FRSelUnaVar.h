#pragma once
// "Selecciona una variable": a plain list of the variables of types 1 to 7 for
// picking one. The name picked stays in VariableElegida(), which outlives the
// form. Use:
//   std::string nombre;
//   if (TFormSelUnaVar::Elegir(this, nombre)) ...
#include <string>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class QListWidget;

// The name picked last with "&Aceptar".
std::string& VariableElegida();

class TFormSelUnaVar : public TDialogo {
    Q_OBJECT
public:
    // nombre: shown in the field at first (callers pass an empty name).
    TFormSelUnaVar(QWidget* owner, const std::string& nombre);

    // Shows the picker with nombre in its field; true, with the name picked, when accepted.
    static bool Elegir(QWidget* owner, std::string& nombre);

    QLineEdit* VarSel() const { return varSel_; }
    QListWidget* ListBoxVar() const { return lista_; }

    void ListBoxVarClick();
    void btnAceptarClick();

private:
    QLineEdit* varSel_;
    QListWidget* lista_;
};
