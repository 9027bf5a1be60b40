#pragma once
// "Factorial de componentes", modal: the study's categorical and numeric
// variables copied into the analysis list first selected first, each once;
// the criterion with its percentage or number of factors (each text shown
// only for its criterion), the missing-value choice, the scores and the
// charts. The settings text, the checks and the run are the engine's
// (multivariate/FactorDlg.h).
#include <array>
#include <string>

#include "multivariate/FactorDlg.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TImageListBox;

class TformFactorDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformFactorDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void CriteriosClick();
    void btnAceptarClick();

    TFactorDlg& Factor() { return factor_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QRadioButton* Criterio(int i) const { return criterios_[static_cast<std::size_t>(i)]; }
    QRadioButton* Valor(int i) const { return valores_[static_cast<std::size_t>(i)]; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QCheckBox* GuardarPun() const { return guardarPun_; }
    QCheckBox* MosGra() const { return mosGra_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TFactorDlg factor_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
    std::array<QRadioButton*, 3> criterios_{};
    std::array<QRadioButton*, 2> valores_{};
    QLineEdit* edit1_ = nullptr;
    QLineEdit* edit2_ = nullptr;
    QCheckBox* guardarPun_ = nullptr;
    QCheckBox* mosGra_ = nullptr;
};
