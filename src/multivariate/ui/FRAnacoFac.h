#pragma once
// "Elegir dimensiones a representar": the two dimensions of a new map, each
// taken out of the list "Lista de Dimensiones" by the button beside its axis
// (the one it held goes back), and whether each axis is inverted. The caller
// sets NumeroDimensiones before creating the window and reads the axes and
// the inversions after "&Aceptar", which is enabled once both axes hold one.
#include <QString>

#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormListaFactores : public TDialogo {
    Q_OBJECT
public:
    explicit TFormListaFactores(QWidget* owner);

    static inline int NumeroDimensiones = 0;
    static inline QString EjeX;
    static inline QString EjeY;
    static inline bool InvertirX = false;
    static inline bool InvertirY = false;

    QListWidget* SrcList() const { return lista_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QPushButton* btnAceptar() const { return aceptar_; }
    QCheckBox* InvX() const { return invX_; }
    QCheckBox* InvY() const { return invY_; }

    void btnEjeXClick() { Elegir(edit1_); }
    void btnEjeYClick() { Elegir(edit2_); }
    void btnAceptarClick();

private:
    void Elegir(QLineEdit* campo);

    QListWidget* lista_;
    QLineEdit* edit1_;
    QLineEdit* edit2_;
    QCheckBox* invX_;
    QCheckBox* invY_;
    QPushButton* aceptar_ = nullptr;
};
