// The hierarchical cluster core: the worked example on a line, ties taken by
// the slot scan, the three distances, R's merges, heights and cuts of the
// four methods on the fixture, the spanning tree against the pair table, the
// description and contents tables with their levels, the membership cuts and
// variable, the dendrogram as text from 51 objects and as a picture below
// (laid out and drawn), equal first and last levels, and the refusals: too
// many objects, a single object with a dendrogram, a chi-square profile of 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

#include "../output/ImpresionPrueba.h"
#include "../support/EstudioPrueba.h"
#include "FixturesPrueba.h"
#include "ReferenciaMultivariante.h"
#include "SalidaPrueba.h"
#include "multivariate/ClusterJerarquico.h"
#include "multivariate/DendrogramaCluster.h"
#include "multivariate/ResultadosArbolCluster.h"
#include "stats/SalidaEstadisticos.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// The objects of every node, from the tree's joins.
std::vector<std::set<int>> Miembros(const ArbolCluster& a) {
    // Objects are nodes 1 to N and the join of step k, counted from 0, is node N + k + 1, so slot
    // 0 stays unused. With N = 4 the joins are nodes 5, 6 and 7 and the vector has 8 slots.
    std::vector<std::set<int>> m(static_cast<std::size_t>(2 * a.N));
    for (int o = 1; o <= a.N; ++o) m[static_cast<std::size_t>(o)] = {o};
    for (int k = 0; k < a.Pasos(); ++k) {
        // A join can only name objects or earlier joins, so both sides are already filled when
        // step k reads them. The vector is never resized here, which keeps the two references
        // valid.
        auto& r = m[static_cast<std::size_t>(a.N + k + 1)];
        r = m[static_cast<std::size_t>(a.menor[static_cast<std::size_t>(k)])];
        const auto& otro = m[static_cast<std::size_t>(a.mayor[static_cast<std::size_t>(k)])];
        r.insert(otro.begin(), otro.end());
    }
    return m;
}

// Two labellings of the objects that make the same partition.
bool MismaParticion(const std::vector<int>& a, const std::vector<int>& b) {
    if (a.size() != b.size()) return false;
    std::map<int, int> ab, ba;
    // emplace keeps the first pairing of a label, so a later clash shows up as a different
    // partner. Both directions are needed: {1, 2} against {1, 1} passes from a to b and fails only
    // from b to a.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ab.emplace(a[i], b[i]).first->second != b[i] || ba.emplace(b[i], a[i]).first->second != a[i]) return false;
    return true;
}

class ClusterPrueba : public ::testing::Test {
protected:
    // The input keeps a plain pointer to the matrix, so the caller's matrix must outlive it. Names
    // run from O1, while records are counted from 0, so object i sits at record i - 1 unless a
    // test replaces the list.
    EntradaCluster Entrada(const std::unique_ptr<TMatDouble>& m, int n, int a, MetodoCluster metodo = MetodoCluster::Minima,
                           DistanciaCluster distancia = DistanciaCluster::Euclidea) {
        EntradaCluster e;
        e.datos = m.get();
        e.N = n;
        e.A = a;
        e.metodo = metodo;
        e.distancia = distancia;
        e.informe = true;
        for (int i = 1; i <= n; ++i) e.nombres.push_back("O" + std::to_string(i));
        for (int i = 0; i < n; ++i) e.registros.push_back(i);
        return e;
    }
    // The first entry is the heading and the others are the rows, with cells parted by "|". A
    // table that was not written gives an empty vector, which is how the tests check its absence.
    static std::vector<std::string> Tabla(const SalidaGrabada& s, const std::string& nombre) {
        return TablaGrabada(s, nombre);
    }
    static bool Dice(const SalidaGrabada& s, const std::string& linea) { return DiceLinea(s, linea); }
    // Each number becomes an object with one attribute, so distances are plain gaps that can be
    // checked by hand.
    static Filas Recta(const std::vector<double>& x) {
        Filas f;
        for (double v : x) f.push_back({v});
        return f;
    }

    EstudioPrueba p_;
};

