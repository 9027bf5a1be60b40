// The main window's rows of the dialogs that replace values, and those
// dialogs as the macro interpreter and the history of actions replay them.
// "Filtrar" is shown without waiting and holds the busy flag while open.
#include "macros/ui/DialogoReproducibleQt.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"
#include "transform/ui/FRReemEsp.h"

namespace {

const QString kMenu = QStringLiteral("&Transformación");

bool Libre(const TFormPrinc&) { return EntradaEstudioActual() && !ProgramaOcupado(); }

void AbrirReemEsp(TFormPrinc& principal) {
    if (!Libre(principal)) return;
    TformReemEsp dialogo(&principal);
    dialogo.exec();
}

void AbrirReemFiltro(TFormPrinc& principal) {
    if (!Libre(principal)) return;
    auto* dialogo = new TformReemFiltro(&principal);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
}

const RegistroComandoMenu kReemEsp({.menu = kMenu, .posicion = 21, .texto = QStringLiteral("&Sustituir valores"),
                                    .nombre = QStringLiteral("omReemEsp"), .accion = AbrirReemEsp,
                                    .habilitado = Libre});
const RegistroComandoMenu kReemFiltro({.menu = kMenu, .posicion = 22, .texto = QStringLiteral("&Filtrar"),
                                       .nombre = QStringLiteral("omFiltrados"), .accion = AbrirReemFiltro,
                                       .habilitado = Libre});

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
