#pragma once
// "Grid de información del mapa": the objects of a map layer, or chosen
// fields of a shapefile's table, under a header row and a number column
// drawn in white bold on the grid's fixed colour; "Copiar" puts the
// selected block's leftmost and rightmost columns on the clipboard and
// "Agrupar por columna" groups the rows by the texts of a column. Escape closes it.
#include "maps/RejillaInfoMapa.h"
#include "shell/ui/Dialogo.h"

class QPushButton;
class TStringGrid;

class TFormTGGISGrid : public TDialogo {
    Q_OBJECT
public:
    TFormTGGISGrid(QWidget* owner, CeldasRejilla celdas);

    void btnCopiarClick();
    void btnAgruparClick();

    TStringGrid* gridMap() const { return gridMap_; }
    const CeldasRejilla& Celdas() const { return celdas_; }

private:
    void Llenar();

    CeldasRejilla celdas_;
    TStringGrid* gridMap_;
};
