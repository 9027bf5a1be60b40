// The one-sample tests: the frequency pass and the code grid of the
// chi-square and Kolmogorov-Smirnov dialogs, the chi-square against
// expected frequencies, Kolmogorov-Smirnov against the uniform and the
// normal distributions and the binomial test, with their examples and the
// reference survey's results.
#include <cmath>
#include <gtest/gtest.h>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "model/StatFormulas.h"
#include "stats/GridFrequencies.h"
#include "stats/Jhi2vsEsp.h"
#include "stats/Kolgo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/PruebaBinomial.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Reads a column from top to bottom with its heading, so the expected lists start with the heading
// text.
std::vector<std::string> Textos(const RejillaTexto& t, int columna) {
    std::vector<std::string> v;
    for (int f = 0; f < t.Filas(); ++f) v.push_back(t.Celda(columna, f));
    return v;
}

// Both ends are included, and a start above the end gives an empty series.
std::vector<double> Serie(int desde, int hasta) {
    std::vector<double> x;
    for (int i = desde; i <= hasta; ++i) x.push_back(i);
    return x;
}

// Fixes the cell order used by index further down: 0 code, 1 observed, 2 theoretical, 3 expected.
FilaFrecuencias Fila(std::string codigo, std::string obs, std::string teo, std::string esp) {
    return {std::move(codigo), std::move(obs), std::move(teo), std::move(esp)};
}

TGridFrequencies Registro(std::string nombre, std::vector<double> obs, std::vector<double> esp) {
    TGridFrequencies r;
    r.nombre = std::move(nombre);
    // The codes have to be made before obs is moved out on the next line, because its size can no
    // longer be relied on after that. Expected values may be fewer than the codes or none, as some
    // tests need.
    for (std::size_t i = 0; i < obs.size(); ++i) r.codigos.push_back("C" + std::to_string(i + 1));
    r.observadas = std::move(obs);
    r.esperadas = std::move(esp);
    return r;
}

class FrecuenciasUnaMuestra : public ::testing::Test {
protected:
    EstudioPrueba p_;
};

// The order is that of texts, so "10" comes before "2". The empty cell, the signs and −3 drop out,
// which leaves six of the eleven cells: one 1, three 10 and two 2.
TEST_F(FrecuenciasUnaMuestra, ValuesInTextOrderWithoutSpecialsOrNegatives) {
    const int v = p_.Variable("N", 3);
    p_.Valores(v, {"1", "2", "10", "2", "", "+", "&", "-", "-3", "10", "10"});
    const FrecuenciasValores f = ContarFrecuencias(v, PasadaGrupo{});
    EXPECT_EQ(f.valores, (std::vector<std::string>{"1", "10", "2"}));
    EXPECT_EQ(f.cuentas, (std::vector<double>{1, 3, 2}));
}

// " ABC " and "Abc" join "abc" for a count of 3, blanks at the ends ignored. An accent still makes
// a different text, and "Ábc" sorts after "b". The value set by SetValorMas, the empty cell, "+"
// and "x-y" are not counted.
TEST_F(FrecuenciasUnaMuestra, TextsMergeWithoutRegardToCaseKeepingTheFirstSpelling) {
    const int v = p_.Variable("T", 5);
    p_.V(v).SetValorMas("NS");
    p_.Valores(v, {"abc", " ABC ", "Ábc", "ábc", "x-y", "b", "Abc", "NS", "", "+"});
    const FrecuenciasValores f = ContarFrecuencias(v, PasadaGrupo{});
    EXPECT_EQ(f.valores, (std::vector<std::string>{"abc", "b", "Ábc"}));
    EXPECT_EQ(f.cuentas, (std::vector<double>{3, 1, 2}));
}

