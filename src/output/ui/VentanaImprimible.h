#pragma once
// What a result window offers the main window's print commands: printing
// (asking for choices when preguntar is set; the answer may clear it for the
// windows that follow), the preview, and sending itself to the results. The
// content widget of a result window implements it.
class VentanaImprimible {
public:
    virtual ~VentanaImprimible() = default;
    virtual void Imprimir(bool& preguntar) = 0;
    virtual void VistaPrevia() = 0;
    virtual void EnviarAResultados() = 0;
};
