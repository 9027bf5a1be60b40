#pragma once
// The two axes of a new map or chart, each taken out of a list by the
// button beside its field (the one the field held goes back to the list),
// and whether each axis is inverted; "Aceptar" is enabled once both fields
// hold one. The dimensions' window ("D1" ...) and the factors' ("F1" ...)
// differ in their texts, the list's order and how they say that nothing
// was selected.
#include <QString>

#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// What the window leaves to its caller after "Aceptar".
struct EjesElegidos {
    QString x, y;
    bool invertirX = false, invertirY = false;
};

struct TextosDialogoEjes {
    const char* nombre;
    const char* titulo;
    const char* lista;
    const char* prefijo;
    const char* sinSeleccion;
    bool ordenada;    // the list sorted; otherwise a returned item goes to its end
    bool mensaje;     // a plain message; otherwise the error box
    const char* botonX;
    const char* botonY;
    int ayuda;
};

class TDialogoEjes : public TDialogo {
    Q_OBJECT
public:
    QListWidget* SrcList() const { return lista_; }
    QLineEdit* Edit1() const { return edit1_; }
    QLineEdit* Edit2() const { return edit2_; }
    QPushButton* btnAceptar() const { return aceptar_; }
    QCheckBox* InvX() const { return invX_; }
    QCheckBox* InvY() const { return invY_; }

    void BotonXClick() { Elegir(edit1_); }
    void BotonYClick() { Elegir(edit2_); }
    // "Aceptar": both axes to the caller's values, and the window closes.
    void AceptarClick();

protected:
    // Items prefijo + 1 .. prefijo + cuantos; the check boxes write the
    // flags of ejes, which "Aceptar" completes.
    TDialogoEjes(QWidget* owner, const TextosDialogoEjes& textos, int cuantos, EjesElegidos& ejes);

private:
    void Elegir(QLineEdit* campo);

    TextosDialogoEjes textos_;
    EjesElegidos& ejes_;
    QListWidget* lista_;
    QLineEdit* edit1_;
    QLineEdit* edit2_;
    QCheckBox* invX_;
    QCheckBox* invY_;
    QPushButton* aceptar_ = nullptr;
};
