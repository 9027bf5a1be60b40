/*
 * Exercises the list containers of the model layer and its sparse text matrix through their public
 * calls. Most tests build a small container, apply a chain of edits and compare the contents after
 * each step, so a later expectation relies on the edits above it. Two helpers carry shared work:
 * one asserts the index and text of a range error, the other counts live objects so ownership can
 * be checked as a number.
 */
#include "model/Lists.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TIntegerList Enteros(std::initializer_list<std::int32_t> valores) {
    TIntegerList l;
    for (auto v : valores) l.Anadir(v);
    return l;
}

// FAIL returns from this helper only, so the calling test goes on to its next check. An exception
// of another type is not caught here and escapes to the test.
template <typename F>
void EsperaErrorIndice(F f, int index) {
    try {
        f();
        FAIL() << "no index error for " << index;
    } catch (const EListError& e) {
        EXPECT_EQ(e.Index(), index);
        EXPECT_STREQ(e.what(), ("List index out of bounds (" + std::to_string(index) + ")").c_str());
    }
}

// The counter belongs to the test and must outlive each object, so it is declared before the list.
// A copy would lower the count without having raised it; objects are therefore handed over only by
// unique_ptr.
struct Contado {
    explicit Contado(int* vivos) : vivos_(vivos) { ++*vivos_; }
    ~Contado() { --*vivos_; }
    int* vivos_;
};

}  // namespace

TEST(ListsTest, IntegerListBasicOperations) {
    TIntegerList l = Enteros({5, 7, 5});
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Anadir(9), 3);
    EXPECT_EQ(l.Elemento(1), 7);
    l.PonerElemento(1, -2);
    EXPECT_EQ(l.Elemento(1), -2);
    l.Insertar(0, 1);
    // Inserting at Count() is allowed and appends; one further is an index error.
    l.Insertar(l.Count(), 100);
    EXPECT_EQ(l.Items(), (std::vector<std::int32_t>{1, 5, -2, 5, 9, 100}));
    EXPECT_EQ(l.Primero(), 1);
    EXPECT_EQ(l.Ultimo(), 100);
    EXPECT_EQ(l.Posicion(5), 1);
    EXPECT_EQ(l.Posicion(42), -1);
    // Only the first match goes, and its former index comes back: of the 5s at 1 and 3, the one at
    // 1.
    EXPECT_EQ(l.Quitar(5), 1);
    EXPECT_EQ(l.Items(), (std::vector<std::int32_t>{1, -2, 5, 9, 100}));
    EXPECT_EQ(l.Quitar(42), -1);
    EXPECT_EQ(l.Count(), 5);
    l.Delete(0);
    EXPECT_EQ(l.Primero(), -2);
}

TEST(ListsTest, IndexErrorsCarryTheIndex) {
    TIntegerList l = Enteros({1, 2});
    TDoubleList d;
    EsperaErrorIndice([&] { l.Elemento(2); }, 2);
    EsperaErrorIndice([&] { l.Elemento(-1); }, -1);
    EsperaErrorIndice([&] { l.PonerElemento(5, 0); }, 5);
    EsperaErrorIndice([&] { l.Insertar(3, 0); }, 3);
    EsperaErrorIndice([&] { l.Delete(2); }, 2);
    EsperaErrorIndice([&] { d.Primero(); }, 0);
    // On an empty list the last index is Count() - 1, hence -1 in the error.
    EsperaErrorIndice([&] { d.Ultimo(); }, -1);
    EsperaErrorIndice([] { TIntegerList().Ultimo(); }, -1);
    EXPECT_THROW(l.Elemento(9), std::out_of_range);
    EXPECT_EQ(l.Count(), 2);
}

TEST(ListsTest, IntegerSortIsSignedAscending) {
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an
    // int. Together the two extremes would expose a comparison that subtracts and overflows.
    TIntegerList l = Enteros({3, -1, 2147483647, -2147483647 - 1, 0, 3});
    l.Ordenar();
    EXPECT_EQ(l.Items(), (std::vector<std::int32_t>{-2147483647 - 1, -1, 0, 3, 3, 2147483647}));
}

