#pragma once
// A grid of texts addressed by (column, row) with fixed leading rows and
// columns, as the code, value and range dialogs and the result windows use it.
// Fixed cells take the fixed colour; the lines of data and fixed cells are
// shown or hidden apart. Cell texts are UTF-8 with CR between lines.
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <string>

#include "model/TextoRejilla.h"

struct LineasRejilla {
    bool horizontales = true;
    bool verticales = true;
    bool horizontalesFijas = true;
    bool verticalesFijas = true;
};

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount(); }
    void SetColCount(int n);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int n);
    int FixedCols() const { return fixedCols_; }
    void SetFixedCols(int n);
    int FixedRows() const { return fixedRows_; }
    void SetFixedRows(int n);
    bool EsFija(int columna, int fila) const { return columna < fixedCols_ || fila < fixedRows_; }

    // Empty outside the grid; writing outside it is ignored.
    std::string Cells(int columna, int fila) const;
    void SetCells(int columna, int fila, const std::string& texto);
    int ColWidths(int columna) const { return columnWidth(columna); }
    void SetColWidths(int columna, int ancho) { setColumnWidth(columna, ancho); }
    int RowHeights(int fila) const { return rowHeight(fila); }
    void SetRowHeights(int fila, int alto) { setRowHeight(fila, alto); }

    // The bounding rectangle of the selected cells, else the current cell.
    SeleccionRejilla Selection() const;
    void SetSelection(const SeleccionRejilla& s);

    QColor FixedColor() const { return fixedColor_; }
    void SetFixedColor(const QColor& c);
    QColor Color() const { return color_; }
    void SetColor(const QColor& c);
    const LineasRejilla& Lineas() const { return lineas_; }
    void SetLineas(const LineasRejilla& l);

    // Every cell text at once (the row operations of the dialogs work on these).
    CeldasRejilla Celdas() const;
    // Takes the row count and every text; the column count stays.
    void PonerCeldas(const CeldasRejilla& celdas);

private:
    int fixedCols_ = 0;
    int fixedRows_ = 0;
    QColor fixedColor_;
    QColor color_;
    LineasRejilla lineas_;
};

// Widens the columns whose fixed cells' bold text does not fit.
void AjustarColumnasFijas(TStringGrid& grid);

// Draws each cell as the grid's own: its colour, its text and the grid lines.
class TStringGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TStringGridDelegate(TStringGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TStringGrid* grid_;
};
