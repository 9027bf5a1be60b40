// The multiple correspondence analysis core against FactoMineR's MCA (and
// MASS::mca's eigenvalues) on the fixture's five questions, the fourth-five
// supplementary, and the cases the fixture cannot show: renumbered codes,
// the active questions first, null categories, invalid answers, the 1 x 1
// problem, the tables' layout, the score variables and the QL solver.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <algorithm>
#include <random>

#include "FixturesPrueba.h"
#include "EstudioPrueba.h"
#include "ReferenciaMultivariante.h"
#include "multivariate/AnacoMultiple.h"
#include "multivariate/TridiagonalQL.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Fixture that creates questions in a test study, builds the answers by hand, runs the analysis
// and keeps its grids and its recorded output. A test calls Pregunta for its variables, Respuestas
// for the data and then Analizar, whose result it compares with reference values or with figures
// worked out by hand.
class AnacoMultipleTest : public ::testing::Test {
protected:
    // A categorical variable with codes "1".."n" labelled "<name>.1" ...
    int Pregunta(const std::string& nombre, int codigos) {
        EstudioPrueba::Codigos c;
        for (int k = 1; k <= codigos; ++k) c.emplace_back(nombre + "." + std::to_string(k), std::to_string(k));
        return p_.Variable(nombre, 1, c);
    }
    // Answers by record, one value per question; actives: 0 active.
    static RespuestasAnacoMultiple Respuestas(const std::vector<int>& variables, const std::vector<std::vector<int>>& filas,
                                              std::vector<int> activas = {}) {
        RespuestasAnacoMultiple r;
        r.preguntas = static_cast<int>(variables.size());
        r.registros = static_cast<int>(filas.size());
        r.variables = variables;
        r.activas = activas.empty() ? std::vector<int>(variables.size(), 0) : activas;
        for (int i = 0; i < r.registros; ++i) {
            r.registrosEstudio.push_back(i);
            for (int x : filas[static_cast<std::size_t>(i)]) r.matriz.push_back(x);
        }
        return r;
    }
    // Grids and output are replaced before a run, so Escrito and the grid checks see that run
    // only. The answers are passed by reference and the analysis renumbers them in place, so tests
    // build fresh ones for a second run.
    ResultadoAnacoMultiple Analizar(RespuestasAnacoMultiple& r, OpcionesAnacoMultiple o = {}) {
        rejillas_ = {};
        salida_ = SalidaGrabada();
        return AnalisisCorrespondenciasMultiple(r, o, rejillas_, salida_);
    }
    // Compares whole lines, prefix such as "texto" or "error" included; a part of a line is not
    // found.
    bool Escrito(const std::string& linea) const {
        return std::find(salida_.Lineas().begin(), salida_.Lineas().end(), linea) != salida_.Lineas().end();
    }

    EstudioPrueba p_;
    RejillasAnacoMultiple rejillas_;
    SalidaGrabada salida_;
};

