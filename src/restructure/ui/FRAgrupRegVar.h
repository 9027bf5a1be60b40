#pragma once
// "Crear subfichero agrupando (variables y registros)": the study's
// variables, the grouping and the pivot variable, the fixed and the related
// variables, the order of the spread variables and the destination file; the
// settings text, the checks and the grouped copy are the engine's
// (restructure/AgrupRegVar.h).
#include <string>
#include <vector>

#include "restructure/AgrupRegVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QLineEdit;
class QRadioButton;
class TImageListBox;

class TFormAgrupRegVar : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormAgrupRegVar(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void botodreta1Click();
    void botoesq1Click();
    void botodreta3Click();
    void botoesq3Click();
    void botoDreta2Click();
    void botoesq2Click();
    void botoDreta4Click();
    void botoesq4Click();
    void btnRestClick();
    void btnExaClick();
    void btnAceptarClick();

    const TAgrupRegVar& Peticion() const { return agrupar_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* lbVarFixes() const { return lbVarFixes_; }
    TImageListBox* lbVarRel() const { return lbVarRel_; }
    QLineEdit* editAgru() const { return editAgru_; }
    QLineEdit* Editpivo() const { return editPivo_; }
    QLineEdit* editArc() const { return editArc_; }
    QRadioButton* PorCodigos() const { return porCodigos_; }
    QRadioButton* PorRelacionadas() const { return porRelacionadas_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();
    void Quitar(TImageListBox& lista, std::vector<std::string>& nombres);

    TAgrupRegVar agrupar_;
    TImageListBox* listboxVar_;
    TImageListBox* lbVarFixes_;
    TImageListBox* lbVarRel_;
    QLineEdit* editAgru_;
    QLineEdit* editPivo_;
    QLineEdit* editArc_;
    QRadioButton* porCodigos_;
    QRadioButton* porRelacionadas_;
    TOrdenSeleccion orden_;
};
