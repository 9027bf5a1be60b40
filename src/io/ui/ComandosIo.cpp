// The file kinds that the Open, Save As and Export commands hand to the
// imports and exports, and their menu rows.
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "io/ExportacionBaseDatos.h"
#include "io/ImpExpSPSS.h"
#include "io/ImportacionSPSS.h"
#include "io/LectorMdb.h"
#include "io/ui/FRExcASin.h"
#include "io/ui/FRExpDBAccess2.h"
#include "io/ui/FRExpTxt.h"
#include "io/ui/FRImpDB.h"
#include "io/ui/FRImpExcel.h"
#include "io/ui/FRSelTaula.h"
#include "io/ui/FRImpTXT.h"
#include "io/ui/FRTrevo.h"
#include "io/ui/TrasImportar.h"
#include "output/office/LibroDatos.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/ComandosMenu.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/FRPrinc.h"
#include "shell/ui/TiposFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"
#include "study/Workspace.h"

namespace {

bool AbrirTexto(TFormPrinc& principal, const QString& fichero) {
    TformImpTxt dialogo(&principal, true, fichero);
    // Cancelling answers false and skips the steps that follow an import.
    if (dialogo.exec() != QDialog::Accepted) return false;
    TrasImportar(principal);
    return true;
}

bool ExportarTexto(TFormPrinc& principal, const QString& fichero) {
    TformExpTxt dialogo(&principal, fichero);
    return dialogo.exec() == QDialog::Accepted;
}

// An SPSS data file read directly; the study is new and unsaved.
bool AbrirSPSS(TFormPrinc& principal, const QString& fichero) {
    // The file is read into a separate study, so a failed import leaves the current one untouched;
    // the two are exchanged only after success.
    TEstudi nuevo;
    {
        // The inner block ends the wait cursor before the later steps, which may put questions to
        // the user.
        CursorEsperaScoped espera;
        if (!ImportarEstudioSPSS(nuevo, fichero.toStdString())) return false;
    }
    // After the exchange nuevo holds the former study, which is destroyed on return.
    EstudioActual().Intercambiar(nuevo);
    MarcarModificado(true);
    principal.RegistrarFicheroReciente(fichero);
    TrasImportar(principal);
    return true;
}

bool ExportarSPSS(TFormPrinc&, const QString& fichero) {
    return TImpExpSPSS(fichero.toStdString(), EstudioActual()).Exportar();
}

// Serves both the dBase and the Paradox kinds.
bool AbrirDBase(TFormPrinc& principal, const QString& fichero) {
    TFormImpDB dialogo(&principal, fichero);
    // Abierta is asked first, so a table that could not be opened never shows its dialog; that
    // case and a cancelled dialog both answer false.
    if (!dialogo.Abierta() || dialogo.exec() != QDialog::Accepted) return false;
    principal.RegistrarFicheroReciente(fichero);
    TrasImportar(principal);
    return true;
}

// The exporter is a temporary that lives for this expression alone, and its Escrita answer becomes
// the result of the export.
bool ExportarTabla(TFormPrinc&, const QString& fichero) { return TExpBaseDatos(fichero.toStdString()).Escrita(); }

// The user tables offered in the picker; the chosen one into the dialog.
bool AbrirAccess(TFormPrinc& principal, const QString& fichero) {
    std::vector<std::string> tablas;
    std::string motivo;
    // On failure motivo carries the reason, shown on a second line under the file's name.
    if (!TablasMdb(fichero.toStdString(), tablas, motivo)) {
        MostrarError(Traducir("Problemas al abrir la tabla") + " " + fichero.toStdString() + "\r" + motivo,
                     kTituloImportacionTabla);
        return false;
    }
    // A file that opens but has no tables is not a failure of TablasMdb, so it gets a message of
    // its own.
    if (tablas.empty()) {
        MostrarError(Traducir("La base de datos abierta no contiene ninguna tabla"), "");
        return false;
    }
    QStringList nombres;
    for (const std::string& t : tablas) nombres << QString::fromStdString(t);
    TFormSelTaula selector(&principal, Tr(QStringLiteral("Seleccione el estudio")), nombres);
    // Accepting the picker with nothing selected counts as cancelling, so the import dialog always
    // receives a table name.
    if (selector.exec() != QDialog::Accepted || selector.Eleccion().isEmpty()) return false;
    TFormImpDBAccess dialogo(&principal, fichero, selector.Eleccion());
    if (!dialogo.Abierta() || dialogo.exec() != QDialog::Accepted) return false;
    principal.RegistrarFicheroReciente(fichero);
    TrasImportar(principal);
    return true;
}

// Writes for both the Access and the SQLite kinds; the dialog receives the file name and so can
// tell them apart.
bool ExportarBaseSql(TFormPrinc& principal, const QString& fichero) {
    // Drops the folder and the last extension only: a study stored as datos/panel.v2.abc gives
    // "panel.v2".
    const QString estudio = QFileInfo(QString::fromStdString(EstudioActual().NombreFichero)).completeBaseName();
    TFormExpDBAccess2 dialogo(&principal, fichero, estudio);
    return dialogo.exec() == QDialog::Accepted;
}

bool AbrirExcel(TFormPrinc& principal, const QString& fichero) {
    TFormImpExcel dialogo(&principal, fichero);
    if (dialogo.exec() != QDialog::Accepted) return false;
    TrasImportar(principal);
    return true;
}

bool ExportarExcel(TFormPrinc&, const QString& fichero) {
    // Lives until the function returns, so the wait cursor covers the whole export.
    CursorEsperaScoped espera;
    return ExportarEstudioExcel(fichero.toStdString());
}

void omExcelASinonimoClick(TFormPrinc& principal) {
    TFormExcASin dialogo(&principal);
    // The dialog's result is not used: whatever it does, this command neither refreshes the window
    // nor marks the study as modified.
    dialogo.exec();
}

void omListadoSPSSClick(TFormPrinc& principal) {
    TFormTrevo dialogo(&principal);
    dialogo.exec();
}

// Export offers only the kinds the study can be written to.
void omExportarClick(TFormPrinc& principal) {
    // The local copy must outlive primero, an iterator into it that is used down to the last line.
    const std::vector<TipoFichero> tipos = TiposFichero();
    // Kinds registered without exportar, such as the SPSS data files, are passed over; the first
    // one left supplies the default extension and the fallback.
    const auto primero = std::find_if(tipos.begin(), tipos.end(), [](const TipoFichero& t) { return bool(t.exportar); });
    // With no kind that can export, the command ends without showing a dialog.
    if (primero == tipos.end()) return;
    // The filters are asked for with true, as the lookup of the chosen file is below, so that both
    // deal with the kinds that export. value(0) gives an empty string instead of failing when a
    // kind lists no extensions.
    const std::unique_ptr<QFileDialog> dialogo =
        NuevoDialogoFichero(&principal, ModoFichero::Guardar, Tr(QStringLiteral("Exportar")), QString(),
                            FiltrosTiposFichero(true), primero->extensiones.value(0));
    SufijoDelFiltro(*dialogo, primero->extensiones.value(0));
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return;
    const QString fichero = dialogo->selectedFiles().front();
    // A name whose kind is not recognised gives null, and the first exportable kind then writes it
    // under the name as typed. The handler called is never empty for that fallback, because
    // primero was picked for having one.
    const TipoFichero* tipo = TipoFicheroDe(fichero, true);
    (tipo ? *tipo : *primero).exportar(principal, fichero);
}

// The first extension of a kind is the one omExportarClick uses as the default suffix, so the
// order of this list matters when this is the first exportable kind.
const RegistroTipoFichero kTexto({.filtro = QStringLiteral("Ficheros de texto (*.txt *.dat *.csv)"),
                                  .extensiones = {QStringLiteral("txt"), QStringLiteral("dat"), QStringLiteral("csv")},
                                  .posicion = 10,
                                  .abrir = AbrirTexto,
                                  .exportar = ExportarTexto});

// Has no exportar, so these files can be opened but are not an export target; writing for SPSS
// goes through the syntax kind below.
const RegistroTipoFichero kSPSS({.filtro = QStringLiteral("Estudios SPSS (*.sav *.zsav *.por)"),
                                 .extensiones = {QStringLiteral("sav"), QStringLiteral("zsav"), QStringLiteral("por")},
                                 .posicion = 20,
                                 .abrir = AbrirSPSS});

// The reverse case: with no abrir, a syntax file can be written but not opened.
const RegistroTipoFichero kSintaxisSPSS({.filtro = QStringLiteral("Sintaxis SPSS (*.sps)"),
                                         .extensiones = {QStringLiteral("sps")},
                                         .posicion = 30,
                                         .exportar = ExportarSPSS});

const RegistroTipoFichero kDBase({.filtro = QStringLiteral("Tablas dBase (*.dbf)"),
                                  .extensiones = {QStringLiteral("dbf")},
                                  .posicion = 35,
                                  .abrir = AbrirDBase,
                                  .exportar = ExportarTabla});

// The same two handlers as dBase, so a change in either of them affects both formats.
const RegistroTipoFichero kParadox({.filtro = QStringLiteral("Tablas Paradox (*.db)"),
                                    .extensiones = {QStringLiteral("db")},
                                    .posicion = 36,
                                    .abrir = AbrirDBase,
                                    .exportar = ExportarTabla});

const RegistroTipoFichero kAccess({.filtro = QStringLiteral("Bases de datos de Access (*.mdb *.accdb)"),
                                   .extensiones = {QStringLiteral("mdb"), QStringLiteral("accdb")},
                                   .posicion = 37,
                                   .abrir = AbrirAccess,
                                   .exportar = ExportarBaseSql});

// Export only, through the same dialog as the Access kind above.
const RegistroTipoFichero kSQLite({.filtro = QStringLiteral("Bases de datos SQLite (*.sqlite)"),
                                   .extensiones = {QStringLiteral("sqlite")},
                                   .posicion = 38,
                                   .exportar = ExportarBaseSql});

// A name typed without extension is saved as ".xlsx", the format written.
const RegistroTipoFichero kExcel({.filtro = QStringLiteral("Hoja de cálculo de Excel (*.xls *.xlsx)"),
                                  .extensiones = {QStringLiteral("xlsx"), QStringLiteral("xls")},
                                  .posicion = 40,
                                  .abrir = AbrirExcel,
                                  .exportar = ExportarExcel});

const RegistroComandoMenu kExcelASinonimo({.menu = QStringLiteral("C.C."),
                                           .posicion = 300,
                                           .texto = QStringLiteral("Excel a Sinónimo"),
                                           .nombre = QStringLiteral("omExcelASinonimo"),
                                           .accion = omExcelASinonimoClick,
                                           .visible = [](const TFormPrinc&) {
                                               // Evaluated at each call, so the row follows the
                                               // workspace's mode instead of a value fixed when the
                                               // row was registered.
                                               return CurrentWorkspace().ModoCentroCalculo;
                                           }});

// No visible condition is given, so this row does not depend on the calculation mode as the one
// above does.
const RegistroComandoMenu kListadoSPSS({.menu = QStringLiteral("&Archivo"),
                                        .posicion = 110,
                                        .texto = QStringLiteral("Abrir listado SPSS..."),
                                        .nombre = QStringLiteral("omListadoSPSS"),
                                        .accion = omListadoSPSSClick});

const RegistroComandoMenu kExportar({.menu = QStringLiteral("&Archivo"),
                                     .posicion = 100,
                                     .texto = QStringLiteral("E&xportar..."),
                                     .nombre = QStringLiteral("omExportar"),
                                     .accion = omExportarClick});

}  // namespace