// Three records give five answers, because "3;1" counts once for code 3 and once for code 1.
// Counts can therefore add up to more than the number of records.
TEST_F(FrecuenciasUnaMuestra, MultipleAnswersCountEveryCodeAndRowsShowCodeLabels) {
    const int m = p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    p_.Valores(m, {"3;1", "1", "2;3"});
    TGridFrequencies r{.nombre = "M"};
    // Shorter than the list of codes on purpose of the check below: the third row shows an empty
    // expected cell instead of failing.
    r.esperadas = {1, 1};
    const std::vector<FilaFrecuencias> filas = FilasDeVariable(m, ContarFrecuencias(m, PasadaGrupo{}), r);
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0], Fila("C1", "2", "", "1"));
    EXPECT_EQ(filas[1], Fila("C2", "1", "", "1"));
    EXPECT_EQ(filas[2], Fila("C3", "2", "", ""));
    // The cells show the labels C1 to C3, while the record keeps the plain values, filled in by
    // FilasDeVariable.
    EXPECT_EQ(r.valores, (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(FrecuenciasUnaMuestra, AnEmptySelectionGivesAnEmptyGrid) {
    const int v = p_.Variable("N", 3);
    p_.Valores(v, {"1", "2"});
    p_.Seleccionar("N > 5");
    TListaFrecuencias lista;
    ASSERT_TRUE(lista.Anadir("N"));
    // A variable already in the list is refused.
    EXPECT_FALSE(lista.Anadir("N"));
    const auto filas = lista.Mostrar({}, 0);
    // The result has two levels: it is present, meaning that the call worked, and the list of rows
    // inside it is empty. Checking just one of them would confuse an empty grid with a refusal.
    ASSERT_TRUE(filas);
    EXPECT_TRUE(filas->empty());
    EXPECT_EQ(lista.Mostrada(), 0);
}

// A column may be empty from top to bottom, but an expected column that is filled in part, or
// filled without observed values, is inconsistent. A text that is no number is reported by the
// name of its column.
TEST_F(FrecuenciasUnaMuestra, StoringTheGridRefusesBadCellsAndUnevenLists) {
    struct Caso {
        const char* nombre;
        std::vector<FilaFrecuencias> filas;
        std::string mensaje;  // empty: stored
    };
    const Caso casos[] = {
        {"all columns", {Fila("a", "1", "1", "2,5"), Fila("b", "3", "1", "1,5")}, ""},
        {"observed only", {Fila("a", "1", "", ""), Fila("b", "3", "", "")}, ""},
        {"observed text", {Fila("a", "x", "", "")}, "Datos incorrectos en frec. observadas"},
        {"theoretical text", {Fila("a", "1", "y", "")}, "Datos incorrectos en frec. teóricas"},
        {"expected text", {Fila("a", "1", "", "1.5.")}, "Datos incorrectos en frec. esperadas"},
        {"expected missing below", {Fila("a", "1", "", "1"), Fila("b", "3", "", "")},
         "Se ha encontrado una inconsistencia en las listas de datos de la variable V"},
        {"expected without observed", {Fila("a", "", "", "1")},
         "Se ha encontrado una inconsistencia en las listas de datos de la variable V"},
    };
    for (const Caso& c : casos) {
        TGridFrequencies r{.nombre = "V"};
        // The shell keeps its notices from case to case, so each case compares against the count
        // before its own call.
        const std::size_t antes = p_.Shell().Avisos().size();
        const bool guardada = GuardarRejilla(c.filas, r);
        EXPECT_EQ(guardada, c.mensaje.empty()) << c.nombre;
        if (c.mensaje.empty()) {
            EXPECT_EQ(r.observadas.size(), c.filas.size()) << c.nombre;
            continue;
        }
        ASSERT_EQ(p_.Shell().Avisos().size(), antes + 1) << c.nombre;
        EXPECT_EQ(p_.Shell().Avisos().back().texto, c.mensaje) << c.nombre;
        // A refused grid leaves nothing behind in the record, not even the columns that were
        // correct.
        EXPECT_TRUE(r.codigos.empty() && r.observadas.empty() && r.esperadas.empty()) << c.nombre;
    }
}

// A share counts relative to the sum of the shares, so they need not add up to 1 or 100. Observed
// 5, 5, 10 total 20 and the shares 1, 1, 2 total 4, which gives 20 · 1/4 = 5, again 5, and 20 ·
// 2/4 = 10.
TEST_F(FrecuenciasUnaMuestra, TheoreticalSharesBecomeExpectedCountsOrNothing) {
    const auto esperadas = CalcularEsperadas({Fila("a", "5", "1", ""), Fila("b", "5", "1", ""), Fila("c", "10", "2", "")});
    ASSERT_TRUE(esperadas);
    EXPECT_EQ(*esperadas, (std::vector<std::string>{"5", "5", "10"}));
    const auto porcentajes = CalcularEsperadas({Fila("a", "3", "25", ""), Fila("b", "1", "75", "")});
    ASSERT_TRUE(porcentajes);
    EXPECT_EQ(*porcentajes, (std::vector<std::string>{"1", "3"}));
    // No partial result is given: a missing share, an observed count that is not whole or a share
    // of 0 makes the whole calculation come back empty.
    EXPECT_FALSE(CalcularEsperadas({Fila("a", "5", "", "")}));
    EXPECT_FALSE(CalcularEsperadas({Fila("a", "5,5", "1", "")}));
    EXPECT_FALSE(CalcularEsperadas({Fila("a", "5", "0", "")}));
}

class Jhi2UnaMuestra : public ::testing::Test {
protected:
    // Runs after the members are built, so V already exists when the record is added. v_ must stay
    // below p_ in the class, because members are built in the order of their declaration and v_ is
    // made through p_.
    void SetUp() override { p_.Registros({{"1"}}); }
    EstudioPrueba p_;
    int v_ = p_.Variable("V", 3);
    SalidaGrabada salida_;
};

// For 10, 20, 30 against 20 each the terms are 100/20 + 0 + 100/20 = 10, with 3 − 1 = 2 degrees.
// The table has a heading and a row for each code but never fewer than 4 rows here, because the
// statistics column needs three rows of its own: two codes still give 4, five codes give 6.
TEST_F(Jhi2UnaMuestra, TheExamplesTable) {
    struct Caso {
        std::vector<double> obs, esp;
        std::string jhi2, gl, prob;
        int filas;
    };
    const Caso casos[] = {
        {{10, 20, 30}, {20, 20, 20}, "10,00", "02", "0,01", 4},
        {{10, 20, 30}, {10, 20, 30}, "0,00", "02", "1,00", 4},
        {{5, 15}, {10, 10}, "5,00", "01", "0,03", 4},
        {{1, 2, 3, 4, 5}, {3, 3, 3, 3, 3}, "3,33", "04", "0,50", 6},
    };
    for (const Caso& c : casos) {
        const ResultadoJhi2 r = CalcularJhi2(c.obs, c.esp);
        const RejillaTexto t = TablaJhi2("V", {}, c.obs, {}, c.esp, r);
        EXPECT_EQ(t.Filas(), c.filas);
        EXPECT_EQ(t.Celda(6, 1), c.jhi2);
        EXPECT_EQ(t.Celda(6, 2), c.gl);
        EXPECT_EQ(t.Celda(6, 3), c.prob);
    }
    const RejillaTexto t = TablaJhi2("V", {"a", "b", "c"}, {10, 20, 30}, {}, {20, 20, 20}, CalcularJhi2({10, 20, 30}, {20, 20, 20}));
    EXPECT_EQ(Textos(t, 0), (std::vector<std::string>{"Código", "a", "b", "c"}));
    // Without theoretical values the column keeps its heading and its cells stay empty, so the
    // columns to its right do not move.
    EXPECT_EQ(Textos(t, 2), (std::vector<std::string>{"Frec. teórica", "", "", ""}));
    // A residual is observed less expected, so 10 against 20 shows as negative.
    EXPECT_EQ(Textos(t, 4), (std::vector<std::string>{"Residuos", "-10,00", "0,00", "10,00"}));
    EXPECT_EQ(Textos(t, 5), (std::vector<std::string>{"Estadísticos", "Jhi²", "g.l.", "prob."}));
}

// The missing expected values of B are found after A has been written. The output keeps A's table,
// gains an error line, and the block is still closed. The run returns Cerrar, not the Seguir of a
// refusal before writing.
TEST_F(Jhi2UnaMuestra, VariablesModeWritesEachVariableAndStopsAtMissingExpected) {
    const std::vector<TGridFrequencies> registros{Registro("A", {10, 20, 30}, {20, 20, 20}), Registro("B", {1, 2}, {})};
    EXPECT_EQ(EjecutarJhi2Variables(registros, salida_), FinJhi2::Cerrar);
    const auto& l = salida_.Lineas();
    ASSERT_GE(l.size(), 5u);
    EXPECT_EQ(l[0], "bloque 2");
    EXPECT_EQ(l[1], "titulo Test Jhi²");
    EXPECT_EQ(l[2], "texto Frecuencias para A");
    EXPECT_EQ(l[4], "Código|Frec. observada|Frec. teórica|Frec. esperada|Residuos|Estadísticos|A");
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{"Faltan datos"}));
    EXPECT_EQ(salida_.BloquesAbiertos(), 0);
}

