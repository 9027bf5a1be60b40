#pragma once
// "Discriminante", shown without waiting (the busy flag held while it is on
// screen): the candidate variables copied into the analysis list first
// selected first and each once (dragged with the left button too), the group
// variable taken from the first selected candidate, the name variable picked
// from the study's variables, the missing-value choice. The settings text,
// the checks and the run are the engine's (multivariate/Discri.h).
#include <string>

#include "multivariate/Discri.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QRadioButton;
class TImageListBox;

class TFormDiscri : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormDiscri(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnVarGrpClick();
    void btnGrpVarClick();
    void BtnBusVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TDiscri& Discriminante() { return discri_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* EditVarGrp() const { return editVarGrp_; }
    QLineEdit* VarID() const { return varID_; }
    QRadioButton* Sustituir() const { return sustituir_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TDiscri discri_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
    TOrdenSeleccion ordenVariables_;
    QLineEdit* editVarGrp_ = nullptr;
    QLineEdit* varID_ = nullptr;
    QRadioButton* eliminar_ = nullptr;
    QRadioButton* sustituir_ = nullptr;
};
