#pragma once
// "Librería de variables - " over a study-format library: its variables with
// the codes of the selected ones; variables can be taken out of the library
// object (the file stays), and those selected on "&Aceptar" are copied into
// the current study with the variables they depend on.
#include <vector>

#include "shell/ui/Dialogo.h"

class TEstudi;
class TImageListBox;

class TFormLlibVars1 : public TDialogo {
    Q_OBJECT
public:
    // The library study stays the caller's.
    TFormLlibVars1(QWidget* owner, TEstudi& libreria);

    std::vector<int> Elegidas() const;
    TImageListBox* listboxVar() const { return variables_; }
    TImageListBox* listboxCod() const { return codigos_; }

    void FormCreate();
    void listboxVarClick();
    void btnBorrarClick();
    void btnAceptarClick();
    void btnCancelarClick() { reject(); }

private:
    TEstudi& libreria_;
    TImageListBox* variables_;
    TImageListBox* codigos_;
};
