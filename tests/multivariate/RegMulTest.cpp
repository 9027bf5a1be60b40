// The stepwise multiple regression core against R's forward selection on the
// regression fixture (entered variable, coefficients, R², F, σ, partial F,
// and the full model's standard errors and adjusted R²), the accuracy sets
// (Longley in both scalings to ten digits, exact cubic fits), and the rules:
// forced variables first, the first of equal reductions, a constant
// variable, no residual degrees of freedom, a collinear candidate, the
// predictions of an empty equation, and the report a person reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "FixturesPrueba.h"
#include "ReferenciaMultivariante.h"
#include "multivariate/RegMul.h"
#include "shell/RecordingShell.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Workspace.h"
#include "../support/EstudioPrueba.h"

namespace {

using Filas = std::vector<std::vector<double>>;

std::unique_ptr<TMatDouble> Datos(const Filas& filas) { return MatrizDeFilas(filas); }

// Builds the core's input from a matrix whose row 0 and column 0 hold no data. The input keeps
// only a pointer to the matrix, so `datos` must outlive it; the tests hold the matrix in a local
// until the calculation has returned.
EntradaRegresionMultiple Entrada(const TMatDouble& datos, const std::vector<std::string>& nombres,
                                 const std::string& dependiente, std::vector<std::string> forzadas = {}) {
    EntradaRegresionMultiple e;
    e.datos = &datos;
    // One less than the matrix size in both directions, because cases and variables count from 1.
    // The Longley matrix below is created as 8 by 17 and gives M = 7 variables and N = 16 cases.
    e.M = datos.Columnas() - 1;
    e.N = datos.Filas() - 1;
    e.analizadas = nombres;
    e.rotulos = nombres;
    e.dependiente = dependiente;
    e.forzadas = std::move(forzadas);
    return e;
}

// The coefficient of a column in a step's equation.
double Coeficiente(const PasoRegresion& p, int columna) {
    // `orden` lists the columns in order of entry and `b` runs parallel to it, so the position
    // found in one indexes the other. `columna` is the zero-based place in the list of names. A
    // column that has not entered reads as 0, which is why the tests check the number of steps
    // before they compare coefficients.
    const auto it = std::find(p.orden.begin(), p.orden.end(), columna);
    return it == p.orden.end() ? 0.0 : p.b[static_cast<std::size_t>(it - p.orden.begin())];
}

class RegMul : public ::testing::Test {
protected:
    EstudioPrueba p_;
    SalidaGrabada salida_;
};

// Y is column 0 of this fixture, so the predictors are columns 1 to 10 and a column number can
// index the reference vectors directly. The first four steps are compared one at a time, then the
// last step as the full model.
TEST_F(RegMul, ForwardSelectionMatchesRStepByStepAndTheFullModel) {
    const EsperadosMultivariante esperados;
    const TablaReferencia t = LeerTablaReferencia("regression_data.tsv");
    if (t.Filas() == 0 || esperados.Vacio()) OMITIR_SIN_FIXTURE("fixture missing");
    const auto datos = MatrizDeTabla(t, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ResultadoRegresionMultiple r;
    ASSERT_TRUE(CalcularRegresionMultiple(Entrada(*datos, t.cabecera, "Y"), salida_, r));
    ASSERT_EQ(r.pasos.size(), 10u) << "every variable that reduces the residual enters";
    for (int s = 1; s <= 4; ++s) {
        const std::string clave = "reg.step" + std::to_string(s);
        const PasoRegresion& p = r.pasos[static_cast<std::size_t>(s - 1)];
        EXPECT_EQ(p.entrada, static_cast<int>(esperados.Valor(clave + ".entered_index"))) << clave;
        // The reference for step s has s + 1 values, the intercept and then the slopes in order of
        // entry. `p.b` has the same order but no intercept, hence the shift by one between the two
        // indexes.
        const std::vector<double> coef = esperados.Vector(clave + ".coef", s + 1);
        CercaRelativo(p.b0, coef[0], 1e-10, clave + " intercept");
        for (int i = 0; i < s; ++i) CercaRelativo(p.b[static_cast<std::size_t>(i)], coef[static_cast<std::size_t>(i + 1)], 1e-10, clave);
        CercaRelativo(p.proporcionTotal, esperados.Valor(clave + ".R2"), 1e-10, clave + " R2");
        CercaRelativo(p.F, esperados.Valor(clave + ".F"), 1e-10, clave + " F");
        CercaRelativo(p.error, esperados.Valor(clave + ".sigma"), 1e-10, clave + " sigma");
        // `sumaTotal` is the sum explained after the step and `sumaVariable` the part the new
        // variable added. Taking that part back out gives the residual before the step.
        const double residuoAntes = p.sst - (p.sumaTotal - p.sumaVariable);
        // The added sum over the residual mean square after the step. The fixture has 500 cases,
        // so step 1 divides by 500 - 1 - 1 = 498 degrees of freedom and step 4 by 495.
        const double parcial = p.sumaVariable / ((residuoAntes - p.sumaVariable) / (500.0 - s - 1.0));
        CercaRelativo(parcial, esperados.Valor(clave + ".partial_F_of_entered"), 1e-10, clave + " partial F");
    }
    const PasoRegresion& todo = r.pasos.back();
    // The full model's reference is listed by column, not by entry: index 0 is the intercept and
    // index c is column c. The step keeps entry order, so each coefficient and standard error has
    // to be looked up through `orden`.
    const std::vector<double> coef = esperados.Vector("reg.full.coef", 11);
    const std::vector<double> se = esperados.Vector("reg.full.se", 11);
    CercaRelativo(todo.b0, coef[0], 1e-10, "intercept");
    for (int c = 1; c <= 10; ++c) {
        CercaRelativo(Coeficiente(todo, c), coef[static_cast<std::size_t>(c)], 1e-10, "coefficient");
        // `errores` is parallel to `orden`, like `b`. The index is valid only if column c entered,
        // which the ten steps asserted above ensure.
        const auto i = static_cast<std::size_t>(std::find(todo.orden.begin(), todo.orden.end(), c) - todo.orden.begin());
        CercaRelativo(todo.errores[i], se[static_cast<std::size_t>(c)], 1e-10, "standard error");
    }
    CercaRelativo(todo.proporcionTotal, esperados.Valor("reg.full.R2"), 1e-10, "R2");
    // `Rajustado` holds the root of the adjusted R², so it is squared before it is compared with
    // the reference.
    CercaRelativo(todo.Rajustado * todo.Rajustado, esperados.Valor("reg.full.adjR2"), 1e-10, "adjusted R2 over N - k - 1");
    CercaRelativo(todo.error, esperados.Valor("reg.full.sigma"), 1e-10, "sigma");
    CercaRelativo(todo.F, esperados.Valor("reg.full.F"), 1e-10, "F");
    EXPECT_FALSE(r.errorSeleccion);
}

TEST_F(RegMul, LongleyAndTheExactCubicsReachTheirCertifiedValues) {
    const EsperadosMultivariante esperados("accuracy");
    const TablaReferencia longley = LeerTablaReferencia("longley.tsv", "accuracy");
    if (longley.Filas() == 0 || esperados.Vacio()) OMITIR_SIN_FIXTURE("fixture missing");
    struct Caso {
        const char* clave;
        std::vector<double> escala;  // per column of longley.tsv
    };
    // The second case multiplies each column by a power of ten, which changes the conditioning and
    // the expected values. A predictor and Employed both multiplied by 1000 keep their
    // coefficient; a predictor multiplied by 10 has its coefficient multiplied by 100.
    const Caso casos[] = {{"longley_R.double", {1, 1, 1, 1, 1, 1, 1}},
                          {"longley_NIST_scaling.decimal", {1, 1000, 10, 10, 1000, 1, 1000}}};
    for (const Caso& c : casos) {
        // One column and one row more than the data, because `Escribir` takes the column first and
        // both indexes start at 1 here.
        auto datos = std::make_unique<TMatDouble>(8, 17);
        for (int r = 0; r < 16; ++r)
            for (int j = 0; j < 7; ++j) datos->Escribir(j + 1, r + 1, longley.Numero(r, j) * c.escala[static_cast<std::size_t>(j)]);
        ResultadoRegresionMultiple r;
        ASSERT_TRUE(CalcularRegresionMultiple(Entrada(*datos, longley.cabecera, "Employed"), salida_, r));
        // The reference values belong to the equation with all six predictors, so the last step
        // can be compared only if none was left out.
        ASSERT_EQ(r.pasos.size(), 6u) << c.clave;
        const PasoRegresion& p = r.pasos.back();
        const std::string k = c.clave;
        CercaRelativo(p.b0, esperados.Valor(k + ".b0"), 1e-10, k + " b0");
        for (int j = 0; j < 6; ++j)
            CercaRelativo(Coeficiente(p, j), esperados.Valor(k + ".b" + std::to_string(j + 1)), 1e-10, k + " b" + std::to_string(j + 1));
        CercaRelativo(p.sst - p.sumaTotal, esperados.Valor(k + ".SSE"), 1e-10, k + " SSE");
        CercaRelativo(p.proporcionTotal, esperados.Valor(k + ".R2"), 1e-10, k + " R2");
    }
    for (const std::string fichero : {"poly3_ones", "poly3_tenths"}) {
        const TablaReferencia t = LeerTablaReferencia(fichero + ".tsv", "accuracy");
        Filas filas;
        for (int r = 0; r < t.Filas(); ++r) {
            const double x = t.Numero(r, 0);
            // The powers are computed here, so the regression sees three strongly correlated
            // columns. Y goes last, which makes columns 0 to 2 the terms of degree 1 to 3.
            filas.push_back({x, x * x, x * x * x, t.Numero(r, 1)});
        }
        const auto datos = Datos(filas);
        ResultadoRegresionMultiple r;
        ASSERT_TRUE(CalcularRegresionMultiple(Entrada(*datos, {"X", "X2", "X3", "Y"}, "Y"), salida_, r));
        ASSERT_EQ(r.pasos.size(), 3u) << fichero << ": the exact fit enters";
        const PasoRegresion& p = r.pasos.back();
        const std::string k = fichero + ".decimal";
        EXPECT_NEAR(p.b0, esperados.Valor(k + ".b0"), 1e-12) << k;
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(Coeficiente(p, j), esperados.Valor(k + ".b" + std::to_string(j + 1)), 1e-12) << k;
        // R² and the error are compared without tolerance: an exact fit has to give exactly 1 and
        // 0, not a residual of rounding size. F then has a zero divisor and is not finite, yet the
        // run still succeeds and raises no selection error.
        EXPECT_EQ(p.proporcionTotal, 1.0) << k;
        EXPECT_EQ(p.error, 0.0) << k;
        EXPECT_FALSE(std::isfinite(p.F)) << "no F without a residual";
        EXPECT_FALSE(r.errorSeleccion);
    }
}

TEST_F(RegMul, ForcedVariablesEnterFirstAndTheFirstOfEqualReductionsWins) {
    // X1 and X2 explain Y equally; X3 explains it best, yet X2 is forced.
    const auto datos = Datos({{1, 0, 1, 2.1}, {0, 1, 2, 4.0}, {1, 1, 3, 6.2}, {0, 0, 4, 7.9}, {1, 0, 5, 10.1},
                              {0, 1, 6, 11.8}, {1, 1, 7, 14.2}, {0, 0, 8, 16.0}});
    const std::vector<std::string> nombres{"X1", "X2", "X3", "Y"};
    ResultadoRegresionMultiple libre;
    ASSERT_TRUE(CalcularRegresionMultiple(Entrada(*datos, nombres, "Y"), salida_, libre));
    ASSERT_FALSE(libre.pasos.empty());
    // `entrada` is zero-based, so 2 is X3. Y grows by about 2 for each unit of X3, which makes it
    // the first choice when nothing is forced.
    EXPECT_EQ(libre.pasos[0].entrada, 2);
    ResultadoRegresionMultiple forzada;
    ASSERT_TRUE(CalcularRegresionMultiple(Entrada(*datos, nombres, "Y", {"X2"}), salida_, forzada));
    EXPECT_EQ(forzada.forzadas, 1);
    EXPECT_EQ(forzada.pasos[0].entrada, 1);
    EXPECT_TRUE(forzada.pasos[0].forzada);
    EXPECT_FALSE(forzada.pasos[1].forzada);
    // A and B are the same column, so both reduce the residual equally and the earlier one is
    // taken. Once A is in, B adds no information and the matrix becomes singular: the step with A
    // stays, and the fault is reported through `errorSeleccion` and a line of text.
    const auto empate = Datos({{1, 1, 2}, {2, 2, 4.5}, {3, 3, 5.5}, {4, 4, 8}});
    ResultadoRegresionMultiple r;
    CalcularRegresionMultiple(Entrada(*empate, {"A", "B", "Y"}, "Y"), salida_, r);
    ASSERT_FALSE(r.pasos.empty());
    EXPECT_EQ(r.pasos[0].entrada, 0) << "A before B on an equal reduction";
    EXPECT_TRUE(r.errorSeleccion) << "B is A: the matrix is singular";
    EXPECT_TRUE(std::find(salida_.Lineas().begin(), salida_.Lineas().end(),
                          "texto La matriz es singular o la suma de cuadrados residual es negativa, por lo que la selección "
                          "se ignora") != salida_.Lineas().end());
}

TEST_F(RegMul, FaultsEndTheRunWithTheirLine) {
    struct Caso {
        const char* nombre;
        Filas filas;
        const char* error;
    };
    // B is 5 in all three rows, so its deviation is 0. In the second case, three cases less two
    // predictors and the constant leave 3 - 2 - 1 = 0 degrees of freedom. The single case ends
    // with that same message and not with the one about the deviation.
    const Caso casos[] = {
        {"a constant variable", {{1, 5, 2}, {2, 5, 3}, {3, 5, 5}}, "No se puede seguir calculando. La desviación típica de B es 0"},
        {"no residual degrees of freedom", {{1, 2, 2}, {2, 1, 3}, {3, 5, 1}}, "Hay alguna operación con reales sin resultado"},
        {"a single case", {{1, 2, 3}}, "Hay alguna operación con reales sin resultado"},
    };
    for (const Caso& c : casos) {
        const auto datos = Datos(c.filas);
        // A new recorder for each case, because the whole list of errors is compared. The count of
        // open blocks shows that a run that fails halfway still closes the output blocks it
        // opened.
        SalidaGrabada salida;
        ResultadoRegresionMultiple r;
        EXPECT_FALSE(CalcularRegresionMultiple(Entrada(*datos, {"A", "B", "Y"}, "Y"), salida, r)) << c.nombre;
        EXPECT_EQ(salida.Errores(), (std::vector<std::string>{c.error})) << c.nombre;
        EXPECT_EQ(salida.BloquesAbiertos(), 0) << c.nombre;
    }
}

TEST_F(RegMul, AnEquationWithoutVariablesPredictsTheMeanAndTheReportShowsEachStep) {
    const auto datos = Datos({{1, 4}, {2, 1}, {3, 3}, {4, 2}, {5, 5}, {6, 3}});
    EntradaRegresionMultiple e = Entrada(*datos, {"X", "Y"}, "Y");
    e.puntuaciones = true;
    // X explains 0.514 of a total sum of 10, an R² of about 0.05, so a limit of 0.9 keeps it out.
    // The prediction is then the mean 18 / 6 = 3, and the first case, with Y = 4, has a residual
    // of 1.
    e.constanteLimite = 0.9;
    ResultadoRegresionMultiple r;
    ASSERT_TRUE(CalcularRegresionMultiple(e, salida_, r));
    EXPECT_TRUE(r.pasos.empty()) << "X explains less than the limit";
    ASSERT_EQ(r.puntuaciones.rows(), 6);
    EXPECT_DOUBLE_EQ(r.puntuaciones(0, 0), 3.0);
    EXPECT_DOUBLE_EQ(r.puntuaciones(0, 1), 1.0);
    SalidaGrabada salida;
    // With the limit at 0 X enters with slope 3 / 17.5 and intercept 3 - 3.5 * 3 / 17.5 = 2.4, the
    // constant shown in the table. The same `r` is used again, so the second run must replace the
    // empty result of the first.
    e.constanteLimite = 0.0;
    ASSERT_TRUE(CalcularRegresionMultiple(e, salida, r));
    const std::vector<std::string>& l = salida.Lineas();
    // Lines are compared whole, so padding, decimal commas and empty cells are part of what is
    // checked.
    const auto tiene = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
    EXPECT_TRUE(tiene("texto Variables analizadas:              X              Y "));
    EXPECT_TRUE(tiene("texto Número de casos=6"));
    EXPECT_TRUE(tiene("texto Constante límite=0,00000"));
    EXPECT_TRUE(tiene("texto Variable dependiente Y"));
    EXPECT_TRUE(tiene("subtitulo Paso 1"));
    EXPECT_TRUE(tiene("tabla Análisis Paso 1|Análisis Paso 1"));
    EXPECT_TRUE(tiene("Variable incluida|X"));
    EXPECT_TRUE(tiene("tabla Regresión Paso 1|Regresión Paso 1"));
    EXPECT_TRUE(tiene("Constante|        2,40000|||"));
    // X is 1 in the first case, so its prediction is simply the intercept plus the slope.
    EXPECT_EQ(r.puntuaciones(0, 0), r.pasos[0].b0 + r.pasos[0].b[0]);
}

}  // namespace
