#pragma once
// "Normalizar variables": the metric variables copied into the list to
// normalise, each once, first selected first. The settings text, the checks
// and the run are the engine's (stats/Normalizar.h).
#include <string>

#include "stats/Normalizar.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;

class TformNormaDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformNormaDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    TNormalizar& Normalizar() { return normalizar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TNormalizar normalizar_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
};
