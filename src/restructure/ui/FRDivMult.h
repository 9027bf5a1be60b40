#pragma once
// "Variables a dividir": the multiple variables, the sources, the method, the
// code-name choice (shown with the code method only) and the two options;
// the settings text and the division are the engine's (restructure/DivMult.h).
#include "restructure/DivMult.h"
#include "restructure/ui/DialogoDivision.h"

class QCheckBox;
class QRadioButton;

class TFormDivMult : public TDialogoDivision {
    Q_OBJECT
public:
    explicit TFormDivMult(QWidget* owner);

    void btnRestClick() override;
    void btnAceptarClick() override;
    void RadioMetClick(MetodoDivision metodo);

    const TDivMult& Division() const { return division_; }
    QRadioButton* RadioMet(MetodoDivision metodo) const { return metodos_[static_cast<int>(metodo)]; }
    QCheckBox* CheckNomVar() const { return checkNomVar_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }
    QCheckBox* CheckSusCod() const { return checkSusCod_; }

private:
    TDialogoMarco& Motor() override { return division_; }
    void Mostrar() override;
    void Tomar() override;

    TDivMult division_;
    QRadioButton* metodos_[2];
    QCheckBox* checkNomVar_;
    QCheckBox* checkSustit_;
    QCheckBox* checkSusCod_;
};
