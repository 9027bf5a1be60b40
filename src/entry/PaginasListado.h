#pragma once
// How a listing of rows and columns is cut into printed pages: bands of rows
// that fit the page height under the repeated header row, times bands of
// columns that fit its width beside the repeated first column. Sizes are in
// the same unit (device pixels); a row or column wider than the page still
// gets a page of its own.
#include <vector>

struct TPaginaListado {
    int primeraFila;     // rows after the header row, inclusive
    int ultimaFila;
    int primeraColumna;  // columns after the first one, inclusive
    int ultimaColumna;
};

// anchos[0] is the repeated first column; filas counts the rows after the
// header. Pages go down each band of columns, then across.
std::vector<TPaginaListado> PaginarListado(const std::vector<int>& anchos, int altoFila, int filas, int anchoPagina,
                                           int altoPagina);
