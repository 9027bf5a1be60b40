#pragma once
// "Coeficiente de correlación biserial-puntual": the variable to analyse and
// the filter condition whose records form the dichotomy, typed or built with
// "Definir selección" and made the study's selection by "Aplicar", with the
// count of the selected records; one or two tails. The selection that was
// active when the dialog opened comes back when it is destroyed. The settings
// text, the checks and the run are the engine's (stats/CorBiPun.h).
#include <string>

#include "stats/CorBiPun.h"
#include "transform/ui/DialogoTransformacion.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TformCorBiPunDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformCorBiPunDlg(QWidget* owner);
    ~TformCorBiPunDlg() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnCalcClick();
    void btnAplicarClick();
    void btnRestClick();
    void btnAceptarClick();

    TCorBiPun& Biserial() { return biserial_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    QLineEdit* EditVarDes() const { return editVarDes_; }
    QLineEdit* EditFiltro() const { return editFiltro_; }
    QLabel* LabelCasos() const { return labelCasos_; }
    QPushButton* btnEnsPro() const { return btnEnsPro_; }
    QRadioButton* Bilateral() const { return bilateral_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TCorBiPun biserial_;
    TImageListBox* listboxVar_;
    QLineEdit* editVarDes_;
    QLineEdit* editFiltro_;
    QLabel* labelCasos_;
    QPushButton* btnEnsPro_ = nullptr;
    QRadioButton* unilateral_;
    QRadioButton* bilateral_;
};
