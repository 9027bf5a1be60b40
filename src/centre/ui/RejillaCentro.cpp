/*
 * Sets a grid's edit triggers and makes its fixed cells read-only, leaving the flags of the others
 * alone.
 */
#include "centre/ui/RejillaCentro.h"

#include "model/ui/StringGrid.h"

void EditarCeldasLibres(TStringGrid& g) {
    g.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                      QAbstractItemView::AnyKeyPressed);
    for (int f = 0; f < g.RowCount(); ++f)
        for (int c = 0; c < g.ColCount(); ++c) {
            if (!g.EsFija(c, f)) continue;
            // Flags belong to an item, so a fixed cell without one first gets empty text.
            if (g.item(f, c) == nullptr) g.SetCells(c, f, "");
            if (QTableWidgetItem* celda = g.item(f, c)) celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
        }
}
