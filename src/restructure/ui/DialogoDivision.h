#pragma once
// The window every dialog of dividing, combining, binarising and grouping
// shares: the candidate variables, the chosen list they are copied to (first
// selected first, each once), the dialog's own options below, and the
// buttons "Restablecer", "Enseña propiedades", "Abrir información",
// "Guardar información", "Aceptar" and help.
#include <string>
#include <vector>

#include "transform/ui/DialogoTransformacion.h"

class QLayout;
class TImageListBox;

class TDialogoDivision : public TDialogoTransformacion {
public:
    // The engine's reader and writer over the settings the controls show.
    bool AbrirInformacion(const std::string& fichero);
    std::string GuardarInformacion(const std::string& fichero);
    virtual void btnRestClick() = 0;
    virtual void btnAceptarClick() = 0;
    void btnVarColClick();
    void btnColVarClick();

    TImageListBox* listboxVar() const { return listboxVar_; }
    TImageListBox* listboxCol() const { return listboxCol_; }

protected:
    TDialogoDivision(QWidget* owner, const TDescriptorDialogo& descriptor, const QString& nombre, int ayuda,
                     const char* tituloElegidas);
    // The lists above the options, the buttons below; the candidates filled.
    void Montar(QLayout* opciones, const std::vector<int>& candidatas);
    // The chosen list shows the names the study has, in order.
    void MostrarElegidas(const std::vector<std::string>& nombres);
    std::vector<std::string> Elegidas() const;
    // The dialog's engine, its settings shown in the controls and read back from them.
    virtual TDialogoMarco& Motor() = 0;
    virtual void Mostrar() = 0;
    virtual void Tomar() = 0;

private:
    TImageListBox* listboxVar_;
    TImageListBox* listboxCol_;
    const char* tituloElegidas_;
    TElectorDosListas elector_;
};
