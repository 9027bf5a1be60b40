// The principal components core against R on the pca fixture (correlations,
// eigenvalues, loadings, Bartlett's test from the unrounded determinant,
// VARIMAX for two and three components with its rotation, the score
// coefficients and the standardised scores), the criteria that choose the
// components, the VARIMAX cycle counts, the tables as a person reads them,
// and the faults: a deviation of 0, a mean of 0, a singular correlation
// matrix.
#include <gtest/gtest.h>

#include "FixturesPrueba.h"
#include "ReferenciaMultivariante.h"
#include "multivariate/Factorial.h"
#include "shell/RecordingShell.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Memoria.h"

namespace {

using Filas = std::vector<std::vector<double>>;

std::unique_ptr<TMatDouble> Datos(const Filas& filas) { return MatrizDeFilas(filas); }

// Reads p and n off the matrix, which has an unused row and column 0: a 7 by 201 matrix means 6
// variables and 200 cases. It keeps only the address of datos, so the matrix must outlive the
// result. varianza is a share from 0 to 1, not a percentage.
EntradaFactorial Entrada(const TMatDouble& datos, CriterioFactorial criterio, int numero = 0, double varianza = 0.0) {
    EntradaFactorial e;
    e.datos = &datos;
    e.p = datos.Columnas() - 1;
    e.n = datos.Filas() - 1;
    for (int i = 1; i <= e.p; ++i) e.etiquetas.push_back("V" + std::to_string(i));
    e.criterio = criterio;
    e.numFactores = numero;
    e.varianza = varianza;
    return e;
}

class FactorialReferencia : public ::testing::Test {
protected:
    void SetUp() override {
        const TablaReferencia t = LeerTablaReferencia("pca_data.tsv");
        if (t.Filas() == 0 || esperados_.Vacio()) OMITIR_SIN_FIXTURE("fixture missing");
        Filas filas;
        for (int r = 0; r < t.Filas(); ++r) {
            std::vector<double> fila;
            for (int c = 0; c < 6; ++c) fila.push_back(t.Numero(r, c));
            filas.push_back(fila);
        }
        datos_ = Datos(filas);
    }
    // A function that returns a value cannot use ASSERT_TRUE, which returns without one. After a
    // failed calculation the caller therefore goes on with whatever r holds.
    ResultadoFactorial Correr(int q, bool puntuaciones = false) {
        EntradaFactorial e = Entrada(*datos_, CriterioFactorial::Numero, q);
        e.puntuaciones = puntuaciones;
        ResultadoFactorial r;
        EXPECT_TRUE(CalcularFactorial(e, salida_, r));
        return r;
    }

