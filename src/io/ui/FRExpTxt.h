#pragma once
// "Exportación de fichero de texto": how the selected records of the current
// study are written to the chosen file (separator or fixed width, names
// line, quotes, code page). Aceptar hands the options to the engine.
#include <QString>

#include "io/ExportacionTexto.h"
#include "io/ui/ControlesTexto.h"
#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TformExpTxt : public TDialogo {
    Q_OBJECT
public:
    TformExpTxt(QWidget* owner, const QString& fichero);

    OpcionesExportacionTexto Opciones() const;
    void btnRestClick();
    void btnAceptarClick();

    QRadioButton* radioMSDOS() const { return c_.radioMSDOS; }
    QCheckBox* checkNomVar() const { return checkNomVar_; }
    QRadioButton* radioComSim() const { return c_.radioComSim; }
    QRadioButton* radioNada() const { return c_.radioNada; }
    QRadioButton* radioPunCom() const { return c_.radioPunCom; }
    QRadioButton* radioComa() const { return c_.radioComa; }
    QRadioButton* radioOtro() const { return c_.radioOtro; }
    QRadioButton* radioTamFij() const { return c_.radioTamFij; }
    QLineEdit* editOtro() const { return c_.editOtro; }
    QLineEdit* editTamFij() const { return c_.editTamFij; }

private:
    QString fichero_;
    ControlesTexto c_;
    QCheckBox* checkNomVar_;
};
