#pragma once
// "Kolmogorov-Smirnov": the test of the analysed variables' values against
// the uniform and the normal distributions ("Uniforme", "Normal"); the code
// grid only shows the selected variable's frequencies and can be typed into
// only while no variable is analysed. The work is TPruebaKolgo's.
#include "stats/ui/DialogoFrecuencias.h"

class QCheckBox;

class TFormKolgo : public TDialogoFrecuencias {
    Q_OBJECT
public:
    explicit TFormKolgo(QWidget* owner);

    QCheckBox* chkUni() const { return chkUni_; }
    QCheckBox* chkNor() const { return chkNor_; }
    void btnAceptarClick() override;

protected:
    bool RejillaEditable() const override;

private:
    QCheckBox* chkUni_;
    QCheckBox* chkNor_;
};
