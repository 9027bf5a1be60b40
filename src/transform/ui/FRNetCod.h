#pragma once
// "Limpiar códigos de variables": the choice of variables of "Limpiar
// Variables" and the five fields of "Eliminar los códigos"; the work is the
// engine's (transform/NetCod.h).
#include "transform/NetCod.h"
#include "transform/ui/FrNetVar.h"

class QLineEdit;

class TFormNetCod : public TDialogoLimpieza {
    Q_OBJECT
public:
    explicit TFormNetCod(QWidget* owner);

    // "Restablecer": no variables and the fields empty.
    void btnRestClick();

    QLineEdit* EditFrec() const { return editFrec_; }
    QLineEdit* EditCod() const { return editCod_; }
    QLineEdit* EditComb() const { return editComb_; }
    QLineEdit* EditNocod() const { return editNocod_; }
    QLineEdit* EditNoComb() const { return editNoComb_; }

protected:
    void Tomar() override;

private:
    TNetCod limpieza_;
    QLineEdit* editFrec_;
    QLineEdit* editCod_;
    QLineEdit* editComb_;
    QLineEdit* editNocod_;
    QLineEdit* editNoComb_;
};
