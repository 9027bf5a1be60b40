#pragma once
// "Arbol de respuestas", modal: the study's variables that have codes, the
// variables of the tree (level 1 first) copied in the order they were
// selected, and "Calcular estadísticos". The settings text, the checks and
// the run are the engine's (multivariate/ArbolRespDlg.h).
#include <string>

#include "multivariate/ArbolRespDlg.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class TImageListBox;

class TformArbolRespDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformArbolRespDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TArbolRespDlg& Arbol() { return arbol_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QCheckBox* CheckEst() const { return checkEst_; }

private:
    void Mostrar();
    void Tomar();

    TArbolRespDlg arbol_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
    QCheckBox* checkEst_;
};
