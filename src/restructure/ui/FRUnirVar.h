#pragma once
// "Unir variables": the variables that may be joined and the ordered list to
// join (moved with the arrows or dragged), the destination's name and extra
// text, the kind and the two options; the settings text, the checks and the
// join are the engine's (restructure/UnirVar.h).
#include <string>
#include <vector>

#include "restructure/UnirVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TImageListBox;

class TFormUnirVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormUnirVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();

    const TUnirVar& Union() const { return unir_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarUnir() const { return listboxVarUnir_; }
    QLineEdit* editVarDes() const { return editVarDes_; }
    QLineEdit* EditVarText() const { return editVarText_; }
    QRadioButton* Tipo(TipoUnion tipo) const { return tipos_[static_cast<std::size_t>(tipo)]; }
    QCheckBox* CheckCod() const { return checkCod_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

private:
    void Montar();
    // The engine's settings shown, and read back from the controls.
    void Mostrar();
    void Tomar();

    TUnirVar unir_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarUnir_;
    QLineEdit* editVarDes_;
    QLineEdit* editVarText_;
    std::vector<QRadioButton*> tipos_;
    QCheckBox* checkCod_;
    QCheckBox* checkSustit_;
    QLabel* labelVarDes_;
    TElectorDosListas elector_;
};
