// The point-biserial correlation against the active selection and the
// one-sample t test: small cases with their grids, records
// outside the selection, the cases that cannot be computed, weights, and the
// survey fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "stats/CoInfo.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/PruebasUnaVariable.h"
#include "stats/SalidaEstadisticos.h"

namespace {

using Filas = std::vector<std::string>;

// Each test builds its study with Estudio, runs one calculation with Calcular and then reads the
// entry or the grid. info_ is declared last, so it is destroyed before the pass, the output and
// the study it was made with.
class UnaVariable : public ::testing::Test {
protected:
    // X and a weight P from the texts of each record; seleccion marks the
    // records of the active selection (all when empty).
    void Estudio(const std::vector<std::vector<std::string>>& filas, const std::vector<int>& seleccion = {}) {
        // The old form goes before the old study. Resetting p_ as well means the old study is gone
        // before the new one is built; plain assignment would construct the new one while the old
        // still exists.
        info_.reset();
        p_.reset();
        p_ = std::make_unique<EstudioPrueba>();
        p_->Variable("X", 3);
        p_->Variable("P", 3);
        p_->Registros(filas);
        if (seleccion.empty()) return;
        // The marks are set record by record, by index from 0, and the selected count is brought
        // up to date once at the end.
        p_->E().DeseleccionarTodos();
        for (int r : seleccion) p_->E().MarcarSeleccionado(r, true);
        p_->E().RecontarSeleccionados();
    }
    // Kind 7 is the point-biserial and takes a variable; kind 11 is the one-sample t and takes the
    // variable and the control value as text. The output is renewed on each call, so its errors
    // belong to this run alone. The returned reference lasts until the next Calcular or Estudio.
    TFormCoInfo& Calcular(int tipo, std::vector<std::string> items) {
        salida_ = SalidaGrabada();
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, true, pasada_);
        info_->Calcular(salida_);
        return *info_;
    }
    // Reads a grid column from top to bottom: 0 holds the labels, 1 the results.
    Filas Columna(int c) const {
        Filas r;
        for (int f = 0; f < info_->Rejilla().Filas(); ++f) r.push_back(info_->Rejilla().Celda(c, f));
        return r;
    }

    std::unique_ptr<EstudioPrueba> p_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

TEST_F(UnaVariable, PointBiserialOfTheLastTwoOfFourRecords) {
    Estudio({{"1"}, {"2"}, {"3"}, {"4"}}, {2, 3});
    const TFormCoInfo& info = Calcular(7, {"X"});
    const TEntradaCoInfo& e = info.Entradas().at(0);
    // Selected are 3 and 4, so M1 = 3.5 against a mean of 2.5, and s = √1.25 divides by n, not n −
    // 1. With p = 0.5 the factor √(p/(1 − p)) is 1, which leaves 1/√1.25 = 0.894.
    EXPECT_NEAR(*e.coeficiente, 1.0 / std::sqrt(1.25), 1e-15);
    EXPECT_EQ(*e.grados, 2);
    // r² is 0.8 and there are 4 − 2 = 2 degrees of freedom, so t = 0.894 · √(2/0.2) = 2.83. The
    // significance shown in the grid, 0.052786, is the one-tailed one.
    EXPECT_NEAR(*e.estadistico, *e.coeficiente * std::sqrt(2.0 / (1.0 - 0.8)), 1e-13);
    EXPECT_EQ(Columna(0), (Filas{"Coeficiente correlac", "Coeficiente", "GL", "Valor t", "Significación", "Casos"}));
    EXPECT_EQ(Columna(1), (Filas{"X", " 0,89", "2", " 2,83", "0,052786", "4"}));
    EXPECT_EQ(info.Titulo().rfind("Coeficiente correlación biserial puntual de X (con", 0), 0u);
}

TEST_F(UnaVariable, PointBiserialCountsRecordsOutsideTheSelectionInTheMeanAndDeviation) {
    Estudio({{"1"}, {"2"}, {"3"}, {"4"}, {"10"}}, {2, 3});
    // M = 4, M1 = 3.5, s = √(Σ(y − 4)² / 5) = √10.
    const double p = 0.4, esperado = std::sqrt(p / (1 - p)) * (3.5 - 4.0) / std::sqrt(10.0);
    // Here √(0.4/0.6) · (−0.5)/3.162 gives about −0.129. The value 10 lies outside the selection,
    // yet it moves the mean from 2.5 to 4 and so turns the sign.
    EXPECT_NEAR(*Calcular(7, {"X"}).Entradas().at(0).coeficiente, esperado, 1e-15);
    EXPECT_EQ(*info_->Entradas().at(0).grados, 3);
}

TEST_F(UnaVariable, PointBiserialWithoutTwoGroupsOrSpreadShowsError) {
    struct Caso {
        const char* nombre;
        std::vector<std::vector<std::string>> filas;
        std::vector<int> seleccion;
    };
    // Each case removes something the formula divides by or averages: with all selected 1 − p is
    // 0, with a constant s is 0, and with a blank selected record no value is left for M1.
    const std::vector<Caso> casos = {
        {"all selected", {{"1"}, {"2"}, {"3"}}, {}},
        {"a constant", {{"5"}, {"5"}, {"5"}}, {0}},
        {"the selected have no value", {{""}, {"2"}, {"3"}}, {0}},
    };
    for (const Caso& c : casos) {
        Estudio(c.filas, c.seleccion);
        const TFormCoInfo& info = Calcular(7, {"X"});
        EXPECT_FALSE(info.Entradas().at(0).coeficiente.has_value()) << c.nombre;
        // The variable's name stays on top, "Error" takes the place of the coefficient and the
        // remaining cells are blank.
        EXPECT_EQ(Columna(1), (Filas{"X", "Error", "", "", "", ""})) << c.nombre;
        EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{kTextoNoCalculado})) << c.nombre;
    }
}

