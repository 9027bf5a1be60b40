/*
 * Serves a RejillaTexto to a view: the grid is replaced whole or cell by cell, and data() reads
 * each cell's style prefix anew on every request. The model takes row before column, the grid
 * inside takes column before row, so each call between them swaps the two.
 */
#include "tables/ui/ModeloTabla.h"

#include "model/CeldaTabla.h"

// The low byte is red, then green, then blue: 255 gives pure red and 0xFF0000 pure blue. Callers
// leave out negative values, which mean no colour.
QColor ColorDeCelda(int valor) { return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF); }

void ModeloTabla::FijarRejilla(RejillaTexto rejilla) {
    beginResetModel();
    rejilla_ = std::move(rejilla);
    endResetModel();
}

void ModeloTabla::PonerCelda(int fila, int columna, std::string texto) {
    rejilla_.PonerCelda(columna, fila, std::move(texto));
    // Announces the content alone; column widths and row heights stay as they were.
    emit dataChanged(index(fila, columna), index(fila, columna));
}

int ModeloTabla::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rejilla_.Filas(); }

int ModeloTabla::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rejilla_.Columnas(); }

QString ModeloTabla::Contenido(int fila, int columna) const {
    const std::string_view contenido = ContenidoCelda(rejilla_.Celda(columna, fila));
    if (vaciarMarcas_ && (contenido == "%" || contenido == "±")) return {};
    // The first body row keeps its "%" and the ones below lose it: with 2 fixed rows, row 2 shows
    // it and row 3 does not.
    if (contenido == "%" && columna >= rejilla_.columnasFijas && fila > rejilla_.filasFijas) return {};
    return QString::fromUtf8(contenido.data(), static_cast<qsizetype>(contenido.size()));
}

QVariant ModeloTabla::data(const QModelIndex& indice, int rol) const {
    if (!indice.isValid()) return {};
    const std::string& texto = rejilla_.Celda(indice.column(), indice.row());
    if (rol == Qt::DisplayRole || rol == Qt::EditRole) return Contenido(indice.row(), indice.column());
    // An empty cell has no prefix to read, so the view's defaults apply.
    if (texto.empty()) return {};
    const EstiloCelda e = LeerEstiloCelda(texto);
    switch (rol) {
        case Qt::TextAlignmentRole:
            if (e.alineacion == AlineacionCelda::Centro) return static_cast<int>(Qt::AlignHCenter);
            return static_cast<int>(e.alineacion == AlineacionCelda::Derecha ? Qt::AlignRight : Qt::AlignLeft);
        case Qt::FontRole: {
            QFont f = fuente_;
            f.setBold(e.negrita);
            f.setItalic(e.cursiva);
            return f;
        }
        case Qt::ForegroundRole:
            if (e.colorTexto >= 0) return ColorDeCelda(e.colorTexto);
            return {};
        case Qt::BackgroundRole:
            // The cell's own background wins over the fixed colour.
            if (e.colorFondo >= 0) return ColorDeCelda(e.colorFondo);
            if (e.fondoFijo && colorFijo_.isValid()) return colorFijo_;
            return {};
        default: return {};
    }
}
