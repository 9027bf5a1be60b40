// The correspondence analysis core against R's ca package on the 6 x 5
// table with a supplementary row and column and on the 50 x 20 table, and
// the cases the fixtures cannot show: sparse tables, fewer active rows than
// columns, null rows, refused tables, the label lists and the three tables'
// layout.
#include <gtest/gtest.h>

#include <cmath>

#include "FixturesPrueba.h"
#include "ReferenciaMultivariante.h"
#include "multivariate/Anaco.h"
#include "multivariate/FormatoAnalisis.h"
#include "shell/RecordingShell.h"
#include "study/Workspace.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// Columns V1.. of one variable "COL" and rows of one variable "FIL".
// A fixture data set without its header.
Filas DatosTsv(const std::string& fichero) {
    // The numbers are copied row by row, and each row keeps the length its line has in the file.
    // The row count has to be checked before the result goes to Tabla: the two tests against R
    // compare size() with 7 and 50 and skip when it differs.
    const TablaReferencia t = LeerTablaReferencia(fichero);
    Filas f(static_cast<std::size_t>(t.Filas()));
    for (int i = 0; i < t.Filas(); ++i)
        for (std::size_t j = 0; j < t.filas[static_cast<std::size_t>(i)].size(); ++j)
            f[static_cast<std::size_t>(i)].push_back(t.Numero(i, static_cast<int>(j)));
    return f;
}

// The data come row by row, but TablaAnaco takes the column first, both in its constructor and in
// Valor(j, i), hence the swapped indices. There must be at least one row, since filas[0] sets the
// number of columns, and no row may be shorter than the first.
TablaAnaco Tabla(const Filas& filas, int tipo = kAnacoFrecuencias) {
    const int r = static_cast<int>(filas.size());
    const int c = static_cast<int>(filas[0].size());
    TablaAnaco t(c, r, tipo);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) t.Valor(j, i) = filas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    // The first column alone carries the variable's name; an empty name continues the variable
    // named before it. The ordering test depends on this, because a line that is moved within the
    // list must still appear under the right name.
    for (int j = 0; j < c; ++j)
        t.etiquetasColumnas[static_cast<std::size_t>(j)] = {j == 0 ? "COL" : "", std::to_string(j + 1), "c" + std::to_string(j + 1)};
    for (int i = 0; i < r; ++i)
        t.etiquetasFilas[static_cast<std::size_t>(i)] = {i == 0 ? "FIL" : "", std::to_string(i + 1), "f" + std::to_string(i + 1)};
    return t;
}

// One state per line, columns first and rows after them, so the state of row i is at t.columnas +
// i. The value 0 is active; in the ordering test 1 makes a line inactive and 2 removes it.
std::vector<int> Activos(const TablaAnaco& t) { return std::vector<int>(static_cast<std::size_t>(t.columnas + t.filas), 0); }

// Runs the analysis inside a workspace with a recording shell and keeps the text tables next to
// the numeric result, so a test can compare both.
class AnacoTest : public ::testing::Test {
protected:
    // All runs of a test write to the same rejillas_, so its tables must be read before the next
    // call. The numeric result is returned by value and stays usable after later runs.
    ResultadoAnaco Calcular(const TablaAnaco& t, const std::vector<int>& estados) {
        return CalcularAnaco(t, estados, rejillas_);
    }
    // The coordinates of the lines [desde, hasta) on the first K dimensions.
    static Eigen::MatrixXd Coordenadas(const ResultadoAnaco& r, int K, int desde, int hasta) {
        // Line desde becomes row 0 of the matrix. K may not exceed the number of coordinates held
        // by the lines.
        Eigen::MatrixXd m(hasta - desde, K);
        for (int i = desde; i < hasta; ++i)
            for (int k = 0; k < K; ++k) m(i - desde, k) = r.lineas[static_cast<std::size_t>(i)].coordenadas[static_cast<std::size_t>(k)];
        return m;
    }

    ScopedWorkspace ws_;
    // shell_ must be declared before instalado_, which is built from it: members are destroyed in
    // reverse order, so the ScopedShell ends while the shell it was given still exists.
    RecordingShell shell_;
    ScopedShell instalado_{shell_};
    RejillasAnaco rejillas_;
};

