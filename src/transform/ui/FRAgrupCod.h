#pragma once
// "Agrupar códigos": the origin variables, the group variables (the "GDC_"
// ones first), the table of jobs with the kind list over its third column,
// and "Reemplazar variables"; the accept and the settings text are the
// engine's (transform/AgrupCod.h).
#include <string>

#include "transform/AgrupCod.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QComboBox;
class TImageListBox;
class TStringGrid;

class TFormAgrupCod : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TFormAgrupCod(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnAGrupClick();
    void btnLlevaClick();
    void btnATaulaClick();
    void btnLlevaTaulaClick();
    void btnRestClick();
    // A click on a kind cell shows the kind list over it; elsewhere hides it.
    void StringGridClick(int fila, int columna);
    void cmbTipusSelect();
    void btnAceptarClick();

    const TAgrupCod& Agrupacion() const { return agrupacion_; }
    TImageListBox* ListBoxOri() const { return listBoxOri_; }
    TImageListBox* ListBoxGrup() const { return listBoxGrup_; }
    TStringGrid* StringGrid() const { return grid_; }
    QComboBox* cmbTipus() const { return cmbTipus_; }
    QCheckBox* chkSubs() const { return chkSubs_; }

private:
    void Montar();
    void Mostrar();
    void Tomar();

    TAgrupCod agrupacion_;
    TImageListBox* listBoxOri_;
    TImageListBox* listBoxGrup_;
    TStringGrid* grid_;
    QComboBox* cmbTipus_;
    QCheckBox* chkSubs_;
    int filaTipo_ = -1;
};
