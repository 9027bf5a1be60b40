#pragma once
// "Ir al registro": asks for the number of a record of the current study,
// from 1 to its record count.
#include "shell/ui/Dialogo.h"

class QSpinBox;

class TformIrReg : public TDialogo {
    Q_OBJECT
public:
    // actual is the number shown first.
    TformIrReg(QWidget* owner, int registros, int actual);

    int Numero() const;
    QSpinBox* editNumero() const { return editNumero_; }

private:
    QSpinBox* editNumero_;
};
