// The basic cross table: grouping of bases, layout, the pass with its
// special-item exclusions, valid rows and statistics, visibility, width,
// titles and the library record read back (and refused when damaged).
#include <gtest/gtest.h>

#include <random>

#include "../support/EstudioPrueba.h"
#include "model/StatFormulas.h"
#include "platform/ByteStream.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tabulation/TablaBasica.h"

namespace {

// A base of -1 means the whole study. An empty list is something else: the row then gives no block
// at all.
TFilaBasica Fila(int variable, std::vector<int> bases = {-1}) { return {variable, std::move(bases)}; }

TEST(AgruparBases, ConsecutiveRowsWithTheSameBaseAreGroupedUnderIt) {
    // The numbers need no study behind them, because AgruparBases only compares them.
    constexpr int A = 0, B = 1, C = 2, X = 5, Y = 6;
    struct Caso {
        std::vector<TFilaBasica> filas;
        std::vector<TParVariableBase> bloques;
    };
    const Caso casos[] = {
        {{Fila(A, {-1, X}), Fila(B, {X}), Fila(C, {-1})}, {{A, -1}, {A, X}, {B, X}, {C, -1}}},
        {{Fila(A, {X}), Fila(B, {X, -1}), Fila(C, {X})}, {{A, X}, {B, X}, {C, X}, {B, -1}}},
        {{Fila(A, {X, Y}), Fila(B, {X}), Fila(C, {Y})}, {{A, X}, {B, X}, {A, Y}, {C, Y}}},
        {{Fila(A, {}), Fila(B, {-1})}, {{B, -1}}},
        // The run stops at the first row without the base.
        {{Fila(A, {X}), Fila(B, {-1}), Fila(C, {X})}, {{A, X}, {B, -1}, {C, X}}},
    };
    // In the second case A opens base X and pulls in B and C, whose X is then used up; B's
    // remaining -1 comes last. The order of the blocks is therefore not always the order of the
    // rows.
    for (const Caso& c : casos) EXPECT_EQ(AgruparBases(c.filas), c.bloques);
}

// A test defines variables and records, sets the study's options and then calls Hacer, in that
// order, because the calculation works with the options in force at that moment. Options changed
// later need another Hacer, except those changed on the table itself through its own Opciones.
class TablaBasica : public ::testing::Test {
protected:
    // Starts with no special item excluded, the extra statistics off and no decimals, so that a
    // test turns on only what it is about and the expected widths and counts are fixed.
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EstBasMit = o.EstBasDes = o.EstBasBas = o.MulMitMen = o.MulBasMen = o.MulPerBR = false;
        o.DecPer = o.DecEst = 0;
    }
    void TearDown() override { EscribirIniBool("TabIAna", "NoIncCer", false); }

    // Each call destroys the previous table, so a reference returned earlier must not be used
    // afterwards. The check is an EXPECT because the ASSERT macros need a function that returns
    // void.
    TTabBas& Hacer(const std::vector<int>& columnas, const std::vector<TFilaBasica>& filas, int variable = -1,
                   int codigo = 0) {
        t_ = std::make_unique<TTabBas>();
        EXPECT_TRUE(t_->Calcular(columnas, filas, variable, codigo, kCeldaFre | kCeldaPorVer)) << t_->Error();
        return *t_;
    }

    EstudioPrueba p_;
    std::unique_ptr<TTabBas> t_;
};

TEST_F(TablaBasica, MatrixSizesFollowTheCodesOfEveryVariableAndBlock) {
    const int c1 = p_.Categorica("C1", 2);
    const int c2 = p_.Categorica("C2", 5);
    const int c3 = p_.Categorica("C3", 1);
    const int f1 = p_.Categorica("F1", 3);
    const int f2 = p_.Categorica("F2", 4);
    p_.Registros({{"1", "1", "1", "1", "1"}});
    TTabBas& t = Hacer({c1, c2, c3}, {Fila(f1), Fila(f2)});
    // One total column, then the codes of each variable plus 3: 1 + 5 + 8 + 4 = 18. Rows have one
    // total and 9 extra per block: 1 + 12 + 13 = 26. The second position thus skips the total and
    // the whole first variable.
    EXPECT_EQ(t.Matriz()->Columnas(), 18);
    EXPECT_EQ(t.Matriz()->Filas(), 26);
    EXPECT_EQ(t.VarCol(1).Posicion, 1 + 5);
    EXPECT_EQ(t.VarFil(1).Posicion, 1 + 12);
    EXPECT_EQ(t.TituloTabla(), "Tab. C1-C3 x F1-F2");
}

