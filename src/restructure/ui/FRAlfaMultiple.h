#pragma once
// "Conversión Alfanumérica-Múltiple": the alphanumeric variables, the grid of
// those to convert with their length and value, "Conservar las variables
// alfanuméricas"; in the sibling product's mode lengths and values are typed
// in the grid and rows removed, in this one they come from a settings text.
// The settings text, the check and the conversions are the engine's
// (restructure/AlfaMultiple.h).
#include <string>

#include "restructure/AlfaMultiple.h"
#include "transform/ui/DialogoTransformacion.h"

class QCheckBox;
class QLineEdit;
class TImageListBox;
class TStringGrid;

class TformAlfaMultiple : public TDialogoTransformacion {
    Q_OBJECT
public:
    explicit TformAlfaMultiple(QWidget* owner);

    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    void btnVarAlfaClick();
    void btnVarMultClick();
    void btnRestClick();
    void btnAceptarClick();
    // The editor over a length cell, or a value cell of a row of length 0.
    void AbrirEditor(int fila, int columna);
    // Enter in the editor: the text stored after its checks.
    void GuardarEditor();

    const TAlfaMultiple& Conversion() const { return alfa_; }
    TImageListBox* ListBoxAlfa() const { return listBoxAlfa_; }
    TStringGrid* dgMult() const { return dgMult_; }
    QLineEdit* memoDatos() const { return memoDatos_; }
    QCheckBox* cbConservar() const { return cbConservar_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Montar();
    void Pintar();
    bool Editable() const;

    TAlfaMultiple alfa_;
    TImageListBox* listBoxAlfa_;
    TStringGrid* dgMult_;
    QLineEdit* memoDatos_;
    QCheckBox* cbConservar_;
    TOrdenSeleccion orden_;
    int filaEditor_ = -1;
    int columnaEditor_ = -1;
};
