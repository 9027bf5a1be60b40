// Set-up of a general table: banner and stub groups by base and weighting,
// base blocks, shared variable records, display orders, the header and foot
// texts, and the inputs it refuses.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "model/CodigoList.h"
#include "model/Misc.h"
#include "model/VariableFecha.h"

namespace {

// Builds general tables over a study of three records and compares their blocks, display orders
// and texts with literal values. SetUp adds the variables and then the bases, so the indices are
// A=0, B=1, C=2, W1=3, W2=4 and HOMBRES=0, MUJERES=1; the expected strings spell these numbers
// out, and changing the order of creation breaks them. Tests pass entries to Hacer, which leaves
// the table in t_, and several flatten one side of it with Bloques to check the sequence of
// blocks.
class Definir : public ::testing::Test {
protected:
    void SetUp() override {
        a_ = p_.Categorica("A", 2);
        b_ = p_.Categorica("B", 2);
        c_ = p_.Categorica("C", 2);
        w1_ = p_.Variable("W1", 3);
        w2_ = p_.Variable("W2", 3);
        p_.Registros({{"1", "1", "1", "2", "3"}, {"2", "2", "1", "1", "1"}, {"1", "2", "2", "1", "2"}});
        hombres_ = p_.Base("HOMBRES", "A=1");
        mujeres_ = p_.Base("MUJERES", "A=2");
    }
    bool Hacer(const TListaTabula& columnas, const TListaTabula& filas, bool variableBase = false) {
        // Each call starts from a new table, so the results of an earlier Hacer in the same test,
        // and references into its blocks, are gone.
        t_ = std::make_unique<TTabulacion>();
        return t_->Definir(columnas, filas, -1, 0, variableBase);
    }
    // "variable/base/weighting" of each block of a side.
    static std::string Bloques(const std::vector<TDefCabTabVar>& bloques) {
        std::string s;
        // As variable, -1 marks the block of the base itself; as base, the whole table; as
        // weighting, none. So "-1/0/3" is the base block of HOMBRES weighted by W1.
        for (const TDefCabTabVar& b : bloques)
            s += (s.empty() ? "" : " ") + std::to_string(b.Variable) + "/" + std::to_string(b.Base) + "/" +
                 std::to_string(b.VarPonderacion);
        return s;
    }
    // The flag and the index are separate: a test can later set VarPon back to -1 while Ponderar
    // stays on.
    void PonderarCon(int variable, int peso) {
        p_.V(variable).Ponderar = true;
        p_.V(variable).VarPon = peso;
    }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
    int a_ = 0, b_ = 0, c_ = 0, w1_ = 0, w2_ = 0, hombres_ = 0, mujeres_ = 0;
};

TEST_F(Definir, WithoutColumnEntriesTheBannerIsTheTotalBase) {
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a_)}));
    ASSERT_EQ(t_->NumBloquesCol(), 1);
    EXPECT_TRUE(t_->SinColumnas);
    EXPECT_EQ(Celdas(t_->BloquesCol[0]), "k0 k22");
    EXPECT_EQ(t_->BloquesCol[0].NombreBase, "BASE TOTAL");
    EXPECT_EQ(t_->NumColumnas, 4);

    // With no stub entries there are no stub blocks but still two rows, and cell (0, 0) counts the
    // three records of SetUp.
    ASSERT_TRUE(Hacer({p_.Entrada(a_)}, {}));
    EXPECT_EQ(t_->NumBloquesFil(), 0);
    EXPECT_EQ(t_->NumFilas, 2);
    EXPECT_EQ(t_->Valor(0, 0), 3.0);
}

// B has no base, so it leaves neither a block nor a variable record, and Variables holds just A
// and C. A is asked for on the whole table and on HOMBRES, yet blocks 0 and 2 point to one record.
TEST_F(Definir, EntriesWithoutBasesMakeNoBlockAndOneVariableSharesItsRecord) {
    TEntradaTabula sinBases = p_.Entrada(b_, {});
    ASSERT_TRUE(Hacer({sinBases, p_.Entrada(a_), p_.Entrada(a_, {hombres_})}, {p_.Entrada(c_)}));
    EXPECT_EQ(Bloques(t_->BloquesCol), "0/-1/-1 -1/0/-1 0/0/-1");
    EXPECT_EQ(t_->BloquesCol[0].RegVariable, t_->BloquesCol[2].RegVariable);
    EXPECT_EQ(t_->Variables.size(), 2u);
    EXPECT_EQ(t_->Bases.Items(), (std::vector<int>{-1, 0}));
    EXPECT_EQ(t_->TextosCol.size(), 3u);
}

