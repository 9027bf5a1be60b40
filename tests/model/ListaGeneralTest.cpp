#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "model/ListaGeneral.h"
#include "model/SpecialValues.h"
#include "platform/ByteStream.h"

namespace {

TEST(ListaGeneralTest, SortedIndexHoldsEntriesInValueOrder) {
    TListaDobles lista;
    for (double v : {5.0, 3.0, 9.0, 7.0}) {
        lista.Anadir(v);
    }
    ASSERT_EQ(lista.Cuenta(), 4);
    std::vector<int> orden;
    for (int i = 0; i < lista.Cuenta(); ++i) {
        orden.push_back(lista.EntradaEnPosicion(i));
    }
    EXPECT_EQ(orden, (std::vector<int>{1, 0, 3, 2}));
}

TEST(ListaGeneralTest, DoublesWithinToleranceShareAnEntry) {
    TListaDobles lista;
    EXPECT_EQ(lista.Anadir(1.0), 0);
    EXPECT_EQ(lista.Anadir(1.0000001), 0);
    EXPECT_EQ(lista.Cuenta(), 1);
    EXPECT_DOUBLE_EQ(lista.Valor(0), 1.0);
    EXPECT_EQ(lista.Anadir(1.000002), 1);
}

TEST(ListaGeneralTest, SearchAnswersInsertionPosition) {
    TListaEnteros lista;
    for (std::int32_t v : {10, 20, 30}) {
        lista.Anadir(v);
    }
    struct Caso {
        std::int32_t valor;
        int posicion;
        bool encontrado;
    };
    for (const Caso& c : {Caso{5, 0, false}, Caso{10, 0, true}, Caso{25, 2, false}, Caso{30, 2, true},
                          Caso{31, 3, false}}) {
        bool encontrado = false;
        EXPECT_EQ(lista.Buscar(c.valor, encontrado), c.posicion) << c.valor;
        EXPECT_EQ(encontrado, c.encontrado) << c.valor;
    }
}

template <typename T>
class ColumnaTest : public ::testing::Test {};
using TiposColumna = ::testing::Types<double, std::int32_t>;
TYPED_TEST_SUITE(ColumnaTest, TiposColumna);

TYPED_TEST(ColumnaTest, SwitchesToFullStorageAtThe255thDistinctValue) {
    TColumnaDatos<TypeParam> col(TypeParam(-2));
    for (int i = 0; i < 254; ++i) {
        col.Anadir(static_cast<TypeParam>(i * 3));
    }
    EXPECT_TRUE(col.Compacta());
    EXPECT_EQ(col.BytesPorRegistro(), 1u);
    col.Anadir(TypeParam(0));  // a repeat adds no entry
    EXPECT_TRUE(col.Compacta());
    col.Anadir(TypeParam(10000));
    EXPECT_FALSE(col.Compacta());
    EXPECT_EQ(col.BytesPorRegistro(), sizeof(TypeParam));
    ASSERT_EQ(col.Num(), 256);
    for (int i = 0; i < 254; ++i) {
        EXPECT_EQ(col.Leer(i), static_cast<TypeParam>(i * 3));
    }
    EXPECT_EQ(col.Leer(254), TypeParam(0));
    EXPECT_EQ(col.Leer(255), TypeParam(10000));
    col.Vaciar();
    EXPECT_FALSE(col.Compacta()) << "full storage is never undone";
}

// Many values written at once, at several offsets, leave the column exactly
// as writing them one by one does, across the switch to full storage.
TYPED_TEST(ColumnaTest, BulkWritesEqualSingleWritesInBothStorageModes) {
    std::vector<TypeParam> valores;
    for (int i = 0; i < 600; ++i) valores.push_back(static_cast<TypeParam>((i * 7) % 400));
    struct Caso {
        int antes;  // records written one by one first
        int desde;
        std::size_t cuantos;
    };
    for (const Caso& c : {Caso{0, 0, 10}, Caso{0, 0, 600}, Caso{5, 2, 300}, Caso{3, 20, 260}, Caso{300, 10, 50},
                          Caso{300, 299, 301}, Caso{0, 5, 0}}) {
        TColumnaDatos<TypeParam> bloque(TypeParam(-2));
        TColumnaDatos<TypeParam> uno(TypeParam(-2));
        for (int r = 0; r < c.antes; ++r) {
            bloque.Anadir(static_cast<TypeParam>(r % 300));
            uno.Anadir(static_cast<TypeParam>(r % 300));
        }
        bloque.EscribirBloque(c.desde, std::span<const TypeParam>(valores.data(), c.cuantos));
        for (std::size_t k = 0; k < c.cuantos; ++k) uno.Escribir(c.desde + static_cast<int>(k), valores[k]);
        ByteWriter a;
        ByteWriter b;
        bloque.GuardarDatos(a, true);
        uno.GuardarDatos(b, true);
        EXPECT_EQ(bloque.Compacta(), uno.Compacta()) << c.antes << " " << c.desde << " " << c.cuantos;
        EXPECT_EQ(a.Bytes(), b.Bytes()) << c.antes << " " << c.desde << " " << c.cuantos;
    }
}

// A vector handed to the column leaves it exactly as the bulk write of its
// values from record 0: a new column, one filled with blanks, entries already
// there, full storage, a column longer than the vector, the switch reached
// early, late or never, values within the tolerance before it.
TYPED_TEST(ColumnaTest, TakingAVectorEqualsTheBulkWriteFromTheFirstRecord) {
    using T = TypeParam;
    struct Caso {
        const char* nombre;
        int antes;      // records of distinct values written first (-1: 700 blanks)
        int cuantos;    // values handed over
        int distintos;  // values run over this many, from 10
    };
    for (const Caso& c : {Caso{"new, many values", 0, 700, 701}, Caso{"new, few values", 0, 700, 9},
                          Caso{"blanks, many values", -1, 700, 701}, Caso{"blanks, few values", -1, 700, 3},
                          Caso{"blanks, switch at the 254th value", -1, 700, 254},
                          Caso{"entries there, switch early", 100, 700, 400}, Caso{"full storage", 300, 700, 5},
                          Caso{"longer full column", 600, 400, 701}, Caso{"longer blank column", -1, 10, 3},
                          Caso{"nothing handed over", 20, 0, 1}}) {
        SCOPED_TRACE(c.nombre);
        TColumnaDatos<T> tomada(T(-2));
        TColumnaDatos<T> bloque(T(-2));
        if (c.antes < 0) {
            tomada.Llenar(0, 700, T(-2));
            bloque.Llenar(0, 700, T(-2));
        }
        for (int r = 0; r < c.antes; ++r) {
            tomada.Anadir(static_cast<T>(r + 5000));
            bloque.Anadir(static_cast<T>(r + 5000));
        }
        std::vector<T> valores;
        for (int k = 0; k < c.cuantos; ++k) valores.push_back(static_cast<T>(10 + (k * 7) % c.distintos));
        if constexpr (std::is_same_v<T, double>) {
            if (c.cuantos > 3) valores[3] = valores[0] + 1.0E-9;
        }
        bloque.EscribirBloque(0, valores);
        tomada.Tomar(std::move(valores));
        ByteWriter a;
        ByteWriter b;
        tomada.GuardarDatos(a, true);
        bloque.GuardarDatos(b, true);
        EXPECT_EQ(tomada.Compacta(), bloque.Compacta());
        EXPECT_EQ(tomada.Num(), bloque.Num());
        EXPECT_EQ(a.Bytes(), b.Bytes());
    }
}

// One value written at a list of records leaves the column exactly as
// writing it record by record does: records inside the column, appended,
// past gaps, negative or repeated, the value new or the filler itself, and the
// 255th distinct value reached by the value or by the filler of a gap.
TYPED_TEST(ColumnaTest, FillingListedRecordsEqualsSingleWrites) {
    using T = TypeParam;
    struct Caso {
        int antes;  // records holding distinct values first
        std::vector<int> registros;
        T valor;
    };
    std::vector<int> saltos;
    for (int r = 0; r < 900; r += 1 + r % 4) saltos.push_back(r);
    const std::vector<Caso> casos = {
        {0, {}, T(7)},
        {0, {0, 1, 2, 3}, T(7)},
        {0, {3, 4, 9, 10, 20}, T(7)},
        {0, {5, 2, 5, -1, 0, 8, 8}, T(7)},
        {10, {0, 2, 4, 9, 10, 11, 15}, T(3)},
        {10, {1, 12, 14, 30}, T(-2)},
        {253, {0, 100, 252}, T(5000)},
        {253, {100, 260, 300}, T(4)},
        {254, {10, 20}, T(5000)},
        {254, {3, 300, 301, 310}, T(5)},
        {254, {3, 300, 310}, T(4)},
        {253, saltos, T(5000)},
        {40, saltos, T(-2)},
    };
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const Caso& c = casos[i];
        TColumnaDatos<T> lista(T(-2));
        TColumnaDatos<T> uno(T(-2));
        for (int r = 0; r < c.antes; ++r) {
            lista.Anadir(static_cast<T>(r * 2));
            uno.Anadir(static_cast<T>(r * 2));
        }
        lista.LlenarRegistros(c.registros, c.valor);
        for (const int r : c.registros) uno.Escribir(r, c.valor);
        ByteWriter a;
        ByteWriter b;
        lista.GuardarDatos(a, true);
        uno.GuardarDatos(b, true);
        EXPECT_EQ(lista.Compacta(), uno.Compacta()) << i;
        EXPECT_EQ(a.Bytes(), b.Bytes()) << i;
    }
}

