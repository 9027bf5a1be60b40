// The header cells of variable blocks: their order and kinds, the automatic
// statistics, special answers, code groups and code-bases, statistics per
// range, contrast flags, and the cells between the blocks of a group.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "model/CodigoList.h"
#include "model/VariableReal.h"

namespace {

class CeldasBloque : public ::testing::Test {
protected:
    // No records are needed: these tests read the layout of the cells and not their values.
    void SetUp() override { p_.Registros({}); }

    // The banner's blocks of a table over the column entries, one row entry.
    void Banner(const TListaTabula& columnas) {
        // The row variable is created at the first call and reused, so a test may call Banner
        // several times. The table is new each time and therefore picks up flags changed between
        // calls.
        if (fila_ < 0) fila_ = p_.Categorica("FILA", 1);
        t_ = std::make_unique<TTabulacion>();
        t_->MostrarProgreso = false;
        ASSERT_TRUE(t_->Definir(columnas, {p_.Entrada(fila_)}, -1, 0, false));
    }
    // In the text compared below, k is a total or statistic by kind, c a code, and an apostrophe
    // marks a hidden cell.
    std::string Col(int b) { return Celdas(t_->BloquesCol.at(static_cast<std::size_t>(b))); }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
    int fila_ = -1;
};

TEST_F(CeldasBloque, AutomaticStatisticsFollowTheCodesAndSpecialAnswers) {
    const int x = p_.Variable("X", 3, {{"bajo", "1_5"}, {"alto", "6_10"}});
    auto& real = dynamic_cast<TVariableReal&>(p_.V(x));
    real.MediaAritmetica = true;
    real.CasosValidos = true;
    Banner({p_.Entrada(x)});
    // The hidden accumulators k13, k1, k14 and k15 come right after the total and before the
    // codes. The visible k13 asked for by CasosValidos is a separate cell at the end.
    EXPECT_EQ(Col(0), "k0 k13' k1' k14' k15' c0 c1 c-4' c-3' c-2' c-1' k2 k13");
    const TDefCabTabVar& b = t_->BloquesCol[0];
    EXPECT_TRUE(b.ConFrecuencias && b.ConEstadisticos && !b.CategoriaConEstad);
    // Cells 11 and 12 are k2 and the visible k13, the first and last of the visible statistics.
    EXPECT_TRUE(b.Celdas[11].Primera && !b.Celdas[11].Ultima && b.Celdas[12].Ultima);
    // Hidden cells take a matrix index too: the 13 cells run from 2 to 14.
    for (int i = 0; i < static_cast<int>(b.Celdas.size()); ++i) EXPECT_EQ(b.Celdas[static_cast<std::size_t>(i)].Indice, 2 + i);
}

TEST_F(CeldasBloque, EntriesDecideBlockContents) {
    const int a = p_.Categorica("A", 2);
    const int w = p_.Variable("W", 3);
    // Only this special answer is shown on the column side, hence c-4 without an apostrophe in the
    // first case while the other three stay hidden.
    p_.V(a).MosNsCol = true;
    struct Caso {
        const char* nombre;
        TEntradaTabula entrada;
        const char* celdas;
    };
    const Caso casos[] = {
        {"frequencies", p_.Entrada(a), "k0 c0 c1 c-4 c-3' c-2' c-1'"},
        {"statistics only, Base becomes kind 13", p_.Entrada(w, {-1}, {kEntradaBase, kEntradaSuma}),
         "k0 k13' k1' k14' k15' k13 k1"},
        {"frequencies and a mean", p_.Entrada(w, {-1}, {kEntradaFrecuencias, kEntradaMedia}),
         "k0 k13' k1' k14' k15' c-4' c-3' c-2' c-1' k2"},
        {"a lone T de Student inserts nothing", p_.Entrada(w, {-1}, {kEntradaTStudent}), "k0 k13' k1' k14' k15'"},
    };
    for (const Caso& c : casos) {
        Banner({c.entrada});
        EXPECT_EQ(Col(0), c.celdas) << c.nombre;
    }
}

TEST_F(CeldasBloque, SpecialAnswersOutsideTheBaseOrGrouped) {
    const int a = p_.Categorica("A", 1);
    TVariable& v = p_.V(a);
    v.AgrEsp = true;
    Banner({p_.Entrada(a)});
    EXPECT_EQ(Col(0), "k0 c0 c-4' c-3' c-2' c-1'") << "grouping needs a special answer shown on the side";
    // With one special answer visible, grouping replaces the separate cells by a single c-5. Once
    // grouping is off, c-2 has no cell at all, because being outside the base outweighs being
    // shown.
    v.MosGuionCol = true;
    v.GuionFueraBase = true;
    Banner({p_.Entrada(a)});
    EXPECT_EQ(Col(0), "k0 c0 c-5");
    v.AgrEsp = false;
    Banner({p_.Entrada(a)});
    EXPECT_EQ(Col(0), "k0 c0 c-4' c-3' c-1'");
    v.AgrEsp = true;
    // Now the four special answers are outside the base, so grouping has nothing left to gather
    // and c-5 goes as well.
    v.NsFueraBase = v.NcFueraBase = v.NoDefFueraBase = true;
    Banner({p_.Entrada(a)});
    EXPECT_EQ(Col(0), "k0 c0");
}

TEST_F(CeldasBloque, CodeGroupsAndCodeBases) {
    const int a = p_.Categorica("A", 5);
    TVariable& v = p_.V(a);
    TCodigoList& codigos = v.Codigos();
    // The second argument is the parent group, -1 for none, which nests Hondo in Costa and Costa
    // in Norte. Codes 1 and 4 are left without a group.
    const int norte = codigos.AnadirGrupo("Norte", -1);
    const int costa = codigos.AnadirGrupo("Costa", norte);
    const int hondo = codigos.AnadirGrupo("Hondo", costa);
    codigos.SetGrupoCodigo(0, costa);
    codigos.SetGrupoCodigo(2, norte);
    codigos.SetGrupoCodigo(3, hondo);
    v.GrpCod = true;
    const int jovenes = p_.BaseCodigos("jovenes", "A=1");
    v.CalcularCodigosBases = true;
    // One base belongs to code 2 and the other, added with true, to the undefined answers, as
    // CodigoBase shows below.
    v.AnadirBaseCodigo(2, jovenes, false);
    v.AnadirBaseCodigo(-1, jovenes, true);
    Banner({p_.Entrada(a)});
    // No group first (codes 1 and 4), then Norte (code 2) and its subgroup Costa
    // (code 0); code 3 in a deeper group gets no cell.
    EXPECT_EQ(Col(0), "k0 c1 c4 c2 k24(0) c0 c-4' c-3' c-2' c-1' k24(0)");
    const TDefCabTabVar& b = t_->BloquesCol[0];
    // A code-base cell repeats the index of its code in Indice and takes the next one as
    // IndicePropio. With the block starting at 2, code 2 has index 5, its base cell has 5 and 6,
    // and the next code gets 7.
    EXPECT_EQ(b.Celdas[4].Indice, b.Celdas[3].Indice);
    EXPECT_EQ(b.Celdas[4].IndicePropio, b.Celdas[3].Indice + 1);
    EXPECT_EQ(b.Celdas[4].CodigoBase, 2);
    EXPECT_EQ(b.Celdas[5].Indice, b.Celdas[4].IndicePropio + 1);
    EXPECT_EQ(b.Celdas[10].CodigoBase, kCeldaNoDefinido);
    EXPECT_TRUE(t_->HayBasesCodigos);
}

TEST_F(CeldasBloque, RangesGiveStatisticsPerRangeOnly) {
    const int x = p_.Variable("X", 3);
    p_.V(x).AnadirRango("bajos", "0_10");
    p_.V(x).AnadirRango("altos", "11_100");
    Banner({p_.Entrada(x, {-1}, {kEntradaMedia, kEntradaDesviacion})});
    // Two ranges give two sets of statistics and none for the whole variable. The suffix @0 marks
    // the second range, which is why cell 11, k2@0, has the limits 11 and 100.
    EXPECT_EQ(Col(0), "k0 k13' k1' k14' k15' k13@0' k1@0' k14@0' k15@0' k2 k5 k2@0 k5@0");
    const TDefCabTab& media = t_->BloquesCol[0].Celdas[11];
    EXPECT_EQ(media.Minimo, 11.0);
    EXPECT_EQ(media.Maximo, 100.0);
    EXPECT_TRUE(media.Primera);
    EXPECT_EQ(media.BloqueParejo, 0);
}

TEST_F(CeldasBloque, CorrelationAgainstABlockWithRangesInsertsPerPartnerRange) {
    const int a = p_.Variable("A", 3);
    const int b = p_.Variable("B", 3);
    p_.V(b).AnadirRango("uno", "0_10");
    p_.V(b).AnadirRango("dos", "11_20");
    // Each block correlates with the other. A has no ranges but repeats its five correlation cells
    // for both ranges of B, while B repeats them for its own two ranges. The part after > gives
    // the partner block and the partner's range.
    Banner({p_.Entrada(a, {-1}, {kEntradaMedia, kEntradaCorrelacion}), p_.Entrada(b, {-1}, {kEntradaMedia, kEntradaCorrelacion})});
    EXPECT_EQ(Col(0),
              "k0 k13' k1' k14' k15' k2 k18>1/-1' k19>1/-1' k20>1/-1' k21>1/-1' k10>1/-1 "
              "k18>1/0' k19>1/0' k20>1/0' k21>1/0' k10>1/0");
    EXPECT_EQ(Col(1),
              "k0 k13' k1' k14' k15' k13@0' k1@0' k14@0' k15@0' k2 "
              "k18>0/-1' k19>0/-1' k20>0/-1' k21>0/-1' k10>0/-1 k2@0 "
              "k18@0>0/-1' k19@0>0/-1' k20@0>0/-1' k21@0>0/-1' k10@0>0/-1");
    // Indices run on from block to block without a gap: 16 cells take 2 to 17, the next 21 take 18
    // to 38, and NumColumnas is 39.
    int esperado = 2;
    for (const TDefCabTabVar& bloque : t_->BloquesCol) {
        EXPECT_EQ(bloque.PrimeraCelda, esperado);
        for (const TDefCabTab& c : bloque.Celdas) EXPECT_EQ(c.Indice, esperado++);
    }
    EXPECT_EQ(t_->NumColumnas, esperado);
}

TEST_F(CeldasBloque, ContrastFlagsHideAndAddStatistics) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    const int c = p_.Categorica("C", 2);
    p_.V(a).AnadirContraste("max", "S3", 1);
    p_.V(b).AnadirContraste("suma", "C1+C2", 1);
    // The order of the entries matters, because what A's formula needs carries over to B, which
    // has a contrast of its own, and ends at C, which has none.
    Banner({p_.Entrada(a), p_.Entrada(b, {-1}, {kEntradaFrecuencias, kEntradaMaximo}),
            p_.Entrada(c, {-1}, {kEntradaFrecuencias, kEntradaMaximo})});
    EXPECT_EQ(Col(0), "k0 k13' k1' k14' k15' c0 c1 c-4' c-3' c-2' c-1' k3' k23")
        << "S3 adds the maximum, hidden, and with it the accumulators";
    EXPECT_EQ(Col(1), "k0 k13' k1' k14' k15' c0 c1 c-4' c-3' c-2' c-1' k23 k3'")
        << "S3 on an earlier banner block hides the maximum";
    EXPECT_EQ(Col(2), "k0 k13' k1' k14' k15' c0 c1 c-4' c-3' c-2' c-1' k3")
        << "a block without contrasts clears the flags";

    const int d = p_.Variable("D", 3);
    p_.V(d).AnadirContraste("media", "S2", 1);
    t_ = std::make_unique<TTabulacion>();
    // On the row side the mean that S2 needs appears as a visible k2, though the entry asks only
    // for the sum, and it comes before the computed cell k23 that uses it.
    ASSERT_TRUE(t_->Definir({}, {p_.Entrada(d, {-1}, {kEntradaSuma})}, -1, 0, false));
    EXPECT_EQ(Celdas(t_->BloquesFil[0]), "k0 k13' k1' k14' k15' k1 k2 k23");
}

}  // namespace
