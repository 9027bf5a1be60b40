// Counts, percentages, bases, chi-square, mentions and means of general tables,
// and the statistics of tables with statistics in cells, over a 2,000-interview
// survey, against the reference results of another statistics program (the
// shared crosstab fixture): counts exactly, the rest to 1e-9 relative.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "model/StatFormulas.h"
#include "model/VariableMultiple.h"
#include "tabulation/TablaBasica.h"
#include "tabulation/EstadisticosTabla.h"
#include "tabulation/TablaGeneralFil.h"
#include "tabulation/Tabulacion.h"
#include "tabulation/TabulacionEstCeldas.h"
#include "RutasPrueba.h"

namespace {

const std::string kCarpeta = RutaFixtures() + "/crosstab";

// Splits a line at its tabs and keeps empty fields, since the position of a field decides its
// meaning.
std::vector<std::string> Campos(const std::string& linea) {
    std::vector<std::string> campos;
    std::stringstream s(linea);
    std::string campo;
    while (std::getline(s, campo, '\t')) campos.push_back(campo);
    // getline reports no empty field after a final tab, so it is added here: a line with two
    // texts, each followed by a tab, gives three fields. An empty line gives none.
    if (!linea.empty() && linea.back() == '\t') campos.emplace_back();
    return campos;
}

// name -> figure -> stub code -> values.
using Esperado = std::map<std::string, std::map<std::string, std::map<std::string, std::vector<double>>>>;

// Loads the reference results into nested maps. Blank lines, lines starting with # and lines with
// fewer than three fields are passed over, and a repeated key replaces the earlier values.
Esperado LeerEsperado() {
    Esperado e;
    std::ifstream f(kCarpeta + "/expected.txt");
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#') continue;
        const std::vector<std::string> c = Campos(linea);
        if (c.size() < 3) continue;
        // The means' lines have no code column: their figure is the banner code.
        const bool sinCodigo = c[0] == "INGRESOS_by_EDAD";
        std::vector<double> valores;
        // Labels between the numbers (the special answers' line) are left out.
        for (std::size_t i = sinCodigo ? 2 : 3; i < c.size(); ++i) {
            char* fin = nullptr;
            const double x = std::strtod(c[i].c_str(), &fin);
            // The field must be a number from start to end: the first test rejects an empty field
            // and the second one with text after the digits. Since the rest is dropped, a position
            // in the vector counts numbers and not columns of the file.
            if (fin != c[i].c_str() && *fin == '\0') valores.push_back(x);
        }
        e[c[0]][c[1]][sinCodigo ? std::string() : c[2]] = valores;
    }
    return e;
}