TEST(ListsTest, IgualesComparesCountAndOrder) {
    struct Caso {
        std::initializer_list<std::int32_t> a, b;
        bool iguales;
    };
    const Caso casos[] = {
        {{}, {}, true},
        {{1, 2, 3}, {1, 2, 3}, true},
        {{1, 2, 3}, {3, 2, 1}, false},
        {{1, 2}, {1, 2, 3}, false},
        {{}, {0}, false},
    };
    for (const auto& c : casos) EXPECT_EQ(TIntegerList::Iguales(Enteros(c.a), Enteros(c.b)), c.iguales);
}

TEST(ListsTest, CopiarEnAppendsWithoutClearing) {
    TIntegerList origen = Enteros({1, 2});
    TIntegerList destino = Enteros({9});
    TIntegerList::CopiarEn(origen, destino);
    EXPECT_EQ(destino.Items(), (std::vector<std::int32_t>{9, 1, 2}));
    // Source and destination are the same list, so the number of items to copy must be fixed
    // before appending: three become six.
    TIntegerList::CopiarEn(destino, destino);
    EXPECT_EQ(destino.Items(), (std::vector<std::int32_t>{9, 1, 2, 9, 1, 2}));
}

TEST(ListsTest, DoubleListPositionIsExact) {
    TDoubleList l;
    l.Anadir(0.3);
    l.Anadir(-1.0E300);
    // In binary doubles 0.1 + 0.2 is slightly more than 0.3, so an exact search misses it.
    EXPECT_EQ(l.Posicion(0.1 + 0.2), -1);
    EXPECT_EQ(l.Posicion(0.3), 0);
    EXPECT_EQ(l.Posicion(-1.0E300), 1);
    l.Insertar(1, 2.5);
    EXPECT_DOUBLE_EQ(l.Elemento(1), 2.5);
    l.PonerElemento(0, 7.0);
    EXPECT_DOUBLE_EQ(l.Primero(), 7.0);
    EXPECT_DOUBLE_EQ(l.Ultimo(), -1.0E300);
}

TEST(ListsTest, DoubleSortKeepsNaNLast) {
    TDoubleList l;
    // NaN is neither less nor greater than any number, so a plain < gives std::sort no valid
    // ordering once one is present.
    for (double v : {2.0, std::nan(""), -1.0E300, 1.0E300, 0.5, std::nan(""), -3.0}) l.Anadir(v);
    l.Ordenar();
    const auto& v = l.Items();
    EXPECT_EQ((std::vector<double>(v.begin(), v.begin() + 5)), (std::vector<double>{-1.0E300, -3.0, 0.5, 2.0, 1.0E300}));
    // NaN differs even from itself, so the tail is tested with isnan, not by vector equality.
    EXPECT_TRUE(std::isnan(v[5]) && std::isnan(v[6]));
}

TEST(ListsTest, GenericListOwnsZeroedRecords) {
    TGenericList l;
    auto* a = static_cast<unsigned char*>(l.AnadirElemento(16));
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(a[i], 0);
    std::memcpy(a, "first", 6);
    void* b = l.InsertarElemento(0, 8);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(l.Items(0), b);
    EXPECT_STREQ(static_cast<const char*>(l.Items(1)), "first");
    EXPECT_NE(l.AnadirElemento(0), nullptr);
    EXPECT_EQ(l.Count(), 3);
    l.BorrarElemento(0);
    // Records keep their address while others are inserted or removed before them.
    EXPECT_EQ(l.Items(0), a);
    EsperaErrorIndice([&] { l.BorrarElemento(5); }, 5);
    l.Vaciar();
    EXPECT_EQ(l.Count(), 0);
}

TEST(ListsTest, GenericListRefusesBadInsertions) {
    TGenericList l;
    // Refusals here answer null and add nothing, instead of throwing.
    EXPECT_EQ(l.AnadirElemento(-1), nullptr);
    EXPECT_EQ(l.InsertarElemento(1, 4), nullptr);
    EXPECT_EQ(l.InsertarElemento(-1, 4), nullptr);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_NE(l.InsertarElemento(0, 4), nullptr);
}

