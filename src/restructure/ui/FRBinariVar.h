#pragma once
// "Binarizar variables": the coded variables, the sources, the "Sí" and "No"
// texts and the replace choice; the settings text and the pass are the
// engine's (restructure/BinariVar.h).
#include "restructure/BinariVar.h"
#include "restructure/ui/DialogoDivision.h"

class QCheckBox;
class QLineEdit;

class TformBinariVar : public TDialogoDivision {
    Q_OBJECT
public:
    explicit TformBinariVar(QWidget* owner);

    void btnRestClick() override;
    void btnAceptarClick() override;

    const TBinariVar& Binarizacion() const { return binarizacion_; }
    QLineEdit* EditSi() const { return editSi_; }
    QLineEdit* EditNo() const { return editNo_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

private:
    TDialogoMarco& Motor() override { return binarizacion_; }
    void Mostrar() override;
    void Tomar() override;

    TBinariVar binarizacion_;
    QLineEdit* editSi_;
    QLineEdit* editNo_;
    QCheckBox* checkSustit_;
};
