#pragma once
// The block matrix of a sub-file: a grid of text cells whose cell (0,1) names
// the identifier variable, row 1 the block headers, column 0 the row
// variables and the other cells the source variables of each block; one block
// mark and one filter condition per column; the extents C (last block column)
// and R (last used row); placing chosen variables as blocks, down a column or
// across a row; deleting cells, rows and columns; numbering the headers.
#include <string>
#include <vector>

class TMatrizBloques {
public:
    static constexpr int kColumnasIniciales = 7;
    static constexpr int kFilasIniciales = 8;

    TMatrizBloques() { Reiniciar(); }

    // 7 x 8 empty cells, cleared marks and filters, extents 0, cursor (1,2).
    void Reiniciar();

    int NumColumnas() const { return columnas_; }
    int NumFilas() const { return filas_; }
    // Empty out of range.
    const std::string& Celda(int c, int r) const;
    // Grows the grid when the cell lies beyond it.
    void PonerCelda(int c, int r, const std::string& texto);
    // Keeps the cells that stay inside; marks and filters follow the columns.
    void Redimensionar(int columnas, int filas);

    bool Marca(int c) const;
    void PonerMarca(int c, bool marca);
    const std::string& Filtro(int c) const;
    void PonerFiltro(int c, const std::string& filtro);
    const std::vector<std::string>& Filtros() const { return filtros_; }

    int UltimaColumna() const { return c_; }
    int UltimaFila() const { return r_; }
    bool HayMatriz() const { return c_ >= 1 || r_ >= 1; }
    // Columns without a variable cell lose mark, filter and header; C is the
    // last column holding a variable cell, R the last row holding any cell.
    void RecalcularLimites();

    // The cursor (column, row).
    int X = 1;
    int Y = 2;

    // What a placement needs besides the names: the identifier word and the
    // free "ITEM" name of the current study.
    struct Nombres {
        std::string identificador;
        std::string item;
    };
    // Places nombres[desde..hasta] at the cursor, the derived texts taken from
    // all the names; does nothing outside columns >= 1 and rows >= 2.
    void ColocarBloque(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                       bool horizontal, const Nombres& textos);
    // Empties the variable cells of the rectangle, clipped to rows 2..R and
    // columns 1..C, and recomputes the extents.
    void EliminarCeldas(int c0, int r0, int c1, int r1);
    // The rows (columns) below (right of) the range move up (left) over it;
    // columns carry their marks and filters.
    void BorrarFilas(int r0, int r1);
    void BorrarColumnas(int c0, int c1);
    // Each non-empty header becomes its column number.
    void Numerar();

private:
    std::size_t Indice(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columnas_) + static_cast<std::size_t>(c);
    }
    bool ColumnaConVariables(int c) const;
    void ColocarVertical(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                         const Nombres& textos);
    void ColocarHorizontal(const std::vector<std::string>& nombres, std::size_t desde, std::size_t hasta,
                           const Nombres& textos);

    int columnas_ = 0;
    int filas_ = 0;
    std::vector<std::string> celdas_;
    std::vector<bool> marcas_;
    std::vector<std::string> filtros_;
    int c_ = 0;
    int r_ = 0;
};

// The longest start (end) that all the names share, compared without regard
// to case, as it stands in the first name (in each name's end).
std::string InicioComun(const std::vector<std::string>& nombres);
std::string FinalComun(const std::vector<std::string>& nombres);
