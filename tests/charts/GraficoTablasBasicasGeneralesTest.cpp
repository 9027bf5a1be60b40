// The charts of the basic, marginal and general tables: their entry lists
// and the chart each entry fills in every view, as golden texts of the
// chart's titles, axes, legends and values, made with the tabulation engine.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../support/EstudioPrueba.h"
#include "TextoGolden.h"
#include "../support/ItemTabula.h"
#include "charts/GraficoTablaBasica.h"
#include "charts/GraficoTablaGeneral.h"
#include "charts/TChartFXCS.h"
#include "charts/VolcadoGrafico.h"
#include "study/ProgramSettings.h"
#include "study/Propietats.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/TablaGeneralEstCel.h"
#include "tabulation/TablaGeneralEstCol.h"
#include "tabulation/TablaGeneralEstFil.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/TablaMarginal.h"

namespace {

// A failure is reported at the line of the comparison inside this helper and not at the caller's,
// so the message carries the name of the golden to tell which text differed.
void ExpectGolden(const std::string& texto, const std::string& nombre) {
    EXPECT_EQ(texto, Golden(nombre)) << "text of " << nombre << ":\n" << texto;
}

// What the fill sets: titles, axes, legends and values.
std::string Relleno(const TChartFXCS& g) {
    // Goes through the dump line by line and keeps the order. No prefix in the list is the start
    // of another, so a line is added at most once, and the space that ends each prefix stops it
    // from matching a longer word. Settings outside the list can change without touching these
    // goldens.
    std::istringstream volcado(VolcadoGrafico(g));
    std::string s;
    for (std::string linea; std::getline(volcado, linea);)
        for (const char* campo : {"titulo ", "eje ", "datos ", "serie ", "punto ", "valores ", "typemask "})
            if (linea.rfind(campo, 0) == 0) s += linea + "\n";
    return s;
}

std::string Lista(const std::vector<std::string>& entradas) {
    std::string s;
    for (const std::string& e : entradas) s += e + "\n";
    return s;
}

// The number goes in front of the text because it is part of the result: the draw functions of the
// general tables work out the statistic and the variable from it.
std::string Lista(const std::vector<EntradaGraficoGeneral>& entradas) {
    std::string s;
    for (const EntradaGraficoGeneral& e : entradas) s += std::to_string(e.numero) + " " + e.texto + "\n";
    return s;
}

// Without a second argument the row gets the base -1, which means no filter.
TFilaBasica Fila(int variable, std::vector<int> bases = {-1}) { return {variable, std::move(bases)}; }

// A (1, 1, 2, 2, 1, -), B (1, 2, 2, 3, 3, 1), C (1, 2, 1, 2, 1, 2),
// X (4, 6, 8, 2, 5, 7), Z (10, 20, 30, -, 50, 60); base MAYOR: A=1.
class GraficoTablas : public ::testing::Test {
protected:
    // The options are all set here so that the goldens depend on no default. A test that needs a
    // special row or a removed one switches on just that option before it calculates. An empty
    // string in a record is a missing value: A in the last record and Z in the fourth.
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
        o.EstBasMit = o.EstBasDes = o.EstBasBas = o.MulMitMen = o.MulBasMen = o.MulPerBR = false;
        o.MosColNc = o.MosColFilt = o.MosColNoDef = o.MosFilNc = o.MosFilFilt = o.MosFilNoDef = false;
        o.EliColSenseInf = o.EliFilSenseInf = o.EliColSenseInfEsp = o.EliFilSenseInfEsp = false;
        o.DecPer = 1;
        o.DecEst = 2;
        o.AliText = 0;
        a_ = p_.Categorica("A", 3);
        b_ = p_.Variable("B", 1, {{"Nor^te", "1"}, {"Sur", "2"}, {"Este", "3"}});
        c_ = p_.Categorica("C", 2);
        x_ = p_.Variable("X", 3);
        z_ = p_.Variable("Z", 3);
        p_.Registros({{"1", "1", "1", "4", "10"},
                      {"1", "2", "2", "6", "20"},
                      {"2", "2", "1", "8", "30"},
                      {"2", "3", "2", "2", ""},
                      {"1", "3", "1", "5", "50"},
                      {"", "1", "2", "7", "60"}});
        p_.V(a_).SetTexto("");
        p_.V(b_).SetTexto("Región");
        p_.V(c_).SetTexto("");
        p_.V(x_).SetTexto("Edad");
        p_.V(z_).SetTexto("");
        mayor_ = p_.Base("MAYOR", "A=1");
    }
    // Runs after every test, also after one stopped by a fatal check, so the stored setting is
    // false again for whatever runs next.
    void TearDown() override { EscribirIniBool("TabIAna", "NoIncCer", false); }

