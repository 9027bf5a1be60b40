#pragma once
// A table window's export by description file (Abrirmac): a child of the
// window that the macro interpreter finds, holding how to reach the grid.
#include <QObject>
#include <functional>
#include <string>

#include "output/RejillaTexto.h"

class QWidget;

class ExportadorDescripcionExcel : public QObject {
    Q_OBJECT
public:
    ExportadorDescripcionExcel(QWidget* ventana, std::function<const RejillaTexto&()> rejilla);
    // The whole grid into the workbook that the file names; false when
    // nothing was exported (the reason shown under the window's caption).
    bool Abrirmac(const std::string& fichero) const;

private:
    QWidget* ventana_;
    std::function<const RejillaTexto&()> rejilla_;
};
