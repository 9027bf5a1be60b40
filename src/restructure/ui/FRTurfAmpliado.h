#pragma once
// "Turf ampliado": the variables, the combination variables and the output
// variables paired with them by position (each list with its own arrows),
// the items each combination already holds and the largest size; the
// settings text, the checks and the work are the engine's
// (restructure/TurfAmpliado.h).
#include <string>

#include "restructure/TurfAmpliado.h"
#include "transform/ui/DialogoTransformacion.h"

class QSpinBox;
class TImageListBox;

class Tformturf2 : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit Tformturf2(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnVarSalClick();
    void btnSalVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TTurfAmpliado& Ampliado() const { return turf_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    TImageListBox* Listboxsal() const { return listboxSal_; }
    QSpinBox* SpinEdit1() const { return spinEdit1_; }
    QSpinBox* SpinEdit2() const { return spinEdit2_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The largest size from the smallest code count of both lists.
    void Acotar();

    TTurfAmpliado turf_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TImageListBox* listboxSal_;
    QSpinBox* spinEdit1_;
    QSpinBox* spinEdit2_;
    TElectorDosListas electorCol_;
    TElectorDosListas electorSal_;
};