    EstudioPrueba p_;
    int a_ = 0, b_ = 0, c_ = 0, x_ = 0, z_ = 0, mayor_ = 0;
};

TEST_F(GraficoTablas, CrossTableEntriesPairEveryColumnWithEveryRowVariable) {
    TTabBas t;
    // Entries run through all row variables before they pass to the next column variable. With
    // three rows, entry 4 is column 4 / 3 = 1 and row 4 % 3 = 1, that is C by the filtered C,
    // whose two codes on each side give the 2 series and 2 points below.
    ASSERT_TRUE(t.Calcular({a_, c_}, {Fila(b_), Fila(c_, {mayor_}), Fila(a_)}, -1, 0, kCeldaFre)) << t.Error();
    // The first three entries belong to the first column variable; a
    // variable with a text shows it, a filtered row names its filter.
    EXPECT_EQ(Lista(EntradasGraficoBasica(t)), "A - Región\nA - C (MAYOR)\nA - A\nC - Región\nC - C (MAYOR)\nC - A\n");
    TChartFXCS g;
    DibujarGraficoBasica(t, 4, VistaTablaGrafico::Absolutos, true, true, g);
    EXPECT_EQ(g.GetTitle(2), "C - C (MAYOR)");
    EXPECT_EQ(g.NSeries(), 2);
    EXPECT_EQ(g.NValues(), 2);
}

TEST_F(GraficoTablas, CrossTableChartInEachView) {
    p_.E().Opciones.MosFilNc = true;
    p_.E().Opciones.EliFilSenseInfEsp = true;
    TTabBas t;
    // All four kinds of figure are asked for, so that one table can serve every view in the loop.
    ASSERT_TRUE(t.Calcular({a_}, {Fila(b_)}, -1, 0, kCeldaFre | kCeldaPorVer | kCeldaPorHor | kCeldaPorTot));
    struct Caso {
        VistaTablaGrafico vista;
        const char* golden;
    };
    const Caso casos[] = {{VistaTablaGrafico::Absolutos, "basica_absolutos.txt"},
                          {VistaTablaGrafico::Verticales, "basica_verticales.txt"},
                          {VistaTablaGrafico::Horizontales, "basica_horizontales.txt"},
                          {VistaTablaGrafico::Totales, "basica_totales.txt"}};
    for (const Caso& c : casos) {
        TChartFXCS g;
        DibujarGraficoBasica(t, 0, c.vista, true, true, g);
        ExpectGolden(Relleno(g), c.golden);
    }
}

TEST_F(GraficoTablas, CrossTableOpensInTheFirstViewItHolds) {
    struct Caso {
        std::uint8_t flags;
        VistaTablaGrafico vista;
    };
    // The views are tried in the order absolutes, vertical, horizontal, total, and the first one
    // held wins. With vertical and horizontal both present the answer is vertical. A table holding
    // none of them still gets an answer, the last of the four.
    const Caso casos[] = {{kCeldaFre | kCeldaPorTot, VistaTablaGrafico::Absolutos},
                          {kCeldaPorVer | kCeldaPorHor, VistaTablaGrafico::Verticales},
                          {kCeldaPorHor, VistaTablaGrafico::Horizontales},
                          {kCeldaPorTot, VistaTablaGrafico::Totales},
                          {0, VistaTablaGrafico::Totales}};
    for (const Caso& c : casos) {
        TTabBas t;
        ASSERT_TRUE(t.Calcular({a_}, {Fila(b_)}, -1, 0, c.flags));
        // The cast makes the flags print as a number, since a stream would write an 8-bit value as
        // a character.
        EXPECT_EQ(VistaInicialGraficoBasica(t), c.vista) << int(c.flags);
        EXPECT_EQ(VistaBasicaDisponible(t, VistaTablaGrafico::Verticales), (c.flags & kCeldaPorVer) != 0);
    }
}

