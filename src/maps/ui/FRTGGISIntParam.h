#pragma once
// "Parámetros de los intervalos" of the thematic map: the range and number of
// the classes with parameters, the first and last colour of the gradient and,
// for user bounds, the way to "Definir intervalos manualmente". The range is
// shown, and checked by "Aceptar", only for the classes with parameters.
#include <cstdint>
#include <vector>

#include "shell/ui/Dialogo.h"

class MuestraColor;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TFormTGGISIntParam : public TDialogo {
    Q_OBJECT
public:
    // tipo: the class kind (2 shows the range, 3 the user bounds' button).
    TFormTGGISIntParam(QWidget* owner, int tipo, std::vector<double>& limites);

    void btnAceptarClick();
    void btnDefUsrClick();

    QGroupBox* GroupParam() const { return groupParam_; }
    QLineEdit* EditMin() const { return editMin_; }
    QLineEdit* EditMax() const { return editMax_; }
    QSpinBox* SpinInt() const { return spinInt_; }
    MuestraColor* ShapeColorIni() const { return shapeColorIni_; }
    MuestraColor* ShapeColorFin() const { return shapeColorFin_; }
    QPushButton* btnDefUsr() const { return btnDefUsr_; }

private:
    std::vector<double>& limites_;
    QGroupBox* groupParam_;
    QLineEdit* editMin_;
    QLineEdit* editMax_;
    QSpinBox* spinInt_;
    MuestraColor* shapeColorIni_;
    MuestraColor* shapeColorFin_;
    QPushButton* btnDefUsr_;
};
