// The means of a scales table's profile charts: the table's own means for
// the total, the means by the codes of a contrast variable under the
// table's selection, and the study's options as they were afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "../support/EstudioPrueba.h"
#include "charts/GraficoPerfil.h"
#include "charts/TChartFXCS.h"
#include "tables/PerfilEscalas.h"
#include "tabulation/TablaMarginal.h"

namespace {

// Computes profile means from five records holding two numeric scales, E1 and E2, and a grouping
// variable G, then checks the names, figures and chart that come out. SetUp runs before each test
// and leaves a calculated table marked as scales. One path takes that table's means for the whole
// sample, the other works them out per code of G. The scales become the points, the groups the
// series.
class PerfilEscalasPrueba : public ::testing::Test {
protected:
    void SetUp() override {
        const EstudioPrueba::Codigos codigos = {{"Nada", "1"}, {"Algo", "2"}, {"Mucho", "3"}};
        e1_ = p_.Variable("E1", 3, codigos);
        e2_ = p_.Variable("E2", 3, codigos);
        g_ = p_.Variable("G", 1, {{"Uno^bis", "1"}, {"Dos", "2"}});
        // With an empty text a variable appears under its name, so the points read E1 and Segunda.
        p_.V(e1_).SetTexto("");
        p_.V(e2_).SetTexto("Segunda");
        p_.V(g_).SetTexto("");
        p_.E().Opciones.EstBasMit = p_.E().Opciones.EstBasDes = true;
        p_.Valores(e1_, {"1", "2", "3", "3", "+"});
        p_.Valores(e2_, {"1", "1", "2", "3", "2"});
        p_.Valores(g_, {"1", "1", "2", "2", "2"});
        tabla_ = std::make_unique<TTabBasMar>();
        ASSERT_TRUE(tabla_->Calcular({{e1_, {-1}}, {e2_, {-1}}}, -1, 0));
        tabla_->Escalas = true;
    }

    EstudioPrueba p_;
    int e1_ = 0, e2_ = 0, g_ = 0;
    std::unique_ptr<TTabBasMar> tabla_;
};

TEST_F(PerfilEscalasPrueba, TheTotalTakesTheTablesMeans) {
    PerfilEscalas perfil;
    ASSERT_TRUE(CalcularPerfilEscalas(*tabla_, EntradaTotalEscalas(), perfil));
    EXPECT_EQ(perfil.puntos, (std::vector<std::string>{"E1", "Segunda"}));
    EXPECT_EQ(perfil.series, (std::vector<std::string>{"Total"}));
    ASSERT_EQ(perfil.medias.size(), 2u);
    EXPECT_DOUBLE_EQ(perfil.medias[0], tabla_->Media(0));
    EXPECT_DOUBLE_EQ(perfil.medias[1], tabla_->Media(1));
    EXPECT_GT(perfil.medias[1], 1.0);
}

TEST_F(PerfilEscalasPrueba, AContrastVariableGivesASeriesOfMeansPerCode) {
    PerfilEscalas perfil;
    ASSERT_TRUE(CalcularPerfilEscalas(*tabla_, "G", perfil));
    EXPECT_EQ(perfil.series, (std::vector<std::string>{"Unobis", "Dos"}));
    ASSERT_EQ(perfil.medias.size(), 4u);
    // Means run series by series, the scales inside each: G = 1 gives (1+2)/2 and (1+1)/2. For G =
    // 2, E1 averages only 3 and 3 because "+" is no number, while E2 keeps three cases, (2+3+2)/3.
    EXPECT_DOUBLE_EQ(perfil.medias[0], 1.5);
    EXPECT_DOUBLE_EQ(perfil.medias[1], 1.0);
    EXPECT_DOUBLE_EQ(perfil.medias[2], 3.0);
    EXPECT_DOUBLE_EQ(perfil.medias[3], 7.0 / 3);
    EXPECT_TRUE(p_.E().Opciones.EstBasDes);
    EXPECT_FALSE(p_.E().Opciones.BCNcForaBas);

    TChartFXCS g;
    LlenarGraficoPerfil(perfil, "G", g);
    EXPECT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.LeyendaPunto(1), "Segunda");
    EXPECT_EQ(g.Valor(1, 1), 7.0 / 3);
    // round(0.5) and round(3.5), halves to even.
    EXPECT_EQ(g.Ejes[0].minimo, 0);
    // The axis reaches half a unit past the lowest mean, 1.0, and the highest, 3.0; rounding
    // halves up would turn the minimum into 1.
    EXPECT_EQ(g.Ejes[0].maximo, 4);
    EXPECT_EQ(g.GetTitle(2), "Tabla escalas contrastada con G");
}

TEST_F(PerfilEscalasPrueba, TheDialogOffersTheOtherCodedVariablesAndTheTotalForNumericScales) {
    EXPECT_EQ(VariablesContrasteEscalas({"E1", "E2"}), (std::vector<std::string>{"G"}));
    EXPECT_TRUE(TotalEscalasPosible({"E1", "E2"}));
    // G has codes but is not numeric, so it offers no total.
    EXPECT_FALSE(TotalEscalasPosible({"G"}));
    EXPECT_FALSE(TotalEscalasPosible({}));
    EXPECT_EQ(NombrePerfil("E2"), "Segunda");
    EXPECT_EQ(NombrePerfil("G"), "G");
    EXPECT_EQ(NombrePerfil(EntradaTotalEscalas()), "Total (medias)");
}

}  // namespace
