#pragma once
// "Holecount": the categorical, multiple and numeric variables offered, those
// to count in the order they were moved (each once). The settings text, the
// checks and the count are the engine's (stats/HoleCount.h); the window that
// shows the count is TFormHoleCount.
#include <string>

#include "stats/HoleCount.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;

class TformHoleDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformHoleDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    THoleCount& HoleCount() { return holeCount_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    THoleCount holeCount_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TElectorDosListas elector_;
};