// The sums may differ a little: a gap of 0.004 passes and one of 0.01 does not. The list {100} has
// the right sum but one value for two counts, and it gets the same message as unequal sums. In
// {100, 0} the sums agree, so the zero is caught by its own check, before it could become a
// divisor.
TEST_F(Jhi2UnaMuestra, UnequalSumsOrAZeroExpectedAreRefusedBeforeWriting) {
    struct Caso {
        std::vector<double> obs, esp;
        std::string mensaje;  // empty: tested
    };
    const Caso casos[] = {
        {{50, 50}, {50, 50.004}, ""},
        {{50, 50}, {50, 50.01}, "Los sumatorios de Frec. Observadas y Frec. Esperadas deben ser iguales"},
        {{50, 50}, {100}, "Los sumatorios de Frec. Observadas y Frec. Esperadas deben ser iguales"},
        {{50, 50}, {100, 0}, "Las frecuencias esperadas deben ser mayores que 0"},
    };
    for (const Caso& c : casos) {
        // A new output for each case, so that an empty list of lines proves that this very call
        // wrote nothing.
        SalidaGrabada salida;
        const std::size_t antes = p_.Shell().Avisos().size();
        const FinJhi2 fin = EjecutarJhi2Variables({Registro("A", c.obs, c.esp)}, salida);
        EXPECT_EQ(fin, c.mensaje.empty() ? FinJhi2::Cerrar : FinJhi2::Seguir);
        if (c.mensaje.empty()) {
            EXPECT_EQ(p_.Shell().Avisos().size(), antes);
            continue;
        }
        EXPECT_TRUE(salida.Lineas().empty());
        ASSERT_EQ(p_.Shell().Avisos().size(), antes + 1);
        EXPECT_EQ(p_.Shell().Avisos().back().texto, c.mensaje);
    }
}

