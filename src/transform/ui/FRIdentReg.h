#pragma once
// "Identificar varible registro a registro": every variable to choose from,
// the chosen ones in the order selected, the name template, the replace
// choice, the renumbering form and its start; the work is the engine's
// (transform/IdentReg.h).
#include <string>

#include "transform/IdentReg.h"
#include "transform/ui/DialogoTransformacion.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class TImageListBox;

class TFormIdentReg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormIdentReg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnSelVarCalClick();
    void btnDesVarCalClick();
    void PanelcodClick();
    void btnAceptarClick();

    const TIdentReg& Identificacion() const { return identificacion_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }
    QLineEdit* EditnomVar() const { return editNomVar_; }
    QLineEdit* LabelEdit1() const { return labelEdit1_; }
    QCheckBox* Checksus() const { return checksus_; }
    QButtonGroup* Panelcod() const { return panelcod_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TIdentReg identificacion_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    QLineEdit* editNomVar_;
    QLineEdit* labelEdit1_;
    QCheckBox* checksus_;
    QButtonGroup* panelcod_;
    TOrdenSeleccion ordenSeleccion_;
};
