#pragma once
// "Copiar variable con datos (duplicar)": the categorical, multiple, numeric
// and alphanumeric variables and those to duplicate, in the order they were
// added; the settings text and the copy are the engine's
// (restructure/CopVarDat.h).
#include <string>

#include "restructure/CopVarDat.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;

class TformCopVarDat : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformCopVarDat(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick() { elector_.Elegir(); }
    void btnIzqClick() { elector_.Devolver(); }
    void btnRestClick();
    void btnAceptarClick();

    const TCopVarDat& Copia() const { return copia_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxVarDat() const { return listboxVarDat_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TCopVarDat copia_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxVarDat_;
    TElectorDosListas elector_;
};
