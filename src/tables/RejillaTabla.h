#pragma once
// A built table grid: the styled cell texts (see model/CeldaTabla.h) with
// the grid's fixed rows and columns, and the layout lists that printing,
// preview, the results and the exports read: where blocks start, where their
// bases, blank rows, second-text rows and page breaks fall. Each build makes
// them afresh from the table and the window's view.
#include <string>
#include <vector>

#include "output/ImpresionRejillas.h"
#include "output/RejillaTexto.h"

struct DisposicionTabla {
    std::vector<int> FilGrupoCab;     // the code-group header rows
    std::vector<int> FilBlanco;       // empty rows before blocks
    std::vector<int> FilTexto2;       // rows of second texts (row 0 always)
    std::vector<int> FilSaltoPagina;  // rows that start a page
    std::vector<int> ColSaltoPagina;
    std::vector<int> FilBase;         // per row block: its base's row, or -1
    std::vector<int> FilIniBloque;    // first row of each row block
    std::vector<int> ColIniBloque;    // first column of each column block
    std::vector<std::string> TitulosBloqueCol;
    std::vector<std::string> TitulosBloqueFil;
    std::vector<int> TipoBloqueFil;   // -1 base block, 0 variable block

    // The eight lists in the order printing takes them.
    ListasImpresion Listas() const;
};

struct RejillaTabla {
    RejillaTexto rejilla;
    DisposicionTabla disposicion;
    int ColumnasLetra = 0;  // columns counted for the letters
    int FilasLetra = 0;
};

// One line per row, cells joined by "|", each cell's CR written "\r": the
// golden form of the tests.
std::string VolcadoRejilla(const RejillaTexto& rejilla);

class MedidorTexto;
// The width of every column and the height of every row from the lines of
// their texts (without prefixes), as every table window fits its grid.
void MedirRejilla(RejillaTexto& rejilla, const MedidorTexto& medidor, int tamFuente);

// A grid written cell by cell, growing as cells are written.
class LienzoRejilla {
public:
    void Poner(int columna, int fila, std::string texto);
    const std::string& Texto(int columna, int fila) const;
    int Columnas() const { return columnas_; }
    int Filas() const { return static_cast<int>(filas_.size()); }
    // Makes the grid at least so wide and so tall.
    void Ampliar(int columnas, int filas);
    // The grid of columnas x filas (larger or smaller than what was written).
    RejillaTexto Rejilla(int columnas, int filas, int columnasFijas, int filasFijas);

private:
    std::vector<std::vector<std::string>> filas_;
    int columnas_ = 0;
};
