#pragma once
// "Condiciones de Binarización": the whole multiple variable, or the codes
// clicked in its codes grid and gathered in a box joined by "/".
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QLineEdit;
class QRadioButton;
class QTableWidget;
class TVariable;

class TFormBinProd : public TDialogo {
    Q_OBJECT
public:
    TFormBinProd(QWidget* owner, const TVariable& variable);

    // The codes chosen as "(" definition ")"; none for the whole variable.
    std::vector<std::string> Codigos() const;
    void RadioClick();
    void gridCodClick(int fila);

    QRadioButton* Completa() const { return completa_; }
    QRadioButton* Parcial() const { return parcial_; }
    QLineEdit* EdNumCond() const { return edNumCond_; }
    QTableWidget* gridCod() const { return gridCod_; }

private:
    const TVariable& variable_;
    QRadioButton* completa_;
    QRadioButton* parcial_;
    QLineEdit* edNumCond_;
    QTableWidget* gridCod_;
};
