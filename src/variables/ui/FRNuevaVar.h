#pragma once
// "Creación de nuevas variables": names confirmed one after another become
// variables at once; their type, text, allowed values (with codes made from
// them), expression and synonym target are set in place. "&Cancelar" removes
// the variable created last in this opening.
#include <QString>
#include <functional>
#include <string>

#include "shell/ui/Dialogo.h"
#include "variables/NuevaVar.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TFormNuevaVar : public TDialogo {
    Q_OBJECT
public:
    // indice: an existing variable to edit, -1 to start one of tipo; refresco
    // redraws the windows that list the study's variables.
    TFormNuevaVar(QWidget* owner, int indice, int tipo, std::function<void()> refresco = {});

    TNuevaVar& Modelo() { return modelo_; }
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    void FormShow();
    // The model's values into the controls.
    void MostrarModelo();
    void btnAceptarClick();
    void botoCanClick();
    void botoNovaVarClick();
    void btnCalcClick();
    void btnAyudaClick();
    void cmbNomVarHomlgChange();

    void reject() override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLineEdit* Texto(const char* nombre, QWidget* padre, std::string TNuevaVar::*campo);
    bool Tecla(QObject* objeto, int tecla);
    void SalirDe(QObject* objeto, QWidget* hacia);
    void Enfocar(const std::string& control);
    void Cerrar(TNuevaVar::Cierre cierre);

    TNuevaVar modelo_;
    bool mostrando_ = false;
    QGroupBox* propiedades_ = nullptr;
};
