#pragma once
// "Combinar bases y variables": chosen variables and bases paired by a
// relation into a list of combinations that "&Aceptar" writes into the
// variables' bases (variables/CombBasVar.h).
#include <QString>

#include "shell/ui/Dialogo.h"
#include "variables/CombBasVar.h"

class QListWidget;
class QSpinBox;
class TImageListBox;

class TFormCombBasVar : public TDialogo {
    Q_OBJECT
public:
    explicit TFormCombBasVar(QWidget* owner);

    TCombinacionBases& Modelo() { return modelo_; }
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    void btnClick();
    void btnBorrarSelClick();
    void btnBorrarClick();
    void btnAceptarClick();

private:
    void MostrarCombinaciones();

    TCombinacionBases modelo_;
    TImageListBox* listboxVar_;
    QListWidget* listBoxBases_;
    QListWidget* listBoxComb_;
    QSpinBox* spinVar_;
    QSpinBox* spinBas_;
};
