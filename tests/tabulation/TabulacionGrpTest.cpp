// The group tabulation on small households: counts of households by the two
// frequency methods, weights of the first member, statistics within and
// between groups, the group condition, and what it refuses.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "tabulation/TabulacionGrp.h"

namespace {

int Codigo(const TDefCabTabVar& b, int codigo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo == codigo) return c.Indice;
    return -1;
}

int Tipo(const TDefCabTabVar& b, int tipo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Visible && c.Tipo == tipo) return c.Indice;
    return -1;
}

// Ten members of three households (records in study order):
//   H1: (A1 B1 X10) (A1 B2 X20) (A2 B2 X60)      first weight 2
//   H2: (A2 B1 X1) (A2 B1 X2) (A2 B2 X3) (A2 B2 X6) first weight 0
//   H3: (A1 B1 X5) (A1 B1 X5) (A1 B1 X8)          first weight 3
// The members are interleaved so that no household's records are contiguous.
class TabulacionGrp : public ::testing::Test {
protected:
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        x_ = p_.Variable("X", 3);
        peso_ = p_.Variable("PESO", 3);
        p_.Registros({{"H1", "1", "1", "10", "2"},
                      {"H2", "2", "1", "1", "0"},
                      {"H3", "1", "1", "5", "3"},
                      {"H1", "1", "2", "20", "1"},
                      {"H2", "2", "1", "2", "1"},
                      {"H3", "1", "1", "5", "1"},
                      {"H1", "2", "2", "60", "1"},
                      {"H2", "2", "2", "3", "1"},
                      {"H3", "1", "1", "8", "1"},
                      {"H2", "2", "2", "6", "1"}});
    }
    bool Hacer(const TListaTabula& filas, TMetodosGrupo metodos, const std::string& condicion = {},
               const std::string& grupo = "HOGAR") {
        t_ = std::make_unique<TTabulacionGrp>();
        return t_->DefinirGrupos({p_.Entrada(a_)}, filas, metodos, condicion, grupo, false, -1, 0);
    }
    TEntradaTabula IngresoMedio() {
        TEntradaTabula e = p_.Entrada(x_, {-1}, {kEntradaMedia, kEntradaMaximo});
        e.Item.Tipo = 1;
        return e;
    }
    double V(int c, int r) const { return t_->Valor(c, r); }
    int A(int k) const { return Codigo(t_->BloquesCol[0], k); }
    int B(int k) const { return Codigo(t_->BloquesFil[0], k); }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacionGrp> t_;
    int hogar_ = 0, a_ = 0, b_ = 0, x_ = 0, peso_ = 0;
};

TEST_F(TabulacionGrp, EachHouseholdCountsOnceWhereItsMembersFallByEitherMethod) {
    struct Caso {
        bool metodo1;
        double a1b1, a1b2, a2b1, a2b2;
    };
    // Method 1: some member has both codes. Method 2: some member has the
    // column's code and some member the row's (H1 has both of each).
    for (const Caso& k : {Caso{true, 2, 1, 1, 2}, Caso{false, 2, 1, 2, 2}}) {
        SCOPED_TRACE(k.metodo1 ? "method 1" : "method 2");
        ASSERT_TRUE(Hacer({p_.Entrada(b_)}, {true, k.metodo1}));
        EXPECT_EQ(V(A(0), B(0)), k.a1b1);
        EXPECT_EQ(V(A(0), B(1)), k.a1b2);
        EXPECT_EQ(V(A(1), B(0)), k.a2b1);
        EXPECT_EQ(V(A(1), B(1)), k.a2b2);
        EXPECT_EQ(V(A(0), 0), 2.0) << "H1, H3";
        EXPECT_EQ(V(A(1), 0), 2.0) << "H1, H2";
        EXPECT_EQ(V(0, B(0)), 3.0);
        EXPECT_EQ(V(0, B(1)), 2.0);
        EXPECT_EQ(V(0, 0), 3.0);
        EXPECT_EQ(V(1, 1), 3.0);
        EXPECT_EQ(t_->Titulo.substr(t_->Titulo.size() - 18), " (Grupos de HOGAR)");
        EXPECT_EQ(t_->TiposIntra.Items(), (std::vector<int>{0, -1}));
    }
}

TEST_F(TabulacionGrp, AHouseholdWeighsAsItsFirstMemberAndWeightZeroLeavesItOut) {
    p_.Ponderar(peso_);
    ASSERT_TRUE(Hacer({p_.Entrada(b_)}, {true, true}));
    EXPECT_EQ(V(A(0), B(0)), 5.0) << "H1 (2) and H3 (3)";
    EXPECT_EQ(V(A(0), B(1)), 2.0);
    EXPECT_EQ(V(A(1), B(0)), 0.0) << "only H2 has A2 B1";
    EXPECT_EQ(V(A(1), B(1)), 2.0);
    EXPECT_EQ(V(0, 0), 5.0);
    EXPECT_EQ(V(1, 1), 2.0) << "unweighted: two households";
}

