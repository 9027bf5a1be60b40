// The k-means core: R's centres, scale and F on the fixture's partition and
// a run from the first three records that settles on its means, the pass limit and its line, ties to the lower
// cluster, empty clusters, the five starts (the most distant among the first
// 100, a seeded random draw, the hierarchical groups and its object limit,
// the user's), keeping the most numerous, the chi-square distance between
// profiles, constant columns and the membership variable.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "../support/EstudioPrueba.h"
#include "FixturesPrueba.h"
#include "ReferenciaMultivariante.h"
#include "SalidaPrueba.h"
#include "multivariate/AglomeracionCluster.h"
#include "multivariate/EscalaKMeans.h"
#include "multivariate/KMeans.h"
#include "multivariate/TablasKMeans.h"
#include "study/EstudioActual.h"

namespace {

using Filas = std::vector<std::vector<double>>;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

class KMeansPrueba : public ::testing::Test {
protected:
    EntradaKMeans Entrada(const Filas& filas, int K, DistanciaKMeans distancia = DistanciaKMeans::Euclidea) {
        matriz_ = MatrizDeFilas(filas);
        EntradaKMeans e;
        e.datos = matriz_.get();
        e.n = static_cast<int>(filas.size());
        e.p = static_cast<int>(filas[0].size());
        e.K = K;
        e.distancia = distancia;
        for (int j = 1; j <= e.p; ++j) e.columnas.push_back("V" + std::to_string(j));
        for (int i = 1; i <= e.n; ++i) e.casos.push_back("C" + std::to_string(i));
        for (int i = 0; i < e.n; ++i) e.registros.push_back(i);
        return e;
    }
    static Filas Recta(const std::vector<double>& x) {
        Filas f;
        for (double v : x) f.push_back({v});
        return f;
    }
    // The rows of a table from the first data row, each cell after its row heading.
    static std::vector<std::string> Celdas(const SalidaGrabada& s, const std::string& tabla) {
        std::vector<std::string> filas = TablaGrabada(s, tabla);
        if (!filas.empty()) filas.erase(filas.begin());
        return filas;
    }

