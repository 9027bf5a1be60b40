#pragma once
// "Seleccionar columnas para gráfico": the title, two columns of a general
// tabulation (a block and one of its cells for each axis, with its title)
// and the kind of rows; on accept the XY chart of those rows opens. An
// incomplete choice leaves the dialog open.
#include <functional>
#include <vector>

#include "shell/ui/Dialogo.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TFormGrafXY;
class TTabulacion;

class TFormSelGrafTabCol : public TDialogo {
    Q_OBJECT

public:
    // mostrar: shows the new chart window (the main window takes it).
    TFormSelGrafTabCol(QWidget* owner, TTabulacion& tabla, std::function<void(TFormGrafXY*)> mostrar);

    QLineEdit* EditTit() const { return editTit_; }
    QLineEdit* EditTitX() const { return editTitX_; }
    QLineEdit* EditTitY() const { return editTitY_; }
    QComboBox* ComboVarCol() const { return comboVarCol_; }
    QComboBox* ComboItemVarCol() const { return comboItemVarCol_; }
    QComboBox* ComboVarFil() const { return comboVarFil_; }
    QComboBox* ComboItemVarFil() const { return comboItemVarFil_; }
    QComboBox* ComboEstY() const { return comboEstY_; }
    QRadioButton* RadioAbs() const { return radios_[0]; }
    QRadioButton* RadioPorVer() const { return radios_[1]; }
    QRadioButton* RadioPorHor() const { return radios_[2]; }
    QRadioButton* RadioPorTot() const { return radios_[3]; }
    QRadioButton* RadioEst() const { return radios_[4]; }

    void btnAceptarClick();

private:
    void LlenarItems(QComboBox* bloques, QComboBox* items);

    TTabulacion& tabla_;
    std::function<void(TFormGrafXY*)> mostrar_;
    QLineEdit* editTit_;
    QLineEdit* editTitX_;
    QLineEdit* editTitY_;
    QComboBox* comboVarCol_;
    QComboBox* comboItemVarCol_;
    QComboBox* comboVarFil_;
    QComboBox* comboItemVarFil_;
    QComboBox* comboEstY_;
    std::vector<QRadioButton*> radios_;
};
