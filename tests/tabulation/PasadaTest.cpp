// The record pass: weights and their priority, missing values, special
// answers outside the base, multiple responses, extremes, code-bases, the
// record filters of layers and calculation groups, and the user's cancel.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "AyudaTabulacion.h"
#include "model/VariableMultiple.h"
#include "tabulation/GruposCalculo.h"

namespace {

// Gives the position of a code's cell in the matrix. Codes count from 0, so answer "1" is code 0,
// and special answers are negative.
int Codigo(const TDefCabTabVar& b, int codigo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo == codigo) return c.Indice;
    return -1;
}

// Returns the first statistic cell of the type, or -1 if the block has none.
int Tipo(const TDefCabTabVar& b, int tipo) {
    for (const TDefCabTab& c : b.Celdas)
        if (c.Clase == kClaseEstadistico && c.Tipo == tipo) return c.Indice;
    return -1;
}

class Pasada : public ::testing::Test {
protected:
    // The last two arguments choose the record filter: a variable and a code select a layer, -1
    // with 0 takes the whole study, and -1 with -1 the selected combination of calculation groups.
    // Each call replaces the previous table.
    bool Hacer(const TListaTabula& columnas, const TListaTabula& filas, int variable = -1, int codigo = 0) {
        t_ = std::make_unique<TTabulacion>();
        return t_->Definir(columnas, filas, variable, codigo, false);
    }
    const TDefCabTabVar& Col(int b) { return t_->BloquesCol.at(static_cast<std::size_t>(b)); }
    const TDefCabTabVar& Fil(int b) { return t_->BloquesFil.at(static_cast<std::size_t>(b)); }
    // The value where two codes meet; the arguments are column block, column code, row block and
    // row code.
    double Cruce(int bc, int cc, int bf, int cf) { return t_->Valor(Codigo(Col(bc), cc), Codigo(Fil(bf), cf)); }

    EstudioPrueba p_;
    std::unique_ptr<TTabulacion> t_;
};

TEST_F(Pasada, WeightsMissingCountOneAndNegativeOnesCount) {
    const int a = p_.Categorica("A", 2);
    const int w = p_.Variable("W", 3);
    p_.Registros({{"1", "2"}, {"1", ""}, {"2", "-0,5"}, {"2", "+"}});
    p_.Ponderar(w);
    ASSERT_TRUE(Hacer({}, {p_.Entrada(a)}));
    // Position 0 holds weighted figures and position 1 plain record counts. The blank weight and
    // the "+" count as 1 each, and the -0.5 is subtracted, not ignored.
    EXPECT_EQ(t_->Valor(0, 0), 2.0 + 1.0 - 0.5 + 1.0);
    EXPECT_EQ(t_->Valor(1, 1), 4.0);
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 0)), 3.0);
    // The two records with A=2 weigh -0.5 and 1; unweighted they still count as 2.
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 1)), 0.5);
    EXPECT_EQ(t_->Valor(1, Codigo(Fil(0), 1)), 2.0);
    // The weighted block has a hidden cell, k17, that the unweighted blocks listed in this file do
    // not show.
    EXPECT_EQ(Celdas(Fil(0)), "k0 k17' c0 c1 c-4' c-3' c-2' c-1'");
}

TEST_F(Pasada, TheWeightingThatDecidesACrossing) {
    const int a = p_.Categorica("A", 1);
    const int b = p_.Categorica("B", 1);
    const int w1 = p_.Variable("W1", 3);
    const int w2 = p_.Variable("W2", 3);
    p_.Registros({{"1", "1", "2", "5"}});
    p_.V(a).Ponderar = true;
    p_.V(a).VarPon = w1;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    // The single record weighs 2 by W1 and 5 by W2, so the crossing itself tells which weighting
    // was used.
    EXPECT_EQ(Cruce(0, 0, 0, 0), 2.0) << "the banner's own weighting when the study has none";
    // From here both weightings are present, since A keeps its own W1; the priority option alone
    // decides between the two tables that follow.
    p_.Ponderar(w2);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    EXPECT_EQ(Cruce(0, 0, 0, 0), 5.0) << "the table weight of the stub block decides";
    p_.E().Opciones.PriorPon = 1;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    EXPECT_EQ(Cruce(0, 0, 0, 0), 2.0) << "with the banner's priority";
}

