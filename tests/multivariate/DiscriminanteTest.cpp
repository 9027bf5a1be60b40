// The stepwise discriminant analysis against R on iris (the total, within
// and between matrices, the forward entry by the largest trace(T⁻¹B), the
// eigenvalues of T⁻¹B and W⁻¹B, Wilks' lambda and Bartlett's chi-square,
// the functions against Eigen's generalised solver and MASS::lda's scaling,
// the self-classification by the total covariance), and the stop rules:
// a fall, exactly 100 %, 20 steps of 25 columns, all of 5 columns, ties of
// the criterion and of the distance, two groups, a deviation of 0 in one
// group only, and a single group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "ReferenciaMultivariante.h"
#include "multivariate/Discriminante.h"
#include "stats/SalidaEstadisticos.h"

namespace {

using Filas = std::vector<std::vector<double>>;

// The rows of each group, then the unclassified ones.
struct Casos {
    // The matrix sits on the heap and entrada.datos points at it, so a Casos can be moved, but it
    // must outlive the use of its entrada.
    std::unique_ptr<TMatDouble> datos;
    EntradaDiscriminante entrada;
};

// Stacks the groups' rows one after another and the unclassified rows below them. The matrix holds
// no group label: a row's group follows from its position and the sizes in tamanos. p comes from
// grupos[0][0], so the first group needs a row, and a later row shorter than p would be read past
// its end.
Casos Preparar(const std::vector<Filas>& grupos, const Filas& sinGrupo = {}) {
    Casos c;
    const int p = static_cast<int>(grupos[0][0].size());
    int filas = static_cast<int>(sinGrupo.size());
    for (const Filas& g : grupos) filas += static_cast<int>(g.size());
    // Cells are addressed from 1 as (column, row), so index 0 stays unwritten and each dimension
    // is one larger. Two groups of 3 rows with 2 columns and one unclassified row give a 3 by 8
    // matrix.
    c.datos = std::make_unique<TMatDouble>(p + 1, filas + 1);
    int r = 1;
    // r is captured by reference and runs on from call to call, so the order of the calls is the
    // order of the rows. Placing sinGrupo before the groups would shift the rows against tamanos.
    const auto poner = [&](const Filas& f) {
        for (const auto& fila : f) {
            for (int j = 0; j < p; ++j) c.datos->Escribir(j + 1, r, fila[static_cast<std::size_t>(j)]);
            ++r;
        }
    };
    for (std::size_t h = 0; h < grupos.size(); ++h) {
        poner(grupos[h]);
        c.entrada.tamanos.push_back(static_cast<int>(grupos[h].size()));
        c.entrada.grupos.push_back("G" + std::to_string(h + 1));
    }
    poner(sinGrupo);
    for (int j = 0; j < p; ++j) c.entrada.columnas.push_back("C" + std::to_string(j + 1));
    c.entrada.u = static_cast<int>(sinGrupo.size());
    // The pointer stays valid after the return: moving the unique_ptr leaves the matrix at its
    // address.
    c.entrada.datos = c.datos.get();
    return c;
}

// Compares whole lines, so the prefix that names the kind of line, the padding of the numbers and
// the decimal comma all have to match.
bool Tiene(const SalidaGrabada& s, const std::string& linea) {
    return std::find(s.Lineas().begin(), s.Lineas().end(), linea) != s.Lineas().end();
}

// gtest builds a new fixture for each test, so the matrices are computed afresh from the table and
// a test may use up or change the members.
class Iris : public ::testing::Test {
protected:
    void SetUp() override {
        const TablaReferencia t = LeerTablaReferencia("discriminant_iris.tsv");
        if (t.Filas() != 150 || esperados_.Vacio()) OMITIR_SIN_FIXTURE("fixture missing");
        datos_ = MatrizDeTabla(t, {0, 1, 2, 3});
        e_.datos = datos_.get();
        // The sizes cut the table into rows 1 to 50, 51 to 100 and 101 to 150. The species is not
        // read from the table, so its rows have to come in this order.
        e_.tamanos = {50, 50, 50};
        e_.grupos = {"setosa", "versicolor", "virginica"};
        e_.columnas.assign(t.cabecera.begin(), t.cabecera.begin() + 4);
        m_ = CalcularMatricesDiscriminante(e_);
    }
    // The largest absolute difference is measured against the largest absolute entry expected, not
    // entry by entry, so small entries are held less tightly. The comparison is strict: an
    // expected matrix of zeros would fail even against itself.
    static void Cerca(const Eigen::MatrixXd& m, const Eigen::MatrixXd& e, double tolerancia, const char* que) {
        EXPECT_LT((m - e).cwiseAbs().maxCoeff(), tolerancia * e.cwiseAbs().maxCoeff()) << que;
    }

