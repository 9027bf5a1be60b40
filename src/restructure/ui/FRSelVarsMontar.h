#pragma once
// "Selección de variables para construir múltiples": one grid column per
// battery of binary variables, headed by a check box with its stem (checked
// at the start) and listing its members; the check boxes follow the grid's
// horizontal scrolling. Accepting hands back the checked batteries.
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"

class QCheckBox;
class TStringGrid;

class TFormSelVarsMontar : public TDialogo {
    Q_OBJECT
public:
    // With no entries the grid shows the batteries that the current study has.
    TFormSelVarsMontar(QWidget* owner, std::vector<std::string> grupos);

    void btnRestClick();
    void btnAceptarClick();
    // The entries of the checked columns, in column order, after "Aceptar".
    const std::vector<std::string>& Resultado() const { return resultado_; }

    TStringGrid* gridSel() const { return gridSel_; }
    const std::vector<QCheckBox*>& Casillas() const { return casillas_; }
    // Each check box over its header cell while that column is in view.
    void ColocarCasillas();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void done(int resultado) override;

private:
    void Montar();
    void Llenar();

    std::vector<std::string> grupos_;
    std::vector<std::string> resultado_;
    TStringGrid* gridSel_;
    std::vector<QCheckBox*> casillas_;
};