// Each row adds (10 − 20)²/20 = 5 or (30 − 20)²/20 = 5, which makes 10 with 1 degree. The
// theoretical cells do not enter the statistic, yet grid mode refuses a row without one, while
// variables mode accepts it.
TEST_F(Jhi2UnaMuestra, GridModeTakesTheCodesOfItsRowsAndNeedsEveryCell) {
    EXPECT_EQ(EjecutarJhi2Rejilla({Fila("x", "10", "1", "20"), Fila("y", "30", "1", "20")}, salida_), FinJhi2::Cerrar);
    const auto& l = salida_.Lineas();
    // The count includes the row for the probability below the two codes, as the table has at
    // least four rows, and the line that closes the block.
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], "bloque 0");
    EXPECT_EQ(l[2], "texto Frecuencias para No_var");
    EXPECT_EQ(l[5], "x|10,00|1,00|20,00|-10,00|Jhi²|10,00");
    EXPECT_EQ(l[6], "y|30,00|1,00|20,00|10,00|g.l.|01");
    SalidaGrabada otra;
    EXPECT_EQ(EjecutarJhi2Rejilla({Fila("x", "10", "", "20")}, otra), FinJhi2::Seguir);
    EXPECT_EQ(EjecutarJhi2Rejilla({}, otra), FinJhi2::Seguir);
    EXPECT_TRUE(otra.Lineas().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Debe introducir los datos de las frecuencias en el formulario");
}

// The expected values 3 and 3 act as shares within each pass. The group G=C2 has three records,
// two with V = 1 and one with V = 2, so each code expects 3 · 3/6 = 1.5. The residual of the first
// is 0.5, and Jhi² is 0.25/1.5 twice, or 0.33.
TEST_F(Jhi2UnaMuestra, CalculationGroupsCountEachPassAgainstTheShares) {
    const int g = p_.Variable("G", 1, EstudioPrueba::CodigosDel1Al(2));
    p_.Registros({{"1", "1"}, {"2", "1"}, {"2", "2"}, {"1", "2"}, {"1", "2"}});
    p_.V(g).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TListaFrecuencias lista;
    lista.Anadir("V");
    auto filas = lista.Mostrar({}, 0);
    ASSERT_TRUE(filas && filas->size() == 2u);
    (*filas)[0][3] = "3";
    (*filas)[1][3] = "3";
    // Passing the edited rows back stores them in the record of V. Until then the two expected
    // values exist only in the local copy, and Registros would not hold them.
    ASSERT_TRUE(lista.Mostrar(*filas, 0));
    EXPECT_EQ(EjecutarJhi2Variables(lista.Registros(), salida_), FinJhi2::Cerrar);
    const auto& l = salida_.Lineas();
    EXPECT_NE(std::find(l.begin(), l.end(), "texto Frecuencias para V ( G=C1 )"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "1|2,00||1,50|0,50|Jhi²|0,33"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "texto Frecuencias para V ( G=C2 )"), l.end());
    FijarGruposCalculoUni(false);
}

