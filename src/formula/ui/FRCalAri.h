#pragma once
// The arithmetic calculator "Calculadora aritmética": an expression for a
// variable, checked on "&Aceptar" as a non-logical expression on the current
// record that names neither the variable being defined nor any variable of the
// shared exclusion list, which the calculator also leaves out of its list.
#include <string>

#include "formula/ui/EditorFormula.h"

class TformCalAri : public TCalculadora {
    Q_OBJECT
public:
    // variable: the index of the variable being defined, -1 when none.
    TformCalAri(QWidget* owner, int variable, const std::string& expresion);

    // Puts the variable in the shared exclusion list, shows the calculator
    // modally and clears the list; true, with the accepted text in expresion,
    // when the user accepted.
    static bool Editar(QWidget* owner, int variable, std::string& expresion);

    int VariablePropia() const { return variable_; }
    bool ContieneVariablePropia(const std::string& texto) const;
    void btnAceptarClick() override;

protected:
    std::vector<TElementoVariable> Variables(const TEstudi& estudio) const override;

private:
    void listboxCodDblClick(QListWidgetItem* item);
    // The names the expression may not contain.
    std::vector<std::string> Prohibidas() const;

    int variable_;
};
