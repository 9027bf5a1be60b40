// The groups of a group tabulation: their search, order and messages.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/StringUtils.h"
#include "model/VariableValores.h"
#include "platform/Cp1252.h"
#include "tabulation/TabulacionGrpGrupos.h"

namespace {

// The groups' texts, in their order.
std::vector<std::string> TextosDe(const TGruposRegistros& g) {
    std::vector<std::string> textos;
    for (int k = 0; k < g.NumGrupos(); ++k) textos.push_back(g.Texto(k));
    return textos;
}

class GruposTest : public ::testing::Test {
protected:
    // The variables are created in the order in which the rows given to p_.Registros list their
    // texts: HOGAR first, then PESO.
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 5);
        peso_ = p_.Variable("PESO", 3);
    }
    // Orden holds the record numbers group after group, and group k occupies positions Inicio[k]
    // up to but not including Inicio[k + 1]. Inicio therefore needs one entry more than there are
    // groups, and k must be below NumGrupos().
    std::vector<int> Registros(const TGruposRegistros& g, int k) {
        return std::vector<int>(g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k)],
                                g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k) + 1]);
    }
    EstudioPrueba p_;
    int hogar_ = 0, peso_ = 0;
};

TEST_F(GruposTest, GroupsByTextInCharacterOrderWithoutSpecialValues) {
    // Records 1 and 5 share the group "10" because blanks around a text are dropped; records 2 and
    // 4 have no group. Characters decide the order, so "10" comes before "9", and "B" and "b" stay
    // apart.
    p_.Registros({{"9", "0"}, {" 10 ", "2"}, {"+", "1"}, {"9", "3"}, {"", "1"}, {"10", "5"}, {"b", ""}, {"B", "1"}});
    TGruposRegistros g;
    ASSERT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(TextosDe(g), (std::vector<std::string>{"10", "9", "B", "b"}));
    EXPECT_EQ(Registros(g, 0), (std::vector<int>{1, 5}));
    EXPECT_EQ(Registros(g, 1), (std::vector<int>{0, 3}));
    // The count covers every selected record, including the two that fall in no group.
    EXPECT_EQ(g.NumSeleccionados, 8);
    EXPECT_EQ(PesoGrupo(p_.E(), g, 1), 1.0) << "not weighted";
    p_.Ponderar(peso_);
    // Group 0 holds records 1 and 5, with weights 2 and 5: the result is neither their sum nor
    // their mean.
    EXPECT_EQ(PesoGrupo(p_.E(), g, 0), 2.0) << "the weight of the group's first record";
    EXPECT_EQ(PesoGrupo(p_.E(), g, 1), 0.0);
    EXPECT_EQ(PesoGrupo(p_.E(), g, 3), 1.0) << "a missing weight counts 1";

    // Records 1, 3 and 5 remain. Group "9" survives through record 3 although its former first
    // record, 0, is out. The same g is reused, so a search must replace the earlier result.
    p_.E().Seleccionar("PESO>=2", "");
    ASSERT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(TextosDe(g), (std::vector<std::string>{"10", "9"})) << "only the selected records";
}