TEST_F(Jhi2UnaMuestra, ReferenceSurveyEqualAndGivenShares) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no reference data at " << EncuestaUnivariada::Carpeta());
    EstudioPrueba p;
    const EncuestaUnivariada encuesta(p);
    const FrecuenciasValores f = ContarFrecuencias(EncuestaUnivariada::SATIS, PasadaGrupo{});
    ASSERT_EQ(f.cuentas.size(), 5u);
    // The 400 answers spread over five codes give 80 for each.
    const std::vector<double> iguales(5, 80.0);
    const ResultadoJhi2 r = CalcularJhi2(f.cuentas, iguales);
    EXPECT_NEAR(r.jhi2, encuesta.Esperado("gof.SATIS_equal.chisq"), 1e-9 * r.jhi2);
    EXPECT_NEAR(r.probabilidad, encuesta.Esperado("gof.SATIS_equal.p"), 1e-12 * encuesta.Esperado("gof.SATIS_equal.p"));
    std::vector<FilaFrecuencias> filas;
    const char* teoricas[] = {"0,1", "0,2", "0,3", "0,25", "0,15"};
    // The counts go through the text form of the cells, as they would in the grid, so this also
    // covers the way from number to text and back. The shares add up to 1, and for 400 answers
    // they ask for 40, 80, 120, 100 and 60.
    for (std::size_t i = 0; i < 5; ++i) filas.push_back(Fila("", TextoNumeroCelda(f.cuentas[i]), teoricas[i], ""));
    const auto esperadas = CalcularEsperadas(filas);
    ASSERT_TRUE(esperadas);
    std::vector<double> e;
    for (const std::string& t : *esperadas) e.push_back(*NumeroCelda(t));
    const ResultadoJhi2 dadas = CalcularJhi2(f.cuentas, e);
    EXPECT_NEAR(dadas.jhi2, encuesta.Esperado("gof.SATIS_p10_20_30_25_15.chisq"), 1e-9 * dadas.jhi2);
    EXPECT_NEAR(dadas.probabilidad, encuesta.Esperado("gof.p"), 1e-12);
    EXPECT_EQ(dadas.gradosLibertad, 4);
}

// For 1, 2, 3, 4 the uniform runs from the smallest to the largest value. At 1 the sample share is
// 0.25 against 0, the positive gap; just before 4 it is 0.75 against 1, the negative one. Then z =
// √4 · 0.25 = 0.5. In 1, 1, 2 the tie counts as a single step, so the gap at 1 is 2/3 and not 1/3.
TEST(KolgoUnaMuestra, TheExamplesAndTies) {
    struct Caso {
        std::vector<double> x;
        DistribucionKolgo d;
        double positiva, negativa, absoluto, z, prob;
    };
    const Caso casos[] = {
        {{1, 2, 3, 4}, DistribucionKolgo::Uniforme, 0.25, -0.25, 0.25, 0.5, 0.9639},
        {{1, 2, 3, 4, 10}, DistribucionKolgo::Normal, 0.3, -0.1981, 0.3, 0.6708, 0.7591},
        {{1, 1, 2}, DistribucionKolgo::Uniforme, 0.6667, -0.3333, 0.6667, 1.1547, 0.1389},
    };
    for (const Caso& c : casos) {
        const ResultadoKolgo r = PruebaKolgo(c.x, c.d);
        ASSERT_TRUE(r.fallo.empty());
        EXPECT_NEAR(r.positiva, c.positiva, 5e-5);
        EXPECT_NEAR(r.negativa, c.negativa, 5e-5);
        EXPECT_NEAR(r.absoluto, c.absoluto, 5e-5);
        EXPECT_NEAR(r.z, c.z, 5e-5);
        EXPECT_NEAR(r.probabilidad, c.prob, 5e-5);
    }
    // Compared exactly, because the ends are cut off: at 3.1 the series itself would still give
    // about 9e-9, not 0.
    EXPECT_EQ(ProbabilidadKolgo(0.2), 1.0);
    EXPECT_EQ(ProbabilidadKolgo(3.1), 0.0);
    EXPECT_NEAR(ProbabilidadKolgo(0.27), 1.0 - (2.506628 / 0.27) * std::exp(-1.233701 / (0.27 * 0.27)), 1e-6);
    EXPECT_EQ(DistribucionNormalEstandar(0), 0.5);
    EXPECT_NEAR(DistribucionNormalEstandar(1.96), 0.975, 5e-5);
    EXPECT_NEAR(DistribucionNormalEstandar(-1.96), 0.025, 5e-5);
}

TEST(KolgoUnaMuestra, TheTableOfEachDistribution) {
    const RejillaTexto u = TablaKolgo("V", DistribucionKolgo::Uniforme, PruebaKolgo({1, 2, 3, 4}, DistribucionKolgo::Uniforme));
    EXPECT_EQ(Textos(u, 0), (std::vector<std::string>{"Test Kolmogorov-Smirnov", "   Distribución Uniforme", "N",
                                                      "Parámetros Uniformes", "(calculados a partir de los datos)",
                                                      "Extremo", "Diferencias", "", "Valor Z",
                                                      "Significación Asintótica (2-colas)"}));
    // The two parameters are the smallest and the largest value, 1 and 4. The three differences
    // are the absolute, the positive and the negative one, in that order.
    EXPECT_EQ(Textos(u, 2), (std::vector<std::string>{"", "V", "4", "1", "4", "0,2500", "0,2500", "-0,2500", "0,5000", "0,9639"}));
    const RejillaTexto n = TablaKolgo("V", DistribucionKolgo::Normal, PruebaKolgo({1, 2, 3, 4, 10}, DistribucionKolgo::Normal));
    EXPECT_EQ(Textos(n, 1)[3], "Media");
    EXPECT_EQ(Textos(n, 2)[3], "4");
    // The deviation divides by n − 1: the squares around the mean of 4 add up to 50, and √(50/4) =
    // 3.536. Dividing by 5 would give 3.162.
    EXPECT_EQ(Textos(n, 2)[4], "3,536");
}

