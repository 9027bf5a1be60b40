#pragma once
// "Análisis": the variables of univariate descriptives (kind 1, numeric
// variables) or counts (kind 2, every variable but expressions and virtual
// ones) moved between the two lists, at most 256. The settings text, the
// checks and the run are the engine's (stats/AnalisisUnivariado.h).
#include <string>

#include "stats/AnalisisUnivariado.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;

class TformAnaUni : public TDialogoTransformacion {
    Q_OBJECT
public:
    TformAnaUni(QWidget* owner, int tipo);

    void FormShow();
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();
    void btnAyudaUnivariadoClick();

    TAnalisisUnivariado& Analisis() { return analisis_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxAna() const { return listboxAna_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TAnalisisUnivariado analisis_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxAna_;
    TElectorDosListas elector_;
};
