// The main window's rows of the dialogs that replace values, and those
// dialogs as the macro interpreter and the history of actions replay them.
// "Filtrar" is shown without waiting and holds the busy flag while open.
#include "transform/ui/AperturaDialogos.h"
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "study/ServiciosRejilla.h"
#include "transform/ui/FRReem.h"
#include "transform/ui/FRReemEsp.h"

namespace {

// Declares, as file-level constants, four menu rows and four replay entries, one of each for every
// dialog handled here. Nothing in the file calls them by name: their constructors do the work
// during static initialisation, each taking a filled-in descriptor. Constants of one file are
// initialised in the order they are written, so kMenu has to stay above the rows that copy it.
// Three rows open their dialog through a shared template, and AbrirReemGan is the one opener
// written by hand.
const QString kMenu = QStringLiteral("&Transformación");

// The data window is refreshed once the dialog closes.
void AbrirReemGan(TFormPrinc& principal) {
    // The row's habilitado uses the same test; repeating it here makes a direct call return
    // without opening anything while the test fails.
    if (!DialogoLibre(principal)) return;
    {
        // The inner block destroys the dialog before the grid is refreshed. The result of exec is
        // not looked at, so a cancelled dialog leads to the refresh too.
        TformReemGan dialogo(&principal);
        dialogo.exec();
    }
    ActualizarRejilla(true);
}

const RegistroComandoMenu kReem({.menu = kMenu, .posicion = 20, .texto = QStringLiteral("&Reemplazar dato/s"),
                                 .nombre = QStringLiteral("omReem"), .accion = AbrirModal<TformReem>, .habilitado = DialogoLibre});
// Position 23 is the highest of the four although this row is written second: posicion holds the
// place, not the order of the constants.
const RegistroComandoMenu kReemGan({.menu = kMenu, .posicion = 23,
                                    .texto = QStringLiteral("R&eemplazar por acumulación"),
                                    .nombre = QStringLiteral("omReemGan"), .accion = AbrirReemGan,
                                    .habilitado = DialogoLibre});
const RegistroComandoMenu kReemEsp({.menu = kMenu, .posicion = 21, .texto = QStringLiteral("&Sustituir valores"),
                                    .nombre = QStringLiteral("omReemEsp"), .accion = AbrirModal<TformReemEsp>,
                                    .habilitado = DialogoLibre});
const RegistroComandoMenu kReemFiltro({.menu = kMenu, .posicion = 22, .texto = QStringLiteral("&Filtrar"),
                                       .nombre = QStringLiteral("omFiltrados"), .accion = AbrirSinEspera<TformReemFiltro>,
                                       .habilitado = DialogoLibre});

// Designated initialisers must follow the order in which the structure declares its members, and
// those left out keep their defaults. A field added here has to go in its declared place.
const RegistroDialogoMacro kMacroReem({.cabecera = kCabeceraReem,
                                       .palabra = DescriptorReem().palabra,
                                       .codigo = DescriptorReem().codigo,
                                       .crear = Reproducible<TformReem>()});
// Of the four replay entries, this is the one that also hands over an interprete, taken from the
// same descriptor as its word and code.
const RegistroDialogoMacro kMacroReemGan({.cabecera = kCabeceraReemGan,
                                          .palabra = DescriptorReemGan().palabra,
                                          .codigo = DescriptorReemGan().codigo,
                                          .crear = Reproducible<TformReemGan>(),
                                          .interprete = DescriptorReemGan().interprete});
const RegistroDialogoMacro kMacroReemEsp({.cabecera = kCabeceraReemEsp,
                                          .palabra = DescriptorReemEsp().palabra,
                                          .codigo = DescriptorReemEsp().codigo,
                                          .crear = Reproducible<TformReemEsp>()});
// The history reopens "Filtrar" without waiting for it.
const RegistroDialogoMacro kMacroReemFiltro({.cabecera = kCabeceraReemFiltro,
                                             .palabra = DescriptorReemFiltro().palabra,
                                             .codigo = DescriptorReemFiltro().codigo,
                                             .crear = Reproducible<TformReemFiltro>(),
                                             .sinEspera = true});

}  // namespace
