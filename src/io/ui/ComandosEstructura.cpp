// The structure files that the Open command reads, and the structure editor's
// menu row.
#include <QDialog>
#include <QFileInfo>

#include "io/AbrirEstructura.h"
#include "io/AnaStr.h"
#include "io/ui/FRAnaStr.h"
#include "io/ui/TrasImportar.h"
#include "shell/ShellServices.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

constexpr const char* kTituloImportacion = "Importación de datos";

// A structure-definition text builds the study and offers its column data.
bool AbrirTextoEstructura(TFormPrinc& principal, const QString& fichero) {
    TAnaStr ana(&EstudioActual());
    if (!CrearEstudioDeTextoEstructura(ana, fichero.toStdString())) return false;
    OfrecerDatosTextoEstructura(ana, [&] {
        const QString propuesto = QFileInfo(fichero).absolutePath();
        return PedirFicheroEstructura(&principal, DialogoEstructura::AbrirDatos, propuesto).toStdString();
    });
    TrasImportar(principal);
    return true;
}

bool AbrirEstructura(TFormPrinc& principal, const QString& fichero) {
    if (EsTextoEstructura(fichero.toStdString())) return AbrirTextoEstructura(principal, fichero);
    MostrarError(kTextoEstructuraIncorrecta, kTituloImportacion);
    return false;
}

void omVisStrCCClick(TFormPrinc& principal) {
    TFormAnaStr editor(&principal);
    editor.setWindowState(Qt::WindowMaximized);
    editor.exec();
}

const RegistroTipoFichero kEstructura({.filtro = QStringLiteral("Archivos de estructura (*.str)"),
                                       .extensiones = {QStringLiteral("str")},
                                       .posicion = 15,
                                       .abrir = AbrirEstructura});

const RegistroComandoMenu kVisualizadorEstructuras({.menu = QStringLiteral("C.C."),
                                                    .submenu = QStringLiteral("Interno"),
                                                    .anidado = QStringLiteral("&Utilidades"),
                                                    .posicion = 400,
                                                    .texto = QStringLiteral("&Visualizador estructuras"),
                                                    .nombre = QStringLiteral("omVisStrCC"),
                                                    .accion = omVisStrCCClick,
                                                    .visible = [](const TFormPrinc&) {
                                                        return CurrentWorkspace().ModoCentroCalculo;
                                                    }});

}  // namespace
