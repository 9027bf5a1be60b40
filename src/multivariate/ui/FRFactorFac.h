#pragma once
// "Elegir factores a representar": the two components of a new loading
// chart ("F1" .. "F" + q, at most 100, from "Lista de Factores"; a component
// given back goes to the list's end) and whether each axis is inverted. The
// result window sets NumeroComponentes before creating it and reads Ejes
// after "&Aceptar" ("OKbtn").
#include "multivariate/ui/DialogoEjes.h"

class TFormListaFacFac : public TDialogoEjes {
    Q_OBJECT
public:
    explicit TFormListaFacFac(QWidget* owner);

    static inline int NumeroComponentes = 0;
    static inline EjesElegidos Ejes;
};