    EstudioPrueba p_;
    std::unique_ptr<TMatDouble> matriz_;
};

// R's partition (its passes run to the end) gives R's centres on both scales
// and R's F; the run's own passes settle where every case is nearest to the
// mean of its cluster.
TEST_F(KMeansPrueba, TheFixturesPartitionGivesRsCentresAndFAndARunSettlesOnMeans) {
    const EsperadosMultivariante esperados;
    const TablaReferencia datos = LeerTablaReferencia("kmeans_data.tsv");
    if (esperados.Vacio() || datos.Filas() == 0) OMITIR_SIN_FIXTURE("fixture missing");
    const int n = datos.Filas();
    const int p = 4;
    const auto m = MatrizDeTabla(datos, {0, 1, 2, 3});
    const std::string clave = "kmeans.zscored_sd_population.";
    std::vector<int> grupo;
    for (const double g : esperados.Vector(clave + "MacQueen.cluster_all", n)) grupo.push_back(static_cast<int>(g));
    const EscalaKMeans escala(*m, n, p, DistanciaKMeans::Euclidea);
    const std::vector<double> medias = esperados.Vector(clave + "column_mean", p);
    const std::vector<double> desviaciones = esperados.Vector(clave + "column_sd", p);
    for (int j = 0; j < p; ++j) {
        EXPECT_NEAR(escala.Media(j), medias[U(j)], 1e-12);
        EXPECT_NEAR(escala.Desviacion(j), desviaciones[U(j)], 1e-12);
    }
    const EstadisticasKMeans est = CalcularEstadisticas(escala, grupo, 3);
    const Eigen::MatrixXd centros = esperados.Matriz(clave + "MacQueen.centres", 3, p);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(est.casos[U(c)], static_cast<int>(esperados.Valor(clave + "MacQueen.sizes." + std::to_string(c + 1))));
        for (int j = 0; j < p; ++j) {
            const double z = est.centros[U(c) * U(p) + U(j)];
            EXPECT_NEAR(z, centros(c, j), 1e-9) << c << "," << j;
            EXPECT_NEAR(escala.ADatos(j, z), centros(c, j) * desviaciones[U(j)] + medias[U(j)], 1e-9);
        }
    }
    SalidaGrabada s;
    std::vector<std::optional<double>> F, probabilidad;
    TablaVarianza(escala, {"K1", "K2", "K3", "K4"}, est, s, F, probabilidad);
    for (int j = 0; j < p; ++j) {
        ASSERT_TRUE(F[U(j)]);
        CercaRelativo(*F[U(j)], esperados.Valor("kmeans.zscored.anova_F_var" + std::to_string(j + 1)), 1e-9, "F");
        ASSERT_TRUE(probabilidad[U(j)]);
        EXPECT_LT(*probabilidad[U(j)], 1e-6);
    }
    // The whole run from the first three records, on both euclidean distances.
    for (const DistanciaKMeans distancia : {DistanciaKMeans::Euclidea, DistanciaKMeans::EuclideaCuadrado}) {
        EntradaKMeans e;
        e.datos = m.get();
        e.n = n;
        e.p = p;
        e.K = 3;
        e.distancia = distancia;
        e.columnas = {"K1", "K2", "K3", "K4"};
        e.casos.assign(U(n), "");
        SalidaGrabada t;
        ResultadoKMeans r;
        ASSERT_TRUE(CalcularKMeans(e, t, r));
        EXPECT_TRUE(r.convergencia);
        EXPECT_TRUE(t.Errores().empty());
        for (int i = 0; i < n; ++i) {
            const double* x = escala.Caso(i);
            int cerca = 0;
            for (int c = 1; c < 3; ++c)
                if (escala.Suma(x, r.centros[U(c)].data()) < escala.Suma(x, r.centros[U(cerca)].data())) cerca = c;
            EXPECT_EQ(cerca + 1, r.grupo[U(i)]) << "case " << i + 1;
        }
    }
}

TEST_F(KMeansPrueba, ThePassLimitAllowsOneMorePassAndSaysSo) {
    // Two columns of whole numbers whose partition keeps moving for six passes with K = 4.
    const std::vector<double> x = {18, 20, 14, 0, 11, 12, 8, 11, 12, 18, 8, 2, 1, 14, 5, 0, 18, 6, 15, 10, 9,
                                   17, 10, 18, 18, 2, 11, 7, 14, 10, 14, 0, 7, 5, 11, 8, 18, 5, 14, 14, 8, 17};
    Filas filas;
    for (std::size_t i = 0; i < x.size(); i += 2) filas.push_back({x[i], x[i + 1]});
    EntradaKMeans e = Entrada(filas, 4);
    e.limitePases = 5;
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    EXPECT_FALSE(r.convergencia);
    EXPECT_EQ(r.pases, 6);
    EXPECT_TRUE(DiceLinea(s, "texto DESPUES DE 5 Ciclos no conseguido la adecuada convergencia"));
    EXPECT_TRUE(DiceLinea(s, "texto Número de iteraciones: 6"));
    // The report goes on to the final centres.
    EXPECT_EQ(Celdas(s, "Clusters finales").size(), 4U);
}