// Rows: the base counts every record of the base; a blank value with
// "No definidos fuera de la base" is neither valid nor in an item row.
TEST_F(TablaBasica, ExcludedSpecialItemsCountInTheBaseOnly) {
    const int c = p_.Categorica("C", 2);
    const int f = p_.Categorica("F", 2);
    // Each pair is C, then F. The blank in F is excluded from the valid row but the "+" is not,
    // since only the option for undefined values is turned on.
    p_.Registros({{"1", "1"}, {"1", ""}, {"2", "2"}, {"2", "+"}, {"", "1"}});
    p_.E().Opciones.BCNoDefForaBas = true;
    p_.E().Opciones.BCNcForaBas = false;
    TTabBas& t = Hacer({c}, {Fila(f)});
    EXPECT_EQ(t.TotalGeneral(), 5.0);
    EXPECT_EQ(t.Valor(-1, 0, -2, 0), 5.0);  // base
    EXPECT_EQ(t.Valor(-1, 0, -1, 0), 4.0);  // valid: the blank is out
    EXPECT_EQ(t.Valor(-1, 0, kItemNoDefinido, 0), 0.0);
    EXPECT_EQ(t.Valor(-1, 0, kItemNsNc, 0), 1.0);
    // Items 3 and 4 are the first and second code. This 2 includes the last record, whose column
    // is blank, so the shown columns may add up to less than the total column.
    EXPECT_EQ(t.Valor(-1, 0, 3, 0), 2.0);
    // Column totals leave the excluded column item out; the crossing too.
    EXPECT_EQ(t.Valor(0, kItemNoDefinido, 0, -1), 0.0);
    EXPECT_EQ(t.Valor(0, 3, 0, -1), 2.0);
    EXPECT_EQ(t.Valor(0, 3, 3, 0), 1.0);
    EXPECT_EQ(t.Valor(0, 3, kItemNoDefinido, 0), 0.0);
    EXPECT_EQ(t.Valor(0, 3, -2, 0), 2.0);
    // Both records with C=1 are in the base, but one has a blank row value, which leaves one
    // valid.
    EXPECT_EQ(t.Valor(0, 3, -1, 0), 1.0);
    EXPECT_EQ(t.Valor(0, 4, kItemNsNc, 0), 1.0);
}

TEST_F(TablaBasica, BasesByIndexGroupTheirBlocksAndCountTheirOwnRecords) {
    const int c = p_.Categorica("C", 2);
    const int a = p_.Categorica("A", 2);
    const int b = p_.Categorica("B", 2);
    p_.Registros({{"1", "1", "2"}, {"2", "2", "2"}, {"1", "2", "1"}});
    const int x = p_.Base("HOMBRES", "C=1");
    TTabBas& t = Hacer({c}, {Fila(a, {-1, x}), Fila(b, {x})});
    // Two rows give three blocks: A without base, then A and B under HOMBRES.
    ASSERT_EQ(t.NumVarFil(), 3);
    EXPECT_EQ(t.FiltroVarFil(0), "");
    EXPECT_EQ(t.FiltroVarFil(1), "HOMBRES");
    EXPECT_EQ(t.NombreVarFil(2), "B");
    EXPECT_EQ(t.Valor(-1, 0, -2, 0), 3.0);
    EXPECT_EQ(t.Valor(-1, 0, -2, 1), 2.0);
    // HOMBRES holds the first and third records, and only the third has A=2.
    EXPECT_EQ(t.Valor(-1, 0, 4, 1), 1.0);
    // The record with C=2 and B=2 exists but lies outside the base of this block.
    EXPECT_EQ(t.Valor(0, 4, 4, 2), 0.0);
    EXPECT_EQ(t.Valor(0, 3, 3, 2), 1.0);
    // Percentages of a block with a base are over that base, shown or not.
    EXPECT_EQ(t.BasePorcentajes(0, 3, 1), 2.0);
    p_.E().Opciones.EliInfBas = true;
    EXPECT_EQ(Hacer({c}, {Fila(a, {x})}).BasePorcentajes(0, 3, 0), 2.0);
}

