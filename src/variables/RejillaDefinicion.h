#pragma once
// The editing of the definition grids of the variable dialogs, without their
// window: row 0 holds the titles, the rows below the definitions and one blank
// row always stays last, where a new definition is typed. Grids that number
// their rows keep the numbers in column 0, which is not edited. Columns are
// 0-based, rows too; a limit counts Windows-1252 characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/TextoRejilla.h"

// One piece of pasted text and the control character that ended it (0 at the end).
struct TrozoPegado {
    std::string texto;
    char separador = 0;
};
// Maximal runs of characters of code 32 or above; a run of control characters
// only separates them.
std::vector<TrozoPegado> TrozosPegado(std::string_view texto);

// The text cut to a number of characters; a limit of 0 or less keeps it whole.
std::string CortarTexto(const std::string& texto, int limite);

class TRejillaDefinicion {
public:
    // Whether the blank last row now holds a whole definition, so that it is
    // numbered and a new blank row follows.
    using FilaCompleta = std::function<bool(const TRejillaDefinicion& rejilla, int fila)>;

    // numerada: column 0 holds the row numbers. limites: the editor's limit of
    // each column. The grid starts with the titles and the blank row.
    TRejillaDefinicion(std::vector<std::string> titulos, bool numerada, std::vector<int> limites,
                       FilaCompleta completa);

    int Columnas() const { return celdas_.Columnas(); }
    int Filas() const { return celdas_.Filas(); }
    int UltimaFila() const { return Filas() - 1; }
    // The definition rows, 1 to UltimaFila() - 1.
    int NumDefiniciones() const { return Filas() - 2; }
    int PrimeraColumna() const { return numerada_ ? 1 : 0; }
    int UltimaColumna() const { return Columnas() - 1; }
    bool Numerada() const { return numerada_; }
    int Limite(int columna) const;
    bool Editable(int columna, int fila) const { return columna >= PrimeraColumna() && fila >= 1 && fila < Filas(); }

    const CeldasRejilla& Celdas() const { return celdas_; }
    const std::string& Celda(int columna, int fila) const { return celdas_.Celda(columna, fila); }
    // The cell trimmed of blanks at both ends.
    std::string CeldaRecortada(int columna, int fila) const;
    // Writes a cell without the rule of the last row (loading, dialog steps).
    void PonerCelda(int columna, int fila, std::string texto);

    // The definitions, one row of texts each from the first edited column on;
    // the blank row follows.
    void Cargar(const std::vector<std::vector<std::string>>& filas);

    int Columna() const { return columna_; }
    int Fila() const { return fila_; }
    void FijarActual(int columna, int fila);

    // Stores a text (cut to the column's limit), then applies the rule of the
    // last row. True when a row was appended.
    bool Guardar(int columna, int fila, const std::string& texto);
    // When the last row is complete (by the grid's rule, or completa when
    // given): numbers it and appends a blank row. True then.
    bool CompletarUltima(const FilaCompleta& completa = {});
    // The current cell moved by a step: past the last column to the first
    // edited column of the next row, before the first to the last column of
    // the row above; the row kept within 1 and the last row.
    void Mover(int pasoColumna, int pasoFila);

    // The cells of the selection, joined by TAB within a row, each row ended by CR LF.
    std::string CopiarBloque(const SeleccionRejilla& seleccion) const;
    // A paste led by the separators: from a single cell, TAB moves right and
    // CR or LF to the next row at the starting column, until the text ends,
    // the column passes the last or the row reaches the row count; over a
    // block, the pieces fill it row by row. Each piece is cut to limitesPegado
    // (or the column's limit) and a completed last row (by completa when
    // given) gets a blank row after it. The selection then shrinks to its
    // top-left cell, which becomes current.
    void PegarPorSeparadores(const std::string& texto, const SeleccionRejilla& seleccion,
                             const std::vector<int>& limitesPegado = {}, const FilaCompleta& completa = {});
    // A paste in reading order from the first edited column of the current
    // row: each piece goes to the current cell (cut to limitesPegado, or the
    // column's limit, after transformar when given), then to the next column
    // or the first of the next row (the last row stays); a completed last row
    // (by completa when given) is numbered, a blank row follows and becomes current.
    using TransformarPegado = std::function<std::string(int columna, int fila, const std::string& texto)>;
    void PegarSeguido(const std::string& texto, const std::vector<int>& limitesPegado = {},
                      const TransformarPegado& transformar = {}, const FilaCompleta& completa = {});

    // Removes rows arriba..abajo (a range reaching the blank row stops above
    // it), moves the rows below up, empties the last row and numbers again.
    // Answers the number of rows removed.
    int BorrarFilas(int arriba, int abajo);
    // Inserts a definition row before fila (cells from the first edited column).
    void InsertarFila(int fila, const std::vector<std::string>& textos);
    // Moves row desde to the place of row hasta, the rows between shifting by one.
    void MoverFila(int desde, int hasta);
    // Numbers the definition rows again (numbered grids).
    void Numerar();
    // The first definition row whose cell equals the text ignoring case, other than excepto; -1.
    int BuscarEnColumna(int columna, const std::string& texto, int excepto = -1) const;

private:
    void PonerDentro(int columna, int fila, const std::string& texto);

    CeldasRejilla celdas_;
    bool numerada_;
    std::vector<int> limites_;
    FilaCompleta completa_;
    int columna_ = 0;
    int fila_ = 1;
};

// The rules of the last row that most grids use.
TRejillaDefinicion::FilaCompleta FilaConColumnas(std::vector<int> columnas);
