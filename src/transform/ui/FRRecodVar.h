#pragma once
// "Recodificar variables": the study's variables, the pair grid (target name
// and type per chosen source, the type chosen in a list over its cell), the code grid (name, value, condition, with an
// entry row last) and the undefined code; the accept and the settings text
// are the engine's (transform/RecodVar.h).
#include <memory>
#include <string>

#include "transform/RecodVar.h"
#include "transform/ui/DialogoTransformacion.h"
#include "variables/RejillaDefinicion.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class TImageListBox;
class TRejillaEdicion;
class ModeloRejilla;

class TformRecodVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRecodVar(QWidget* owner);
    ~TformRecodVar() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnBorCodClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnRestClick();
    void checkIndClick();
    void btnAceptarClick();

    const TRecodVar& Recodificacion() const { return recod_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TRejillaEdicion* gridVar() const { return gridVar_; }
    TRejillaEdicion* gridCod() const { return gridCod_; }
    QCheckBox* checkInd() const { return checkInd_; }
    QLineEdit* editNomCodInd() const { return editNomCodInd_; }
    QLineEdit* editValCodInd() const { return editValCodInd_; }
    QPushButton* btnCalc() const { return btnCalc_; }

private:
    void Montar();
    // The engine's settings shown, and read back from the controls.
    void Mostrar();
    void Tomar();

    TRecodVar recod_;
    TRejillaDefinicion codigos_;
    std::unique_ptr<ModeloRejilla> modeloPares_;
    std::unique_ptr<ModeloRejilla> modeloCodigos_;
    TImageListBox* listboxVar_;
    TRejillaEdicion* gridVar_;
    TRejillaEdicion* gridCod_;
    QCheckBox* checkInd_;
    QLineEdit* editNomCodInd_;
    QLineEdit* editValCodInd_;
    QPushButton* btnCalc_;
};
