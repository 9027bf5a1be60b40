#pragma once
// "Exportación de fichero de texto": how the selected records of the current
// study are written to the chosen file (separator or fixed width, names
// line, quotes, code page). Aceptar hands the options to the engine.
#include <QString>

#include "io/ExportacionTexto.h"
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

    QRadioButton* radioMSDOS() const { return radioMSDOS_; }
    QCheckBox* checkNomVar() const { return checkNomVar_; }
    QRadioButton* radioComSim() const { return radioComSim_; }
    QRadioButton* radioNada() const { return radioNada_; }
    QRadioButton* radioPunCom() const { return radioPunCom_; }
    QRadioButton* radioComa() const { return radioComa_; }
    QRadioButton* radioOtro() const { return radioOtro_; }
    QRadioButton* radioTamFij() const { return radioTamFij_; }
    QLineEdit* editOtro() const { return editOtro_; }
    QLineEdit* editTamFij() const { return editTamFij_; }

private:
    QWidget* CrearSeparadores();
    void Habilitar();

    QString fichero_;
    QRadioButton* radioWindows_;
    QRadioButton* radioMSDOS_;
    QCheckBox* checkNomVar_;
    QRadioButton* radioComDob_;
    QRadioButton* radioComSim_;
    QRadioButton* radioNada_;
    QRadioButton* radioTab_;
    QRadioButton* radioPunCom_;
    QRadioButton* radioComa_;
    QRadioButton* radioBlanco_;
    QRadioButton* radioOtro_;
    QRadioButton* radioTamFij_;
    QLineEdit* editOtro_;
    QLineEdit* editTamFij_;
};
