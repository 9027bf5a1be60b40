#pragma once
// "Importación de fichero de texto": the options of a delimited or fixed-width
// text, the file's first lines and a live preview of the first records as they
// will be split. Aceptar imports into a fresh study and, on success, puts it
// in place of the current one.
#include <QString>

#include "io/FicheroTexto.h"
#include "io/ImportacionTexto.h"
#include "io/ui/ControlesTexto.h"
#include "shell/ui/Dialogo.h"

class QComboBox;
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

    QRadioButton* radioWindows() const { return c_.radioWindows; }
    QRadioButton* radioMSDOS() const { return c_.radioMSDOS; }
    QLineEdit* editLinNomVar() const { return editLinNomVar_; }
    QLineEdit* editPriLin() const { return editPriLin_; }
    QRadioButton* radioComDob() const { return c_.radioComDob; }
    QRadioButton* radioComSim() const { return c_.radioComSim; }
    QRadioButton* radioNada() const { return c_.radioNada; }
    QRadioButton* radioTab() const { return c_.radioTab; }
    QRadioButton* radioPunCom() const { return c_.radioPunCom; }
    QRadioButton* radioComa() const { return c_.radioComa; }
    QRadioButton* radioBlanco() const { return c_.radioBlanco; }
    QRadioButton* radioOtro() const { return c_.radioOtro; }
    QRadioButton* radioTamFij() const { return c_.radioTamFij; }
    QLineEdit* editOtro() const { return c_.editOtro; }
    QLineEdit* editTamFij() const { return c_.editTamFij; }
    QLineEdit* edDecimales() const { return edDecimales_; }
    QLineEdit* edListas() const { return edListas_; }
    QPlainTextEdit* memoTexImp() const { return memoTexImp_; }
    TStringGrid* gridResImp() const { return gridResImp_; }
    QLabel* panelCol() const { return panelCol_; }
    QLabel* panelLin() const { return panelLin_; }
    // The encoding to read the file in, and what was taken.
    QComboBox* cmbCodificacion() const { return cmbCodificacion_; }
    QLabel* lblCodificacion() const { return lblCodificacion_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* CrearOpciones();
    QWidget* CrearSeparadores();
    void Conectar();
    void CargarFichero();
    // Validates and reads the sample; false after the message.
    bool Comprobar(MuestraTexto& muestra);
    void ActualizarVistaPrevia();
    void ActualizarCursor();

    bool refrescar_;
    QString fichero_;
    FicheroTexto texto_;
    bool cargado_ = false;
    bool listo_ = false;  // the controls are all built
    ControlesTexto c_;
    QLineEdit* editLinNomVar_;
    QLineEdit* editPriLin_;
    QLineEdit* edDecimales_;
    QLineEdit* edListas_;
    QPlainTextEdit* memoTexImp_;
    TStringGrid* gridResImp_;
    QLabel* panelCol_;
    QLabel* panelLin_;
    QComboBox* cmbCodificacion_;
    QLabel* lblCodificacion_;
    QPushButton* btnRest_;
    QPushButton* btnAceptar_;
    QPushButton* btnCancelar_;
};