// Values given through the keys of two entry columns leave the column as the
// same values written in bulk: entries in the order of the records, the switch
// to full storage at the same record, values within the tolerance sharing an
// entry.
TYPED_TEST(ColumnaTest, KeyedWritesEqualBulkWrites) {
    constexpr std::size_t kRegistros = 700;
    std::vector<std::uint8_t> primera(kRegistros), segunda(kRegistros);
    for (std::size_t r = 0; r < kRegistros; ++r) {
        primera[r] = static_cast<std::uint8_t>((r * 7) % 20);
        segunda[r] = static_cast<std::uint8_t>((r / 3) % 30);
    }
    struct Caso {
        int antes;      // records written one by one first
        int desde;
        int cuantos;
        bool dos;       // keys from both columns (600 keys) or the first (20)
        int distintos;  // distinct values among the keys' values
    };
    for (const Caso& c : {Caso{0, 0, 700, true, 10}, Caso{0, 0, 700, true, 600}, Caso{5, 2, 300, true, 300},
                          Caso{300, 10, 50, true, 600}, Caso{300, 299, 401, false, 20}, Caso{0, 0, 700, false, 3},
                          Caso{260, 0, 100, true, 5}, Caso{3, 20, 600, true, 400}, Caso{0, 4, 0, true, 5}}) {
        const ClavesEntradas claves{primera.data(), c.dos ? segunda.data() : nullptr, 20};
        std::vector<TypeParam> valores(c.dos ? 600 : 20);
        for (std::size_t k = 0; k < valores.size(); ++k)
            valores[k] = static_cast<TypeParam>((k * 13) % static_cast<std::size_t>(c.distintos));
        if constexpr (std::is_same_v<TypeParam, double>) valores[1] = valores[0] + 1.0E-9;
        TColumnaDatos<TypeParam> porClaves(TypeParam(-2));
        TColumnaDatos<TypeParam> bloque(TypeParam(-2));
        for (int r = 0; r < c.antes; ++r) {
            porClaves.Anadir(static_cast<TypeParam>(r % 300));
            bloque.Anadir(static_cast<TypeParam>(r % 300));
        }
        std::vector<TypeParam> porRegistro;
        for (int k = 0; k < c.cuantos; ++k) porRegistro.push_back(valores[claves.Clave(static_cast<std::size_t>(c.desde + k))]);
        porClaves.EscribirPorClaves(c.desde, c.cuantos, claves, valores);
        bloque.EscribirBloque(c.desde, porRegistro);
        ByteWriter a;
        ByteWriter b;
        porClaves.GuardarDatos(a, true);
        bloque.GuardarDatos(b, true);
        const std::string nombre = std::to_string(c.antes) + " " + std::to_string(c.desde) + " " +
                                   std::to_string(c.cuantos) + " " + std::to_string(c.distintos);
        EXPECT_EQ(porClaves.Compacta(), bloque.Compacta()) << nombre;
        EXPECT_EQ(a.Bytes(), b.Bytes()) << nombre;
    }
}

