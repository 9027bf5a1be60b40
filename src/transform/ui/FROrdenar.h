#pragma once
// "Ordenar registros": the variables that may be keys, the keys in their
// order and the direction; the sort is the engine's (transform/Ordenar.h).
// Opened from the data listing's "Ordenar tabla de datos" and the main window.
#include "transform/Ordenar.h"
#include "transform/ui/DialogoTransformacion.h"

class QRadioButton;
class TImageListBox;

class TformOrdenar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformOrdenar(QWidget* owner);

    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();

    const TOrdenar& Orden() const { return orden_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxOrd() const { return listboxOrd_; }
    QRadioButton* radioAsc() const { return radioAsc_; }
    QRadioButton* radioDes() const { return radioDes_; }

private:
    void Montar();

    TOrdenar orden_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxOrd_;
    QRadioButton* radioAsc_;
    QRadioButton* radioDes_;
    TElectorDosListas elector_;
};