class KolgoRun : public ::testing::Test {
protected:
    EstudioPrueba p_;
    SalidaGrabada salida_;
};

// A holds three equal values and a sign, so neither distribution can be fitted and each adds its
// own error line. B keeps 1, 3 and 4, so N is 3. The run returns true all the same, with the
// uniform results ahead of the normal ones.
TEST_F(KolgoRun, UndefinedDistributionsGiveAnErrorLineAndTheRestGoOn) {
    const int a = p_.Variable("A", 3);
    const int b = p_.Variable("B", 3);
    p_.Registros({{"5", "1"}, {"5", ""}, {"5", "3"}, {"+", "4"}});
    (void)a;
    (void)b;
    TPruebaKolgo prueba{.variables = {"A", "B"}, .uniforme = true, .normal = true};
    ASSERT_TRUE(prueba.Ejecutar(salida_));
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{"Todos los valores de la variable son iguales",
                                                           "Todos los valores de la variable son iguales"}));
    const auto& l = salida_.Lineas();
    // rfind with position 0 looks for the word at the start of the line and nowhere else.
    const auto tablas = std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.rfind("tabla", 0) == 0; });
    EXPECT_EQ(tablas, 2);
    EXPECT_NE(std::find(l.begin(), l.end(), "   Distribución Uniforme||B"), l.end());
    EXPECT_LT(std::find(l.begin(), l.end(), "   Distribución Uniforme||B"), std::find(l.begin(), l.end(), "   Distribución Normal||B"));
    EXPECT_NE(std::find(l.begin(), l.end(), "N||3"), l.end());
}

TEST_F(KolgoRun, ChecksComeBeforeAnyOutput) {
    p_.Variable("A", 3);
    p_.Registros({{"1"}, {"2"}});
    const struct {
        TPruebaKolgo prueba;
        std::string mensaje;
    } casos[] = {
        {{.variables = {"A"}, .uniforme = false, .normal = false}, "Debe seleccionar al menos una distribución"},
        {{.variables = {}}, "Debe introducir los datos de las frecuencias en el formulario"},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.prueba.Ejecutar(salida_));
        EXPECT_EQ(p_.Shell().Avisos().back().texto, c.mensaje);
    }
    EXPECT_TRUE(salida_.Lineas().empty());
    EXPECT_EQ(PruebaKolgo({}, DistribucionKolgo::Uniforme).fallo, "La variable no tiene valores válidos");
    // One value has no deviation to estimate, since n − 1 is 0. PruebaKolgo reports this in the
    // fallo field of its result instead of raising a notice.
    EXPECT_EQ(PruebaKolgo({2}, DistribucionKolgo::Normal).fallo, "Se necesitan al menos dos valores");
}

TEST(KolgoUnaMuestraReferencia, EdadUniformAndPreNormal) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no reference data at " << EncuestaUnivariada::Carpeta());
    EstudioPrueba p;
    const EncuestaUnivariada encuesta(p);
    const auto valores = [](int v) {
        std::vector<double> x;
        for (int r = 0; r < NumRegistros(); ++r) x.push_back(ValorNumerico(r, v));
        // The other calls here also pass their values in ascending order. The sample share i/n
        // belongs to the i-th value only in that order.
        std::sort(x.begin(), x.end());
        return x;
    };
    const ResultadoKolgo u = PruebaKolgo(valores(EncuestaUnivariada::EDAD), DistribucionKolgo::Uniforme);
    EXPECT_NEAR(u.absoluto, encuesta.Esperado("ks.EDAD_uniform_minmax.D"), 1e-12);
    EXPECT_NEAR(u.probabilidad, encuesta.Esperado("ks.EDAD_uniform_minmax.p"), 1e-6);
    const ResultadoKolgo n = PruebaKolgo(valores(EncuestaUnivariada::PRE), DistribucionKolgo::Normal);
    EXPECT_NEAR(n.absoluto, encuesta.Esperado("ks.PRE_normal_mean_sd.D"), 1e-12);
    EXPECT_NEAR(n.probabilidad, encuesta.Esperado("ks.PRE_normal_mean_sd.p"), 1e-6);
}

