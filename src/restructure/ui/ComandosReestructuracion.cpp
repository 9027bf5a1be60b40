// The main window's rows of the restructuring dialogs, and those dialogs as
// the macro interpreter and the history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRUnirVar.h"
#include "restructure/ui/FRUnirVarVar.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Initialized before the two rows that use it, thanks to its place at the top of the namespace.
const QString kMenu = QStringLiteral("&Reestructuración");

const RegistroComandoMenu kUnirVar({.menu = kMenu, .posicion = 10, .texto = QStringLiteral("&Unir variables"),
                                    .nombre = QStringLiteral("omUnirVar"), .accion = AbrirModal<TFormUnirVar>,
                                    .habilitado = DialogoLibre});

// Leaves interprete at the default of the field, unlike the registration for several variables at
// the end of this file, so a change to that default would reach this dialog but not the other.
const RegistroDialogoMacro kMacroUnirVar({.cabecera = kCabeceraUnirVar,
                                          .palabra = DescriptorUnirVar().palabra,
                                          .codigo = DescriptorUnirVar().codigo,
                                          .crear = Reproducible<TFormUnirVar>()});

const RegistroComandoMenu kUnirVarVar({.menu = kMenu, .posicion = 11, .texto = QStringLiteral("Unir &varias variables"),
                                       .nombre = QStringLiteral("omUnirVarVar"), .accion = AbrirModal<TFormUnirVarVar>,
                                       .habilitado = DialogoLibre});

// The value of interprete is read from the descriptor once, during static initialization; a
// descriptor that changed its answer later would not alter what was registered here.
const RegistroDialogoMacro kMacroUnirVarVar({.cabecera = kCabeceraUnirVarVar,
                                             .palabra = DescriptorUnirVarVar().palabra,
                                             .codigo = DescriptorUnirVarVar().codigo,
                                             .crear = Reproducible<TFormUnirVarVar>(),
                                             .interprete = DescriptorUnirVarVar().interprete});

}  // namespace
