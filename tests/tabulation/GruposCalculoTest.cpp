// Calculation-group combinations, their texts and records, the limit on their
// number, and the per-code record lists of layers.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "tabulation/GruposCalculo.h"

namespace {

class GruposCalculo : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        // The caret inside a code text is dropped when the text is shown: the combination title
        // below reads "Centro".
        zona_ = p_.Variable("ZONA", 1, {{"Norte", "1"}, {"Cen^tro", "2"}, {"Sur", "3"}});
        marcas_ = p_.Variable("MARCAS", 2, {{"A", "1"}, {"B", "2"}});
        // Each row gives SEXO, ZONA and MARCAS. Record 3 has no SEXO and record 2 no MARCAS, while
        // records 1 and 4 name both brands.
        p_.Registros({{"1", "1", "1"}, {"2", "2", "1;2"}, {"2", "3", ""}, {"", "1", "2"}, {"1", "2", "1;2"}});
    }
    // Gets the records of a combination in two ways, by asking record by record and from the
    // prepared list, and expects them to agree. It leaves combination n selected and the last
    // record current.
    std::vector<int> Registros(int n) {
        SeleccionarCombinacionGrupos(n);
        std::vector<int> porPrueba;
        for (int r = 0; r < p_.E().NumRegistros(); ++r) {
            p_.E().FijarRegistroActual(r);
            if (RegistroEnCombinacionGrupos()) porPrueba.push_back(r);
        }
        EXPECT_EQ(*RegistrosCombinacionGrupos(), porPrueba) << "combination " << n;
        return porPrueba;
    }

    EstudioPrueba p_;
    int sexo_ = 0, zona_ = 0, marcas_ = 0;
};

TEST_F(GruposCalculo, CombinationsVaryTheLastVariableFastest) {
    EXPECT_EQ(NumeroCombinacionesGrupos(), -1);
    p_.V(sexo_).EnGrupoCalculo = true;
    p_.V(zona_).EnGrupoCalculo = true;
    EXPECT_EQ(ProductoCodigosGrupos(), 6);
    ASSERT_TRUE(IniciarGruposCombinados());
    ASSERT_EQ(NumeroCombinacionesGrupos(), 6);
    // With 2 x 3 codes, number 4 is 1 x 3 + 1: the second SEXO and the second ZONA. The title
    // names the last variable first.
    SeleccionarCombinacionGrupos(4);
    EXPECT_EQ(TextoCombinacionGrupos(), " [ ZONA=Centro,SEXO=Mujer ] ");
    EXPECT_EQ(Registros(0), (std::vector<int>{0}));
    EXPECT_EQ(Registros(4), (std::vector<int>{1}));
    EXPECT_EQ(Registros(5), (std::vector<int>{2}));
    EXPECT_EQ(Registros(1), (std::vector<int>{4}));
    // Group variables have a classification as long as the combinations exist; other variables
    // give a null pointer.
    EXPECT_NE(ClasificacionGrupo(zona_), nullptr);
    EXPECT_EQ(ClasificacionGrupo(marcas_), nullptr);
    // Ends the selection but keeps the set. Record 3 has no SEXO and fits no combination, so it
    // shows that the filter is off.
    FinCombinacionGrupos();
    p_.E().FijarRegistroActual(3);
    EXPECT_TRUE(RegistroEnCombinacionGrupos()) << "no combination selected";
    EXPECT_EQ(RegistrosCombinacionGrupos(), nullptr);
    LiberarGruposCombinados();
    EXPECT_EQ(NumeroCombinacionesGrupos(), -1);
    EXPECT_EQ(ClasificacionGrupo(zona_), nullptr);
}