void Cerca(double obtenido, double esperado, const std::string& que) {
    // The tolerance is relative above 1 and absolute below it: an expected 2000 allows 0.000002,
    // an expected 0 allows 0.000000001. Without the lower bound, an expected zero would demand
    // exact equality.
    EXPECT_NEAR(obtenido, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << que;
}

class CrosstabFixture : public ::testing::Test {
protected:
    // The values are the variable numbers, so their order must match the order of creation in
    // SetUp and that of the columns in survey.tsv.
    enum { SEXO, EDAD, REGION, SATIS, MARCAS, INGRESOS, PESO };

    void SetUp() override {
        if (!std::filesystem::exists(kCarpeta + "/survey.tsv"))
            OMITIR_SIN_FIXTURE("no reference data at " << kCarpeta);
        esperado_ = LeerEsperado();
        p_.Variable("SEXO", 1, EstudioPrueba::CodigosDel1Al(2));
        p_.Variable("EDAD", 1, EstudioPrueba::CodigosDel1Al(4));
        p_.Variable("REGION", 1, EstudioPrueba::CodigosDel1Al(5));
        p_.Variable("SATIS", 1, EstudioPrueba::CodigosDel1Al(5));
        p_.Variable("MARCAS", 2, EstudioPrueba::CodigosDel1Al(6));
        p_.Variable("INGRESOS", 3);
        p_.Variable("PESO", 3);
        // The file writes decimals with a point, while the study reads values with the regional
        // decimal sign. With a comma set, 1.25 has to be entered as 1,25.
        const char decimal = CurrentWorkspace().Regional.decimal;
        std::ifstream f(kCarpeta + "/survey.tsv");
        std::string linea;
        // The first line holds the column names and is thrown away.
        std::getline(f, linea);
        std::vector<std::vector<std::string>> filas;
        while (std::getline(f, linea)) {
            std::vector<std::string> c = Campos(linea);
            // A short line is padded with empty values, so that each record has one value for each
            // of the seven variables.
            c.resize(7);
            for (std::string& t : c)
                for (char& ch : t)
                    if (ch == '.') ch = decimal;
            filas.push_back(c);
        }
        p_.Registros(filas);
        // An incomplete survey file stops the test here, before it can show up as many wrong
        // counts.
        ASSERT_EQ(p_.E().NumRegistros(), 2000);
    }

    const std::vector<double>& Fila(const std::string& nombre, const std::string& figura, const std::string& codigo) {
        // A name that is not in the file gives an empty vector, on which the callers' at() throws,
        // so a missing figure fails the test and does not pass unnoticed. The lookup may insert,
        // but a std::map keeps earlier references valid.
        return esperado_[nombre][figura][codigo];
    }

    // A table of the stub variable by the banner variable, frequencies only.
    void Cruce(int fila, int columna) {
        tabla_ = std::make_unique<TTabulacion>();
        // Definir takes the banner first and the stub second, the reverse of this method's own
        // arguments.
        ASSERT_TRUE(tabla_->Definir({p_.Entrada(columna)}, {p_.Entrada(fila)}, -1, 0, false));
    }

    // The matrix indices of the code cells of a block, by code.
    static std::vector<int> Codigos(const TDefCabTabVar& b) {
        // Negative codes are the special answers. Leaving them out makes position j in the result
        // match the j-th value of a reference line.
        std::vector<int> indices;
        for (const TDefCabTab& c : b.Celdas)
            if (c.Clase == kClaseCodigo && c.Codigo >= 0) indices.push_back(c.Indice);
        return indices;
    }

    // Counts, percentages, bases and chi-square of one crossing of the fixture.
    void CompararCruce(const std::string& nombre, bool exactos) {
        const TDefCabTabVar& col = tabla_->BloquesCol.at(0);
        const TDefCabTabVar& fil = tabla_->BloquesFil.at(0);
        const std::vector<int> cs = Codigos(col);
        const std::vector<int> rs = Codigos(fil);
        // The first cell of a block is its total, and its index serves as the base row or column
        // for the percentages and the expected counts.
        const int totalCol = col.Celdas[0].Indice;
        const int totalFil = fil.Celdas[0].Indice;
        double chi = 0.0;
        const double n = tabla_->Valor(totalCol, totalFil);
        for (std::size_t i = 0; i < rs.size(); ++i) {
            // The reference file numbers codes from 1, while the positions here start at 0.
            const std::string codigo = std::to_string(i + 1);
            for (std::size_t j = 0; j < cs.size(); ++j) {
                const double v = tabla_->Valor(cs[j], rs[i]);
                const std::string que = nombre + " row " + codigo + " column " + std::to_string(j + 1);
                // Plain counts are whole numbers and must be equal. Weighted ones are sums of
                // decimals whose last digits depend on the order of adding, so they get the
                // tolerance.
                if (exactos) EXPECT_EQ(v, Fila(nombre, "count", codigo).at(j)) << que;
                else Cerca(v, Fila(nombre, "count", codigo).at(j), que);
                // The base of a column is read in the stub's total row, and that of a row in the
                // banner's total column. Reading them from the matrix tests the stored bases along
                // with the counts.
                const double baseCol = tabla_->Valor(cs[j], totalFil);
                const double baseFil = tabla_->Valor(totalCol, rs[i]);
                Cerca(CalcularPorcentaje(baseCol, v), Fila(nombre, "colpct", codigo).at(j), "colpct " + que);
                Cerca(CalcularPorcentaje(baseFil, v), Fila(nombre, "rowpct", codigo).at(j), "rowpct " + que);
                // The expected count is the product of both bases over n: bases of 1000 and 500 in
                // 2000 interviews give 250. This holds only if the bases contain just the answers
                // being compared, so special answers must be outside them.
                const double e = baseCol * baseFil / n;
                chi += (v - e) * (v - e) / e;
            }
        }
        // Bases and the test's results belong to no single stub code and are stored under an empty
        // one.
        for (std::size_t j = 0; j < cs.size(); ++j)
            Cerca(tabla_->Valor(cs[j], totalFil), Fila(nombre, "colbase", "").at(j), nombre + " colbase");
        for (std::size_t i = 0; i < rs.size(); ++i)
            Cerca(tabla_->Valor(totalCol, rs[i]), Fila(nombre, "rowbase", "").at(i), nombre + " rowbase");
        const std::vector<double>& prueba = Fila(nombre, "chisq", "");
        // Degrees of freedom are rows less one times columns less one: four ages by two sexes give
        // 3.
        const double gl = static_cast<double>((rs.size() - 1) * (cs.size() - 1));
        Cerca(chi, prueba.at(0), nombre + " chi-square");
        EXPECT_EQ(gl, prueba.at(1));
        // The p value is the upper tail beyond the statistic computed above, so an error in a cell
        // would show here too.
        Cerca(ProbabilidadEstadisticoSuperior(kEstadisticoChi, 0.0, gl, chi), prueba.at(2), nombre + " p");
    }

    EstudioPrueba p_;
    Esperado esperado_;
    std::unique_ptr<TTabulacion> tabla_;
};

TEST_F(CrosstabFixture, PlainAndWeightedCrossingsMatch) {
    Cruce(EDAD, SEXO);
    CompararCruce("EDAD_x_SEXO", true);
    // The weight applies to tables defined from now on, so EDAD by SEXO is built again before it
    // is compared.
    p_.Ponderar(PESO);
    Cruce(EDAD, SEXO);
    CompararCruce("EDAD_x_SEXO_weighted", false);
    Cruce(REGION, EDAD);
    CompararCruce("REGION_x_EDAD_weighted", false);
}

// The fixture's base is the valid answers only: the table gets the same
// base when the variable puts its special answers outside the base.
TEST_F(CrosstabFixture, SpecialAnswersOutsideTheBaseGiveTheValidOnlyTable) {
    Cruce(SATIS, SEXO);
    const TDefCabTabVar& fil = tabla_->BloquesFil.at(0);
    const std::vector<double>& especiales = Fila("SATIS", "special", "+");
    // The three special answers are collected by code, since their order among the cells need not
    // be the order of the reference line.
    std::map<int, double> porCodigo;
    for (const TDefCabTab& c : fil.Celdas)
        if (c.Clase == kClaseCodigo && c.Codigo < 0) porCodigo[c.Codigo] = tabla_->Valor(0, c.Indice);
    EXPECT_EQ(porCodigo[kCeldaNs], especiales.at(0));
    EXPECT_EQ(porCodigo[kCeldaNc], especiales.at(1));
    EXPECT_EQ(porCodigo[kCeldaNoDefinido], especiales.at(2));
    // At first the special answers are part of the base, which is therefore the whole survey.
    EXPECT_EQ(tabla_->Valor(0, fil.Celdas[0].Indice), 2000.0);

    // The table already built keeps its old base; the flags take effect in the one that the next
    // Cruce defines.
    p_.V(SATIS).NsFueraBase = true;
    p_.V(SATIS).NcFueraBase = true;
    p_.V(SATIS).NoDefFueraBase = true;
    Cruce(SATIS, SEXO);
    CompararCruce("SATIS_x_SEXO_valid_only", true);
}

// Mentions per brand; respondents are the stub's base once blanks leave it;
// "% sobre respuestas" makes the block's total the responses.
TEST_F(CrosstabFixture, MultipleResponseMentionsRespondentsAndResponses) {
    // Compares the mentions and returns the matrix indices of the banner's codes and of the stub's
    // total, which each part below checks against a different base.
    auto mencionesPorColumna = [&](const std::string& nombre, bool exactos) {
        const TDefCabTabVar& col = tabla_->BloquesCol.at(0);
        const TDefCabTabVar& fil = tabla_->BloquesFil.at(0);
        const std::vector<int> cs = Codigos(col);
        const std::vector<int> rs = Codigos(fil);
        for (std::size_t i = 0; i < rs.size(); ++i)
            for (std::size_t j = 0; j < cs.size(); ++j) {
                const double esperado = Fila(nombre, "count", std::to_string(i + 1)).at(j);
                if (exactos) EXPECT_EQ(tabla_->Valor(cs[j], rs[i]), esperado) << nombre << " brand " << i + 1;
                else Cerca(tabla_->Valor(cs[j], rs[i]), esperado, nombre);
            }
        return std::make_pair(cs, fil.Celdas[0].Indice);
    };
    // Respondents who name no brand leave the block's base. One who names three still counts once
    // in it, so the mentions of a column can add up to more than its base.
    p_.V(MARCAS).NoDefFueraBase = true;
    Cruce(MARCAS, SEXO);
    const auto [cs, total] = mencionesPorColumna("MARCAS_x_SEXO", true);
    for (std::size_t j = 0; j < cs.size(); ++j) {
        EXPECT_EQ(tabla_->Valor(cs[j], total), Fila("MARCAS_x_SEXO", "respondents", "").at(j));
        // Row 0 is the total of the table and not of the block, so it still counts the respondents
        // without a brand.
        EXPECT_EQ(tabla_->Valor(cs[j], 0), Fila("MARCAS_x_SEXO", "colbase", "").at(j));
    }

    // Both settings change together: the undefined answers return to the base, and the block's
    // total now counts answers. A person with three brands adds 3 to it, while the mentions
    // themselves stay as before.
    p_.V(MARCAS).NoDefFueraBase = false;
    dynamic_cast<TVariableMultiple&>(p_.V(MARCAS)).PorcentajeSobreRespuestas = true;
    Cruce(MARCAS, SEXO);
    const auto [cs2, total2] = mencionesPorColumna("MARCAS_x_SEXO", true);
    for (std::size_t j = 0; j < cs2.size(); ++j)
        EXPECT_EQ(tabla_->Valor(cs2[j], total2), Fila("MARCAS_x_SEXO", "responses", "").at(j));

    // The percentage setting goes back to respondents before the weighted run, which compares only
    // the mentions.
    p_.Ponderar(PESO);
    dynamic_cast<TVariableMultiple&>(p_.V(MARCAS)).PorcentajeSobreRespuestas = false;
    Cruce(MARCAS, SEXO);
    mencionesPorColumna("MARCAS_x_SEXO_weighted", false);
}

// Mean, sample deviation and count of a numeric stub by a banner; weighted,
// the mean and the base. The weighted deviation is over weighted counts (n is
// the sum of the weights), which the fixture does not give.
TEST_F(CrosstabFixture, MeansDeviationsAndCountsOfANumericVariable) {
    auto comparar = [&](bool ponderada) {
        tabla_ = std::make_unique<TTabulacion>();
        ASSERT_TRUE(tabla_->Definir({p_.Entrada(EDAD)}, {p_.Entrada(INGRESOS, {-1}, {kEntradaMedia, kEntradaDesviacion, kEntradaBase})},
                                    -1, 0, false));
        const TDefCabTabVar& fil = tabla_->BloquesFil.at(0);
        const std::vector<int> cs = Codigos(tabla_->BloquesCol.at(0));
        // Maps the kind of a statistic to its row. Only visible cells enter, because a block also
        // holds hidden accumulators, and one of them can have the same kind as a statistic that
        // was asked for.
        std::map<int, int> filaDe;
        for (const TDefCabTab& c : fil.Celdas)
            if (c.Clase == kClaseEstadistico && c.Visible) filaDe[c.Tipo] = c.Indice;
        for (std::size_t j = 0; j < cs.size(); ++j) {
            // The banner code is the key here. The values are, in order, mean, deviation, count,
            // weighted mean and sum of weights, so the two runs read different positions of the
            // same line.
            const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(j + 1), "");
            const std::string que = "age " + std::to_string(j + 1);
            if (!ponderada) {
                Cerca(tabla_->Valor(cs[j], filaDe.at(kCeldaMedia)), e.at(0), "mean " + que);
                Cerca(tabla_->Valor(cs[j], filaDe.at(kCeldaDesviacion)), e.at(1), "sd " + que);
                EXPECT_EQ(tabla_->Valor(cs[j], filaDe.at(kCeldaBaseEstadisticos)), e.at(2)) << que;
            } else {
                Cerca(tabla_->Valor(cs[j], filaDe.at(kCeldaMedia)), e.at(3), "weighted mean " + que);
                Cerca(tabla_->Valor(cs[j], filaDe.at(kCeldaBaseEstadisticos)), e.at(4), "sum of weights " + que);
            }
        }
    };
    // The plain run must come first, since the weight stays active once it is set.
    comparar(false);
    p_.Ponderar(PESO);
    comparar(true);
}