TEST_F(KMeansPrueba, ATieGoesToTheLowerClusterAndAnEmptyClusterEndsTheReport) {
    // 1 is as far from 0 as from 2.
    EntradaKMeans e = Entrada(Recta({0, 2, 1}), 2);
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(r.pases, 2);
    EXPECT_TRUE(DiceLinea(s, "texto Número de iteraciones: 2"));
    // Two equal first centres: every case of theirs goes to the first, the second stays empty.
    EntradaKMeans vacio = Entrada(Recta({0, 0, 10, 10}), 3);
    vacio.crearVariable = true;
    const int variables = EstudioActual().NumVariables();
    SalidaGrabada t;
    ASSERT_TRUE(CalcularKMeans(vacio, t, r));
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 1, 3, 3}));
    EXPECT_EQ(Celdas(t, "Distribución de casos por cluster"),
              (std::vector<std::string>{"  1|   2|     50,00", "  2|   0|      0,00", "  3|   2|     50,00"}));
    EXPECT_TRUE(DiceLinea(t, "texto Demasiados clusters, comprobar parámetros"));
    EXPECT_TRUE(DiceLinea(t, "texto NO se puede seguir calculando"));
    EXPECT_TRUE(TablaGrabada(t, "Análisis de varianza").empty());
    EXPECT_EQ(EstudioActual().NumVariables(), variables);
    EXPECT_EQ(t.BloquesAbiertos(), 0);
}

TEST_F(KMeansPrueba, TheMostDistantStartLooksAtTheFirstHundredCasesOnly) {
    std::vector<double> x;
    for (int i = 1; i <= 150; ++i) x.push_back(i);
    x[119] = 1000.0;  // far out, beyond the candidates
    EntradaKMeans e = Entrada(Recta(x), 3);
    e.inicio = InicioKMeans::MasDistantes;
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    // The farthest from the rest (the first of 1 and 100), the nearest (the first of 50 and 51), then the one
    // whose farther centre is nearest (the first of 25 and 26).
    EXPECT_EQ(Celdas(s, "Clusters iniciales"),
              (std::vector<std::string>{"1|1,00000", "2|50,00000", "3|25,00000"}));
    EXPECT_TRUE(DiceLinea(s, "texto Método de inicio en el cluster: comenzar con los 3 más distantes"));
}

TEST_F(KMeansPrueba, TheRandomStartDrawsDistinctCasesFromTheGivenGenerator) {
    const std::vector<double> x = {1, 2, 3, 10, 11, 12, 20, 21, 22, 30};
    EntradaKMeans e = Entrada(Recta(x), 4);
    e.inicio = InicioKMeans::Aleatorios;
    std::mt19937 g(42);
    e.generador = &g;
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    const std::vector<std::string> iniciales = Celdas(s, "Clusters iniciales");
    ASSERT_EQ(iniciales.size(), 4U);
    EXPECT_EQ(std::set<std::string>(iniciales.begin(), iniciales.end()).size(), 4U);
    EXPECT_TRUE(DiceLinea(s, "texto Método de inicio en el cluster: comenzar con 4 aleatorios"));
    // The same seed, the same starts.
    std::mt19937 otra(42);
    e.generador = &otra;
    SalidaGrabada t;
    ASSERT_TRUE(CalcularKMeans(e, t, r));
    EXPECT_EQ(Celdas(t, "Clusters iniciales"), iniciales);
    // Fewer cases than the 2K centres of the first round: an error line, no draw.
    EntradaKMeans pocos = Entrada(Recta({1, 2, 3}), 2);
    pocos.inicio = InicioKMeans::Aleatorios;
    pocos.masNumerosos = true;
    SalidaGrabada u;
    ASSERT_TRUE(CalcularKMeans(pocos, u, r));
    EXPECT_EQ(u.Errores(), (std::vector<std::string>{"Hay menos casos que clusters iniciales"}));
    EXPECT_TRUE(TablaGrabada(u, "Clusters iniciales").empty());
}

