#pragma once
// The frame of the two "Parámetros de los intervalos" dialogs: the range and
// number of classes (shown, and checked by "Aceptar", only for the classes
// with parameters), "Definidos por el usuario" for user bounds (shown only
// for them) and the buttons; each window's dialog adds its colours.
#include <vector>

#include "shell/ui/Dialogo.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

class DialogoParametrosIntervalos : public TDialogo {
    Q_OBJECT
public:
    // tipo 2 shows the range, 3 the user bounds' button; altoSinRango the height without the range.
    DialogoParametrosIntervalos(QWidget* owner, const char* nombre, int tipo, std::vector<double>& limites,
                                int altoSinRango);

    void btnAceptarClick();
    // "Definir intervalos manualmente" on the bounds; its count becomes the class count.
    void btnDefUsrClick();

    QGroupBox* GroupParam() const { return groupParam_; }
    QLineEdit* EditMin() const { return editMin_; }
    QLineEdit* EditMax() const { return editMax_; }
    QSpinBox* SpinInt() const { return spinInt_; }
    QPushButton* btnDefUsr() const { return btnDefUsr_; }

protected:
    // Where a window's dialog puts its colours, under the range.
    QVBoxLayout* ZonaColores() const { return colores_; }
    // Translates and sizes the dialog once its colours are in.
    void Terminar();

private:
    std::vector<double>& limites_;
    int tipo_;
    int altoSinRango_;
    QGroupBox* groupParam_;
    QLineEdit* editMin_;
    QLineEdit* editMax_;
    QSpinBox* spinInt_;
    QPushButton* btnDefUsr_;
    QVBoxLayout* colores_;
};
