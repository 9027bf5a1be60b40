/*
 * Checks the vector and matrix storage classes: bounds, zeroed storage, resizing, refused sizes
 * and ownership of the vectors held in cells. Failures come in two kinds: an access outside the
 * limits raises an exception with a fixed message, while a size that cannot be given returns false
 * or a null pointer, or leaves an empty object. Matrices sit on a flat block, so many tests
 * compare a column and row with the flat position, row * columns + column. The helper Mensaje
 * turns a raised exception into its text so that tables of cases can compare it.
 */
#include "study/Memoria.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// The four texts are compared in full, so they tell apart reading from writing and a bad vector
// position from a bad matrix cell.
const std::string kLeerVector = "Intentando leer fuera del límite del vector";
const std::string kEscribirVector = "Intentando escribir fuera del límite del vector";
const std::string kLeerMatriz = "Intentando leer fuera del límite de la matriz";
const std::string kEscribirMatriz = "Intentando escribir fuera del límite de la matriz";

// Far beyond the int range, and as doubles it would need 8 TiB. The shift must be done in 64 bits,
// because 1 << 40 overflows an int.
constexpr std::int64_t k2a40 = std::int64_t{1} << 40;

// The message of the eMemException the call raises; empty when none.
std::string Mensaje(const std::function<void()>& llamada)
{
    // Catches this one exception type. Anything else escapes and makes the test fail instead of
    // passing for a bounds message.
    try {
        llamada();
    } catch (const eMemException& e) {
        return e.what();
    }
    return {};
}

// The calls capture the test's objects by reference, so those objects must outlive the table. An
// empty mensaje means that the call must not raise.
struct CasoLimite {
    const char* nombre;
    std::function<void()> llamada;
    std::string mensaje;
};

TEST(MemoriaTest, BoundsRaiseTheirMessage)
{
    TMemInteger enteros(4);
    TMemDouble reales(4);
    // A negative size leaves a vector without a block, and reading it must raise the ordinary
    // bounds message.
    TMemDouble vacio(-1);
    TMatDouble mat(3, 2);
    TMatInteger cuentas(3, 2);
    TMatByte bytes(3, 2);
    // In a 3 x 2 matrix, column 4 of row 0 is flat position 4 and column -1 of row 1 is position
    // 2. Both lie inside the 6 cells, so column and row must be checked separately and not just
    // the flat position.
    const std::vector<CasoLimite> casos = {
        {"integer read past end", [&] { enteros.Leer(4); }, kLeerVector},
        {"integer read negative", [&] { enteros.Leer(-1); }, kLeerVector},
        {"integer write past end", [&] { enteros.Escribir(4, 1); }, kEscribirVector},
        {"double read past end", [&] { reales.Leer(4); }, kLeerVector},
        {"double write past end", [&] { reales.Escribir(4, 1.0); }, kEscribirVector},
        {"double write negative", [&] { reales.Escribir(-1, 1.0); }, kEscribirVector},
        {"double add past end", [&] { reales.Sumar(4, 1.0); }, kEscribirVector},
        {"read of a vector without block", [&] { vacio.Leer(0); }, kLeerVector},
        {"matrix read column past end", [&] { mat.Leer(3, 0); }, kLeerMatriz},
        {"matrix read negative row", [&] { mat.Leer(0, -1); }, kLeerMatriz},
        {"matrix read row past end", [&] { mat.Leer(0, 2); }, kLeerMatriz},
        {"matrix read column that wraps to the next row", [&] { mat.Leer(4, 0); }, kLeerMatriz},
        {"matrix write column past end", [&] { mat.Escribir(3, 0, 1.0); }, kEscribirMatriz},
        {"matrix write negative column", [&] { mat.Escribir(-1, 1, 1.0); }, kEscribirMatriz},
        {"matrix add outside", [&] { mat.Sumar(0, 2, 1.0); }, kEscribirMatriz},
        {"integer matrix read outside", [&] { cuentas.Leer(3, 1); }, kLeerMatriz},
        {"integer matrix write outside", [&] { cuentas.Escribir(0, 2, 1); }, kEscribirMatriz},
        {"integer matrix increment outside", [&] { cuentas.Incrementar(3, 0); }, kEscribirMatriz},
        {"byte matrix read outside", [&] { bytes.Leer(0, 2); }, kLeerMatriz},
        {"byte matrix write outside", [&] { bytes.Escribir(3, 1, 1); }, kEscribirMatriz},
        {"matrix read inside", [&] { mat.Leer(2, 1); }, ""},
        {"vector write inside", [&] { reales.Escribir(3, 1.0); }, ""},
    };
    for (const CasoLimite& caso : casos) EXPECT_EQ(Mensaje(caso.llamada), caso.mensaje) << caso.nombre;
}