// Blocks are grouped by base and, inside it, by weighting. B and C are entered after MUJERES but
// still land under HOMBRES, and each pair of base and weighting opens with its own base block,
// which makes eight blocks out of four entries.
TEST_F(Definir, WeightingsOfOneBaseStayTogether) {
    PonderarCon(b_, w1_);
    PonderarCon(c_, w2_);
    ASSERT_TRUE(Hacer({p_.Entrada(a_, {hombres_}), p_.Entrada(a_, {mujeres_}), p_.Entrada(b_, {hombres_}),
                       p_.Entrada(c_, {hombres_})},
                      {p_.Entrada(a_)}));
    EXPECT_EQ(Bloques(t_->BloquesCol), "-1/0/-1 0/0/-1 -1/0/3 1/0/3 -1/0/4 2/0/4 -1/1/-1 0/1/-1");
    EXPECT_EQ(Celdas(t_->BloquesCol[2]), "k0 k17");
    EXPECT_EQ(t_->BloquesCol[3].NombrePonderacion, "W1");
}

TEST_F(Definir, TheStubGroupWithoutBaseComesFirstWithItsWeighting) {
    PonderarCon(b_, w1_);
    ASSERT_TRUE(Hacer({p_.Entrada(c_)}, {p_.Entrada(a_, {hombres_}), p_.Entrada(b_, {-1})}));
    EXPECT_EQ(Bloques(t_->BloquesFil), "1/-1/3 -1/0/-1 0/0/-1");

    // Ponderar is still true here, so this is a weighted variable with no weighting variable: the
    // block is named "#" and counts as unweighted.
    p_.V(b_).VarPon = -1;
    ASSERT_TRUE(Hacer({p_.Entrada(c_)}, {p_.Entrada(b_)}));
    EXPECT_EQ(t_->BloquesFil[0].NombrePonderacion, "#");
    EXPECT_EQ(t_->BloquesFil[0].VarPonderacion, -1);
}