TEST_F(Pasada, MissingValuesCountInTotalsOnly) {
    const int a = p_.Categorica("A", 1);
    const int x = p_.Variable("X", 3);
    p_.Registros({{"1", "4"}, {"1", ""}, {"1", "-"}, {"1", "6"}});
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMedia, kEntradaMaximo, kEntradaMinimo})}));
    const int c = Codigo(Col(0), 0);
    // The total takes in the four records, but the base of the statistics just the two with a
    // number. The mean is therefore 10 / 2 = 5 and not 10 / 4 = 2.5.
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaTotal)), 4.0);
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaBaseEstadisticos)), 2.0);
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaSuma)), 10.0);
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaMedia)), 5.0);
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaMaximo)), 6.0);
    EXPECT_EQ(t_->Valor(c, Tipo(Fil(0), kCeldaMinimo)), 4.0);
    EXPECT_EQ(t_->Valor(0, Tipo(Fil(0), kCeldaMaximo)), 6.0);
}

// Records added to the first variable alone leave B's compact column short:
// its stored records count by their codes, the rest as missing.
TEST_F(Pasada, AColumnShorterThanTheStudyCountsItsStoredRecords) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"2", "2"}, {"1", "2"}, {"2", "1"}});
    // Both new records have a value in A and none in B, one for each code of A.
    for (const char* valor : {"1", "2"}) p_.E().EscribirValor(p_.E().AnadirRegistro(false), a, valor);
    // The records were added one at a time after Registros, so the selection is counted again
    // before the table is built.
    p_.E().RecontarSeleccionados();
    ASSERT_EQ(p_.E().NumRegistros(), 6);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    EXPECT_EQ(t_->Valor(0, 0), 6.0);
    for (int ca = 0; ca < 2; ++ca) {
        // Each column has two stored records, one per code of B, and one of the added ones, which
        // enters the total but no crossing.
        EXPECT_EQ(t_->Valor(Codigo(Col(0), ca), Tipo(Fil(0), kCeldaTotal)), 3.0) << ca;
        for (int cb = 0; cb < 2; ++cb) EXPECT_EQ(Cruce(0, ca, 0, cb), 1.0) << ca << " " << cb;
    }
}

TEST_F(Pasada, ExtremesThatNoValueReachesKeepTheirSeeds) {
    const int a = p_.Categorica("A", 2);
    const int x = p_.Variable("X", 3);
    p_.Registros({{"1", "3"}, {"1", ""}});
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(x, {-1}, {kEntradaMaximo, kEntradaMinimo})}));
    const int vacia = Codigo(Col(0), 1);
    // Nobody has A=2, so the maximum still holds its low starting value and the minimum its high
    // one. Code that shows extremes has to recognise these seeds, as they are not data.
    EXPECT_EQ(t_->Valor(vacia, Tipo(Fil(0), kCeldaMaximo)), kAbiertoBajo);
    EXPECT_EQ(t_->Valor(vacia, Tipo(Fil(0), kCeldaMinimo)), kAbiertoAlto);
}

TEST_F(Pasada, SpecialAnswersOutsideTheBaseLeaveTheBlock) {
    const int a = p_.Categorica("A", 1);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"1", "+"}, {"1", "&"}, {"1", "7"}, {"1", ""}});
    p_.V(b).NsFueraBase = true;
    p_.V(b).NoDefFueraBase = true;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    // What stays in the base is the answer 1 and one NC answer. The NS answer, the 7 that is no
    // code and the blank leave the block because of the two settings.
    EXPECT_EQ(t_->Valor(Codigo(Col(0), 0), Tipo(Fil(0), kCeldaTotal)), 2.0);
    EXPECT_EQ(Cruce(0, 0, 0, kCeldaNc), 1.0);
    // The answers taken out of the base lose their cells altogether, whereas c-3 and c-2 remain as
    // hidden ones.
    EXPECT_EQ(Celdas(Fil(0)), "k0 c0 c1 c-3' c-2'");
    EXPECT_EQ(t_->Valor(Codigo(Col(0), 0), 0), 5.0) << "the banner counts every record";
}

