#pragma once
// "Cambiar información del código": the label, definition and (categorical
// variables only) numeric value of one code; Aceptar checks the label and
// the definition against the variable's type.
#include <string>

#include "shell/ui/Dialogo.h"

class QLabel;
class QLineEdit;

class TFormInfoUnCod : public TDialogo {
    Q_OBJECT
public:
    TFormInfoUnCod(QWidget* owner, int tipoDato, const std::string& nombre = {}, const std::string& definicion = {},
                   const std::string& valor = {});

    // Shows it; true, with the fields, when accepted.
    static bool Editar(QWidget* owner, int tipoDato, std::string& nombre, std::string& definicion, std::string& valor);

    QLineEdit* EditNom() const { return editNom_; }
    QLineEdit* EditDef() const { return editDef_; }
    QLineEdit* EditVal() const { return editVal_; }

    void btnAceptarClick();

private:
    int tipo_;
    QLineEdit* editNom_;
    QLineEdit* editDef_;
    QLineEdit* editVal_;
};
