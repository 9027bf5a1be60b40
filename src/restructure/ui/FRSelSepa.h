#pragma once
// "Selección de Separador": the text that replaces ";" in the values of the
// "Multiple" rows; "," when cancelled.
#include <string>

#include "shell/ui/Dialogo.h"

class QLineEdit;

class TformSelSepa : public TDialogo {
    Q_OBJECT
public:
    explicit TformSelSepa(QWidget* owner);

    std::string Separador() const;
    QLineEdit* edSepa() const { return edSepa_; }

private:
    QLineEdit* edSepa_;
};
