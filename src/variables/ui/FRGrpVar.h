#pragma once
// "Grupos de variables": the study's groups of variables as a grid of names
// and extra texts, with deletion, copy, paste and the tree of "Gestionar
// grupos de variables". Renames keep each group in its place; Aceptar
// renames, deletes and adds the groups in the study.
#include <memory>

#include "shell/ui/Dialogo.h"
#include "variables/GruposVariables.h"
#include "variables/ui/RejillaEdicion.h"

class TformGrpVar : public TDialogo {
    Q_OBJECT
public:
    explicit TformGrpVar(QWidget* owner);

    // Shows it; true when accepted.
    static bool Ejecutar(QWidget* owner);

    TGrpVar& Modelo() { return modelo_; }
    TRejillaEdicion* GridCod() const { return grid_; }

    void btnBorrarClick();
    void btnCopiarClick();
    void botoApegarClick();
    void btnarbolClick();
    void btnAceptarClick();

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    TGrpVar modelo_;
    std::unique_ptr<ModeloDefinicion> vista_;
    TRejillaEdicion* grid_;
};
