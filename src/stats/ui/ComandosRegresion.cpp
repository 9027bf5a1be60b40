// The main window's row of the simple regression dialog, shown without
// waiting, and the dialog as the macro interpreter and the history replay it.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ui/ComandosMenu.h"
#include "stats/ui/FRRegSim.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const RegistroComandoMenu kRegSim({.menu = QStringLiteral("A&nálisis"), .submenu = QStringLiteral("Re&gresión"),
                                   .posicion = 70, .texto = QStringLiteral("&Simple"),
                                   .nombre = QStringLiteral("omRegSim"), .accion = AbrirSinEspera<TformRegSim>,
                                   .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacro({.cabecera = kCabeceraRegSim,
                                   .palabra = DescriptorRegSim().palabra,
                                   .codigo = DescriptorRegSim().codigo,
                                   .crear = Reproducible<TformRegSim>(),
                                   .sinEspera = true});

}  // namespace
