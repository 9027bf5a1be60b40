// The structure files that Open reads and Save As and Export write, the
// structure editor's menu row and the rows of the structure table.
#include <QDialog>
#include <QFileInfo>
#include <cstdio>

#include "io/AbrirEstructura.h"
#include "io/AnaStr.h"
#include "io/EstructuraDatos.h"
#include "io/ImpExpEstruct.h"
#include "io/ImpExpSTR.h"
#include "io/ui/FRAnaStr.h"
#include "io/ui/TrasImportar.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {


// A structure-definition text builds the study and offers its column data.
bool AbrirTextoEstructura(TFormPrinc& principal, const QString& fichero) {
    TAnaStr ana(&EstudioActual());
    // A text that gives no study ends here, before any data are asked for.
    if (!CrearEstudioDeTextoEstructura(ana, fichero.toStdString())) return false;
    // The data file is asked for through this callback, which keeps the dialog on the main
    // window's side; it starts in the folder of the definition file.
    OfrecerDatosTextoEstructura(ana, [&] {
        const QString propuesto = QFileInfo(fichero).absolutePath();
        return PedirFicheroEstructura(&principal, DialogoEstructura::AbrirDatos, propuesto).toStdString();
    });
    // Runs whatever came of the data offer, because the study is already built by then.
    TrasImportar(principal);
    return true;
}

// A structure text file takes the place of the current study once read
// whole; its data are offered then.
bool AbrirFicheroEstructura(TFormPrinc& principal, const QString& fichero) {
    TImpExpSTR lector(fichero.toStdString());
    if (!lector.LeerEstructura()) return false;
    // Refreshed before the questions, so the window already shows the new structure while they are
    // answered. From here on the result is true: refusing the data or cancelling the file dialog
    // still leaves an opened study.
    principal.RefrescarEstudio();
    if (Preguntar("¿ Desea cargar datos ?", "Importación") != kRespuestaSi) return true;
    // The data file named by the structure is the dialog's starting proposal.
    const QString datos = PedirFicheroEstructura(&principal, DialogoEstructura::AbrirDatos,
                                                 QString::fromStdString(lector.FicheroDatos()));
    if (datos.isEmpty()) return true;
    // The answer picks how LeerDatos takes the codes of multiple variables: 2 when they indicate
    // the column, 1 for any other answer.
    const int modo =
        Preguntar("¿Los códigos de las variables múltiples indican la columna?", "Codificación de múltiples") ==
                kRespuestaSi
            ? 2
            : 1;
    // Only data read successfully get the steps that follow an import; the window is refreshed
    // either way, and a failed read does not undo the opening of the structure.
    if (lector.LeerDatos(datos.toStdString(), modo)) TrasImportar(principal);
    principal.RefrescarEstudio();
    return true;
}

// Both kinds of file arrive through the same registration, so EsTextoEstructura chooses the reader
// before either one touches the current study.
bool AbrirEstructura(TFormPrinc& principal, const QString& fichero) {
    if (EsTextoEstructura(fichero.toStdString())) return AbrirTextoEstructura(principal, fichero);
    return AbrirFicheroEstructura(principal, fichero);
}

// Reports a failure itself, with the file's name, besides answering false.
bool ExportarEstructura(TFormPrinc&, const QString& fichero) {
    if (TImpExpEstruct(EstudioActual()).ExportarEstructura(fichero.toStdString())) return true;
    MostrarError(Traducir("Problemas al crear el fichero de estructura") + " " + fichero.toStdString(),
                 kTituloExportarEstructura);
    return false;
}

void omExpEstructClick(TFormPrinc& principal) {
    const QString f = PedirFicheroEstructura(&principal, DialogoEstructura::GuardarTabla, {});
    // A cancelled dialog gives an empty name, and nothing is written.
    if (!f.isEmpty()) ExportarEstructuraDatos(f.toStdString());
}

// As a new study (the current one closed first) or into the current one.
void omImpEstructClick(TFormPrinc& principal) {
    const QString f = PedirFicheroEstructura(&principal, DialogoEstructura::AbrirTabla, {});
    if (f.isEmpty()) return;
    TEstudi& e = EstudioActual();
    const bool nuevo = Preguntar("¿Desea importarla como un nuevo estudio?", "Importar") == kRespuestaSi;
    // Closing is confirmed only when the study is to be replaced, and before the import starts; a
    // refusal leaves everything as it was. The callback lets the confirmation save through the
    // main window.
    if (nuevo && !ConfirmarCierre(e, kTituloCerrarEstudio, [&principal] { return principal.GuardarEstudioActual(); }))
        return;
    // Copied before the import, which can replace the study and its name. An untitled study gives
    // an empty string, so no companion file is looked for afterwards.
    const std::string anterior = EstudioSinTitulo(e) ? std::string() : e.NombreFichero;
    const bool bien = ImportarEstructuraDatos(f.toStdString(), nuevo);
    // The autosave companion of the closed study goes only once the new one has been loaded; after
    // a failed import, or one into the current study, it stays on disk. The result of remove is
    // ignored, so a companion that does not exist is no error.
    if (bien && nuevo && !anterior.empty()) std::remove(NombreCompanero(anterior, kExtAutoguardado).c_str());
    // Refreshed on failure as well, before the message, so that the window shows whatever state
    // the import left.
    principal.RefrescarEstudio();
    if (!bien) MostrarError("Error al cargar el fichero de estructura", "Importar");
}

// Shared by the three menu rows below; it reads the workspace at each call, so the answer follows
// the current mode instead of the one at start-up.
bool ModoCentro(const TFormPrinc&) { return CurrentWorkspace().ModoCentroCalculo; }

void omVisStrCCClick(TFormPrinc& principal) {
    TFormAnaStr editor(&principal);
    // Set before exec, which shows the dialog and blocks until it is closed.
    editor.setWindowState(Qt::WindowMaximized);
    editor.exec();
}

// Being at namespace scope, this object and the menu rows are built during static initialization,
// so their constructors must not count on anything that main sets up.
const RegistroTipoFichero kEstructura({.filtro = QStringLiteral("Archivos de estructura (*.str)"),
                                       .extensiones = {QStringLiteral("str")},
                                       .posicion = 15,
                                       .abrir = AbrirEstructura,
                                       .exportar = ExportarEstructura});

const RegistroComandoMenu kVisualizadorEstructuras({.menu = QStringLiteral("C.C."),
                                                    .submenu = QStringLiteral("Interno"),
                                                    .anidado = QStringLiteral("&Utilidades"),
                                                    .posicion = 400,
                                                    .texto = QStringLiteral("&Visualizador estructuras"),
                                                    .nombre = QStringLiteral("omVisStrCC"),
                                                    .accion = omVisStrCCClick,
                                                    .visible = ModoCentro});

const RegistroComandoMenu kExpEstruct({.menu = QStringLiteral("C.C."),
                                       .posicion = 410,
                                       .texto = QStringLiteral("# C&rear archivo de variables desde estudio"),
                                       .nombre = QStringLiteral("omExpEstruct"),
                                       .accion = omExpEstructClick,
                                       .visible = ModoCentro});

const RegistroComandoMenu kImpEstruct({.menu = QStringLiteral("C.C."),
                                       .posicion = 420,
                                       .texto = QStringLiteral("# &Crear estudio desde archivo de variables"),
                                       .nombre = QStringLiteral("omImpEstruct"),
                                       .accion = omImpEstructClick,
                                       .visible = ModoCentro});

}  // namespace
