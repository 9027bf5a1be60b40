/*
 * Fills one column of each stored class from texts, then deletes or reorders its records and
 * compares the display texts with a list worked out on plain strings. Columnas supplies the cases,
 * Llena fills a column through AnadirValorTexto and Leer reads it back, so expectations are always
 * taken from what the column itself showed beforehand. The tests pin down the two operations:
 * Compactar takes a mask of records to drop, Permutar takes an order of source records. The
 * fixture's workspace and shell scopes stand around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/VariableAlfanumerica.h"
#include "model/VariableEntera.h"
#include "model/VariableFisica.h"
#include "model/VariableMultiple.h"
#include "model/VariablesGeneradas.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"

namespace {

// One stored column class with the texts it is filled with and a reader of
// its display texts.
struct Columna {
    const char* nombre;
    std::function<std::unique_ptr<TVariableFisica>()> crear;
    std::function<std::string(const TVariableFisica&, int)> leer;
    std::vector<std::string> valores;
};

// The cast is to a reference, so a reader paired with the wrong column class throws std::bad_cast
// instead of reading garbage.
template <class V>
std::string Texto(const TVariableFisica& v, int r) {
    return dynamic_cast<const V&>(v).TextoValor(r);
}

// 304 texts: the numbers 0, 3, 6 up to 897 with the blank and the three marks put in after the
// second one. So many distinct numbers take the column out of its compact form, which the last
// test asserts.
std::vector<std::string> Muchos() {
    std::vector<std::string> v;
    for (int k = 0; k < 300; ++k) v.push_back(std::to_string(k * 3));
    v.insert(v.begin() + 2, {"", "+", "&", "-"});
    return v;
}

// The position matters: AFullNumericColumnStaysFull takes the full numeric case by index 1. Each
// list needs at least six values, because PermutingPutsRecordOrdenKAtK reverses the first six
// records.
std::vector<Columna> Columnas() {
    return {
        {"compact numeric", [] { return std::make_unique<TVariableNumMet>("N"); }, Texto<TVariableNumMet>,
         {"1", "2,5", "", "+", "7", "-", "&", "2,5"}},
        {"full numeric", [] { return std::make_unique<TVariableNumMet>("N"); }, Texto<TVariableNumMet>, Muchos()},
        {"categorical", [] { return std::make_unique<TVariableCatNom>("C"); }, Texto<TVariableCatNom>,
         {"1", "2", "", "&", "3", "+", "-", "9"}},
        {"multiple", [] { return std::make_unique<TVariableMultiple>("M"); }, Texto<TVariableMultiple>,
         {"3;1", "2", "", "&", "1;1", "4;5;6", "-", "x;2"}},
        {"text",
         [] { return std::make_unique<TVariableAlfanumerica>("T"); },
         [](const TVariableFisica& v, int r) { return dynamic_cast<const TVariableAlfanumerica&>(v).Valor(r); },
         {"a", "bb", "", "ccc", "+", "dddd", "é", "f"}},
        {"logical", [] { return std::make_unique<TVariableBooleana>("L"); }, Texto<TVariableBooleana>,
         {"1", "0", "", "+", "&", "-", "1", "0"}},
    };
}

class CompactarTest : public ::testing::Test {
protected:
    static std::unique_ptr<TVariableFisica> Llena(const Columna& c) {
        auto v = c.crear();
        for (const std::string& t : c.valores) v->AnadirValorTexto(t);
        return v;
    }
    static std::vector<std::string> Leer(const Columna& c, const TVariableFisica& v) {
        std::vector<std::string> t;
        for (int r = 0; r < v.NumRegistros(); ++r) t.push_back(c.leer(v, r));
        return t;
    }

    ScopedWorkspace ws_;
    // shell_ has to be declared before scopedShell_, which is built from it; members are destroyed
    // in reverse, so the scope ends while the shell still exists.
    RecordingShell shell_;
    ScopedShell scopedShell_{shell_};
};

TEST_F(CompactarTest, EveryColumnClassKeepsTheUnflaggedRecordsInOrder) {
    for (const Columna& c : Columnas()) {
        SCOPED_TRACE(c.nombre);
        auto v = Llena(c);
        const std::vector<std::string> antes = Leer(c, *v);
        // Also guards the subtraction below, which is unsigned and would wrap with fewer than two
        // records.
        ASSERT_EQ(antes.size(), c.valores.size());
        // Every third record goes, the first and the last among them; the
        // flags stop before the last two records, which stay.
        std::vector<std::uint8_t> borrar(antes.size() - 2, 0);
        // With 8 records the mask has 6 flags and marks 0 and 3, so records 1, 2, 4, 5, 6 and 7
        // remain.
        for (std::size_t r = 0; r < borrar.size(); r += 3) borrar[r] = 1;
        std::vector<std::string> esperado;
        for (std::size_t r = 0; r < antes.size(); ++r)
            if (r >= borrar.size() || borrar[r] == 0) esperado.push_back(antes[r]);
        // Cleared after filling, so that the flag checked below can only come from Compactar.
        v->SetModificado(false);
        v->Compactar(borrar);
        EXPECT_EQ(Leer(c, *v), esperado);
        EXPECT_TRUE(v->Modificado());
        // Values written afterwards land after the kept records.
        v->AnadirValorTexto(c.valores[1]);
        EXPECT_EQ(c.leer(*v, v->NumRegistros() - 1), antes[1]);
    }
}

TEST_F(CompactarTest, FlagsPastTheLastRecordAndAnEmptyMaskChangeNothing) {
    for (const Columna& c : Columnas()) {
        SCOPED_TRACE(c.nombre);
        auto v = Llena(c);
        const std::vector<std::string> antes = Leer(c, *v);
        v->Compactar({});
        EXPECT_EQ(Leer(c, *v), antes);
        // For 8 records the mask has 13 flags and only number 12 is set, which belongs to no
        // record.
        std::vector<std::uint8_t> largo(antes.size() + 5, 0);
        largo.back() = 1;
        v->Compactar(largo);
        EXPECT_EQ(Leer(c, *v), antes);
        // A flag of 7 deletes just as 1 does: what counts is being non-zero.
        v->Compactar(std::vector<std::uint8_t>(antes.size(), 7));
        EXPECT_EQ(v->NumRegistros(), 0);
    }
}

TEST_F(CompactarTest, PermutingPutsRecordOrdenKAtK) {
    for (const Columna& c : Columnas()) {
        SCOPED_TRACE(c.nombre);
        auto v = Llena(c);
        const std::vector<std::string> antes = Leer(c, *v);
        // A reversal of the first six; the records past the order stay.
        const std::vector<int> orden = {5, 4, 3, 2, 1, 0};
        std::vector<std::string> esperado = antes;
        for (std::size_t k = 0; k < orden.size(); ++k) esperado[k] = antes[static_cast<std::size_t>(orden[k])];
        v->Permutar(orden);
        EXPECT_EQ(Leer(c, *v), esperado);
    }
}

TEST_F(CompactarTest, AShortColumnGrowsWithBlanksBeforeItIsPermuted) {
    for (const Columna& c : Columnas()) {
        SCOPED_TRACE(c.nombre);
        auto v = c.crear();
        v->AnadirValorTexto(c.valores[0]);
        // How a blank is displayed depends on the class, so it is read from a fresh column of the
        // same class.
        const std::string blanco = [&] {
            auto b = c.crear();
            b->AnadirValorTexto("");
            return c.leer(*b, 0);
        }();
        // The order names three records and the column has one, so records 1 and 2 are added
        // blank. Position 1 takes record 0, which puts the value in the middle; reading the order
        // the other way round would put it at position 2.
        v->Permutar({2, 0, 1});
        EXPECT_EQ(Leer(c, *v), (std::vector<std::string>{blanco, c.leer(*Llena(c), 0), blanco}));
    }
}

TEST_F(CompactarTest, AFullNumericColumnStaysFull) {
    // A copy, because the vector returned by Columnas is gone at the end of the statement.
    const Columna c = Columnas()[1];
    auto v = Llena(c);
    auto& n = dynamic_cast<TVariableNumMet&>(*v);
    ASSERT_FALSE(n.Compacta());
    std::vector<std::uint8_t> borrar(c.valores.size(), 0);
    borrar[0] = 1;
    n.Compactar(borrar);
    EXPECT_FALSE(n.Compacta());
    EXPECT_EQ(n.NumRegistros(), static_cast<int>(c.valores.size()) - 1);
}

}  // namespace
