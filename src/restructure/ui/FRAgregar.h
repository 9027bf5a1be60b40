#pragma once
// "Agregar variables": the variables that may be joined, the grid of sources
// (name, width and fill, the last two typed in place), the result's name and
// type and the three options; the settings text, the checks and the work are
// the engine's (restructure/Agregar.h).
#include <string>

#include "restructure/Agregar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TImageListBox;
class TStringGrid;

class TFormAgregar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormAgregar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TAgregar& Agregacion() const { return agregar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TStringGrid* gridVar() const { return gridVar_; }
    QLineEdit* EditNomVar() const { return editNomVar_; }
    QComboBox* ComboTipo() const { return comboTipo_; }
    QCheckBox* CheckCod() const { return checkCod_; }
    QCheckBox* CheckOp() const { return checkOp_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TAgregar agregar_;
    TImageListBox* listboxVar_;
    TStringGrid* gridVar_;
    QLineEdit* editNomVar_;
    QComboBox* comboTipo_;
    QCheckBox* checkCod_;
    QCheckBox* checkOp_;
    QCheckBox* checkSustit_;
};
