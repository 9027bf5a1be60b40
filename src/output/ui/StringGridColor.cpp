/*
 * Keeps per-cell colours, styles and justifications beside a string grid and paints the cells from
 * them. The setters change the attributes and ask for a repaint, and the delegate reads them back
 * as it paints each cell. Whenever the grid's size changes, Ajustar must run after it so that the
 * attributes cover the same cells.
 */
#include "output/ui/StringGridColor.h"

#include <QPainter>

#include "output/Lienzo.h"
#include "output/RejillaEspecial.h"

void AtributosRejilla::Ajustar(const TStringGrid& g) {
    // The fixed counts go to zero before resizing and are set again afterwards, so the new size is
    // never combined with the old fixed counts.
    SetFixedCols(0);
    SetFixedRows(0);
    Redimensionar(g.ColCount(), g.RowCount());
    SetFixedCols(g.FixedCols());
    SetFixedRows(g.FixedRows());
}

TStringGridColor::TStringGridColor(QWidget* parent) : TStringGrid(parent) {
    atributos_.Ajustar(*this);
    // Qt doesn't take ownership of a delegate set on a view; this one is freed because its
    // constructor makes the grid its parent.
    setItemDelegate(new TDelegadoColor(this, false));
}

void TStringGridColor::SetRowCount(int n) {
    if (n <= FixedRows()) return;
    // The grid is resized first, because Ajustar reads the counts from it.
    TStringGrid::SetRowCount(n);
    atributos_.Ajustar(*this);
}

void TStringGridColor::SetColCount(int n) {
    if (n <= FixedCols()) return;
    TStringGrid::SetColCount(n);
    atributos_.Ajustar(*this);
}

void TStringGridColor::PonerColorCelda(int c, int f, std::int32_t color) {
    atributos_.PonerColorCelda(c, f, color);
    // The attributes live outside the table's model, so the view gets no notice of the change and
    // has to be told to repaint.
    viewport()->update();
}

void TStringGridColor::SetColorTodo(std::int32_t color) {
    atributos_.SetColorTodo(color);
    viewport()->update();
}

TStringSpecial::TStringSpecial(QWidget* parent) : TStringGridColor(parent) {
    // Replaces the delegate set by the base constructor with one that also applies style and
    // justification.
    setItemDelegate(new TDelegadoColor(this, true));
}

void TStringSpecial::PonerEstiloCelda(int c, int f, std::uint8_t estilo) {
    atributos_.PonerEstiloCelda(c, f, estilo);
    viewport()->update();
}

void TStringSpecial::PonerJustificacionCelda(int c, int f, TTextPos j) {
    atributos_.PonerJustificacionCelda(c, f, j);
    viewport()->update();
}

void TStringSpecial::SetStyleAll(std::uint8_t estilo) {
    atributos_.SetStyleAll(estilo);
    viewport()->update();
}

void TStringSpecial::SetJustiAll(TTextPos j) {
    atributos_.SetJustiAll(j);
    viewport()->update();
}

TDelegadoColor::TDelegadoColor(TStringGridColor* grid, bool especial)
    : QStyledItemDelegate(grid), grid_(grid), especial_(especial) {}

void TDelegadoColor::paint(QPainter* pintor, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const {
    // Without default drawing, neither the colours nor the styles kept here are applied by this
    // delegate.
    if (!grid_->DefaultDrawing) {
        QStyledItemDelegate::paint(pintor, opcion, indice);
        return;
    }
    const int c = indice.column();
    const int f = indice.row();
    const bool fija = grid_->EsFija(c, f);
    const bool seleccionada = opcion.state.testFlag(QStyle::State_Selected);
    const bool actual = opcion.state.testFlag(QStyle::State_HasFocus);
    pintor->save();
    // The background of a fixed cell wins over selection, and selection over the grid's own
    // colour.
    pintor->fillRect(opcion.rect, fija ? grid_->FixedColor() : seleccionada ? opcion.palette.highlight().color()
                                                                             : grid_->Color());
    QFont fuente = opcion.font;
    int alineacion = Qt::AlignLeft;
    if (especial_) {
        const std::uint8_t estilo = grid_->Atributos().EstiloCelda(c, f);
        // The style bits overwrite the option's font entirely, so in this mode a fixed cell is
        // bold only if its style says so.
        fuente.setBold(estilo & kEstiloNegrita);
        fuente.setItalic(estilo & kEstiloCursiva);
        fuente.setUnderline(estilo & kEstiloSubrayado);
        fuente.setStrikeOut(estilo & kEstiloTachado);
        const TTextPos j = grid_->Atributos().JustificacionCelda(c, f);
        alineacion = j == TTextPos::tpCenter ? Qt::AlignHCenter : j == TTextPos::tpRight ? Qt::AlignRight : Qt::AlignLeft;
    } else {
        fuente.setBold(fija);
    }
    pintor->setFont(fuente);
    // The current cell keeps its own text colour even when selected, as do fixed cells.
    pintor->setPen(seleccionada && !actual && !fija ? QColor(Qt::white)
                                                    : QColor::fromRgb(ColorRgb(grid_->ColorCelda(c, f))));
    // The text is inset on the left, top and right but not at the bottom: a 100 x 20 cell leaves
    // 96 x 18.
    const QRect r = opcion.rect.adjusted(2, 2, -2, 0);
    pintor->drawText(r, alineacion | Qt::AlignTop, QString::fromStdString(grid_->Cells(c, f)));
    pintor->restore();
}
