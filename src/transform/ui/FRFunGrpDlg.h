#pragma once
// "Calcular en grupo de registros": the study's variables (the earliest
// selected becomes the group variable, the selected ones go over to compute
// in the order selected), the condition, the functions, the output and the
// name template; the accept and the settings text are the engine's
// (transform/FunGrp.h).
#include <string>

#include "transform/FunGrp.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TImageListBox;

class TformFunGrpDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformFunGrpDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnSelVarCalClick();
    void btnDesVarCalClick();
    void btnRestClick();
    void btnAceptarClick();

    const TFunGrp& Funciones() const { return funciones_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* EditVarGrp() const { return editVarGrp_; }
    QLineEdit* EditConSel() const { return editConSel_; }
    QLineEdit* EditPlantVar() const { return editPlantVar_; }
    // "Identificar", "Identificar con valor", the seven statistics in their
    // order, then "Orden ascendente", "Orden descendente" and "Acumular".
    QCheckBox* Casilla(const char* nombre) const;
    QRadioButton* RadioSal(int item) const { return item == 0 ? radioActual_ : radioNuevo_; }
    QCheckBox* CheckGrpCal() const { return checkGrpCal_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void btnCalcClick();

    TFunGrp funciones_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QLineEdit* editVarGrp_;
    QLineEdit* editConSel_;
    QLineEdit* editPlantVar_;
    QRadioButton* radioActual_;
    QRadioButton* radioNuevo_;
    QCheckBox* checkGrpCal_;
    TOrdenSeleccion ordenSeleccion_;
};
