#pragma once
// "Cluster K-Means", modal: the study's numeric and coded variables copied
// into the analysis list first selected first and each once (dragged with
// the right button too), the starting method, the distance, the
// missing-value choice, K (up to the selected records), the pass limit, the
// K most numerous of 2K, the options and the identification variable. The
// settings text, the checks and the run are the engine's
// (multivariate/ClusterK.h); the user's centres are typed in
// TFormClustKIni, and the loading notice stands while the report is written.
#include <memory>
#include <string>
#include <vector>

#include "multivariate/ClusterK.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TFormGenRes;
class TImageListBox;

class TFormClusterK : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormClusterK(QWidget* owner);
    ~TFormClusterK() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BtnBusVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TClusterK& Cluster() { return cluster_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QRadioButton* Metodo(int i) const { return metodo_[static_cast<std::size_t>(i)]; }
    QRadioButton* Distancia(int i) const { return distancia_[static_cast<std::size_t>(i)]; }
    QRadioButton* Sustituir() const { return sustituir_; }
    QSpinBox* SpinCluster() const { return spinCluster_; }
    QSpinBox* SpinIter() const { return spinIter_; }
    QCheckBox* CheckDens() const { return checkDens_; }
    QCheckBox* CheckMosEle() const { return checkMosEle_; }
    QCheckBox* CheckVar() const { return checkVar_; }
    QCheckBox* CheckMen() const { return checkMen_; }
    QLineEdit* VarID() const { return varID_; }

private:
    void Montar();
    QWidget* PanelOpciones();
    void Mostrar();
    void Tomar();

    TClusterK cluster_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
    std::vector<QRadioButton*> metodo_;
    std::vector<QRadioButton*> distancia_;
    QRadioButton* eliminar_ = nullptr;
    QRadioButton* sustituir_ = nullptr;
    QSpinBox* spinCluster_ = nullptr;
    QSpinBox* spinIter_ = nullptr;
    QCheckBox* checkDens_ = nullptr;
    QCheckBox* checkMosEle_ = nullptr;
    QCheckBox* checkVar_ = nullptr;
    QCheckBox* checkMen_ = nullptr;
    QLineEdit* varID_ = nullptr;
    std::unique_ptr<TFormGenRes> espera_;
};
