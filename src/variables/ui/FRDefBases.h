#pragma once
// "Asistente para la creacion de condiciones": many conditions at once from
// the codes of the chosen variables, one per code, per combination or per
// code position, into a grid of names and conditions. In base mode Aceptar
// makes them the study's bases; opened from the code dialog they become the
// codes of its working copy.
#include <memory>

#include "shell/ui/Dialogo.h"
#include "variables/DefBases.h"
#include "variables/ui/RejillaEdicion.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class TImageListBox;

class TFormDefBases : public TDialogo {
    Q_OBJECT
public:
    // Base mode, or virtual-code mode over a working copy.
    explicit TFormDefBases(QWidget* owner, TCodigosEditados* destino = nullptr);

    static bool EjecutarBases(QWidget* owner);
    static bool EjecutarCodigos(QWidget* owner, TCodigosEditados& destino);

    TDefBases& Modelo() { return *modelo_; }
    TRejillaEdicion* GridBases() const { return grid_; }
    TImageListBox* ImageListVar() const { return variables_; }
    QButtonGroup* RadioSel() const { return radioSel_; }
    QButtonGroup* RadioOpe() const { return radioOpe_; }
    QCheckBox* CheckNombre() const { return checkNombre_; }
    QCheckBox* CheckCodigo() const { return checkCodigo_; }

    void btnAnaVarClick();
    void btnBorrarClick();
    void btnCalcClick();
    void btnAceptarClick();

private:
    void Construir();
    void Opciones();

    std::unique_ptr<TDefBases> modelo_;
    std::unique_ptr<ModeloDefinicion> vista_;
    TRejillaEdicion* grid_;
    TImageListBox* variables_;
    QButtonGroup* radioSel_;
    QButtonGroup* radioOpe_;
    QCheckBox* checkNombre_;
    QCheckBox* checkCodigo_;
    QPushButton* btnCalc_;
};