TEST(BinomialUnaMuestra, TheExamples) {
    struct Caso {
        double corte, p0;
        int r;
        double prob;
        bool dosColas, inferior;
    };
    const Caso casos[] = {
        {5.5, 0.5, 5, 1.0, true, false},
        {2, 0.5, 2, 0.109375, true, true},
        {8, 0.3, 8, 0.0015903864, false, false},
        {4, 0.2, 4, 0.1208738816, false, false},
        {8, 0.9, 8, 0.2639010709, false, true},
    };
    const std::vector<double> x = Serie(1, 10);
    for (const Caso& c : casos) {
        const ResultadoBinomial r = PruebaBinomial(x, c.corte, c.p0);
        EXPECT_EQ(r.r, c.r);
        EXPECT_NEAR(r.probabilidad, c.prob, 1e-10) << c.corte << " " << c.p0;
        EXPECT_EQ(r.dosColas, c.dosColas);
        EXPECT_EQ(r.inferior, c.inferior);
    }
    EXPECT_EQ(CalcularPuntoCorte(x, PuntoCorte::Media, 0), 5.5);
    // The 100 would pull a mean up to 22, while the median stays at the middle value. An even
    // number of values takes the midpoint of the middle two, as in the next line.
    EXPECT_EQ(CalcularPuntoCorte({1, 2, 3, 4, 100}, PuntoCorte::Mediana, 0), 3);
    EXPECT_EQ(CalcularPuntoCorte({1, 2, 3, 4}, PuntoCorte::Mediana, 0), 2.5);
    // 1 and 2 both appear twice, and the smaller one wins the tie.
    EXPECT_EQ(CalcularPuntoCorte({1, 1, 2, 2, 3}, PuntoCorte::Moda, 0), 1);
    EXPECT_EQ(CalcularPuntoCorte({1, 2, 2, 3, 3, 3}, PuntoCorte::Moda, 0), 3);
    // With Condicion the data play no part: the cut is the number passed as the last argument.
    EXPECT_EQ(CalcularPuntoCorte(x, PuntoCorte::Condicion, 7), 7);
}

TEST(BinomialUnaMuestra, TheGrid) {
    const RejillaTexto t = TablaBinomial("V", PuntoCorte::Condicion, "2", 0.5, PruebaBinomial(Serie(1, 10), 2, 0.5));
    EXPECT_EQ(Textos(t, 0), (std::vector<std::string>{"V", "Grupo 1", "Grupo 2", "Total"}));
    // The heading shows the cut as the text of the expression, while the group rows show its value
    // with three decimals.
    EXPECT_EQ(Textos(t, 1), (std::vector<std::string>{"Categoría (p.c: Cond = 2)", "<= 2,000", "> 2,000", ""}));
    EXPECT_EQ(Textos(t, 2), (std::vector<std::string>{"N", "2", "8", "10"}));
    EXPECT_EQ(Textos(t, 3), (std::vector<std::string>{"Prop. Observada", "0,2", "0,8", "1,00"}));
    EXPECT_EQ(Textos(t, 4), (std::vector<std::string>{"Prop. Test", "0,5", "", ""}));
    EXPECT_EQ(Textos(t, 5), (std::vector<std::string>{"Sig. Asint.\r(2 colas)", "0,1094", "", ""}));
}

class BinomialRun : public ::testing::Test {
protected:
    EstudioPrueba p_;
    SalidaGrabada salida_;
};

// B holds nothing but signs and blanks. It comes first in the list, so its error must not keep A
// from getting a table. The "&" in the eleventh record is not counted, hence a total of 10 for A.
// Two of ten values are up to 2, a share of 0.2 below 0.9, and so the note says "<".
TEST_F(BinomialRun, EachVariableItsTableAndNoteAndAnEmptyOneItsError) {
    p_.Variable("A", 3);
    p_.Variable("B", 3);
    std::vector<std::vector<std::string>> filas;
    for (int i = 1; i <= 10; ++i) filas.push_back({std::to_string(i), i % 2 ? "+" : ""});
    filas.push_back({"&", "-"});
    p_.Registros(filas);
    TPruebaBinomial prueba{.variables = {"B", "A"}, .corte = PuntoCorte::Condicion, .expresion = "2", .proporcion = "0,9"};
    ASSERT_TRUE(prueba.Ejecutar(salida_));
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{"La variable no tiene valores válidos: B"}));
    const auto& l = salida_.Lineas();
    EXPECT_NE(std::find(l.begin(), l.end(), "Total||10|1,00||"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(),
                        "texto La hipótesis alternativa indica que la proporción de casos en el primer grupo <0,9"),
              l.end());
    EXPECT_EQ(salida_.BloquesAbiertos(), 0);
}

