#pragma once
// The results window and the data window as the main window sees them:
// permanent children made by the subsystems that own them, which install
// their makers, so the shell names no later subsystem.
class QWidget;
class TFormPrinc;

enum class VentanaPermanente { Resultados, Datos };

using CreadorVentanaPermanente = QWidget* (*)(TFormPrinc& principal);

// Installed once per kind, by a static registrar of the owning interface.
struct RegistroVentanaPermanente {
    RegistroVentanaPermanente(VentanaPermanente ventana, CreadorVentanaPermanente creador);
};

// A new window of the kind; null when no maker is installed.
QWidget* NuevaVentanaRegistrada(VentanaPermanente ventana, TFormPrinc& principal);

// A permanent window that opens its own files: the main window's Open runs
// this while the window is the active child.
class TAbreFicherosPropios {
public:
    virtual ~TAbreFicherosPropios() = default;
    virtual void AbrirFicherosPropios() = 0;
};
