#pragma once
// "Depurar fichero": every variable, those to check in the order they were
// selected, and the mode; the check, the settings text and the report's
// repair are the engine's (transform/DepurarFich.h), the report is shown in
// TFormInfoDep.
#include <string>

#include "transform/DepurarFich.h"
#include "transform/ui/DialogoTransformacion.h"

class QButtonGroup;
class TImageListBox;

class TformDepurarFich : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformDepurarFich(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TDepurarFich& Depuracion() const { return depuracion_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QButtonGroup* RadioControl() const { return radioControl_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TDepurarFich depuracion_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QButtonGroup* radioControl_;
    TElectorDosListas elector_;
};
