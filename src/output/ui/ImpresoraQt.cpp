/*
 * Keeps the program's one printer choice and makes QPrinter objects from it. ElegirImpresora
 * settles the choice before a print; ArchivoDestino and ImpresoraDestino then express it as two
 * strings, of which at most one is filled, and CrearImpresora builds a printer from such a pair. A
 * print file overrides everything else. The choice lives in a single static record behind a mutex,
 * so those strings can be saved and used later for a queued job.
 */
#include "output/ui/ImpresoraQt.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <filesystem>
#include <string>

#include "macros/EjecutarMacro.h"
#include "macros/FicherosUnicos.h"
#include "output/office/OfficeComun.h"
#include "output/office/SesionesOffice.h"
#include "output/ui/FRElegirImpresora.h"
#include "platform/Files.h"
#include "shell/GestionEstudios.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "study/EstudioActual.h"

namespace {

constexpr int kResolucionArchivo = 300;
const QString kImpresoraPdf = QStringLiteral("PDF");
inline constexpr const char* kTextoSinCarpetaImpresion = "No se puede crear el fichero de impresión en la carpeta";
inline constexpr const char* kTextoImpresoEn = "La impresión se ha guardado en el fichero";

// Guards the record that Estado returns. It is not recursive: code holding it must not call
// ElegidaActual, ArchivoImpresion or PdfElegida, which lock it themselves. It is not held while a
// dialog is open either.
QMutex& Cerrojo() {
    static QMutex cerrojo;
    return cerrojo;
}

// The print file set, the file of the PDF printer named last, and the
// printer chosen last ("" for the system's default).
struct Archivos {
    QString impresion;
    QString pdf;
    QString elegida;
};

Archivos& Estado() {
    static Archivos archivos;
    return archivos;
}

bool HayImpresoraSistema() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString ElegidaActual() {
    QMutexLocker bloqueo(&Cerrojo());
    return Estado().elegida;
}

// The system printer chosen last, else the default one, else the first.
QPrinterInfo ImpresoraSistema() {
    const QString elegida = ElegidaActual();
    if (!elegida.isEmpty() && elegida != kImpresoraPdf) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(elegida);
        // The printer chosen earlier may have been removed from the system; the choice then falls
        // through to the default one.
        if (!info.isNull()) return info;
    }
    const QPrinterInfo defecto = QPrinterInfo::defaultPrinter();
    if (!defecto.isNull()) return defecto;
    const QList<QPrinterInfo> todas = QPrinterInfo::availablePrinters();
    return todas.isEmpty() ? QPrinterInfo() : todas.front();
}

// True with no system printer, whatever was chosen before, so an old printer name cannot lead a
// print nowhere.
bool PdfElegida() { return !HayImpresoraSistema() || ElegidaActual() == kImpresoraPdf; }

// The PDF printer's file; "" when the user cancels. A print with a name of
// its own proposes that name in the folder of the last PDF (else the study's,
// else the current one), never another print's file; the dialog asks before
// replacing a file.
QString PedirArchivoPdf(QWidget* owner, const QString& nombre) {
    QString propuesto;
    {
        // Copies the path and lets go of the lock at the end of the block, before the file dialog
        // opens.
        QMutexLocker bloqueo(&Cerrojo());
        propuesto = Estado().pdf;
    }
    if (!nombre.isEmpty()) {
        // Only the folder of the last PDF is reused: after /docs/a.pdf, a print with its own name
        // is proposed in /docs under that name. Without a name, /docs/a.pdf itself is proposed.
        QString carpeta = propuesto.isEmpty() ? QString() : QFileInfo(propuesto).absolutePath();
        if (carpeta.isEmpty() && EntradaEstudioActual() && !EstudioSinTitulo(EstudioActual()))
            carpeta = QFileInfo(QString::fromStdString(EstudioActual().NombreFichero)).absolutePath();
        if (carpeta.isEmpty()) carpeta = QDir::currentPath();
        propuesto = QDir(carpeta).filePath(QString::fromStdString(NombreFicheroOffice(nombre.toStdString(), "Celvane")) +
                                           QStringLiteral(".pdf"));
    }
    return PedirFichero(owner, ModoFichero::Guardar, Tr(QStringLiteral("Imprimir")) + QStringLiteral(" - ") + kImpresoraPdf,
                        propuesto, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
}

// Where a macro's print without a printer goes: the study's folder, else
// the macro's, else the current one; with its "/".
std::string CarpetaImpresionMacro() {
    namespace fs = std::filesystem;
    std::string carpeta;
    if (EntradaEstudioActual() && !EstudioSinTitulo(EstudioActual()))
        carpeta = fs::path(EstudioActual().NombreFichero).parent_path().string();
    if (carpeta.empty()) carpeta = fs::path(MacroEnCurso()).parent_path().string();
    // parent_path of a bare file name is empty, and adding "/" to that would point at the root
    // folder.
    if (carpeta.empty()) carpeta = ".";
    return carpeta + "/";
}

// A macro's print without a printer: the PDF printer on a new file named
// after the print, reported; a folder that takes no file stops the macro,
// whose stop names it, and nothing prints.
bool ElegirPdfDeMacro(const QString& nombre) {
    const std::string carpeta = CarpetaImpresionMacro();
    // Creates the file now under a name not yet taken, so a macro that prints the same title twice
    // gets two files.
    const std::string pdf = CrearFicheroUnico(carpeta, NombreFicheroOffice(nombre.toStdString(), "Celvane"), ".pdf",
                                              "_", kPermisosDocumentoOffice);
    if (pdf.empty()) {
        DetenerMacro(Traducir(kTextoSinCarpetaImpresion) + " " + carpeta + " (" + files::MotivoError(errno) + ")");
        return false;
    }
    {
        // The printer and its file change under one lock, so no reader sees the new one with the
        // old other.
        QMutexLocker bloqueo(&Cerrojo());
        Estado().elegida = kImpresoraPdf;
        Estado().pdf = QString::fromStdString(pdf);
    }
    MostrarMensaje(Traducir(kTextoImpresoEn) + " " + pdf, kTituloEjecutarMacro);
    return true;
}

std::unique_ptr<QPrinter> ImpresoraPdf(const QString& archivo) {
    auto impresora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    impresora->setOutputFormat(QPrinter::PdfFormat);
    impresora->setResolution(kResolucionArchivo);
    impresora->setOutputFileName(archivo);
    return impresora;
}

}  // namespace

