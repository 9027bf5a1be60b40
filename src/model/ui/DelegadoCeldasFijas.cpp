/*
 * Paints fixed cells itself and leaves the others to the base delegate.
 */
#include "model/ui/DelegadoCeldasFijas.h"

#include <QPainter>

#include "model/ui/MiscUi.h"

void TDelegadoCeldasFijas::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!grid_->EsFija(index.column(), index.row())) {
        TStringGridDelegate::paint(painter, option, index);
        return;
    }
    // DibujarTexto takes its background from the brush and its text colour from the pen; restoring
    // keeps these and the bold font out of the next cell.
    painter->save();
    QFont negrita = option.font;
    negrita.setBold(true);
    painter->setFont(negrita);
    painter->setBrush(grid_->FixedColor());
    painter->setPen(Qt::white);
    TMiscUi::DibujarTexto(grid_->Cells(index.column(), index.row()), *painter, false, 0, option.rect);
    painter->restore();
}