TEST(ListsTest, ObjectListFreesWhatItDrops) {
    int vivos = 0;
    {
        // The inner block ends the list's life before the last count is read, which shows that its
        // destructor frees the two objects left.
        TObjectList<Contado> l;
        EXPECT_TRUE(l.Add(std::make_unique<Contado>(&vivos)));
        EXPECT_TRUE(l.Add(nullptr));
        EXPECT_TRUE(l.Add(std::make_unique<Contado>(&vivos)));
        EXPECT_EQ(vivos, 2);
        EXPECT_EQ(l.GetItem(1), nullptr);
        l.Delete(1);
        EXPECT_EQ(l.Count(), 2);
        // The replaced object is freed: the count rises to 3 and falls back to 2.
        l.SetItem(0, std::make_unique<Contado>(&vivos));
        EXPECT_EQ(vivos, 2);
        l.Delete(0);
        EXPECT_EQ(vivos, 1);
        EsperaErrorIndice([&] { l.GetItem(1); }, 1);
        EsperaErrorIndice([&] { l.SetItem(3, nullptr); }, 3);
        l.Add(std::make_unique<Contado>(&vivos));
    }
    EXPECT_EQ(vivos, 0);
}

TEST(ListsTest, ObjectListSetItemWithTheHeldObjectKeepsIt) {
    int vivos = 0;
    TObjectList<Contado> l;
    l.Add(std::make_unique<Contado>(&vivos));
    Contado* held = l.GetItem(0);
    // For the length of this call two owners hold one object. SetItem has to notice that and keep
    // it, or the slot would point to a destroyed object.
    l.SetItem(0, std::unique_ptr<Contado>(held));
    EXPECT_EQ(l.GetItem(0), held);
    EXPECT_EQ(vivos, 1);
    EXPECT_EQ(held->vivos_, &vivos);
    l.Clear();
    EXPECT_EQ(vivos, 0);
}

TEST(ListsTest, MatStringCreatesEntriesOnlyForTexts) {
    TMatString m(3, 6);
    EXPECT_EQ(m.FijoX, 0);
    EXPECT_EQ(m.FijoY, 0);
    m.PonerCelda(1, 2, "");
    EXPECT_FALSE(m.TieneEntrada(1));
    m.PonerCelda(2, 5, "x");
    // An entry grows just to the highest row written, so row 5 gives 6 texts, and row 3 below
    // gives 4.
    EXPECT_EQ(m.TextosEnEntrada(2), 6);
    EXPECT_EQ(m.Celda(2, 5), "x");
    for (int y = 0; y < 5; ++y) EXPECT_EQ(m.Celda(2, y), "");
    m.PonerCelda(2, 1, "");
    EXPECT_EQ(m.TextosEnEntrada(2), 6);
    m.PonerCelda(0, 0, "a");
    m.PonerCelda(0, 3, "b");
    EXPECT_EQ(m.TextosEnEntrada(0), 4);
    EXPECT_EQ(m.Celda(0, 3), "b");
    EXPECT_EQ(m.Celda(0, 5), "");
}

TEST(ListsTest, MatStringIgnoresCellsOutside) {
    TMatString m(2, 2);
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        m.PonerCelda(x, y, "z");
        EXPECT_EQ(m.Celda(x, y), "");
    }
    EXPECT_FALSE(m.TieneEntrada(0));
    EXPECT_FALSE(m.TieneEntrada(1));
}

TEST(ListsTest, MatStringResizing) {
    TMatString m(5, 4);
    for (int x = 0; x < 5; ++x) m.PonerCelda(x, 3, "t");
    m.SetTamX(2);
    EXPECT_EQ(m.TamX(), 2);
    EXPECT_EQ(m.Celda(1, 3), "t");
    m.SetTamX(4);
    EXPECT_EQ(m.TamX(), 4);
    // Columns cut away come back empty; their old "t" is not restored.
    EXPECT_FALSE(m.TieneEntrada(2));
    EXPECT_FALSE(m.TieneEntrada(3));
    EXPECT_EQ(m.Celda(3, 3), "");

    m.PonerCelda(0, 1, "u");
    m.SetTamY(2);
    EXPECT_EQ(m.TamY(), 2);
    // Shrinking the height trims existing entries too, here from 4 texts to 2.
    EXPECT_EQ(m.TextosEnEntrada(0), 2);
    EXPECT_EQ(m.Celda(0, 1), "u");
    m.SetTamY(4);
    EXPECT_EQ(m.Celda(0, 3), "");
    m.PonerCelda(0, 3, "v");
    EXPECT_EQ(m.Celda(0, 3), "v");
    EXPECT_EQ(m.Celda(0, 2), "");
}
