#pragma once
// "Cálculo de rangos R.L.Q.": the study's RLQ variables, the initial and the
// last variable (one each), the buttons of the settings text and of the rank
// library. The ranks to compute and their options are the engine's
// (centre/RangosRLQ.h), read from a settings text; the accept from the
// button also writes the dated library, a replay only ranks.
#include <string>

#include "centre/RangosRLQ.h"
#include "transform/ui/DialogoTransformacion.h"

class TImageListBox;

class TformRLQRang : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformRLQRang(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarColClick();
    void btnColVarClick();
    void btnVarFinClick();
    void btnFinVarClick();
    // "Guardar información": the library into its dated file.
    void btnGuaTabClick();
    void btnRestClick();
    void btnAceptarClick() { Aceptar(true); }
    void Aceptar(bool conLibreria);

    TRangosRLQ& Rangos() { return rangos_; }
    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listVarIni() const { return listVarIni_; }
    TImageListBox* listVarFin() const { return listVarFin_; }

private:
    void Montar();
    // The last selected variable into a one-entry list.
    void Elegir(TImageListBox& lista, std::string& nombre);
    void Mostrar();

    TRangosRLQ rangos_;
    TImageListBox* listboxVar_;
    TImageListBox* listVarIni_;
    TImageListBox* listVarFin_;
    TOrdenSeleccion orden_;
};
