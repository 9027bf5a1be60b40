#pragma once
// The data window as the main window sees it: a permanent child made by the
// entry interface, which installs its maker, so the shell names no later
// subsystem.
class QWidget;

using CreadorVentanaDatos = QWidget* (*)();

// Installed once, by a static registrar of the entry interface.
struct RegistroVentanaDatos {
    explicit RegistroVentanaDatos(CreadorVentanaDatos creador);
};

// A new data window; null when no maker is installed.
QWidget* NuevaVentanaDatos();
