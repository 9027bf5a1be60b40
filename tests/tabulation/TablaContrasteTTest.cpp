// The Student t contrast table: entry order, the three layouts and their
// cell addresses, the pass of each mode, titles and the kind-6 record.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/StatFormulas.h"
#include "platform/ByteStream.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tabulation/TablaContrasteT.h"

namespace {

// An empty base list makes the row give no entry, which the last test relies on.
TFilaBasica Fila(int variable, std::vector<int> bases = {-1}) { return {variable, std::move(bases)}; }

// The two flags passed to Hacer choose the mode: percentages, independent means, or with neither,
// dependent means. The records are made so that differences and means come out by hand: one X is
// "+", one X is 0, and Z is blank throughout.
class ContrasteT : public ::testing::Test {
protected:
    void SetUp() override {
        c_ = p_.Categorica("C", 2);
        x_ = p_.Variable("X", 3, {{"BAJO", "0_5"}, {"ALTO", "6_100"}});
        y_ = p_.Variable("Q", 3, {{"BAJO", "0_5"}, {"ALTO", "6_100"}});
        z_ = p_.Categorica("Z", 2);
        p_.Registros({{"1", "2", "1", ""}, {"1", "4", "4", ""}, {"2", "10", "6", ""}, {"2", "0", "3", ""}, {"1", "+", "2", ""}});
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
    }
    void TearDown() override { EscribirIniBool("TabIAna", "NoIncCer", false); }

    // Replaces the table in t_, so a reference from an earlier call is no longer valid.
    TTabConTStu& Hacer(const std::vector<TFilaBasica>& filas, bool porcentajes, bool independientes) {
        t_ = std::make_unique<TTabConTStu>();
        EXPECT_TRUE(t_->Calcular({c_}, filas, -1, 0, porcentajes, independientes)) << t_->Error();
        return *t_;
    }