TEST_F(AnacoTest, MatchesRsCaWithASupplementaryRowAndColumn) {
    const EsperadosMultivariante ref;
    const Filas datos = DatosTsv("ca_table6x5_sup.tsv");
    if (ref.Vacio() || datos.size() != 7) OMITIR_SIN_FIXTURE("fixture missing");
    const TablaAnaco t = Tabla(datos);
    // The table has six columns and seven rows, so there are 13 states: 0 to 5 for the columns and
    // 6 to 12 for the rows.
    std::vector<int> estados = Activos(t);
    estados[5] = kLineaInactiva;       // column 6
    estados[6 + 6] = kLineaInactiva;   // row 7
    const ResultadoAnaco r = Calcular(t, estados);
    ASSERT_TRUE(r.correcto) << r.codigo;
    // Inactive lines do not count for the number of dimensions: five active columns and six active
    // rows give min(5, 6) - 1 = 4.
    ASSERT_EQ(r.dimensiones, 4);
    // Total inertia is the chi-square of the active table divided by its total, so one computed
    // number has to agree with both reference values.
    CercaRelativo(r.inercia, ref.Valor("ca6x5.inertia_total"), 1e-10, "inertia");
    CercaRelativo(r.inercia, ref.Valor("ca6x5.chisq_over_N"), 1e-10, "chi-square over N");
    const std::vector<double> lambda = ref.Vector("ca6x5.eigenvalues", 4);
    for (int k = 0; k < 4; ++k) CercaRelativo(r.valoresPropios[static_cast<std::size_t>(k)], lambda[static_cast<std::size_t>(k)], 1e-10, "eigenvalue");
    const std::vector<double> masaColumna = ref.Vector("ca6x5.col_mass", 5), masaFila = ref.Vector("ca6x5.row_mass", 6);
    for (int j = 0; j < 5; ++j) CercaRelativo(r.lineas[static_cast<std::size_t>(j)].masa, masaColumna[static_cast<std::size_t>(j)], 1e-12, "column mass");
    // The result keeps the order of the input, inactive lines included. Column 6 still occupies
    // index 5, so the rows start at 6 although five columns are active.
    for (int i = 0; i < 6; ++i) CercaRelativo(r.lineas[static_cast<std::size_t>(6 + i)].masa, masaFila[static_cast<std::size_t>(i)], 1e-12, "row mass");
    // The supplementary points sit last in R's output and in ours.
    ColumnasCercaSalvoSigno(Coordenadas(r, 4, 0, 6), ref.Matriz("ca6x5.col_principal_coord", 6, 4), 1e-8, "column coordinates");
    ColumnasCercaSalvoSigno(Coordenadas(r, 4, 6, 13), ref.Matriz("ca6x5.row_principal_coord", 7, 4), 1e-8, "row coordinates");
    // The reference contributions and qualities are shares of 1 while the functions here return
    // percentages, hence the divisions by 100 below.
    const std::vector<double> contribFila = ref.Vector("ca6x5.row_contrib_dim1", 6), contribColumna = ref.Vector("ca6x5.col_contrib_dim1", 5);
    const std::vector<double> calidad = ref.Vector("ca6x5.row_quality_dim1", 6);
    for (int j = 0; j < 5; ++j)
        CercaRelativo(ContribucionAbsoluta(r, r.lineas[static_cast<std::size_t>(j)], 0) / 100.0, contribColumna[static_cast<std::size_t>(j)], 1e-8, "column contribution");
    for (int i = 0; i < 6; ++i) {
        const LineaAnaco& l = r.lineas[static_cast<std::size_t>(6 + i)];
        CercaRelativo(ContribucionAbsoluta(r, l, 0) / 100.0, contribFila[static_cast<std::size_t>(i)], 1e-8, "row contribution");
        CercaRelativo(ContribucionRelativa(l, 0) / 100.0, calidad[static_cast<std::size_t>(i)], 1e-8, "row quality");
    }
    // Index 5 is the supplementary column. It is placed on axes that it did not help to build, so
    // its absolute contribution must be exactly 0, not just a small number.
    const LineaAnaco& suplementaria = r.lineas[5];
    EXPECT_TRUE(suplementaria.inactiva);
    EXPECT_EQ(ContribucionAbsoluta(r, suplementaria, 0), 0.0);
}

