#pragma once
// The variables window as the main window sees it. The main window hosts it
// for the whole run; the variables interface installs the maker of the real
// window, so the shell names no later subsystem.
#include <QWidget>
#include <functional>

class TFormPrinc;

class TVentanaTablaVariables : public QWidget {
public:
    using QWidget::QWidget;

    // Description, rows and columns from the current study.
    virtual void ActualizarTabla() = 0;
    virtual void ActualizarDescripcion() = 0;
    // The window became, or stopped being, the active child.
    virtual void FormActivate() = 0;
    virtual void FormDeactivate() = 0;
    // What editing the description opens.
    virtual void FijarEditorDescripcion(std::function<void()> editor) = 0;
    // The main window's autosave timer, stopped around the dialogs the window opens.
    virtual void FijarAutoguardado(std::function<void()> detener, std::function<void()> reanudar) = 0;
};

// Makes the window for the main window and wires what it opens.
using CreadorVentanaTablaVariables = TVentanaTablaVariables* (*)(TFormPrinc& principal);

// Installed once, by a static registrar of the variables interface.
struct RegistroVentanaTablaVariables {
    explicit RegistroVentanaTablaVariables(CreadorVentanaTablaVariables creador);
};

// A new variables window; null when no maker is installed.
TVentanaTablaVariables* NuevaVentanaTablaVariables(TFormPrinc& principal);
