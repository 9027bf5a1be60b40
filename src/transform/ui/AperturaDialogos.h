#pragma once
// How the main window's rows open the transformation dialogs: only over an
// open study while the program is not busy; modal, or shown without waiting
// and freed when it closes; modal and maximised for the dialogs whose grids
// want the whole screen.
#include <Qt>

#include "shell/ShellServices.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

inline bool DialogoLibre(const TFormPrinc&) { return EntradaEstudioActual() && !ProgramaOcupado(); }

template <class T>
void AbrirModal(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    T dialogo(&principal);
    dialogo.exec();
}

template <class T>
void AbrirMaximizado(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    T dialogo(&principal);
    dialogo.setWindowState(dialogo.windowState() | Qt::WindowMaximized);
    dialogo.exec();
}

template <class T>
void AbrirSinEspera(TFormPrinc& principal) {
    if (!DialogoLibre(principal)) return;
    auto* dialogo = new T(&principal);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}
