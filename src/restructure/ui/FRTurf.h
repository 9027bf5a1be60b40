#pragma once
// "Combinaciones Turf": the variables that may be combined, the chosen ones
// (copied with the arrows or dragged, in the order of their selection) and
// the largest combination size, bounded by the chosen variables' smallest
// code count less one; the settings text, the check and the work are the
// engine's (restructure/Turf.h).
#include <string>

#include "restructure/Turf.h"
#include "transform/ui/DialogoTransformacion.h"

class QSpinBox;
class TImageListBox;

class TformTurf : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformTurf(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TTurf& Turf() const { return turf_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QSpinBox* SpinEdit1() const { return spinEdit1_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The spin box's upper limit from the chosen variables' code counts.
    void Acotar();

    TTurf turf_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QSpinBox* spinEdit1_;
    TElectorDosListas elector_;
};