TEST_F(AnacoTest, MatchesRsCaOnTheFiftyByTwentyTable) {
    const EsperadosMultivariante ref;
    const Filas datos = DatosTsv("ca_table50x20.tsv");
    if (ref.Vacio() || datos.size() != 50) OMITIR_SIN_FIXTURE("fixture missing");
    const TablaAnaco t = Tabla(datos);
    const ResultadoAnaco r = Calcular(t, Activos(t));
    ASSERT_TRUE(r.correcto) << r.codigo;
    // Twenty columns and fifty rows would allow min(20, 50) - 1 = 19 dimensions; the result stops
    // at six.
    ASSERT_EQ(r.dimensiones, 6);
    CercaRelativo(r.inercia, ref.Valor("ca50x20.inertia_total"), 1e-10, "inertia");
    const std::vector<double> lambda = ref.Vector("ca50x20.eigenvalues_first6", 6);
    for (int k = 0; k < 6; ++k) CercaRelativo(r.valoresPropios[static_cast<std::size_t>(k)], lambda[static_cast<std::size_t>(k)], 1e-10, "eigenvalue");
    ColumnasCercaSalvoSigno(Coordenadas(r, 1, 0, 20), ref.Matriz("ca50x20.col_principal_coord_dim1", 20, 1), 1e-8, "column coordinates");
    ColumnasCercaSalvoSigno(Coordenadas(r, 1, 20, 70), ref.Matriz("ca50x20.row_principal_coord_dim1", 50, 1), 1e-8, "row coordinates");
    // The inertia is that of all nineteen dimensions, not the sum of the six kept, so the
    // percentages must add up to less than 100.
    double porcentaje = 0.0;
    for (double l : r.valoresPropios) porcentaje += 100.0 * l / r.inercia;
    EXPECT_LT(porcentaje, 100.0) << "six of nineteen dimensions shown";
}

TEST_F(AnacoTest, RefusedTablesGiveTheirCodesAndNoTables) {
    struct Caso {
        const char* nombre;
        Filas filas;
        std::vector<int> estados;  // empty: all active
        int codigo;
    };
    // The states list the columns first. In the second case {0, 0, 0, 2, 1} is two active columns,
    // then one active, one removed and one inactive row. In the third, column 2 has its only mass,
    // the 6, in the inactive row 3. In the fourth, the second row is twice the first, so observed
    // and expected values agree and the chi-square is 0.
    const std::vector<Caso> casos = {
        {"one active column", {{1, 2}, {3, 4}}, {0, 1, 0, 0}, kAnacoPocasLineas},
        {"one active row", {{1, 2}, {3, 4}, {5, 6}}, {0, 0, 0, 2, 1}, kAnacoPocasLineas},
        {"an active column without mass in the active rows", {{1, 0, 2}, {3, 0, 4}, {5, 6, 7}}, {0, 0, 0, 0, 0, 1}, kAnacoDesviacionNula},
        {"proportional rows: no inertia", {{1, 2, 3}, {2, 4, 6}}, {}, kAnacoDesviacionNula},
    };
    for (const Caso& c : casos) {
        const TablaAnaco t = Tabla(c.filas);
        // The tables start empty for each case, so the zero row counts below show that a refused
        // run writes nothing into them.
        rejillas_ = {};
        const ResultadoAnaco r = Calcular(t, c.estados.empty() ? Activos(t) : c.estados);
        EXPECT_FALSE(r.correcto) << c.nombre;
        EXPECT_EQ(r.codigo, c.codigo) << c.nombre;
        EXPECT_EQ(r.dimensiones, 0) << c.nombre;
        EXPECT_EQ(rejillas_.factores.Filas(), 0) << c.nombre;
        EXPECT_EQ(rejillas_.coordenadas.Filas(), 0) << c.nombre;
    }
    EXPECT_EQ(TextoCodigoAnaco(kAnacoPocasLineas),
              "No hay suficientes filas o columnas activas para realizar el análisis de correspondencias");
    // No case above produces this code, so its text is checked directly.
    EXPECT_EQ(TextoCodigoAnaco(kAnacoMemoria), "Error 3: consulte con su proveedor");
}

