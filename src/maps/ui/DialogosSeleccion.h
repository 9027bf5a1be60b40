#pragma once
// The frames of the selection dialogs that both map windows use alike:
// "Selección estudio-mapa" (a condition on the study, typed or built in the
// logical calculator, a name and a colour), "Operar con selecciones" (two
// selections of a list, the operation, the new name and colour) and
// "Borrado selecciones" (the selections to delete). Each window's dialog
// adds what it does with them.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "maps/MapaTematico.h"
#include "shell/ui/Dialogo.h"

class MuestraColor;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "&Aceptar" (the default, running aceptar) and "&Cancelar" (rejecting) at the right of a row.
QHBoxLayout* FilaAceptarCancelar(QDialog* dialogo, const std::function<void()>& aceptar);

class DialogoSeleccionEstudio : public TDialogo {
    Q_OBJECT
public:
    DialogoSeleccionEstudio(QWidget* owner, const char* nombre, const std::string& nombreSeleccion, std::int32_t color);

    // The logical calculator on the condition; its text when accepted.
    void btnSelClick();

    QLineEdit* EditSel() const { return editSel_; }
    QLineEdit* EditNom() const { return editNom_; }
    MuestraColor* ShapeCol() const { return shapeCol_; }
    std::string Condicion() const;
    std::string NombreSeleccion() const;

private:
    QLineEdit* editSel_;
    QLineEdit* editNom_;
    MuestraColor* shapeCol_;
};

class DialogoOperarSelecciones : public TDialogo {
    Q_OBJECT
public:
    DialogoOperarSelecciones(QWidget* owner, const char* nombre, const std::vector<std::string>& selecciones,
                             const std::string& nombreNueva, std::int32_t color);

    // The first selected entry into the operand's edit; its position kept.
    void btnInsSel1Click() { Insertar(0); }
    void btnInsSel2Click() { Insertar(1); }
    virtual void btnAceptarClick() = 0;

    QListWidget* ListBoxSel() const { return listBoxSel_; }
    QLineEdit* EditSel1() const { return editSel_[0]; }
    QLineEdit* EditSel2() const { return editSel_[1]; }
    QLineEdit* EditNomNue() const { return editNomNue_; }
    MuestraColor* ShapeCol() const { return shapeCol_; }
    QRadioButton* RadioOpera(int i) const { return radioOpera_[static_cast<std::size_t>(i)]; }
    OperacionSelecciones Operacion() const;
    // The list position of each operand; -1 while unset.
    int Posicion(int operando) const { return posicion_[static_cast<std::size_t>(operando)]; }

private:
    void Insertar(int operando);

    QListWidget* listBoxSel_;
    std::array<QLineEdit*, 2> editSel_{};
    std::array<int, 2> posicion_{-1, -1};
    QLineEdit* editNomNue_;
    MuestraColor* shapeCol_;
    std::array<QRadioButton*, 3> radioOpera_{};
};

class DialogoBorrarSelecciones : public TDialogo {
    Q_OBJECT
public:
    DialogoBorrarSelecciones(QWidget* owner, const char* nombre, const std::vector<std::string>& selecciones);

    virtual void btnAceptarClick() = 0;

    QListWidget* ListBoxSel() const { return listBoxSel_; }
    // The selected positions, last first.
    std::vector<int> Elegidas() const;

private:
    QListWidget* listBoxSel_;
};
