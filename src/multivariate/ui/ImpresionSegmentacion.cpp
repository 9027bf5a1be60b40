/*
 * Prints segmentation text through a QTextDocument, and prints the code table or sends it to the
 * results through the shared grid and output code.
 */
#include "multivariate/ui/ImpresionSegmentacion.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

#include "multivariate/ResultadoArbolSeg.h"
#include "output/ui/ImpresoraQt.h"
#include "output/ui/ImprimirRejilla.h"
#include "shell/ShellServices.h"
#include "shell/Traduccion.h"
#include "stats/SalidaEstadisticos.h"

namespace {

std::string T(const char* texto) { return Traducir(texto); }

}  // namespace

bool ImprimirTextoSegmentacion(QWidget* owner, const std::vector<std::string>& lineas, const std::string& titulo) {
    if (!ElegirImpresora(owner)) return false;
    std::unique_ptr<QPrinter> impresora = CrearImpresora();
    if (!impresora) {
        MostrarError(T("No hay impresoras instaladas"), T("Impresora"));
        return false;
    }
    // The system print dialog is shown only for a real printer; another output format, such as
    // PDF, goes straight to printing.
    if (impresora->outputFormat() == QPrinter::NativeFormat) {
        QPrintDialog dialogo(impresora.get(), owner);
        if (dialogo.exec() != QDialog::Accepted) return false;
    }
    QString texto;
    // Each line gets its own line break, so an empty string prints as a blank line.
    for (const std::string& l : lineas) texto += QString::fromStdString(l) + QLatin1Char('\n');
    QTextDocument documento;
    documento.setPlainText(texto);
    documento.setMetaInformation(QTextDocument::DocumentTitle, QString::fromStdString(titulo));
    impresora->setDocName(QString::fromStdString(titulo));
    documento.print(impresora.get());
    return true;
}

bool ImprimirTablaCodigos(QWidget* owner, const RejillaTexto& tabla) {
    PeticionImpresion p;
    p.tituloTrabajo = p.titulo = p.subtitulo = T("Tabla de códigos");
    p.listas.iniciosGruposFila = FilasVariablesTabla(tabla);
    // The tags run parallel to the group starts: three variables give three starts and three tags
    // of -1.
    p.listas.tagsGruposFila.assign(p.listas.iniciosGruposFila.size(), -1);
    return ImprimirGrid(owner, tabla, p);
}

void EnviarTablaCodigos(const RejillaTexto& tabla) {
    SalidaResultados salida;
    // A named local, so it lasts until the function ends and is destroyed before salida, which it
    // refers to.
    const BloqueSalida bloque(salida, 1);
    salida.AgregarTabla(tabla, T("Tabla de códigos"), T("Tabla de códigos"), true);
    salida.NuevaPagina();
}
