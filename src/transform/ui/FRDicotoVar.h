#pragma once
// "Dicotomizar variables": the coded variables to choose from (each keeps its
// place; the chosen ones go over in the order they were selected), the chosen
// list, the "Sí" and "No" values and the two choices; the accept and the
// settings text are the engine's (transform/DicotoVar.h).
#include <string>
#include <vector>

#include "transform/DicotoVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class TImageListBox;

class TformDicotoVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformDicotoVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TDicotoVar& Dicotomia() const { return dicotomia_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* EditSi() const { return editSi_; }
    QLineEdit* EditNo() const { return editNo_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }
    QCheckBox* Checknegar() const { return checknegar_; }

private:
    void Montar();
    // The engine's settings shown, and read back from the controls.
    void Mostrar();
    void Tomar();

    TDicotoVar dicotomia_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QLineEdit* editSi_;
    QLineEdit* editNo_;
    QCheckBox* checkSustit_;
    QCheckBox* checknegar_;
    TOrdenSeleccion ordenSeleccion_;
};
