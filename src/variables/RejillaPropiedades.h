#pragma once
// The assignment grid of the bulk property dialogs without its window: one
// row per (variable, property, value) or (variable, base), in-place editing
// with the column rules of each dialog, moving between cells, deleting,
// copying and pasting rows, and the numbered wildcards "%n" of the values.
#include <string>
#include <vector>

// Which dialog the grid serves.
enum class ClaseRejilla {
    Propiedades,  // "Asignación de Propiedades": Variable, Prop, value with wildcards
    Textos,       // "Textos de Variables": Variable, Prop ("Texto" or "Alias"), value
    Bases,        // the bases of variables: Variable, Base
};

inline constexpr const char* kBaseTotalRejilla = "BASE TOTAL";

// The wildcard table: rows of number and text; wildcard n is row n (from 1).
class TTablaComodines {
public:
    TTablaComodines() : filas_(1) {}
    int NumFilas() const { return static_cast<int>(filas_.size()); }
    std::string& Numero(int fila) { return filas_[static_cast<std::size_t>(fila)].numero; }
    const std::string& Numero(int fila) const { return filas_[static_cast<std::size_t>(fila)].numero; }
    std::string& Texto(int fila) { return filas_[static_cast<std::size_t>(fila)].texto; }
    const std::string& Texto(int fila) const { return filas_[static_cast<std::size_t>(fila)].texto; }
    // A click while the first row's text is empty numbers it "1".
    void Clic();
    // Enter in a text: a new last row numbered by its position; answers it.
    int NuevaFila();
    // A pair read from a settings text into the last row, then a new row.
    void AnadirLeida(const std::string& numero, const std::string& texto);
    // The text of wildcard n: "Texto" (the heading) for 0, empty for a row
    // that does not exist.
    std::string Comodin(int n) const;
    // One pass from left to right: "%" and a digit n give wildcard n; what is
    // put in is never read again; a "%" not followed by a digit stays.
    std::string Expandir(const std::string& texto) const;

private:
    struct Fila {
        std::string numero;
        std::string texto;
    };
    std::vector<Fila> filas_;
};

class TRejillaPropiedades {
public:
    explicit TRejillaPropiedades(ClaseRejilla clase);

    ClaseRejilla Clase() const { return clase_; }
    int NumColumnas() const { return clase_ == ClaseRejilla::Bases ? 2 : 3; }
    int NumFilas() const { return static_cast<int>(filas_.size()); }
    const std::string& Celda(int fila, int columna) const;
    void FijarCelda(int fila, int columna, const std::string& texto);
    // The current cell.
    int Fila() const { return fila_; }
    int Columna() const { return columna_; }
    void Situar(int fila, int columna);
    // Lengths of the in-place editor and of a pasted cell (0 = none).
    int LimiteEditor(int columna) const;
    int LimitePegado(int columna) const;
    // The heading of a column.
    const char* Cabecera(int columna) const;

    // The arrow button: each name into the single empty row, else a new row
    // at the end (the texts dialog sets the property "Texto").
    void AnadirVariables(const std::vector<std::string>& nombres);
    // The bases dialog: every (variable, base) pair from the last row on.
    void AnadirPares(const std::vector<std::string>& variables, const std::vector<std::string>& bases);

    // The editor's text stored by a key (Enter, an arrow); false when the
    // column refused it and the cell keeps its text (a base that does not exist).
    bool GuardarCelda(const std::string& texto);
    // The editor closed by losing the focus (Escape, the mouse): the cell
    // takes the text by its column's rule.
    void CerrarEditor(const std::string& texto);
    // The current cell moved; the column wraps into the row before or after,
    // the row stays within the grid.
    void MoverCelda(int columnas, int filas);

    // Rows desde..hasta removed; an emptied grid keeps one empty row.
    void BorrarFilas(int desde, int hasta);
    // The block as text: cells joined by TAB, every row followed by CR LF.
    std::string Copiar(int fila0, int columna0, int fila1, int columna1) const;
    // From the current cell (runs of printable characters; TAB one cell
    // right, a line end one row down) or into a selected block, row by row.
    void PegarDesdeCelda(const std::string& texto);
    void PegarEnSeleccion(const std::string& texto, int fila0, int columna0, int fila1, int columna1);

    // One empty row, the first column current.
    void Restablecer();
    // The rows without a variable removed (one empty row left when none remains).
    void QuitarFilasSinVariable();
    // The last row's cells filled from the values, then a new empty row.
    void AnadirFilaLeida(const std::vector<std::string>& celdas);

    // The wildcards of "Asignación de Propiedades".
    TTablaComodines Comodines;
    // The caption of the messages of the editing.
    std::string Titulo;

private:
    std::string TextoDeCierre(int columna, const std::string& texto) const;
    void AnadirFilaSiLlena();
    void AnadirFilaSiPegada();
    std::vector<std::string>& FilaVacia();

    ClaseRejilla clase_;
    std::vector<std::vector<std::string>> filas_;
    int fila_ = 0;
    int columna_ = 0;
};

// The text with its trailing blanks and control characters removed.
std::string SinFinales(std::string texto);