    RecordingShell shell_;
    // Has to be declared after shell_: members are built in this order and destroyed in reverse,
    // so the shell exists for as long as scoped_ refers to it.
    ScopedShell scoped_{shell_};
    EsperadosMultivariante esperados_;
    std::unique_ptr<TMatDouble> datos_;
    SalidaGrabada salida_;
};

TEST_F(FactorialReferencia, CorrelationsEigenvaluesLoadingsAndBartlettMatchR) {
    const ResultadoFactorial r = Correr(3);
    const Eigen::MatrixXd correlaciones = esperados_.Matriz("pca.correlation_matrix", 6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) CercaRelativo(r.correlaciones(i, j), correlaciones(i, j), 1e-10, "r");
    ASSERT_EQ(r.valoresPropios.size(), 6u);
    const std::vector<double> valores = esperados_.Vector("pca.eigenvalues", 6);
    const std::vector<double> porcentajes = esperados_.Vector("pca.pct_variance", 6);
    for (std::size_t j = 0; j < 6; ++j) {
        CercaRelativo(r.valoresPropios[j], valores[j], 1e-10, "eigenvalue");
        // The result holds shares of 1 and the reference percentages.
        CercaRelativo(100.0 * r.varianza[j], porcentajes[j], 1e-10, "share");
    }
    // An eigenvector is fixed only up to its sign, so a column may come out negated as a whole.
    ColumnasCercaSalvoSigno(r.cargas, esperados_.Matriz("pca.loadings_unrotated_first3", 6, 3), 1e-8, "loadings");
    // Asserted first because the chi-square and its significance mean nothing when the test could
    // not be calculated.
    ASSERT_TRUE(r.esfericidad);
    CercaRelativo(r.determinante, esperados_.Valor("pca.det_R"), 1e-9, "determinant");
    CercaRelativo(r.chi2, esperados_.Valor("pca.bartlett_chisq"), 1e-9, "chi-square");
    // p(p - 1)/2 correlations are tested: 6·5/2 = 15.
    EXPECT_EQ(r.gradosLibertad, 15);
    // Under so large a chi-square the probability may underflow to 0, so a range is checked
    // instead of a ratio to the reference.
    EXPECT_GE(r.significacion, 0.0);
    EXPECT_LT(r.significacion, 1e-10);
}

// VARIMAX may deliver the components in another order or with other signs, so the columns are
// matched to the reference before comparing. The tolerance is 1e-6 because both sides stop
// iterating at a limit of their own.
TEST_F(FactorialReferencia, VarimaxRotationAndScoreCoefficientsMatchRForTwoAndThreeComponents) {
    for (const int q : {2, 3}) {
        const std::string clave = "pca.varimax_q" + std::to_string(q);
        const ResultadoFactorial r = Correr(q);
        ASSERT_EQ(r.q, q);
        const Eigen::MatrixXd cargas = esperados_.Matriz(clave + ".loadings", 6, q);
        ColumnasCercaSalvoSigno(OrdenarColumnasComo(r.rotadas, cargas), cargas, 1e-6, clave + " loadings");
        const Eigen::MatrixXd coeficientes = esperados_.Matriz(clave + ".score_coef", 6, q);
        ColumnasCercaSalvoSigno(OrdenarColumnasComo(r.coeficientes, coeficientes), coeficientes, 1e-6,
                                clave + " coefficients");
        // The rotation T that takes the unrotated loadings to the rotated ones.
        const Eigen::MatrixXd t = r.cargas.colPivHouseholderQr().solve(r.rotadas);
        // T must be orthogonal. A scaled or skewed T would change the communalities and the total
        // variance explained.
        EXPECT_LT((t.transpose() * t - Eigen::MatrixXd::Identity(q, q)).cwiseAbs().maxCoeff(), 1e-9);
        const Eigen::MatrixXd esperada = esperados_.Matriz(clave + ".rotmat", q, q);
        const Eigen::MatrixXd filas = OrdenarColumnasComo(t.transpose(), esperada.transpose()).transpose();
        for (int i = 0; i < q; ++i)
            for (int j = 0; j < q; ++j)
                EXPECT_NEAR(std::fabs(filas(i, j)), std::fabs(esperada(i, j)), 1e-6) << clave << " rotation";
        // The communality is the row's sum of squares. An orthogonal rotation leaves it as it is,
        // so the unrotated loadings give the value that also belongs to the rotated ones.
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(r.comunalidades[static_cast<std::size_t>(i)], r.cargas.row(i).squaredNorm(), 1e-12);
    }
    const std::vector<double> comunalidades = esperados_.Vector("pca.communalities_q2", 6);
    const ResultadoFactorial r2 = Correr(2);
    for (std::size_t i = 0; i < 6; ++i) CercaRelativo(r2.comunalidades[i], comunalidades[i], 1e-10, "communality");
}

TEST_F(FactorialReferencia, StandardisedScoresOfTheFirstComponentMatchR) {
    const ResultadoFactorial r = Correr(2, true);
    ASSERT_EQ(r.puntuaciones.rows(), 200);
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(r.puntuaciones.col(j).mean(), 0.0, 1e-12);
        // Divided by n - 1 = 199, the scores of each component have variance 1.
        EXPECT_NEAR((r.puntuaciones.col(j).array().square().sum()) / 199.0, 1.0, 1e-12);
    }
    // Rotated scores are the unrotated standardised ones turned by T.
    const Eigen::MatrixXd t = r.cargas.colPivHouseholderQr().solve(r.rotadas);
    // The rotated scores are S·T, and T·Tᵀ is the identity, so multiplying by Tᵀ gives back S, the
    // form the reference has.
    const Eigen::MatrixXd sinRotar = r.puntuaciones * t.transpose();
    const std::vector<double> esperadas = esperados_.Vector("pca.scores_unrotated_std_first10_dim1", 10);
    // One sign for the whole component, taken from the first case. Fixing it case by case would
    // hide a score with the wrong sign.
    const double signo = sinRotar(0, 0) * esperadas[0] < 0 ? -1.0 : 1.0;
    for (int c = 0; c < 10; ++c) EXPECT_NEAR(signo * sinRotar(c, 0), esperadas[static_cast<std::size_t>(c)], 1e-9);
}

