#pragma once
// "Cuadro Resumen 2": the definition of the scales summary. Row variables are
// moved from the study's list; the header and footer texts with their
// alignments travel in the settings text; "Aceptar" computes the table and
// opens its window.
#include <QDialog>
#include <string>

#include "tables/CuadroResumenEscalas.h"

class QListWidget;
class QPlainTextEdit;
class QRadioButton;

class TFormCuaResEsc : public QDialog {
    Q_OBJECT
public:
    TFormCuaResEsc(QWidget* parent, int tipoTabla);

    void btnVarFilClick();
    void btnFilVarClick();
    void btnRestClick();
    void btnGuaTabClick();
    void btnAbrirClick();
    void btnAceptarClick();
    bool AbrirInformacion(const std::string& fichero);
    // The definition as the dialog shows it.
    TDefinicionResumenEscalas Definicion() const;

    QListWidget* ListBoxVar() const { return listaVar_; }
    QListWidget* listboxFil() const { return listaFil_; }
    QPlainTextEdit* MemoCabTab() const { return memoCab_; }
    QPlainTextEdit* MemoPieTab() const { return memoPie_; }

private:
    void LlenarVariables();
    void MostrarFilas();
    void Alinear();

    TDefinicionResumenEscalas definicion_;
    QListWidget* listaVar_;
    QListWidget* listaFil_;
    QPlainTextEdit* memoCab_;
    QPlainTextEdit* memoPie_;
    QRadioButton* cab_[3];
    QRadioButton* pie_[3];
};