TEST_F(AnacoMultipleTest, MatchesFactoMineRsMcaOnTheFixture) {
    const EsperadosMultivariante ref;
    const TablaReferencia datos = LeerTablaReferencia("mca_answers.tsv");
    // Without its reference files, or with a data table of another size, the test is skipped and
    // does not fail.
    if (ref.Vacio() || datos.Filas() != 300) OMITIR_SIN_FIXTURE("fixture missing");
    std::vector<int> variables;
    for (const auto& [nombre, codigos] : std::vector<std::pair<std::string, int>>{{"Q1", 3}, {"Q2", 3}, {"Q3", 4}, {"Q4", 4}, {"Q5", 2}})
        variables.push_back(Pregunta(nombre, codigos));
    std::vector<std::vector<int>> filas;
    for (int i = 0; i < datos.Filas(); ++i) {
        std::vector<int> f;
        for (int q = 0; q < 5; ++q) f.push_back(static_cast<int>(datos.Numero(i, q)));
        filas.push_back(f);
    }
    // The four active questions have 3 + 3 + 4 + 4 = 14 categories, and the supplementary fifth
    // adds two that take no part in the axes.
    RespuestasAnacoMultiple a = Respuestas(variables, filas, {0, 0, 0, 0, 1});
    const ResultadoAnacoMultiple r = Analizar(a);
    ASSERT_TRUE(r.correcto) << testing::PrintToString(salida_.Errores());
    ASSERT_EQ(r.K, static_cast<int>(ref.Valor("mca.eigen_count_K")));
    // Fourteen active categories in four questions leave 14 - 4 = 10 non-trivial dimensions.
    const std::vector<double> lambda = ref.Vector("mca.eigenvalues_indicator", 10);
    for (int k = 0; k < 10; ++k) CercaRelativo(r.valoresPropios[static_cast<std::size_t>(k)], lambda[static_cast<std::size_t>(k)], 1e-8, "eigenvalue");
    CercaRelativo(r.inercia, ref.Valor("mca.inertia_total"), 1e-8, "inertia");
    // Total inertia depends on the layout alone: 14 / 4 - 1 = 2.5. This catches a wrong count of
    // categories apart from the reference run.
    CercaRelativo(r.inercia, ref.Valor("mca.inertia_total_check_J_over_Q_minus_1"), 1e-8, "J/Q - 1");
    const std::vector<double> masa = ref.Vector("mca.MASS_d_squared", 3);
    for (int k = 0; k < 3; ++k) CercaRelativo(r.valoresPropios[static_cast<std::size_t>(k)], masa[static_cast<std::size_t>(k)], 1e-8, "MASS::mca");
    const std::vector<double> diagonal = ref.Vector("mca.burt_diagonal", 14);
    // Compared exactly, since the diagonal holds counts of records.
    for (int j = 0; j < 14; ++j) EXPECT_EQ(r.diagonalBurt[static_cast<std::size_t>(j)], diagonal[static_cast<std::size_t>(j)]) << j;

    Eigen::MatrixXd coordenadas(14, 2), contribucion(14, 1);
    for (int j = 0; j < 14; ++j) {
        const CategoriaAnacoMultiple& c = r.categorias[static_cast<std::size_t>(j)];
        coordenadas(j, 0) = c.coordenadas[0];
        coordenadas(j, 1) = c.coordenadas[1];
        // A category's share of an axis in percent: mass times squared coordinate over the
        // eigenvalue. Squaring removes the sign, so these can be compared directly.
        contribucion(j, 0) = 100.0 * c.masa * c.coordenadas[0] * c.coordenadas[0] / r.valoresPropios[0];
    }
    Eigen::MatrixXd esperadas(14, 2);
    esperadas << ref.Matriz("mca.category_coord_dim1", 14, 1), ref.Matriz("mca.category_coord_dim2", 14, 1);
    // An eigenvector is only defined up to its sign, so a whole axis may come out mirrored and
    // still be right.
    ColumnasCercaSalvoSigno(coordenadas, esperadas, 1e-4, "category coordinates");
    const std::vector<double> contribuciones = ref.Vector("mca.category_contrib_dim1_pct", 14);
    for (int j = 0; j < 14; ++j) CercaRelativo(contribucion(j, 0), contribuciones[static_cast<std::size_t>(j)], 1e-4, "contribution");

    // Scores are in standard units: the individuals' principal coordinates over root lambda.
    Eigen::MatrixXd individuos(20, 2);
    for (int i = 0; i < 20; ++i)
        for (int k = 0; k < 2; ++k)
            individuos(i, k) = r.puntuaciones[static_cast<std::size_t>(i * r.D + k)] * std::sqrt(r.valoresPropios[static_cast<std::size_t>(k)]);
    Eigen::MatrixXd esperados(20, 2);
    esperados << ref.Matriz("mca.individual_coord_dim1_first20", 20, 1), ref.Matriz("mca.individual_coord_dim2_first20", 20, 1);
    ColumnasCercaSalvoSigno(individuos, esperados, 1e-4, "individual coordinates");

    ASSERT_EQ(r.suplementarias.size(), 2u);
    // Supplementary categories have to lie on the same side as the individuals, so the sign is
    // taken from the first individual on axis 1 and applied to them. Allowing either sign here
    // would hide a mismatch between the two.
    const double signo = individuos(0, 0) * esperados(0, 0) < 0.0 ? -1.0 : 1.0;
    const std::vector<double> sup = ref.Vector("mca.supplementary_Q5_coord_dim1", 2), test = ref.Vector("mca.supplementary_Q5_vtest_dim1", 2);
    for (int s = 0; s < 2; ++s) {
        EXPECT_NEAR(signo * r.suplementarias[static_cast<std::size_t>(s)].coordenadas[0], sup[static_cast<std::size_t>(s)], 1e-4);
        EXPECT_NEAR(signo * r.suplementarias[static_cast<std::size_t>(s)].valoresTest[0], test[static_cast<std::size_t>(s)], 1e-4);
    }

    // Five of the ten eigenvalues exceed 1/4, one over the number of active questions, and only
    // those are corrected.
    ASSERT_EQ(r.benzecri.inercias.size(), 5u);
    const std::vector<double> benzecri = ref.Vector("mca.benzecri_adjusted", 5), bpct = ref.Vector("mca.benzecri_pct", 5),
                              gpct = ref.Vector("mca.greenacre_pct", 5);
    for (std::size_t k = 0; k < 5; ++k) {
        CercaRelativo(r.benzecri.inercias[k], benzecri[k], 1e-7, "Benzécri");
        CercaRelativo(r.benzecri.porcentajes[k], bpct[k], 1e-7, "Benzécri %");
        CercaRelativo(r.greenacre.porcentajes[k], gpct[k], 1e-7, "Greenacre %");
    }
    CercaRelativo(r.inerciaGreenacre, ref.Valor("mca.greenacre_adjusted_total_inertia"), 1e-7, "Greenacre's total");
}

