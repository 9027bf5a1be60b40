#pragma once
// "Desplazar variables": the variables offered and the chosen ones (at most
// 100, moved with the buttons or dragged), the shift and its direction; the
// accept and the settings text are the engine's (transform/Desplazar.h).
#include <string>

#include "transform/Desplazar.h"
#include "transform/ui/DialogoTransformacion.h"

class QRadioButton;
class QSpinBox;
class TImageListBox;

class TformDesplazar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformDesplazar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();

    const TDesplazar& Desplazamiento() const { return desplazar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxDes() const { return listboxDes_; }
    QSpinBox* editDes() const { return editDes_; }
    QRadioButton* radioAde() const { return radioAde_; }
    QRadioButton* radioAtr() const { return radioAtr_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TDesplazar desplazar_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxDes_;
    QSpinBox* editDes_;
    QRadioButton* radioAde_;
    QRadioButton* radioAtr_;
    TElectorDosListas elector_;
};