TEST_F(Definir, DisplayOrders) {
    const TListaTabula filas = {p_.Entrada(a_, {hombres_}), p_.Entrada(b_, {-1, hombres_}), p_.Entrada(c_, {mujeres_})};
    ASSERT_TRUE(Hacer({p_.Entrada(a_)}, filas, false));
    EXPECT_EQ(Bloques(t_->BloquesFil), "1/-1/-1 -1/0/-1 0/0/-1 1/0/-1 -1/1/-1 2/1/-1");
    EXPECT_EQ(t_->OrdenFil.Items(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // The order by entry may show a block twice: block 1, the base HOMBRES, appears under both A
    // and B, so OrdenFil has eight positions for seven blocks and is no permutation.
    ASSERT_TRUE(Hacer({p_.Entrada(a_)}, filas, true));
    // A: base block HOMBRES, A; B: no base (a new whole-table block), B, then
    // HOMBRES again; C: MUJERES, C.
    EXPECT_EQ(t_->OrdenFil.Items(), (std::vector<int>{1, 2, 6, 0, 1, 3, 4, 5}));
    ASSERT_EQ(t_->NumBloquesFil(), 7);
    EXPECT_EQ(t_->BloquesFil[6].Celdas[0].Indice, 0);
    EXPECT_EQ(t_->OrdenCol.Items(), (std::vector<int>{0}));
}

// The texts are expanded in the constructor, which is why the clock can be put back before the
// checks. The character lost is the space after the first date, the "h" after the time and the "X"
// in the foot; the added 0.5 is noon.
TEST_F(Definir, HeaderPlaceholdersSwallowTheNextCharacter) {
    RelojLocal anterior = FijarRelojLocal([] { return CodificarFecha(2026, 3, 7) + 0.5; });
    p_.E().Opciones.CabTab = "Hecho el (-FECHA-) a las (-HORA-)h en Lima";
    p_.E().Opciones.PieTab = "(-FECHA-)X";
    TTabulacion t;
    FijarRelojLocal(anterior);
    EXPECT_EQ(t.Cabecera, "Hecho el 7/3/2026a las 12:00:00 en Lima");
    EXPECT_EQ(t.Pie, "7/3/2026");
}

TEST_F(Definir, LongVariableTextsAreCutWithAMark) {
    p_.V(a_).SetTexto(std::string(250, 'x'));
    ASSERT_TRUE(Hacer({p_.Entrada(a_)}, {}));
    // The cut text has 191 characters plus the 8 of the mark, 199 in all.
    EXPECT_EQ(t_->Variables[0]->Texto, std::string(191, 'x') + " (../..)");
}

TEST_F(Definir, RefusedInputsBuildNothingAndLeaveTheStudyAlone) {
    // Both counts are taken before ROTA is added, hence the + 1 below for the bases. Record 1 is
    // made current so that a refused call that moved the position would show.
    const int numBases = p_.E().NumBases();
    const int numVariables = p_.E().NumVariables();
    p_.E().FijarRegistroActual(1);
    TEntradaTabula fuera = p_.Entrada(a_);
    fuera.Item.Variable = 99;
    TEntradaTabula baseFuera = p_.Entrada(a_, {7});
    TEntradaTabula codigoMalo = p_.Entrada(a_, {-1}, {13});
    TEntradaTabula sinBases = p_.Entrada(a_, {});
    const int rota = p_.Base("ROTA", "A=1");
    // The base is created with a valid condition and spoilt afterwards, so it is Definir that
    // meets the text it cannot compile.
    p_.E().Bases.Base(rota).SetTextoDefinicion("A===");
    struct Caso {
        const char* nombre;
        TListaTabula columnas;
        TListaTabula filas;
    };
    // Index 99 is beyond the five variables and 7 beyond the three bases. One empty side alone is
    // accepted, as the first test shows, so the fourth case leaves both sides without blocks.
    const Caso casos[] = {
        {"variable outside the study", {fuera}, {p_.Entrada(b_)}},
        {"base outside the study", {p_.Entrada(b_)}, {baseFuera}},
        {"unknown statistic code", {p_.Entrada(b_)}, {codigoMalo}},
        {"no block on either side", {sinBases}, {sinBases}},
        {"a base that does not compile", {p_.Entrada(b_, {rota})}, {p_.Entrada(c_)}},
    };
    for (const Caso& c : casos) {
        EXPECT_FALSE(Hacer(c.columnas, c.filas)) << c.nombre;
        EXPECT_FALSE(t_->Resultado) << c.nombre;
        EXPECT_EQ(t_->Matriz, nullptr) << c.nombre;
    }
    EXPECT_EQ(p_.E().NumBases(), numBases + 1);
    EXPECT_EQ(p_.E().NumVariables(), numVariables);
    EXPECT_EQ(p_.E().RegistroActual(), 1);
}

TEST_F(Definir, AMatrixThatCannotBeHadIsReported) {
    const int grande = p_.Variable("GRANDE", 1);
    TCodigoList& codigos = p_.V(grande).Codigos();
    // Two entries of 24000 codes on each side make 48000 x 48000 = 2,304,000,000 crossings, more
    // than a signed 32-bit count can hold.
    for (int i = 0; i < 24000; ++i) codigos.AnadirCodigo("C", std::to_string(i));
    const TEntradaTabula e = p_.Entrada(grande);
    // Hacer is bypassed because MostrarProgreso has to be cleared between construction and
    // Definir.
    t_ = std::make_unique<TTabulacion>();
    t_->MostrarProgreso = false;
    EXPECT_FALSE(t_->Definir({e, e}, {e, e}, -1, 0, false));
    EXPECT_EQ(t_->Matriz, nullptr);
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay suficiente memoria para calcular la tabulación");
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "tabulación");
}

}  // namespace