// "A = 1" can be read as a condition but is no arithmetic expression, so it is refused like the
// broken "2 +".
TEST_F(BinomialRun, BadInputIsRefusedBeforeAnyOutput) {
    p_.Variable("A", 3);
    p_.Registros({{"1"}});
    const struct {
        TPruebaBinomial prueba;
        std::string mensaje;
    } casos[] = {
        {{.variables = {"A"}, .corte = PuntoCorte::Condicion, .expresion = "2 +"}, "La expresión aritmética no es correcta"},
        {{.variables = {"A"}, .corte = PuntoCorte::Condicion, .expresion = "A = 1"}, "La expresión aritmética no es correcta"},
        {{.variables = {"A"}, .proporcion = "medio"}, "La proporción de control debe ser un número entre 0 y 1"},
        {{.variables = {"A"}, .proporcion = "1,5"}, "La proporción de control debe ser un número entre 0 y 1"},
    };
    for (const auto& c : casos) {
        EXPECT_FALSE(c.prueba.Ejecutar(salida_));
        EXPECT_EQ(p_.Shell().Avisos().back().texto, c.mensaje);
    }
    const std::size_t avisos = p_.Shell().Avisos().size();
    EXPECT_FALSE(TPruebaBinomial{}.Ejecutar(salida_));
    // An empty list of variables is refused silently, unlike the other cases: the call returns
    // false and the number of notices stays the same.
    EXPECT_EQ(p_.Shell().Avisos().size(), avisos);
    // Comes last because the selection stays in force. Set earlier, it would leave the cases above
    // without records to test.
    p_.Seleccionar("A > 5");
    EXPECT_FALSE(TPruebaBinomial{.variables = {"A"}}.Ejecutar(salida_));
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "No hay registros de datos seleccionados.");
    EXPECT_TRUE(salida_.Lineas().empty());
}

TEST(BinomialUnaMuestraReferencia, ExactTailsOfTheDichotomy) {
    if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no reference data at " << EncuestaUnivariada::Carpeta());
    EstudioPrueba p;
    const EncuestaUnivariada encuesta(p);
    std::vector<double> x;
    for (int r = 0; r < NumRegistros(); ++r) x.push_back(ValorNumerico(r, EncuestaUnivariada::SI));
    std::sort(x.begin(), x.end());
    const int unos = static_cast<int>(encuesta.Esperado("binom.SI_half.k"));
    const int n = static_cast<int>(x.size());
    // Group 1 holds the zeros: its share is the complement of the ones'.
    const ResultadoBinomial r = PruebaBinomial(x, 0, 0.5);
    EXPECT_EQ(r.r, n - unos);
    const double inferior = encuesta.Esperado("binom.p_lower");
    const double superior = encuesta.Esperado("binom.p_upper");
    EXPECT_NEAR(ProbabilidadBinomial(unos, n, 0.5), inferior, 1e-12 * inferior);
    // The fourth argument switches from the lower tail to the upper one. The line above leaves it
    // at its default.
    EXPECT_NEAR(ProbabilidadBinomial(unos, n, 0.5, true), superior, 1e-12 * superior);
    EXPECT_NEAR(r.probabilidad, encuesta.Esperado("binom.p2"), 1e-12 * encuesta.Esperado("binom.p2"));
}

}  // namespace

namespace {

// The last row is the blank one for new entries. Accepting a cell there adds another blank row
// below, so two rows become three, and an observed value alone is enough.
TEST(RejillaFrecuencias, RowMaintenanceGrowsAtTheEntryRowAndCutsAtAnEmptiedRow) {
    std::vector<FilaFrecuencias> filas{Fila("a", "1", "", ""), Fila("", "", "", "")};
    filas[1][1] = "4";
    AceptarCelda(filas, 1, 1);
    EXPECT_EQ(filas.size(), 3u);
    filas.insert(filas.begin() + 2, Fila("c", "5", "", ""));
    filas[1] = Fila("", "", "", "9");
    // Row 1 now has neither code nor observed count, so it counts as emptied although an expected
    // 9 is left. The list is cut there: the 9 and the row of "c" below are lost, and row 1 becomes
    // the blank entry row.
    AceptarCelda(filas, 1, 0);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(filas[1], Fila("", "", "", ""));
    // Accepting a cell that is still empty in the entry row adds nothing, so blank rows do not
    // pile up.
    AceptarCelda(filas, 1, 3);
    EXPECT_EQ(filas.size(), 2u);
}

}  // namespace
