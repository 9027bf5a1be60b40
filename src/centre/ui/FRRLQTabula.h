#pragma once
// The RLQ tabulation macro dialog: the tabulation dialog of a kind whose
// rows start filled from the study's rank and score variables, and whose
// accept and "Guardar definición de tabla" write the definition text to a
// dated file in the study's folder instead of computing the table
// (centre/RLQTabula.h).
#include <string>

#include "tabulation/ui/FRTabula.h"

class TformRLQTabula : public TformTabula {
    Q_OBJECT
public:
    TformRLQTabula(QWidget* owner, int tipo);

    void btnAceptarClick();
    void btnGuaTabClick();
    // The file the last accept wrote; "" when none was.
    const std::string& Fichero() const { return fichero_; }

private:
    std::string fichero_;
};
