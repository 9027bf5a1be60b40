#pragma once
// "Importación de fichero de texto": the options of a delimited or fixed-width
// text, the file's first lines and a live preview of the first records as they
// will be split. Aceptar imports into a fresh study and, on success, puts it
// in place of the current one.
#include <QString>

#include "io/FicheroTexto.h"
#include "io/ImportacionTexto.h"
#include "shell/ui/Dialogo.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class TStringGrid;

class TformImpTxt : public TDialogo {
    Q_OBJECT
public:
    // With refrescar the main window's views, the modified flag and the recent
    // files follow a successful import.
    TformImpTxt(QWidget* owner, bool refrescar, const QString& fichero);

    // The options as the controls give them (a text that is no number counts 0).
    OpcionesTexto Opciones() const;
    void btnRestClick();
    void btnAceptarClick();
    // Enter in the names-line and first-line edits.
    void editLinNomVarEnter();
    void editPriLinEnter();
    // Another code page, separator or quote choice.
    void OpcionCambiada();
    void edDecimalesExit();
    void edListasExit();

    QRadioButton* radioWindows() const { return radioWindows_; }
    QRadioButton* radioMSDOS() const { return radioMSDOS_; }
    QLineEdit* editLinNomVar() const { return editLinNomVar_; }
    QLineEdit* editPriLin() const { return editPriLin_; }
    QRadioButton* radioComDob() const { return radioComDob_; }
    QRadioButton* radioComSim() const { return radioComSim_; }
    QRadioButton* radioNada() const { return radioNada_; }
    QRadioButton* radioTab() const { return radioTab_; }
    QRadioButton* radioPunCom() const { return radioPunCom_; }
    QRadioButton* radioComa() const { return radioComa_; }
    QRadioButton* radioBlanco() const { return radioBlanco_; }
    QRadioButton* radioOtro() const { return radioOtro_; }
    QRadioButton* radioTamFij() const { return radioTamFij_; }
    QLineEdit* editOtro() const { return editOtro_; }
    QLineEdit* editTamFij() const { return editTamFij_; }
    QLineEdit* edDecimales() const { return edDecimales_; }
    QLineEdit* edListas() const { return edListas_; }
    QPlainTextEdit* memoTexImp() const { return memoTexImp_; }
    TStringGrid* gridResImp() const { return gridResImp_; }
    QLabel* panelCol() const { return panelCol_; }
    QLabel* panelLin() const { return panelLin_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CrearOpciones();
    QWidget* CrearSeparadores();
    void CargarFichero();
    // Validates and reads the sample; false after the message.
    bool Comprobar(MuestraTexto& muestra);
    void ActualizarVistaPrevia();
    void ActualizarCursor();
    void Habilitar();

    bool refrescar_;
    QString fichero_;
    FicheroTexto texto_;
    bool cargado_ = false;
    bool listo_ = false;  // the controls are all built
    QRadioButton* radioWindows_;
    QRadioButton* radioMSDOS_;
    QLineEdit* editLinNomVar_;
    QLineEdit* editPriLin_;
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
    QLineEdit* edDecimales_;
    QLineEdit* edListas_;
    QPlainTextEdit* memoTexImp_;
    TStringGrid* gridResImp_;
    QLabel* panelCol_;
    QLabel* panelLin_;
    QPushButton* btnRest_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
};
