#pragma once
// The work grid of a pair of a basic table as the chi-square test and the
// residuals lay it out, turned round against the printed table: one group
// of three grid columns (observed, expected, the figure of the cell) per
// row category and one grid row per column category, the categories being
// the codes with cases and then Ns/Nc; labels and totals in the two fixed
// rows and columns, N in cell (1, 1). Expected counts are not rounded;
// counts print with 0 decimals.
#include <functional>
#include <string>

#include "output/RejillaTexto.h"

class MatrizCruce;
class TTabBas;

struct CeldaCruce {
    int columna;  // the grid cell of the third figure
    int fila;
    double o;
    double e;
    double r;
    double c;
    double n;
    bool codigo;  // both categories are codes
};

// The grid of m (column variable a, row variable b, items by ItemsJhiFila /
// ItemsJhiColumna) with the corner text; tercera writes each cell's figure.
RejillaTexto RejillaCruce(const TTabBas& t, int a, int b, const MatrizCruce& m, const std::string& esquina,
                          const std::function<std::string(const CeldaCruce&)>& tercera);
