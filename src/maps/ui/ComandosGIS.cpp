// The main window's rows of the menu "G.&I.S." and what opening a study does
// to the map link.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "maps/EnlaceMapa.h"
#include "maps/ui/FRGISMapa.h"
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

// Must stay above the registration objects, which read it while the file's statics are initialised
// from top to bottom.
const QString kMenuGIS = QStringLiteral("G.&I.S.");

// Needs an open study with variables, no map already open and an idle program. The window
// parameter is unused but gives the function the form that habilitado takes.
bool EnlaceLibre(const TFormPrinc&) {
    return EntradaEstudioActual() && NumVariables() > 0 && !EnlaceActual().MapaAbierto && !ProgramaOcupado();
}

void Enlazar(TFormPrinc& principal) {
    // Tested again when the command runs, not only when the menu row is enabled; when it no longer
    // holds, the command ends silently.
    if (!EnlaceLibre(principal)) return;
    // Without a candidate variable the dialog would have nothing to link, so a message takes its
    // place.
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

// Adds to EnlaceLibre that a map file has been linked. It only looks at the stored name; whether
// the file exists is left to EnlaceVigente when a command runs.
bool MapaLibre(const TFormPrinc& principal) { return EnlaceLibre(principal) && !EnlaceActual().FicheroGIS.empty(); }

// Only over a link whose file and variable are still there.
bool EnlaceVigente() {
    // The link holds names, not handles: the file may have been deleted or the variable removed
    // since it was made, so both are looked up on each use.
    const EnlaceMapa& e = EnlaceActual();
    return files::FileExists(e.FicheroGIS) && IndiceVariable(e.CampoEnlaceGIS) >= 0;
}

void MapaConsulta(TFormPrinc& principal) {
    // MapaLibre goes first, so the disk is not touched when no link is set.
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    AbrirMapaConsulta(&principal, EnlaceActual().CampoEnlaceGIS, EnlaceActual().FicheroGIS);
}

void MapaTabla(TFormPrinc& principal) {
    // The same two tests as the data query, but the map's contents are chosen in a dialog first.
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    TFormTGGISDlgTab dialogo(&principal);
    dialogo.exec();
}

// habilitado and the first test of accion are the same function, so a greyed row and a refused
// command follow one rule.
const RegistroComandoMenu kMenuConsulta({.menu = kMenuGIS, .posicion = 20, .texto = QStringLiteral("&Data map query"),
                                         .nombre = QStringLiteral("omGISQuery"), .accion = MapaConsulta,
                                         .habilitado = MapaLibre});
const RegistroComandoMenu kMenuTabla({.menu = kMenuGIS, .posicion = 30, .texto = QStringLiteral("Mapa de &tabla"),
                                      .nombre = QStringLiteral("omGISTab"), .accion = MapaTabla,
                                      .habilitado = MapaLibre});

// Opens the vector map straight on the link, with no table grid attached.
void MapaVectorial(TFormPrinc& principal) {
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    AbrirMapaVectorial(&principal, EnlaceActual().CampoEnlaceGIS, EnlaceActual().FicheroGIS);
}

// The vector map of a table: the table-map dialog opens it on its grid.
void MapaVectorialTabla(TFormPrinc& principal) {
    if (!MapaLibre(principal) || !EnlaceVigente()) return;
    // The callback holds principal by reference, which is sound because the dialog lives only
    // within this function and the window outlives it.
    TFormTGGISDlgTab dialogo(&principal, [&principal](MapaTablaPedido pedido) {
        // Both names are copied out before the call: pedido is moved in the same argument list,
        // and references to its members could then be read after being emptied.
        const std::string variable = pedido.variable;
        const std::string fichero = pedido.fichero;
        AbrirMapaVectorial(&principal, variable, fichero, std::move(pedido));
    });
    dialogo.exec();
}

// Starts the group of vector maps, set off from the rows above by a separator.
const RegistroComandoMenu kMenuVectorial({.menu = kMenuGIS, .posicion = 40, .texto = QStringLiteral("Mapa vectorial"),
                                          .nombre = QStringLiteral("omGISVectorial"), .accion = MapaVectorial,
                                          .habilitado = MapaLibre, .separadorAntes = true});
const RegistroComandoMenu kMenuVectorialTabla({.menu = kMenuGIS, .posicion = 50,
                                               .texto = QStringLiteral("Mapa vectorial de tabla"),
                                               .nombre = QStringLiteral("omGISVectorialTabla"),
                                               .accion = MapaVectorialTabla, .habilitado = MapaLibre});

// Opening a study clears the link and turns off the table colouring of every vector map.
void EstudioAbierto(TFormPrinc& principal, const QString&) {
    // The link names a variable and a file chosen for the previous study, so it is dropped before
    // the windows are visited.
    BorrarEnlaceMapa();
    // The document area holds windows of other kinds as well; qobject_cast gives null for those
    // and they are left alone. The maps stay open.
    for (QMdiSubWindow* v : principal.AreaDocumentos()->subWindowList())
        if (auto* mapa = qobject_cast<TformGISMapa*>(v->widget())) mapa->DeshabilitarColumnaTabla();
}

// Hooks the function above to the main window's event of opening a study.
const RegistroExtensionPrincipal kAbrirEstudio({.estudioAbierto = EstudioAbierto});

}  // namespace
