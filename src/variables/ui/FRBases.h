#pragma once
// "Bases de tabulación": the study's tabulation bases as a grid of names and
// conditions. Aceptar rebuilds them in grid order; every variable keeps its
// bases by name.
#include "variables/ui/DialogoBases.h"

class TformBases : public TDialogoBases {
    Q_OBJECT
public:
    explicit TformBases(QWidget* owner);
    // Shows it modally; true when accepted.
    static bool Ejecutar(QWidget* owner);
};
