#pragma once
// "Generar múltiples": the variables that may be grouped and the ordered list
// to group (moved with the arrows or dragged), the values to group, the name
// to create and the options; the settings text, the checks and the work are
// the engine's (restructure/GenMult.h).
#include <string>

#include "restructure/GenMult.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class TImageListBox;

class TformGenMult : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformGenMult(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();

    const TGenMult& Generacion() const { return gen_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* ValAgrEdit() const { return valAgrEdit_; }
    QLineEdit* VarCreEdit() const { return varCreEdit_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }
    QCheckBox* CheckNomCod() const { return checkNomCod_; }
    QCheckBox* CheckNomCod2() const { return checkNomCod2_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The code-label option of one value only shows while a single value is typed.
    void ValoresCambiados();

    TGenMult gen_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QLineEdit* valAgrEdit_;
    QLineEdit* varCreEdit_;
    QCheckBox* checkSustit_;
    QCheckBox* checkNomCod_;
    QCheckBox* checkNomCod2_;
    TElectorDosListas elector_;
};
