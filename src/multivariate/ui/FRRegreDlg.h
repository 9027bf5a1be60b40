#pragma once
// "Regresión", shown without waiting (the busy flag held while it is on
// screen): the study's numeric variables, the independents copied first
// selected first and each once, the forced ones taken from the independents
// (never the dependent), the dependent from the variables that are no
// independent, the missing-value choice and the predictions and residuals.
// The settings text, the checks and the run are the engine's
// (multivariate/RegreDlg.h).
#include <string>

#include "multivariate/RegreDlg.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TImageListBox;

class TformRegreDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRegreDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BotonColParClick();
    void BotonParColClick();
    void BotonColDepClick();
    void BotonDepColClick();
    void btnRestClick();
    void btnAceptarClick();

    TRegreDlg& Regresion() { return regre_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    TImageListBox* ListBoxPar() const { return listBoxPar_; }
    QLineEdit* VarDep() const { return varDep_; }
    QRadioButton* Sustituir() const { return sustituir_; }
    QCheckBox* GuardarPun() const { return guardarPun_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TRegreDlg regre_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TImageListBox* listBoxPar_;
    TElectorDosListas elector_;
    TOrdenSeleccion ordenVariables_;
    TOrdenSeleccion ordenIndependientes_;
    QLineEdit* varDep_ = nullptr;
    QRadioButton* eliminar_ = nullptr;
    QRadioButton* sustituir_ = nullptr;
    QCheckBox* guardarPun_ = nullptr;
};
