/*
 * Runs up to three questions in a row and gathers the answers in a DestinoAscii: the file, then
 * whether to append if it exists, then a separator if its name ends in ".inf". Nothing is written
 * to disk here; the caller does that with the result.
 */
#include "tables/ui/DialogoGuardarAscii.h"

#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>

#include "shell/ShellServices.h"
#include "shell/ui/DialogoFichero.h"
#include "shell/ui/Traductor.h"
#include "tables/ExportarTexto.h"

bool PedirGuardarAscii(QWidget* padre, const std::string& propuesto, DestinoAscii& destino) {
    const QString filtro = Tr(QStringLiteral("Fichero ASCII (*.txt)")) + QStringLiteral(";;") +
                           Tr(QStringLiteral("Archivo de texto (*.dat)")) + QStringLiteral(";;") +
                           Tr(QStringLiteral("Archivo de texto para Ovidan (*.inf)")) + QStringLiteral(";;") +
                           Tr(QStringLiteral("Todos los archivos (*.*)"));
    const QString fichero = PedirFichero(padre, ModoFichero::Guardar, Tr(QStringLiteral("Guardar ASCII")),
                                         QDir::currentPath() + QLatin1Char('/') + QString::fromStdString(propuesto),
                                         filtro, "txt");
    if (fichero.isEmpty()) return false;
    // Resetting only after the cancel check leaves the caller's structure untouched on cancel, and
    // drops an old separator when the structure is reused.
    destino = DestinoAscii{};
    destino.fichero = fichero.toStdString();
    // The question appears only for an existing file, and an answer other than yes leaves anadir
    // false.
    destino.anadir =
        QFileInfo::exists(fichero) &&
        Preguntar("El fichero ya existe \n¿Desea añadir los datos al fichero existente?", "Añadir") == kRespuestaSi;
    if (SinExtension(destino.fichero) + ".inf" == destino.fichero) {
        bool aceptado = false;
        const QString s = QInputDialog::getText(padre, Tr(QStringLiteral("Caracter de separación")),
                                                Tr(QStringLiteral("Caracter")), QLineEdit::Normal,
                                                QStringLiteral(";"), &aceptado);
        // Cancelling this prompt or leaving it empty keeps ";" and still returns true, since the
        // file was already chosen.
        if (aceptado && !s.isEmpty()) destino.separador = s.toStdString();
    }
    return true;
}
