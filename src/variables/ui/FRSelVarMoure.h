#pragma once
// "Mover variables a...": the variable behind which the main window's
// command puts the variables selected; a name typed quickly finds one.
#include <QString>
#include <string>
#include <vector>

#include "shell/ui/Dialogo.h"
#include "variables/MoverVar.h"

class QElapsedTimer;
class TImageListBox;

class TFormSelVarMoure : public TDialogo {
    Q_OBJECT
public:
    // The variables named are left out (compared without regard to case).
    TFormSelVarMoure(QWidget* owner, const std::vector<std::string>& fuera);

    TImageListBox* LbVars() const { return lbVars_; }
    // Empty unless "&Aceptar" closed the dialog with an entry current.
    const std::string& Resultado() const { return resultado_; }

    // A typed key at a time in seconds; the entry it makes current.
    void FormKeyPress(char32_t tecla, double segundos);
    void btnAceptarClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TImageListBox* lbVars_;
    TBusquedaTecleada busqueda_;
    std::string resultado_;
};
