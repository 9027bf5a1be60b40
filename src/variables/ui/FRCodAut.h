#pragma once
// "Codificar automáticamente / con parámetros": the variables to code chosen
// from the study's, the way of coding with its parameters, and the settings
// text, over the model of variables/CodAut.h. The macro interpreter and the
// history create it, read a settings text and accept it without showing it.
#include <QString>
#include <string>

#include "shell/ui/Dialogo.h"
#include "variables/ui/BloqueoEstructura.h"
#include "variables/CodAut.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class TImageListBox;

class TformCodAut : public TDialogo {
    Q_OBJECT
public:
    explicit TformCodAut(QWidget* owner);

    TCodAut& Modelo() { return modelo_; }
    template <class W>
    W* Control(const char* nombre) const {
        return findChild<W*>(QString::fromUtf8(nombre));
    }

    bool AbrirInformacion(const std::string& fichero);
    void btnAceptarClick();
    void btnDerClick();
    void btnIzqClick();
    void btnRestClick();
    void btnGuardarClick();
    void btnAbrirClick();
    void btnEnsProClick();
    void btnEstClick();
    // The model into the controls.
    void MostrarModelo();

protected:
    void done(int resultado) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* PanelListas();
    QWidget* PanelParametros();
    QWidget* PanelBotones();
    void LeerControles();
    void Habilitar();

    TCodAut modelo_;
    bool mostrando_ = false;
    TBloqueoEstructura bloqueo_;
    TImageListBox* listboxVar_ = nullptr;
    TImageListBox* listboxCod_ = nullptr;
    QButtonGroup* formas_ = nullptr;
    QLineEdit* editMin_ = nullptr;
    QLineEdit* editMax_ = nullptr;
    QLineEdit* editClase_ = nullptr;
    QComboBox* comboTipCla_ = nullptr;
    QSpinBox* editInt_ = nullptr;
    QLineEdit* editEst_ = nullptr;
};