// A column written from a table of values and an index per record stores
// what the bulk write of the values themselves stores: entries in the order
// of their first record, records past the indices kept, the switch to full
// storage where the table could cross it, and full storage as it is.
TYPED_TEST(ColumnaTest, WritesThroughATableEqualTheBulkWriteOfItsValues) {
    struct Caso {
        int antes;  // records of distinct values written first
        std::vector<TypeParam> tabla;
        std::vector<std::int32_t> indices;
    };
    std::vector<TypeParam> muchos;
    for (int i = 0; i < 40; ++i) muchos.push_back(static_cast<TypeParam>(1000 + i));
    std::vector<std::int32_t> todos;
    for (int k = 0; k < 500; ++k) todos.push_back((k * 13) % 40);
    const std::vector<Caso> casos = {
        {0, {7, -1, 3}, {2, 2, 0, 1, 0, 2}},
        {0, {7, -1, 3, 9}, {1, 1, 1}},  // an entry no record takes stays out of the list
        {10, {7, 3}, {1, 0, 1}},        // records past the indices keep their values
        {0, {5, 5, 6}, {1, 0, 2, 0}},   // equal values share an entry
        {0, muchos, todos},
        {220, muchos, todos},  // the table could reach the switch: it is crossed as the bulk write crosses it
        {200, muchos, {0, 1, 2}},
        {300, {4, 8}, {1, 0, 1, 1}},  // full storage
        {5, {4}, {}},
    };
    for (std::size_t c = 0; c < casos.size(); ++c) {
        const Caso& caso = casos[c];
        TColumnaDatos<TypeParam> tabla(TypeParam(-2));
        TColumnaDatos<TypeParam> bloque(TypeParam(-2));
        for (int r = 0; r < caso.antes; ++r) {
            tabla.Anadir(static_cast<TypeParam>(r + 1));
            bloque.Anadir(static_cast<TypeParam>(r + 1));
        }
        tabla.EscribirPorTabla(caso.tabla, caso.indices);
        std::vector<TypeParam> valores;
        for (const std::int32_t i : caso.indices) valores.push_back(caso.tabla[static_cast<std::size_t>(i)]);
        bloque.EscribirBloque(0, valores);
        ByteWriter a;
        ByteWriter b;
        tabla.GuardarDatos(a, true);
        bloque.GuardarDatos(b, true);
        EXPECT_EQ(tabla.Compacta(), bloque.Compacta()) << c;
        EXPECT_EQ(tabla.Num(), bloque.Num()) << c;
        EXPECT_EQ(a.Bytes(), b.Bytes()) << c;
    }
}

