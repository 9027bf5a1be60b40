#pragma once
// The bottom row of a dialog with a settings text: "Abrir información" and
// its save button, which ask for their file (macros/ui/DialogosInformacion.h)
// and hand the chosen one on (nothing when the file dialog is cancelled),
// then "&Aceptar" (the default) and "&Cancelar", which the dialog connects.
// The buttons are named btnAbrir, btnGuaTab, btnAceptar and btnCancelar.
#include <functional>
#include <string>

class QHBoxLayout;
class QPushButton;
class QWidget;

using AccionFichero = std::function<void(const std::string& fichero)>;

struct FilaBotonesInformacion {
    QHBoxLayout* fila;
    QPushButton* aceptar;
    QPushButton* cancelar;
    QPushButton* guardar;
};

FilaBotonesInformacion NuevaFilaBotonesInformacion(QWidget* dialogo, const char* textoGuardar, AccionFichero guardarEn,
                                                   AccionFichero abrirDe);