TEST_F(GruposCalculo, AMultipleResponseRecordBelongsToEveryCombinationOfItsCodes) {
    // The order of marking does not matter: SEXO comes first in the study, so MARCAS still varies
    // fastest. Combinations 0 and 1 are men with brand A and B, 2 and 3 women with the same
    // brands.
    p_.V(marcas_).EnGrupoCalculo = true;
    p_.V(sexo_).EnGrupoCalculo = true;
    ASSERT_TRUE(IniciarGruposCombinados());
    ASSERT_EQ(NumeroCombinacionesGrupos(), 4);
    EXPECT_EQ(Registros(2), (std::vector<int>{1}));
    EXPECT_EQ(Registros(3), (std::vector<int>{1}));
    EXPECT_EQ(Registros(1), (std::vector<int>{4}));
    EXPECT_EQ(Registros(0), (std::vector<int>{0, 4}));
    LiberarGruposCombinados();
}

TEST_F(GruposCalculo, NoGroupsGiveOneCombinationAndAnEmptyOneNone) {
    // The product over no variables is 1, so a job without groups still runs once, over the five
    // records.
    ASSERT_TRUE(IniciarGruposCombinados());
    EXPECT_EQ(NumeroCombinacionesGrupos(), 1);
    SeleccionarCombinacionGrupos(0);
    EXPECT_EQ(TextoCombinacionGrupos(), " [  ] ");
    EXPECT_EQ(RegistrosCombinacionGrupos()->size(), 5u);
    const int vacia = p_.Variable("VACIA", 1);
    p_.V(vacia).EnGrupoCalculo = true;
    // Building again replaces the earlier set without releasing it first. A variable without codes
    // makes the product 0.
    ASSERT_TRUE(IniciarGruposCombinados());
    EXPECT_EQ(NumeroCombinacionesGrupos(), 0);
}

// The limit holds on every path that builds the combinations, in 64 bits.
TEST_F(GruposCalculo, TheCombinationLimitHoldsWhereverTheSetIsBuilt) {
    const int a = p_.Variable("A", 1, EstudioPrueba::CodigosDel1Al(20));
    const int b = p_.Variable("B", 1, EstudioPrueba::CodigosDel1Al(25));
    p_.V(a).EnGrupoCalculo = true;
    p_.V(b).EnGrupoCalculo = true;
    EXPECT_TRUE(ComprobarCombinacionesGrupos("Grupos de cálculo"));
    // The limit is inclusive: 20 x 25 = 500 passes, and one more code in A makes 525.
    EXPECT_TRUE(IniciarGruposCombinados());
    EXPECT_EQ(NumeroCombinacionesGrupos(), 500);
    p_.V(a).AnadirCodigo("C21", "21");
    EXPECT_FALSE(IniciarGruposCombinados());
    // The failed build leaves neither the previous 500 combinations nor the -1 that means no set
    // was built.
    EXPECT_EQ(NumeroCombinacionesGrupos(), 0) << "no job runs";
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto,
              "Se ha excedido el número de combinaciones permitidas\rSe iban a crear 525 combinaciones y el máximo "
              "son 500");
    // Ten more variables of 100 codes multiply the product by 1e20, beyond the 9.2e18 or so of a
    // signed 64-bit integer, so it must stop at the maximum.
    for (int i = 0; i < 10; ++i) {
        const int v = p_.Variable("G" + std::to_string(i), 1, EstudioPrueba::CodigosDel1Al(100));
        p_.V(v).EnGrupoCalculo = true;
    }
    EXPECT_EQ(ProductoCodigosGrupos(), INT64_MAX) << "no wrap past 64 bits";
    LiberarGruposCombinados();
}

TEST_F(GruposCalculo, LayersListTheRecordsOfEachCode) {
    ASSERT_TRUE(IniciarCapas(marcas_));
    // Records that name both brands are listed under each of them.
    EXPECT_EQ(*RegistrosCapa(marcas_, 0), (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(*RegistrosCapa(marcas_, 1), (std::vector<int>{1, 3, 4}));
    // A code past the last one, like a variable that has no layers prepared, gives a null pointer
    // and not an empty list.
    EXPECT_EQ(RegistrosCapa(marcas_, 2), nullptr);
    EXPECT_EQ(RegistrosCapa(sexo_, 0), nullptr);
    // A variable that does not exist makes the call fail, and the layers prepared before are gone
    // as well.
    EXPECT_FALSE(IniciarCapas(99));
    EXPECT_EQ(RegistrosCapa(marcas_, 0), nullptr);
}

}  // namespace