TYPED_TEST(ColumnaTest, FillingWritesOneValueOverARange) {
    TColumnaDatos<TypeParam> col(TypeParam(-2));
    col.Anadir(TypeParam(4));
    col.Llenar(3, 4, TypeParam(9));
    ASSERT_EQ(col.Num(), 7);
    const std::vector<TypeParam> esperado = {4, -2, -2, 9, 9, 9, 9};
    for (int r = 0; r < col.Num(); ++r) EXPECT_EQ(col.Leer(r), esperado[static_cast<std::size_t>(r)]) << r;
    for (int i = 0; i < 251; ++i) col.Anadir(static_cast<TypeParam>(100 + i));
    ASSERT_TRUE(col.Compacta());
    col.Llenar(1, 2, TypeParam(5000));
    EXPECT_FALSE(col.Compacta()) << "the 255th value turns the column full";
    EXPECT_EQ(col.Leer(1), TypeParam(5000));
    EXPECT_EQ(col.Leer(2), TypeParam(5000));
    EXPECT_EQ(col.Leer(3), TypeParam(9));
}

TEST(ListaGeneralTest, ARepeatedValueFindsItsEntryAgain) {
    TListaDobles lista;
    // Values whose slots may collide still find their own entries.
    std::vector<double> valores;
    for (int i = 0; i < 254; ++i) valores.push_back(i * 0.37 - 20.0);
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (std::size_t i = 0; i < valores.size(); ++i) EXPECT_EQ(lista.Anadir(valores[i]), static_cast<int>(i));
    }
    EXPECT_EQ(lista.Anadir(valores[7] + 1.0E-8), 7) << "a value within the tolerance shares the entry";
    EXPECT_EQ(lista.Anadir(valores[7] + 1.0E-8), 7);
    EXPECT_EQ(lista.Anadir(-0.0), lista.Anadir(0.0));
    lista.Vaciar();
    EXPECT_EQ(lista.Anadir(valores[9]), 0) << "emptying forgets the entries looked up";
}