// The tabulation with statistics in cells: per-column figures against the
// reference file, and per-cell means, deviations and the pairwise
// correlation against a direct two-pass computation over the same interviews
// (what aggregate and cor(use = "pairwise") give).
TEST_F(CrosstabFixture, StatisticsInCellsAgreeWithTheReference) {
    struct Sumas {
        std::vector<double> x;
    };
    // Incomes grouped by age and sex, in that order, to match the banner and the stub of the table
    // below.
    std::map<std::pair<int, int>, Sumas> celdas;
    // Income and weight of each interview, kept for the correlation over the whole survey.
    std::vector<std::pair<double, double>> pares;
    {
        std::ifstream f(kCarpeta + "/survey.tsv");
        std::string linea;
        std::getline(f, linea);
        while (std::getline(f, linea)) {
            const std::vector<std::string> c = Campos(linea);
            // The file is read again as plain text, so these figures owe nothing to the study's
            // own reading or storage of the values.
            const double ingresos = std::strtod(c.at(5).c_str(), nullptr);
            celdas[{std::stoi(c.at(1)), std::stoi(c.at(0))}].x.push_back(ingresos);
            pares.emplace_back(ingresos, std::strtod(c.at(6).c_str(), nullptr));
        }
    }
    TTabulaEstCel t;
    t.MostrarProgreso = false;
    // Each list starts with a variable and goes on with its statistics. Both variables ask for the
    // correlation, so that they form a pair.
    TListaCeldasTabula cel(2);
    for (int v : {int{INGRESOS}, int{kEntradaMedia}, int{kEntradaDesviacion}, int{kEntradaBase}, int{kEntradaCorrelacion}}) cel[0].Anadir(v);
    for (int v : {int{PESO}, int{kEntradaCorrelacion}}) cel[1].Anadir(v);
    ASSERT_TRUE(t.Calcular({p_.Entrada(EDAD)}, {p_.Entrada(SEXO)}, cel, -1, 0, false));
    for (int edad = 1; edad <= 4; ++edad) {
        const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(edad), "");
        // The code columns start four places into the block, which puts age 3 at offset 6. In the
        // stub they start six rows in, so sex 2 is at offset 7.
        const int columna = t.PrimeraColumnaVarCol(0) + 4 + edad - 1;
        const std::string que = "age " + std::to_string(edad);
        // Row 0 covers both sexes, so these three figures are those of the whole age group, which
        // the reference file gives.
        Cerca(t.Estadistico(columna, 0, kEntradaMedia, 0), e.at(0), "mean " + que);
        Cerca(t.Estadistico(columna, 0, kEntradaDesviacion, 0), e.at(1), "sd " + que);
        EXPECT_EQ(t.Estadistico(columna, 0, kEntradaBase, 0), e.at(2)) << que;
        for (int sexo = 1; sexo <= 2; ++sexo) {
            const std::vector<double>& x = celdas[{edad, sexo}].x;
            double media = 0.0;
            for (double v : x) media += v;
            media /= static_cast<double>(x.size());
            double cuadrados = 0.0;
            for (double v : x) cuadrados += (v - media) * (v - media);
            // The divisor is one less than the number of cases, as for a sample deviation, so a
            // cell needs at least two interviews.
            const double sd = std::sqrt(cuadrados / static_cast<double>(x.size() - 1));
            const int fila = t.PrimeraFilaVarFil(0) + 6 + sexo - 1;
            const std::string celda = que + " sex " + std::to_string(sexo);
            Cerca(t.Estadistico(columna, fila, kEntradaMedia, 0), media, "mean " + celda);
            Cerca(t.Estadistico(columna, fila, kEntradaDesviacion, 0), sd, "sd " + celda);
        }
    }
    // The means must be complete before the second loop can add up the products of the deviations.
    double mx = 0.0, my = 0.0;
    for (const auto& [x, y] : pares) {
        mx += x;
        my += y;
    }
    mx /= static_cast<double>(pares.size());
    my /= static_cast<double>(pares.size());
    double sxy = 0.0, sxx = 0.0, syy = 0.0;
    for (const auto& [x, y] : pares) {
        sxy += (x - mx) * (y - my);
        sxx += (x - mx) * (x - mx);
        syy += (y - my) * (y - my);
    }
    // Row 0 and column 0 cover the whole survey, matching the pairs collected above. The sums are
    // not divided by n because it cancels out between numerator and denominator.
    Cerca(t.Estadistico(0, 0, kEntradaCorrelacion + 256, 0), sxy / std::sqrt(sxx * syy), "correlation");

    p_.Ponderar(PESO);
    // A new object repeats the same request under the weight. Only the mean and the sum of the
    // weights are compared, being the weighted figures that the reference file holds.
    TTabulaEstCel ponderada;
    ponderada.MostrarProgreso = false;
    ASSERT_TRUE(ponderada.Calcular({p_.Entrada(EDAD)}, {p_.Entrada(SEXO)}, cel, -1, 0, false));
    for (int edad = 1; edad <= 4; ++edad) {
        const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(edad), "");
        const int columna = ponderada.PrimeraColumnaVarCol(0) + 4 + edad - 1;
        Cerca(ponderada.Estadistico(columna, 0, kEntradaMedia, 0), e.at(3), "weighted mean");
        Cerca(ponderada.Estadistico(columna, 0, kEntradaBase, 0), e.at(4), "sum of weights");
    }
}

