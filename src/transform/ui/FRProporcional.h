#pragma once
// "Proporcionalizar": the variables offered and those to proportionalise
// (each with its destination row in the grid, whose names are edited in
// place), the decimals, the base, the
// new-variables choice and the condition; the accept and the settings text
// are the engine's (transform/Proporcional.h). At its close the selection
// kept at its opening is applied again.
#include <memory>
#include <string>

#include "transform/Proporcional.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class ModeloRejilla;
class TImageListBox;
class TRejillaEdicion;

class TformProporcional : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformProporcional(QWidget* owner);
    ~TformProporcional() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnSelDatClick();
    void btnAceptarClick();

    const TProporcional& Proporcion() const { return proporcion_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarProp() const { return listboxVarProp_; }
    TRejillaEdicion* gridVar() const { return gridVar_; }
    QCheckBox* CheckNueva() const { return checkNueva_; }
    QLineEdit* EditDecimales() const { return editDecimales_; }
    QLineEdit* EditBase() const { return editBase_; }
    QLineEdit* editFiltro() const { return editFiltro_; }

protected:
    void done(int resultado) override;

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void CheckNuevaClick();

    TProporcional proporcion_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarProp_;
    std::unique_ptr<ModeloRejilla> modeloDestinos_;
    TRejillaEdicion* gridVar_;
    QCheckBox* checkNueva_;
    QLineEdit* editDecimales_;
    QLineEdit* editBase_;
    QLineEdit* editFiltro_;
    std::string condicionSeleccion_;
};
