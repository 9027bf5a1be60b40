#pragma once
// "Bases de códigos": the study's code bases as a grid of names and
// conditions. Aceptar rebuilds them in grid order; the attachments of the
// codes keep their bases by name.
#include <vector>

#include "variables/ui/DialogoBases.h"

class TformBasesCod : public TDialogoBases {
    Q_OBJECT
public:
    explicit TformBasesCod(QWidget* owner);
    // Shows it modally; true when accepted, with mapa from the old positions of the bases to the new.
    static bool Ejecutar(QWidget* owner, std::vector<int>& mapa);
};