TEST_F(AnacoMultipleTest, TwoQuestionsOfTwoCodesGiveTwoDimensionsAndTheTablesTheirLayout) {
    const int a = Pregunta("A", 2), b = Pregunta("B", 2);
    // Seven records: A.1 occurs in the first, second, fifth and last, and three of these also have
    // B.1. The counts and percentages below follow from that.
    RespuestasAnacoMultiple r = Respuestas({a, b}, {{1, 1}, {1, 2}, {2, 2}, {2, 1}, {1, 1}, {2, 2}, {1, 1}});
    const ResultadoAnacoMultiple m = Analizar(r);
    ASSERT_TRUE(m.correcto);
    // Four categories less two questions give two dimensions.
    EXPECT_EQ(m.K, 2);
    EXPECT_EQ(m.D, 2);
    const RejillaTexto& f = rejillas_.factores;
    // A heading row and one row per dimension. Celda takes the column first, so (3, 2) is the
    // cumulative percentage of the second dimension, which has to reach 100.
    ASSERT_EQ(f.Filas(), 3);
    EXPECT_EQ(f.Celda(3, 0), "% de varizanza acumulado");
    EXPECT_EQ(f.Celda(0, 1), "  1");
    EXPECT_EQ(f.Celda(3, 2), "    100,00");
    const RejillaTexto& c = rejillas_.coordenadas;
    ASSERT_EQ(c.Columnas(), 11);
    // Two heading rows and four categories. A takes rows 2 and 3 and B rows 4 and 5, so B.2 is on
    // the last row with index 4.
    ASSERT_EQ(c.Filas(), 6);
    EXPECT_EQ(c.Celda(5, 0), "Coordenadas");
    EXPECT_EQ(c.Celda(2, 1), "Indice de código");
    EXPECT_EQ(c.Celda(0, 4), "B");
    EXPECT_EQ(c.Celda(1, 5), "B.2");
    EXPECT_EQ(c.Celda(2, 5), "4");
    // The columns for further dimensions stay in the grid even when the analysis has just two;
    // they are left empty.
    EXPECT_EQ(c.Celda(7, 2), "") << "no third dimension";
    EXPECT_EQ(rejillas_.contribuciones.Columnas(), 15);
    EXPECT_EQ(rejillas_.contribuciones.Celda(9, 0), "Contribuciones relativas");
    // The Burt grid the window shows keeps the counts; the report showed the percentages.
    const RejillaTexto& d = rejillas_.datos;
    ASSERT_EQ(d.Filas(), 6);
    EXPECT_EQ(d.Celda(1, 2), "A.1");
    EXPECT_EQ(d.Celda(2, 0), "A");
    EXPECT_EQ(d.Celda(2, 2), "       4,0") << "A.1 in 4 of the 7 records";
    EXPECT_EQ(d.Celda(4, 2), "       3,0") << "3 of A.1's 4 records are B.1";
    EXPECT_EQ(d.Celda(2, 4), "       3,0") << "the table is symmetric";
    // The diagonal cell of A.1 as a percentage of the records: 4 of 7 is 57,1.
    EXPECT_TRUE(std::any_of(salida_.Lineas().begin(), salida_.Lineas().end(),
                            [](const std::string& l) { return l.find("|      57,1|") != std::string::npos; }))
        << "the report shows the percentages";
    EXPECT_TRUE(Escrito("texto Número de alternativas  4"));
    EXPECT_TRUE(Escrito("texto Porcentajes base total en las posiciones diagonales <BR>Porcentajes horizontales en los elementos no diagonales"));
    EXPECT_TRUE(Escrito("tabla |Tabla de Burt"));
    EXPECT_TRUE(Escrito("subtitulo Análisis de correspondencia múltiple: Valores propios"));
    EXPECT_TRUE(Escrito("tabla |Masa/Distancia"));
    // With no supplementary question, the report leaves out that section altogether.
    EXPECT_FALSE(Escrito("subtitulo Coordenadas y valores de test para las modalidades suplementarias"));
}