// The basic table over the same survey: counts, column and row
// percentages over its valid rows, and the mean, deviation and count of a
// numeric row (weighted: the mean and the sum of weights).
TEST_F(CrosstabFixture, BasicTablesMatch) {
    TPropietats& o = p_.E().Opciones;
    // The basic table takes its base from the study's options. They are set before Calcular runs,
    // here to keep the special answers in the base.
    o.BCNcForaBas = o.BCGuioForaBas = o.BCNoDefForaBas = false;
    auto comparar = [&](int fila, int columna, const std::string& nombre, bool exactos) {
        TTabBas t;
        ASSERT_TRUE(t.Calcular({columna}, {{fila, {-1}}}, -1, 0, 0));
        for (int i = 0; i < t.NumCodigosVarFil(0); ++i) {
            const std::string codigo = std::to_string(i + 1);
            for (int j = 0; j < t.NumCodigosVarCol(0); ++j) {
                // Codes start at index 3 in both directions, so the first age by the first sex is
                // at 3, 3.
                const double v = t.Valor(0, 3 + j, 3 + i, 0);
                const std::string que = nombre + " row " + codigo + " column " + std::to_string(j + 1);
                if (exactos) EXPECT_EQ(v, Fila(nombre, "count", codigo).at(static_cast<std::size_t>(j))) << que;
                else Cerca(v, Fila(nombre, "count", codigo).at(static_cast<std::size_t>(j)), que);
                Cerca(CalcularPorcentaje(t.BasePorcentajes(0, 3 + j, 0), v),
                      Fila(nombre, "colpct", codigo).at(static_cast<std::size_t>(j)), "colpct " + que);
                // The base of a row is read with -1 as the banner variable and column 0, that is,
                // from the row's total over the whole table.
                Cerca(CalcularPorcentaje(t.Valor(-1, 0, 3 + i, 0), v),
                      Fila(nombre, "rowpct", codigo).at(static_cast<std::size_t>(j)), "rowpct " + que);
            }
        }
    };
    comparar(EDAD, SEXO, "EDAD_x_SEXO", true);
    // The reference for SATIS covers valid answers only, so its special answers have to leave the
    // base before this comparison. The lambda builds a new table at each call and thus sees the
    // change.
    o.BCNcForaBas = o.BCNoDefForaBas = true;
    comparar(SATIS, SEXO, "SATIS_x_SEXO_valid_only", true);
    // These options make the table work out the mean and the deviation of a numeric row.
    o.EstBasMit = o.EstBasDes = true;
    TTabBas medias;
    ASSERT_TRUE(medias.Calcular({EDAD}, {{INGRESOS, {-1}}}, -1, 0, 0));
    for (int j = 0; j < 4; ++j) {
        const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(j + 1), "");
        Cerca(medias.Media(0, 3 + j, 0), e.at(0), "mean");
        Cerca(medias.DesviacionTipica(0, 3 + j, 0), e.at(1), "sd");
        // Row -6 holds the base of the numeric row: the number of cases here, and the sum of the
        // weights once the study is weighted.
        EXPECT_EQ(medias.Valor(0, 3 + j, -6, 0), e.at(2));
    }
    p_.Ponderar(PESO);
    // Weighted counts are compared with the tolerance, as in the general tables.
    comparar(EDAD, SEXO, "EDAD_x_SEXO_weighted", false);
    comparar(REGION, EDAD, "REGION_x_EDAD_weighted", false);
    TTabBas ponderadas;
    ASSERT_TRUE(ponderadas.Calcular({EDAD}, {{INGRESOS, {-1}}}, -1, 0, 0));
    for (int j = 0; j < 4; ++j) {
        const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(j + 1), "");
        Cerca(ponderadas.Media(0, 3 + j, 0), e.at(3), "weighted mean");
        Cerca(ponderadas.Valor(0, 3 + j, -6, 0), e.at(4), "sum of weights");
    }
}

