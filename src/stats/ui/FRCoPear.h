#pragma once
// "Coeficientes de correlación": one dialog for the correlation kinds 1 to
// 4 and 8 to 11. Kinds 4 and 10 choose a list of variables with the arrows;
// the others fill one, two or three boxes with their buttons (kind 11's
// second box takes the control value); one or two tails. The settings text,
// the checks and the run are the engine's (stats/CoPear.h).
#include <string>

#include "stats/CoPear.h"
#include "transform/ui/DialogoTransformacion.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TImageListBox;

class TformCoPearDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformCoPearDlg(QWidget* owner, int tipo);

    // The caption and which controls the kind shows, with their labels.
    void FormShow();
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BotVar1Click() { Elegir(0); }
    void BotVar2Click() { Elegir(1); }
    void BotVar3Click() { Elegir(2); }
    void btnRestClick();
    void btnAceptarClick();

    TCoPear& CoPear() { return copear_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* EditVar(int n) const { return edits_[n]; }
    QPushButton* BotVar(int n) const { return botones_[n]; }
    QGroupBox* VarBox(int n) const { return cajas_[n]; }
    QGroupBox* panelCol() const { return panelCol_; }
    QRadioButton* Bilateral() const { return bilateral_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    // The first selected variable into box n, unless another box holds it.
    void Elegir(int n);

    TCoPear copear_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QGroupBox* panelCol_;
    QPushButton* btnVarCol_;
    QPushButton* btnColVar_;
    QLineEdit* edits_[3];
    QPushButton* botones_[3];
    QGroupBox* cajas_[3];
    QRadioButton* unilateral_;
    QRadioButton* bilateral_;
    TElectorDosListas elector_;
};
