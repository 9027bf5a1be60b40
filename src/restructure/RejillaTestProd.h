#pragma once
// The expression grid of the product-test sub-file without its window: ten
// columns under a title row, a blank row always last, and what the dialog's
// buttons and double-clicks do to it: text appended to the current cell, the
// row commands (duplicate, insert, delete, copy, cut, paste) and the rows
// built from a variable: binarised codes, comparisons with the product
// variable and the product pairs.
#include <array>
#include <string>
#include <vector>

#include "variables/RejillaDefinicion.h"

inline constexpr int kColumnasTestProd = 10;
inline constexpr int kLargoCeldaTestProd = 1024;

// One row's cells in column order.
using TFilaTestProd = std::array<std::string, kColumnasTestProd>;

enum ColumnaTestProd : int {
    kTpDestino = 0,
    kTpTipo,
    kTpValor,
    kTpCondicion,
    kTpCopiar,
    kTpPeso,
    kTpMultiple,
    kTpBinarizar,
    kTpComparacion,
    kTpProducto,
};

inline constexpr const char* kMarcaProducto = "PROD";

bool FilaVaciaTestProd(const TFilaTestProd& fila);

// The rows a product variable selection hands back: one condition and one
// value per row, with its "Copia" or "Peso" choice.
struct TFilasProducto {
    std::vector<std::string> condiciones{};
    std::vector<std::string> valores{};
    bool copia = false;
    bool peso = false;
};

class TRejillaTestProd {
public:
    TRejillaTestProd();

    TRejillaDefinicion& Rejilla() { return rejilla_; }
    const TRejillaDefinicion& Rejilla() const { return rejilla_; }

    // Every row but the blank last one.
    std::vector<TFilaTestProd> Filas() const;
    void Cargar(const std::vector<TFilaTestProd>& filas);
    // One blank row, the cursor in its first column.
    void Restablecer();

    // Appends to the current cell outside the type column; false (nothing
    // added) there or past 1024 characters.
    bool Anadir(const std::string& texto);
    // The calculator's captions go only into the value column and those right of it.
    bool AnadirCalculadora(const std::string& texto);
    void BorrarCaracter();
    // A variable double-clicked in the destination, copy, weight or any
    // other column but the type and the built ones (multiple, binarised,
    // compared, product).
    void PonerVariable(const std::string& nombre, const std::string& tipo);
    // The "Multiple" column: the variable whose value travels with its separator replaced.
    void PonerMultiple(const std::string& nombre, bool esVariable);
    // Two rows per code ("(" definition ")"): 1 where the variable holds it, 0 where not.
    void Binarizar(const std::string& nombre, const std::vector<std::string>& codigos);
    // 1 where the variable equals the product variable, -1 where it differs.
    void Comparar(const std::string& nombre, const std::string& producto);
    void AnadirProducto(const TFilasProducto& filas);

    // The last filled row copied below it; nothing with one data row.
    void Duplicar();
    void Insertar();
    // The cursor's row removed unless it is the blank last one; false then.
    bool Borrar();
    void Copiar(int arriba, int abajo);
    void Cortar(int arriba, int abajo);
    // The copied rows inserted at the cursor.
    void Pegar();
    const std::vector<TFilaTestProd>& Portapapeles() const { return portapapeles_; }

private:
    TFilaTestProd Fila(int fila) const;
    void PonerFila(int fila, const TFilaTestProd& celdas);
    // Rows placed from the cursor: into the blank row it stands on, else
    // inserted before its row; the cursor then on the blank last row.
    void ColocarFilas(const std::vector<TFilaTestProd>& filas);
    void Completar();

    TRejillaDefinicion rejilla_;
    std::vector<TFilaTestProd> portapapeles_{};
};