TEST_F(AnacoTest, SparseAndNarrowTablesAreAnalysed) {
    // Columns 1 and 3 never share a row: their cross-product is 0, off the diagonal.
    const TablaAnaco dispersa = Tabla({{5, 2, 0}, {0, 3, 4}, {2, 0, 6}, {1, 1, 0}});
    const ResultadoAnaco r1 = Calcular(dispersa, Activos(dispersa));
    EXPECT_TRUE(r1.correcto) << r1.codigo;
    // Four active rows and three active columns give min(4, 3) - 1 = 2.
    EXPECT_EQ(r1.dimensiones, 2);
    // Three active rows and five columns: K = Ra - 1, no division by a zero eigenvalue.
    const TablaAnaco ancha = Tabla({{5, 2, 7, 1, 3}, {1, 6, 2, 4, 2}, {3, 3, 1, 6, 5}});
    const ResultadoAnaco r2 = Calcular(ancha, Activos(ancha));
    ASSERT_TRUE(r2.correcto) << r2.codigo;
    EXPECT_EQ(r2.dimensiones, 2);
    EXPECT_EQ(rejillas_.factores.Filas(), 4) << "titles, two dimensions, an empty last row";
    // With no dimension cut off, the eigenvalues must add up to the whole inertia, unlike in the
    // 50 x 20 table, where six of nineteen are kept.
    double suma = 0.0;
    for (double l : r2.valoresPropios) suma += l;
    CercaRelativo(suma, r2.inercia, 1e-10, "two dimensions hold all the inertia");
    // Two active columns: one dimension.
    const TablaAnaco dos = Tabla({{4, 1}, {2, 5}, {3, 3}});
    const ResultadoAnaco r3 = Calcular(dos, Activos(dos));
    ASSERT_TRUE(r3.correcto);
    EXPECT_EQ(r3.dimensiones, 1);
    // The coordinate table has five fixed columns (variable, label, code, mass, distance) and one
    // per dimension: 5 + 1 = 6. The contribution table has the three label columns and then two
    // blocks of one column per dimension, absolute and relative: 3 + 2 * 1 = 5.
    EXPECT_EQ(rejillas_.coordenadas.Columnas(), 6);
    EXPECT_EQ(rejillas_.contribuciones.Columnas(), 5);
}

TEST_F(AnacoTest, AnActiveRowOfZerosSitsAtTheOriginAtDistanceOne) {
    const TablaAnaco t = Tabla({{5, 2, 1}, {0, 0, 0}, {1, 6, 2}, {2, 2, 7}});
    const ResultadoAnaco r = Calcular(t, Activos(t));
    ASSERT_TRUE(r.correcto) << r.codigo;
    const LineaAnaco& nula = r.lineas[3 + 1];
    for (double x : nula.coordenadas) EXPECT_EQ(x, 0.0);
    // The row's profile is all zeros, so its distance is the sum of (0 - c)^2 / c over the column
    // masses c. That is the sum of the masses, 1.
    EXPECT_NEAR(nula.distancia, 1.0, 1e-12) << "the sum of the column masses";
    EXPECT_EQ(ContribucionRelativa(nula, 0), 0.0);
}

TEST_F(AnacoTest, InactiveAndRemovedLinesAreOrderedAndLabelled) {
    TablaAnaco t = Tabla({{5, 2, 1, 3}, {1, 6, 2, 2}, {2, 2, 7, 1}, {3, 1, 2, 6}});
    // Two column variables: A (codes 1, 2) and B (codes 3, 4).
    t.etiquetasColumnas = {{"A", "1", "a1"}, {"", "2", "a2"}, {"B", "1", "b1"}, {"", "2", "b2"}};
    // A's first code inactive, B's first removed; row 2 inactive.
    const std::vector<int> estados = {1, 0, 2, 0, 0, 1, 0, 0};
    const ResultadoAnaco r = Calcular(t, estados);
    ASSERT_TRUE(r.correcto) << r.codigo;
    const RejillaTexto& g = rejillas_.coordenadas;
    // Three columns remain after the removal of b1, plus four rows and the two title lines: 9.
    ASSERT_EQ(g.Filas(), 3 + 4 + 2);
    // Columns come before rows, and within each group the active lines come before the inactive
    // ones. The variable's name is printed again where the inactive lines begin, so f2 shows "FIL"
    // although f4 above it belongs to the same variable. Line a2 shows "A" although its own name
    // is empty.
    const std::vector<std::vector<std::string>> esperado = {
        {"A", "a2", "2"}, {"B", "b2", "2"}, {"A", "a1", "1 (inactiva)"},
        {"FIL", "f1", "1"}, {"", "f3", "3"}, {"", "f4", "4"}, {"FIL", "f2", "2 (inactiva)"},
    };
    for (std::size_t n = 0; n < esperado.size(); ++n)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.Celda(c, static_cast<int>(n) + 2), esperado[n][static_cast<std::size_t>(c)]) << "line " << n << " column " << c;
    EXPECT_EQ(g.Celda(3, 4), "   0,00000") << "an inactive line shows no mass";
    EXPECT_EQ(rejillas_.contribuciones.Celda(2, 4), "1") << "the mark is the coordinate table's";
    EXPECT_EQ(rejillas_.contribuciones.Celda(3, 4), "   0,00000");
    // Active are a2 and b2 among the columns, so there is one dimension, and the relative block
    // starts at column 3 + 1 = 4, right after the absolute one.
    EXPECT_NE(rejillas_.contribuciones.Celda(3 + r.dimensiones, 4), "   0,00000") << "relative contributions as for active lines";
}

