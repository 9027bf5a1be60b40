/*
 * Turns a QTableWidget into a grid that paints its own cells: Qt's headers are hidden, and the
 * leading fixed rows and columns are ordinary items that the delegate paints differently. At each
 * paint the delegate asks the grid for text, colours and line flags, so the setters of those
 * values have only to store them and update the viewport. The Set methods for sizes also hold the
 * fixed counts within the table, so resizing should go through them and not through QTableWidget's
 * own calls.
 */
#include "model/ui/StringGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "model/ui/MiscUi.h"

TStringGrid::TStringGrid(QWidget* parent)
    : QTableWidget(parent), fixedColor_(Qt::lightGray), color_(Qt::white) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Widths and heights are the ones set, however small.
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new TStringGridDelegate(this));
    // The sizes come before the fixed counts because SetFixedCols and SetFixedRows clamp to the
    // present size; on the still empty table both would end at 0.
    SetColCount(5);
    SetRowCount(5);
    SetFixedCols(1);
    SetFixedRows(1);
}

void TStringGrid::SetColCount(int n) {
    setColumnCount(std::max(0, n));
    // Shrinking below the fixed columns lowers their count: with 3 fixed, SetColCount(2) leaves 2,
    // and growing again does not restore the third.
    fixedCols_ = std::min(fixedCols_, columnCount());
}

void TStringGrid::SetRowCount(int n) {
    setRowCount(std::max(0, n));
    fixedRows_ = std::min(fixedRows_, rowCount());
}

void TStringGrid::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, columnCount());
    viewport()->update();
}

void TStringGrid::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, rowCount());
    viewport()->update();
}

std::string TStringGrid::Cells(int columna, int fila) const {
    const QTableWidgetItem* it = item(fila, columna);
    return it ? it->text().toStdString() : std::string();
}

void TStringGrid::SetCells(int columna, int fila, const std::string& texto) {
    if (columna < 0 || columna >= columnCount() || fila < 0 || fila >= rowCount()) return;
    QTableWidgetItem* it = item(fila, columna);
    if (!it) {
        // Clearing a cell that has no item creates none, so blank cells cost nothing; one that has
        // an item keeps it with an empty text.
        if (texto.empty()) return;
        it = new QTableWidgetItem;
        setItem(fila, columna, it);
    }
    it->setText(QString::fromStdString(texto));
}

SeleccionRejilla TStringGrid::Selection() const {
    const QList<QTableWidgetSelectionRange> rangos = selectedRanges();
    if (rangos.isEmpty()) {
        // currentColumn() and currentRow() are -1 when no cell is current; max then gives the
        // first cell after the fixed ones.
        const int c = std::max(currentColumn(), fixedCols_);
        const int f = std::max(currentRow(), fixedRows_);
        return {c, f, c, f};
    }
    SeleccionRejilla s{rangos.front().leftColumn(), rangos.front().topRow(), rangos.front().rightColumn(),
                       rangos.front().bottomRow()};
    // The result spans ranges that lie apart, with the unselected cells between them: columns 1..2
    // and 4..5 give 1..5.
    for (const QTableWidgetSelectionRange& r : rangos) {
        s.izquierda = std::min(s.izquierda, r.leftColumn());
        s.arriba = std::min(s.arriba, r.topRow());
        s.derecha = std::max(s.derecha, r.rightColumn());
        s.abajo = std::max(s.abajo, r.bottomRow());
    }
    return s;
}

void TStringGrid::SetSelection(const SeleccionRejilla& s) {
    clearSelection();
    // Qt's range takes top, left, bottom, right, unlike the left, top, right, bottom order of
    // SeleccionRejilla.
    setRangeSelected(QTableWidgetSelectionRange(s.arriba, s.izquierda, s.abajo, s.derecha), true);
}

void TStringGrid::SetFixedColor(const QColor& c) {
    fixedColor_ = c;
    viewport()->update();
}

void TStringGrid::SetColor(const QColor& c) {
    color_ = c;
    viewport()->update();
}

void TStringGrid::SetLineas(const LineasRejilla& l) {
    lineas_ = l;
    viewport()->update();
}

CeldasRejilla TStringGrid::Celdas() const {
    CeldasRejilla celdas(columnCount(), rowCount());
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) celdas.PonerCelda(c, f, Cells(c, f));
    return celdas;
}

void TStringGrid::PonerCeldas(const CeldasRejilla& celdas) {
    // Rows must exist before the texts go in, because SetCells ignores a row outside the grid.
    SetRowCount(celdas.Filas());
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) SetCells(c, f, celdas.Celda(c, f));
}

TStringGridDelegate::TStringGridDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void TStringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    const int columna = index.column();
    const int fila = index.row();
    const bool fija = grid_->EsFija(columna, fila);
    // A fixed cell keeps its fixed colour even when the selection covers it.
    const bool seleccionada = !fija && (option.state & QStyle::State_Selected);
    const QPalette& paleta = option.palette;
    painter->save();
    painter->setFont(option.font);
    painter->setBrush(seleccionada ? paleta.highlight().color() : fija ? grid_->FixedColor() : grid_->Color());
    painter->setPen(seleccionada ? paleta.highlightedText().color() : paleta.text().color());
    TMiscUi::DibujarTexto(grid_->Cells(columna, fila), *painter, false, 0, option.rect);
    const LineasRejilla& l = grid_->Lineas();
    // Drawn after the text so that it cannot cover the lines. A cell draws just its bottom and
    // right edges, so neighbours do not double a line.
    painter->setPen(paleta.mid().color());
    const QRect& r = option.rect;
    if (fija ? l.horizontalesFijas : l.horizontales) painter->drawLine(r.bottomLeft(), r.bottomRight());
    if (fija ? l.verticalesFijas : l.verticales) painter->drawLine(r.topRight(), r.bottomRight());
    painter->restore();
}

void AjustarColumnasFijas(TStringGrid& g) {
    QFont negrita = g.font();
    negrita.setBold(true);
    const QFontMetrics metricas(negrita);
    for (int c = 0; c < g.ColCount(); ++c) {
        int ancho = 0;
        for (int f = 0; f < g.RowCount(); ++f) {
            if (!g.EsFija(c, f)) continue;
            for (const QString& linea : QString::fromStdString(g.Cells(c, f)).split(u'\r'))
                ancho = std::max(ancho, metricas.horizontalAdvance(linea));
        }
        // Columns are widened, never narrowed: a longest line of 60 pixels turns a width of 64
        // into 68 but leaves 70 alone.
        if (ancho > 0 && g.ColWidths(c) < ancho + 8) g.SetColWidths(c, ancho + 8);
    }
}
