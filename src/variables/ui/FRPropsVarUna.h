#pragma once
// "Propiedades de la variable" for one variable: the properties dialog's
// pages and buttons over one variable, stepping through the whole study; its
// new-variable button opens the new-variable dialog and its deletion closes it.
#include "variables/ui/FRPropsVar.h"

class TFormPropsVarUna : public TFormPropsVar {
    Q_OBJECT
public:
    // pagina 0..3; the first index of the list is the variable edited.
    TFormPropsVarUna(QWidget* owner, int pagina, const std::vector<int>& lista, std::function<void()> refresco = {});

    // Opens and shows modally; the dialog's result.
    static int Ejecutar(QWidget* owner, int pagina, const std::vector<int>& lista, std::function<void()> refresco = {});
};