TEST_F(UnaVariable, OneSampleTOfTwoFourSixAgainstThree) {
    Estudio({{"2"}, {"4"}, {"6"}});
    // Mean 4 and deviation 2 (over n − 1) give t = (4 − 3)/(2/√3) = 0.866, shown as 0,87. The
    // significance is one-tailed again.
    const TFormCoInfo& info = Calcular(11, {"X", "3"});
    EXPECT_EQ(info.Titulo(), "Prueba-T de una muestra ( valor de control 3 ) X - X");
    const TEntradaCoInfo& e = info.Entradas().at(0);
    EXPECT_DOUBLE_EQ(*e.coeficiente, 4.0);
    EXPECT_NEAR(*e.estadistico, 1.0 / (2.0 / std::sqrt(3.0)), 1e-15);
    EXPECT_EQ(Columna(0), (Filas{"Variable", "Media", "GL", "Valor t", "Significación", "Casos"}));
    EXPECT_EQ(Columna(1), (Filas{"X", " 4,00", "2", " 0,87", "0,238884", "3"}));
}

TEST_F(UnaVariable, OneSampleTWithWeightsCountsTheWeightTotal) {
    Estudio({{"2", "2"}, {"4", "2"}, {"6", "2"}});
    // The argument is the variable's index, and P is the second one created.
    p_->Ponderar(1);
    const TEntradaCoInfo& e = Calcular(11, {"X", "3"}).Entradas().at(0);
    EXPECT_EQ(*e.grados, 5);
    // The weights total 6, the mean is 4 and the weighted squares sum to 2·4 + 0 + 2·4 = 16.
    // Dividing by 6 − 1 gives the 16/5, and the root of n uses 6, not the 3 records.
    EXPECT_NEAR(*e.estadistico, 1.0 / (std::sqrt(16.0 / 5.0) / std::sqrt(6.0)), 1e-14);
    EXPECT_EQ(Columna(1).back(), "6");
}

// Weights that are not whole: each kind keeps the weight total W beside the
// cases it rounds to; t takes W where the formula names it.
TEST_F(UnaVariable, FractionalWeightsKeepTheWeightTotalBesideTheRoundedCases) {
    Estudio({{"2", "2,5"}, {"4", "2,5"}, {"6", "2,5"}, {"9", "3,25"}}, {2, 3});
    p_->Ponderar(1);
    // The entry is copied, not referenced, because the next Estudio destroys the form that holds
    // it.
    const TEntradaCoInfo biserial = Calcular(7, {"X"}).Entradas().at(0);
    EXPECT_DOUBLE_EQ(biserial.peso, 10.75);
    EXPECT_EQ(biserial.casos, 11);
    EXPECT_EQ(*biserial.grados, 9);
    const double r = *biserial.coeficiente;
    // W is 3 · 2.5 + 3.25 = 10.75. The degrees of freedom come from the rounded cases, 11 − 2 = 9,
    // while t uses W − 2 = 8.75.
    EXPECT_NEAR(*biserial.estadistico, r * std::sqrt(8.75 / (1 - r * r)), 1e-13);
    EXPECT_EQ(Columna(1).back(), "11");
    Estudio({{"2", "2,5"}, {"4", "2,5"}, {"6", "2,5"}});
    p_->Ponderar(1);
    const TEntradaCoInfo t = Calcular(11, {"X", "3"}).Entradas().at(0);
    EXPECT_DOUBLE_EQ(t.peso, 7.5);
    EXPECT_EQ(t.casos, 8) << "7.5 rounds to the even 8";
    EXPECT_EQ(*t.grados, 7);
    // sd from W − 1 = 6.5, the root of the rounded n = 8.
    EXPECT_NEAR(*t.estadistico, 1.0 / (std::sqrt(20.0 / 6.5) / std::sqrt(8.0)), 1e-14);
    EXPECT_EQ(Columna(1).back(), "8");
}

