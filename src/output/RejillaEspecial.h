#pragma once
// A grid whose every cell has a text and attributes of its own: a colour, a
// font style and a justification, kept in step with the grid's size. Setting
// the row (column) count to the fixed count or less is ignored; cells that
// exist in both sizes keep their attributes, new ones take the defaults.
// Colours are the program's colour values (red in the low byte).
#include <cstdint>
#include <string>
#include <vector>

enum EstiloFuente : std::uint8_t { kEstiloNegrita = 1, kEstiloCursiva = 2, kEstiloSubrayado = 4, kEstiloTachado = 8 };
enum class TTextPos : std::uint8_t { tpLeft, tpCenter, tpRight };

class RejillaEspecial {
public:
    RejillaEspecial() = default;
    virtual ~RejillaEspecial() = default;

    int ColCount() const { return columnas_; }
    int RowCount() const { return filas_; }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return columnasFijas_; }
    int FixedRows() const { return filasFijas_; }
    void SetFixedCols(int n) { columnasFijas_ = n < 0 ? 0 : n; }
    void SetFixedRows(int n) { filasFijas_ = n < 0 ? 0 : n; }
    bool EsFija(int c, int f) const { return c < columnasFijas_ || f < filasFijas_; }

    // Empty, 0, no style or tpLeft outside the grid; writes outside it are ignored.
    const std::string& Cells(int c, int f) const;
    void SetCells(int c, int f, std::string texto);
    std::int32_t ColorCelda(int c, int f) const;
    void PonerColorCelda(int c, int f, std::int32_t color);
    std::uint8_t EstiloCelda(int c, int f) const;
    void PonerEstiloCelda(int c, int f, std::uint8_t estilo);
    TTextPos JustificacionCelda(int c, int f) const;
    void PonerJustificacionCelda(int c, int f, TTextPos j);
    // Every cell, and the cells added later (the justification only every cell).
    void SetColorTodo(std::int32_t color);
    void SetStyleAll(std::uint8_t estilo);
    void SetJustiAll(TTextPos j);

    // Column widths and row heights; DefaultColWidth and DefaultRowHeight where none was set.
    int DefaultColWidth = 64;
    int DefaultRowHeight = 24;
    int ColWidths(int c) const;
    void SetColWidths(int c, int ancho);
    int RowHeights(int f) const;
    void SetRowHeights(int f, int alto);

protected:
    // The size without the fixed-count rule, for copies.
    void Redimensionar(int columnas, int filas);
    bool Dentro(int c, int f) const { return c >= 0 && f >= 0 && c < columnas_ && f < filas_; }
    std::size_t Indice(int c, int f) const { return static_cast<std::size_t>(c) + static_cast<std::size_t>(columnas_) * f; }
    // Called after every change of size, with the old counts.
    virtual void Redimensionado(int, int) {}

private:
    int columnas_ = 0;
    int filas_ = 0;
    int columnasFijas_ = 0;
    int filasFijas_ = 0;
    std::vector<std::string> textos_;
    std::vector<std::int32_t> colores_;
    std::vector<std::uint8_t> estilos_;
    std::vector<TTextPos> justificaciones_;
    std::vector<int> anchos_;
    std::vector<int> altos_;
    std::int32_t colorTodo_ = 0;
    std::uint8_t estiloTodo_ = 0;
};
