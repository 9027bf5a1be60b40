// The correlation kinds against the reference results of the survey
// fixture: Pearson, weighted Pearson, partial and multiple correlation, the
// matrix of the Likert items, Spearman (plain and weighted), Kendall's tau-b
// with its z, and Kendall's W with its chi-square on k - 1 degrees.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "../support/EstudioPrueba.h"
#include "stats/CoInfo.h"
#include "stats/SalidaEstadisticos.h"
#include "RutasPrueba.h"

namespace {

const std::string kCarpeta = RutaFixtures() + "/univariate/";

std::vector<std::vector<std::string>> Campos(const std::string& fichero) {
    std::vector<std::vector<std::string>> filas;
    std::ifstream f(fichero);
    std::string linea;
    while (std::getline(f, linea)) {
        std::vector<std::string> campos;
        std::stringstream s(linea);
        std::string campo;
        while (std::getline(s, campo, '\t')) campos.push_back(campo);
        filas.push_back(campos);
    }
    return filas;
}

class Referencia : public ::testing::Test {
protected:
    void SetUp() override {
        const auto datos = Campos(kCarpeta + "survey.tsv");
        for (const auto& fila : Campos(kCarpeta + "expected.tsv")) {
            char* fin = nullptr;
            const double x = fila.size() == 2 ? std::strtod(fila[1].c_str(), &fin) : 0.0;
            if (fin && *fin == '\0' && fin != fila[1].c_str()) esperado_[fila[0]] = x;
        }
        if (datos.size() < 2 || esperado_.empty()) GTEST_SKIP() << "fixture missing: " << kCarpeta;
        for (const std::string& nombre : datos[0]) p_.Variable(nombre, 3);
        for (std::size_t r = 1; r < datos.size(); ++r) {
            const int registro = p_.E().AnadirRegistro(true);
            for (std::size_t v = 0; v < datos[r].size(); ++v)
                p_.E().EscribirValorNumerico(registro, static_cast<int>(v), std::stod(datos[r][v]));
        }
        p_.E().RecontarSeleccionados();
    }

    double Esperado(const std::string& clave) const {
        const auto it = esperado_.find(clave);
        EXPECT_NE(it, esperado_.end()) << clave;
        return it == esperado_.end() ? 0.0 : it->second;
    }
    void Cerca(double valor, const std::string& clave, double tolerancia = 1e-9) const {
        const double e = Esperado(clave);
        EXPECT_NEAR(valor, e, std::max(tolerancia * std::fabs(e), 1e-300)) << clave;
    }
    // The computation of a kind over the whole study; the engine stays for reading.
    TFormCoInfo& Calcular(int tipo, std::vector<std::string> items, bool unilateral = false) {
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, unilateral, pasada_);
        EXPECT_TRUE(info_->Calcular(salida_));
        return *info_;
    }

    EstudioPrueba p_;
    std::map<std::string, double> esperado_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

TEST_F(Referencia, PearsonWithItsTAndTwoTailedSignificance) {
    const TFormCoInfo& info = Calcular(1, {"EDAD", "INGRESOS"});
    const TEntradaCoInfo& e = info.Entradas().at(0);
    Cerca(*e.coeficiente, "cor.EDAD_INGRESOS.r");
    Cerca(*e.estadistico, "cor.EDAD_INGRESOS.t");
    EXPECT_EQ(*e.grados, 398);
    EXPECT_EQ(e.casos, 400);
    Cerca(*info.ValorSignificacion(Distribucion::T, *e.estadistico, *e.grados), "cor.EDAD_INGRESOS.p2", 1e-12);
}

TEST_F(Referencia, WeightedPearsonTakesEachRecordAsOftenAsItsWeight) {
    p_.Ponderar(IndiceVariable("PESO"));
    const TEntradaCoInfo& e = Calcular(1, {"INGRESOS", "GASTO"}).Entradas().at(0);
    Cerca(*e.coeficiente, "corw.INGRESOS_GASTO.r");
    Cerca(*e.estadistico, "corw.INGRESOS_GASTO.t");
}

TEST_F(Referencia, PartialAndMultipleCorrelationsOfTheDialogsTriple) {
    const TFormCoInfo& parcial = Calcular(2, {"EDAD", "INGRESOS", "GASTO"});
    ASSERT_EQ(parcial.Parciales().size(), 3u);
    const TEntradaCoInfo& p = parcial.Parciales().at(2);
    Cerca(*p.coeficiente, "pcor.INGRESOS_GASTO_given_EDAD.r");
    Cerca(*p.estadistico, "pcor.t");
    EXPECT_EQ(*p.grados, 397);
    const TFormCoInfo& multiple = Calcular(3, {"EDAD", "INGRESOS", "GASTO"});
    const TEntradaCoInfo& m = multiple.Parciales().at(2);
    Cerca(*m.coeficiente, "mcor.EDAD_on_INGRESOS_GASTO.R");
    Cerca(*m.estadistico, "mcor.t_program");
}

TEST_F(Referencia, MatrixOfTheItemsHoldsEveryPairInPairOrder) {
    const TFormCoInfo& info = Calcular(4, {"I1", "I2", "I3", "I4", "I5"});
    ASSERT_EQ(info.Entradas().size(), 10u);
    int par = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j)
            Cerca(*info.Entradas()[static_cast<std::size_t>(par++)].coeficiente,
                  "cormat.I1_I5." + std::to_string(i * 5 + j + 1));
}

TEST_F(Referencia, SpearmanPlainAndWeighted) {
    const TEntradaCoInfo e = Calcular(8, {"SATIS", "RECOM"}).Entradas().at(0);
    Cerca(*e.coeficiente, "spearman.SATIS_RECOM.rs");
    Cerca(*e.estadistico, "spearman.t");
    p_.Ponderar(IndiceVariable("PESO"));
    Cerca(*Calcular(8, {"SATIS", "RECOM"}).Entradas().at(0).coeficiente, "spearmanw.SATIS_RECOM.rs");
}

TEST_F(Referencia, KendallTauBWithTheZOfItsFormula) {
    const TEntradaCoInfo& e = Calcular(9, {"SATIS", "RECOM"}).Entradas().at(0);
    Cerca(*e.coeficiente, "kendall.SATIS_RECOM.tau_b");
    Cerca(*e.estadistico, "kendall.z_program_formula");
    EXPECT_EQ(*e.grados, 399);
}

TEST_F(Referencia, KendallWChiSquareIsNTimesKLessOneTimesWOnKLessOneDegrees) {
    for (bool unilateral : {true, false}) {
        const TFormCoInfo& info = Calcular(10, {"I1", "I2", "I3", "I4", "I5"}, unilateral);
        const TEntradaCoInfo& e = info.Entradas().at(0);
        Cerca(*e.coeficiente, "kendallW.I1_I5.W");
        Cerca(*e.estadistico, "kendallW.chisq_textbook");
        EXPECT_EQ(*e.grados, static_cast<int>(Esperado("kendallW.df")));
        Cerca(*info.ValorSignificacion(Distribucion::ChiCuadrado, *e.estadistico, *e.grados), "kendallW.p", 1e-12);
    }
}

}  // namespace
