#pragma once
// "Gestión de códigos": the codes of one variable, or of several of one type
// that are to get the same codes, on a working copy shown as a grid beside
// the tree of code groups, with the commands that sort, repeat, recase,
// treat and paste codes. Aceptar writes the copy to every listed variable.
#include <memory>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/GesCod.h"
#include "variables/ui/RejillaEdicion.h"

class QPushButton;
class TArbolCodigos;

class TFormGesCod : public TDialogo {
    Q_OBJECT
public:
    TFormGesCod(QWidget* owner, std::vector<int> lista);
    ~TFormGesCod() override;

    // Shows it over the variables; true when accepted.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TGesCod& Modelo() { return modelo_; }
    TRejillaEdicion* GridCod() const { return grid_; }
    TArbolCodigos* Arbol() const { return arbol_; }
    QPushButton* BtnCalc() const { return btnCalc_; }
    QPushButton* BtnDefVir() const { return btnDefVir_; }

    void btnBorrarClick();
    void btnCopiarClick();
    void btnPegarClick();
    void btnPegarEspClick();
    void btnCalcClick();
    void botoOrdClick();
    void btnRepCodClick();
    void BtnMayMinClick();
    void limpcodClick();
    void btnDefVirClick();
    void btnGruposClick();
    void btnAceptarClick();
    void btnCancelarClick();
    // The grid and the tree shown again from the working copy.
    void Refrescar();

private:
    class Vista;
    void Construir();
    void FilaMovida(int desde, int hasta);

    TGesCod modelo_;
    std::unique_ptr<Vista> vista_;
    TRejillaEdicion* grid_;
    TArbolCodigos* arbol_;
    QPushButton* btnCalc_;
    QPushButton* btnDefVir_;
};