TEST_F(GraficoTablas, MarginalChartsKeepTheCodesThatPassAndTheirPercentages) {
    TTabBasMar t;
    ASSERT_TRUE(t.Calcular({Fila(b_), Fila(c_, {mayor_}), Fila(a_)}, -1, 0)) << t.Error();
    EXPECT_EQ(Lista(EntradasGraficoMarginal(t)), "Región\nC (MAYOR)\nA\n");
    std::string s;
    // Both charts go into one golden, the absolutes first, so the order of this list is part of
    // the expected text.
    for (bool absolutos : {true, false}) {
        TChartFXCS g;
        DibujarGraficoMarginal(t, 0, absolutos, true, true, g);
        s += Relleno(g);
    }
    ExpectGolden(s, "marginal_basica.txt");
}

TEST_F(GraficoTablas, MarginalOfEmptyCodesShowsTheSpecialItemsWithCounts) {
    p_.E().Opciones.EliFilSenseInf = true;
    p_.E().Opciones.MosFilNc = true;
    p_.E().Opciones.MosFilNoDef = true;
    // Added after the six records, so each of them lacks a value for it.
    const int vacia = p_.Categorica("V", 3);
    TTabBasMar t;
    ASSERT_TRUE(t.Calcular({Fila(vacia)}, -1, 0)) << t.Error();
    TChartFXCS g;
    // The codes without a count are dropped, and of the two special rows switched on only the one
    // that counted the six records is left. The number of points is checked fatally before point 0
    // is read.
    DibujarGraficoMarginal(t, 0, true, true, true, g);
    // Every record is without a value: no code and only the special item counted.
    ASSERT_EQ(g.NValues(), 1);
    EXPECT_EQ(g.LeyendaPunto(0), "Nd");
    EXPECT_EQ(g.Valor(0, 0), 6.0);
}

TEST_F(GraficoTablas, StatisticsInRowsEntriesCarryStatisticPartnerAndColumnVariable) {
    TTabGenEstFil t;
    ASSERT_TRUE(t.Calcular({a_, c_},
                           {Item(x_, {-1}, {2, 10}), Item(z_, {-1}, {10, 1}), Item(x_, {-1}, {2})}, -1, 0, true));
    // The mean of X twice gives one entry; the paired correlations name
    // their partner in bits 8 and up; C's entries carry 1 in bits 24-31.
    ExpectGolden(Lista(EntradasGraficoGenEstFil(t)), "estfil_entradas.txt");
    const auto entradas = EntradasGraficoGenEstFil(t);
    std::string s;
    // The first, the third and the last entry, each in absolutes and in percentages. The position
    // is a size_t in all three so that the list has a single type.
    for (std::size_t k : {std::size_t{0}, std::size_t{2}, entradas.size() - 1})
        for (bool absolutos : {true, false}) {
            TChartFXCS g;
            DibujarGraficoGenEstFil(t, entradas[k], absolutos, true, true, g);
            s += "== " + entradas[k].texto + (absolutos ? "" : " %") + "\n" + Relleno(g);
        }
    ExpectGolden(s, "estfil_graficos.txt");
}

