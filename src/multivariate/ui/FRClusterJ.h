#pragma once
// "Cluster jerárquico", shown without waiting (the busy flag held while it is
// on screen): the study's numeric and coded variables copied into the
// analysis list first selected first and each once (dragged too), the
// method, the distance, records or variables as the objects, the
// identification variable picked from the study's variables, the
// missing-value choice, the output wanted (the three displays switched off
// with the report) and the membership variable with its number of clusters.
// The settings text, the checks and the run are the engine's
// (multivariate/ClusterJ.h); the loading notice stands while the report is written.
#include <memory>
#include <string>
#include <vector>

#include "multivariate/ClusterJ.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TFormGenRes;
class TImageListBox;

class TFormClusterJ : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormClusterJ(QWidget* owner);
    ~TFormClusterJ() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void BtnBusVarClick();
    void btnRestClick();
    void CheckInforClick();
    void btnAceptarClick();

    TClusterJ& Cluster() { return cluster_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QRadioButton* Metodo(int i) const { return metodo_[static_cast<std::size_t>(i)]; }
    QRadioButton* Distancia(int i) const { return distancia_[static_cast<std::size_t>(i)]; }
    QRadioButton* TipoObj(int i) const { return tipoObj_[static_cast<std::size_t>(i)]; }
    QRadioButton* Sustituir() const { return sustituir_; }
    QLineEdit* VarID() const { return varID_; }
    QCheckBox* MosDist() const { return mosDist_; }
    QCheckBox* MosCont() const { return mosCont_; }
    QCheckBox* CheckDendo() const { return checkDendo_; }
    QCheckBox* CheckVar() const { return checkVar_; }
    QCheckBox* CheckInfor() const { return checkInfor_; }
    QSpinBox* SpinClus() const { return spinClus_; }

private:
    void Montar();
    QWidget* PanelOpciones();
    void Mostrar();
    void Tomar();

    TClusterJ cluster_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
    std::vector<QRadioButton*> metodo_;
    std::vector<QRadioButton*> distancia_;
    std::vector<QRadioButton*> tipoObj_;
    QRadioButton* eliminar_ = nullptr;
    QRadioButton* sustituir_ = nullptr;
    QLineEdit* varID_ = nullptr;
    QCheckBox* mosDist_ = nullptr;
    QCheckBox* mosCont_ = nullptr;
    QCheckBox* checkDendo_ = nullptr;
    QCheckBox* checkVar_ = nullptr;
    QCheckBox* checkInfor_ = nullptr;
    QSpinBox* spinClus_ = nullptr;
    std::unique_ptr<TFormGenRes> espera_;
};
