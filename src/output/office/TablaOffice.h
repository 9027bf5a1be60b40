#pragma once
// Grids laid out as Word and PowerPoint tables within a width: text widths
// in points, each column as wide as its contents (never narrower than its
// longest word), headings over the columns of their banner block, and a grid
// too wide for the width cut at its banner blocks with the fixed columns
// repeated. Widths come from the advance widths of a wide sans-serif
// (DejaVu Sans Bold), so the font that stands in for the study's takes no
// more room than it is given.
#include <string>
#include <string_view>
#include <vector>

#include "output/RejillaTexto.h"

// The width of the text's widest line, and of its widest blank-separated
// word, in points at the font size.
double AnchoLineasOffice(std::string_view texto, double tam);
double AnchoPalabraOffice(std::string_view texto, double tam);
// The lines the text takes wrapped at its blanks within the width.
int LineasAjustadasOffice(std::string_view texto, double ancho, double tam);

// A heading spanning columns of a fixed row: from its grid column, over n.
struct TramoCabecera {
    int fila = 0;
    int columna = 0;
    int columnas = 1;
};
// The fixed rows above the last one: a heading followed by empty cells
// stands over them (outside the fixed columns), up to the next heading.
std::vector<TramoCabecera> TramosCabecera(const RejillaTexto& rejilla, const std::vector<int>& columnas);

struct OpcionesTablaOffice {
    double ancho = 0;        // points the table may take
    double margen = 0;       // points a cell's text keeps from each side
    double tam = 9;          // the font size in points
    double tamMinimo = 9;    // down to which the size may go before the grid is cut
    int maxColumnas = 0;     // columns a table may hold, fixed ones included; 0 any
    // A fixed column's lines are read as one (Word writes them so).
    bool fijasEnUnaLinea = false;
};

struct PiezaTablaOffice {
    std::vector<int> columnas;  // grid columns: the fixed ones, then the piece's
    std::vector<double> anchos; // points, one per column
};
struct TablaOffice {
    double tam = 9;
    std::vector<PiezaTablaOffice> piezas;
};
// The largest size down to tamMinimo at which the whole grid fits the width
// in one table (within maxColumnas); else the grid cut at that size into
// pieces that fit, each piece ending where a banner block ends when it can.
TablaOffice DisponerTablaOffice(const RejillaTexto& rejilla, const OpcionesTablaOffice& opciones);
