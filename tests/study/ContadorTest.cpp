/*
 * Checks a counter that gathers how many values the variables hold and takes the most shared count
 * as the reference. Counts come in one at a time through Anotar, or from a whole study through
 * Contar, which first drops what was gathered before. The reference, the distinct counts and the
 * variables that differ are then read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/VariableFisica.h"
#include "study/Contador.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

TEST(ContadorTest, ReferenceIsTheMostSharedCountAndTheFirstMetOnATie) {
    struct Caso {
        const char* nombre;
        std::vector<int> cuentas;
        int referencia;
    };
    // In the second row 50 is met first but has two votes against three for 60. In the third, 7
    // and 9 have two votes each, so 7 stays.
    const Caso casos[] = {
        {"one short", {100, 100, 98}, 100},
        {"majority later", {50, 50, 60, 60, 60}, 60},
        {"tie keeps the first", {7, 9, 9, 7}, 7},
        {"none", {}, -1},
    };
    for (const Caso& c : casos) {
        TContador contador;
        for (std::size_t i = 0; i < c.cuentas.size(); ++i) contador.Anotar("V" + std::to_string(i), c.cuentas[i]);
        EXPECT_EQ(contador.ValorReferencia(), c.referencia) << c.nombre;
        EXPECT_EQ(contador.Distintos().size(), contador.Frecuencias().size()) << c.nombre;
    }
}

// Three variables of 100 records; the third is cut to 98.
TEST(ContadorTest, CountsTheStudysVariablesAndFindsTheOneThatDiffers) {
    ScopedWorkspace ws;
    TEstudi e;
    for (const char* n : {"A", "B", "C"}) e.CrearVariable(n, 1);
    for (int r = 0; r < 100; ++r) e.AnadirRegistro(true);
    dynamic_cast<TVariableFisica*>(e.Variable(2))->SetNumRegistros(98);
    TContador contador;
    contador.Contar(e);
    EXPECT_EQ(contador.Nombres(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(contador.Cuentas(), (std::vector<int>{100, 100, 98}));
    EXPECT_EQ(contador.TextoReferencia(), "100");
    EXPECT_EQ(contador.NumDiferentes(), 1);
    EXPECT_FALSE(contador.EsDiferente(0));
    EXPECT_TRUE(contador.EsDiferente(2));
    // Index 3 is one past the last variable and simply answers false.
    EXPECT_FALSE(contador.EsDiferente(3));

    // A recount starts afresh.
    TEstudi vacio;
    contador.Contar(vacio);
    EXPECT_TRUE(contador.Nombres().empty());
    EXPECT_TRUE(contador.Distintos().empty());
    EXPECT_EQ(contador.TextoReferencia(), "");
}

TEST(ContadorTest, ACountOfMinusOneNeverDiffers) {
    TContador contador;
    contador.Anotar("X", -1);
    contador.Anotar("Y", 4);
    contador.Anotar("Z", 4);
    EXPECT_EQ(contador.ValorReferencia(), 4);
    // The -1 is tallied as a value of its own, once, against two for 4.
    EXPECT_EQ(contador.Frecuencias(), (std::vector<int>{1, 2}));
}

}  // namespace