TEST_F(TablaBasica, RefusesBasesThatAreGoneOrDoNotCompile) {
    const int c = p_.Categorica("C", 2);
    p_.Registros({{"1"}});
    const int x = p_.Base("MALA", "C=1");
    // The base is created with a sound definition and broken afterwards, so that the failure
    // appears when Calcular compiles it.
    p_.E().BasePorIndice(x).SetTextoDefinicion("C=");
    TTabBas t;
    EXPECT_FALSE(t.Calcular({c}, {Fila(c, {x})}, -1, 0, 0));
    EXPECT_EQ(t.Error(), "No se encuentra la base MALA");
    // No base has this index, so there is no name to quote and the message gives the number
    // instead.
    EXPECT_FALSE(t.Calcular({c}, {Fila(c, {x + 3})}, -1, 0, 0));
    EXPECT_EQ(t.Error(), "No se encuentra la base " + std::to_string(x + 3));
    EXPECT_EQ(t.Matriz(), nullptr);
}

// "% sobre respuestas": the valid row of the total column counts answers, a
// column's valid row counts the record once.
TEST_F(TablaBasica, MultipleRowsCountAnswersInTheValidRowWithPercentagesOverResponses) {
    const int c = p_.Categorica("C", 1);
    const int m = p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    p_.Registros({{"1", "1;2;3"}, {"1", ""}});
    p_.E().Opciones.MulPerBR = true;
    p_.E().Opciones.MulMitMen = true;
    TTabBas& t = Hacer({c}, {Fila(m)});
    // Three answers from the first record plus one for the blank record, which still counts as
    // valid here because undefined values are not excluded.
    EXPECT_EQ(t.Valor(-1, 0, -1, 0), 4.0);
    EXPECT_EQ(t.Valor(0, 3, -1, 0), 2.0);
    EXPECT_EQ(t.Valor(0, 3, kItemNoDefinido, 0), 1.0);
    // The blank record counts under item 2 but adds nothing to the mentions.
    EXPECT_EQ(t.Valor(0, 3, -6, 0), 1.0);
    // Three mentions over the one record that has answers. Dividing by both records would give
    // 1.5.
    EXPECT_EQ(t.Media(0, 3, 0), 3.0);
    EXPECT_EQ(t.Media(-1, 0, 0), 3.0);
    p_.E().Opciones.MulPerBR = false;
    EXPECT_EQ(Hacer({c}, {Fila(m)}).Valor(-1, 0, -1, 0), 2.0);
}

TEST_F(TablaBasica, NumericRowsTakeEveryValidValueOfTheBaseWhateverTheColumn) {
    const int c = p_.Categorica("C", 2);
    const int x = p_.Variable("X", 3, {{"BAJO", "0_3"}, {"ALTO", "4_100"}});
    const int w = p_.Variable("W", 3);
    p_.Registros({{"1", "2", "1"}, {"2", "4", "2"}, {"", "9", "1"}, {"1", "0", "1"}, {"2", "", "1"}});
    p_.E().Opciones.EstBasMit = true;
    p_.E().Opciones.EstBasDes = true;
    // The weight has to be set before Hacer, since the pass adds up weights.
    p_.Ponderar(w);
    TTabBas& t = Hacer({c}, {Fila(x)});
    // Total: values 2 (w 1), 4 (w 2), 9 (w 1), 0 (w 1).
    EXPECT_EQ(t.Valor(-1, 0, -6, 0), 5.0);
    // The blank X is left out, so the weights are 1 + 2 + 1 + 1 = 5. The 9 has no column code but
    // still enters the total.
    EXPECT_DOUBLE_EQ(t.Media(-1, 0, 0), (2.0 + 8.0 + 9.0 + 0.0) / 5.0);
    const double m = 19.0 / 5.0;
    // The divisor is the sum of weights less one, 5 - 1 = 4. The last term is the value 0, whose
    // squared distance is m * m.
    const double var = (1 * (2 - m) * (2 - m) + 2 * (4 - m) * (4 - m) + (9 - m) * (9 - m) + m * m) / 4.0;
    EXPECT_NEAR(t.DesviacionTipica(-1, 0, 0), std::sqrt(var), 1e-12);
    EXPECT_DOUBLE_EQ(t.Media(0, 3, 0), 1.0);
    EXPECT_DOUBLE_EQ(t.Media(0, 4, 0), 4.0);
    EXPECT_DOUBLE_EQ(t.Media(0, kItemNoDefinido, 0), 9.0);
    // One case of weight 1 would make that divisor 0, so the accessor answers the missing value.
    EXPECT_EQ(t.DesviacionTipica(0, kItemNoDefinido, 0), kValorAusente);
    // Without zeros in the statistics the 0 leaves the count only.
    EscribirIniBool("TabIAna", "NoIncCer", true);
    TTabBas& sinCeros = Hacer({c}, {Fila(x)});
    EXPECT_EQ(sinCeros.Valor(-1, 0, -6, 0), 4.0);
    // The range BAJO still counts the record with 0 next to the one with 2; only the statistics
    // lose it, which moves the mean from 1 to 2.
    EXPECT_EQ(sinCeros.Valor(-1, 0, 3, 0), 2.0);
    EXPECT_DOUBLE_EQ(sinCeros.Media(0, 3, 0), 2.0);
}