TEST_F(ClusterPrueba, ObjectsOnALineJoinAtTheirGapsAndCutIntoTheLastClusterAndTheOneLeftOut) {
    const auto m = MatrizDeFilas(Recta({0, 1, 3, 7}));
    // The minimum method has two roads, the pair table and the spanning tree, and both must give
    // the same tree, walk and cuts.
    for (const bool tabla : {false, true}) {
        const DistanciasCluster d(*m, 4, 1, DistanciaCluster::Euclidea);
        std::vector<double> pares = TablaDistancias(d);
        const ArbolCluster a = tabla ? AglomerarTablaPares(pares, 4, MetodoCluster::Minima) : AglomerarArbolMinimo(d);
        // The gaps are 1, 2 and 4. Objects 1 and 2 make node 5, object 3 joins it as node 6, and
        // object 4 joins that as node 7. The smaller node number of each pair goes to menor.
        EXPECT_EQ(a.menor, (std::vector<int>{1, 3, 4})) << tabla;
        EXPECT_EQ(a.mayor, (std::vector<int>{2, 5, 6})) << tabla;
        EXPECT_EQ(a.distancia, (std::vector<double>{1, 2, 4})) << tabla;
        const RecorridoArbol r = RecorrerArbol(a);
        // The walk goes down from the root, menor before mayor: node 7 gives 4 and then 6, node 6
        // gives 3 and then 5, node 5 gives 1 and 2. The heights are listed from the end of that
        // walk.
        EXPECT_EQ(r.hojas, (std::vector<int>{4, 3, 1, 2}));
        EXPECT_EQ(r.alturas, (std::vector<double>{1, 2, 4})) << "leaf 2 meets 1 at 1, 1 meets 3 at 2, 3 meets 4 at 4";
        // A cut into k clusters undoes the last k - 1 joins. For 2 only node 7 is undone, leaving
        // node 6 and object 4; for 3 node 6 goes too, leaving node 5 and objects 3 and 4.
        EXPECT_EQ(PertenenciaCluster(a, r, 2), (std::vector<int>{1, 1, 1, 2})) << "cluster 6 first, object 4 alone";
        EXPECT_EQ(PertenenciaCluster(a, r, 3), (std::vector<int>{1, 1, 2, 3}));
        EXPECT_EQ(PertenenciaCluster(a, r, 1), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(PertenenciaCluster(a, r, 4), (std::vector<int>{1, 2, 3, 4})) << "as many clusters as objects";
        // Asking for more clusters than there are objects gives each object its own cluster and is
        // not an error.
        EXPECT_EQ(PertenenciaCluster(a, r, 9), (std::vector<int>{1, 2, 3, 4}));
    }
    SalidaGrabada s;
    EntradaCluster e = Entrada(m, 4, 1);
    ResultadoCluster r;
    ASSERT_TRUE(ClusterJerarquico(e, s, r));
    const std::vector<std::string> descripcion = Tabla(s, "Descripción de los clusters");
    // A heading and one row for each of the N - 1 joins. The last row is node 7, made of object 4
    // and node 6, with all 4 elements.
    ASSERT_EQ(descripcion.size(), 4u);
    EXPECT_EQ(descripcion[0], "Nuevo cluster|Distancia|Menor|Mayor|Número elementos");
    EXPECT_EQ(descripcion[1], "5|   1,00000|1|2|2");
    EXPECT_EQ(descripcion[3], "7|   4,00000|4|6|4");
    EXPECT_TRUE(Dice(s, "texto Numero de objetos a clasificar    4"));
    EXPECT_TRUE(Dice(s, "texto Numero de variables               1"));
    EXPECT_TRUE(Dice(s, "texto Método de aglomeración: mínima distancia"));
    EXPECT_TRUE(Dice(s, "texto Cálculo de distancias: distancia euclídea"));
    EXPECT_EQ(s.BloquesAbiertos(), 0);
}

TEST_F(ClusterPrueba, EqualDistancesJoinThePairTheSlotScanMeetsLast) {
    // An equilateral triangle: the scan (2,1), (3,1), (3,2) takes slots 3 and 2 first.
    const auto m = MatrizDeFilas({{0, 0}, {2, 0}, {1, std::sqrt(3.0)}});
    const DistanciasCluster d(*m, 3, 2, DistanciaCluster::EuclideaCuadrado);
    // Only the first join is compared here, as that is where the scan order decides among the
    // pairs.
    const ArbolCluster minimo = AglomerarArbolMinimo(d);
    EXPECT_EQ(minimo.menor.front(), 2);
    EXPECT_EQ(minimo.mayor.front(), 3);
    for (const MetodoCluster metodo : {MetodoCluster::Minima, MetodoCluster::Maxima, MetodoCluster::Medianas,
                                       MetodoCluster::Centroides}) {
        // The pair table is written by hand, so its three entries tie exactly whatever rounding
        // does to the square root of 3. They stand for the pairs (2,1), (3,1) and (3,2), in that
        // order.
        std::vector<double> t = {4, 4, 4};
        const ArbolCluster a = AglomerarTablaPares(t, 3, metodo);
        // Once 2 and 3 have made node 4 only object 1 is left, so the second join is 1 with 4 for
        // each method.
        EXPECT_EQ(a.menor, (std::vector<int>{2, 1})) << static_cast<int>(metodo);
        EXPECT_EQ(a.mayor, (std::vector<int>{3, 4})) << static_cast<int>(metodo);
    }
    // Equally spaced points: every gap ties, the chain is joined from its end.
    const auto linea = MatrizDeFilas(Recta({0, 1, 2, 3, 4}));
    const DistanciasCluster dl(*linea, 5, 1, DistanciaCluster::Euclidea);
    std::vector<double> t = TablaDistancias(dl);
    const ArbolCluster tabla = AglomerarTablaPares(t, 5, MetodoCluster::Minima);
    const ArbolCluster arbol = AglomerarArbolMinimo(dl);
    // The last pair, 4 and 5, joins first as node 6. Then 3 joins 6, 2 joins 7 and 1 joins 8, so
    // menor counts down from 4 to 1.
    EXPECT_EQ(tabla.menor, (std::vector<int>{4, 3, 2, 1}));
    // The spanning tree has to settle ties as the pair table does, or the same data would give
    // another tree by the other road.
    EXPECT_EQ(arbol.menor, tabla.menor);
    EXPECT_EQ(arbol.mayor, tabla.mayor);
}

TEST_F(ClusterPrueba, TheThreeDistancesFollowTheirFormulas) {
    // The objects differ by 3 in the first attribute and by 0 in the second: the square is 9 and
    // the root 3.
    const auto dos = MatrizDeFilas({{1, 5}, {4, 5}});
    for (const auto& [distancia, texto] : {std::pair{DistanciaCluster::EuclideaCuadrado, "9,00000"},
                                           std::pair{DistanciaCluster::Euclidea, "3,00000"}}) {
        SalidaGrabada s;
        EntradaCluster e = Entrada(dos, 2, 2, MetodoCluster::Maxima, distancia);
        e.mostrarDistancias = true;
        ResultadoCluster r;
        ASSERT_TRUE(ClusterJerarquico(e, s, r));
        const std::vector<std::string> t = Tabla(s, "Tabla de distancias");
        ASSERT_EQ(t.size(), 3u);
        // The table has a heading and a row for each object. Row O2 holds its distance to O1 and
        // leaves its own cell on the diagonal empty.
        EXPECT_EQ(t[2], "O2|        " + std::string(texto) + "|") << t[2];
    }
    // Chi-square between profiles: sum over attributes of mass > 0 of (x_s/T_s - x_t/T_t)² / m_v.
    const Filas x = {{2, 0, 3, 5}, {1, 0, 1, 2}, {4, 0, 2, 0}, {0, 0, 6, 1}};
    const auto m = MatrizDeFilas(x);
    const DistanciasCluster d(*m, 4, 4, DistanciaCluster::JiCuadrado);
    double g = 0;
    std::vector<double> totales, columnas(4, 0.0);
    for (const auto& f : x) {
        double t = 0;
        for (std::size_t v = 0; v < 4; ++v) {
            t += f[v];
            columnas[v] += f[v];
        }
        totales.push_back(t);
        g += t;
    }
    for (int s = 0; s < 4; ++s)
        for (int t = 0; t < s; ++t) {
            double q = 0;
            for (std::size_t v = 0; v < 4; ++v)
                if (columnas[v] > 0) {
                    const double diferencia = x[static_cast<std::size_t>(s)][v] / totales[static_cast<std::size_t>(s)] -
                                              x[static_cast<std::size_t>(t)][v] / totales[static_cast<std::size_t>(t)];
                    q += diferencia * diferencia / (columnas[v] / g);
                }
            // Distancia counts objects from 0, unlike the node numbers of the tree. The chi-square
            // distance is the square root of the sum, not the sum itself.
            EXPECT_NEAR(d.Distancia(s, t), std::sqrt(q), 1e-14) << s << "," << t;
        }
    // An object whose attributes add up to 0 has no profile.
    const auto cero = MatrizDeFilas({{1, 2}, {0, 0}, {3, 1}});
    SalidaGrabada s;
    ResultadoCluster r;
    // The second object would divide 0 by 0. The run returns false and puts the failure in the
    // output as an error, and the blocks it had opened are closed again.
    EXPECT_FALSE(ClusterJerarquico(Entrada(cero, 3, 2, MetodoCluster::Minima, DistanciaCluster::JiCuadrado), s, r));
    EXPECT_EQ(s.Errores(), (std::vector<std::string>{"Hay alguna operación con reales sin resultado"}));
    EXPECT_EQ(s.BloquesAbiertos(), 0);
}

TEST_F(ClusterPrueba, TheFourMethodsJoinAsRDoesOnTheFixture) {
    const EsperadosMultivariante esperados;
    const TablaReferencia datos = LeerTablaReferencia("hclust_data.tsv");
    // The reference values live in files beside the tests; without them the test is skipped
    // instead of failing.
    if (esperados.Vacio() || datos.Filas() == 0) OMITIR_SIN_FIXTURE("fixture missing");
    const int n = datos.Filas();
    const auto m = MatrizDeTabla(datos, {0, 1});
    struct Caso {
        const char* clave;
        MetodoCluster metodo;
        DistanciaCluster distancia;
    };
    // Medians and centroids are run on plain and on squared distances because their update works
    // on whatever numbers the table holds, so the two give different heights.
    const Caso casos[] = {
        {"hclust.single.on_euclid", MetodoCluster::Minima, DistanciaCluster::Euclidea},
        {"hclust.complete.on_euclid", MetodoCluster::Maxima, DistanciaCluster::Euclidea},
        {"hclust.median.on_euclid", MetodoCluster::Medianas, DistanciaCluster::Euclidea},
        {"hclust.median.on_squared_euclid", MetodoCluster::Medianas, DistanciaCluster::EuclideaCuadrado},
        {"hclust.centroid.on_euclid", MetodoCluster::Centroides, DistanciaCluster::Euclidea},
        {"hclust.centroid.on_squared_euclid", MetodoCluster::Centroides, DistanciaCluster::EuclideaCuadrado},
    };
    for (const Caso& c : casos) {
        const std::string clave = c.clave;
        const DistanciasCluster d(*m, n, 2, c.distancia);
        std::vector<double> t = TablaDistancias(d);
        // The minimum method goes through the spanning tree here and the others through the pair
        // table, so both roads are held to R's results.
        const ArbolCluster a = c.metodo == MetodoCluster::Minima ? AglomerarArbolMinimo(d) : AglomerarTablaPares(t, n, c.metodo);
        ASSERT_EQ(a.Pasos(), n - 1) << clave;
        const std::vector<double> merge = esperados.Vector(clave + ".merge", 2 * (n - 1));
        const std::vector<double> alturas = esperados.Vector(clave + ".height", n - 1);
        const std::vector<std::set<int>> nuestros = Miembros(a);
        // R numbers its steps from 1, so slot 0 stays empty and step k + 1 is stored at its own
        // number.
        std::vector<std::set<int>> suyos(static_cast<std::size_t>(n));
        for (int k = 0; k < n - 1; ++k) {
            auto& s = suyos[static_cast<std::size_t>(k + 1)];
            // R's merge matrix has n - 1 rows and 2 columns and is stored by columns, so the two
            // sides of step k are at k and k + n - 1.
            for (const double lado : {merge[static_cast<std::size_t>(k)], merge[static_cast<std::size_t>(k + n - 1)]}) {
                const int i = static_cast<int>(lado);
                // A negative entry is a single object and a positive one is an earlier step: -3
                // adds object 3, while 3 adds all that step 3 had gathered.
                if (i < 0) s.insert(-i);
                else s.insert(suyos[static_cast<std::size_t>(i)].begin(), suyos[static_cast<std::size_t>(i)].end());
            }
            // The sets of objects are compared, not the pair of nodes, because the order of the
            // two sides within a join is a convention that may differ from R's.
            EXPECT_EQ(nuestros[static_cast<std::size_t>(n + k + 1)], s) << clave << " step " << k + 1;
            EXPECT_NEAR(a.distancia[static_cast<std::size_t>(k)], alturas[static_cast<std::size_t>(k)], 1e-12)
                << clave << " step " << k + 1;
        }
        const RecorridoArbol r = RecorrerArbol(a);
        for (const int k : {2, 3}) {
            std::vector<int> corte;
            for (const double v : esperados.Vector(clave + ".cut" + std::to_string(k), n)) corte.push_back(static_cast<int>(v));
            // R may number its clusters differently, so only the grouping has to agree and not the
            // labels.
            EXPECT_TRUE(MismaParticion(PertenenciaCluster(a, r, k), corte)) << clave << " cut " << k;
        }
    }
}

TEST_F(ClusterPrueba, TheSpanningTreeJoinsAsThePairTableWhenNoDistancesTie) {
    // The seed is fixed so that a failure can be repeated. The normal distribution may give other
    // numbers under another standard library, which does no harm because both roads read the same
    // points.
    std::mt19937 azar(7);
    std::normal_distribution<double> normal;
    Filas filas(300, std::vector<double>(3));
    for (auto& f : filas)
        for (double& v : f) v = normal(azar);
    const auto m = MatrizDeFilas(filas);
    const DistanciasCluster d(*m, 300, 3, DistanciaCluster::Euclidea);
    // 300 objects make 44850 pairs. With continuous random values ties are not to be expected, so
    // the order of the joins is settled by the distances alone.
    std::vector<double> t = TablaDistancias(d);
    const ArbolCluster tabla = AglomerarTablaPares(t, 300, MetodoCluster::Minima);
    const ArbolCluster arbol = AglomerarArbolMinimo(d);
    EXPECT_EQ(arbol.menor, tabla.menor);
    EXPECT_EQ(arbol.mayor, tabla.mayor);
    // Exact equality is fair here: the minimum method only picks among distances already computed
    // and never does arithmetic on them.
    EXPECT_EQ(arbol.distancia, tabla.distancia);
    EXPECT_EQ(arbol.nivel, tabla.nivel);
}

TEST_F(ClusterPrueba, TheOtherMethodsLevelTheTreeByStepsAndTheDescriptionGivesWayToTheContents) {
    const auto m = MatrizDeFilas(Recta({0, 1, 3, 7}));
    SalidaGrabada s;
    EntradaCluster e = Entrada(m, 4, 1, MetodoCluster::Maxima);
    e.mostrarContenidos = true;
    ResultadoCluster r;
    ASSERT_TRUE(ClusterJerarquico(e, s, r));
    // The farthest members decide: 1 for objects 1 and 2, then 3 from 0 to 3, then 7 from 0 to 7.
    // The minimum method gives 1, 2 and 4 on the same points.
    EXPECT_EQ(r.arbol.distancia, (std::vector<double>{1, 3, 7}));
    EXPECT_TRUE(Tabla(s, "Descripción de los clusters").empty());
    const std::vector<std::string> contenidos = Tabla(s, "Contenido de los clusters y agenda de composición");
    ASSERT_EQ(contenidos.size(), 4u);
    EXPECT_EQ(contenidos[0], "Nuevo cluster|Distancia|Menor|Mayor|Número de elementos|Contenidos");
    EXPECT_EQ(contenidos[1], "5|   1,00000|1|2|2|        O1        O2");
    // Members are listed menor first and then mayor, going down the tree: node 6 is object 3 and
    // node 5, so O3 comes before O1 and O2.
    EXPECT_EQ(contenidos[2], "6|   2,00000|3|5|3|        O3        O1        O2") << "the step number, not 3";
    EXPECT_EQ(contenidos[3], "7|   3,00000|4|6|4|        O4        O3        O1        O2");
    // Names of their own widen the columns to the longest name and two.
    SalidaGrabada nombrada;
    e.mostrarNombres = true;
    // The longest name has 12 characters, so each name is set to the right in 14: ANA after 11
    // blanks and LUIS after 10.
    e.nombres = {"ANA", "LUIS", "MARIA JOSEFA", "EVA"};
    ASSERT_TRUE(ClusterJerarquico(e, nombrada, r));
    EXPECT_TRUE(Dice(nombrada, "texto   MARIA JOSEFA = 3"));
    EXPECT_EQ(Tabla(nombrada, "Contenido de los clusters y agenda de composición")[1],
              "5|   1,00000|1|2|2|           ANA          LUIS");
    // Without the report only the names are written.
    SalidaGrabada callada;
    // The name list has its own switch, still on from above, so it is written although the report
    // is off.
    e.informe = false;
    e.mostrarContenidos = false;
    ASSERT_TRUE(ClusterJerarquico(e, callada, r));
    EXPECT_TRUE(Tabla(callada, "Contenido de los clusters y agenda de composición").empty());
    EXPECT_TRUE(Dice(callada, "texto   ANA = 1"));
    EXPECT_FALSE(Dice(callada, "texto Método de aglomeración: máxima distancia"));
    // The membership is worked out even with no report and no variable asked for. At two clusters
    // node 6 holds the first three objects and object 4 is alone.
    EXPECT_EQ(r.pertenencia, (std::vector<int>{1, 1, 1, 2}));
}

TEST_F(ClusterPrueba, TheMembershipVariableHoldsTheCutAtTheObjectsRecords) {
    const int x = p_.Variable("X", 3);
    p_.Registros({{"0"}, {"1"}, {"50"}, {"3"}, {"7"}});
    const auto m = MatrizDeFilas(Recta({0, 1, 3, 7}));
    EntradaCluster e = Entrada(m, 4, 1);
    // The objects skip record 2, so object 3 is written at record 3 and object 4 at record 4.
    // Without this list the groups would land on the wrong records.
    e.registros = {0, 1, 3, 4};
    e.crearVariable = true;
    // The second run finds GRUPOS_2 already in the study and takes the suffix _1, leaving the
    // first variable in place.
    for (const char* nombre : {"GRUPOS_2", "GRUPOS_2_1"}) {
        SalidaGrabada s;
        ResultadoCluster r;
        ASSERT_TRUE(ClusterJerarquico(e, s, r));
        ASSERT_EQ(EstudioActual().NombreVariable(r.variable), nombre);
        EXPECT_EQ(EstudioActual().Variable(r.variable)->TipoDato(), 1);
        std::vector<std::string> valores;
        for (int reg = 0; reg < 5; ++reg) valores.push_back(LeerValor(reg, r.variable));
        EXPECT_EQ(valores, (std::vector<std::string>{"1", "1", "", "1", "2"})) << "record 2 is no object";
        EXPECT_TRUE(Dice(s, std::string("texto Se ha creado la variable ") + nombre));
    }
    EXPECT_EQ(x, 0);
}

TEST_F(ClusterPrueba, FiftyOneObjectsDrawTheDendrogramAsTextAndFiftyAsAPicture) {
    std::vector<DatosDendrograma> pintados;
    PintorDendrograma().Instalar([&](const DatosDendrograma& d) {
        pintados.push_back(d);
        return std::string("PNG");
    });
    std::vector<double> x;
    // Squares give the gaps 1, 3, 5 and so on, all different, so no tie can change the order of
    // the joins. For 51 objects the last gap is 2500 - 2401 = 99, the upper end of the scale
    // expected below.
    for (int i = 0; i < 51; ++i) x.push_back(i * i);
    for (const int n : {51, 50}) {
        const auto m = MatrizDeFilas(Recta(std::vector<double>(x.begin(), x.begin() + n)));
        SalidaGrabada s;
        EntradaCluster e = Entrada(m, n, 1);
        e.mostrarDendrograma = true;
        ResultadoCluster r;
        ASSERT_TRUE(ClusterJerarquico(e, s, r)) << n;
        const auto& l = s.Lineas();
        const long fijas = std::count_if(l.begin(), l.end(), [](const std::string& t) { return t.rfind("fijo ", 0) == 0; });
        // A line for each of the 51 leaves and one between each two neighbours: 51 + 50 = 101.
        EXPECT_EQ(fijas, n == 51 ? 2 * 50 + 1 : 0) << n;
        EXPECT_EQ(Dice(s, "imagen Dendograma"), n == 50) << n;
        if (n == 51) {
            EXPECT_TRUE(Dice(s, "subtitulo         Dendograma escala de ..    1,00000    99,00000"));
        } else {
            EXPECT_EQ(l.back(), "imagen Dendograma") << "the picture follows the closed block";
        }
    }
    // The installed function holds a reference to the local list above, so it must be taken out
    // before the test ends or a later drawing would write into a list that no longer exists.
    PintorDendrograma().Instalar({});
    // Only the run with 50 objects reached the painter. It gets a bar for each join, one fewer
    // than the names.
    ASSERT_EQ(pintados.size(), 1u);
    EXPECT_EQ(pintados[0].nombres.size(), 50u);
    EXPECT_EQ(pintados[0].barras.size(), 49u);
    EXPECT_EQ(pintados[0].nombres.front(), "O2") << "the last leaf of the walk 50, 49 .. 3, 1, 2 first";
    EXPECT_EQ(pintados[0].nombres.back(), "O50");
    EXPECT_EQ(pintados[0].colores.size(), 12u);
}

TEST_F(ClusterPrueba, TheTextDendrogramDrawsEachLeafsBarToItsJoinLevel) {
    const EscalaDendrograma escala(1, 4);
    // Three levels lie between four names, listed as the walk gives its heights. The four leaves
    // and the three lines between them make the seven lines.
    const std::vector<std::string> l = LineasDendrograma({1, 2, 4}, {"2", "1", "MUY LARGO NOMBRE", "4"}, escala);
    ASSERT_EQ(l.size(), 7u);
    // Gives the length of the run of "+" that starts at that column. It works only where something
    // follows the run, as on the shorter bars; the full ones are checked by the length of the
    // line.
    const auto barra = [](const std::string& linea, std::size_t desde) {
        return linea.substr(desde).find_first_not_of('+');
    };
    // The level and the name take the first 22 characters, then come a blank and a "+", so the bar
    // itself starts at column 24.
    EXPECT_EQ(l[0].substr(0, 25), "    1,00000          2 ++");
    // Level 1 is the start of the scale: trunc(0 * 110 / 3) + 1 = 1.
    EXPECT_EQ(barra(l[0], 24), 1u);
    EXPECT_EQ(barra(l[2], 24), 37u) << "trunc(1 * 110 / 3) + 1";
    EXPECT_EQ(l[4].substr(14, 8), "MUY LARG") << "names cut to 8";
    // The last level fills the width of 110 and stops there, without the extra unit the other
    // levels get.
    EXPECT_EQ(l[4].size(), 24u + 110u);
    // The line between two leaves carries a single "+" at the column where the bar above it ends,
    // which ties the two leaves together at their level.
    EXPECT_EQ(l[5], std::string(24, ' ') + std::string(109, ' ') + "+");
    // The last leaf has no level after it, so its level cell is filled with asterisks and its bar
    // takes the length of the one before.
    EXPECT_EQ(l[6], " **********          4 +" + std::string(110, '+'));
    // Equal first and last levels measure one unit a level.
    const EscalaDendrograma plana(2, 2);
    // The span between the levels is 0 here, so the usual division by it cannot be used.
    EXPECT_EQ(plana.Unidades(2), 1);
    EXPECT_EQ(EscalaDendrograma(0, 10).Unidades(10), 110);
}

TEST_F(ClusterPrueba, ThePictureLaysItsBarsFromEachNameToTheRightEdge) {
    // The bars are already in units of 1 to 110, not distances. There are four names for three
    // bars, as the last name only closes the right edge.
    const DatosDendrograma datos{{1, 37, 110}, {"2", "1", "3", "4"}, {11, 22}};
    const DibujoDendrograma d = ComponerDendrograma(datos, 410);
    ASSERT_EQ(d.barras.size(), 3u);
    EXPECT_EQ(d.alto, 300);
    // x_i = round(i · 390 / 3) + 10; top = 280 - round(u · 270 / 110).
    EXPECT_EQ(d.barras[0].r.izquierda, 10);
    // Four names over a width of 390 are 130 apart: 10, 140, 270 and 400.
    EXPECT_EQ(d.barras[1].r.izquierda, 140);
    EXPECT_EQ(d.barras[2].r.izquierda, 270);
    // One unit is round(270 / 110) = 2 above the base at 280, 37 units are 91 above it, and the
    // full 110 reach the top at 10.
    EXPECT_EQ(d.barras[0].r.arriba, 278);
    EXPECT_EQ(d.barras[1].r.arriba, 280 - 91);
    EXPECT_EQ(d.barras[2].r.arriba, 10);
    for (const auto& b : d.barras) EXPECT_EQ(b.r.derecha, 400);
    // The list given here has only two colours, so the third bar wraps round to the first one.
    EXPECT_EQ(d.barras[2].color, 11) << "colour i mod 12 of the study's";
    ASSERT_EQ(d.nombres.size(), 4u);
    EXPECT_EQ(d.nombres[3].x, 400);
    // The names hang 2 below the base line at 280, within the height of 300.
    EXPECT_EQ(d.nombres[3].y, 282);
    LienzoGrabado lienzo;
    DibujarDendrograma(d, lienzo);
    EXPECT_EQ(lienzo.paginas[0].Todo(), "2|1|3|4|");
    EXPECT_EQ(lienzo.rellenos.size(), 4u) << "the ground and three bars";
    // Each bar has an outline as well as its fill; the ground has only the fill.
    EXPECT_EQ(lienzo.contornos, 3);
    ASSERT_EQ(lienzo.paginas[0].lineas.size(), 1u);
    EXPECT_EQ(lienzo.paginas[0].lineas[0].y1, 280) << "the base line";
}

TEST_F(ClusterPrueba, TooManyObjectsASingleObjectWithADendrogramAndEqualLevelsAreHandled) {
    // The matrix is far smaller than the N claimed below, so the refusal has to come before any
    // data are read.
    const auto grande = std::make_unique<TMatDouble>(2, 2);
    // The limit depends on the method: the pair table grows with N(N - 1)/2, while the spanning
    // tree works from the distances without such a table and has a limit of its own.
    for (const auto& [metodo, maximo] : {std::pair{MetodoCluster::Centroides, kMaxObjetosTablaPares},
                                         std::pair{MetodoCluster::Minima, kMaxObjetosArbolMinimo}}) {
        SalidaGrabada s;
        EntradaCluster e = Entrada(grande, 1, 1, metodo);
        e.N = maximo + 1;
        ResultadoCluster r;
        EXPECT_FALSE(ClusterJerarquico(e, s, r));
        EXPECT_EQ(s.Errores(), (std::vector<std::string>{"El número de objetos supera el máximo del cluster jerárquico (" +
                                                         std::to_string(maximo) + ")"}));
        EXPECT_EQ(s.Lineas().size(), 1u) << "refused before anything else";
    }
    // One object makes no join, so there is no level for the dendrogram to read. The run fails
    // with an error and still closes its blocks.
    const auto uno = MatrizDeFilas({{3}});
    SalidaGrabada s;
    EntradaCluster e = Entrada(uno, 1, 1);
    e.mostrarDendrograma = true;
    ResultadoCluster r;
    EXPECT_FALSE(ClusterJerarquico(e, s, r));
    EXPECT_EQ(s.Errores(), (std::vector<std::string>{"Intentando leer fuera del límite del vector"}));
    EXPECT_EQ(s.BloquesAbiertos(), 0);
    // Two objects: the first level is the last; the dendrogram still comes.
    PintorDendrograma().Instalar([](const DatosDendrograma&) { return std::string("PNG"); });
    // The single join has distance 1, which is both ends of the scale, so this run passes through
    // the equal levels case and must not fail.
    const auto par = MatrizDeFilas(Recta({1, 2}));
    SalidaGrabada dos;
    EntradaCluster e2 = Entrada(par, 2, 1);
    e2.mostrarDendrograma = true;
    EXPECT_TRUE(ClusterJerarquico(e2, dos, r));
    EXPECT_TRUE(dos.Errores().empty());
    EXPECT_TRUE(Dice(dos, "imagen Dendograma"));
    PintorDendrograma().Instalar({});
}

}  // namespace
