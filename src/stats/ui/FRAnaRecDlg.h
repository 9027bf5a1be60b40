#pragma once
// "Análisis" of the special counts: the variables of any kind but
// expressions and virtual ones moved between the two lists (at most 256),
// "Agregadas" and the separator option. The settings text, the check and the
// run are the engine's (stats/AnalisisRecuentosEspecial.h); the windows that
// show the counts are TFormAnaRec.
#include <string>

#include "stats/AnalisisRecuentosEspecial.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class TImageListBox;

class TformAnaRecDlg : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformAnaRecDlg(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnAceptarClick();

    TAnalisisRecuentosEspecial& Analisis() { return analisis_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxAna() const { return listboxAna_; }
    QCheckBox* CheckAgr() const { return checkAgr_; }
    QCheckBox* ChkAlf() const { return chkAlf_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TAnalisisRecuentosEspecial analisis_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxAna_;
    QCheckBox* checkAgr_;
    QCheckBox* chkAlf_;
    TElectorDosListas elector_;
};