TEST_F(GraficoTablas, StatisticsInColumnsChartTheRowCodesPerColumnVariable) {
    TTabGenEstCol t;
    ASSERT_TRUE(t.Calcular({Item(x_, {}, {2, 0}), Item(z_, {}, {1})}, {Item(b_, {-1}), Item(c_, {mayor_})}, -1, 0,
                           true));
    const auto entradas = EntradasGraficoGenEstCol(t);
    std::string s = Lista(entradas);
    for (const EntradaGraficoGeneral& e : entradas) {
        TChartFXCS g;
        // The low eight bits of the number are the statistic, whatever partner or variable lies
        // above them. Sums, statistic 1, are drawn as percentages and all others in absolutes: 1 +
        // (1 << 24) still leaves 1 after % 256.
        DibujarGraficoGenEstCol(t, e, e.numero % 256 != 1, true, true, g);
        s += "== " + e.texto + "\n" + Relleno(g);
    }
    ExpectGolden(s, "estcol_graficos.txt");
}

TEST_F(GraficoTablas, StatisticsInCellsChartTheCurrentCellStatisticInEachView) {
    TTabGenEstCel t;
    ASSERT_TRUE(t.Calcular({a_}, {Item(b_, {-1}), Item(c_, {mayor_})}, {Item(x_, {}, {1, 2, 10}), Item(z_, {}, {10})},
                           -1, 0, true));
    EXPECT_EQ(Lista(EntradasGraficoGenEstCel(t)), "A - Región\nA - C (MAYOR)\n");
    std::string estadisticos;
    for (const EstadisticoGraficoCelda& e : EstadisticosGraficoGenEstCel(t))
        estadisticos += std::to_string(e.variable) + " " + std::to_string(e.estadistico) + " " + e.texto + "\n";
    // The correlation with a partner adds 256 times the partner's position to the statistic: 266 =
    // 10 + 256 * 1 is the correlation with Z. The list pairs each variable with every cell
    // variable, itself included.
    EXPECT_EQ(estadisticos, "0 1 Suma de Edad\n0 2 Media de Edad\n0 10 Corr. de Edad Y Edad\n"
                            "0 266 Corr. de Edad Y Z\n1 10 Corr. de Z Y Edad\n1 266 Corr. de Z Y Z\n");
    // The draw gets no statistic as an argument. It takes it from these two fields of the table,
    // so they must be set before the loop and hold for all four views.
    t.VarCelActual = 0;
    t.EstadisticoActual = 1;
    std::string s;
    for (VistaTablaGrafico v : {VistaTablaGrafico::Absolutos, VistaTablaGrafico::Verticales,
                                VistaTablaGrafico::Horizontales, VistaTablaGrafico::Totales}) {
        TChartFXCS g;
        DibujarGraficoGenEstCel(t, 0, v, true, true, g);
        s += Relleno(g);
    }
    ExpectGolden(s, "estcel_graficos.txt");
}

TEST_F(GraficoTablas, DescriptivesChartOnePointPerRowVariable) {
    TTabGenFil t;
    // The same variable Z comes twice, without a filter and under MAYOR, so the golden also fixes
    // how points with different bases are told apart.
    ASSERT_TRUE(t.Calcular({Item(x_, {-1}, {2, 10}), Item(z_, {-1}, {2, 10}), Item(z_, {mayor_}, {0})}, -1, 0));
    const auto entradas = EntradasGraficoGenFil(t);
    std::string s = Lista(entradas);
    for (const EntradaGraficoGeneral& e : entradas) {
        TChartFXCS g;
        DibujarGraficoGenFil(t, e, g);
        s += "== " + e.texto + "\n" + Relleno(g);
    }
    ExpectGolden(s, "descriptivos_graficos.txt");
}

TEST(GraficoTablasGenerales, EntryNumbersUnpackIntoStatisticWithPartnerAndVariable) {
    // The low 24 bits are the statistic with its partner, 10 + 512 = 522, and the bits above them
    // the variable, 3. Neither part may leak into the other.
    EXPECT_EQ(EstadisticoEntrada(10 + 256 * 2 + (3 << 24)), 10 + 256 * 2);
    EXPECT_EQ(VariableEntrada(10 + 256 * 2 + (3 << 24)), 3);
}

}  // namespace
