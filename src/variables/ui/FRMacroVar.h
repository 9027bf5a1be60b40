#pragma once
// "Asignación de Propiedades": texts, aliases and names of many variables in one step, with numbered wildcards in the values. Its history entries are not replayed.
#include "variables/ui/FRRejillaPropiedades.h"

class TformMacroVar : public TDialogoRejillaPropiedades {
    Q_OBJECT
public:
    explicit TformMacroVar(QWidget* owner);
};
