// The main window's rows of updating by merge, adding data by merge,
// retrieving a variable and copying variables with their data, and those
// dialogs as the macro interpreter and the history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRAnaVarArc.h"
#include "restructure/ui/FRCopVarDat.h"
#include "restructure/ui/FRFusDatAct.h"
#include "restructure/ui/FRFusionEsp.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Stands above the registrars because objects of one source file are constructed from top to
// bottom, and the rows below read this text while they are being constructed. The sibling Comandos
// files spell the same text, ampersand included, in constants of their own; changed here alone,
// these rows would name a different menu.
const QString kMenu = QStringLiteral("&Reestructuración");

// Nothing refers to this object again: it is private to the file, and its construction during
// static initialization is what hands the row over. AbrirModal and DialogoLibre are passed
// uncalled, so no dialog is built at that moment.
const RegistroComandoMenu kFusDatAct({.menu = kMenu, .posicion = 62,
                                      .texto = QStringLiteral("Actualizar variables mediante fusión"),
                                      .nombre = QStringLiteral("omFusDatAct"), .accion = AbrirModal<TFormFusDatAct>,
                                      .habilitado = DialogoLibre});

// The descriptor function runs during static initialization, when namespace-scope objects of other
// source files may not be constructed yet, so it must not depend on them.
const RegistroDialogoMacro kMacroFusDatAct({.cabecera = kCabeceraFusDatAct,
                                            .palabra = DescriptorFusDatAct().palabra,
                                            .codigo = DescriptorFusDatAct().codigo,
                                            .crear = Reproducible<TFormFusDatAct>()});

const RegistroComandoMenu kFusionEsp({.menu = kMenu, .posicion = 63,
                                      .texto = QStringLiteral("Añadir datos mediante fusión"),
                                      .nombre = QStringLiteral("omFusionEsp"), .accion = AbrirModal<TFormFusionEsp>,
                                      .habilitado = DialogoLibre});

// Takes interprete from the descriptor as well, so the two cannot disagree; the other two macro
// registrations of this file leave that field at its default.
const RegistroDialogoMacro kMacroFusionEsp({.cabecera = kCabeceraFusionEsp,
                                            .palabra = DescriptorFusionEsp().palabra,
                                            .codigo = DescriptorFusionEsp().codigo,
                                            .crear = Reproducible<TFormFusionEsp>(),
                                            .interprete = DescriptorFusionEsp().interprete});

// The one row of this file with no macro registration beside it.
const RegistroComandoMenu kAnaVarArc({.menu = kMenu, .posicion = 64, .texto = QStringLiteral("Re&cuperar variable"),
                                      .nombre = QStringLiteral("omRecuperarVariable"),
                                      .accion = AbrirModal<TformAnaVarArc>, .habilitado = DialogoLibre});

// Closes the run of positions 62 to 65, so a row put between two of these means renumbering the
// ones after it.
const RegistroComandoMenu kCopVarDat({.menu = kMenu, .posicion = 65,
                                      .texto = QStringLiteral("Copiar variables con datos"),
                                      .nombre = QStringLiteral("omCopVarDat"), .accion = AbrirModal<TformCopVarDat>,
                                      .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroCopVarDat({.cabecera = kCabeceraCopVarDat,
                                            .palabra = DescriptorCopVarDat().palabra,
                                            .codigo = DescriptorCopVarDat().codigo,
                                            .crear = Reproducible<TformCopVarDat>()});

}  // namespace