TEST_F(TablaBasica, ShownItemsAndWidth) {
    const int c = p_.Categorica("C", 3);
    const int f = p_.Categorica("F", 3);
    // No record uses the third code of C or the second and third of F. The "&" is a special item
    // in F only, so showing those items adds a row but no column once empty ones are hidden.
    p_.Registros({{"1", "1"}, {"1", "&"}, {"2", "1"}});
    p_.E().Opciones.BCNcForaBas = false;
    TOpcionesTablaBasica& o = Hacer({c}, {Fila(f)}).Opciones();
    struct Caso {
        bool eliSinInf, eliSinInfEsp, mosNc;
        int columnas, filas;
    };
    for (const Caso& k : {Caso{false, false, false, 3, 3}, Caso{true, false, false, 2, 1},
                          Caso{true, true, true, 2, 2}, Caso{true, true, false, 2, 1}}) {
        // These are the table's own options: the visible counts follow them at once, without a new
        // calculation.
        o.EliColSenseInf = o.EliFilSenseInf = k.eliSinInf;
        o.EliColSenseInfEsp = o.EliFilSenseInfEsp = k.eliSinInfEsp;
        o.MosColNc = o.MosFilNc = k.mosNc;
        EXPECT_EQ(t_->NumColumnasVisibles(0), k.columnas) << k.eliSinInf << k.eliSinInfEsp << k.mosNc;
        EXPECT_EQ(t_->NumFilasVisibles(0), k.filas) << k.eliSinInf << k.eliSinInfEsp << k.mosNc;
    }
    EXPECT_EQ(t_->AnchoColumna(), 5);
    o.DecPer = 2;
    // Two decimals widen the column by one position and not two, because the width without
    // decimals is already 5 and not 1 + 3.
    EXPECT_EQ(t_->AnchoColumna(), 1 + 3 + 2);
}

TEST_F(TablaBasica, TitlesTellTheSelection) {
    const int c = p_.Categorica("C", 2);
    const int f = p_.Categorica("F", 2);
    p_.Registros({{"1", "1"}, {"2", "2"}});
    EXPECT_EQ(Hacer({c}, {Fila(f)}).TituloTabla(), "Tab. C x F");
    // TextoFiltro gives this text even when nothing is selected, while the title leaves it out.
    EXPECT_EQ(t_->TextoFiltro(), " (Filtro)");
    // The code is passed as a position from 0, so 1 is the second code, C2, and one record
    // remains.
    EXPECT_EQ(Hacer({c}, {Fila(f)}, c, 1).TituloTabla(), "[C=C2] Tab. C x F");
    EXPECT_EQ(t_->Valor(-1, 0, 0, -1), 1.0);
    p_.Seleccionar("F=1");
    EXPECT_EQ(Hacer({c}, {Fila(f)}).TituloTabla(), " (Filtro) Tab. C x F");
    // A named selection puts its name in the title with no blank before it; the unnamed one above
    // begins with a blank.
    p_.E().Seleccionar("F=1", "Solo uno");
    EXPECT_EQ(Hacer({c}, {Fila(f)}).TituloTabla(), "(Solo uno) Tab. C x F");
    EXPECT_EQ(t_->TextoFiltro(), "Solo uno");
    EXPECT_EQ(t_->TotalGeneral(), 1.0);
}