    EstudioPrueba p_;
    EsperadosMultivariante esperados_;
    std::unique_ptr<TMatDouble> datos_;
    EntradaDiscriminante e_;
    MatricesDiscriminante m_;
    // A double, so that quotients such as N / (N - 1.0) = 150/149 keep their fraction.
    static constexpr double N = 150.0;
};

// The products undo the divisors: T was divided by 149 and B by 150, while the reference holds
// plain sums of squares and products. The second half replays the forward entry by hand, one
// column per turn.
TEST_F(Iris, TotalWithinAndBetweenMatricesAndTheForwardEntryMatchR) {
    Cerca(m_.T * (N - 1.0), esperados_.Matriz("discri.T", 4, 4), 1e-12, "T over N - 1");
    Cerca(m_.B * N, esperados_.Matriz("discri.B", 4, 4), 1e-12, "B over N");
    Eigen::MatrixXd w = Eigen::MatrixXd::Zero(4, 4);
    // A covariance over n_g - 1 times 49 is the group's sum of squares again, and the three add up
    // to W. With weights of 50 instead of 49 the sum is W·50/49, which is what A is compared with
    // below.
    for (const Eigen::MatrixXd& s : m_.covarianzas) w += s * 49.0;
    Cerca(w, esperados_.Matriz("discri.W", 4, 4), 1e-12, "the groups' covariances over n_g - 1");
    Cerca(m_.A * (N - 1.0), w * 50.0 / 49.0, 1e-12, "A weighs each group's covariance by n_g");
    const std::vector<double> orden = esperados_.Vector("discri.stepwise_trace_TinvB_entry_order", 4);
    const std::vector<double> trazas = esperados_.Vector("discri.stepwise_trace_TinvB_values", 4);
    std::vector<int> s, candidatos{0, 1, 2, 3};
    // Starts at 0 by 0 because no column has entered. Each turn hands back the inverse of the turn
    // before, so the rows of inversa follow the order of s.
    Eigen::MatrixXd inversa(0, 0);
    for (int k = 0; k < 4; ++k) {
        Eigen::MatrixXd nueva;
        double traza = 0.0;
        // The call returns the chosen column counted from 0 and fills nueva and traza. Moving the
        // column from candidatos to s is left to the caller, and skipping that would offer it
        // again in the next turn.
        const int c = ElegirVariableDiscriminante(m_.T, m_.B, s, candidatos, inversa, nueva, traza);
        EXPECT_EQ(c + 1, static_cast<int>(orden[static_cast<std::size_t>(k)])) << "step " << k + 1;
        s.push_back(c);
        std::erase(candidatos, c);
        inversa = nueva;
        Eigen::MatrixXd b(s.size(), s.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            for (std::size_t j = 0; j < s.size(); ++j) b(i, j) = m_.B(s[i], s[j]);
        // T here is over N - 1 and B over N: R's trace is N/(N - 1) times the Part's.
        CercaRelativo((inversa * b).trace() * N / (N - 1.0), trazas[static_cast<std::size_t>(k)], 1e-10, "trace");
        // The criterion is compared for the first three entries; at the fourth a single candidate
        // is left and there is no choice.
        if (k < 3) {
            EXPECT_DOUBLE_EQ(traza, (inversa * b).trace()) << "the criterion of the chosen column";
        }
    }
    // The inverse grew in order of entry, so T⁻¹ is picked with the same order in rows and
    // columns. Inverting a reordered matrix gives the reordered inverse, which is why the indices
    // can be applied after the inversion.
    Cerca(inversa, m_.T.inverse().eval()(s, s), 1e-10, "the bordered inverse");
}

TEST_F(Iris, TheFunctionsEigenvaluesAndWilksLambdaMatchRAndEigen) {
    Eigen::VectorXd valores;
    Eigen::MatrixXd v;
    FuncionesDiscriminantes(m_.T, m_.B, valores, v);
    const std::vector<double> tinv = esperados_.Vector("discri.eigen_TinvB", 2);
    const std::vector<double> winv = esperados_.Vector("discri.eigen_WinvB", 2);
    double wilks = 1.0;
    for (int j = 0; j < 4; ++j) {
        // T is over N - 1 and B over N, so each eigenvalue is scaled by 150/149 to become that of
        // the plain sums. From T = W + B, an eigenvalue mu of T⁻¹B gives mu/(1 - mu) for W⁻¹B: 0.9
        // would become 9.
        const double mu = valores(j) * N / (N - 1.0);
        // Wilks' lambda is |W|/|T|, the product of 1 - mu. Three groups give B a rank of at most
        // 2, so the last two eigenvalues are 0 up to rounding and their factors are 1.
        wilks *= 1.0 - mu;
        if (j < 2) {
            CercaRelativo(mu, tinv[static_cast<std::size_t>(j)], 1e-10, "eigenvalue of T⁻¹B");
            CercaRelativo(mu / (1.0 - mu), winv[static_cast<std::size_t>(j)], 1e-10, "eigenvalue of W⁻¹B");
        }
        EXPECT_NEAR(v.col(j).dot(m_.T * v.col(j)), 1.0, 1e-12) << "v'Tv = 1";
    }
    CercaRelativo(wilks, esperados_.Valor("discri.wilks_lambda"), 1e-10, "Wilks' lambda");
    // The factor is N - 1 - (p + g)/2 with p = 4 columns and g = 3 groups: 149 - 3.5 = 145.5.
    CercaRelativo(-(N - 1.0 - (4.0 + 3.0) / 2.0) * std::log(wilks), esperados_.Valor("discri.bartlett_chisq"), 1e-10,
                  "Bartlett's chi-square");
    const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> eigen(m_.B, m_.T);
    const Eigen::MatrixXd scaling = esperados_.Matriz("discri.lda_scaling", 4, 2);
    for (int j = 0; j < 2; ++j) {
        // Eigen sorts the eigenvalues in ascending order, so the largest is in column 3 and the
        // second in column 2. The sign of an eigenvector is free, hence the comparison up to sign.
        const Eigen::VectorXd referencia = eigen.eigenvectors().col(3 - j);
        ColumnasCercaSalvoSigno(v.col(j), referencia / std::sqrt(referencia.dot(m_.T * referencia)), 1e-10, "Eigen");
        // MASS::lda scales its vectors by the within-group covariance and v is scaled by T. Only
        // the directions agree, so both are brought to length 1.
        const Eigen::VectorXd lda = scaling.col(j) / scaling.col(j).norm();
        ColumnasCercaSalvoSigno(v.col(j) / v.col(j).norm(), lda, 1e-8, "lda up to scale");
    }
}

TEST_F(Iris, TheSelfClassificationUsesTheTotalCovariance) {
    const std::vector<int> todas{0, 1, 2, 3};
    const Eigen::MatrixXd inversa = m_.T.inverse();
    const PasoDiscriminante p = TablaClasificacion(e_, m_.medias, todas, inversa);
    // By hand: the nearest group mean in the metric of T⁻¹, the lower group on ties.
    Eigen::MatrixXi mano = Eigen::MatrixXi::Zero(3, 3);
    for (int c = 0; c < 150; ++c) {
        Eigen::Vector4d x;
        for (int j = 0; j < 4; ++j) x(j) = datos_->Leer(j + 1, c + 1);
        int mejor = 0;
        double menor = 1e300;
        for (int h = 0; h < 3; ++h) {
            const Eigen::Vector4d d = x - m_.medias.col(h);
            const double distancia = d.dot(inversa * d);
            if (distancia < menor) {
                menor = distancia;
                mejor = h;
            }
        }
        // Rows are the true group and columns the assigned one; the integer division turns cases 0
        // to 49 into 0 and 100 to 149 into 2.
        ++mano(c / 50, mejor);
    }
    EXPECT_EQ(p.tabla, mano);
    // MASS::lda with equal priors measures in the pooled within-group covariance;
    // on iris the total covariance misplaces more cases.
    const Eigen::MatrixXd lda = esperados_.Matriz("discri.lda_self_classification_table", 3, 3);
    EXPECT_EQ(lda.trace(), 147.0);
    EXPECT_LT(p.tabla.trace(), 147);
    // The diagonal holds the cases put into their own group, so its sum over 150 is the share of
    // correct ones.
    EXPECT_DOUBLE_EQ(p.porcentaje, 100.0 * p.tabla.trace() / 150.0);
}

// Column 3 enters first and places 142 of 150 cases, 94.67 %. The second step places fewer, so it
// ends the selection and is left out of pasos and seleccion.
TEST_F(Iris, TheSecondStepFallsSoTheFunctionsOfOneColumnAreReported) {
    SalidaGrabada s;
    ResultadoDiscriminante r;
    ASSERT_TRUE(AnalisisDiscriminante(e_, s, r));
    EXPECT_EQ(r.fin, FinSeleccion::Caida);
    ASSERT_EQ(r.pasos.size(), 1u);
    // seleccion counts columns from 0, the printed text from 1: index 2 is shown as 3.
    EXPECT_EQ(r.seleccion, (std::vector<int>{2}));
    EXPECT_TRUE(Tiene(s, "texto Variables seleccionadas: 3,"));
    EXPECT_TRUE(Tiene(s, "subtitulo Porcentaje de clasificados correctamente :      94,67"));
    EXPECT_TRUE(Tiene(s, "subtitulo El porcentaje de bien clasificados desciende en el paso siguiente"));
    EXPECT_FALSE(Tiene(s, "subtitulo Paso número 2")) << "the fallen step reports nothing";
    EXPECT_TRUE(Tiene(s, "|Función 1|Función 2"));
    EXPECT_TRUE(Tiene(s, "setosa|   0,82819|   0,00000")) << "the second function is 0 with one column";
    EXPECT_TRUE(Tiene(s, "texto Número de casos total 150"));
    // The means cover the columns that were not selected too; the fourth number is the mean over
    // all 150 cases.
    EXPECT_TRUE(Tiene(s, "Sepal.Length|      5,01|      5,94|      6,59|      5,84"));
    EXPECT_EQ(s.BloquesAbiertos(), 0);
}

// Walsh functions: 32 values of ±1, orthogonal and of mean 0.
double Walsh(int k, int i) { return __builtin_popcount(static_cast<unsigned>(i & k)) % 2 ? -1.0 : 1.0; }

// Column 1 puts half of each group nearer the other group's mean; the other
// columns hold the same values in both groups, so they change no distance
// and no share.
std::vector<Filas> SinMejora(int columnas) {
    std::vector<Filas> g(2);
    for (int h = 0; h < 2; ++h)
        for (int i = 0; i < 32; ++i) {
            // Group 1 takes the values ±1 around 0 and group 2 the values 0.5 and 2.5 around 1.5.
            // The midpoint is 0.75, so the 1s of group 1 and the 0.5s of group 2 are misplaced: 50
            // % correct. Index 25 must stay out of the loop below: with 26 columns c would reach
            // it and column 1 would lose its orthogonality.
            std::vector<double> fila{1.5 * h + Walsh(25, i)};
            for (int c = 1; c < columnas; ++c) fila.push_back(Walsh(c, i));
            g[static_cast<std::size_t>(h)].push_back(fila);
        }
    return g;
}

TEST(DiscriminantePasos, TheSelectionStopsAtAHundredPercentAfterTwentyStepsOrWhenAllEntered) {
    EstudioPrueba p;
    struct Caso {
        const char* nombre;
        std::vector<Filas> grupos;
        FinSeleccion fin;
        std::size_t pasos;
        bool enumeracion;  // the subtitle before the unclassified cases
    };
    // The first columns have means 2 and 12, with every value on its own side of 7. The second
    // columns both have mean 4 and separate nothing, so one step on column 1 reaches 100 %.
    const Filas separados1{{1, 5}, {2, 3}, {3, 4}}, separados2{{11, 4}, {12, 3}, {13, 5}};
    const Caso casos[] = {
        {"exactly 100 %", {separados1, separados2}, FinSeleccion::Cien, 1, false},
        {"25 columns without 100 %", SinMejora(25), FinSeleccion::Veinte, 20, false},
        {"5 columns without a fall", SinMejora(5), FinSeleccion::Todas, 5, true},
    };
    for (const Caso& c : casos) {
        // One unclassified row of 2.0 in each column, so that the assignment after the selection
        // also has a case to work on whichever way it ends.
        Casos d = Preparar(c.grupos, {std::vector<double>(c.grupos[0][0].size(), 2.0)});
        SalidaGrabada s;
        ResultadoDiscriminante r;
        ASSERT_TRUE(AnalisisDiscriminante(d.entrada, s, r)) << c.nombre;
        EXPECT_EQ(r.fin, c.fin) << c.nombre;
        EXPECT_EQ(r.pasos.size(), c.pasos) << c.nombre;
        EXPECT_EQ(r.seleccion.size(), c.pasos) << c.nombre;
        // The unclassified case is assigned under all three endings, but this subtitle is expected
        // only where every column entered.
        EXPECT_EQ(Tiene(s, "subtitulo Enumeración de los casos no clasificados"), c.enumeracion) << c.nombre;
        EXPECT_EQ(r.asignados.size(), 1u) << c.nombre;
        EXPECT_EQ(Tiene(s, "error Después de 20 pasos no se llega al 100% de explicación de la varianza"),
                  c.fin == FinSeleccion::Veinte)
            << c.nombre;
    }
}

TEST(DiscriminantePasos, TiesGoToTheLaterCandidateAndTheLowerGroup) {
    EstudioPrueba p;
    // C2 = -C1: equal criteria, then nothing left for C1 to add.
    Casos d = Preparar({{{0, 0}, {2, -2}, {1, -1}}, {{2.5, -2.5}, {5.5, -5.5}, {4, -4}}}, {{2.5, -2.5}});
    SalidaGrabada s;
    ResultadoDiscriminante r;
    ASSERT_TRUE(AnalisisDiscriminante(d.entrada, s, r));
    ASSERT_EQ(r.pasos.size(), 1u);
    EXPECT_EQ(r.pasos[0].columna, 1) << "the later of equal criteria";
    // With C2 in, C1 is an exact multiple of it and T over both would be singular. The selection
    // therefore ends as Todas after one step although there are two columns.
    EXPECT_EQ(r.fin, FinSeleccion::Todas) << "a candidate with nothing to add never enters";
    // The means of C2 are -1 and -4, and -2.5 is 1.5 from each. Row 1, column 0 of the table is a
    // case of G2 put into G1.
    EXPECT_EQ(r.pasos[0].tabla(1, 0), 1) << "2.5 lies as far from either mean: the lower group";
    // Groups are counted from 1 here, unlike the indices of tabla.
    EXPECT_EQ(r.asignados, (std::vector<int>{1}));
    EXPECT_DOUBLE_EQ(r.distancias(0, 0), r.distancias(0, 1));
    EXPECT_TRUE(Tiene(s, "|Función 1")) << "two groups, one function";
    EXPECT_TRUE(Tiene(s, "|NUMERO|Asiganción G1|Asiganción G2"));
    EXPECT_TRUE(Tiene(s, "G1| 100,00000"));
}

TEST(DiscriminanteFallos, ADeviationOfZeroInGroupTwoOnlyRunsAndZeroInBothStops) {
    EstudioPrueba p;
    {
        // C2 is constant in the second group but not over the six rows: its squared deviations
        // from 5 add up to 4 + 1 + 9 = 14, so T can still be inverted.
        Casos d = Preparar({{{1, 3}, {2, 4}, {3, 8}}, {{7, 5}, {8, 5}, {9, 5}}});
        SalidaGrabada s;
        ResultadoDiscriminante r;
        EXPECT_TRUE(AnalisisDiscriminante(d.entrada, s, r));
    }
    {
        // Now C2 is 5 in all six rows, so its row and column in T are 0 and T has no inverse.
        Casos d = Preparar({{{1, 5}, {2, 5}, {3, 5}}, {{7, 5}, {8, 5}, {9, 5}}});
        SalidaGrabada s;
        ResultadoDiscriminante r;
        EXPECT_FALSE(AnalisisDiscriminante(d.entrada, s, r));
        EXPECT_TRUE(Tiene(s, "subtitulo Existe una o más variables Con desviación típica=0"));
        // The early return has to close the output blocks it opened, as a full run does.
        EXPECT_EQ(s.BloquesAbiertos(), 0);
    }
    {
        // With one group the group mean is the total mean, so B is 0 and there is nothing to
        // discriminate.
        Casos d = Preparar({{{1, 3}, {2, 4}, {3, 8}}});
        SalidaGrabada s;
        ResultadoDiscriminante r;
        EXPECT_FALSE(AnalisisDiscriminante(d.entrada, s, r)) << "a single group";
        EXPECT_EQ(s.Errores(), (std::vector<std::string>{"No se pueden realizar los cálculos"}));
    }
}

}  // namespace
