#pragma once
// "Criterio de ordenación para códigos": the first and second sort
// criterion of the codes, "Nombre/Etiqueta" or "Valor"; choosing one in a
// list gives the other list the other one. Only the first is used.
#include "shell/ui/Dialogo.h"

class QComboBox;

class TFormCritOrdCod : public TDialogo {
    Q_OBJECT
public:
    explicit TFormCritOrdCod(QWidget* owner);

    // Shows it; the first criterion (0 label, 1 value), or -1 after Cancelar.
    static int Elegir(QWidget* owner);

    QComboBox* Cmb0() const { return cmb0_; }
    QComboBox* Cmb1() const { return cmb1_; }

private:
    QComboBox* cmb0_;
    QComboBox* cmb1_;
};
