#pragma once
// "Múltiple con códigos combinados": the multiple variables, the sources and
// the two options; the settings text and the combination are the engine's
// (restructure/MultComb.h).
#include "restructure/MultComb.h"
#include "restructure/ui/DialogoDivision.h"

class QCheckBox;

class TformMultComb : public TDialogoDivision {
    Q_OBJECT
public:
    explicit TformMultComb(QWidget* owner);

    void btnRestClick() override;
    void btnAceptarClick() override;

    const TMultComb& Combinacion() const { return combinacion_; }
    QCheckBox* CheckNomCod() const { return checkNomCod_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

private:
    TDialogoMarco& Motor() override { return combinacion_; }
    void Mostrar() override;
    void Tomar() override;

    TMultComb combinacion_;
    QCheckBox* checkNomCod_;
    QCheckBox* checkSustit_;
};