TYPED_TEST(ColumnaTest, RecordOperationsKeepValuesDense) {
    TColumnaDatos<TypeParam> col(TypeParam(-2));
    for (int v : {10, 20, 30, 40, 50}) {
        col.Anadir(TypeParam(v));
    }
    col.Duplicar(1);  // 10 20 20 30 40 50
    col.Borrar(0);    // 20 20 30 40 50
    col.Intercambiar(0, 4);  // 50 20 30 40 20
    col.BorrarRango(1, 2);   // 50 40 20
    col.Borrar(7);
    col.BorrarRango(2, 1);
    col.Intercambiar(0, 3);
    ASSERT_EQ(col.Num(), 3);
    EXPECT_EQ(col.Leer(0), TypeParam(50));
    EXPECT_EQ(col.Leer(1), TypeParam(40));
    EXPECT_EQ(col.Leer(2), TypeParam(20));
    col.Escribir(5, TypeParam(7));
    ASSERT_EQ(col.Num(), 6);
    EXPECT_EQ(col.Leer(3), TypeParam(-2));
    EXPECT_EQ(col.Leer(4), TypeParam(-2));
    col.Redimensionar(8);
    EXPECT_EQ(col.Leer(7), TypeParam(-2));
    col.Redimensionar(2);
    EXPECT_EQ(col.Num(), 2);
    col.Escribir(-1, TypeParam(1));
    EXPECT_EQ(col.Num(), 2);
}

// The column of the values given, compact or full (after 300 distinct values
// written and cut away).
template <typename T>
TColumnaDatos<T> ColumnaDe(const std::vector<int>& valores, bool compacta) {
    TColumnaDatos<T> col(T(-2));
    if (!compacta) {
        for (int i = 0; i < 300; ++i) col.Anadir(static_cast<T>(1000 + i));
        col.Redimensionar(0);
    }
    for (int v : valores) col.Anadir(static_cast<T>(v));
    return col;
}

template <typename T>
std::vector<T> Valores(const TColumnaDatos<T>& col) {
    std::vector<T> v;
    for (int r = 0; r < col.Num(); ++r) v.push_back(col.Leer(r));
    return v;
}

TYPED_TEST(ColumnaTest, CompactingAndPermutingWorkInBothStorageModes) {
    using T = TypeParam;
    for (const bool compacta : {true, false}) {
        TColumnaDatos<T> col = ColumnaDe<T>({10, 20, 30, 40, 50}, compacta);
        ASSERT_EQ(col.Compacta(), compacta);
        col.Compactar({1, 0, 1});  // records past the flags are kept
        EXPECT_EQ(Valores(col), (std::vector<T>{20, 40, 50})) << compacta;
        col.Compactar({0, 0, 0, 1, 1});  // flags past the records are ignored
        EXPECT_EQ(Valores(col), (std::vector<T>{20, 40, 50})) << compacta;
        col.Permutar({1, 0});  // records past the order stay
        EXPECT_EQ(Valores(col), (std::vector<T>{40, 20, 50})) << compacta;
        col.Permutar({4, 2, 3, 0, 1});  // grows with the filler first
        EXPECT_EQ(Valores(col), (std::vector<T>{-2, 50, -2, 40, 20})) << compacta;
        EXPECT_EQ(col.Compacta(), compacta);
        col.Anadir(T(60));
        EXPECT_EQ(col.Leer(5), T(60));
    }
}

TYPED_TEST(ColumnaTest, GrowingForAPermutationMaySwitchToFullStorage) {
    using T = TypeParam;
    std::vector<int> valores;
    for (int i = 0; i < 254; ++i) valores.push_back(i);
    TColumnaDatos<T> col = ColumnaDe<T>(valores, true);
    ASSERT_TRUE(col.Compacta());
    std::vector<int> orden;
    for (int k = 255; k >= 0; --k) orden.push_back(k);
    col.Permutar(orden);  // the filler is the 255th value
    EXPECT_FALSE(col.Compacta());
    ASSERT_EQ(col.Num(), 256);
    EXPECT_EQ(col.Leer(0), T(-2));
    EXPECT_EQ(col.Leer(1), T(-2));
    EXPECT_EQ(col.Leer(2), T(253));
    EXPECT_EQ(col.Leer(255), T(0));
}

