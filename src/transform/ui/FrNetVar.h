#pragma once
// "Limpiar Variables" and what "Limpiar códigos de variables" shares with it:
// the coded variables to choose from (each keeps its place; the chosen ones go
// over in the order they were selected) and the list to clean; the work is
// the engine's (transform/NetVar.h).
#include <memory>
#include <string>

#include "transform/NetVar.h"
#include "transform/ui/DialogoTransformacion.h"

class QLayout;
class QPushButton;
class TImageListBox;

class TDialogoLimpieza : public TDialogoTransformacion {
    Q_OBJECT
public:
    void btnVarColClick();
    void btnColVarClick();
    void btnAceptarClick();

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }

protected:
    // The engine is the derived dialog's member: only kept here, used after construction.
    TDialogoLimpieza(QWidget* owner, TLimpiezaVariables& limpieza, const TDescriptorDialogo& descriptor,
                  const QString& nombre);
    // The lists, the fields given between them and the bar, and the bar's buttons.
    void Montar(QLayout* campos, std::initializer_list<QPushButton*> barra);
    // The chosen list shown from the engine; the fields read back before an accept.
    void Mostrar();
    virtual void Tomar() {}

private:
    TLimpiezaVariables& limpieza_;
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    TOrdenSeleccion ordenSeleccion_;
};

class TFormNetVar : public TDialogoLimpieza {
    Q_OBJECT
public:
    explicit TFormNetVar(QWidget* owner);

private:
    TNetVar limpieza_;
};