TEST_F(Pasada, RepeatedCompoundCodesOfResponsesCountInTheRowMargin) {
    const int a = p_.Categorica("A", 1);
    const int m = p_.Variable("M", 2, {{"uno o dos", "1;2"}, {"tres", "3"}});
    const int w = p_.Variable("W", 3);
    // Code 0 covers two values and code 1 a single one. The first record names both values of code
    // 0, the third repeats the 3, and the fourth gives two values that no code holds.
    p_.Registros({{"1", "1;2", "1,6"}, {"1", "3", "1"}, {"1", "3;3", "1"}, {"1", "8;9", "1"}});
    auto& multiple = dynamic_cast<TVariableMultiple&>(p_.V(m));
    multiple.PorcentajeSobreRespuestas = true;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(m)}));
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 0)), 2.0) << "the code holding 1 and 2, named twice";
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 1)), 2.0) << "a code of one value counts once per record";
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), kCeldaNoDefinido)), 2.0) << "two answers that are no code";
    EXPECT_EQ(Cruce(0, 0, 0, 0), 2.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(0), 0), Tipo(Fil(0), kCeldaTotal)), 5.0) << "responses: 2 + 1 + 2 (8;9 no code)";
    p_.Ponderar(w);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(m)}));
    // Two mentions by a weight of 1.6 give 3.2, which the row margin stores as 3.
    EXPECT_EQ(t_->Valor(0, Codigo(Fil(0), 0)), 3.0) << "2 x 1.6, rounded";
    // The plain margin is the rounded figure divided by the weight again, 1.875, and not the 2
    // mentions themselves.
    EXPECT_DOUBLE_EQ(t_->Valor(1, Codigo(Fil(0), 0)), 3.0 / 1.6);
}

TEST_F(Pasada, CodeBasesCountTheRecordsOfTheirCondition) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}, {"2", "2"}});
    const int cb = p_.BaseCodigos("B2", "B=2");
    p_.V(a).CalcularCodigosBases = true;
    // Attaches the base to code index 1, so its cell k24 comes right after c1 in the block.
    p_.V(a).AnadirBaseCodigo(1, cb, false);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    ASSERT_EQ(Celdas(Col(0)), "k0 c0 c1 k24(0) c-4' c-3' c-2' c-1'");
    // The cell is read through IndicePropio and not through Indice as the code cells are. The
    // reference points into the current table and lasts until the next Hacer.
    const TDefCabTab& base = Col(0).Celdas[3];
    // B=2 holds for records 1, 3 and 4. Record 1 has A=1 and still counts, so the code-base does
    // not depend on the code it is attached to.
    EXPECT_EQ(t_->Valor(base.IndicePropio, 0), 3.0);
    EXPECT_EQ(t_->Valor(base.IndicePropio, Codigo(Fil(0), 1)), 3.0);
    EXPECT_EQ(t_->Valor(base.IndicePropio, Codigo(Fil(0), 0)), 0.0);
    EXPECT_EQ(t_->NombresBasesCodigos, (std::vector<std::string>{"B2"}));
}

TEST_F(Pasada, LayersAndCombinationsKeepTheirOwnRecords) {
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    const int z = p_.Categorica("Z", 2);
    p_.Registros({{"1", "1", "1"}, {"2", "1", "2"}, {"1", "2", "2"}, {"2", "2", "2"}, {"1", "1", ""}});
    // The layer is the second code of Z, held by records 1, 2 and 3; of these just record 3 has
    // both A=2 and B=2.
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}, z, 1));
    EXPECT_EQ(t_->Valor(0, 0), 3.0);
    EXPECT_EQ(Cruce(0, 1, 0, 1), 1.0);
    // Preparing the layers gives the pass a ready list of records per code. The same table is
    // built without and with that list, and the figures must not change.
    ASSERT_TRUE(IniciarCapas(z));
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}, z, 1));
    EXPECT_EQ(t_->Valor(0, 0), 3.0);
    EXPECT_EQ(Cruce(0, 1, 0, 1), 1.0);
    LiberarCapas();

    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}, -1, -1));
    EXPECT_EQ(t_->Valor(0, 0), 5.0) << "no calculation groups: every record";
    // A comes before Z in the study whatever the order of marking, so with 2 x 2 codes combination
    // 3 is the second code of both. Records 1 and 3 meet it.
    p_.V(z).EnGrupoCalculo = true;
    p_.V(a).EnGrupoCalculo = true;
    ASSERT_TRUE(IniciarGruposCombinados());
    ASSERT_EQ(NumeroCombinacionesGrupos(), 4);
    SeleccionarCombinacionGrupos(3);
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}, -1, -1));
    EXPECT_EQ(t_->Valor(0, 0), 2.0) << "A=2 and Z=2";
    EXPECT_EQ(Cruce(0, 1, 0, 1), 1.0);
    // The table's title carries the text of the combination, with the last group variable first.
    EXPECT_EQ(t_->Titulo, "marginal frecuencias : A x B # [ [ Z=C2,A=C2 ] ]");
    // The selection ends before the set it refers to is released.
    FinCombinacionGrupos();
    LiberarGruposCombinados();
}

