#include "output/ui/ImpresoraQt.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr int kResolucionArchivo = 300;

QMutex& Cerrojo() {
    static QMutex cerrojo;
    return cerrojo;
}

QString& Archivo() {
    static QString archivo;
    return archivo;
}

}  // namespace

void FijarArchivoImpresion(const QString& pdf) {
    QMutexLocker bloqueo(&Cerrojo());
    Archivo() = pdf;
}

QString ArchivoImpresion() {
    QMutexLocker bloqueo(&Cerrojo());
    return Archivo();
}

bool ImpresoraDeArchivo() { return !ArchivoImpresion().isEmpty(); }

bool HayImpresoras() { return ImpresoraDeArchivo() || !QPrinterInfo::availablePrinterNames().isEmpty(); }

std::unique_ptr<QPrinter> CrearImpresora(const QString& archivo) {
    if (!archivo.isEmpty()) {
        auto impresora = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        impresora->setOutputFormat(QPrinter::PdfFormat);
        impresora->setResolution(kResolucionArchivo);
        impresora->setOutputFileName(archivo);
        return impresora;
    }
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

std::unique_ptr<QPrinter> CrearImpresora() { return CrearImpresora(ArchivoImpresion()); }

QString NombreImpresora() {
    QString nombre = ImpresoraDeArchivo() ? ArchivoImpresion() : QPrinterInfo::defaultPrinterName();
    nombre.replace(QStringLiteral(" on "), QStringLiteral(" en "));
    return nombre;
}