    EstudioPrueba p_;
    int c_ = 0, x_ = 0, y_ = 0, z_ = 0;
    std::unique_ptr<TTabConTStu> t_;
};

TEST_F(ContrasteT, EntriesAreGroupedByBaseAndEachModeHasItsLayout) {
    const int b0 = p_.Base("B0", "C=1");
    const int b1 = p_.Base("B1", "C=2");
    const int z = z_;
    struct Caso {
        bool porcentajes, independientes;
        int filasPorEntrada;
    };
    // With percentages the rows depend on the codes, so the 0 is a filler. Independent means take
    // 6 rows per entry. Dependent means take 4 for each of the four entries, an entry itself
    // included, plus 2.
    for (const Caso& k : {Caso{true, false, 0}, Caso{false, true, 6}, Caso{false, false, 4 * 4 + 2}}) {
        TTabConTStu& t = Hacer({Fila(x_, {b0, b1}), Fila(y_, {b0}), Fila(z, {b1})}, k.porcentajes, k.independientes);
        ASSERT_EQ(t.NumVarFil(), 4);
        const std::vector<std::pair<std::string, std::string>> entradas = {
            {t.NombreVarFil(0), t.FiltroVarFil(0)}, {t.NombreVarFil(1), t.FiltroVarFil(1)},
            {t.NombreVarFil(2), t.FiltroVarFil(2)}, {t.NombreVarFil(3), t.FiltroVarFil(3)}};
        // The order is by base and not by row: X and Q share B0 and come first, then X again and Z
        // under B1.
        EXPECT_EQ(entradas, (std::vector<std::pair<std::string, std::string>>{
                                {"X", "B0"}, {"Q", "B0"}, {"X", "B1"}, {"Z", "B1"}}));
        const int porEntrada = k.filasPorEntrada;
        // Each variable has two codes and 5 more rows, so percentages need 1 + 4 * 7 = 29 rows;
        // the other modes need 25 and 73.
        const int filas = k.porcentajes ? 1 + (2 + 5) + (2 + 5) + (2 + 5) + (2 + 5) : 1 + 4 * porEntrada;
        EXPECT_EQ(t.Matriz()->Filas(), filas);
        EXPECT_EQ(t.Matriz()->Columnas(), 1 + 5);
        // The base weight of an entry is at r = -2 whatever the mode.
        EXPECT_EQ(t.Valor(-1, 0, -2, 0), 3.0);
        EXPECT_EQ(t.Valor(-1, 0, -2, 3), 2.0);
        // B1 is C=2, so the column C=1 has no weight in it and both records fall in the next one.
        EXPECT_EQ(t.Valor(0, 3, -2, 3), 0.0);
        EXPECT_EQ(t.Valor(0, 4, -2, 3), 2.0);
    }
    EXPECT_EQ(t_->TituloTabla(), "Con. T Stu C x X-Z");
    EXPECT_EQ(t_->TextoFiltro(), " (Filtro)");
}

TEST_F(ContrasteT, PercentagesCountRowClassesAndWithBothFlagsTheValidWeights) {
    TTabConTStu& t = Hacer({Fila(x_)}, true, false);
    EXPECT_EQ(t.Valor(-1, 0, 0, -1), 5.0);
    EXPECT_EQ(t.Valor(0, 3, 0, -1), 3.0);
    // X is 2 and 4 in the records with C=1, both in BAJO; the "+" goes to its own item below.
    EXPECT_EQ(t.Valor(0, 3, 3, 0), 2.0);
    EXPECT_EQ(t.Valor(0, 4, 4, 0), 1.0);
    EXPECT_EQ(t.Valor(0, 3, kItemNsNc, 0), 1.0);
    EXPECT_EQ(t.Valor(-1, 0, 3, 0), 3.0);
    // With percentages alone the valid row is not filled. Setting both flags fills it without
    // changing the number of rows.
    EXPECT_EQ(t.Valor(-1, 0, -1, 0), 0.0);
    TTabConTStu& ambos = Hacer({Fila(x_)}, true, true);
    EXPECT_EQ(ambos.Matriz()->Filas(), 1 + 7);
    // The "+" counts as valid because the fixture excludes no special items.
    EXPECT_EQ(ambos.Valor(-1, 0, -1, 0), 5.0);
    EXPECT_EQ(ambos.Valor(0, 3, -1, 0), 3.0);
    // Outside the matrix the accessor answers the missing value.
    EXPECT_EQ(ambos.Valor(0, 9, 0, 0), kValorAusente);
    EXPECT_EQ(ambos.Valor(0, 0, 0, 3), kValorAusente);
}

TEST_F(ContrasteT, IndependentMeansPerColumnAndInTheTotal) {
    TTabConTStu& t = Hacer({Fila(x_)}, false, true);
    // Column C=1: 2, 4 ("+" left out); C=2: 10, 0.
    EXPECT_DOUBLE_EQ(t.Media(0, 3, 0), 3.0);
    EXPECT_DOUBLE_EQ(t.Media(0, 4, 0), 5.0);
    EXPECT_DOUBLE_EQ(t.Media(-1, 0, 0), 4.0);
    // The values 10 and 0 lie 5 from their mean: (25 + 25) / (2 - 1) = 50.
    EXPECT_NEAR(t.DesviacionTipica(0, 4, 0), std::sqrt(50.0), 1e-12);
    // The valid row counts all three records of C=1, although the mean uses only the two with a
    // number. The number of cases behind a mean must not be taken from here.
    EXPECT_EQ(t.Valor(0, 3, -1, 0), 3.0);
    // The t statistic of the two columns from the table's sums equals the
    // one from the values by hand.
    const double s1 = t.DesviacionTipica(0, 3, 0), s2 = t.DesviacionTipica(0, 4, 0);
    // The 2 and the 50 are the variances of the two columns, each divided by its two cases.
    const double porMano = (3.0 - 5.0) / std::sqrt(2.0 / 2 + 50.0 / 2);
    EXPECT_NEAR((t.Media(0, 3, 0) - t.Media(0, 4, 0)) / std::sqrt(s1 * s1 / 2 + s2 * s2 / 2), porMano, 1e-12);
    EscribirIniBool("TabIAna", "NoIncCer", true);
    // Without the 0 only the 10 is left in the column.
    EXPECT_DOUBLE_EQ(Hacer({Fila(x_)}, false, true).Media(0, 4, 0), 10.0);
}

TEST_F(ContrasteT, DependentMeansPairEveryEntryOfTheSameBaseWithItself) {
    TTabConTStu& t = Hacer({Fila(x_), Fila(y_)}, false, false);
    // Two entries make 4 * 2 + 2 = 10 rows each, after the total row.
    EXPECT_EQ(t.Matriz()->Filas(), 1 + 2 * 10);
    // Entry X with partner Y (k = 1): differences 1, 0 in C=1; 4, -3 in C=2.
    EXPECT_DOUBLE_EQ(t.MediaDiferencias(0, 3, 1, 0), 0.5);
    EXPECT_DOUBLE_EQ(t.MediaDiferencias(0, 4, 1, 0), 0.5);
    EXPECT_DOUBLE_EQ(t.MediaDiferencias(-1, 0, 1, 0), 0.5);
    // The differences 4 and -3 lie 3.5 from their mean: 12.25 + 12.25 = 24.5, over one degree of
    // freedom.
    EXPECT_NEAR(t.DesviacionTipicaDiferencias(0, 4, 1, 0), std::sqrt(24.5), 1e-12);
    // Seen from Q with X as partner, the sign turns round, since the difference is the entry less
    // its partner.
    EXPECT_DOUBLE_EQ(t.MediaDiferencias(0, 3, 0, 1), -0.5);
    // With itself every difference is 0.
    EXPECT_EQ(t.MediaDiferencias(0, 3, 0, 0), 0.0);
    // Row -4 * k - 6 holds the weight of the pairs with partner k. The "+" in X leaves two of the
    // three records of C=1.
    EXPECT_EQ(t.Valor(0, 3, -6, 0), 2.0);
    // Without zeros a pair that holds one is left out.
    EscribirIniBool("TabIAna", "NoIncCer", true);
    EXPECT_EQ(Hacer({Fila(x_), Fila(y_)}, false, false).Valor(0, 4, -4 * 1 - 6, 0), 1.0);
    EXPECT_EQ(t_->Valor(0, 4, -4 * 0 - 6, 1), 1.0);
    // The 0 is in X, so Q paired with itself keeps both records while either pairing with X keeps
    // one.
    EXPECT_EQ(t_->Valor(0, 4, -4 * 1 - 6, 1), 2.0);
}

TEST_F(ContrasteT, TheRecordReadsBackInEveryMode) {
    const int b0 = p_.Base("B0", "C=1");
    for (const auto& [porcentajes, independientes] : {std::pair{true, false}, {false, true}, {false, false}}) {
        // This gives three entries, X without base and then X and Q under B0, so the record
        // carries both kinds.
        TTabConTStu& t = Hacer({Fila(x_, {-1, b0}), Fila(y_, {b0})}, porcentajes, independientes);
        ByteWriter w;
        t.EscribirCuerpo(w);
        const std::string bytes = w.Take();
        TTabConTStu leida;
        ByteReader r(bytes);
        ASSERT_TRUE(leida.Cargar(r, t.TituloTabla()));
        EXPECT_TRUE(r.AtEnd());
        EXPECT_EQ(leida.ModoTabla(), t.ModoTabla());
        EXPECT_EQ(leida.FiltroVarFil(2), "B0");
        EXPECT_EQ(leida.EtiquetaCodigoFil(1, 1), "ALTO");
        EXPECT_EQ(leida.Media(0, 3, 1), t.Media(0, 3, 1));
        ByteWriter otra;
        leida.EscribirCuerpo(otra);
        EXPECT_EQ(otra.Bytes(), bytes);
        // As the record differs by mode, each one is cut at every length and must be refused.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            TTabConTStu corta;
            ByteReader c(std::string_view(bytes).substr(0, n));
            EXPECT_FALSE(corta.Cargar(c, "")) << n;
        }
        std::mt19937 azar(6);
        for (int i = 0; i < 1000; ++i) {
            std::string danado = bytes;
            for (int k = 0; k < 3; ++k) danado[azar() % danado.size()] = static_cast<char>(azar());
            TTabConTStu d;
            ByteReader c(danado);
            if (!d.Cargar(c, "")) continue;
            // The values are not checked: the accessor just has to cope with any entry and column
            // of a damaged record that loaded, with -1 as the total column.
            for (int e = 0; e < d.NumVarFil(); ++e)
                for (int a = -1; a < d.NumVarCol(); ++a) d.Media(a, 3, e);
        }
    }
}

TEST_F(ContrasteT, RefusesATableWithoutColumnsOrEntries) {
    TTabConTStu t;
    EXPECT_FALSE(t.Calcular({}, {Fila(x_)}, -1, 0, true, false));
    // The row is there but its base list is empty, so no entry results and the table is refused
    // like one without columns.
    EXPECT_FALSE(t.Calcular({c_}, {Fila(x_, {})}, -1, 0, true, false));
    EXPECT_EQ(t.Matriz(), nullptr);
}

}  // namespace