// Bases whose names share their first 20 characters, and longer than that,
// count each its own records: a block keeps its base's index.
TEST_F(Pasada, BasesWithLongSimilarNamesCountTheirOwnRecords) {
    const int a = p_.Categorica("A", 2);
    p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "2"}, {"2", "1"}});
    const int b1 = p_.Base("Compradores habituales de la marca uno", "B=1");
    const int b2 = p_.Base("Compradores habituales de la marca dos", "B=2");
    ASSERT_TRUE(Hacer({p_.Entrada(a, {b1, b2})}, {}));
    // Blocks are looked up by the base's index, as the start of the two names would not tell them
    // apart.
    const int k1 = t_->BuscarBloqueCol(a, b1, -1);
    const int k2 = t_->BuscarBloqueCol(a, b2, -1);
    ASSERT_GE(k1, 0);
    ASSERT_GE(k2, 0);
    // B=1 holds for records 0 and 4, one in each code of A. B=2 holds for record 1 with A=1 and
    // for records 2 and 3 with A=2, hence 1 and 2 below.
    EXPECT_EQ(t_->Valor(Codigo(Col(k1), 0), 0), 1.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(k1), 1), 0), 1.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(k2), 0), 0), 1.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(k2), 1), 0), 2.0);
    EXPECT_EQ(Col(k2).NombreBase, "Compradores habituales de la marca dos");
}

// A base given to one table only ("Nueva" of the dialogs) counts by its
// condition and never enters the study.
TEST_F(Pasada, AGivenBaseCountsWithoutEnteringTheStudy) {
    const int a = p_.Categorica("A", 2);
    p_.Categorica("B", 2);
    p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "2"}, {"2", "2"}});
    // Remembers the number of bases and the modified flag, which the table must leave as they
    // were.
    const int bases = p_.E().NumBases();
    const int modificado = p_.E().Modificado ? 1 : 0;
    auto t = std::make_unique<TTabulacion>();
    // The base has to be in the table before Definir, because the entry refers to it by its
    // position in this list through IndiceBaseDada.
    t->BasesDadas.push_back({"Nueva", "B=2"});
    TListaTabula columnas{p_.Entrada(a, {-1, IndiceBaseDada(0)})};
    ASSERT_TRUE(t->Definir(columnas, {}, -1, 0, false));
    const int todos = t->BuscarBloqueCol(a, -1, -1);
    const int nueva = t->BuscarBloqueCol(a, IndiceBaseDada(0), -1);
    ASSERT_GE(todos, 0);
    ASSERT_GE(nueva, 0);
    const TDefCabTabVar& bloque = t->BloquesCol[static_cast<std::size_t>(nueva)];
    EXPECT_EQ(bloque.NombreBase, "Nueva");
    EXPECT_EQ(t->Valor(Codigo(t->BloquesCol[static_cast<std::size_t>(todos)], 0), 0), 2.0);
    // The condition holds for the last three records: one with A=1 and two with A=2. The
    // unfiltered block beside it still has two with A=1.
    EXPECT_EQ(t->Valor(Codigo(bloque, 0), 0), 1.0);
    EXPECT_EQ(t->Valor(Codigo(bloque, 1), 0), 2.0);
    EXPECT_EQ(p_.E().NumBases(), bases);
    EXPECT_EQ(p_.E().Modificado ? 1 : 0, modificado);
}

TEST_F(Pasada, TheUserCancelsAndNoTableIsLeft) {
    const int a = p_.Categorica("A", 2);
    // The number of records makes the pass long enough to ask about cancelling at least once; the
    // shell answers yes at its first question.
    std::vector<std::string> valores(5000, "1");
    p_.Valores(a, valores);
    p_.Shell().CancelarEnConsulta(1);
    EXPECT_FALSE(Hacer({p_.Entrada(a)}, {p_.Entrada(a)}));
    // A cancelled table differs from one that merely failed by this flag. The matrix is gone, so
    // no cell may be read afterwards.
    EXPECT_TRUE(t_->Cancelada);
    EXPECT_EQ(t_->Matriz, nullptr);
    EXPECT_EQ(p_.Shell().Cancelables(), 1);
    EXPECT_GE(p_.Shell().ConsultasCancelacion(), 1);
    // The progress bar must be closed on this early way out too.
    EXPECT_FALSE(TformBarPro::Activa());
}

