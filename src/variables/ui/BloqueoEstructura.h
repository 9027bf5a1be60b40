#pragma once
// The study's structure locked while a dialog is open: locked when the dialog
// is made, unlocked once, when it closes or, never closed, when it is freed.
#include "study/EstudioActual.h"

class TBloqueoEstructura {
public:
    TBloqueoEstructura() { BloquearEstructura(); }
    ~TBloqueoEstructura() { Soltar(); }
    TBloqueoEstructura(const TBloqueoEstructura&) = delete;
    TBloqueoEstructura& operator=(const TBloqueoEstructura&) = delete;

    void Soltar() {
        if (activo_) DesbloquearEstructura();
        activo_ = false;
    }

private:
    bool activo_ = true;
};
