#pragma once
// "Importación IBM Binary": a file of punched cards with the structure file
// that maps its variables, the first 50 cards as a sample and the values they
// would give; Aceptar builds the study from the whole file.
#include <QString>
#include <vector>

#include "io/ImpIBM.h"
#include "shell/ui/Dialogo.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TStringGrid;

class TFormImpIBM : public TDialogo {
    Q_OBJECT
public:
    // binario for column-binary cards (".BIN"), text cards otherwise.
    TFormImpIBM(QWidget* owner, bool binario, const QString& fichero);

    // Asks for a structure file and reads it.
    void SpeedButton1Click();
    // A structure file beginning "#Data map" takes the place of the variables;
    // any other leaves everything as it was. True when it was read.
    bool AbrirMapa(const QString& mapa);
    void MachoClick();
    void HembraClick();
    void SpinBloqueChange();
    void btnAceptarClick();

    OpcionesIBM Opciones() const;
    const std::vector<VariableIBM>& Variables() const { return variables_; }
    QLineEdit* EditFich() const { return editFich_; }
    QPushButton* SpeedButton1() const { return speedButton1_; }
    QRadioButton* Macho() const { return macho_; }
    QRadioButton* Hembra() const { return hembra_; }
    QSpinBox* SpinBloque() const { return spinBloque_; }
    QCheckBox* CheckCodEsp() const { return checkCodEsp_; }
    QPlainTextEdit* memoTexImp() const { return memoTexImp_; }
    TStringGrid* GridResImp() const { return gridResImp_; }
    QPushButton* btnAceptar() const { return btnAceptar_; }

private:
    QWidget* CrearOpciones();
    void CargarMuestra();
    // The sample of column-binary cards drawn again and the preview refilled.
    void OrdenCambiado();
    void LlenarRejilla();

    bool binario_;
    QString fichero_;
    std::vector<VariableIBM> variables_;
    MuestraIBM muestra_;
    QLineEdit* editFich_ = nullptr;
    QPushButton* speedButton1_ = nullptr;
    QRadioButton* macho_ = nullptr;
    QRadioButton* hembra_ = nullptr;
    QSpinBox* spinBloque_ = nullptr;
    QCheckBox* checkCodEsp_ = nullptr;
    QPlainTextEdit* memoTexImp_ = nullptr;
    TStringGrid* gridResImp_ = nullptr;
    QPushButton* btnAceptar_ = nullptr;
    QPushButton* btnCancelar_ = nullptr;
};
