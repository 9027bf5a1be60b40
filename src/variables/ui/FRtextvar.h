#pragma once
// "Textos de Variables": texts and aliases of many variables in one step. The history reopens its entries.
#include "variables/ui/FRRejillaPropiedades.h"

class Tformtextvar : public TDialogoRejillaPropiedades {
    Q_OBJECT
public:
    explicit Tformtextvar(QWidget* owner);
};
