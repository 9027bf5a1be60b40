#pragma once
// The statistic picker of the group tabulation dialog: "E.E." edits the
// statistics between groups of the entries (several items, "Frecuencias"
// handed back as 12), "E.I." their intra-group statistic (one of "Suma" to
// "Mínimo"). exec() answers 1 (the list holds the choice) or 2 (unchanged).
#include "model/Lists.h"
#include "tabulation/ui/FRAsoBas.h"

class TformAsoEstGrp : public TSelectorTabla {
    Q_OBJECT
public:
    TformAsoEstGrp(QWidget* owner, TIntegerList& estadisticos, bool intra = false);

    QListWidget* ListBoxEst() const { return lista_; }
    void btnAceptarClick() override;
    // No statistics.
    void SpeedButton1Click() override;

private:
    TIntegerList& estadisticos_;
    bool intra_;
};
