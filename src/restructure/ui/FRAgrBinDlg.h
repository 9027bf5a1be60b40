#pragma once
// "Agrupar binarias": the categorical and numeric variables, the chosen
// battery, the new variable's name and the grouping value; the settings text
// and the grouping are the engine's (restructure/AgrBin.h).
#include "restructure/AgrBin.h"
#include "restructure/ui/DialogoDivision.h"

class QLineEdit;

class TformAgrBinDlg : public TDialogoDivision {
    Q_OBJECT
public:
    explicit TformAgrBinDlg(QWidget* owner);

    void btnRestClick() override;
    void btnAceptarClick() override;

    const TAgrBin& Agrupacion() const { return agrupacion_; }
    QLineEdit* VarCreEdit() const { return varCreEdit_; }
    QLineEdit* ValAgrEdit() const { return valAgrEdit_; }

private:
    TDialogoMarco& Motor() override { return agrupacion_; }
    void Mostrar() override;
    void Tomar() override;

    TAgrBin agrupacion_;
    QLineEdit* varCreEdit_;
    QLineEdit* valAgrEdit_;
};
