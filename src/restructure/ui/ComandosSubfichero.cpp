// The main window's rows of the sub-file dialogs, and those dialogs as the
// macro interpreter and the history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRAgrupRegVar.h"
#include "restructure/ui/FRCopRegVar.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Serves the sub-file row only; the other row of this file names the menu "C.C." directly.
const QString kMenu = QStringLiteral("&Reestructuración");

// Passed as a function and not as a value, so the mode is read from the workspace at each call and
// not frozen at registration. The window parameter is unused and only completes the signature that
// visible expects.
bool Interno(const TFormPrinc&) { return CurrentWorkspace().ModoInterno; }

// Asks for a separator before it through separadorAntes, the only row in this file to do so.
const RegistroComandoMenu kCopRegVar({.menu = kMenu, .posicion = 60,
                                      .texto = QStringLiteral("Crear subfichero (variables/registros)"),
                                      .nombre = QStringLiteral("omCopRegVar"), .accion = AbrirModal<TFormCopRegVar>,
                                      .habilitado = DialogoLibre, .separadorAntes = true});

const RegistroDialogoMacro kMacroCopRegVar({.cabecera = kCabeceraCopRegVar,
                                            .palabra = DescriptorCopRegVar().palabra,
                                            .codigo = DescriptorCopRegVar().codigo,
                                            .crear = Reproducible<TFormCopRegVar>()});

// Two independent conditions apply: Interno decides whether the row is shown, DialogoLibre whether
// it can be used. Its posicion, 230, comes before the 240 of the extended TURF row, which another
// file adds to the same menu.
const RegistroComandoMenu kAgrupRegVar({.menu = QStringLiteral("C.C."), .posicion = 230,
                                        .texto = QStringLiteral("Recrear Fichero Principal"),
                                        .nombre = QStringLiteral("omRecrearFichero"),
                                        .accion = AbrirModal<TFormAgrupRegVar>, .habilitado = DialogoLibre,
                                        .visible = Interno});

// The history reopens its entries; no macro step is recorded or replayed.
const RegistroDialogoMacro kMacroAgrupRegVar({.cabecera = kCabeceraAgrupRegVar,
                                              .codigo = DescriptorAgrupRegVar().codigo,
                                              .crear = Reproducible<TFormAgrupRegVar>(),
                                              .interprete = false,
                                              .soloAbrir = true});

}  // namespace
