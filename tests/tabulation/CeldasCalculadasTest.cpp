// Computed cells of table contrasts: the names a formula may use, the cells
// that wait for other computed cells, and formulas that fail.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "tabulation/CeldasCalculadas.h"

namespace {

// Gives the matrix index of a computed cell, or -1 if the block has none for that contrast.
// Contrasts count from 1.
int Calculada(const TDefCabTabVar& b, int contraste) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Tipo == kCeldaCalculada && c.Codigo == contraste) return c.Indice;
    return -1;
}

// The class is checked as well as the number, because computed cells keep their contrast number in
// the same Codigo field: contrast 1 and code 1 would otherwise be confused.
int Codigo(const TDefCabTabVar& b, int codigo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo == codigo) return c.Indice;
    return -1;
}

class CeldasCalculadas : public ::testing::Test {
protected:
    void SetUp() override {
        s_ = p_.Categorica("S", 2);
        a_ = p_.Variable("A", 1, {{"uno", "1"}, {"dos", "2"}, {"cinco", "5"}});
        b_ = p_.Categorica("B", 2);
        // Each record gives S, A and B. For S=1, A has the counts 1, 2 and 0 with base 3; over all
        // records it has 1, 2 and 1 plus one special answer, base 5. The expected results below
        // follow from these counts.
        p_.Registros({{"1", "1", "1"}, {"1", "2", "2"}, {"1", "2", "2"}, {"2", "5", "1"}, {"2", "+", "2"}});
    }
    void Hacer(const TListaTabula& filas) {
        // Contrasts must be on the variables before this call, since Definir builds the cells and
        // computes their values.
        t_ = std::make_unique<TTabulacion>();
        ASSERT_TRUE(t_->Definir({p_.Entrada(s_)}, filas, -1, 0, false));
    }
    // The value of contrast k of row block b in column code c of S.
    double En(int b, int k, int c) {
        // Codes count from 0, so c = 0 is the column S=1.
        return t_->Valor(Codigo(t_->BloquesCol[0], c), Calculada(t_->BloquesFil.at(static_cast<std::size_t>(b)), k));
    }
    // Column 0 of the matrix is the total over all records.
    double Margen(int b, int k) { return t_->Valor(0, Calculada(t_->BloquesFil.at(static_cast<std::size_t>(b)), k)); }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
    int s_ = 0, a_ = 0, b_ = 0;
};

TEST_F(CeldasCalculadas, FormulasNameCodesByValuePositionKindAndSpecialAnswer) {
    TVariable& v = p_.V(a_);
    struct Caso {
        const char* formula;
        double columna1;
        double margen;
    };
    const Caso casos[] = {
        {"C1+C2", 3.0, 3.0},     {"I1+I2", 3.0, 3.0},       {"C5*10", 0.0, 10.0}, {"%C2/S0*100", 200.0 / 3.0, 40.0},
        {"S0-E", 3.0, 4.0},      {"(C1+C2+C5)/S0", 1.0, 0.8}, {"SQRT(I2*2)", 2.0, 2.0},
    };
    for (const Caso& c : casos) v.AnadirContraste(c.formula, c.formula, 1);
    Hacer({p_.Entrada(a_)});
    for (std::size_t k = 0; k < std::size(casos); ++k) {
        EXPECT_DOUBLE_EQ(En(0, static_cast<int>(k) + 1, 0), casos[k].columna1) << casos[k].formula;
        EXPECT_DOUBLE_EQ(Margen(0, static_cast<int>(k) + 1), casos[k].margen) << casos[k].formula;
    }
}

TEST_F(CeldasCalculadas, AFormulaThatFailsIsMissingEverywhere) {
    p_.V(a_).AnadirContraste("malo", "C1+", 1);
    p_.V(a_).AnadirContraste("nadie", "C9", 1);
    Hacer({p_.Entrada(a_)});
    for (int k : {1, 2}) {
        EXPECT_EQ(En(0, k, 0), kValorAusente);
        EXPECT_EQ(En(0, k, 1), kValorAusente);
        EXPECT_EQ(Margen(0, k), kValorAusente);
    }
    EXPECT_EQ(t_->PendientesFil.size(), 2u) << "they stay queued";
}

TEST_F(CeldasCalculadas, ACellNamingALaterBlockWaitsForTheRetry) {
    // N followed by a contrast's name refers to its cell. TOTB is 2+3 = 5 in the total, so DOBLE
    // is 10; for S=1 it is (1+2)*2 = 6 and for S=2 (1+1)*2 = 4.
    p_.V(a_).AnadirContraste("DOBLE", "NTOTB*2", 1);
    p_.V(b_).AnadirContraste("TOTB", "C1+C2", 1);
    Hacer({p_.Entrada(a_), p_.Entrada(b_)});
    EXPECT_DOUBLE_EQ(Margen(1, 1), 5.0);
    EXPECT_DOUBLE_EQ(Margen(0, 1), 10.0);
    EXPECT_DOUBLE_EQ(En(0, 1, 0), 6.0);
    EXPECT_DOUBLE_EQ(En(0, 1, 1), 4.0);
    EXPECT_TRUE(t_->PendientesFil.empty());
}

// A computed cell naming a later one of its own block waits for it, so its
// value does not depend on the order of the contrasts.
TEST_F(CeldasCalculadas, OrderOfTheCellsOfABlockDoesNotMatter) {
    TVariable& v = p_.V(a_);
    v.AnadirContraste("ANTES", "NDESPUES+1", 1);
    v.AnadirContraste("DESPUES", "C1+C2", 1);
    v.AnadirContraste("LUEGO", "NDESPUES-1", 1);
    // DESPUES is 1+2 = 3 both for S=1 and in the total, which gives 4 for ANTES and 2 for LUEGO
    // whichever side of it they stand on.
    Hacer({p_.Entrada(a_)});
    EXPECT_DOUBLE_EQ(En(0, 1, 0), 4.0);
    EXPECT_DOUBLE_EQ(En(0, 3, 0), 2.0);
    EXPECT_DOUBLE_EQ(Margen(0, 1), 4.0);
    EXPECT_DOUBLE_EQ(Margen(0, 3), 2.0);
}

TEST_F(CeldasCalculadas, StatisticsByKind) {
    const int x = p_.Variable("X", 3);
    p_.Valores(x, {"2", "4", "6", "8", ""});
    p_.V(x).AnadirContraste("media", "S1/S13", 1);
    Hacer({p_.Entrada(x, {-1}, {kEntradaMedia, kEntradaBase})});
    // The first three records give 12/3 = 4 and the total 20/4 = 5: the empty value counts neither
    // in the sum nor in the base.
    EXPECT_DOUBLE_EQ(En(0, 1, 0), 4.0);
    EXPECT_DOUBLE_EQ(Margen(0, 1), 5.0);
}

TEST(FormMath, EvaluatesUpperCasedNamesAndReportsFailures) {
    TFormMath f;
    f.AnadirVariable("c1", 2.0);
    // Names are compared without regard to case, so this second C1 is never reached: the result is
    // 2*3 and not 99*3.
    f.AnadirVariable("C1", 99.0);
    EXPECT_EQ(f.Evaluar("c1*3"), 6.0) << "the first of two equal names";
    EXPECT_TRUE(f.Evaluado());
    // A division by zero and an unknown name both return the missing value, and Evaluado tells a
    // failure from a result.
    EXPECT_EQ(f.Evaluar("C1/0"), kValorAusente);
    EXPECT_FALSE(f.Evaluado());
    EXPECT_EQ(f.Evaluar("C2"), kValorAusente);
}

}  // namespace