template <typename T>
std::string Guardada(const TColumnaDatos<T>& col, bool conDatos) {
    ByteWriter w;
    col.GuardarDatos(w, conDatos);
    return w.Take();
}

TYPED_TEST(ColumnaTest, RoundTripsInBothStorageModes) {
    for (int distintos : {3, 300}) {
        TColumnaDatos<TypeParam> col(TypeParam(-2));
        for (int i = 0; i < distintos; ++i) {
            col.Anadir(static_cast<TypeParam>(distintos - i));
        }
        const std::string bytes = Guardada(col, true);
        TColumnaDatos<TypeParam> leida(TypeParam(-2));
        ByteReader r(bytes);
        ASSERT_TRUE(leida.LeerDatos(r, true, col.Compacta()));
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(leida.Compacta(), col.Compacta());
        ASSERT_EQ(leida.Num(), col.Num());
        for (int i = 0; i < col.Num(); ++i) {
            EXPECT_EQ(leida.Leer(i), col.Leer(i));
        }
        EXPECT_EQ(Guardada(leida, true), bytes);
    }
}

TEST(ColumnaDatosTest, CompactRecordBytes) {
    TColumnaDatos<std::int32_t> col(-2);
    for (std::int32_t v : {7, 3, 7}) {
        col.Anadir(v);
    }
    const std::string esperado("\x03\x00\x00\x00"          // three records
                               "\x00\x01\x00"              // entry bytes
                               "\x08\x00\x00\x00"          // values: 8 bytes
                               "\x07\x00\x00\x00\x03\x00\x00\x00"
                               "\x02"                      // entry count
                               "\x01\x00",                 // sorted index: 3, 7
                               22);
    EXPECT_EQ(Guardada(col, true), esperado);
    EXPECT_EQ(Guardada(col, false), std::string("\0\0\0\0", 4));
}

TEST(ColumnaDatosTest, ReadWithoutDataKeepsTheColumn) {
    TColumnaDatos<double> origen(kMarcaVacio);
    origen.Anadir(1.5);
    const std::string bytes = Guardada(origen, true) + "X";
    TColumnaDatos<double> col(kMarcaVacio);
    col.Anadir(4.0);
    col.Anadir(8.0);
    ByteReader r(bytes);
    ASSERT_TRUE(col.LeerDatos(r, false, true));
    EXPECT_EQ(r.Remaining(), 1u);
    ASSERT_EQ(col.Num(), 2);
    EXPECT_EQ(col.Leer(1), 8.0);
    col.Anadir(4.0);
    EXPECT_EQ(col.Lista().Cuenta(), 2);
}

TEST(ColumnaDatosTest, DamagedRecordsAreRefusedAndLeaveTheColumn) {
    TColumnaDatos<std::int32_t> origen(-2);
    for (std::int32_t v : {7, 3, 7}) {
        origen.Anadir(v);
    }
    const std::string bueno = Guardada(origen, true);
    struct Caso {
        const char* nombre;
        std::size_t offset;
        std::string bytes;
    };
    const Caso casos[] = {
        {"entry past the list", 5, "\x05"},
        {"negative list size", 10, "\xFF"},
        {"list size not whole values", 7, "\x07"},
        {"count disagrees", 19, "\x03"},
        {"index repeats an entry", 21, "\x01"},
        {"index out of order", 20, std::string("\x00\x01", 2)},
    };
    for (const Caso& c : casos) {
        std::string malo = bueno;
        malo.replace(c.offset, c.bytes.size(), c.bytes);
        TColumnaDatos<std::int32_t> col(-2);
        col.Anadir(42);
        ByteReader r(malo);
        EXPECT_FALSE(col.LeerDatos(r, true, true)) << c.nombre;
        ASSERT_EQ(col.Num(), 1) << c.nombre;
        EXPECT_EQ(col.Leer(0), 42) << c.nombre;
    }
    for (std::size_t corte = 0; corte < bueno.size(); ++corte) {
        TColumnaDatos<std::int32_t> col(-2);
        ByteReader r(std::string_view(bueno).substr(0, corte));
        EXPECT_FALSE(col.LeerDatos(r, true, true)) << corte;
        ByteReader s(std::string_view(bueno).substr(0, corte));
        EXPECT_FALSE(col.LeerDatos(s, false, true)) << corte;
    }
}

}  // namespace
