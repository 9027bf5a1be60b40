// The group tabulation's quick ways against its plain ones on a generated
// study of households: the group texts of stored numbers against the texts
// the study shows, and the transform and merge over the elements that are
// not 0 against the one over every element, to the last bit, for both
// frequency methods, weights, multiple responses, bases and statistics
// within and between groups. Most households have a few members, some more
// than a run of the pass goes record by record for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>

#include "../support/EstudioPrueba.h"
#include "model/VariableValores.h"
#include "tabulation/TabulacionGrp.h"
#include "tabulation/VolcadoTabulacion.h"

namespace {

// The groups' texts, in their order.
std::vector<std::string> TextosDe(const TGruposRegistros& g) {
    std::vector<std::string> textos;
    for (int k = 0; k < g.NumGrupos(); ++k) textos.push_back(g.Texto(k));
    return textos;
}

constexpr int kRegistros = 700;

struct Caso {
    const char* nombre;
    bool ponderada;
    TMetodosGrupo metodos;
    // Variable names; "name@" adds a block on the base "Pocos", "name~" asks
    // for the mean and maximum between groups of the members' mean.
    std::vector<std::string> banner;
    std::vector<std::string> stub;
    std::string condicion = {};
    // The later groups merge by their records' combinations of values.
    bool porCombinaciones = false;
    std::string grupo = "HOGAR";
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

std::string Marcas(const TTabulacion& t) {
    std::string marcas;
    for (const std::vector<TDefCabTabVar>* lado : {&t.BloquesCol, &t.BloquesFil})
        for (const TDefCabTabVar& b : *lado)
            for (const TDefCabTab& c : b.Celdas) marcas += c.Marca ? '1' : '0';
    return marcas;
}

class TabulacionGrpCasos : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override {
        hogar_ = p_.Variable("HOGAR", 3);
        a_ = p_.Categorica("A", 4);
        b_ = p_.Categorica("B", 3);
        m_ = p_.Variable("M", 2, {{"uno", "1"}, {"dos", "2"}, {"uno o tres", "1;3"}, {"cuatro", "4"}});
        x_ = p_.Variable("X", 3);
        w_ = p_.Variable("W", 3);
        solo_ = p_.Variable("SOLO", 3);
        muchos_ = p_.Categorica("C", 300);
        std::mt19937 azar(22);
        const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
        const char* especiales[] = {"", "-", "+", "&"};
        for (int r = 0; r < kRegistros; ++r) {
            p_.E().AnadirRegistro(false);
            // Households 0 .. 3 take about a fifth of the records each; the
            // others a few records.
            const int hogar = entre(0, 9) < 2 ? entre(0, 3) : entre(4, 200);
            p_.E().EscribirValor(r, hogar_, hogar == 7 ? "" : std::to_string(hogar));
            const int caso = entre(0, 19);
            p_.E().EscribirValor(r, a_, caso < 3 ? especiales[caso] : std::to_string(entre(1, 4)));
            p_.E().EscribirValor(r, b_, std::to_string(entre(1, 3)));
            std::string respuestas;
            for (int n = entre(0, 3); n > 0; --n)
                respuestas += (respuestas.empty() ? "" : ";") + std::to_string(entre(1, 5));
            p_.E().EscribirValor(r, m_, respuestas);
            p_.E().EscribirValor(r, x_, entre(0, 9) == 0 ? "" : std::to_string(entre(0, 40)) + ",25");
            const int peso = entre(0, 29);
            std::string w = "0," + std::to_string(5000 + entre(0, 9999));
            if (peso == 0) w = "0";
            else if (peso == 1) w = "";
            p_.E().EscribirValor(r, w_, w);
            // Half the records alone in their group, the others by threes
            // or fours, and a few marks that give no group.
            const char* marcas[] = {"-", "+", ""};
            const std::string solo = r < 350 ? std::to_string(r) : std::to_string(1000 + r % 100);
            p_.E().EscribirValor(r, solo_, r % 50 >= 7 && r % 50 <= 9 ? marcas[r % 50 - 7] : solo);
            p_.E().EscribirValor(r, muchos_, std::to_string(entre(1, 300)));
        }
        p_.E().RecontarSeleccionados();
        base_ = p_.Base("Pocos", "X>20");
    }
    void TearDown() override { FijarFusionDispersa(true); }