TEST_F(KMeansPrueba, TheHierarchicalStartTakesTheMeansOfTheSingleLinkageGroups) {
    EntradaKMeans e = Entrada(Recta({0, 1, 3, 7}), 2);
    e.inicio = InicioKMeans::Jerarquico;
    const int variables = EstudioActual().NumVariables();
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    // The last cluster made ({0, 1, 3}) is group 1, the one left out group 2; no variable is left behind.
    EXPECT_EQ(Celdas(s, "Clusters iniciales"), (std::vector<std::string>{"1|1,33333", "2|7,00000"}));
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(EstudioActual().NumVariables(), variables);
    // More cases than the spanning tree takes: its message, no report.
    Filas muchos(static_cast<std::size_t>(MaxObjetosCluster(MetodoCluster::Minima) + 1), std::vector<double>{0.0});
    for (std::size_t i = 0; i < muchos.size(); ++i) muchos[i][0] = static_cast<double>(i % 7);
    EntradaKMeans grande = Entrada(muchos, 2);
    grande.inicio = InicioKMeans::Jerarquico;
    SalidaGrabada t;
    EXPECT_FALSE(CalcularKMeans(grande, t, r));
    ASSERT_EQ(t.Errores().size(), 1U);
    EXPECT_NE(t.Errores()[0].find("El número de objetos supera el máximo del cluster jerárquico"), std::string::npos);
    EXPECT_TRUE(TablaGrabada(t, "Clusters iniciales").empty());
}

TEST_F(KMeansPrueba, UserCentresStartTheRunOnTheDataScale) {
    EntradaKMeans e = Entrada(Recta({0, 1, 2, 10, 11, 12}), 2);
    e.inicio = InicioKMeans::Usuario;
    e.centrosUsuario = {{11.5}, {0.5}};
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    EXPECT_EQ(Celdas(s, "Clusters iniciales"), (std::vector<std::string>{"1|11,50000", "2|0,50000"}));
    EXPECT_EQ(r.grupo, (std::vector<int>{2, 2, 2, 1, 1, 1}));
    EXPECT_EQ(Celdas(s, "Clusters finales"), (std::vector<std::string>{"1|    11,000", "2|     1,000"}));
    // Fewer centres than clusters: the fault's line.
    e.centrosUsuario = {{11.5}};
    SalidaGrabada t;
    ASSERT_TRUE(CalcularKMeans(e, t, r));
    EXPECT_EQ(t.Errores(), (std::vector<std::string>{"Error en operación matemática"}));
}

TEST_F(KMeansPrueba, KeepingTheMostNumerousRestartsWithTheKFullestOfTwiceK) {
    EntradaKMeans e = Entrada(Recta({0, 10, 20, 21, 0.5, 10.5, 1, 11}), 2);
    e.masNumerosos = true;
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    // Nothing but the heading before the kept centres: clusters 1 and 2 took three cases each, 3 and 4 one.
    const auto& l = s.Lineas();
    ASSERT_GE(l.size(), 5U);
    EXPECT_EQ(l[1], "texto Cálculo de distancias: distancia euclídea");
    EXPECT_EQ(l[2], "texto Método de inicio en el cluster: comenzar con los 2 primeros");
    EXPECT_EQ(l[3], "texto y con más población");
    EXPECT_EQ(l[4], "subtitulo Clusters iniciales");
    EXPECT_EQ(Celdas(s, "Clusters iniciales"), (std::vector<std::string>{"1|0,50000", "2|10,50000"}));
    EXPECT_TRUE(DiceLinea(s, "texto Número de clusters: 2"));
    EXPECT_EQ(r.clusters, 2);
    // Fewer than K clusters with cases after the first round.
    EntradaKMeans igual = Entrada(Recta({3, 3, 3, 3}), 2);
    igual.masNumerosos = true;
    SalidaGrabada t;
    ASSERT_TRUE(CalcularKMeans(igual, t, r));
    EXPECT_TRUE(DiceLinea(t, "texto Demasiados clusters, comprobar parámetros"));
    EXPECT_TRUE(TablaGrabada(t, "Clusters iniciales").empty());
}