TEST_F(FactorialReferencia, TheCriteriaKeepTheComponentsAsked) {
    struct Caso {
        const char* nombre;
        CriterioFactorial criterio;
        int numero;
        double varianza;
    };
    const std::vector<double> acumulada = [&] {
        std::vector<double> a;
        double s = 0.0;
        // Pushes the running sum: shares of 50, 30 and 20 % would give 0.5, 0.8 and 1.0.
        for (double v : esperados_.Vector("pca.pct_variance", 6)) a.push_back(s += v / 100.0);
        return a;
    }();
    const std::vector<double> valores = esperados_.Vector("pca.eigenvalues", 6);
    // Recounts from the reference how many eigenvalues reach 1; a value of exactly 1 counts.
    const int mayores =
        static_cast<int>(std::count_if(valores.begin(), valores.end(), [](double l) { return l >= 1.0; }));
    // The two cases around acumulada[1] pin the limit: the share of two components is met by two,
    // and one millionth more needs a third. A number of 9 is cut to the 6 components there are.
    const struct {
        Caso caso;
        int esperado;
    } casos[] = {
        {{"eigenvalues of at least 1", CriterioFactorial::ValorPropio, 0, 0.0}, mayores},
        {{"a share the first component already explains keeps it", CriterioFactorial::Varianza, 0, 0.40}, 1},
        {{"the fewest reaching the share", CriterioFactorial::Varianza, 0, acumulada[1] + 1e-6}, 3},
        {{"a share reached exactly", CriterioFactorial::Varianza, 0, acumulada[1]}, 2},
        {{"100 % keeps every candidate", CriterioFactorial::Varianza, 0, 1.0}, 6},
        {{"more than the candidates keeps them all", CriterioFactorial::Numero, 9, 0.0}, 6},
    };
    for (const auto& [caso, esperado] : casos) {
        ResultadoFactorial r;
        ASSERT_TRUE(CalcularFactorial(Entrada(*datos_, caso.criterio, caso.numero, caso.varianza), salida_, r));
        EXPECT_EQ(r.q, esperado) << caso.nombre;
    }
}

TEST(Varimax, AlreadySimpleFactorsTakeFourCyclesAndAnUnsettledRotationStopsAtFifty) {
    Eigen::MatrixXd simple(4, 2);
    simple << 0.8, 0.0, 0.7, 0.0, 0.0, 0.9, 0.0, 0.6;
    // RotacionVarimax rotates its argument in place, so the comparison needs a copy from before
    // the call.
    const Eigen::MatrixXd antes = simple;
    const VarimaxFactorial v = RotacionVarimax(simple);
    // The count is of cycles run, not of cycles that changed something: four pass here although no
    // loading moves.
    EXPECT_EQ(v.ciclos, 4);
    EXPECT_FALSE(v.limite);
    EXPECT_LT((simple - antes).cwiseAbs().maxCoeff(), 1e-15) << "no change";
    // Five factors over six variables without a simple structure: the criterion
    // still gains more than 1e-10 a cycle after fifty.
    Eigen::MatrixXd lento(6, 5);
    // The comma initialiser fills row by row, five loadings for each of the six variables.
    lento << 0.92, -0.78, -0.13, 0.61, -0.65, 0.91, -0.62, 0.43, -0.64, -0.98, 0.13, 0.46, -0.53, 0.77, 0.30, 0.13,
        -0.36, 0.31, 0.50, -0.13, 0.07, 0.14, -0.17, -0.08, -0.61, -0.35, -0.46, 0.06, -0.48, -0.72;
    const VarimaxFactorial l = RotacionVarimax(lento);
    EXPECT_EQ(l.ciclos, 50);
    // The flag tells a rotation cut off at the fiftieth cycle from one that settled.
    EXPECT_TRUE(l.limite);
}

