#pragma once
// "Añadir datos mediante fusión": the current study's variables, the file to
// merge and its variables, the grid that pairs key variables, the origin
// variables whose values are brought in, the not-located value and its label
// and the option for alphanumeric keys; the origin study, the settings text,
// the checks and the work are the engine's (restructure/FusionEsp.h).
#include <string>

#include "restructure/FusionEsp.h"
#include "restructure/ui/RejillaClavesFusion.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TImageListBox;
class TStringGrid;

class TFormFusionEsp : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormFusionEsp(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    bool CargarFichero(const std::string& fichero);
    void btnExaClick();
    void btnRestClick();
    void btnAceptarClick();
    void btnDerClick() { rejilla_.AColumna(0); }
    void botoEsqActClick() { rejilla_.DesdeColumna(0); }
    void botoSelFusClick() { rejilla_.AColumna(1); }
    void botoDesSelFusClick() { rejilla_.DesdeColumna(1); }
    void btnPasIzqClick();
    void btnPasDerClick();

    const TFusionEsp& Fusion() const { return fusion_; }
    TImageListBox* lbVarsAct() const { return lbVarsAct_; }
    TImageListBox* lbVarsFus() const { return lbVarsFus_; }
    TImageListBox* lbCodFus() const { return lbCodFus_; }
    TStringGrid* gridVars() const { return gridVars_; }
    QLineEdit* editFitFus() const { return editFitFus_; }
    QLineEdit* EditNoLoc() const { return editNoLoc_; }
    QLineEdit* EditNomNoLoc() const { return editNomNoLoc_; }
    QCheckBox* Chkalfa() const { return chkalfa_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TFusionEsp fusion_;
    QLabel* etiNomEstAct_;
    QLineEdit* editFitFus_;
    TImageListBox* lbVarsAct_;
    TImageListBox* lbVarsFus_;
    TStringGrid* gridVars_;
    TImageListBox* lbCodFus_;
    QLineEdit* editNoLoc_;
    QLineEdit* editNomNoLoc_;
    QCheckBox* chkalfa_;
    TRejillaClavesFusion rejilla_;
};
