#pragma once
// "Fusión de estudio para Actualización de variables": the current study's
// variables, the origin file and its variables, the grid that pairs key
// variables and the two lists of origin variables to update and to replace;
// the origin study, the settings text, the checks and the update are the
// engine's (restructure/FusDatAct.h).
#include <string>

#include "restructure/FusDatAct.h"
#include "restructure/ui/RejillaClavesFusion.h"
#include "transform/ui/DialogoTransformacion.h"

class QLabel;
class QLineEdit;
class TImageListBox;
class TStringGrid;

class TFormFusDatAct : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormFusDatAct(QWidget* owner);
    ~TFormFusDatAct() override;

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    // "Examinar" once a file is chosen.
    bool CargarFichero(const std::string& fichero);
    void btnExaClick();
    // A typed origin path is read when the field is left, as a chosen one.
    void editArcExit();
    void btnRestClick();
    void btnAceptarClick();
    void botodreta3Click() { rejilla_.AColumna(0); }
    void botoesq3Click() { rejilla_.DesdeColumna(0); }
    void botoesq4Click() { rejilla_.AColumna(1); }
    void botodreta4Click() { rejilla_.DesdeColumna(1); }
    void botoesq1Click() { ALista(fusion_.Actualizar); }
    void botoDreta1Click() { DesdeLista(*lbVarAct_, fusion_.Actualizar); }
    void botoesq2Click() { ALista(fusion_.Sustituir); }
    void botoDreta2Click() { DesdeLista(*lbVarSus_, fusion_.Sustituir); }

    const TFusDatAct& Fusion() const { return fusion_; }
    QLabel* etiNomEstAct() const { return etiNomEstAct_; }
    QLineEdit* editArc() const { return editArc_; }
    TImageListBox* lbvarsact() const { return lbvarsact_; }
    TImageListBox* lbvarsfus() const { return lbvarsfus_; }
    TStringGrid* gridVars() const { return gridVars_; }
    TImageListBox* lbVarAct() const { return lbVarAct_; }
    TImageListBox* lbVarSus() const { return lbVarSus_; }

private:
    void Montar();
    void Mostrar();
    void ALista(std::vector<std::string>& nombres);
    void DesdeLista(TImageListBox& lista, std::vector<std::string>& nombres);

    TFusDatAct fusion_;
    QLabel* etiNomEstAct_;
    QLineEdit* editArc_;
    TImageListBox* lbvarsact_;
    TImageListBox* lbvarsfus_;
    TStringGrid* gridVars_;
    TImageListBox* lbVarAct_;
    TImageListBox* lbVarSus_;
    TRejillaClavesFusion rejilla_;
};