TEST(FactorialTablas, TheTablesShowTheirPatternsAndAMeanOfZeroLeavesItsIndexEmpty) {
    RecordingShell shell;
    ScopedShell scoped(shell);
    // V1 adds up to 0 on purpose, so its index would divide by a mean of 0. V2 has the mean 21/5 =
    // 4.20.
    const std::unique_ptr<TMatDouble> datos = Datos({{-1, 2, 1}, {1, 4, 3}, {-2, 3, 2}, {2, 7, 6}, {0, 5, 3}});
    SalidaGrabada salida;
    ResultadoFactorial r;
    ASSERT_TRUE(CalcularFactorial(Entrada(*datos, CriterioFactorial::Numero, 2), salida, r));
    const TablasFactorial& t = r.tablas;
    EXPECT_EQ(t.GridEsta.Celda(3, 0), "Indice");
    EXPECT_EQ(t.GridEsta.Celda(0, 1), "        V1");
    EXPECT_EQ(t.GridEsta.Celda(1, 1), "      0,00");
    EXPECT_EQ(t.GridEsta.Celda(3, 1), "") << "no coefficient of variation of a mean of 0";
    EXPECT_EQ(t.GridEsta.Celda(1, 2), "      4,20");
    EXPECT_EQ(t.GridMatCor.Celda(1, 1), "   1,00000");
    EXPECT_EQ(t.GridMatCor.Celda(0, 2), "      V2");
    EXPECT_EQ(t.GridFactor.Celda(0, 3), "Componente 3");
    // The accumulated share ends at 100 with the third component. The table lists all three
    // although two are kept.
    EXPECT_EQ(t.GridFactor.Celda(3, 3), "    100,00");
    // One column of labels and one for each of the two components kept.
    EXPECT_EQ(t.gridSolDir.Columnas(), 3);
    // The heading, three variables and the row of explained variance.
    EXPECT_EQ(t.GridSolRot.Filas(), 5);
    EXPECT_EQ(t.GridSolRot.Celda(0, 4), "Varianza explicada");
    EXPECT_EQ(t.gridContri.Celda(2, 0), "absolutas");
    // Two rows of headings precede the variables. The absolute contributions take columns 1 and 2,
    // so the components start again at 1 in column 3 with the relative ones.
    EXPECT_EQ(t.gridContri.Celda(3, 1), "Componente 1");
    // One cell holds two values, parted by a carriage return.
    EXPECT_NE(t.gridContri.Celda(3, 2).find('\r'), std::string::npos) << "the relative share above the variance share";
    EXPECT_EQ(t.GridCoeficientes.Celda(0, 0), "");
    EXPECT_EQ(t.GridCoeficientes.Celda(1, 1).find(' '), std::string::npos) << "coefficients carry no width";
    const std::vector<std::string>& l = salida.Lineas();
    EXPECT_EQ(l.front(), "texto Número de sujetos      5");
    EXPECT_NE(std::find(l.begin(), l.end(), "texto Número máximo de iteraciones 51"), l.end());
}

TEST(FactorialFallos, AZeroDeviationStopsASingularMatrixSkipsBartlettAndOneComponentIsNotRotated) {
    RecordingShell shell;
    ScopedShell scoped(shell);
    {
        // V2 is constant, and a correlation would divide by its deviation of 0. The calculation
        // returns false, and the error names the variable by the label that Entrada made.
        const std::unique_ptr<TMatDouble> datos = Datos({{1, 5}, {2, 5}, {3, 5}});
        SalidaGrabada salida;
        ResultadoFactorial r;
        EXPECT_FALSE(CalcularFactorial(Entrada(*datos, CriterioFactorial::ValorPropio), salida, r));
        EXPECT_EQ(salida.Errores(), (std::vector<std::string>{"No se puede seguir calculando. La desviación típica de V2 es 0"}));
    }
    {
        // V3 = V1 + V2: the determinant is 0.
        const std::unique_ptr<TMatDouble> datos = Datos({{1, 2, 3}, {2, 1, 3}, {3, 5, 8}, {4, 3, 7}, {5, 6, 11}});
        SalidaGrabada salida;
        ResultadoFactorial r;
        // Bartlett's statistic takes the logarithm of the determinant, which does not exist at 0.
        // The test is given up with an error, but the eigenvalues can still be calculated, so the
        // result is true.
        EXPECT_TRUE(CalcularFactorial(Entrada(*datos, CriterioFactorial::Numero, 2), salida, r));
        EXPECT_EQ(salida.Errores(), (std::vector<std::string>{"Error calculando la prueba de esfericidad de Bartlett"}));
        EXPECT_FALSE(r.esfericidad);
        // The value stays empty while the title of the table is still written.
        EXPECT_EQ(r.tablas.GridBartlett.Celda(1, 1), "");
        EXPECT_EQ(r.tablas.GridBartlett.Celda(0, 2), "Prueba de esfericidad de Bartlett");
        EXPECT_EQ(r.q, 2) << "the analysis goes on";
    }
    {
        // V2 is close to twice V1, so the correlation is almost 1 and the eigenvalues lie near 2
        // and 0. Only the first reaches 1.
        const std::unique_ptr<TMatDouble> datos = Datos({{1, 2}, {2, 4.1}, {3, 5.9}, {4, 8.2}});
        SalidaGrabada salida;
        ResultadoFactorial r;
        EXPECT_TRUE(CalcularFactorial(Entrada(*datos, CriterioFactorial::ValorPropio), salida, r));
        EXPECT_EQ(r.q, 1);
        EXPECT_EQ(salida.Errores(), (std::vector<std::string>{"Sólo existe un factor con un valor propio",
                                                              "igual o mayor a 0. No se efectúa rotación"}));
        EXPECT_EQ(r.tablas.gridSolDir.Columnas(), 2);
        // A rotation turns components against each other and needs two of them. With one, the
        // direct solution is filled and the rotated table gets no columns.
        EXPECT_EQ(r.tablas.GridSolRot.Columnas(), 0);
    }
}

}  // namespace