TEST_F(AnacoMultipleTest, UnusedCodesAreNoCategoriesAndActiveQuestionsComeFirst) {
    const int s = Pregunta("S", 2), a = Pregunta("A", 4), b = Pregunta("B", 2);
    // A never takes code 2; S is supplementary and listed first.
    RespuestasAnacoMultiple r = Respuestas({s, a, b}, {{1, 1, 1}, {2, 3, 2}, {1, 4, 1}, {2, 1, 2}, {1, 3, 1}, {2, 4, 2}, {1, 1, 2}},
                                           {1, 0, 0});
    const ResultadoAnacoMultiple m = Analizar(r);
    ASSERT_TRUE(m.correcto) << testing::PrintToString(salida_.Errores());
    ASSERT_EQ(m.categorias.size(), 5u);
    EXPECT_EQ(m.categorias[0].pregunta, "A");
    EXPECT_EQ(m.categorias[1].etiqueta, "A.3") << "labels follow the observed codes";
    EXPECT_EQ(m.categorias[3].pregunta, "B");
    EXPECT_EQ(r.Respuesta(1, 1), 2) << "code 3 renumbered to 2";
    // S was listed first, but the active A and B move ahead of it.
    EXPECT_TRUE(Escrito("texto Pregunta: 3 S")) << "positions count in the new order";
    ASSERT_EQ(m.suplementarias.size(), 2u);
    // S has code 1 in the first, third, fifth and seventh records.
    EXPECT_EQ(m.suplementarias[0].casos, 4.0);
}

TEST_F(AnacoMultipleTest, RefusedRunsSayWhy) {
    const int a = Pregunta("A", 2), b = Pregunta("B", 3), c = Pregunta("C", 2);
    struct Caso {
        const char* nombre;
        std::vector<std::vector<int>> filas;
        bool informe;
        std::string error;
    };
    const std::vector<Caso> casos = {
        {"a question nobody answered", {{1, 1, 0}, {2, 2, 0}, {1, 3, 0}}, true, "Los efectivos son nulos en las siguientes alternativas"},
        {"no records", {}, true, "Los efectivos son nulos en las siguientes alternativas"},
        {"every question one category", {{1, 1, 1}, {1, 1, 1}}, true, "Se ha producido algún cálculo incorrecto"},
    };
    for (const Caso& k : casos) {
        RespuestasAnacoMultiple r = Respuestas({a, b, c}, k.filas);
        const ResultadoAnacoMultiple m = Analizar(r, {.informe = k.informe, .variables = false});
        EXPECT_FALSE(m.correcto) << k.nombre;
        ASSERT_FALSE(salida_.Errores().empty()) << k.nombre;
        EXPECT_EQ(salida_.Errores().front(), k.error) << k.nombre;
        // A refused run must still close the report blocks it has opened.
        EXPECT_EQ(salida_.BloquesAbiertos(), 0) << k.nombre;
    }
    RespuestasAnacoMultiple r = Respuestas({a, b, c}, casos[0].filas);
    // Without a report the reason goes to the user as a shell notice and nothing at all is written
    // to the output.
    EXPECT_FALSE(Analizar(r, {.informe = false, .variables = false}).correcto);
    EXPECT_TRUE(salida_.Lineas().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Los efectivos son nulos en algunas alternativas");
    EXPECT_EQ(p_.Shell().Avisos().back().titulo, "Correspondencias múltiple");
}

TEST_F(AnacoMultipleTest, ThreeHundredCategoriesAreSaidAndTheRunGoesOn) {
    // 3 + 3 + 294 makes exactly 300, and the message already appears there, not from 301 on.
    const int a = Pregunta("A", 3), b = Pregunta("B", 3), c = Pregunta("C", 294);
    std::vector<std::vector<int>> filas;
    // Each record takes its own code of C, so none of the 294 is left without cases, which would
    // stop the run for another reason.
    for (int i = 0; i < 294; ++i) filas.push_back({i % 3 + 1, (i / 3 + i) % 3 + 1, i + 1});
    RespuestasAnacoMultiple r = Respuestas({a, b, c}, filas, {0, 0, 1});
    const ResultadoAnacoMultiple m = Analizar(r, {.informe = false, .variables = false});
    EXPECT_TRUE(m.correcto);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "JTOT=300 es superior a 300");
    RespuestasAnacoMultiple otra = Respuestas({a, b, c}, filas, {0, 0, 1});
    // The same run with a report: the message now goes into the output as an error line, not to
    // the shell.
    Analizar(otra);
    EXPECT_TRUE(Escrito("error JTOT=300 es superior a 300"));
}

