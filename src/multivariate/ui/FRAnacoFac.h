#pragma once
// "Elegir dimensiones a representar": the two dimensions of a new map
// ("D1" ... from the sorted "Lista de Dimensiones") and whether each axis is
// inverted. The caller sets NumeroDimensiones before creating the window and
// reads Ejes (EjeX, EjeY, InvertirX, InvertirY) after "&Aceptar".
#include "multivariate/ui/DialogoEjes.h"

class TFormListaFactores : public TDialogoEjes {
    Q_OBJECT
public:
    explicit TFormListaFactores(QWidget* owner);

    static inline int NumeroDimensiones = 0;
    static inline EjesElegidos Ejes;
};
