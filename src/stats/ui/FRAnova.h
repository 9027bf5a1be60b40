#pragma once
// "Análisis de Varianza (ANOVA)": the dependent variable and one factor
// (kind 5) or two (kind 6), each box filled by its button with the variable
// selected first; one or two tails. The settings text, the checks and the
// run are the engine's (stats/Anova.h).
#include <memory>
#include <string>

#include "stats/Anova.h"
#include "transform/ui/DialogoTransformacion.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TformAnovaDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformAnovaDlg(QWidget* owner, int tipo);
    ~TformAnovaDlg() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void SpeedButton1Click() { Elegir(0); }
    void SpeedButton2Click() { Elegir(1); }
    void SpeedButton3Click() { Elegir(2); }
    void btnRestClick();
    void btnAceptarClick();

    TAnova& Anova() { return anova_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QLineEdit* Edit(int n) const { return edits_[n]; }
    QPushButton* SpeedButton(int n) const { return botones_[n]; }
    QLabel* Label(int n) const { return etiquetas_[n]; }
    QRadioButton* Bilateral() const { return bilateral_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The variable selected first into box n, itself deselected.
    void Elegir(int n);

    TAnova anova_;
    TImageListBox* listboxVar_;
    std::unique_ptr<TOrdenSeleccion> orden_;
    QLineEdit* edits_[3];
    QPushButton* botones_[3];
    QLabel* etiquetas_[3];
    QRadioButton* unilateral_;
    QRadioButton* bilateral_;
};