TEST_F(AnacoMultipleTest, InvalidAnswersAreSaidAndStopTheCounting) {
    const int a = Pregunta("A", 2), b = Pregunta("B", 2);
    // The third record has -1 where codes 1 and 2 are possible; the message counts records and
    // questions from 1.
    RespuestasAnacoMultiple r = Respuestas({a, b}, {{1, 1}, {2, 2}, {-1, 1}, {1, 2}, {2, 1}, {1, 1}});
    const ResultadoAnacoMultiple m = Analizar(r);
    EXPECT_TRUE(Escrito("error El caso 3 ha dado como respuesta -1 a la cuestión (activa) 1 donde las alternativas son 1 - 2"));
    EXPECT_TRUE(Escrito("texto Con la señal 1 en la cuestión 1"));
    EXPECT_TRUE(Escrito("error Corregir los errores en las cuestiones activas"));
    ASSERT_TRUE(m.correcto);
    // Just {1, 1} and {2, 2} are counted, one case for each category. The three valid records
    // after the bad one would have given 3, 2, 3, 2. The run still ends as correct, so a caller
    // cannot tell from correcto alone.
    EXPECT_EQ(m.diagonalBurt, (std::vector<double>{1, 1, 1, 1})) << "only the records before the first invalid one";
}

TEST_F(AnacoMultipleTest, OneNonTrivialDimensionIsAOneByOneProblem) {
    // B has a single category and adds no variation: three categories less two questions leave one
    // dimension.
    const int a = Pregunta("A", 2), b = Pregunta("B", 1);
    RespuestasAnacoMultiple r = Respuestas({a, b}, {{1, 1}, {2, 1}, {1, 1}, {2, 1}, {1, 1}});
    const ResultadoAnacoMultiple m = Analizar(r);
    ASSERT_TRUE(m.correcto) << testing::PrintToString(salida_.Errores());
    EXPECT_EQ(m.K, 1);
    // The total inertia is 3 / 2 - 1 = 0.5, and the one dimension has to carry it whole.
    EXPECT_NEAR(m.valoresPropios[0], 0.5, 1e-12) << "one question of two categories among two";
}

TEST_F(AnacoMultipleTest, ScoreVariablesAreNumberedRunAfterRunAndHoldTheScores) {
    std::vector<int> v;
    for (int q = 0; q < 5; ++q) v.push_back(Pregunta("P" + std::to_string(q), 3));
    // The generator's sequence is fixed by the standard and only remainders are taken from it, so
    // the data are the same on any platform.
    std::mt19937 azar(7);
    std::vector<std::vector<int>> filas;
    for (int i = 0; i < 60; ++i) {
        std::vector<int> f;
        const int base = static_cast<int>(azar() % 3);
        // Three times in four a question repeats the record's base code, which ties the questions
        // together and gives the analysis some structure to find.
        for (int q = 0; q < 5; ++q) f.push_back(1 + (azar() % 4 == 0 ? static_cast<int>(azar() % 3) : base));
        filas.push_back(f);
    }
    // The study needs sixty records of its own, as the score variables are stored one value per
    // record.
    p_.Registros(std::vector<std::vector<std::string>>(60, std::vector<std::string>(5, "")));
    for (int corrida = 1; corrida <= 2; ++corrida) {
        RespuestasAnacoMultiple r = Respuestas(v, filas);
        const ResultadoAnacoMultiple m = Analizar(r, {.informe = true, .variables = true});
        ASSERT_TRUE(m.correcto);
        // Five questions of three codes: 15 - 5 = 10 dimensions, and the factor table has them
        // below its heading row.
        EXPECT_EQ(m.K, 10);
        EXPECT_EQ(rejillas_.factores.Filas(), 11) << "ten eigenvalues at most";
        ASSERT_EQ(m.variablesCreadas.size(), 6u) << "six dimensions become variables";
        // The number after the underscore goes up with the run, so a second analysis does not
        // overwrite the variables of the first.
        EXPECT_EQ(m.variablesCreadas[0], "$D1_" + std::to_string(corrida));
        EXPECT_EQ(m.variablesCreadas[5], "$D6_" + std::to_string(corrida));
        EXPECT_TRUE(Escrito("texto Se ha creado la variable $D2_" + std::to_string(corrida)));
        const int d3 = p_.E().IndiceVariable("$D3_" + std::to_string(corrida));
        ASSERT_GE(d3, 0);
        // Scores are stored record by record with six dimensions each, so record 17 on the third
        // dimension is at 17 * 6 + 2.
        EXPECT_NEAR(p_.E().ValorNumerico(17, d3), m.puntuaciones[17 * 6 + 2], 1e-12);
    }
}

