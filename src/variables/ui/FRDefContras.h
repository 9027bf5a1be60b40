#pragma once
// "Operaciones con Tablas": the table contrasts of one variable, or of
// several with equal lists, on a working copy: new, modify, delete, copy and
// paste. Aceptar writes the list to every listed variable.
#include <memory>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/DefContras.h"

class TStringGrid;

class TFormDefContras : public TDialogo {
    Q_OBJECT
public:
    TFormDefContras(QWidget* owner, std::vector<int> lista);

    // Shows it over the variables; true when accepted.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TDefContras& Modelo() { return modelo_; }
    TStringGrid* GridContrast() const { return grid_; }

    void FormShow();
    void btnNuevoConClick();
    void btnModConClick();
    void botoBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAcceptarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TDefContras modelo_;
    TStringGrid* grid_;
};
