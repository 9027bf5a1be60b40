// The main window's rows of the menu "G.&I.S." and what opening a study does
// to the map link.
#include "maps/EnlaceMapa.h"
#include "maps/ui/FRTGGisEnlaz.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/ExtensionesPrincipal.h"
#include "shell/ui/FRPrinc.h"
#include "study/EstudioActual.h"

namespace {

const QString kMenuGIS = QStringLiteral("G.&I.S.");

bool EnlaceLibre(const TFormPrinc&) {
    return EntradaEstudioActual() && NumVariables() > 0 && !EnlaceActual().MapaAbierto && !ProgramaOcupado();
}

void Enlazar(TFormPrinc& principal) {
    if (!EnlaceLibre(principal)) return;
    if (CandidatosEnlace().empty()) {
        MostrarMensaje(kSinCandidatosEnlace, kTituloEnlace);
        return;
    }
    TFormTGGISEnlaz dialogo(&principal);
    dialogo.exec();
}

const RegistroComandoMenu kMenuEnlazar({.menu = kMenuGIS, .posicion = 10, .texto = QStringLiteral("&Enlazar mapa-estudio"),
                                        .nombre = QStringLiteral("omGISEnlaz"), .accion = Enlazar,
                                        .habilitado = EnlaceLibre});

const RegistroExtensionPrincipal kAbrirEstudio({.estudioAbierto = [](TFormPrinc&, const QString&) { BorrarEnlaceMapa(); }});

}  // namespace
