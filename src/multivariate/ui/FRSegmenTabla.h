#pragma once
// "Segmentación Jhi² de tabla", shown without waiting: the study's
// variables of types 1 to 8, the independents in the order they were
// selected, the dependent, the cutting options and the tree options. The
// settings text, the checks and the run are the engine's
// (multivariate/SegmenTabla.h).
#include <memory>
#include <string>

#include "multivariate/SegmenTabla.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;
class TImageListBox;

class TformSegmenTabla : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformSegmenTabla(QWidget* owner);
    ~TformSegmenTabla() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BotonColDepClick();
    void BotonDepColClick();
    void btnRestClick();
    void DivCheckClick();
    void MostrarClick();
    void btnAceptarClick();

    TSegmenTabla& Segmen() { return segmen_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* VarDep() const { return varDep_; }
    QCheckBox* CasosCheck() const { return casosCheck_; }
    QLineEdit* EditCasos() const { return editCasos_; }
    QCheckBox* SigCheck() const { return sigCheck_; }
    QLineEdit* EditSig() const { return editSig_; }
    QCheckBox* Mostrar() const { return mostrar_; }
    QCheckBox* DivCheck() const { return divCheck_; }
    QSpinBox* NodDiv() const { return nodDiv_; }
    QCheckBox* CreaVar() const { return creaVar_; }

private:
    void Montar();
    QWidget* PanelOpciones();
    void MostrarAjustes();
    void MostrarListas();
    void Tomar();

    TSegmenTabla segmen_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    std::unique_ptr<TOrdenSeleccion> orden_;
    QLineEdit* varDep_ = nullptr;
    QCheckBox* casosCheck_ = nullptr;
    QLineEdit* editCasos_ = nullptr;
    QCheckBox* sigCheck_ = nullptr;
    QLineEdit* editSig_ = nullptr;
    QCheckBox* mostrar_ = nullptr;
    QCheckBox* divCheck_ = nullptr;
    QSpinBox* nodDiv_ = nullptr;
    QCheckBox* creaVar_ = nullptr;
};
