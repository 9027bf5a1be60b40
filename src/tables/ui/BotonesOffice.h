#pragma once
// The table windows' "Pasar a Excel", "Pasar a Word" and "Pasar a PowerPoint"
// buttons: each sends the grid's selected block, with the fixed rows and
// columns and without the cells' style prefixes.
#include <functional>

#include "output/RejillaTexto.h"
#include "shell/ui/ComandosVentanaResultado.h"

class QPushButton;
class QWidget;
class TRejillaVirtual;

// Makes the three buttons (children of padre), hands each to anadir in
// order, and wires them to send rejilla() at the selection of grid(), which
// a window with pages answers with its active page's. The window also gets
// its export by description file (ExportadorDescripcionExcel) over rejilla().
void BotonesOffice(QWidget* padre, const std::function<void(QPushButton*)>& anadir,
                   std::function<const TRejillaVirtual*()> grid, std::function<const RejillaTexto&()> rejilla);
void BotonesOffice(QWidget* padre, const std::function<void(QPushButton*)>& anadir, const TRejillaVirtual* grid,
                   std::function<const RejillaTexto&()> rejilla);

// The main window's commands of a table window that copies, selects all and
// queues for the Office export; and whether a command is one of those exports.
ComandosVentana ComandosCopiaYOffice();
bool EsExportacionOffice(ComandoVentana comando);
