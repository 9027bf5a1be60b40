// Saved Office documents open with the desktop's opener.
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include "output/office/OfficeComun.h"

namespace {

const bool kAbridorInstalado = [] {
    InstalarAbridorDocumentos([](const std::string& ruta) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(ruta)));
    });
    return true;
}();

}  // namespace
