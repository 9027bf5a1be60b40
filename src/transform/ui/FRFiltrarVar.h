#pragma once
// "Depurar variable", shown without waiting: the source and target choice
// with their type labels and the type button, the filter with its selection
// button and the count line, the table of old and new codes, the codes of the
// records that fail the filter and of the values in no code. The Apply, the
// accept and the settings text are the engine's (transform/FiltrarVar.h);
// the selection of the dialog's creation comes back when it closes.
#include <string>

#include "transform/FiltrarVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TFormFiltrarVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormFiltrarVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void comboVarOriChange();
    void comboVarDesChange();
    void btnCamTipClick();
    void btnCalcClick();
    bool btnAplicarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TFiltrarVar& Depurado() const { return depurado_; }
    QComboBox* comboVarOri() const { return comboVarOri_; }
    QComboBox* comboVarDes() const { return comboVarDes_; }
    QLabel* labelVarOri() const { return labelVarOri_; }
    QLabel* labelVarDes() const { return labelVarDes_; }
    QLabel* labelCasos() const { return labelCasos_; }
    QPushButton* btnCamTip() const { return btnCamTip_; }
    QLineEdit* editFiltro() const { return editFiltro_; }
    QTableWidget* gridCod() const { return gridCod_; }
    QCheckBox* checkNoFil() const { return checkNoFil_; }
    QLineEdit* editNomNoFil() const { return editNomNoFil_; }
    QLineEdit* editCodNoFil() const { return editCodNoFil_; }
    QCheckBox* checkNoDef() const { return checkNoDef_; }
    QLineEdit* editNomNoDef() const { return editNomNoDef_; }
    QLineEdit* editCodNoDef() const { return editCodNoDef_; }
    QCheckBox* CheckSustit() const { return checkSustit_; }

protected:
    // The selection of the creation back, the grid refreshed, then the frame's close.
    void done(int resultado) override;

private:
    void Montar();
    // The engine shown, and the editable fields read back.
    void Mostrar();
    void MostrarTabla();
    void Tomar();
    void EditarCelda(int fila);

    TFiltrarVar depurado_;
    QComboBox* comboVarOri_;
    QComboBox* comboVarDes_;
    QLabel* labelVarOri_;
    QLabel* labelVarDes_;
    QLabel* labelCasos_;
    QPushButton* btnCamTip_;
    QLineEdit* editFiltro_;
    QTableWidget* gridCod_;
    QCheckBox* checkNoFil_;
    QLineEdit* editNomNoFil_;
    QLineEdit* editCodNoFil_;
    QCheckBox* checkNoDef_;
    QLineEdit* editNomNoDef_;
    QLineEdit* editCodNoDef_;
    QCheckBox* checkSustit_;
    bool mostrando_ = false;
};
