#pragma once
// "Codificación (rectificar registros)": the grid of corrections (identifier,
// variable, condition, orders, then what the check and the execution found),
// the identifier variable, the extra columns and the step button that checks,
// executes and restores; the work is the engine's (transform/RepararEst.h).
#include <memory>
#include <string>

#include "transform/RepararEst.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/RejillaDefinicion.h"

class ModeloDefinicion;
class QComboBox;
class QPushButton;
class TRejillaEdicion;

class TformRepararEst : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRepararEst(QWidget* owner);
    ~TformRepararEst() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    // The step: check, execute or restore; true when it went through.
    bool btnAceptarClick();
    void btnVariablesClick();
    void btnCamCodNomClick();
    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void ComboBoxVarQueChange();

    const TRepararEst& Reparacion() const { return reparacion_; }
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    TRejillaEdicion* gridCod() const { return gridCod_; }
    QComboBox* ComboBoxVarQue() const { return comboVarQue_; }
    QPushButton* Boton(const char* nombre) const;

private:
    void Montar();
    // The typed columns to the engine; an edit returns the button to the check.
    void Tomar();
    // The engine's rows, results and extra columns to the grid, and the buttons' captions.
    void Mostrar();
    // The step button's and the close button's captions, and what the step allows.
    void Botones();
    void Cabeceras();
    std::string Visible(const std::string& valor, int variable) const;

    TRepararEst reparacion_;
    TRejillaDefinicion rejilla_;
    std::unique_ptr<ModeloDefinicion> modelo_;
    TRejillaEdicion* gridCod_;
    QComboBox* comboVarQue_;
    bool etiquetas_ = false;
};
