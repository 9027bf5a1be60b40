#pragma once
// "Contraste": one table contrast's name, expression and visibility;
// "&Aceptar" checks them against the variables the contrast is for.
#include "shell/ui/Dialogo.h"
#include "variables/DefContras.h"

class QCheckBox;
class QLineEdit;

class TFormModContras : public TDialogo {
    Q_OBJECT
public:
    // comprobador: the list dialog whose variables the contrast is checked against.
    TFormModContras(QWidget* owner, const TDefContras& comprobador, const TContrasteEditado& contraste);

    // Shows it; true, with the contrast, when accepted.
    static bool Editar(QWidget* owner, const TDefContras& comprobador, TContrasteEditado& contraste);

    QLineEdit* EditNom() const { return editNom_; }
    QLineEdit* EditExpr() const { return editExpr_; }
    QCheckBox* CheckVis() const { return checkVis_; }
    TContrasteEditado Contraste() const;

    void btnAcceptarClick();

private:
    const TDefContras& comprobador_;
    QLineEdit* editNom_;
    QLineEdit* editExpr_;
    QCheckBox* checkVis_;
};
