// The bases of the general tables and the tables with statistics in cells
// are resolved by index when the table is defined: a long base name, or two
// names sharing their first 20 characters, count the right records; a stored
// record finds its base by name and definition; a base that is gone or does
// not compile is refused, named, and never counts every record.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "../support/ItemTabula.h"
#include "tabulation/AceptarTabulacion.h"
#include "tabulation/BasesRegistro.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TabulacionEstCeldas.h"

namespace {

class BasesPorIndice : public ::testing::Test {
protected:
    void SetUp() override {
        g_ = p_.Categorica("G", 2);
        x_ = p_.Variable("X", 3);
        p_.Registros({{"1", "10"}, {"1", "20"}, {"2", "30"}, {"2", "40"}, {"2", "50"}});
        // 40 characters each, equal in their first 20.
        primera_ = p_.Base("Entrevistados del grupo de control uno", "G=1");
        segunda_ = p_.Base("Entrevistados del grupo de control dos", "G=2");
    }
    EstudioPrueba p_;
    int g_ = 0, x_ = 0, primera_ = 0, segunda_ = 0;
};

TEST_F(BasesPorIndice, GeneralTableOfRowsCountsEachLongBaseApart) {
    TTabGenFil t;
    ASSERT_TRUE(t.Calcular({Item(x_, {primera_}, {2}), Item(x_, {segunda_}, {2})}, -1, 0));
    EXPECT_EQ(t.BaseVarFil(0), 2.0);
    EXPECT_EQ(t.BaseVarFil(1), 3.0);
    EXPECT_EQ(t.Estadistico(0, kEstTablaMedia, -1), 15.0);
    EXPECT_EQ(t.Estadistico(1, kEstTablaMedia, -1), 40.0);
}

TEST_F(BasesPorIndice, GeneralTableWithStatisticsInRowsCountsEachLongBaseApart) {
    TTabGenEstFil t;
    ASSERT_TRUE(t.Calcular({g_}, {Item(x_, {primera_}, {2}), Item(x_, {segunda_}, {2})}, -1, 0, false));
    EXPECT_EQ(t.Estadistico(0, -1, 0, kEstTablaMedia, -1), 15.0);
    EXPECT_EQ(t.Estadistico(1, -1, 0, kEstTablaMedia, -1), 40.0);
}

TEST_F(BasesPorIndice, StatisticsInCellsCountEachLongBaseApartOnBothSides) {
    TListaCeldasTabula celdas(1);
    celdas[0].Anadir(x_);
    celdas[0].Anadir(kEntradaBase);
    TTabulaEstCel t;
    t.MostrarProgreso = false;
    ASSERT_TRUE(t.Calcular({p_.Entrada(g_, {segunda_})}, {p_.Entrada(g_, {primera_}), p_.Entrada(g_, {segunda_})},
                           celdas, -1, 0, false));
    ASSERT_EQ(t.NumVarFil(), 2);
    EXPECT_EQ(t.Estadistico(0, t.PrimeraFilaVarFil(0), kEntradaBase, 0), 2.0);
    EXPECT_EQ(t.Estadistico(0, t.PrimeraFilaVarFil(1), kEntradaBase, 0), 3.0);
    // The banner's own base: its columns after the total hold the records with G = 2 only.
    double banner = 0.0;
    for (int c = t.PrimeraColumnaVarCol(0); c < t.NumColumnas; ++c) banner += t.Estadistico(c, 0, kEntradaBase, 0);
    EXPECT_EQ(banner, 3.0);
}

TEST_F(BasesPorIndice, AStoredRecordFindsItsBaseByNameAndDefinition) {
    TVarFilTab r;
    FijarBaseRegistro(r, segunda_);
    EXPECT_EQ(r.NombreBase, "Entrevistados del gr");
    r.Base = -1;
    ResolverBaseRegistro(r);
    EXPECT_EQ(r.Base, segunda_);
    r.DefinicionBase = "G=3";
    ResolverBaseRegistro(r);
    EXPECT_EQ(r.Base, -1);
}

TEST_F(BasesPorIndice, ABaseThatDoesNotCompileIsRefusedByName) {
    const int rota = p_.Base("Sin variable", "NOEXISTE=1");
    const TListaTabula filas = {p_.Entrada(g_, {primera_}), p_.Entrada(x_, {rota})};
    EXPECT_EQ(BaseNoValida(filas), "No se encuentra la base Sin variable");
    EXPECT_EQ(BaseNoValida({p_.Entrada(g_, {primera_, segunda_, -1})}), "");
    EXPECT_FALSE(ComprobarBasesTabula({&filas}, "Tabulación general"));
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No se encuentra la base Sin variable");

    // Counted anyway (a stored table), it holds on no record.
    TTabGenFil t;
    ASSERT_TRUE(t.Calcular({Item(x_, {rota}, {2})}, -1, 0));
    EXPECT_EQ(t.BaseVarFil(0), 0.0);
}

}  // namespace
