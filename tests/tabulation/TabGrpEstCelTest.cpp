// The group tabulation with statistics in cells: each household enters every
// cell as one observation of its intra-group value and its weight.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "study/ProgramSettings.h"
#include "tabulation/TabGrpEstCel.h"

namespace {

// H1: (C1 F1 X10 weight 2) (C2 F1 X20 weight 1); H2: (C1 F2 X30 weight 3),
// members interleaved. Column C1 is matrix column 5, row F1 matrix row 7.
class TabGrpEstCel : public ::testing::Test {
protected:
    // The fields of a record follow the order in which the variables are created. Records 0 and 2
    // belong to H1 and record 1 to H2, and the tests rely on those numbers when they rewrite
    // values.
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        c_ = p_.Categorica("C", 2);
        f_ = p_.Categorica("F", 2);
        x_ = p_.Variable("X", 3);
        peso_ = p_.Variable("PESO", 3);
        p_.Registros({{"H1", "1", "1", "10", "2"}, {"H2", "1", "2", "30", "3"}, {"H1", "2", "1", "20", "1"}});
    }
    // The setting lives outside the fixture's study, so it is put back here; otherwise it would
    // reach the tests that run later.
    void TearDown() override { EscribirIniBool("TabIAna", "NoIncCer", false); }
    // Builds a new table on each call. An intra of 1 takes the mean of a household and 2 its
    // maximum. The cell list is the variable followed by the statistics wanted; maximum and
    // minimum are not requested, yet the tests can read them.
    bool Hacer(int intra, const std::string& grupo = "HOGAR") {
        t_ = std::make_unique<TTabGrpEstCel>();
        TIntegerList celda;
        celda.Anadir(x_);
        for (int k : {kEntradaBase, kEntradaSuma, kEntradaMedia}) celda.Anadir(k);
        return t_->CalcularGrupos({p_.Entrada(c_)}, {p_.Entrada(f_)}, {celda}, -1, 0, true, grupo, "", intra);
    }
    double E(int columna, int fila, int codigo) const { return t_->Estadistico(columna, fila, codigo, 0); }

    EstudioPrueba p_;
    std::unique_ptr<TTabGrpEstCel> t_;
    int hogar_ = 0, c_ = 0, f_ = 0, x_ = 0, peso_ = 0;
};

TEST_F(TabGrpEstCel, TheHouseholdMeansAreTheObservations) {
    // H1 gives (10 + 20) / 2 = 15 and H2 gives 30. Counting records instead would give a base of 3
    // and a sum of 60.
    ASSERT_TRUE(Hacer(1));
    EXPECT_EQ(E(0, 0, kEntradaBase), 2.0);
    EXPECT_EQ(E(0, 0, kEntradaSuma), 45.0) << "15 + 30";
    EXPECT_EQ(E(0, 0, kEntradaMedia), 22.5);
    EXPECT_EQ(E(0, 0, kEntradaMaximo), 30.0);
    EXPECT_EQ(E(0, 0, kEntradaMinimo), 15.0);
    EXPECT_EQ(E(5, 7, kEntradaBase), 1.0) << "only H1 has C1 F1";
    // The household value is formed from the members inside the cell. H1's other member is in C2,
    // so this is 10 and not 15.
    EXPECT_EQ(E(5, 7, kEntradaMedia), 10.0);
    EXPECT_EQ(E(5, 0, kEntradaBase), 2.0);
    EXPECT_EQ(E(5, 0, kEntradaMinimo), 10.0);
    EXPECT_EQ(E(5, 0, kEntradaMaximo), 30.0);
    EXPECT_EQ(t_->EstadisticoIntra, kIntraMedia);
    EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), 3);
}

TEST_F(TabGrpEstCel, AHouseholdWeighsAsItsFirstMemberInTheSums) {
    // H1 takes weight 2 from its first record, not 2 + 1, so the mean is (30 + 90) / 5 = 24. The
    // 15 is still the plain mean of its members.
    p_.Ponderar(peso_);
    ASSERT_TRUE(Hacer(1));
    EXPECT_EQ(E(0, 0, kEntradaBase), 5.0);
    EXPECT_EQ(E(0, 0, kEntradaSuma), 2.0 * 15.0 + 3.0 * 30.0);
    EXPECT_EQ(E(0, 0, kEntradaMedia), 24.0);
    EXPECT_EQ(E(0, 0, kEntradaMaximo), 30.0);
}

TEST_F(TabGrpEstCel, AZeroMeanLeavesTheBaseButNotTheExtremesUnderNoIncCer) {
    // Record 1 is the only member of H2, so the mean of that household becomes 0.
    p_.E().EscribirValor(1, x_, "0");
    EscribirIniBool("TabIAna", "NoIncCer", true);
    ASSERT_TRUE(Hacer(1));
    EXPECT_EQ(E(0, 0, kEntradaBase), 1.0);
    EXPECT_EQ(E(0, 0, kEntradaSuma), 15.0);
    EXPECT_EQ(E(0, 0, kEntradaMinimo), 0.0);
    EXPECT_EQ(E(0, 0, kEntradaMaximo), 15.0);
}

TEST_F(TabGrpEstCel, TheTitleNamesTheGroupsAndTheIntraStatistic) {
    ASSERT_TRUE(Hacer(2));
    EXPECT_EQ(E(0, 0, kEntradaMaximo), 30.0) << "H1's largest is 20, H2's 30";
    EXPECT_EQ(E(0, 0, kEntradaMinimo), 20.0);
    const std::string fin = " (Grupos de HOGAR [Intra=Máximo])";
    // On a shorter title the unsigned subtraction below would wrap and substr would throw.
    ASSERT_GE(t_->Titulo.size(), fin.size());
    EXPECT_EQ(t_->Titulo.substr(t_->Titulo.size() - fin.size()), fin);
}

TEST_F(TabGrpEstCel, WithoutGroupsTheCaptionIsThisTablesOwn) {
    for (int r = 0; r < 3; ++r) p_.E().EscribirValor(r, hogar_, "-");
    EXPECT_FALSE(Hacer(1));
    // A false return and Resultado are separate signals: with no groups the call returns false
    // while Resultado stays true.
    EXPECT_TRUE(t_->Resultado);
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay grupos con elementos");
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Tabulación de grupos");
}

}  // namespace
