// The main window's row of the TURF combinations dialog, and that dialog as
// the macro interpreter and the history replay it. Its settings text starts
// as the group-binaries dialog's does; its maximum's line tells it apart.
#include "macros/ui/DialogoReproducibleQt.h"
#include "restructure/ui/FRTurf.h"
#include "shell/ui/ComandosMenu.h"
#include "transform/ui/AperturaDialogos.h"

namespace {

const QString kMenu = QStringLiteral("&Reestructuración");

const RegistroComandoMenu kTurf({.menu = kMenu, .posicion = 37, .texto = QStringLiteral("Combinaciones &Turf"),
                                 .nombre = QStringLiteral("omTurf"), .accion = AbrirModal<TformTurf>,
                                 .habilitado = DialogoLibre});

const RegistroDialogoMacro kMacroTurf({.cabecera = kCabeceraTurf,
                                       .palabra = DescriptorTurf().palabra,
                                       .codigo = DescriptorTurf().codigo,
                                       .crear = Reproducible<TformTurf>(),
                                       .reconoce = EsTextoTurf});

}  // namespace