TEST_F(AnacoTest, TheThreeTablesCarryTheirTitlesFormatsAndKindLabels) {
    TablaAnaco t = Tabla({{5, 2, 1}, {1, 6, 2}, {2, 2, 7}}, kAnacoMedias);
    t.etiquetasFilas = {{"EDAD", "", ""}, {"PESO", "", ""}, {"ALTURA", "", ""}};
    const ResultadoAnaco r = Calcular(t, Activos(t));
    ASSERT_TRUE(r.correcto);
    // f and c refer to the fixture's own tables, so they describe this run just until Calcular is
    // called again further down.
    const RejillaTexto& f = rejillas_.factores;
    EXPECT_EQ(f.Celda(1, 0), "Valor propio");
    EXPECT_EQ(f.Celda(2, 0), "% de varianza");
    EXPECT_EQ(f.Celda(3, 0), "% de varianza acumulado");
    EXPECT_EQ(f.Celda(0, 1), "Dimensión 1");
    EXPECT_EQ(f.Celda(1, 1), FormatoFijo(r.valoresPropios[0], 10, 5));
    EXPECT_EQ(f.Celda(1, 1).size(), 10u);
    // Three by three gives two dimensions, and the second is the last possible one, so the
    // accumulated percentage ends at exactly 100.
    EXPECT_EQ(f.Celda(3, 2), "    100,00");
    const RejillaTexto& c = rejillas_.coordenadas;
    EXPECT_EQ(c.Celda(5, 0), "Coordenadas");
    EXPECT_EQ(c.Celda(2, 1), "Indice código");
    EXPECT_EQ(c.Celda(4, 1), "Distancia baricentro");
    EXPECT_EQ(c.Celda(6, 1), "D2");
    EXPECT_EQ(c.Ancho(1), 140);
    EXPECT_EQ(c.Ancho(2), 50);
    EXPECT_EQ(c.Celda(1, 6), "PESO") << "a statistic row names its variable twice";
    EXPECT_EQ(c.Celda(2, 6), "PESO");
    EXPECT_EQ(rejillas_.contribuciones.Celda(2, 1), "Indice del código");
    EXPECT_EQ(rejillas_.contribuciones.Celda(5, 0), "Contribuciones relativas");

    // With this kind the same cells carry other titles, and a row's name is treated as the name of
    // a record. The second row has none, so it shows "Ana" from the row before it but keeps its
    // own number, 2.
    TablaAnaco datos = Tabla({{5, 2, 1}, {1, 6, 2}, {2, 2, 7}}, kAnacoFichero);
    datos.etiquetasColumnas = {{"V2", "1", "V2"}, {"V3", "2", "V3"}, {"V4", "3", "V4"}};
    datos.etiquetasFilas = {{"Ana", "1", "Ana"}, {"", "2", ""}, {"Luis", "3", "Luis"}};
    ASSERT_TRUE(Calcular(datos, Activos(datos)).correcto);
    EXPECT_EQ(rejillas_.coordenadas.Celda(1, 1), "Descriptivo");
    EXPECT_EQ(rejillas_.coordenadas.Celda(2, 1), "Nº fila/columna");
    EXPECT_EQ(rejillas_.coordenadas.Celda(1, 3), "V3");
    EXPECT_EQ(rejillas_.coordenadas.Celda(1, 6), "Ana") << "a record without a name takes the last one";
    EXPECT_EQ(rejillas_.coordenadas.Celda(2, 6), "2");
}

TEST_F(AnacoTest, EveryRunAdvancesTheProgressFourTimes) {
    // The progress must be started before the run and with the same four steps that the analysis
    // advances. Its position is held by the class, not by an object, so the test ends it
    // explicitly.
    TformBarPro::Iniciar("Calculando análisis", 4);
    const TablaAnaco t = Tabla({{5, 2, 1}, {1, 6, 2}, {2, 2, 7}});
    ASSERT_TRUE(Calcular(t, Activos(t)).correcto);
    EXPECT_EQ(TformBarPro::Posicion(), 4);
    TformBarPro::Terminar();
}

}  // namespace