TEST_F(UnaVariable, OneSampleTOfAConstantOrOfOneCase) {
    Estudio({{"5"}, {"5"}, {"5"}});
    Calcular(11, {"X", "3"});
    // Mean, degrees of freedom and cases can still be given when the deviation is 0. With one
    // valid value, as in the second study, n − 1 is 0 and the whole entry becomes an error.
    EXPECT_EQ(Columna(1), (Filas{"X", " 5,00", "2", "", "", "3"})) << "a zero deviation leaves t empty";
    Estudio({{"5"}, {""}});
    Calcular(11, {"X", "3"});
    EXPECT_EQ(Columna(1), (Filas{"X", "Error", "", "", "", ""}));
}

TEST_F(UnaVariable, LargeOffsetsKeepTheirDigits) {
    const double base = 1e12;
    // Near 1e12 neighbouring doubles lie about 0.00012 apart, so 0.1 is not stored exactly. The
    // expected value is therefore worked out from the shifts actually held in y, not from 0.1, 0.2
    // and 0.4. Squares of the raw values would be near 1e24, where that spacing exceeds 1e8 and
    // the differences would vanish.
    std::vector<double> y = {base + 0.1, base + 0.2, base + 0.4}, w = {1, 1, 1};
    // Called directly, with values, weights and control value, without a study or a form.
    const TEntradaCoInfo e = TUnaMuestra(y, w, base);
    // Mean base + 0.7/3, deviation √(0.07/3 ... ) of the shifts as read into doubles.
    const double d[] = {y[0] - base, y[1] - base, y[2] - base};
    const double m = (d[0] + d[1] + d[2]) / 3;
    const double sd = std::sqrt(((d[0] - m) * (d[0] - m) + (d[1] - m) * (d[1] - m) + (d[2] - m) * (d[2] - m)) / 2);
    EXPECT_NEAR(*e.estadistico, m / (sd / std::sqrt(3.0)), 1e-10 * std::fabs(m / (sd / std::sqrt(3.0))));
}

// Compares results with reference figures looked up by key. The survey is loaded into p_, which is
// declared first and therefore outlives it.
class UnaVariableEncuesta : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("fixture missing");
        encuesta_ = std::make_unique<EncuestaUnivariada>(p_);
    }
    // The third constructor argument is false here and true in the other fixture. The returned
    // entry belongs to info_ and is gone after the next call.
    const TEntradaCoInfo& Calcular(int tipo, std::vector<std::string> items) {
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, false, pasada_);
        info_->Calcular(salida_);
        return info_->Entradas().at(0);
    }
    // The tolerance is relative to the expected figure. A NaN from Esperado stops the comparison,
    // since it would say nothing about the value; the ASSERT leaves only this helper, and the test
    // goes on.
    void Cerca(double valor, const std::string& clave, double tolerancia = 1e-9) const {
        const double e = encuesta_->Esperado(clave);
        ASSERT_FALSE(std::isnan(e)) << clave;
        EXPECT_NEAR(valor, e, tolerancia * std::fabs(e)) << clave;
    }

    EstudioPrueba p_;
    std::unique_ptr<EncuestaUnivariada> encuesta_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

TEST_F(UnaVariableEncuesta, PointBiserialWithTheDichotomyAsSelection) {
    p_.Seleccionar("SI = 1");
    // Both groups must have records: with none or all of them selected there would be no
    // coefficient to dereference below.
    ASSERT_GT(p_.E().NumRegistrosSeleccionados(), 0);
    ASSERT_LT(p_.E().NumRegistrosSeleccionados(), 400);
    const TEntradaCoInfo& e = Calcular(7, {"INGRESOS"});
    Cerca(*e.coeficiente, "pbis.INGRESOS_SI.r");
    // The same coefficient is held against a second key with a tolerance a thousand times tighter.
    Cerca(*e.coeficiente, "pbis.r_R", 1e-12);
    Cerca(*e.estadistico, "pbis.t");
}

TEST_F(UnaVariableEncuesta, OneSampleTPlainAndWeightedMatchR) {
    const TEntradaCoInfo& e = Calcular(11, {"INGRESOS", "1700"});
    Cerca(*e.estadistico, "t1.INGRESOS_vs_1700.t");
    Cerca(*e.grados, "t1.df");
    Cerca(*info_->ValorSignificacion(Distribucion::T, *e.estadistico, *e.grados), "t1.p2", 1e-12);
    p_.Ponderar(EncuestaUnivariada::PESO);
    // This call replaces the form, so e refers to a destroyed entry from here on and only w may be
    // read.
    const TEntradaCoInfo& w = Calcular(11, {"INGRESOS", "1700"});
    Cerca(*w.estadistico, "t1w.INGRESOS_vs_1700.t");
    Cerca(*w.grados, "t1w.df");
    Cerca(*info_->ValorSignificacion(Distribucion::T, *w.estadistico, *w.grados), "t1w.p2", 1e-12);
}

}  // namespace
