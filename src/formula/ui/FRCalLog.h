#pragma once
// The logical calculator "Calculadora lógica": a condition built in the
// formula editor and, on "&Aceptar", checked as a logical expression on the
// current record unless the caller cleared the validate flag.
#include <string>

#include "formula/ui/EditorFormula.h"

class TformCalLog : public TCalculadora {
    Q_OBJECT
public:
    TformCalLog(QWidget* owner, const std::string& expresion);

    // Shows the calculator modally on the expression; true, with the accepted
    // text in expresion, when the user accepted.
    static bool Editar(QWidget* owner, std::string& expresion, bool validar = true);

    bool Validar() const { return validar_; }
    void SetValidar(bool validar) { validar_ = validar; }
    bool PorVariable() const { return porVariable_; }

    void FormShow() override;
    void btnAceptarClick() override;
    void btnSubCodClick();
    void btnVarCodClick();

protected:
    std::vector<TElementoVariable> Variables(const TEstudi& estudio) const override;

private:
    void FijarPorVariable(bool porVariable);

    bool validar_ = true;
    bool porVariable_ = false;
};