// Both failing cells, (3, 0) and (-1, 1), map to flat positions 3 and 2 inside the block, so a
// write made before the check would show up here.
TEST(MemoriaTest, FailedAccessLeavesElementsUntouched)
{
    TMatDouble mat(3, 2);
    Mensaje([&] { mat.Escribir(3, 0, 7.0); });
    Mensaje([&] { mat.Sumar(-1, 1, 7.0); });
    for (int i = 0; i < mat.Tamano(); ++i) EXPECT_EQ(mat.Datos()[i], 0.0) << i;
}

TEST(MemoriaTest, MatrixCellsAreColumnFirst)
{
    TMatInteger mat(3, 2);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) mat.Escribir(c, r, 10 * c + r);
    // The column varies fastest: cell (1, 1) lies at 1 * 3 + 1 = 4 and holds 11.
    const std::vector<std::int32_t> esperado = {0, 10, 20, 1, 11, 21};
    ASSERT_EQ(mat.Tamano(), 6);
    EXPECT_EQ(std::vector<std::int32_t>(mat.Datos(), mat.Datos() + 6), esperado);

    TMatDouble reales(3, 2);
    // Flat position 5 is 1 * 3 + 2, which is column 2 of row 1.
    reales.Datos()[5] = 2.5;
    EXPECT_EQ(reales.Leer(2, 1), 2.5);
}