TEST_F(KMeansPrueba, TheChiSquareDistanceComparesProfiles) {
    const Filas filas = {{1, 9}, {9, 1}, {2, 8}, {8, 2}};
    EntradaKMeans e = Entrada(filas, 2, DistanciaKMeans::JiCuadrado);
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_TRUE(DiceLinea(s, "texto Distancia Chi cuadrado"));
    EXPECT_TRUE(TablaGrabada(s, "Matriz de correlaciones").empty());
    // d² = Σ (x/T_x - c/T_c)² / m over the column masses (1/2 each): centres (1.5, 8.5) and (8.5, 1.5).
    const double d = std::sqrt(2.0 * (0.7 * 0.7) / 0.5);
    EXPECT_NEAR(r.distancias[0][1], d, 1e-12);
    EXPECT_NEAR(r.distancias[1][0], d, 1e-12);
    // The diagonal: the mean distance of the cluster's cases to its centre (each 0.05 off in its share).
    EXPECT_NEAR(r.distancias[0][0], std::sqrt(2.0 * 0.05 * 0.05 / 0.5), 1e-12);
}

TEST_F(KMeansPrueba, AConstantColumnStaysUnstandardisedAndTheRunGoesOn) {
    // V2 is constant and V3 has mean 0.
    const Filas filas = {{0, 5, -1}, {10, 5, 1}, {1, 5, -1}, {11, 5, 1}};
    EntradaKMeans e = Entrada(filas, 2);
    SalidaGrabada s;
    ResultadoKMeans r;
    ASSERT_TRUE(CalcularKMeans(e, s, r));
    EXPECT_TRUE(s.Errores().empty());
    EXPECT_TRUE(DiceLinea(s, "texto La columna V2 es constante y no se estandariza"));
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 2, 1, 2}));
    const std::vector<std::string> descriptivos = Celdas(s, "Descriptivos de las variables");
    ASSERT_EQ(descriptivos.size(), 3U);
    EXPECT_EQ(descriptivos[1], "V2|     5,000|     0,000|     0,000");
    EXPECT_EQ(descriptivos[2], "V3|     0,000|     1,000|");
    // V2 is constant in every cluster: no F, no probability.
    const std::vector<std::string> varianza = Celdas(s, "Análisis de varianza");
    ASSERT_EQ(varianza.size(), 3U);
    EXPECT_EQ(varianza[1], "V2|     5,000|     0,000|     0,000|     0,000||");
    EXPECT_FALSE(r.F[1]);
    ASSERT_TRUE(r.F[0]);
    EXPECT_TRUE(r.probabilidad[0]);
    EXPECT_EQ(Celdas(s, "Clusters finales")[0], "1|     0,500|     5,000|    -1,000");
}

TEST_F(KMeansPrueba, TheMembershipVariableHoldsEachCaseGroupAtItsRecord) {
    p_.Variable("X", 3);
    p_.Registros({{"0"}, {"50"}, {"1"}, {"10"}, {"11"}});
    EntradaKMeans e = Entrada(Recta({0, 1, 10, 11}), 2);
    e.registros = {0, 2, 3, 4};
    e.crearVariable = true;
    for (const char* nombre : {"GRUPOS_2", "GRUPOS_2_1"}) {
        SalidaGrabada s;
        ResultadoKMeans r;
        ASSERT_TRUE(CalcularKMeans(e, s, r));
        ASSERT_GE(r.variable, 0);
        EXPECT_EQ(EstudioActual().NombreVariable(r.variable), nombre);
        const TVariable& v = *EstudioActual().Variable(r.variable);
        EXPECT_EQ(v.TipoDato(), 1);
        ASSERT_EQ(v.NumCodigos(), 2);
        EXPECT_EQ(v.EtiquetaCodigo(0), "Grupo 1");
        EXPECT_EQ(v.DefinicionCodigo(1), "2");
        std::vector<std::string> valores;
        for (int reg = 0; reg < 5; ++reg) valores.push_back(LeerValor(reg, r.variable));
        EXPECT_EQ(valores, (std::vector<std::string>{"1", "", "1", "2", "2"}));
        EXPECT_TRUE(DiceLinea(s, std::string("texto Se ha creado la variable ") + nombre));
    }
}

}  // namespace
