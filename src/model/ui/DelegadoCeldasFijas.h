#pragma once
// A string grid's fixed cells in white bold over the fixed colour (several
// lines at carriage returns, centred in height); the other cells as any grid's.
#include "model/ui/StringGrid.h"

class TDelegadoCeldasFijas : public TStringGridDelegate {
public:
    explicit TDelegadoCeldasFijas(TStringGrid* grid) : TStringGridDelegate(grid), grid_(grid) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    TStringGrid* grid_;
};
