// What the Office results ask of the interface: the substitute of a font that
// is not installed, and the clipboard for a column's texts.
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include "output/ResultadosOffice.h"
#include "output/office/FormatoResultadosOffice.h"

namespace {

const bool kServiciosInstalados = [] {
    SustitutoFuente().Instalar([](const std::string& nombre) -> std::string {
        const QString familia = QString::fromStdString(nombre);
        if (QFontDatabase::hasFamily(familia)) return {};
        return QFontInfo(QFont(familia)).family().toStdString();
    });
    TextoAlPortapapeles().Instalar([](const std::string& texto) {
        QClipboard* portapapeles = QApplication::clipboard();
        if (!portapapeles) return false;
        portapapeles->setText(QString::fromStdString(texto));
        return true;
    });
    return true;
}();

}  // namespace
