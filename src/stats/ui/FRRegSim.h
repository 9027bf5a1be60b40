#pragma once
// "Regresión simple", shown without waiting: the study's numeric variables,
// the X and Y boxes filled by their buttons (never the same variable), the
// six models, the missing-value choice, the scores and charts. The settings
// text, the checks and the run are the engine's (stats/RegSim.h).
#include <string>

#include "stats/RegSim.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class TImageListBox;

class TformRegSim : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRegSim(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    // X, then Y: the first selected variable that the other box does not hold.
    void btnVarFilClick();
    void SpeedButton1Click();
    void btnRestClick();
    void btnAceptarClick();

    TRegSim& RegSim() { return regsim_; }
    TImageListBox* ListBoxVar() const { return listBoxVar_; }
    QLineEdit* Var1() const { return var1_; }
    QLineEdit* Var2() const { return var2_; }
    QCheckBox* Modelo(int n) const { return modelos_[n]; }
    QRadioButton* Sustituir() const { return sustituir_; }
    QCheckBox* GuardarPun() const { return guardarPun_; }
    QCheckBox* MosGraf() const { return mosGraf_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void Elegir(QLineEdit* caja, const QLineEdit* otra);

    TRegSim regsim_;
    TImageListBox* listBoxVar_;
    QLineEdit* var1_;
    QLineEdit* var2_;
    QCheckBox* modelos_[6];
    QRadioButton* eliminar_;
    QRadioButton* sustituir_;
    QCheckBox* guardarPun_;
    QCheckBox* mosGraf_;
};