class RegistroTablaBasica : public TablaBasica {
protected:
    // Returns the bytes and leaves the source table in t_, so the tests can compare against it.
    // Three decimals and the mean are set because they differ from the values of SetUp and so show
    // that the options travel in the record.
    std::string Cuerpo() {
        const int c = p_.Categorica("C", 2);
        const int f = p_.Variable("F", 3, {{"UNO", "1"}, {"DOS", "2"}});
        p_.Registros({{"1", "1"}, {"2", "2"}, {"1", "2"}});
        const int x = p_.Base("B1", "C=1");
        p_.E().Opciones.EstBasMit = true;
        p_.E().Opciones.DecPer = 3;
        Hacer({c}, {Fila(f, {-1, x})});
        ByteWriter w;
        t_->EscribirCuerpo(w);
        return w.Take();
    }
};

TEST_F(RegistroTablaBasica, ReadsBackWhatItWrote) {
    const std::string bytes = Cuerpo();
    TTabBas leida;
    ByteReader r(bytes);
    // The title is passed in by the caller, apart from the body that is read.
    ASSERT_TRUE(leida.Cargar(r, "Tab. C x F"));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(leida.NumVarCol(), 1);
    EXPECT_EQ(leida.NumVarFil(), 2);
    EXPECT_EQ(leida.FiltroVarFil(1), "B1");
    EXPECT_EQ(leida.VarFil(1).DefinicionBase, "C=1");
    EXPECT_EQ(leida.EtiquetaCodigoFil(0, 1), "DOS");
    EXPECT_EQ(leida.TipoVarFil(0), 3);
    EXPECT_EQ(leida.Opciones().DecPer, 3);
    EXPECT_TRUE(leida.Opciones().EstBasMit);
    EXPECT_EQ(leida.FlagsCelda(), kCeldaFre | kCeldaPorVer);
    EXPECT_EQ(leida.TituloTabla(), "Tab. C x F");
    EXPECT_TRUE(leida.Seleccion().TextoCombinacion.empty());
    // Sizes must match first, as the loop indexes both matrices with the same i.
    ASSERT_EQ(leida.Matriz()->Tamano(), t_->Matriz()->Tamano());
    for (int i = 0; i < leida.Matriz()->Tamano(); ++i) EXPECT_EQ(leida.Matriz()->Datos()[i], t_->Matriz()->Datos()[i]);
    ByteWriter otra;
    leida.EscribirCuerpo(otra);
    // Writing the loaded table again must give the same bytes, which also covers fields not
    // compared one by one above.
    EXPECT_EQ(otra.Bytes(), bytes);
}

TEST_F(RegistroTablaBasica, RefusesEveryTruncationAndSurvivesDamage) {
    const std::string bytes = Cuerpo();
    // Every proper prefix is tried, the empty one included, and a refused load must leave no
    // matrix behind.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        TTabBas t;
        ByteReader r(std::string_view(bytes).substr(0, n));
        EXPECT_FALSE(t.Cargar(r, "")) << n;
        EXPECT_EQ(t.Matriz(), nullptr);
    }
    // The fixed seed makes the same damage on every run, so a failure can be repeated.
    std::mt19937 azar(21);
    for (int i = 0; i < 2000; ++i) {
        std::string danado = bytes;
        for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
        TTabBas t;
        ByteReader r(danado);
        // Changed bytes may still form a valid record, for example when only a count in the matrix
        // changes, so refusal is not required here.
        if (!t.Cargar(r, "")) continue;
        // What loads is consistent: every block's rows lie inside the matrix.
        for (int b = 0; b < t.NumVarFil(); ++b)
            EXPECT_LE(t.VarFil(b).Posicion + t.NumCodigosVarFil(b) + 9, t.Matriz()->Filas());
        // The 9 above and the 3 here are the extra rows and columns of each block, as in the
        // matrix sizes.
        for (int a = 0; a < t.NumVarCol(); ++a)
            EXPECT_LE(t.VarCol(a).Posicion + t.NumCodigosVarCol(a) + 3, t.Matriz()->Columnas());
    }
}

}  // namespace
