#pragma once
// "Guardar tablas ....": the options of the main window's "Exportar a Ascii"
// (one file per window, one file per figure). "Aceptar" stores the mode in
// ModoExportacionVentanas (tables/ExportarTexto.h), "Cancelar" stores
// kExportacionCancelada; closing the window stores nothing.
#include <QDialog>

class QCheckBox;

class TFormExpVent : public QDialog {
    Q_OBJECT
public:
    explicit TFormExpVent(QWidget* parent = nullptr);

    QCheckBox* CheckBox1() const { return checkVentanas_; }
    QCheckBox* CheckBox2() const { return checkFiguras_; }
    void btnAceptarClick();
    void btnCancelarClick();

private:
    QCheckBox* checkVentanas_;
    QCheckBox* checkFiguras_;
};

class TFormPrinc;
// "Exportar a Ascii": the windows chosen in the window list (else the active
// one) that export text, each under a base name in the current folder.
void ExportarVentanasAscii(TFormPrinc& principal);
