#pragma once
// The grid of the user's starting centres of a k-means run, without its
// window: row 0 the columns' names, column 0 the centre numbers 1..K, cell
// (j, c) the value of column j in centre c, "0" to begin with. The editor's
// moves wrap from the last column to the first of the next row and back;
// a copy is the selected rows' values, tab-separated, each line ended by CR
// LF; a paste replaces a selection of several rows, inserts the clipboard's
// lines at the current row (fields beyond the grid's columns dropped) and
// keeps K centre rows, a row left short getting "0" in its empty cells.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/TextoRejilla.h"

CeldasRejilla RejillaCentros(const std::vector<std::string>& columnas, int K);

struct CeldaCentros {
    int columna = 1;
    int fila = 1;
};
// The cell of a move by (dx, dy) in a grid of p value columns and K rows.
CeldaCentros MoverCeldaCentros(CeldaCentros actual, int dx, int dy, int p, int K);

// Rows arriba..abajo (from 1).
std::string CopiarCentros(const CeldasRejilla& celdas, int arriba, int abajo);

struct PegadoCentros {
    CeldasRejilla celdas{};
    bool recortado = false;  // the first line had more fields than the grid has columns
};
// None when the text holds no line.
std::optional<PegadoCentros> PegarCentros(const CeldasRejilla& celdas, std::string_view texto, int fila, int arriba,
                                          int abajo);

// The values, K rows of p texts.
std::vector<std::vector<std::string>> TextosCentros(const CeldasRejilla& celdas);