// The general table of row variables by the layers of a banner variable:
// mean, sample deviation and count; weighted, the mean and the sum of the
// weights. The weighted correlation of two variables is compared with the
// weighted Pearson r of two passes over the records, which is what
// cov.wt(..., cor = TRUE) gives; the fixture holds no correlation.
TEST_F(CrosstabFixture, GeneralTablesOfStatisticsAgreeWithTheReference) {
    // Builds a row for INGRESOS with the single base -1 and the statistics given. A caller that
    // needs another variable changes it in the returned copy.
    auto fila = [&](std::initializer_list<int> estadisticos) {
        TItemTabula i;
        i.Variable = INGRESOS;
        i.Bases.Anadir(-1);
        for (int c : estadisticos) i.Estadisticos.Anadir(c);
        return i;
    };
    // The weight is set in the second round only, after the plain figures have been compared.
    for (bool ponderada : {false, true}) {
        if (ponderada) p_.Ponderar(PESO);
        for (int k = 1; k <= 4; ++k) {
            TTabGenFil t;
            // One table covers one layer of the banner, so each age needs its own. Layers count
            // from 0 and the reference file from 1, hence k - 1.
            ASSERT_TRUE(t.Calcular({fila({kEstTablaMedia, kEstTablaDesviacion})}, EDAD, k - 1));
            const std::vector<double>& e = Fila("INGRESOS_by_EDAD", std::to_string(k), "");
            const std::string que = "age " + std::to_string(k);
            if (!ponderada) {
                Cerca(t.Estadistico(0, kEstTablaMedia, -1), e.at(0), "mean " + que);
                Cerca(t.Estadistico(0, kEstTablaDesviacion, -1), e.at(1), "sd " + que);
                EXPECT_EQ(t.ValidosVarFil(0), e.at(2)) << que;
            } else {
                Cerca(t.Estadistico(0, kEstTablaMedia, -1), e.at(3), "weighted mean " + que);
                // Under a weight, the total of the layer is the sum of its weights and not a
                // number of interviews.
                Cerca(t.Total, e.at(4), "sum of weights " + que);
            }
        }
    }
    TItemTabula peso = fila({kEstTablaCorrelacion});
    peso.Variable = PESO;
    TTabGenFil t;
    // With -1 as the banner variable the table has no layers and covers all records.
    ASSERT_TRUE(t.Calcular({fila({kEstTablaCorrelacion}), peso}, -1, 0));
    double sw = 0, sx = 0, sy = 0, cxy = 0, cxx = 0, cyy = 0;
    TEstudi& s = p_.E();
    // The first pass adds up the weights and the weighted values; the second uses the means from
    // those sums. In the first pass the means are zero and take no part in the sums.
    for (int pasada = 0; pasada < 2; ++pasada) {
        const double mx = pasada ? sx / sw : 0, my = pasada ? sy / sw : 0;
        for (int r = 0; r < s.NumRegistros(); ++r) {
            // PESO is both the weight and the second variable, so y equals w. The statistic is
            // still a weighted correlation like that of two unrelated variables.
            const double w = s.ValorNumerico(r, PESO), x = s.ValorNumerico(r, INGRESOS), y = w;
            if (pasada == 0) {
                sw += w;
                sx += w * x;
                sy += w * y;
            } else {
                cxy += w * (x - mx) * (y - my);
                cxx += w * (x - mx) * (x - mx);
                cyy += w * (y - my) * (y - my);
            }
        }
    }
    // The sum of the weights would divide all three terms alike, so it cancels out and is left
    // out.
    const double r = cxy / std::sqrt(cxx * cyy);
    Cerca(t.Estadistico(0, kEstTablaCorrelacion, 1), r, "weighted correlation");
    // The last argument is the other row of the pair. Asking from row 1 towards row 0 must give
    // the same r, as a correlation does not depend on the order of its variables.
    Cerca(t.Estadistico(1, kEstTablaCorrelacion, 0), r, "weighted correlation, other way");
}

}  // namespace
