#pragma once
// How a grid's texts stand in a sheet, typed as Excel types the texts written
// into its cells: counts, means and percentages become numbers with the
// number format their text shows, significance letters go to a column of
// their own beside their figure, and a row of figures takes one sheet row
// per line of its cells (a weighted and an unweighted base, a count and its
// percentage); a row of labels keeps its lines in one wrapped cell.
#include <string>
#include <string_view>
#include <vector>

#include "output/RejillaTexto.h"

// A figure read from a text: its value (a percentage as a fraction), the
// Excel number format its text shows ("0", "0.00", "0.0%"; "" for General)
// and the letters that followed it.
struct CifraTexto {
    double valor = 0;
    std::string formato;
    std::string letras;
};
// A number with at most one decimal separator ("." or the one given), an
// optional exponent, then optionally "%" and significance letters; false for
// any other text.
bool LeerCifra(std::string_view texto, char decimal, CifraTexto& cifra);

// One cell of the sheet block; rows and columns from 0 at the block's corner.
struct CeldaBloque {
    int fila = 0;
    int columna = 0;
    std::string texto;
    bool esNumero = false;
    double numero = 0;
    std::string formato;
    bool fija = false;  // in a fixed row or column of the grid
    int filaRejilla = 0;
    int columnaRejilla = 0;
};

struct BloqueHoja {
    int filas = 0;
    int columnas = 0;
    int filasFijas = 0;    // the sheet rows of the grid's fixed rows
    int columnasFijas = 0; // the sheet columns of the grid's fixed columns
    std::vector<CeldaBloque> celdas;
    std::vector<double> altos;       // each sheet row's height in points; 0 the default
    std::vector<double> anchos;      // each sheet column's width in characters; 0 the default
    std::vector<bool> columnasLetras;  // the sheet columns that hold letters
    std::vector<int> filaDe;     // each grid row's first sheet row
    std::vector<int> columnaDe;  // each grid column's sheet column
};

struct OpcionesBloque {
    char decimal = '.';        // the regional decimal separator
    bool unaLinea = false;     // "ReempSalto": a label's lines joined by blanks
    bool decimalEnTodas = false;  // read in the header rows too (the results' cells)
};

// The grid's cell texts hold no style prefix; lines are separated by CR or LF.
BloqueHoja RejillaEnHoja(const RejillaTexto& rejilla, const OpcionesBloque& opciones);
