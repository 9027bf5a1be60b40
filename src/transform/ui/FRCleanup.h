#pragma once
// "Validar": every variable, and the grid of rows of variables and a
// condition, edited in place, with the calculator and the clipboard; the
// checks, the listing into the results and the settings text are the
// engine's (transform/Cleanup.h).
#include <memory>
#include <string>

#include "transform/Cleanup.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/RejillaDefinicion.h"

class ModeloDefinicion;
class QPushButton;
class QShowEvent;
class TImageListBox;
class TRejillaEdicion;

class TFormCleanup : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormCleanup(QWidget* owner);
    ~TFormCleanup() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    // The selected variables' names, joined by ";", into the current row.
    void btnPasarVarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAceptarClick();

    const TCleanup& Validacion() const { return cleanup_; }
    TRejillaDefinicion& Rejilla() { return rejilla_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TRejillaEdicion* gridCond() const { return gridCond_; }
    QPushButton* btnCalc() const { return btnCalc_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Montar();
    void Tomar();
    void Mostrar();
    // Every row numbered, the blank last one too.
    void Numerar();
    void DelMotor();

    TCleanup cleanup_;
    TRejillaDefinicion rejilla_;
    std::unique_ptr<ModeloDefinicion> modelo_;
    TImageListBox* listboxVar_;
    TRejillaEdicion* gridCond_;
    QPushButton* btnCalc_;
};
