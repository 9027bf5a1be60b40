#pragma once
// "Jerarquizar (obtener rangos)": the categorical and numeric variables
// offered, those to rank in the order they were selected (each once), the
// kind of rank, the order, where the ranks go and whether special values take
// part. The accept and the settings text are the engine's (transform/Rang.h).
#include <string>

#include "transform/Rang.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QRadioButton;
class TImageListBox;

class TformRang : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRang(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnRestClick();
    void RadioTipClick();
    void btnAceptarClick();

    TRangos& Rangos() { return rangos_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QRadioButton* Tipo(TipoRango t) const { return tipo_[static_cast<int>(t)]; }
    QRadioButton* Descendente() const { return descendente_; }
    QRadioButton* Ascendente() const { return ascendente_; }
    QRadioButton* EnLasMismas() const { return mismas_; }
    QRadioButton* EnOtras() const { return otras_; }
    QCheckBox* CheckEsp() const { return checkEsp_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TRangos rangos_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QRadioButton* tipo_[4];
    QRadioButton* ascendente_;
    QRadioButton* descendente_;
    QRadioButton* mismas_;
    QRadioButton* otras_;
    QCheckBox* checkEsp_;
    TElectorDosListas elector_;
};