    TListaTabula Entradas(const std::vector<std::string>& nombres) {
        TListaTabula lista;
        for (const std::string& n : nombres) {
            const int v = p_.E().IndiceVariable(n.substr(0, 1));
            if (n.ends_with('@')) {
                lista.push_back(p_.Entrada(v, {-1, base_}));
            } else if (n.ends_with('~')) {
                TEntradaTabula e = p_.Entrada(v, {-1}, {kEntradaMedia, kEntradaMaximo});
                e.Item.Tipo = 1;
                lista.push_back(e);
            } else {
                lista.push_back(p_.Entrada(v));
            }
        }
        return lista;
    }

    // The table's matrix and its text with its cells' marks, one way or the other.
    std::pair<std::vector<double>, std::string> Tabular(const Caso& caso, bool dispersa) {
        FijarFusionDispersa(dispersa);
        TTabulacionGrp t;
        EXPECT_TRUE(t.DefinirGrupos(Entradas(caso.banner), Entradas(caso.stub), caso.metodos, caso.condicion,
                                    caso.grupo, false, -1, 0))
            << caso.nombre;
        EXPECT_EQ(t.PorCombinaciones(), dispersa && caso.porCombinaciones) << caso.nombre;
        if (!t.Matriz) return {};
        const double* m = t.Matriz->Datos();
        return {std::vector<double>(m, m + t.Matriz->Tamano()), VolcadoTabulacion(t) + Marcas(t)};
    }

