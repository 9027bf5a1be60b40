#pragma once
// The text work behind the string grids of the dialogs and result windows:
// splitting clipboard texts, pasting lines as rows, deleting rows, cell line
// breaks and format prefixes, the wrap of the row titles, the clipboard text of
// a selection and where a cell text is drawn. Cell lines are separated by CR;
// an LF, alone or after the CR, ends a line just the same.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Lines ended by CR or LF; one more CR or LF right after belongs to the same end
// (CR LF, LF CR, CR CR, LF LF). A last line without its end is not added.
std::vector<std::string> PartirLineas(std::string_view texto);
// Tabs before the first line end, plus one when the last field is not empty.
int ContarCamposTab(std::string_view texto);
// False when either list is missing or the counts differ.
bool ListasIguales(const std::vector<std::string>* a, const std::vector<std::string>* b, bool mayusculas);
// The code in the tens and dozens layouts of the text export; empty for a text
// that is not an integer of 0 or more.
std::string CodigoEnDecenas(std::string_view texto);
std::string CodigoEnDocenas(std::string_view texto);

// The cells of a string grid: Filas() rows of `columnas` texts each.
class CeldasRejilla {
public:
    CeldasRejilla() = default;
    CeldasRejilla(int columnas, int filas);
    int Columnas() const { return columnas_; }
    int Filas() const { return static_cast<int>(filas_.size()); }
    // Grows with empty rows or drops the last ones.
    void PonerFilas(int filas);
    // Empty outside the grid; writing outside it is ignored.
    const std::string& Celda(int columna, int fila) const;
    void PonerCelda(int columna, int fila, std::string texto);
    void VaciarFila(int fila, int desdeColumna = 0);
    // Row destino takes the texts of row origen from the column on.
    void CopiarFila(int origen, int destino, int desdeColumna);

private:
    bool Dentro(int columna, int fila) const;
    int columnas_ = 0;
    std::vector<std::vector<std::string>> filas_;
};

// Pastes lines of tab-separated fields as rows at fila, in a grid with a title
// row 0 and an empty last row; with saltarPrimera column 0 holds the row numbers.
void InsertarFilasRejilla(CeldasRejilla& celdas, bool saltarPrimera, const std::vector<std::string>& lineas,
                          int fila);
// Deletes rows arriba..abajo of such a grid; the empty last row stays.
void BorrarFilasSeleccionadas(CeldasRejilla& celdas, int arriba, int abajo);

// The lines of a cell text: split at CR, LF or CR LF.
std::vector<std::string> LineasCelda(std::string_view texto);
// A copied cell: without its style prefix (model/CeldaTabla.h), at most 1000
// characters, each line break as a blank.
std::string TextoCeldaCopiada(std::string_view texto);
// Every "^" as a line break (CR).
std::string CircunflejosASaltos(std::string_view texto);
// Each line longer than `ancho` characters is cut at its last blank within the
// first `ancho` (the blank dropped), or after `ancho` characters with a "-".
std::string PartirTextoEnLineas(std::string_view texto, int ancho);

// A selection of cells, inclusive.
struct SeleccionRejilla {
    int izquierda = 0;
    int arriba = 0;
    int derecha = -1;
    int abajo = -1;
};

using FuncionCelda = std::function<std::string(int columna, int fila)>;
// Header rows 0..filasCabecera-1, then the selected rows; each row the first
// columnasFijas cells, then the selected columns, tab-separated and ended by
// CR LF. trasFila runs after each selected row.
std::string TextoSeleccionRejilla(const FuncionCelda& celda, const SeleccionRejilla& seleccion, int columnasFijas,
                                  int filasCabecera, const std::function<void()>& trasFila);

// Cell rectangle with exclusive right and bottom edges.
struct RectanguloCelda {
    int izquierda = 0;
    int arriba = 0;
    int derecha = 0;
    int abajo = 0;
};

struct PosicionTexto {
    int x = 0;
    int y = 0;
    int alineacion = 0;  // 0 left, 1 centred, 2 right; the one actually used
};

// Where a text block (widest line `ancho`, `lineas` lines of `altoLinea` pixels)
// starts in the cell. A block wider than the cell is left-aligned.
PosicionTexto PosicionTextoCelda(const RectanguloCelda& r, int ancho, int altoLinea, int lineas, int alineacion);
