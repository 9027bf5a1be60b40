// The main window's rows of the menu "G.&I.S." and what opening a study does
// to the map link.
#include "maps/EnlaceMapa.h"
#include "maps/ui/FRTGGISDlgTab.h"
#include "maps/ui/FRTGGISMapa.h"
#include "maps/ui/FRTGGisEnlaz.h"
#include "platform/Files.h"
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

bool MapaLibre(const TFormPrinc& principal) { return EnlaceLibre(principal) && !EnlaceActual().FicheroGIS.empty(); }

// Only over a link whose file and variable are still there.
bool EnlaceVigente() {
    const EnlaceMapa& e = EnlaceActual();
    return files::FileExists(e.FicheroGIS) && IndiceVariable(e.CampoEnlaceGIS) >= 0;
}

void MapaConsulta(TFormPrinc& principal) {
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    AbrirMapaConsulta(&principal, EnlaceActual().CampoEnlaceGIS, EnlaceActual().FicheroGIS);
}

void MapaTabla(TFormPrinc& principal) {
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    TFormTGGISDlgTab dialogo(&principal);
    dialogo.exec();
}

const RegistroComandoMenu kMenuConsulta({.menu = kMenuGIS, .posicion = 20, .texto = QStringLiteral("&Data map query"),
                                         .nombre = QStringLiteral("omGISQuery"), .accion = MapaConsulta,
                                         .habilitado = MapaLibre});
const RegistroComandoMenu kMenuTabla({.menu = kMenuGIS, .posicion = 30, .texto = QStringLiteral("Mapa de &tabla"),
                                      .nombre = QStringLiteral("omGISTab"), .accion = MapaTabla,
                                      .habilitado = MapaLibre});

const RegistroExtensionPrincipal kAbrirEstudio({.estudioAbierto = [](TFormPrinc&, const QString&) { BorrarEnlaceMapa(); }});

}  // namespace
