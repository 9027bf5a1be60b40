#pragma once
// "Gestión de códigos con bases": which code bases each code of a variable
// (and the five special rows) carries, on a working copy of the attachments
// of the listed variables; bases are attached, changed, removed, made from
// another variable's codes, saved to and read from a text file. Aceptar
// writes the attachments back.
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/GesCodBas.h"

class QButtonGroup;
class TStringGrid;

class TFormGesCodBas : public TDialogo {
    Q_OBJECT
public:
    TFormGesCodBas(QWidget* owner, std::vector<int> lista);

    // Shows it over the variables; true when accepted.
    static bool Ejecutar(QWidget* owner, const std::vector<int>& lista);

    TGesCodBas& Modelo() { return modelo_; }
    TStringGrid* Grid() const { return grid_; }
    // "Nada", "Y" or "O" before the bases "Asignar variable" makes.
    QButtonGroup* RadioUnion() const { return union_; }

    void FormShow();
    void btnNuevoConClick();
    void btnModConClick();
    void botoBorrarClick();
    void btnAsigVarClick();
    void btnGesBasesClick();
    void btnGuaTabClick();
    void btnAbrirClick();
    void btnAcceptarClick();
    // The code-bases file read, as "Abrir información" does with a chosen file.
    bool AbrirInformacion(const std::string& fichero);

private:
    // "Nueva base" over the rows.
    void NuevaBase(int arriba, int abajo);
    void TrasGestionar(const std::vector<int>& mapa);

    TGesCodBas modelo_;
    TStringGrid* grid_;
    QButtonGroup* union_;
};
