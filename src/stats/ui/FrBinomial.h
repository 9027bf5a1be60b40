#pragma once
// "Binomial": the variables to test, the cut point ("media", "mediana",
// "moda" or "condición de corte:" with its expression, edited in the
// arithmetic calculator) and the test proportion. The work is
// TPruebaBinomial's; the dialog locks the structure while it is open.
#include <QLineEdit>
#include <memory>

#include "shell/ui/Dialogo.h"
#include "stats/PruebaBinomial.h"
#include "transform/MarcoDialogo.h"
#include "transform/ui/DialogoTransformacion.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TFormBinomial : public TDialogo {
    Q_OBJECT
public:
    explicit TFormBinomial(QWidget* owner);

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QRadioButton* Corte(PuntoCorte corte) const;
    QLineEdit* EditExpAri() const { return editExpAri_; }
    QLineEdit* EditProporcion() const { return editProporcion_; }
    QPushButton* btnCalc() const { return btnCalc_; }

    void btnVarColClick();
    void btnColVarClick();
    void RadioGroupPCorteClick();
    void btnCalcClick();
    void btnAceptarClick();

private:
    TGuardiaDialogo guardia_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    std::unique_ptr<TElectorDosListas> elector_;
    QButtonGroup* radioGroupPCorte_;
    QLineEdit* editExpAri_;
    QPushButton* btnCalc_;
    QLineEdit* editProporcion_;
};
