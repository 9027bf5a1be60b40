#pragma once
// "CALCULO DE PROBABILIDAD" by one code: the share of the chosen code of the
// behaviour variable in the base of each frequency code, the variables named
// from the code's label; no medium box.
#include "stats/ui/FRProb.h"

class TFormProbMed : public TFormProb {
    Q_OBJECT
public:
    explicit TFormProbMed(QWidget* owner) : TFormProb(owner, true) {}
};
