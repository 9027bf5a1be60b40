#pragma once
// "Mover Variables": the variables selected go to the first place, to the
// last, or in front of a chosen variable (variables/MoverVar.h).
#include <QString>

#include "shell/ui/Dialogo.h"

class QButtonGroup;
class QPushButton;
class TImageListBox;

class TFormDialogMoverVar : public TDialogo {
    Q_OBJECT
public:
    explicit TFormDialogMoverVar(QWidget* owner);

    TImageListBox* ListVar() const { return listVar_; }
    TImageListBox* ListVar2() const { return listVar2_; }
    QButtonGroup* Destinos() const { return destinos_; }

    void FormShow();
    void BotonAceptarClick();

private:
    void DestinoElegido(int id);

    TImageListBox* listVar_;
    TImageListBox* listVar2_;
    QButtonGroup* destinos_;
    QPushButton* aceptar_;
};
