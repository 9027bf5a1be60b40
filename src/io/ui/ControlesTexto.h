#pragma once
// The controls the text import and export dialogs share: the code page, the
// quoting of text columns and the column separator, with the captions and
// component names of both forms.
#include <string>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

struct ControlesTexto {
    // The three groups, built into padre.
    QGroupBox* CrearTipo(QWidget* padre);
    QGroupBox* CrearComillas(QWidget* padre);
    QGroupBox* CrearSeparadores(QWidget* padre);

    // '"', '\'' or 0.
    char Comillas() const;
    // The separator chosen; empty for "Otro" with nothing typed and for the fixed width.
    std::string Separador() const;
    // The other separator and the fixed width are editable only when chosen.
    void Habilitar();

    QRadioButton* radioWindows = nullptr;
    QRadioButton* radioMSDOS = nullptr;
    QRadioButton* radioComDob = nullptr;
    QRadioButton* radioComSim = nullptr;
    QRadioButton* radioNada = nullptr;
    QRadioButton* radioTab = nullptr;
    QRadioButton* radioPunCom = nullptr;
    QRadioButton* radioComa = nullptr;
    QRadioButton* radioBlanco = nullptr;
    QRadioButton* radioOtro = nullptr;
    QRadioButton* radioTamFij = nullptr;
    QLineEdit* editOtro = nullptr;
    QLineEdit* editTamFij = nullptr;
};