// A table that only counts takes a quicker way through the records; a
// statistic block beside the same blocks makes it take the general one, and
// every shared cell must agree.
TEST_F(Pasada, CountingTablesAgreeWithTheGeneralPass) {
    const int a = p_.Categorica("A", 3);
    const int b = p_.Categorica("B", 2);
    p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    const int x = p_.Variable("X", 3);
    const int w = p_.Variable("W", 3);
    std::vector<std::vector<std::string>> filas;
    const char* especiales[] = {"+", "&", "-", ""};
    // Each 17th record gets a special mark in A, and the four marks take turns (records 0, 17, 34
    // and 51). Weights run from 1 to 2.5 in quarter steps, with the decimal point that
    // std::to_string writes replaced by a comma.
    for (int r = 0; r < 300; ++r)
        filas.push_back({r % 17 == 0 ? especiales[r % 4] : std::to_string(r % 3 + 1), std::to_string(r % 2 + 1),
                         r % 5 == 0 ? "" : std::to_string(r % 3 + 1) + ";" + std::to_string((r + 1) % 3 + 1),
                         std::to_string(r % 11), std::to_string(1 + (r % 7) / 4.0).replace(1, 1, ",")});
    p_.Registros(filas);
    const int base = p_.Base("BB", "B=2");
    p_.Ponderar(w);
    p_.V(a).MosNsCol = true;
    const TListaTabula columnas = {p_.Entrada(a), p_.Entrada(b, {-1, base}), p_.Entrada(b)};
    const TListaTabula filasSolas = {p_.Entrada(b), p_.Entrada(a, {base}), p_.Entrada(a)};
    TListaTabula filasConEstadistico = filasSolas;
    // The statistic block goes last, so the shared blocks keep their row positions and the cells
    // can be compared index by index.
    filasConEstadistico.push_back(p_.Entrada(x, {base}, {kEntradaMedia}));
    ASSERT_TRUE(Hacer(columnas, filasSolas));
    // Takes the first table out of the fixture, since the next Hacer would destroy it.
    const std::unique_ptr<TTabulacion> solas = std::move(t_);
    ASSERT_TRUE(Hacer(columnas, filasConEstadistico));
    const TTabulacion& general = *t_;
    ASSERT_EQ(solas->NumColumnas, general.NumColumnas);
    for (std::size_t bf = 0; bf < solas->BloquesFil.size(); ++bf) {
        for (std::size_t j = 0; j < solas->BloquesFil[bf].Celdas.size(); ++j) {
            const int r = solas->BloquesFil[bf].Celdas[j].Indice;
            // Equal positions are a condition for the comparison that follows; if they moved, it
            // would set unrelated cells against each other.
            ASSERT_EQ(general.BloquesFil[bf].Celdas[j].Indice, r);
            for (int c = 0; c < solas->NumColumnas; ++c)
                EXPECT_DOUBLE_EQ(solas->Valor(c, r), general.Valor(c, r)) << "block " << bf << " cell " << j << " column " << c;
        }
    }
    // Rows 0 and 1, the weighted and plain totals, belong to no block, so the loop above has not
    // visited them.
    for (int c = 0; c < solas->NumColumnas; ++c) {
        EXPECT_DOUBLE_EQ(solas->Valor(c, 0), general.Valor(c, 0)) << c;
        EXPECT_DOUBLE_EQ(solas->Valor(c, 1), general.Valor(c, 1)) << c;
    }
}

TEST_F(Pasada, TheFirstCodeAsBase) {
    const int a = p_.Categorica("A", 1);
    const int b = p_.Variable("B", 1, {{"base", "1_3"}, {"dos", "2"}, {"tres", "3"}});
    p_.Registros({{"1", "1"}, {"1", "2"}, {"1", "3"}, {"1", ""}});
    // Turns the first code into the base of its block. Its range 1 to 3 takes in three records, so
    // the total of the column drops from 4 to 3 and the blank record is left out.
    p_.V(b).ReservadoBases = 1;
    ASSERT_TRUE(Hacer({p_.Entrada(a)}, {p_.Entrada(b)}));
    const int total = Tipo(Fil(0), kCeldaTotal);
    EXPECT_EQ(t_->Valor(0, total), 4.0) << "column 0 keeps its value";
    // Unlike column 0, the plain count column takes the new base, as does the column of the code.
    EXPECT_EQ(t_->Valor(1, total), 3.0);
    EXPECT_EQ(t_->Valor(Codigo(Col(0), 0), total), 3.0);
}

}  // namespace
