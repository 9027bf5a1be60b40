// The main window's rows of the dialogs that reshape codes, and those dialogs
// as the macro interpreter and the history of actions replay them.
#include "transform/ui/AperturaDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/FRAgrupCod.h"
#include "transform/ui/FRDicotoVar.h"
#include "transform/ui/FRIdentReg.h"
#include "transform/ui/FRRecodVar.h"

namespace {

// Registers four code-reshaping dialogs twice each: as a row of one menu and as a replayable
// dialog. The rows share the modal opening of AbrirModal and its DialogoLibre test, and take
// consecutive positions from 39 to 42. The registrations differ in which optional fields they set,
// and that decides how each dialog is offered to macros and history. The menu text is initialised
// first because every row reads it while being built.
const QString kMenu = QStringLiteral("&Transformación");

// Designated initialisers must follow the order in which the fields are declared, so a new field
// cannot be added at just any place in the list; omitted ones, such as submenu here, keep their
// defaults.
const RegistroComandoMenu kRecodVar({.menu = kMenu, .posicion = 39, .texto = QStringLiteral("&Recodificar"),
                                     .nombre = QStringLiteral("omRecodVar"), .accion = AbrirModal<TformRecodVar>,
                                     .habilitado = DialogoLibre});

// Word and code are read from the descriptor instead of being repeated, so a change there reaches
// this registration too.
const RegistroDialogoMacro kMacroRecodVar({.cabecera = kCabeceraRecodVar,
                                           .palabra = DescriptorRecodVar().palabra,
                                           .codigo = DescriptorRecodVar().codigo,
                                           .crear = Reproducible<TformRecodVar>()});

// Position 40 is also used by the file-debugging row of ComandosCalidad.cpp, but that one sits in
// a submenu, while this one is directly in the menu.
const RegistroComandoMenu kDicotoVar({.menu = kMenu, .posicion = 40,
                                      .texto = QStringLiteral("Dicotomizar"), .nombre = QStringLiteral("omDicotoVar"),
                                      .accion = AbrirModal<TformDicotoVar>, .habilitado = DialogoLibre});

// Shares its history code with the binarising of variables.
const RegistroDialogoMacro kMacroDicotoVar({.cabecera = kCabeceraDicotoVar,
                                            .palabra = DescriptorDicotoVar().palabra,
                                            .codigo = DescriptorDicotoVar().codigo,
                                            .crear = Reproducible<TformDicotoVar>(),
                                            .codigoCompartido = true});

// The title is a named constant, and QStringLiteral accepts only a literal, hence the conversion
// at run time; fromUtf8 keeps any accented letters intact.
const RegistroComandoMenu kIdentReg({.menu = kMenu, .posicion = 41, .texto = QString::fromUtf8(kTituloIdentReg),
                                     .nombre = QStringLiteral("omIdentReg"), .accion = AbrirModal<TFormIdentReg>,
                                     .habilitado = DialogoLibre});

// Here interprete follows the descriptor, unlike the grouping of codes below, which fixes it to
// false.
const RegistroDialogoMacro kMacroIdentReg({.cabecera = kCabeceraIdentReg,
                                           .palabra = DescriptorIdentReg().palabra,
                                           .codigo = DescriptorIdentReg().codigo,
                                           .crear = Reproducible<TFormIdentReg>(),
                                           .interprete = DescriptorIdentReg().interprete});

// The row itself is an ordinary one; only the replay registration that follows is restricted.
const RegistroComandoMenu kAgrupCod({.menu = kMenu, .posicion = 42, .texto = QStringLiteral("Agrupar codigos"),
                                     .nombre = QStringLiteral("omAgrupCod"), .accion = AbrirModal<TFormAgrupCod>,
                                     .habilitado = DialogoLibre});

// No macro step; the history replays it.
const RegistroDialogoMacro kMacroAgrupCod({.cabecera = kCabeceraAgrupCod,
                                           .codigo = DescriptorAgrupCod().codigo,
                                           .crear = Reproducible<TFormAgrupCod>(),
                                           .interprete = false});

}  // namespace
