#pragma once
// "Anidar Variables": the coded variables, the chosen ones outer first
// (copied with the arrows or dragged, in the order of their selection) and
// the new variable's name; the settings text, the checks and the nesting
// are the engine's (restructure/AniVar.h).
#include <string>

#include "restructure/AniVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class TImageListBox;

class TFormAniVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormAniVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void btnAceptarClick();

    const TAniVar& Anidado() const { return anidar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* editDesti() const { return editDesti_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TAniVar anidar_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QLineEdit* editDesti_;
    TElectorDosListas elector_;
};