// Household means of X: H1 30, H2 3, H3 6. With method 1 each column keeps
// the mean of the members in it (A1: H1 15, H3 6; A2: H1 60, H2 3); with
// method 2 every column takes the household's own mean.
TEST_F(TabulacionGrp, StatisticsBetweenHouseholdsOfTheirMembersMeans) {
    struct Caso {
        bool metodo1;
        double mediaA1, maxA1, mediaA2, maxA2;
    };
    for (const Caso& k : {Caso{true, 10.5, 15.0, 31.5, 60.0}, Caso{false, 18.0, 30.0, 16.5, 30.0}}) {
        SCOPED_TRACE(k.metodo1 ? "method 1" : "method 2");
        ASSERT_TRUE(Hacer({IngresoMedio()}, {k.metodo1, true}));
        const TDefCabTabVar& x = t_->BloquesFil[0];
        const int media = Tipo(x, kCeldaMedia);
        const int maximo = Tipo(x, kCeldaMaximo);
        ASSERT_GE(media, 0);
        ASSERT_GE(maximo, 0) << "the kinds between groups come back";
        EXPECT_DOUBLE_EQ(V(A(0), media), k.mediaA1);
        EXPECT_DOUBLE_EQ(V(A(0), maximo), k.maxA1);
        EXPECT_DOUBLE_EQ(V(A(1), media), k.mediaA2);
        EXPECT_DOUBLE_EQ(V(A(1), maximo), k.maxA2);
        EXPECT_DOUBLE_EQ(V(0, media), 13.0) << "(30 + 3 + 6) / 3";
        EXPECT_DOUBLE_EQ(V(0, maximo), 30.0);
        EXPECT_EQ(t_->TiposIntra.Items(), (std::vector<int>{1, 1}));
    }
}

TEST_F(TabulacionGrp, WeightedMeanOverHouseholds) {
    p_.Ponderar(peso_);
    ASSERT_TRUE(Hacer({IngresoMedio()}, {true, true}));
    const int media = Tipo(t_->BloquesFil[0], kCeldaMedia);
    EXPECT_DOUBLE_EQ(V(0, media), (2.0 * 30.0 + 3.0 * 6.0) / 5.0);
    EXPECT_DOUBLE_EQ(V(A(0), media), (2.0 * 15.0 + 3.0 * 6.0) / 5.0);
}

TEST_F(TabulacionGrp, AConditionOnOneMemberKeepsTheWholeHousehold) {
    ASSERT_TRUE(Hacer({p_.Entrada(b_)}, {true, true}, "X>=60"));
    EXPECT_EQ(V(0, 0), 1.0);
    EXPECT_EQ(V(A(0), B(0)), 1.0) << "H1's first member";
    EXPECT_EQ(V(A(1), B(1)), 1.0);
    EXPECT_EQ(V(A(1), B(0)), 0.0);
}

TEST_F(TabulacionGrp, TheSelectionMadeRecordByRecordIsLeftAsItWas) {
    p_.Seleccionar("PESO>=0");
    p_.E().MarcarSeleccionado(5, false);
    p_.E().RecontarSeleccionados();
    p_.E().FijarRegistroActual(7);
    ASSERT_TRUE(Hacer({p_.Entrada(b_)}, {true, true}));
    EXPECT_EQ(V(A(0), B(0)), 2.0) << "H3 still has two members with A1 B1";
    for (int r = 0; r < 10; ++r) EXPECT_EQ(p_.E().RegistroSeleccionado(r), r != 5) << r;
    EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), 9);
    EXPECT_EQ(p_.E().CondicionSeleccion, "PESO>=0");
    EXPECT_EQ(p_.E().RegistroActual(), 7);
}

TEST_F(TabulacionGrp, WithoutGroupsNothingIsMadeAndTheUserIsTold) {
    const auto sinGrupos = [&](const std::string& condicion) {
        const std::size_t avisos = p_.Shell().Avisos().size();
        EXPECT_FALSE(Hacer({p_.Entrada(b_)}, {true, true}, condicion));
        EXPECT_TRUE(t_->Resultado) << "reported, not a memory failure";
        EXPECT_EQ(t_->Matriz, nullptr);
        ASSERT_EQ(p_.Shell().Avisos().size(), avisos + 1);
        EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay grupos con elementos");
        EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Tab. grupos");
    };
    {
        SCOPED_TRACE("the condition holds on no member");
        sinGrupos("X>100");
    }
    {
        SCOPED_TRACE("the condition does not compile");
        sinGrupos("X>>");
    }
    {
        SCOPED_TRACE("no record has a group");
        for (int r = 0; r < 10; ++r) p_.E().EscribirValor(r, hogar_, r % 2 ? "" : "+");
        sinGrupos("");
    }
}

TEST_F(TabulacionGrp, EveryHouseholdOfWeightZeroGivesNoTable) {
    for (int r = 0; r < 10; ++r) p_.E().EscribirValor(r, peso_, "0");
    p_.Ponderar(peso_);
    EXPECT_FALSE(Hacer({p_.Entrada(b_)}, {true, true}));
    EXPECT_TRUE(t_->Resultado);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay grupos con elementos");
}

}  // namespace