    EstudioPrueba p_;
    int hogar_ = 0, a_ = 0, b_ = 0, m_ = 0, x_ = 0, w_ = 0, solo_ = 0, muchos_ = 0, base_ = 0;
};

TEST_P(TabulacionGrpCasos, TheQuickMergeGivesTheFullMergesTableToTheLastBit) {
    const Caso& caso = GetParam();
    if (caso.ponderada) p_.Ponderar(w_);
    const auto [dispersa, texto] = Tabular(caso, true);
    const auto [completa, esperado] = Tabular(caso, false);
    ASSERT_FALSE(completa.empty());
    ASSERT_EQ(dispersa.size(), completa.size());
    EXPECT_EQ(std::memcmp(dispersa.data(), completa.data(), completa.size() * sizeof(double)), 0);
    EXPECT_EQ(texto, esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TabulacionGrpCasos,
    ::testing::Values(Caso{"Counts", false, {true, true}, {"A"}, {"B"}, "", true},
                      Caso{"Weighted", true, {true, true}, {"A"}, {"B"}, "", true},
                      Caso{"SecondFrequencyMethod", true, {true, false}, {"A"}, {"B"}},
                      Caso{"UnweightedSecondFrequencyMethod", false, {true, false}, {"A", "M"}, {"B"}},
                      Caso{"UnweightedGroupCondition", false, {true, true}, {"A", "M"}, {"B"}, "X>30", true},
                      Caso{"UnweightedStatistics", false, {true, true}, {"A"}, {"X~", "B"}},
                      Caso{"MultipleResponses", true, {true, true}, {"M", "A"}, {"M", "B"}, "", true},
                      Caso{"Bases", true, {true, true}, {"A@"}, {"B", "M@"}},
                      Caso{"GroupCondition", true, {true, true}, {"A"}, {"B"}, "X>30", true},
                      Caso{"StatisticsFirstMethod", true, {true, true}, {"A"}, {"X~", "B"}},
                      Caso{"StatisticsSecondMethod", true, {false, true}, {"A", "M"}, {"X~"}},
                      Caso{"StatisticsInColumns", false, {true, false}, {"X~"}, {"B"}},
                      Caso{"UnweightedMultipleResponses", false, {true, true}, {"M", "A"}, {"B", "M"}, "", true},
                      Caso{"UnweightedBases", false, {true, true}, {"A@", "M"}, {"B@", "A"}},
                      Caso{"BlocksSharingTheirTotals", false, {true, true}, {"A", "B", "M"}, {"B", "A"}, "", true},
                      Caso{"WeightedBlocksSharingTheirTotals", true, {true, true}, {"B", "M", "A"}, {"A", "M"}, "", true},
                      Caso{"BannerOnly", true, {true, true}, {"M", "A"}, {}, "", true},
                      Caso{"GroupsOfOneRecordAndMarks", true, {true, true}, {"A", "M"}, {"B"}, "", true, "SOLO"},
                      Caso{"GroupsOfOneRecordCondition", false, {true, true}, {"M"}, {"A"}, "X>10", true, "SOLO"},
                      Caso{"SecondMethodGroupsOfOneRecord", true, {true, false}, {"A"}, {"M"}, "", false, "SOLO"},
                      Caso{"ManyCodes", true, {true, true}, {"C"}, {"B"}, "", true, "SOLO"},
                      Caso{"SameVariablesTwiceOnEachSide", true, {true, true}, {"A", "M", "A"}, {"B", "M", "B"}, "", true},
                      Caso{"MoreCombinationsThanGroups", true, {true, true}, {"A", "M"}, {"M"}, "", false, "B"}),
    [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nombre); });

// More groups than the progress display is advanced by at once: groups of
// one or two records, weighted or not, some out of the group condition.
TEST(TabulacionGrpPasos, ManyGroupsMergeAlikeEitherWay) {
    EstudioPrueba p;
    const int hogar = p.Variable("HOGAR", 3);
    const int a = p.Categorica("A", 3);
    const int b = p.Categorica("B", 2);
    const int w = p.Variable("W", 3);
    std::mt19937 azar(84);
    const auto entre = [&](int desde, int hasta) { return std::uniform_int_distribution<int>(desde, hasta)(azar); };
    for (int r = 0; r < 3500; ++r) {
        p.E().AnadirRegistro(false);
        p.E().EscribirValor(r, hogar, std::to_string(r * 2 / 3));
        p.E().EscribirValor(r, a, entre(0, 9) == 0 ? "" : std::to_string(entre(1, 3)));
        p.E().EscribirValor(r, b, std::to_string(entre(1, 2)));
        p.E().EscribirValor(r, w, entre(0, 19) == 0 ? "0" : std::to_string(entre(1, 3)) + ",5");
    }
    p.E().RecontarSeleccionados();
    for (const bool ponderada : {false, true}) {
        for (const std::string condicion : {"", "B=1"}) {
            SCOPED_TRACE(std::string(ponderada ? "weighted" : "unweighted") + " '" + condicion + "'");
            p.Ponderar(ponderada ? w : -1);
            std::vector<double> matrices[2];
            std::string textos[2];
            for (const bool dispersa : {true, false}) {
                FijarFusionDispersa(dispersa);
                TTabulacionGrp t;
                ASSERT_TRUE(t.DefinirGrupos({p.Entrada(a)}, {p.Entrada(b)}, {}, condicion, "HOGAR", false, -1, 0));
                EXPECT_EQ(t.PorCombinaciones(), dispersa);
                matrices[dispersa].assign(t.Matriz->Datos(), t.Matriz->Datos() + t.Matriz->Tamano());
                textos[dispersa] = VolcadoTabulacion(t) + Marcas(t);
            }
            FijarFusionDispersa(true);
            ASSERT_EQ(matrices[0].size(), matrices[1].size());
            EXPECT_EQ(std::memcmp(matrices[0].data(), matrices[1].data(), matrices[0].size() * sizeof(double)), 0);
            EXPECT_EQ(textos[0], textos[1]);
        }
    }
}

// A block whose answers are all out of its base in the first households is
// marked by the later ones that answer it, merged by combinations or not.
TEST(TabulacionGrpMarcas, ABlockFirstAnsweredInALaterHouseholdIsMarked) {
    EstudioPrueba p;
    p.Variable("HOGAR", 3);
    const int a = p.Categorica("A", 2);
    const int b = p.Categorica("B", 2);
    p.V(a).GuionFueraBase = true;
    p.Registros({{"1", "-", "1"}, {"2", "-", "2"}, {"1", "-", "2"}, {"3", "-", "1"},
                 {"4", "1", "1"}, {"5", "2", "2"}, {"4", "-", "2"}, {"6", "1", "1"}});
    for (const bool dispersa : {true, false}) {
        SCOPED_TRACE(dispersa ? "quick" : "full");
        FijarFusionDispersa(dispersa);
        TTabulacionGrp t;
        ASSERT_TRUE(t.DefinirGrupos({p.Entrada(a)}, {p.Entrada(b)}, {}, "", "HOGAR", false, -1, 0));
        EXPECT_EQ(t.PorCombinaciones(), dispersa);
        EXPECT_EQ(Marcas(t), std::string(t.BloquesCol[0].Celdas.size() + t.BloquesFil[0].Celdas.size(), '1'));
    }
    FijarFusionDispersa(true);
}

// A number's group is the text the study shows for it: whole numbers under
// any count of decimals, fractions that show as a whole number (joining its
// group), negatives, zero of either sign and numbers too large for plain
// digits; whole numbers from 0 up alone, in the order of their digits; every
// group keeps its records in record order.
TEST(TabulacionGrpTextos, TheGroupsOfNumbersAreTheirShownTexts) {
    struct Caso {
        int decimales;
        std::vector<std::string> valores;
    };
    const std::vector<std::string> mezclados = {"12", "-3", "2,5", "0",  "3",  "-0",
                                                "1E15", "12", "",  "123456789012345", "-3", "2,50001"};
    const std::vector<std::string> enteros = {"12", "3",  "0",  "100", "13", "1",  "3",  "120", "2", "19", "-0",
                                              "9",  "20", "10", "99",  "109", "12", "100", "0", "9",  "1", "2"};
    const std::vector<std::string> desde27 = {"32", "27", "31", "45", "27", "40", "32", "27"};
    for (const Caso& caso : {Caso{0, mezclados}, Caso{2, mezclados}, Caso{0, enteros}, Caso{2, enteros},
                             Caso{2, desde27}}) {
        SCOPED_TRACE(std::to_string(caso.decimales) + " decimals, " + caso.valores.front() + " ...");
        EstudioPrueba p;
        const int v = p.Variable("HOGAR", 3);
        p.V(v).SetDecimales(caso.decimales);
        p.Valores(v, caso.valores);
        auto& valores = dynamic_cast<TVariableValores<double>&>(p.V(v));
        for (std::size_t r = 0; r < caso.valores.size(); ++r)
            if (caso.valores[r] == "-0") valores.EscribirValor(static_cast<int>(r), -0.0);
        std::map<std::string, std::vector<int>> esperados;
        for (int r = 0; r < p.E().NumRegistros(); ++r) {
            const std::string texto = p.E().LeerValor(r, v);
            if (!texto.empty()) esperados[texto].push_back(r);
        }
        TGruposRegistros g;
        ASSERT_EQ(BuscarGrupos(p.E(), v, g), BusquedaGrupos::Hallados);
        ASSERT_EQ(g.NumGrupos(), static_cast<int>(esperados.size()));
        for (int k = 0; k < g.NumGrupos(); ++k) {
            const std::string texto = g.Texto(k);
            SCOPED_TRACE(texto);
            ASSERT_TRUE(esperados.count(texto));
            const std::vector<int> registros(g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k)],
                                             g.Orden.begin() + g.Inicio[static_cast<std::size_t>(k) + 1]);
            EXPECT_EQ(registros, esperados[texto]);
        }
        const std::vector<std::string> textos = TextosDe(g);
        EXPECT_TRUE(std::is_sorted(textos.begin(), textos.end())) << "plain characters sort by their bytes";
    }
}

// Integer variables group by their values' texts as well, codes and special
// answers included.
TEST(TabulacionGrpTextos, TheGroupsOfAnIntegerVariableAreItsShownTexts) {
    EstudioPrueba p;
    const int v = p.Categorica("HOGAR", 3);
    p.Valores(v, {"2", "1", "+", "2", "", "3", "1"});
    TGruposRegistros g;
    ASSERT_EQ(BuscarGrupos(p.E(), v, g), BusquedaGrupos::Hallados);
    EXPECT_EQ(TextosDe(g), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(std::vector<int>(g.Orden.begin(), g.Orden.end()), (std::vector<int>{1, 6, 0, 3, 5}));
}

}  // namespace
