/*
 * Measures texts with the bold form of the grid's font and moves the grid's current cell to an
 * edge of the body on Ctrl with an arrow.
 */
#include "tables/ui/RejillaTablaQt.h"

#include <QKeyEvent>
#include <QString>

#include "model/ui/RejillaVirtual.h"

namespace {

QFont Negrita(QFont f) {
    f.setBold(true);
    return f;
}

}  // namespace

MedidorFuenteQt::MedidorFuenteQt(const QFont& fuente) : metricas_(Negrita(fuente)) {}

int MedidorFuenteQt::Ancho(std::string_view linea) const {
    return metricas_.horizontalAdvance(QString::fromUtf8(linea.data(), static_cast<qsizetype>(linea.size())));
}

bool MoverConControl(TRejillaVirtual& grid, const QKeyEvent& tecla) {
    if (!(tecla.modifiers() & Qt::ControlModifier)) return false;
    const int f = grid.FilaActual();
    const int c = grid.ColumnaActual();
    switch (tecla.key()) {
        // With 2 fixed columns and 10 in all, Left goes to column 2 and Right to column 9; the row
        // stays as it was.
        case Qt::Key_Left: grid.SetCeldaActual(f, grid.ColumnasFijas()); return true;
        case Qt::Key_Right: grid.SetCeldaActual(f, grid.Columnas() - 1); return true;
        case Qt::Key_Up: grid.SetCeldaActual(grid.FilasFijas(), c); return true;
        case Qt::Key_Down: grid.SetCeldaActual(grid.Filas() - 1, c); return true;
        default: return false;
    }
}
