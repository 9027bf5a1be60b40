#pragma once
// "Jhi2": the chi-square test of the analysed variables' frequencies against
// the expected ones typed into the code grid or derived from theoretical
// frequencies ("Teórica  ->  Esperada"); without analysed variables the
// frequency table typed into the grid is tested. The work is Jhi2vsEsp's.
#include "stats/ui/DialogoFrecuencias.h"

class TFormJhi2vsEsp : public TDialogoFrecuencias {
    Q_OBJECT
public:
    explicit TFormJhi2vsEsp(QWidget* owner);

    QPushButton* BitBtn1() const { return bitBtn1_; }
    void BitBtn1Click();
    void btnAceptarClick() override;

private:
    QPushButton* bitBtn1_;
};
