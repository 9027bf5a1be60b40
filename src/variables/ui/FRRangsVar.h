#pragma once
// The named value ranges of one variable, or the same ranges for several: a
// grid of names and intervals. Aceptar checks every interval; the ranges are
// then written, asking first whether to add or to replace when the
// variables' ranges differed.
#include <memory>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/RangsVar.h"
#include "variables/ui/RejillaEdicion.h"

class TFormRangsVar : public TDialogo {
    Q_OBJECT
public:
    TFormRangsVar(QWidget* owner, std::vector<int> lista);

    // Shows it over the variables (nothing for an empty list); true when the ranges were written.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TRangsVar& Modelo() { return modelo_; }
    TRejillaEdicion* GridRangs() const { return grid_; }

    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnAceptarClick();
    // After OK: the ranges into the variables; false when the question was cancelled.
    bool Escribir();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TRangsVar modelo_;
    std::unique_ptr<ModeloDefinicion> vista_;
    TRejillaEdicion* grid_;
};
