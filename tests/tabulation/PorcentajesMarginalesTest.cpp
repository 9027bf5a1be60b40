// The percentages of a table without column entries, and their failure.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "shell/ShellServices.h"
#include "tabulation/Tabulacion.h"

namespace {

class PorcentajesMarginales : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        p_.Registros({{"1", "1"}, {"2", "2"}, {"1", "2"}, {"1", "2"}});
        hombres_ = p_.Base("HOMBRES", "A=1");
        // A table kept for repeated passes over given records, as group mode
        // keeps it, whose closing steps then run as a plain table's.
        t_.ModoGrupos = true;
        t_.RegistrosDados = &registros_;
        ASSERT_TRUE(t_.Definir({}, {p_.Entrada(a_), p_.Entrada(b_, {hombres_})}, -1, 0, false));
        t_.ModoGrupos = false;
    }
    TDefCabTabVar& BloqueBase() {
        for (TDefCabTabVar& b : t_.BloquesFil)
            if (b.Variable == -1 && b.Base == hombres_) return b;
        ADD_FAILURE() << "no base block";
        return t_.BloquesFil.front();
    }

    EstudioPrueba p_;
    std::vector<int> registros_{0, 1, 2, 3};
    TTabulacion t_;
    int a_ = 0, b_ = 0, hombres_ = 0;
};

TEST_F(PorcentajesMarginales, TheBaseRowAndTheCodesTakeTheirShareOfTheTotal) {
    ASSERT_TRUE(t_.RepetirPasada(registros_));
    EXPECT_EQ(t_.Valor(2, BloqueBase().Celdas[0].Indice), 75.0) << "3 of the 4 records are HOMBRES";
    const TDefCabTabVar& a = t_.BloquesFil[0];
    ASSERT_EQ(a.Variable, a_);
    EXPECT_EQ(t_.Valor(2, a.Celdas[1].Indice), 75.0);
    EXPECT_EQ(t_.Valor(3, a.Celdas[2].Indice), 100.0) << "cumulative";
    EXPECT_TRUE(p_.Shell().Avisos().empty());
}

// With a sound definition the step reads and writes only cells the
// definition numbered inside the matrix, and allocates nothing, so it fails
// only on cells that point outside it: the base row is pointed past the
// matrix, which the earlier closing steps do not read.
TEST_F(PorcentajesMarginales, AFailureOfTheStepIsError1003AndLeavesNoTable) {
    BloqueBase().Celdas[0].Indice = t_.NumFilas;
    EXPECT_FALSE(t_.RepetirPasada(registros_));
    EXPECT_EQ(t_.Matriz, nullptr);
    ASSERT_EQ(p_.Shell().Avisos().size(), 1u);
    EXPECT_EQ(p_.Shell().Avisos()[0].tipo, TipoAviso::Pitido);
    EXPECT_EQ(p_.Shell().Avisos()[0].texto, TextoErrorNumero(1003));
}

}  // namespace