TEST(MemoriaTest, NewStorageReadsZero)
{
    TMatDouble mat(4, 3);
    // Starts at -1 so that the checks prove Dimensiones wrote both values.
    int columnas = -1;
    int filas = -1;
    mat.Dimensiones(columnas, filas);
    EXPECT_EQ(columnas, 4);
    EXPECT_EQ(filas, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(mat.Leer(c, r), 0.0);
    TMemInteger vector(5);
    ASSERT_TRUE(vector.Reservar(7));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(vector.Leer(i), 0);
}

TEST(MemoriaTest, SumsAccumulate)
{
    TMatDouble mat(2, 2);
    mat.Sumar(1, 1, 1.5);
    mat.Sumar(1, 1, 2.0);
    EXPECT_EQ(mat.Leer(1, 1), 3.5);
    TMatInteger cuentas(2, 2);
    cuentas.Incrementar(0, 1);
    cuentas.Incrementar(0, 1);
    EXPECT_EQ(cuentas.Leer(0, 1), 2);
    cuentas.Escribir(1, 0, INT32_MAX);
    // Incrementing the largest value wraps round to the smallest and raises nothing.
    cuentas.Incrementar(1, 0);
    EXPECT_EQ(cuentas.Leer(1, 0), INT32_MIN);
}

struct CasoImposible {
    const char* nombre;
    std::int64_t columnas;
    std::int64_t filas;
};

TEST(MemoriaTest, ImpossibleSizesLeaveEmptyObjects)
{
    // A wrapped 64-bit product would hide two of these: 2^40 * 2^40 wraps to 0, which looks like a
    // valid empty matrix, and the square of the largest int64 wraps to 1. In the second case both
    // sides fit an int and just the product is too large. In the third the product is 0 but the
    // rows do not fit.
    const std::vector<CasoImposible> casos = {
        {"2^40 x 2^40", k2a40, k2a40},
        {"2^20 x 2^20", std::int64_t{1} << 20, std::int64_t{1} << 20},
        {"no columns, 2^40 rows", 0, k2a40},
        {"negative columns", -1, 5},
        {"negative rows", 5, -3},
        {"largest int64", INT64_MAX, INT64_MAX},
    };
    for (const CasoImposible& caso : casos) {
        TMatDouble mat(caso.columnas, caso.filas);
        int columnas = -1;
        int filas = -1;
        mat.Dimensiones(columnas, filas);
        EXPECT_FALSE(mat.Valido()) << caso.nombre;
        EXPECT_EQ(mat.Tamano(), 0) << caso.nombre;
        EXPECT_EQ(columnas, 0) << caso.nombre;
        EXPECT_EQ(filas, 0) << caso.nombre;
        // With both dimensions at 0 even cell (0, 0) is outside, so a refused matrix cannot be
        // read by accident.
        EXPECT_EQ(Mensaje([&] { mat.Leer(0, 0); }), kLeerMatriz) << caso.nombre;
        TMatMemDouble vectores(caso.columnas, caso.filas);
        EXPECT_FALSE(vectores.Valido()) << caso.nombre;
    }
    for (std::int64_t n : {std::int64_t{-1}, k2a40, INT64_MAX}) {
        TMemDouble vector(n);
        EXPECT_FALSE(vector.Valido()) << n;
        EXPECT_EQ(vector.Tamano(), 0) << n;
    }
}

// Zero elements is a valid size, unlike -1: nothing can be read, but the vector can still grow.
TEST(MemoriaTest, EmptySizeIsValid)
{
    TMemDouble vector(0);
    EXPECT_TRUE(vector.Valido());
    EXPECT_EQ(vector.Tamano(), 0);
    EXPECT_EQ(Mensaje([&] { vector.Leer(0); }), kLeerVector);
    EXPECT_TRUE(vector.Redimensionar(2));
    EXPECT_EQ(vector.Tamano(), 2);
}

TEST(MemoriaTest, VectorResizeKeepsContents)
{
    TMemDouble vector(3);
    for (int i = 0; i < 3; ++i) vector.Escribir(i, i + 1.0);
    ASSERT_TRUE(vector.Redimensionar(5));
    EXPECT_EQ(vector.Tamano(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vector.Leer(i), i + 1.0);
    ASSERT_TRUE(vector.Redimensionar(2));
    EXPECT_EQ(vector.Tamano(), 2);
    EXPECT_EQ(vector.Leer(1), 2.0);
    EXPECT_EQ(Mensaje([&] { vector.Leer(2); }), kLeerVector);

    // A refused resize keeps the old block, so the vector is still valid with its 2 elements.
    EXPECT_FALSE(vector.Redimensionar(k2a40));
    EXPECT_TRUE(vector.Valido());
    EXPECT_EQ(vector.Tamano(), 2);

    vector.LiberarBloque();
    EXPECT_FALSE(vector.Valido());
    // Once the block is released, resizing does not bring it back. This differs from a vector of
    // size 0, which can grow.
    EXPECT_FALSE(vector.Redimensionar(4));
    EXPECT_EQ(vector.Tamano(), 0);
}

TEST(MemoriaTest, ReserveReplacesTheBlock)
{
    TMemInteger vector(2);
    vector.Escribir(1, 9);
    ASSERT_TRUE(vector.Reservar(3));
    // Reservar starts a new zeroed block, so the 9 is lost, whereas Redimensionar keeps contents.
    EXPECT_EQ(vector.Leer(1), 0);
    // A failed Reservar leaves no block at all, while a failed Redimensionar keeps the old one.
    EXPECT_FALSE(vector.Reservar(-1));
    EXPECT_FALSE(vector.Valido());
    EXPECT_EQ(vector.Tamano(), 0);
}

// Resizing keeps flat positions, not cells. With 2 columns, position 3 is cell (1, 1), and with 3
// columns it is (0, 1), so a caller that changes the number of columns must not expect values to
// stay in their cells.
TEST(MemoriaTest, MatrixResizeKeepsTheFlatOrder)
{
    TMatInteger mat(2, 3);
    for (int i = 0; i < 6; ++i) mat.Datos()[i] = 100 + i;
    ASSERT_TRUE(mat.Redimensionar(3, 3));
    int columnas = 0;
    int filas = 0;
    mat.Dimensiones(columnas, filas);
    EXPECT_EQ(columnas, 3);
    EXPECT_EQ(filas, 3);
    EXPECT_EQ(mat.Tamano(), 9);
    EXPECT_EQ(mat.Leer(0, 1), 103);  // the old cell (1, 1)
    // Position 5 is now 1 * 3 + 2, and it was cell (1, 2) before.
    EXPECT_EQ(mat.Leer(2, 1), 105);
    EXPECT_NO_THROW(mat.Escribir(2, 2, 1));
}

// A matrix gives up its dimensions when a resize fails, unlike a vector, which keeps its size.
TEST(MemoriaTest, FailedMatrixResizeLeavesNoShape)
{
    TMatDouble mat(2, 3);
    EXPECT_FALSE(mat.Redimensionar(k2a40, 2));
    EXPECT_EQ(mat.Columnas(), 0);
    EXPECT_EQ(mat.Filas(), 0);
    EXPECT_EQ(Mensaje([&] { mat.Leer(0, 0); }), kLeerMatriz);
}

TEST(MemoriaTest, FlatChangesKeepTheShapeConsistent)
{
    TMatDouble mat(3, 2);
    // Works through the base class on purpose: a resize that knows nothing of columns and rows
    // must still update the matrix shape.
    TMemDouble& plano = mat;
    ASSERT_TRUE(plano.Redimensionar(2));
    // Two elements no longer fill 3 x 2, so the shape goes to 0. Otherwise cell (2, 1), position
    // 5, would be written past the block.
    EXPECT_EQ(mat.Columnas(), 0);
    EXPECT_EQ(Mensaje([&] { mat.Escribir(2, 1, 1.0); }), kEscribirMatriz);

    TMatDouble otra(3, 2);
    otra.Escribir(1, 1, 4.0);
    // Six elements is exactly 3 * 2, so the shape stays, but the contents are zero again.
    ASSERT_TRUE(otra.Reservar(6));
    EXPECT_EQ(otra.Columnas(), 3);
    EXPECT_EQ(otra.Leer(1, 1), 0.0);
    otra.LiberarBloque();
    EXPECT_EQ(otra.Columnas(), 0);
    EXPECT_EQ(otra.Filas(), 0);
    EXPECT_EQ(Mensaje([&] { otra.Leer(0, 0); }), kLeerMatriz);
}

TEST(MemoriaTest, UncheckedBytes)
{
    TMemInteger vector(2);
    vector.Escribir(1, 0x01020304);
    // Element 1 occupies bytes 4 to 7. Byte 4 is its lowest on a little-endian machine, which
    // these expected values assume, and byte 7 its highest.
    EXPECT_EQ(vector.LeerByte(4), 0x04);
    vector.EscribirByte(7, 0x7F);
    EXPECT_EQ(vector.Leer(1), 0x7F020304);
}

TEST(MemoriaTest, VectorMatrixCells)
{
    TMatMemDouble mat(2, 3);
    EXPECT_EQ(mat.Vector(1, 2), nullptr);
    // The size comes first, then column and row. The cell owns the new vector, and the returned
    // pointer gives access to it without handing over ownership.
    TMemDouble* v = mat.CrearVector(4, 1, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(mat.Vector(1, 2), v);
    mat.Escribir(1, 2, 1.5, 3);
    mat.Sumar(1, 2, 2.0, 3);
    EXPECT_EQ(mat.Leer(1, 2, 3), 3.5);
    EXPECT_EQ(mat.Leer(1, 2, 0), 0.0);

    // A bad position inside an existing vector gives the vector message. A cell outside the
    // matrix, or one with no vector, gives the matrix message.
    EXPECT_EQ(Mensaje([&] { mat.Leer(1, 2, 4); }), kLeerVector);
    EXPECT_EQ(Mensaje([&] { mat.Escribir(1, 2, 1.0, -1); }), kEscribirVector);
    EXPECT_EQ(Mensaje([&] { mat.Leer(0, 0, 0); }), kLeerMatriz);  // empty cell
    EXPECT_EQ(Mensaje([&] { mat.Sumar(2, 0, 1.0, 0); }), kEscribirMatriz);
    EXPECT_EQ(Mensaje([&] { mat.CrearVector(1, 0, 3); }), kEscribirMatriz);

    // The refused creation must not drop the vector that was already in the cell.
    EXPECT_EQ(mat.CrearVector(-1, 1, 2), nullptr);
    EXPECT_EQ(mat.Vector(1, 2), v);  // untouched

    // FijarVector hands back the previous owner, so the vector survives the emptying of its cell
    // and can move to (0, 0) with its contents. Ignoring the result would free it.
    std::unique_ptr<TMemDouble> anterior = mat.FijarVector(1, 2, nullptr);
    EXPECT_EQ(anterior.get(), v);
    EXPECT_EQ(mat.Vector(1, 2), nullptr);
    mat.FijarVector(0, 0, std::move(anterior));
    EXPECT_EQ(mat.Leer(0, 0, 3), 3.5);
}

TEST(MemoriaTest, VectorMatrixFreesOnlyPresentCells)
{
    TMatMemDouble mat(3, 3);
    ASSERT_NE(mat.CrearVector(2, 0, 0), nullptr);
    ASSERT_NE(mat.CrearVector(2, 2, 1), nullptr);
    ASSERT_NE(mat.CrearVector(3, 2, 1), nullptr);  // replaces, freeing the first
    mat.LiberarCelda(0, 0);
    EXPECT_EQ(mat.Vector(0, 0), nullptr);
    // The second vector created in this cell has 3 elements, against 2 in the one it replaced.
    EXPECT_EQ(mat.Vector(2, 1)->Tamano(), 3);
    mat.LiberarCeldas();
    EXPECT_FALSE(mat.Valido());
    EXPECT_EQ(mat.Columnas(), 0);
    // A second release finds no cells left and must do nothing.
    mat.LiberarCeldas();
}

TEST(MemoriaTest, VectorListCells)
{
    TMatLisMemDouble mat(2, 2);
    EXPECT_EQ(mat.Lista(1, 0), nullptr);
    TMemDouble* primero = mat.AnadirVector(3, 1, 0);
    TMemDouble* segundo = mat.AnadirVector(2, 1, 0);
    ASSERT_NE(primero, nullptr);
    ASSERT_NE(segundo, nullptr);
    ASSERT_NE(mat.Lista(1, 0), nullptr);
    EXPECT_EQ(mat.Lista(1, 0)->size(), 2u);
    // After column, row and value come the position in the vector and then the vector's place in
    // the list, so this writes element 1 of the second vector.
    mat.Escribir(1, 0, 7.0, 1, 1);
    mat.Sumar(1, 0, 1.0, 1, 1);
    EXPECT_EQ(segundo->Leer(1), 8.0);
    EXPECT_EQ(mat.Leer(1, 0, 1, 1), 8.0);
    EXPECT_EQ(mat.Leer(1, 0, 1, 0), 0.0);

    // A wrong place in the list counts as a missing cell and gives the matrix message, while a
    // wrong position in an existing vector gives the vector message.
    EXPECT_EQ(Mensaje([&] { mat.Leer(1, 0, 0, 2); }), kLeerMatriz);
    EXPECT_EQ(Mensaje([&] { mat.Escribir(1, 0, 1.0, 0, -1); }), kEscribirMatriz);
    EXPECT_EQ(Mensaje([&] { mat.Leer(1, 0, 2, 1); }), kLeerVector);
    EXPECT_EQ(Mensaje([&] { mat.Leer(0, 0, 0, 0); }), kLeerMatriz);  // empty cell
    EXPECT_EQ(Mensaje([&] { mat.Leer(0, 2, 0, 0); }), kLeerMatriz);

    // A failed addition leaves no trace: an empty cell gets no list, and an existing list keeps
    // its two vectors.
    EXPECT_EQ(mat.AnadirVector(k2a40, 0, 1), nullptr);
    EXPECT_EQ(mat.Lista(0, 1), nullptr);
    EXPECT_EQ(mat.AnadirVector(k2a40, 1, 0), nullptr);
    EXPECT_EQ(mat.Lista(1, 0)->size(), 2u);
}

TEST(MemoriaTest, PointerVectorResizeNullsNewElements)
{
    TMemPointer<TMemDouble> punteros(2);
    punteros.FijarElemento(0, std::make_unique<TMemDouble>(1));
    punteros.FijarElemento(1, std::make_unique<TMemDouble>(1));
    ASSERT_TRUE(punteros.Redimensionar(1));  // frees element 1
    // Growing again must give null at position 1, not the pointer freed by the shrink.
    ASSERT_TRUE(punteros.Redimensionar(4));
    EXPECT_NE(punteros.Elemento(0), nullptr);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(punteros.Elemento(i), nullptr) << i;
    // Reservar starts over, so the element kept through both resizes is gone too.
    ASSERT_TRUE(punteros.Reservar(2));
    EXPECT_EQ(punteros.Elemento(0), nullptr);
}

}  // namespace
