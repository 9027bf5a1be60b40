/*
 * Checks the repair that lengthens multiple-response variables up to a reference number of
 * records. The reference comes from the counter, run over the same study before the repair and
 * again after it to confirm that nothing differs any more.
 */
#include <gtest/gtest.h>

#include "model/VariableFisica.h"
#include "study/Contador.h"
#include "study/CorregirMultiples.h"
#include "study/Estudi.h"
#include "study/Workspace.h"

namespace {

// A categorical and a numeric variable of 10 records, two multiple-response
// variables cut to 6 and 10 answers, and an expression variable.
class CorregirMultiplesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& [nombre, tipo] : {std::pair{"SEXO", 1}, {"EDAD", 3}, {"MARCAS", 2}, {"MEDIOS", 2}})
            e_.CrearVariable(nombre, tipo);
        e_.CrearVariable("CALCULO", 13);
        // Records are added once the variables exist, so the stored ones start with 10; only then
        // is MARCAS cut to 6.
        for (int r = 0; r < 10; ++r) e_.AnadirRegistro(true);
        Fisica(kMarcas)->SetNumRegistros(6);
    }
    TVariableFisica* Fisica(int v) { return dynamic_cast<TVariableFisica*>(e_.Variable(v)); }
    static constexpr int kMarcas = 2;
    static constexpr int kMedios = 3;
    ScopedWorkspace ws_;
    TEstudi e_;
};

TEST_F(CorregirMultiplesTest, ShortMultiplesReachTheReferenceAndNothingElseChanges) {
    TContador contador;
    contador.Contar(e_);
    ASSERT_EQ(contador.ValorReferencia(), 10);
    // The result is the number of variables repaired: MEDIOS already has 10 and does not count.
    EXPECT_EQ(CorregirMultiples(e_, contador.ValorReferencia()), 1);
    EXPECT_EQ(e_.Variable(kMarcas)->NumeroValores(), 10);
    EXPECT_EQ(e_.Variable(kMedios)->NumeroValores(), 10);
    EXPECT_EQ(e_.Variable(0)->NumeroValores(), 10);
    contador.Contar(e_);
    EXPECT_EQ(contador.NumDiferentes(), 0);
}

TEST_F(CorregirMultiplesTest, NeverShortensAndIgnoresAMissingReference) {
    // A reference of 4 lies below both 6 and 10, so neither is touched.
    EXPECT_EQ(CorregirMultiples(e_, 4), 0);
    EXPECT_EQ(e_.Variable(kMarcas)->NumeroValores(), 6);
    EXPECT_EQ(e_.Variable(kMedios)->NumeroValores(), 10);
    // The counter gives -1 when it has gathered nothing, so this value can reach the repair in
    // normal use.
    EXPECT_EQ(CorregirMultiples(e_, -1), 0);
    TEstudi vacio;
    EXPECT_EQ(CorregirMultiples(vacio, 10), 0);
}

}  // namespace
