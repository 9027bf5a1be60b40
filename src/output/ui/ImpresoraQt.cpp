#include "output/ui/ImpresoraQt.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPrinter>
#include <QPrinterInfo>

#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"

namespace {

constexpr int kResolucionArchivo = 300;
const QString kImpresoraPdf = QStringLiteral("PDF");

QMutex& Cerrojo() {
    static QMutex cerrojo;
    return cerrojo;
}

// The print file set, and the file of the PDF printer named last.
struct Archivos {
    QString impresion;
    QString pdf;
};

Archivos& Estado() {
    static Archivos archivos;
    return archivos;
}

bool HayImpresoraSistema() { return !QPrinterInfo::defaultPrinter().isNull(); }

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

bool ElegirImpresora(QWidget* owner) {
    if (HayImpresoras()) return true;
    QString anterior;
    {
        QMutexLocker bloqueo(&Cerrojo());
        anterior = Estado().pdf;
    }
    const QString archivo = PedirFichero(owner, ModoFichero::Guardar, Tr(QStringLiteral("Imprimir")) + QStringLiteral(" - ") + kImpresoraPdf,
                                         anterior, QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
    if (archivo.isEmpty()) return false;
    QMutexLocker bloqueo(&Cerrojo());
    Estado().pdf = archivo;
    return true;
}

QString ArchivoDestino() {
    QMutexLocker bloqueo(&Cerrojo());
    if (!Estado().impresion.isEmpty()) return Estado().impresion;
    return HayImpresoraSistema() ? QString() : Estado().pdf;
}

std::unique_ptr<QPrinter> CrearImpresora(const QString& archivo) {
    if (!archivo.isEmpty()) return ImpresoraPdf(archivo);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> CrearImpresora() { return CrearImpresora(ArchivoDestino()); }

std::unique_ptr<QPrinter> CrearImpresoraMedidas() {
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    return impresora ? std::move(impresora) : ImpresoraPdf(QString());
}

QString NombreImpresora() {
    const QString archivo = ArchivoDestino();
    QString nombre = !archivo.isEmpty()       ? archivo
                     : HayImpresoraSistema() ? QPrinterInfo::defaultPrinterName()
                                             : kImpresoraPdf;
    nombre.replace(QStringLiteral(" on "), QStringLiteral(" en "));
    return nombre;
}
