#pragma once
// "Textos de Variables (the bases of variables)": bases added to many variables in one step. The history reopens its entries.
#include "variables/ui/FRRejillaPropiedades.h"

class Tformanadirbasvar : public TDialogoRejillaPropiedades {
    Q_OBJECT
public:
    explicit Tformanadirbasvar(QWidget* owner);
};
