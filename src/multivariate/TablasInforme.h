#pragma once
// The tables the correspondence analyses' reports cut from their result
// grids: the grid's first three (fixed) columns and n columns from desde,
// without its title row 0, so that the column titles of row 1 head them.
#include "output/RejillaTexto.h"

RejillaTexto ColumnasInforme(const RejillaTexto& g, int desde, int n);
