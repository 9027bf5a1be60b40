#pragma once
// The window that "Bases de tabulación" and "Bases de códigos" share: the
// grid of names and conditions of the study's list, with copy, paste, the
// logical calculator, row deletion and the compiled code of a base. Aceptar
// rebuilds the list in grid order; Cancelar changes nothing.
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/BasesTabulacion.h"
#include "variables/ui/RejillaEdicion.h"

class QPushButton;

class TDialogoBases : public TDialogo {
    Q_OBJECT
public:
    TDialogoBases(QWidget* owner, TDefinicionBases::Clase clase, const QString& nombre, int anchoNombre);

    TDefinicionBases& Modelo() { return modelo_; }
    TRejillaEdicion* GridBases() const { return grid_; }
    QPushButton* BtnCalc() const { return btnCalc_; }
    QPushButton* BtnCodComp() const { return btnCodComp_; }

    void btnCopiarClick();
    void btnPegarClick();
    void btnCalcClick();
    void btnBorrarClick();
    void btnCodCompClick();
    void btnAceptarClick();

private:
    TDefinicionBases modelo_;
    ModeloDefinicion vista_;
    TRejillaEdicion* grid_;
    QPushButton* btnCalc_;
    QPushButton* btnCodComp_;
};