TEST_F(AnacoMultipleTest, CorrectedInertiasKeepTheEigenvaluesAboveOneOverQ) {
    ResultadoAnacoMultiple r;
    r.valoresPropios = {0.6, 0.4, 0.25, 0.2};
    // Arguments are the number of active questions and of their categories.
    CorregirInercias(r, 4, 8);
    ASSERT_EQ(r.benzecri.inercias.size(), 2u) << "0.25 is not above 1/4";
    // An eigenvalue above 1/Q becomes (Q / (Q - 1) * (value - 1/Q)) squared. For 0.6 that is (4/3
    // * 0.35)^2, about 0.218, and for 0.4 it is 0.04.
    EXPECT_NEAR(r.benzecri.inercias[0], std::pow(4.0 / 3.0 * 0.35, 2), 1e-15);
    EXPECT_NEAR(r.benzecri.porcentajes[0] + r.benzecri.porcentajes[1], 100.0, 1e-12);
    // Greenacre's total uses the squares of all the eigenvalues, even those under the limit, less
    // (J - Q) / Q^2 = 4/16. It comes to about 0.497.
    const double total = 4.0 / 3.0 * (0.36 + 0.16 + 0.0625 + 0.04 - 4.0 / 16.0);
    EXPECT_NEAR(r.inerciaGreenacre, total, 1e-15);
    // The two methods share the corrected inertias and differ in the divisor: 0.04 is about 8% of
    // Greenacre's total but 15.5% of the sum of the two, which is Benzécri's base.
    EXPECT_NEAR(r.greenacre.porcentajes[1], 100.0 * std::pow(4.0 / 3.0 * 0.15, 2) / total, 1e-12);
    ResultadoAnacoMultiple ninguno;
    ninguno.valoresPropios = {0.2, 0.1};
    // With both eigenvalues below 1/4 there is nothing to correct, and the lists stay empty.
    CorregirInercias(ninguno, 4, 6);
    EXPECT_TRUE(ninguno.benzecri.inercias.empty());
}

TEST(TridiagonalQL, MatchesEigenOnSymmetricMatricesAndSortsDescending) {
    std::mt19937 azar(11);
    std::normal_distribution<double> normal;
    // Size 1 is included because it has no off-diagonal element to work on.
    for (int n : {1, 2, 5, 12}) {
        Eigen::MatrixXd m(n, n);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j <= i; ++j) m(i, j) = m(j, i) = normal(azar);
        std::vector<double> a(static_cast<std::size_t>(n * n)), valores;
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) a[static_cast<std::size_t>(i * n + j)] = m(i, j);
        // The matrix goes in by rows and is overwritten with the eigenvectors, one per column,
        // which is why z is read from a[i * n + k] below.
        ASSERT_TRUE(DiagonalizarTridiagonalQL(a, n, valores)) << n;
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> e(m);
        for (int k = 0; k < n; ++k) {
            // Eigen sorts ascending and this solver descending, so the k-th value is matched with
            // the k-th from the end.
            EXPECT_NEAR(valores[static_cast<std::size_t>(k)], e.eigenvalues()(n - 1 - k), 1e-9) << n;
            Eigen::VectorXd z(n);
            for (int i = 0; i < n; ++i) z(i) = a[static_cast<std::size_t>(i * n + k)];
            // An off-diagonal element of 1e-5 counts as zero: the vectors are as good as that.
            EXPECT_LT((m * z - valores[static_cast<std::size_t>(k)] * z).norm(), 1e-4) << n;
        }
    }
    // An infinite element cannot converge; the solver has to report failure and not return values.
    std::vector<double> infinito = {std::numeric_limits<double>::infinity(), 0.0, 0.0, 1.0}, valores;
    EXPECT_FALSE(DiagonalizarTridiagonalQL(infinito, 2, valores));
}

}  // namespace
