#pragma once
// "Tabla Resumen": the summary table's window (and its twin for the scales
// summary). It shows the summary grid of
// its table and definition, counts or (with "Calcular verticales") vertical
// percentages, with the header and footer of the table, and passes the
// grid to the preview, the results and the text export.
#include <QWidget>
#include <string>

#include "shell/ui/ComandosVentanaResultado.h"
#include "tables/RejillaResumen.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class PanelRejillaTabla;
class TRejillaVirtual;

class TFormTablaRes : public QWidget, public VentanaResultado {
    Q_OBJECT
public:
    // Takes a use of the summary.
    explicit TFormTablaRes(TCuadroResumen* cuadro, QWidget* parent = nullptr);
    ~TFormTablaRes() override;

    void LlenarRejilla();
    void CopiarSeleccion();
    void SeleccionarTodo();
    void CheckverClick();
    void btnVisPreClick();
    void EnviarAResultados();
    void btnGesTabClick();
    // "Copiar especial": the column headers, then the selected rows with their headers.
    void btnCopEspClick();
    // "Guardar": the description, then the table library the table is added to.
    void btnGuardarClick();
    void GuardarAsciiEn(const std::string& fichero, bool anadir, const std::string& separador);
    QString TituloVentana() const;
    // Excel: the vertical percentages and the counts of the study's Office
    // contents; the others the counts; each split by the study's split mode.
    void EncolarOffice(bool excel);
    ClaseVentanaResultado ClaseResultado() const override { return ClaseVentanaResultado::Tabla; }
    ComandosVentana ComandosResultado() const override;
    void EjecutarComando(ComandoVentana comando, const std::string& fichero) override;

    const RejillaTabla& Construida() const { return construida_; }
    VistaResumen Vista() const { return vista_; }
    QCheckBox* Checkver() const { return checkver_; }
    QPushButton* btnGuardarASCII() const { return btnAscii_; }
    TRejillaVirtual* gridTabla() const;

private:
    PeticionImpresion Peticion() const;
    void btnGuardarASCIIClick();

    TCuadroResumen* cuadro_;
    VistaResumen vista_ = VistaResumen::Frecuencias;
    RejillaTabla construida_;
    QPlainTextEdit* memoCab_;
    QPlainTextEdit* memoPie_;
    PanelRejillaTabla* panel_;
    QCheckBox* checkver_;
    QPushButton* btnAscii_;
};

// "Tabla Resumen 2": the scales summary's window.
class TFormTablaResEsc : public TFormTablaRes {
    Q_OBJECT
public:
    explicit TFormTablaResEsc(TCuadroResumen* cuadro, QWidget* parent = nullptr);
};
