#pragma once
// The editable text grids of the calculation-centre dialogs: the cells
// outside the fixed rows and columns are edited where they stand.
class TStringGrid;

void EditarCeldasLibres(TStringGrid& rejilla);
