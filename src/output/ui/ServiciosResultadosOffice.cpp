// What the Office results ask of the interface: the clipboard for a column's texts.
#include <QApplication>
#include <QClipboard>
#include <QString>

#include "output/office/FormatoResultadosOffice.h"

namespace {

const bool kServiciosInstalados = [] {
    TextoAlPortapapeles().Instalar([](const std::string& texto) {
        QClipboard* portapapeles = QApplication::clipboard();
        if (!portapapeles) return false;
        portapapeles->setText(QString::fromStdString(texto));
        return true;
    });
    return true;
}();

}  // namespace
