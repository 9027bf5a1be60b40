#pragma once
// "Tratamiento de códigos": removes, keeps or replaces a piece of every code
// label; its choice can be saved to and read from a settings file made for
// the variable.
#include <string>

#include "shell/ui/Dialogo.h"
#include "variables/Tracod.h"

class QCheckBox;
class QLabel;
class QLineEdit;

class TFormtracod : public TDialogo {
    Q_OBJECT
public:
    TFormtracod(QWidget* owner, const std::string& variable);

    // Shows it; true, with the treatment, when accepted.
    static bool Elegir(QWidget* owner, const std::string& variable, TTratamientoCodigos& tratamiento);

    TTracod& Modelo() { return modelo_; }
    QCheckBox* Checkeli() const { return checkeli_; }
    QCheckBox* CheckCon() const { return checkCon_; }
    QCheckBox* Checksus() const { return checksus_; }
    QLineEdit* Texteli() const { return texteli_; }
    QLineEdit* Textdesde() const { return textdesde_; }
    QLineEdit* Texthasta() const { return texthasta_; }
    QLineEdit* Textquitar() const { return textquitar_; }
    QLineEdit* Textponer() const { return textponer_; }

    // The settings file read for the macro interpreter's passes; false when refused.
    bool AbrirInformacion(const std::string& fichero);
    void btnAbrirClick();
    void btnGuaTabTraClick();
    void btnAceptarClick();

private:
    void Marcar(TTracod::Opcion opcion, bool marcado);
    void Leer();
    void Mostrar();

    TTracod modelo_;
    QCheckBox* checkeli_;
    QCheckBox* checkCon_;
    QCheckBox* checksus_;
    QLineEdit* texteli_;
    QLineEdit* textdesde_;
    QLineEdit* texthasta_;
    QLineEdit* textquitar_;
    QLineEdit* textponer_;
    QLabel* notaHasta_;
    bool mostrando_ = false;
};
