#pragma once
// "Ponderación": the weight candidates, the expression of a chosen expression
// variable, a new expression variable and the calculator. The dialog holds no
// structure lock; its accept leaves the result (transform/ActPon.h) for the
// caller, which applies it only after an accepted dialog.
#include <string>

#include "transform/ActPon.h"
#include "transform/ui/DialogoTransformacion.h"

class QPlainTextEdit;
class QPushButton;
class TImageListBox;

class TformActPon : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformActPon(QWidget* owner, int peso);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAceptarClick();
    void listboxSelVarClick();
    void btnBorrarClick();
    void btnCrearVarExpAriClick();
    void btnCalcClick();

    const TActPon& Ponderacion() const { return ponderacion_; }
    int Resultado() const { return ponderacion_.Resultado(); }
    TImageListBox* listboxSelVar() const { return listboxSelVar_; }
    QPlainTextEdit* editExpAri() const { return editExpAri_; }
    QPushButton* btnCalc() const { return btnCalc_; }
    QPushButton* btnEnsPro() const { return btnEnsPro_; }
    QPushButton* btnBorrar() const { return btnBorrar_; }

private:
    void Montar();
    void LlenarLista();
    // The list's selection and the memo as the engine's choice gives them.
    void MostrarEleccion();

    TActPon ponderacion_;
    TImageListBox* listboxSelVar_;
    QPlainTextEdit* editExpAri_;
    QPushButton* btnCalc_;
    QPushButton* btnEnsPro_;
    QPushButton* btnBorrar_;
    bool mostrando_ = false;
};

// The main window's "&Ponderar" and the table dialogs' "Activar ponderación":
// the dialog over the current weight, its accepted result applied.
void Ponderar(QWidget* owner);
// Posts the message "a weighting was applied" to the main window that owns desde.
void AvisarPonderacion(QWidget* desde);
