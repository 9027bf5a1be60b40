// The groups of a group tabulation: their search, order and messages.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "tabulation/TabulacionGrpGrupos.h"

namespace {

class GruposTest : public ::testing::Test {
protected:
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        peso_ = p_.Variable("PESO", 3);
    }
    std::vector<int> Registros(const TGruposRegistros& g, int k) {
        return std::vector<int>(g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k)],
                                g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k) + 1]);
    }
    EstudioPrueba p_;
    int hogar_ = 0, peso_ = 0;
};

TEST_F(GruposTest, GroupsByTextInCharacterOrderWithoutSpecialValues) {
    p_.Registros({{"9", "0"}, {" 10 ", "2"}, {"+", "1"}, {"9", "3"}, {"", "1"}, {"10", "5"}, {"b", ""}, {"B", "1"}});
    TGruposRegistros g;
    ASSERT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(g.Textos, (std::vector<std::string>{"10", "9", "B", "b"}));
    EXPECT_EQ(Registros(g, 0), (std::vector<int>{1, 5}));
    EXPECT_EQ(Registros(g, 1), (std::vector<int>{0, 3}));
    EXPECT_EQ(g.NumSeleccionados, 8);
    EXPECT_EQ(PesoGrupo(p_.E(), g, 1), 1.0) << "not weighted";
    p_.Ponderar(peso_);
    EXPECT_EQ(PesoGrupo(p_.E(), g, 0), 2.0) << "the weight of the group's first record";
    EXPECT_EQ(PesoGrupo(p_.E(), g, 1), 0.0);
    EXPECT_EQ(PesoGrupo(p_.E(), g, 3), 1.0) << "a missing weight counts 1";

    p_.E().Seleccionar("PESO>=2", "");
    ASSERT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(g.Textos, (std::vector<std::string>{"10", "9"})) << "only the selected records";
}

TEST_F(GruposTest, NoGroupsAndManyGroupsAreReported) {
    p_.Registros({{"", "1"}, {"&", "1"}, {"-", "1"}});
    TGruposRegistros g;
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::SinGrupos);
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay grupos con elementos");
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Tab. grupos");

    p_.Valores(hogar_, {"1", "2", "3", "4", "5"});
    p_.Shell().AgregarRespuesta(kRespuestaNo);
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Rechazada);
    EXPECT_EQ(p_.Shell().Avisos().back().tipo, TipoAviso::Pregunta);
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Atención");
    p_.Shell().AgregarRespuesta(kRespuestaSi);
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(g.NumGrupos(), 5);
}

}  // namespace