void FijarArchivoImpresion(const QString& pdf) {
    QMutexLocker bloqueo(&Cerrojo());
    Estado().impresion = pdf;
}

QString ArchivoImpresion() {
    QMutexLocker bloqueo(&Cerrojo());
    return Estado().impresion;
}

bool ImpresoraDeArchivo() { return !ArchivoImpresion().isEmpty(); }

bool HayImpresoras() { return ImpresoraDeArchivo() || HayImpresoraSistema(); }

// The cases go from the least to the most asking: a print file needs nothing, a macro without
// system printers gets its own PDF, no system printers means only the file is asked, and otherwise
// the printer comes first. The choice is stored at the very end, so cancelling either dialog keeps
// the previous one.
bool ElegirImpresora(QWidget* owner, const QString& nombre) {
    if (ImpresoraDeArchivo()) return true;
    const QStringList sistema = QPrinterInfo::availablePrinterNames();
    if (sistema.isEmpty() && !MacroEnCurso().empty()) return ElegirPdfDeMacro(nombre);
    QString elegida = kImpresoraPdf;
    if (!sistema.isEmpty()) {
        const QString anterior = ElegidaActual();
        // Preselects the last choice, which can be "PDF", or the system's default the first time.
        TFormElegirImpresora dialogo(owner, sistema, anterior.isEmpty() ? QPrinterInfo::defaultPrinterName() : anterior);
        if (dialogo.exec() != QDialog::Accepted) return false;
        elegida = dialogo.Elegida();
    }
    QString archivo;
    if (elegida == kImpresoraPdf) {
        archivo = PedirArchivoPdf(owner, nombre);
        if (archivo.isEmpty()) return false;
    }
    QMutexLocker bloqueo(&Cerrojo());
    Estado().elegida = elegida;
    // Choosing a system printer keeps the last PDF path, which the next PDF print uses for its
    // proposal.
    if (!archivo.isEmpty()) Estado().pdf = archivo;
    return true;
}

QString ArchivoDestino() {
    // Worked out before locking, because PdfElegida may take the same mutex and would block for
    // good.
    const bool pdf = PdfElegida();
    QMutexLocker bloqueo(&Cerrojo());
    if (!Estado().impresion.isEmpty()) return Estado().impresion;
    // Can be empty for the PDF printer too, as long as no file has been named.
    return pdf ? Estado().pdf : QString();
}

// Empty whenever a file or the PDF printer is the destination. Both this and ArchivoDestino are
// empty when there are no system printers and no PDF has been named yet.
QString ImpresoraDestino() {
    if (ImpresoraDeArchivo() || PdfElegida()) return {};
    return ImpresoraSistema().printerName();
}

// The file wins when both are given. Gives null when both are empty or when the named printer is
// no longer installed, so callers must check.
std::unique_ptr<QPrinter> CrearImpresora(const QString& archivo, const QString& impresora) {
    if (!archivo.isEmpty()) return ImpresoraPdf(archivo);
    if (impresora.isEmpty()) return nullptr;
    const QPrinterInfo info = QPrinterInfo::printerInfo(impresora);
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> CrearImpresora() { return CrearImpresora(ArchivoDestino(), ImpresoraDestino()); }

// Unlike CrearImpresora this does not give null: page layout needs measures even when nothing has
// been chosen.
std::unique_ptr<QPrinter> CrearImpresoraMedidas() {
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    return impresora ? std::move(impresora) : ImpresoraPdf(QString());
}

QString NombreImpresora() {
    const QString archivo = ArchivoDestino();
    // A named PDF shows its path; "PDF" appears only before any file has been named. For a system
    // printer, "Laser on LPT1" reads "Laser en LPT1" after the replacement below.
    QString nombre = !archivo.isEmpty() ? archivo : PdfElegida() ? kImpresoraPdf : ImpresoraDestino();
    nombre.replace(QStringLiteral(" on "), QStringLiteral(" en "));
    return nombre;
}

QString NombreImpresoraPdf() { return kImpresoraPdf; }
