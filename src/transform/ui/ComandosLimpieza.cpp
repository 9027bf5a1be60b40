// The main window's rows of the cleaning dialogs, and the cleaning of one
// variable as the macro interpreter and the history of actions replay it.
#include "transform/ui/AperturaDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"
#include "transform/ui/FRFiltrarVar.h"
#include "transform/ui/FRNetCod.h"
#include "transform/ui/FrNetVar.h"

namespace {

// Registers the cleaning dialogs, in two groups that open differently. The debugging of a variable
// has two rows and a replay registration, and is shown without waiting. The code and variable
// cleaning dialogs run modally through the local Abrir, appear only in internal mode and have no
// replay registration.
const QString kMenuCentro = QStringLiteral("C.C.");
const QString kMenu = QStringLiteral("&Transformación");

// Decides visibility only; whether a visible row can be used is left to DialogoLibre.
bool Interno(const TFormPrinc&) { return CurrentWorkspace().ModoInterno; }

// Differs from AbrirModal in marking the program busy before the dialog is built, so its
// constructor already runs under the flag.
template <class T>
void Abrir(TFormPrinc& principal) {
    // Must come before the flag is raised: DialogoLibre refuses a busy program, so in the opposite
    // order the dialog would not open.
    if (!DialogoLibre(principal)) return;
    FijarProgramaOcupado(true);
    T dialogo(&principal);
    dialogo.exec();
}

// Shown without waiting; the dialog holds the busy flag while on screen.
const RegistroComandoMenu kFiltrarVar({.menu = kMenu, .posicion = 38, .texto = QStringLiteral("Depurar &variable"),
                                       .nombre = QStringLiteral("omFiltrarVar"), .accion = AbrirSinEspera<TFormFiltrarVar>,
                                       .habilitado = DialogoLibre});
// Second way into the same dialog, with its own nombre. While one instance holds the busy flag,
// DialogoLibre is false and neither row opens another.
const RegistroComandoMenu kFiltrarVarDepurar({.menu = kMenu, .submenu = QStringLiteral("D&epurar"), .posicion = 39,
                                              .texto = QStringLiteral("&Variable"),
                                              .nombre = QStringLiteral("omDepurarVariable"),
                                              .accion = AbrirSinEspera<TFormFiltrarVar>, .habilitado = DialogoLibre});

// The flag sinEspera matches the menu rows, which return while the dialog is still on screen.
const RegistroDialogoMacro kMacroFiltrarVar({.cabecera = kTituloFiltrarVar,
                                             .palabra = DescriptorFiltrarVar().palabra,
                                             .codigo = DescriptorFiltrarVar().codigo,
                                             .crear = Reproducible<TFormFiltrarVar>(),
                                             .sinEspera = true});

// Both conditions apply: the row needs internal mode to be seen, and an open study with the
// program idle to be used.
const RegistroComandoMenu kNetCod({.menu = kMenuCentro, .submenu = QStringLiteral("Novedades"), .posicion = 210,
                                   .texto = QStringLiteral("Limpiar Códigos"), .nombre = QStringLiteral("omNetCod"),
                                   .accion = Abrir<TFormNetCod>, .habilitado = DialogoLibre, .visible = Interno});

const RegistroComandoMenu kNetVar({.menu = kMenuCentro, .posicion = 220, .texto = QStringLiteral("Limpiar Variables"),
                                   .nombre = QStringLiteral("omNetVar"), .accion = Abrir<TFormNetVar>,
                                   .habilitado = DialogoLibre, .visible = Interno});

}  // namespace