TEST_F(GruposTest, NoGroupsAndManyGroupsAreReported) {
    p_.Registros({{"", "1"}, {"&", "1"}, {"-", "1"}});
    TGruposRegistros g;
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::SinGrupos);
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay grupos con elementos");
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Tab. grupos");

    p_.Valores(hogar_, {"1", "2", "3", "4", "5"});
    // The reply is queued before the search because the question is put during the call.
    p_.Shell().AgregarRespuesta(kRespuestaNo);
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Rechazada);
    EXPECT_EQ(p_.Shell().Avisos().back().tipo, TipoAviso::Pregunta);
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Atención");
    p_.Shell().AgregarRespuesta(kRespuestaSi);
    EXPECT_EQ(BuscarGrupos(p_.E(), hogar_, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(g.NumGrupos(), 5);
}

// The groups against the texts the study shows for its selected records,
// on a study of more records than a block of the search reads at once:
// whole numbers in plain digits (walked in their digits' order), with
// marks, a negative number, fractions or a value too far off for the
// numbers' table among them, numbers shown with decimals, integer codes and
// texts.
struct CasoTextos {
    // Becomes the last part of the test's name, so googletest needs it unique and made of letters
    // and digits.
    const char* nombre;
    int tipo;
    int decimales;
    // The text of record r (r from 0) from a random number.
    std::string (*texto)(int r, std::mt19937& azar);
};

std::string SoloEnteros(int, std::mt19937& azar) {
    return std::to_string(std::uniform_int_distribution<int>(0, 3000)(azar));
}

std::string Entero(int r, std::mt19937& azar) {
    // Record 5 gets an empty text and record 102 a "+". These records draw no random number, so
    // the following values differ from those of SoloEnteros alone.
    if (r % 97 == 5) return r % 2 ? "" : "+";
    return SoloEnteros(r, azar);
}

class GruposPorTextos : public ::testing::TestWithParam<CasoTextos> {};

TEST_P(GruposPorTextos, TheGroupsAreTheSelectedRecordsShownTexts) {
    constexpr int kRegistros = 9000;
    const CasoTextos& caso = GetParam();
    // The fixed seed repeats the same data on each run with a given standard library. The expected
    // groups are computed from the stored values, so no particular sequence is assumed.
    std::mt19937 azar(76);
    EstudioPrueba p;
    const int v = p.Variable("HOGAR", caso.tipo, caso.tipo == 1 ? EstudioPrueba::CodigosDel1Al(10) : EstudioPrueba::Codigos{});
    const int sel = p.Variable("SEL", 3);
    if (caso.tipo == 3) p.V(v).SetDecimales(caso.decimales);
    for (int r = 0; r < kRegistros; ++r) {
        p.E().AnadirRegistro(true);
        p.E().EscribirValor(r, v, caso.texto(r, azar));
        // SEL runs 0, 1, 2, 0 and so on, so "SEL>0" drops every third record and keeps 6000 of the
        // 9000.
        p.E().EscribirValor(r, sel, std::to_string(r % 3));
    }
    // Negative zero equals 0 but has a different sign bit, so it is written directly as a double.
    // Record 7 has SEL 1 and stays in under "SEL>0". The cast to a reference throws if the
    // variable doesn't store doubles.
    if (caso.tipo == 3) dynamic_cast<TVariableValores<double>&>(p.V(v)).EscribirValor(7, -0.0);
    for (const char* seleccion : {"", "SEL>0"}) {
        SCOPED_TRACE(seleccion);
        p.Seleccionar(seleccion);
        // Windows-1252 order: the code page's bytes, then the full comparison.
        const auto orden = [](const std::string& a, const std::string& b) {
            const std::string x = cp1252::Encode(a), y = cp1252::Encode(b);
            if (x != y) return x < y;
            const int c = cp1252::Compare(a, b);
            return c != 0 ? c < 0 : a < b;
        };
        std::map<std::string, std::vector<int>, decltype(orden)> esperados(orden);
        int seleccionados = 0;
        for (int r = 0; r < kRegistros; ++r) {
            if (!p.E().RegistroSeleccionado(r)) continue;
            ++seleccionados;
            std::string t = p.E().LeerValor(r, v);
            // Trimming must come before the test for marks and the lookup, so that " 10 " and "10"
            // share a key and a text of blanks alone counts as empty.
            RecortarBlancos(t);
            if (!t.empty() && t != "+" && t != "&" && t != "-") esperados[t].push_back(r);
        }
        TGruposRegistros g;
        AgruparRegistros(p.E(), v, g);
        EXPECT_EQ(g.NumSeleccionados, seleccionados);
        std::vector<std::string> textos;
        // Groups of 2 and 3 records would give inicio {0, 2, 5}. Within a group the records stay
        // in ascending order, because the loop above visits them that way.
        std::vector<int> inicio{0}, registros;
        for (const auto& [t, rs] : esperados) {
            textos.push_back(t);
            registros.insert(registros.end(), rs.begin(), rs.end());
            inicio.push_back(static_cast<int>(registros.size()));
        }
        // Guards against a hollow pass, in which both sides agree only because hardly any group
        // was formed.
        EXPECT_GT(textos.size(), 5u);
        EXPECT_EQ(TextosDe(g), textos);
        EXPECT_EQ(g.Inicio, inicio);
        EXPECT_EQ(g.Orden, registros);
    }
}

// The single odd values are placed by record: "-5" at 4500 has SEL 0, so it is gone under "SEL>0",
// while "1000000000" at 8999, the very last record, has SEL 2 and stays in both passes.
INSTANTIATE_TEST_SUITE_P(
    Grupos, GruposPorTextos,
    ::testing::Values(
        CasoTextos{"WholeNumbers", 3, 0, SoloEnteros},
        CasoTextos{"WholeNumbersAndMarks", 3, 0, Entero},
        CasoTextos{"WithANegative", 3, 0,
                   [](int r, std::mt19937& azar) { return r == 4500 ? std::string("-5") : Entero(r, azar); }},
        CasoTextos{"WithFractions", 3, 0,
                   [](int r, std::mt19937& azar) { return r % 50 == 3 ? std::string("2,5") : Entero(r, azar); }},
        CasoTextos{"WithAFarValue", 3, 0,
                   [](int r, std::mt19937& azar) { return r == 8999 ? std::string("1000000000") : Entero(r, azar); }},
        CasoTextos{"TwoDecimals", 3, 2, Entero},
        CasoTextos{"IntegerCodes", 1, 0,
                   [](int r, std::mt19937& azar) {
                       return r % 31 == 2 ? std::string("&") : std::to_string(std::uniform_int_distribution<int>(1, 60)(azar));
                   }},
        CasoTextos{"Texts", 5, 0,
                   [](int r, std::mt19937& azar) {
                       // Since 7 and 10 have no common factor, r % 10 reaches all ten texts within
                       // 70 records: record 42 gives " 10 " and record 63 gives "10", which must
                       // end in one group.
                       static const char* const kTextos[] = {"b", "B", " 10 ", "10", "9", "é", "e", "ñ", "-", ""};
                       return r % 7 == 0 ? std::string(kTextos[r % 10])
                                         : "t" + std::to_string(std::uniform_int_distribution<int>(0, 900)(azar));
                   }}),
    [](const ::testing::TestParamInfo<CasoTextos>& i) { return std::string(i.param.nombre); });

}  // namespace
