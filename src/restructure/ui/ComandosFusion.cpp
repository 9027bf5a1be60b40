// The main window's rows of the merge dialogs, and those dialogs as the macro
// interpreter and the history of actions replay them.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRFusion.h"
#include "shell/ui/ComandosMenu.h"
#include "study/Workspace.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

// Both merge rows read this during their own construction, so it has to be defined before them.
const QString kMenu = QStringLiteral("&Reestructuración");

// Sets no visible condition, so only DialogoLibre governs this row here, while the row with
// repetitions below also depends on the workspace's mode.
const RegistroComandoMenu kFusion({.menu = kMenu, .posicion = 60, .texto = QStringLiteral("&Fusionar estudios"),
                                   .nombre = QStringLiteral("omFusion"), .accion = AbrirModal<TformFusion>,
                                   .habilitado = DialogoLibre});

// The members are named in the order in which their struct declares them, as designated
// initializers require; a field added here has to respect that order too.
const RegistroDialogoMacro kMacroFusion({.cabecera = kCabeceraFusion,
                                         .palabra = DescriptorFusion().palabra,
                                         .codigo = DescriptorFusion().codigo,
                                         .crear = Reproducible<TformFusion>()});

// One of the calculation-centre rows.
const RegistroComandoMenu kFusionTotal({.menu = kMenu, .posicion = 61,
                                        .texto = QStringLiteral("# Fusión con repeticiones"),
                                        .nombre = QStringLiteral("omFusionTotal"),
                                        .accion = AbrirModal<TformFusionTotal>, .habilitado = DialogoLibre,
                                        .visible = [](const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }});

// Carries no counterpart of the ModoCentroCalculo test on its menu row: that test decides whether
// the row is shown, and this registration does not repeat it for a replay.
const RegistroDialogoMacro kMacroFusionTotal({.cabecera = kCabeceraFusionTotal,
                                              .palabra = DescriptorFusionTotal().palabra,
                                              .codigo = DescriptorFusionTotal().codigo,
                                              .crear = Reproducible<TformFusionTotal>()});

}  // namespace
