// Univariate descriptives and counts: the figures against the reference
// survey and the accuracy sets, the quartile and mode rules, the texts of the
// descriptives column and of the frequency table, and the dialog's settings
// text, checks and windows per pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/Misc.h"
#include "model/StringUtils.h"
#include "model/TypeCodes.h"
#include "stats/AnalisisUnivariado.h"
#include "stats/CalculoUnivariado.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/ResultadoUnivariado.h"
#include "study/AbrirEstudio.h"
#include "tables/FormatoTabla.h"
#include "RutasPrueba.h"

namespace {

// Kind 1 gathers descriptives and any other kind gathers counts. Each pass replaces the result, so
// the last one is returned, with one entry per variable in the order given.
std::vector<TVariableUnivariada> Pasar(int tipo, const std::vector<int>& variables) {
    std::vector<TVariableUnivariada> r;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
        r = tipo == 1 ? AcumularDescriptivos(variables, p) : AcumularRecuentos(variables, p);
        return true;
    });
    return r;
}

// A result window of one variable filled as the dialog fills it.
TResultadoUnivariado* Ventana(int tipo, int variable, const std::string& nombre) {
    // The window comes back with one hold on it, taken by Retener, which the caller has to give
    // back. The tests hand it to VentanaPrueba for that.
    TResultadoUnivariado* ventana = nullptr;
    PasadasGruposCalculo().Recorrer([&](const PasadaGrupo& p) {
        const auto datos = tipo == 1 ? AcumularDescriptivos({variable}, p) : AcumularRecuentos({variable}, p);
        ventana = new TResultadoUnivariado(tipo, nombre, "etiqueta", p);
        ventana->Retener();
        ventana->MostrarDescriptivos(datos[0], nombre, 0);
        return true;
    });
    return ventana;
}

// The quartiles (two statistics decimals) and the modes of a value list
// whose weights make the base.
TCuartilesUnivariados Cuartiles(const ListaValores& lista, double base) {
    // Only the base and the list are filled in, which is what the quartile rules work from. The
    // base is passed apart from the list so that a test can give the unrounded total it added up
    // itself.
    TVariableUnivariada v;
    v.sumas.n = base;
    v.valores = lista;
    return CalcularDescriptivos(v, 2).cuartiles;
}
std::vector<double> Modas(const ListaValores& lista) {
    TVariableUnivariada v;
    // The base is added up from the list, so frequencies and total agree here by construction.
    for (const TValorFrecuencia& e : lista) v.sumas.n += e.frecuencia;
    v.valores = lista;
    return CalcularDescriptivos(v, 2).modas;
}

// The deleter gives back the hold instead of deleting the window, and it runs as well when a
// failed ASSERT leaves the test early.
struct Soltar {
    void operator()(TResultadoUnivariado* r) const { r->Soltar(); }
};
using VentanaPrueba = std::unique_ptr<TResultadoUnivariado, Soltar>;

// Expected texts are written with a point and turned to the decimal separator in use, so "2.50"
// becomes "2,50" where that is a comma. Every point in the text is replaced, so it does not suit
// texts with other points.
std::string Dec(std::string t) {
    for (char& c : t)
        if (c == '.') c = TMisc::SeparadorDecimal().front();
    return t;
}

// The tolerance is relative above 1 and absolute below it. With 1e-9, an expected 2000 allows 2e-6
// and an expected 0.01 allows 1e-9, so figures near zero are not held to an impossible precision.
void Cerca(double obtenido, double esperado, double relativa, const std::string& clave) {
    EXPECT_NEAR(obtenido, esperado, relativa * std::max(1.0, std::fabs(esperado))) << clave;
}

class UnivariadoEncuesta : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no fixture");
        encuesta_ = std::make_unique<EncuestaUnivariada>(p_);
    }
    // Each figure is looked up as prefix, variable and figure joined by points, as in
    // "desc.EDAD.mean". It works on the study as it stands, so the caller sets the weighting
    // before calling and picks the prefix that matches.
    void Comparar(const std::string& prefijo) {
        const std::vector<int> vars = {EncuestaUnivariada::EDAD, EncuestaUnivariada::INGRESOS, EncuestaUnivariada::PRE};
        // The names run parallel to the variables above; changing the order of one list alone
        // would compare a variable with another's figures.
        const std::vector<std::string> nombres = {"EDAD", "INGRESOS", "PRE"};
        const auto datos = Pasar(1, vars);
        for (std::size_t j = 0; j < vars.size(); ++j) {
            const std::string k = prefijo + "." + nombres[j] + ".";
            const auto E = [&](const char* c) { return encuesta_->Esperado(k + c); };
            const TDescriptivosUnivariados d = CalcularDescriptivos(datos[j], 2);
            // The interval, the kurtosis, the outer quartiles and the skewness are read under keys
            // ending in "_program", the rest under plain names.
            const std::pair<double, const char*> figuras[] = {
                {d.n, "n"}, {d.media, "mean"}, {d.varianza, "var_n1"}, {d.desviacion, "sd_n1"}, {d.error, "se"},
                {d.intervalo, "ci_program"}, {d.suma, "sum"}, {d.minimo, "min"}, {d.maximo, "max"},
                {d.rango, "range"}, {d.coefVariacion, "cv_pct"}, {d.curtosis, "kurtosis_program"}};
            for (const auto& [x, c] : figuras) Cerca(x, E(c), 1e-9, k + c);
            const TCuartilesUnivariados& q = d.cuartiles;
            Cerca(q.me, E("median"), 1e-9, k + "median");
            Cerca(q.q1, E("q1_program"), 1e-9, k + "q1");
            Cerca(q.q3, E("q3_program"), 1e-9, k + "q3");
            Cerca(q.asimetria, E("bowley_program"), 1e-9, k + "bowley");
            const std::vector<double>& modas = d.modas;
            // The count is asserted first because it decides which keys are read next. A failure
            // here leaves only this helper: the test that called it goes on.
            ASSERT_EQ(static_cast<double>(modas.size()), E("nmodes")) << k;
            for (std::size_t m = 0; m < modas.size(); ++m) {
                // A single mode is stored under "modes", several under "modes.1", "modes.2" and so
                // on.
                const double esperada = modas.size() == 1 ? E("modes") : E(("modes." + std::to_string(m + 1)).c_str());
                Cerca(modas[m], esperada, 1e-12, k + "modes");
            }
        }
    }

    // The survey is built on this study, so the study is declared first and is destroyed last.
    EstudioPrueba p_;
    std::unique_ptr<EncuestaUnivariada> encuesta_;
};

TEST_F(UnivariadoEncuesta, DescriptivesMatchTheReferenceUnweightedAndWeighted) {
    // The unweighted comparison has to come first, since Ponderar changes the study both
    // comparisons share.
    Comparar("desc");
    p_.Ponderar(EncuestaUnivariada::PESO);
    Comparar("descw");
}

TEST_F(UnivariadoEncuesta, WeightedCountsOfAnOrdinalVariableMatchTheReference) {
    p_.Ponderar(EncuestaUnivariada::PESO);
    const VentanaPrueba v(Ventana(2, EncuestaUnivariada::SATIS, "SATIS"));
    const RejillaTexto& g = v->Recuento();
    // One heading row and a row for each of the five codes, so row f holds code f.
    ASSERT_EQ(g.Filas(), 6);
    for (int f = 1; f <= 5; ++f) {
        const std::string n = std::to_string(f);
        EXPECT_EQ(g.Celda(kColValor, f), n);
        // A weighted count need not be whole, but the table shows it with no decimals, so the
        // expected figure goes through the same format before the texts are compared.
        EXPECT_EQ(g.Celda(kColFrecuencia, f), FormatearReal(0, true, encuesta_->Esperado("freqw.SATIS.count." + n)));
        EXPECT_EQ(g.Celda(kColPorcentaje, f),
                  FormatearReal(EstudioActual().Opciones.DecPer, true, encuesta_->Esperado("freqw.SATIS.pct." + n)) + "%");
    }
    // The cumulative column has to end at exactly 100 in the last row, with the study's own
    // percentage decimals.
    EXPECT_EQ(g.Celda(kColAcumulado, 5), FormatearReal(EstudioActual().Opciones.DecPer, true, 100.0) + "%");
}

TEST(UnivariadoPrecision, LargeMeansWithSmallSpreadKeepTenDigits) {
    const std::string carpeta = RutaFixtures() + "/accuracy/";
    if (!std::ifstream(carpeta + "expected.tsv")) OMITIR_SIN_FIXTURE("no fixture");
    std::map<std::string, double> esperado;
    std::ifstream e(carpeta + "expected.tsv");
    // The file is read in pairs of key and text. The text is converted by strtod, so a field that
    // is not a number gives 0 and does not end the loop.
    for (std::string clave, valor; e >> clave >> valor;) esperado[clave] = std::strtod(valor.c_str(), nullptr);
    for (const char* set : {"numacc1", "numacc2", "numacc3", "numacc4", "bigmean"}) {
        std::ifstream f(carpeta + set + ".txt");
        std::vector<double> valores;
        for (double x; f >> x;) valores.push_back(x);
        TVariableUnivariada v;
        // No study is involved: each value weighs 1 and the base is set by hand to the number of
        // values, which is what the moments divide by.
        v.valores = ListaDeValores(valores, std::vector<double>(valores.size(), 1.0));
        v.sumas.n = static_cast<double>(valores.size());
        const TDescriptivosUnivariados d = CalcularDescriptivos(v, 2);
        const std::string k = std::string(set) + ".double.";
        // The tolerance scales with the expected figure, so the deviation is held to ten digits of
        // its own small size and not to those of the large mean beside it.
        EXPECT_NEAR(d.media, esperado[k + "mean"], 1e-10 * esperado[k + "mean"]) << set;
        EXPECT_NEAR(d.desviacion, esperado[k + "sd_n1"], 1e-10 * esperado[k + "sd_n1"]) << set;
    }
}

// More distinct values than the hash holds: the list sorted by radix is the
// one std::sort gives (negatives, tiny and huge magnitudes, repeats, -0 as 0).
TEST(UnivariadoLista, ManyDistinctValuesListInTheOrderOfASort) {
    // The seed is fixed, so a failing position can be found again on the next run.
    std::mt19937 azar(7);
    std::normal_distribution<double> normal(0.0, 1.0);
    std::vector<double> valores;
    // The exponent runs from -6 to 6, mixing thirteen magnitudes with both signs.
    for (int i = 0; i < 20000; ++i) valores.push_back(normal(azar) * std::pow(10.0, i % 13 - 6));
    // The whole numbers from -3 to 3 repeat 71 or 72 times each, so the list has runs to merge
    // among thousands of single values.
    for (int i = 0; i < 500; ++i) valores.push_back(static_cast<double>(i % 7) - 3.0);
    // Both zeros, two very large magnitudes and the smallest doubles above and below 0 are the
    // values most easily misplaced by a sort that works on bit patterns.
    valores.insert(valores.end(), {-0.0, 0.0, -1e300, 1e300, 4.9e-324, -4.9e-324});
    std::vector<double> ordenados = valores;
    // The copy turns -0 into 0 before sorting. Otherwise the first zero of the run, of either
    // sign, would be the one entered in the expected list.
    for (double& x : ordenados) x = x == 0.0 ? 0.0 : x;
    std::sort(ordenados.begin(), ordenados.end());
    ListaValores esperada;
    // Each run of equal values becomes one entry whose frequency is its length. For 0 that is 71
    // from the repeats plus the -0.0 and the 0.0 added last.
    for (std::size_t i = 0; i < ordenados.size();) {
        std::size_t j = i;
        while (j < ordenados.size() && ordenados[j] == ordenados[i]) ++j;
        esperada.push_back({ordenados[i], static_cast<double>(j - i)});
        i = j;
    }
    const ListaValores lista = ListaDeValores(valores, std::vector<double>(valores.size(), 1.0));
    ASSERT_EQ(lista.size(), esperada.size());
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // Bits are compared so that a zero listed as -0 fails.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(lista[i].valor), std::bit_cast<std::uint64_t>(esperada[i].valor)) << i;
        EXPECT_EQ(lista[i].frecuencia, esperada[i].frecuencia) << i;
    }
}

// The quartiles are expected as texts, which also shows the kind of result: an averaged one
// carries two decimals, as in 2.50, and a value taken from the list is written plainly, as in 2.
struct CasoCuartiles {
    std::vector<double> valores;
    std::string q1, mediana, q3;
};

TEST(UnivariadoCuartiles, TheAsymmetricRuleAveragesNeighboursOnlyWhereItSays) {
    EstudioPrueba p;
    // With 1 to 5 the first mark is 1.25. The value 2 starts at 1, within 0.5 of it, and is
    // averaged to 1.50; the third mark is 3.75, the value 4 starts at 3, too far below, and stands
    // alone. With seven values it is the other way round: 2 stands alone and the third quartile is
    // 5.50. With four values the total is even, so only the median averages.
    const std::vector<CasoCuartiles> casos = {
        {{1, 2, 3, 4}, "1", Dec("2.50"), "4"},
        {{1, 2, 3, 4, 5}, Dec("1.50"), "3", "4"},
        {{1, 2, 3, 4, 5, 6, 7}, "2", "4", Dec("5.50")},
        {{1, 2, 2, 3}, "1", "2", "3"},
        {{5, 5, 5}, "5", "5", "5"},
    };
    for (const CasoCuartiles& c : casos) {
        const ListaValores lista = ListaDeValores(c.valores, std::vector<double>(c.valores.size(), 1.0));
        const TCuartilesUnivariados q = Cuartiles(lista, static_cast<double>(c.valores.size()));
        EXPECT_EQ(q.primero, c.q1) << c.valores.size();
        EXPECT_EQ(q.mediana, c.mediana) << c.valores.size();
        EXPECT_EQ(q.tercero, c.q3) << c.valores.size();
    }
    // The three fives merge into one entry of weight 3, so all three quartiles fall on it.
    const ListaValores cinco = ListaDeValores({5, 5, 5}, {1, 1, 1});
    EXPECT_FALSE(EsValorValido(Cuartiles(cinco, 3).asimetria)) << "Q3 = Q1: no skewness";
    // Q1 = 1, Me = 2.5 and Q3 = 4 give (4 + 1 - 5) / 3 = 0: a true zero, unlike the case above,
    // which has no figure.
    EXPECT_DOUBLE_EQ(Cuartiles(ListaDeValores({1, 2, 3, 4}, {1, 1, 1, 1}), 4).asimetria, 0.0);
}

// Each test walks the weights unrounded against the unrounded total: with
// weights that are not whole every quartile passes exactly one row.
TEST(UnivariadoCuartiles, FractionalWeightsMarkEachQuartileOnExactlyOneRow) {
    EstudioPrueba p;
    struct Caso {
        std::vector<double> valores, pesos;
        std::string q1, mediana, q3;
    };
    // With three weights of 0.4 the base is 1.2 and the marks 0.3, 0.6 and 0.9 fall in the rows
    // that end at 0.4, 0.8 and 1.2. With two of 0.75 the first row ends exactly on the median
    // mark, so 1 and 2 are averaged. A heavy row can take all three marks, as 10 does with 2.3 out
    // of 2.6.
    const std::vector<Caso> casos = {
        {{1, 2, 3}, {0.4, 0.4, 0.4}, "1", "2", "3"},
        {{1, 2, 3, 4}, {1.5, 0.5, 0.5, 1.5}, "1", Dec("2.50"), "4"},
        {{1, 2, 3}, {0.6, 0.6, 2.9}, "2", "3", "3"},
        {{10, 20, 30, 40}, {2.3, 0.1, 0.1, 0.1}, "10", "10", "10"},
        {{1, 2, 3, 4, 5}, {0.2, 0.2, 0.2, 0.2, 3.3}, "5", "5", "5"},
        {{1, 2}, {0.75, 0.75}, "1", Dec("1.50"), "2"},
        {{1, 2, 3, 4, 5}, {1, 2, 1, 2, 1}, "2", "3", "4"},  // whole weights: as 1, 2, 2, 3, 4, 4, 5
    };
    for (const Caso& c : casos) {
        // The base is added in the order of the values, which is ascending in every case, and is
        // not rounded. A rounded base would move the marks: 1.2 taken as 1 would put the third one
        // at 0.75, in the second row.
        double base = 0;
        for (const double w : c.pesos) base += w;
        const ListaValores lista = ListaDeValores(c.valores, c.pesos);
        const TCuartilesUnivariados q = Cuartiles(lista, base);
        EXPECT_EQ(q.primero, c.q1) << c.valores.size() << " " << base;
        EXPECT_EQ(q.mediana, c.mediana) << c.valores.size() << " " << base;
        EXPECT_EQ(q.tercero, c.q3) << c.valores.size() << " " << base;
        // A row's text can hold several marks, so each is searched for inside it. Counting rows
        // catches both a mark that falls on none and one that falls on two.
        for (const char* marca : {"1er cuartil", "Mediana", "3er cuartil"}) {
            int filas = 0;
            for (std::size_t i = 0; i < lista.size(); ++i) filas += q.Marcas(i).find(marca) != std::string::npos;
            EXPECT_EQ(filas, 1) << marca << " in case of base " << base;
        }
        // The same list with its values written as texts goes through the quartiles of the counts,
        // which have to mark the same rows.
        ListaClaves comoClaves;
        for (const TValorFrecuencia& e : lista) comoClaves.push_back({TextoGeneral(e.valor), e.frecuencia});
        const TCuartilesUnivariados claves = CalcularCuartiles(comoClaves, true, base);
        for (std::size_t i = 0; i < lista.size(); ++i)
            EXPECT_EQ(claves.Marcas(i), q.Marcas(i)) << "kind 2 marks its rows by the same rule";
    }
}

TEST(UnivariadoCuartiles, TheDemoIncomeWeightedByItsWeightHasItsWeightedQuartiles) {
    EstudioPrueba p;
    ASSERT_TRUE(AbrirFichero(p.E(), RutaDatosFuente() + "/demo.kcx", true, false));
    // The file is loaded afresh, so the selected records are counted before anything is calculated
    // from them.
    p.E().RecontarSeleccionados();
    const int ingresos = p.E().IndiceVariable("INGRESOS");
    // The index is checked here because it goes straight into the pass as the variable to read.
    ASSERT_GE(ingresos, 0);
    p.Ponderar(p.E().IndiceVariable("PESO"));
    const TVariableUnivariada v = Pasar(1, {ingresos})[0];
    const TCuartilesUnivariados q = CalcularDescriptivos(v, 2).cuartiles;
    // Walked in exact fractions over the demo's 1,816 valid incomes.
    EXPECT_EQ(q.q1, 1473);
    EXPECT_EQ(q.me, 2065);
    EXPECT_EQ(q.q3, 2799);
}

TEST(UnivariadoModas, EveryValueAModeMeansNoneAndTiesGiveTheirList) {
    EXPECT_TRUE(Modas(ListaDeValores({5, 5, 5}, {1, 1, 1})).empty());
    // Both values weigh 1, the top frequency, so every value would be a mode and none is given.
    // The line above reaches the same result with a single distinct value.
    EXPECT_TRUE(Modas(ListaDeValores({1, 2}, {1, 1})).empty());
    EXPECT_EQ(Modas(ListaDeValores({1, 1, 2, 2, 3}, {1, 1, 1, 1, 1})), (std::vector<double>{1, 2}));
    // Weights decide, not repetitions: 3 appears twice but adds up to 2, while 1 appears once with
    // 5.
    EXPECT_EQ(Modas(ListaDeValores({3, 1, 3}, {1, 5, 1})), (std::vector<double>{1}));
}

TEST(UnivariadoListas, ValuesMergeExactlyAndKeysCutToTwentyCharactersInTheirOrder) {
    // The two zeros merge to 2 + 0.5 = 2.5. The 3 weighs 1 - 1 = 0 and stays in the list all the
    // same, which leaves three entries: 0, 1.5 and 3.
    const ListaValores v = ListaDeValores({3, -0.0, 0.0, 3, 1.5}, {1, 2, 0.5, -1, 1});
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[0].valor, 0.0);
    EXPECT_EQ(v[0].frecuencia, 2.5);
    EXPECT_EQ(v[2].frecuencia, 0.0) << "a negative weight is kept";

    std::vector<double> muchos, pesos;
    for (int i = 0; i < 5000; ++i) {
        // 7919 shares no factor with 5000, so the remainders visit every number from 0 to 4999
        // once, out of order: 5000 distinct values, from -2500.5 to 2498.5.
        muchos.push_back((i * 7919) % 5000 - 2500.5);
        pesos.push_back(i % 2 ? 1.0 : 0.5);
    }
    // This repeats the lowest value, which the loop gave at i = 0 with weight 0.5. The two have to
    // merge into 2.5 even though they lie at opposite ends of the input.
    muchos.push_back(-2500.5);
    pesos.push_back(2.0);
    const ListaValores ordenada = ListaDeValores(muchos, pesos);
    ASSERT_EQ(ordenada.size(), 5000u) << "more distinct values than the hash takes: the sorted path";
    EXPECT_EQ(ordenada.front().valor, -2500.5);
    EXPECT_EQ(ordenada.front().frecuencia, 2.5);
    EXPECT_TRUE(std::is_sorted(ordenada.begin(), ordenada.end(),
                               [](const auto& a, const auto& b) { return a.valor < b.valor; }));

    EstudioPrueba p;
    TAcumuladorClaves texto;
    // The first two answers differ only after their twentieth character, so once cut they are one
    // key of weight 2. The twentieth character is the space after "larga", and it is kept.
    texto.Anadir("Respuesta muy larga número uno", 1);
    texto.Anadir("Respuesta muy larga número dos", 1);
    texto.Anadir("Abc", 2);
    const ListaClaves t = texto.Ordenar(false);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].clave, "Abc");
    EXPECT_EQ(t[1].clave, "Respuesta muy larga ");
    EXPECT_EQ(t[1].frecuencia, 2.0);

    TAcumuladorClaves numeros;
    // As numbers 9 comes before 10, which a text order would reverse. "1.0" and "1" are equal as
    // numbers but remain two keys.
    for (const std::string& k : {std::string("10"), std::string("9"), Dec("1.0"), std::string("1"), std::string("2")})
        numeros.Anadir(k, 1);
    std::vector<std::string> orden;
    for (const auto& e : numeros.Ordenar(true)) orden.push_back(e.clave);
    EXPECT_EQ(orden, (std::vector<std::string>{Dec("1.0"), "1", "2", "9", "10"})) << "equal numbers: the older first";
}

class UnivariadoVentana : public ::testing::Test {
protected:
    // The name takes the number of variables so far, so each call makes a distinct one and the
    // first is X0 in an empty study. An empty text stands for a blank value.
    int Numerica(const std::vector<std::string>& valores) {
        const int v = p_.Variable("X" + std::to_string(p_.E().NumVariables()), 3);
        p_.Valores(v, valores);
        return v;
    }
    EstudioPrueba p_;
};

TEST_F(UnivariadoVentana, TheDescriptivesColumnShowsTheSeventeenRowsWithTheirFormats) {
    // The decimals are set before the window is filled, since the expected texts depend on them.
    p_.E().Opciones.DecEst = 2;
    p_.E().Opciones.DecPer = 1;
    const int x = Numerica({"1", "1", "2", "2", "3"});
    const VentanaPrueba v(Ventana(1, x, "X0"));
    const RejillaTexto& g = v->Descriptivos();
    ASSERT_EQ(g.Columnas(), 2);
    ASSERT_EQ(g.Filas(), kFilasDescriptivos);
    EXPECT_EQ(g.Celda(1, 0), "X0");
    EXPECT_EQ(g.Celda(0, kFilaBase), "Base casos");
    EXPECT_EQ(g.Celda(0, kFilaCurtosis), "Coef. aplanamiento");
    // The mean is 9/5 = 1.8 and the squared deviations add up to 2.8, so the variance is 2.8/4 =
    // 0.70. The error is 0.84/√5 = 0.37, but the interval is 1.96 × 0.84/√4 = 0.82, as five
    // records are few. Quartiles 1, 2 and 2 give a skewness of (2 + 1 - 4) / 1 = -1.
    const std::vector<std::pair<int, std::string>> esperadas = {
        {kFilaBase, Dec("5.00")},          {kFilaMedia, Dec("1.80")},      {kFilaError, Dec("0.37")},
        {kFilaIntervalo, "±" + Dec("0.82")}, {kFilaMediana, "2"},          {kFilaPrimerCuartil, "1"},
        {kFilaTercerCuartil, "2"}, {kFilaModa, "Varias"},          {kFilaSuma, Dec("9.00")},
        {kFilaMaximo, Dec("3.00")},        {kFilaMinimo, Dec("1.00")},     {kFilaRango, Dec("2.00")},
        {kFilaDesviacion, Dec("0.84")},    {kFilaVarianza, Dec("0.70")},   {kFilaCoefVariacion, Dec("46.5") + "%"},
        {kFilaAsimetria, "-" + Dec("1.00")}, {kFilaCurtosis, "-" + Dec("1.82")}};
    for (const auto& [fila, texto] : esperadas) EXPECT_EQ(g.Celda(1, fila), texto) << g.Celda(0, fila);
    // The cell says only that there are several modes; the modes themselves, 1 and 2, come from
    // TextoCelda joined by the list separator.
    EXPECT_EQ(v->TextoCelda(1, kFilaModa), "1" + TMisc::SeparadorLista() + "2");
    EXPECT_EQ(v->VariableBotonModa(), 0);
}

TEST_F(UnivariadoVentana, OneValidValueShowsTheMeanAndLeavesTheSpreadEmpty) {
    // The blanks leave a base of 1, so n - 1 is 0 and every figure that rests on the variance has
    // to be an empty cell, not a zero.
    const int x = Numerica({"7", "", ""});
    const VentanaPrueba v(Ventana(1, x, "X0"));
    const RejillaTexto& g = v->Descriptivos();
    EXPECT_FALSE(g.Celda(1, kFilaMedia).empty());
    for (int fila : {kFilaError, kFilaIntervalo, kFilaDesviacion, kFilaVarianza, kFilaCoefVariacion, kFilaCurtosis})
        EXPECT_EQ(g.Celda(1, fila), "") << g.Celda(0, fila);
}

TEST_F(UnivariadoVentana, TheIntervalDividesByRootNFromThirtyOneRecordsOn) {
    // These are the two sides of the limit: 30 records divide by √29 and 31 divide by √31.
    for (const int n : {30, 31}) {
        std::vector<std::string> valores;
        // Zeros and ones alternate, so the deviation is not zero and the interval can tell the two
        // divisors apart.
        for (int i = 0; i < n; ++i) valores.push_back(std::to_string(i % 2));
        const int x = Numerica(valores);
        const TVariableUnivariada d = Pasar(1, {x})[0];
        const TDescriptivosUnivariados s = CalcularDescriptivos(d, 2);
        EXPECT_DOUBLE_EQ(s.intervalo, 1.96 * s.desviacion / std::sqrt(n > 30 ? n : n - 1.0)) << n;
    }
}

TEST_F(UnivariadoVentana, AWeightOfTwoCountsAsTwoRecordsKurtosisIncluded) {
    const int x = Numerica({"1", "4", "4", "6", "9"});
    const int w = p_.Variable("W", 3);
    p_.Valores(w, {"1", "2", "0", "1", "1"});
    // This has to be worked out before the values are rewritten and the weight is set, because
    // both runs use the same variable.
    const TDescriptivosUnivariados dobles = CalcularDescriptivos(Pasar(1, {x})[0], 2);
    // The repeated 4 gives way to a 7 that weighs 0, and the remaining 4 weighs 2. The weights add
    // up to 1 + 2 + 0 + 1 + 1 = 5, so the figures should be those of 1, 4, 4, 6, 9. The list,
    // however, has five entries where the plain run had four.
    p_.Valores(x, {"1", "4", "7", "6", "9"});
    p_.Ponderar(w);
    const TVariableUnivariada pesada = Pasar(1, {x})[0];
    const TDescriptivosUnivariados d = CalcularDescriptivos(pesada, 2);
    EXPECT_DOUBLE_EQ(d.n, 5.0);
    EXPECT_DOUBLE_EQ(d.media, dobles.media);
    EXPECT_DOUBLE_EQ(d.varianza, dobles.varianza);
    EXPECT_NEAR(d.curtosis, dobles.curtosis, 1e-12);
    EXPECT_EQ(pesada.valores.size(), 5u) << "a weight of 0 keeps its value in the list";
}

TEST_F(UnivariadoVentana, MultipleAnswersCountedTwiceEmptyTheCumulativeColumn) {
    const int m = p_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(3));
    // Three records give six answers, each code being chosen twice. Adding up their shares would
    // pass 100 %, so no row, not even the heading, shows a cumulative figure.
    p_.Valores(m, {"1;2", "2;3", "1;3"});
    const VentanaPrueba v(Ventana(2, m, "M"));
    const RejillaTexto& g = v->Recuento();
    ASSERT_EQ(g.Filas(), 4);
    for (int f = 0; f < g.Filas(); ++f) EXPECT_EQ(g.Celda(kColAcumulado, f), "") << f;
    EXPECT_EQ(g.Celda(kColFrecuencia, 1), "2");
}

TEST_F(UnivariadoVentana, MultipleAnswersAreCountedByTheirCodes) {
    struct Caso {
        EstudioPrueba::Codigos codigos;
        std::vector<std::string> valores, claves, frecuencias;
    };
    // In the second case the codes are not consecutive and one record gives them out of order. The
    // rows still follow 5, 10, 20, an order that sorting as text would not give, and 10 is counted
    // in all three records.
    const std::vector<Caso> casos = {
        {EstudioPrueba::CodigosDel1Al(3), {"1;2", "2;3", "3"}, {"1", "2", "3"}, {"1", "2", "2"}},
        {{{"Cinco", "5"}, {"Diez", "10"}, {"Veinte", "20"}}, {"5;10", "20;10", "5;20;10"}, {"5", "10", "20"},
         {"2", "3", "2"}},
    };
    for (const Caso& c : casos) {
        const int m = p_.Variable("M" + std::to_string(p_.E().NumVariables()), 2, c.codigos);
        p_.Valores(m, c.valores);
        const VentanaPrueba v(Ventana(2, m, "M"));
        const RejillaTexto& g = v->Recuento();
        // The extra row is the heading, so key i is found in row i + 1 below.
        ASSERT_EQ(g.Filas(), static_cast<int>(c.claves.size()) + 1);
        for (std::size_t i = 0; i < c.claves.size(); ++i) {
            EXPECT_EQ(g.Celda(kColValor, static_cast<int>(i) + 1), c.claves[i]);
            EXPECT_EQ(g.Celda(kColFrecuencia, static_cast<int>(i) + 1), c.frecuencias[i]) << c.claves[i];
        }
    }
}

TEST_F(UnivariadoVentana, CountsOrderBothWaysWithTheQuartileMarksCountedFromTheTop) {
    const int c = p_.Variable("C", 1, EstudioPrueba::CodigosDel1Al(4));
    // The frequencies are 1, 2, 1 and 4 out of 8, with marks at 2, 4 and 6. The code 2 covers 1 to
    // 3 and takes the first quartile. The code 3 ends exactly at 4, so the median passes on to the
    // code 4, which also holds the third.
    p_.Valores(c, {"1", "2", "2", "3", "4", "4", "4", "4"});
    const VentanaPrueba v(Ventana(2, c, "C"));
    EXPECT_EQ(v->Recuento().Celda(kColCuartiles, 1), "");
    EXPECT_EQ(v->Recuento().Celda(kColCuartiles, 2), "1er cuartil");
    EXPECT_EQ(v->Recuento().Celda(kColCuartiles, 4), "Mediana,3er cuartil");
    // With the order reversed the weight is added up again from the top: 4 covers 0 to 4, 3 covers
    // 4 to 5 and 2 covers 5 to 7. The marks therefore land on rows 1, 2 and 3 and do not travel
    // with their old codes.
    v->btnOrdenClick();
    const RejillaTexto& g = v->Recuento();
    EXPECT_EQ(g.Celda(kColValor, 1), "4");
    EXPECT_EQ(g.Celda(kColCuartiles, 1), "1er cuartil");
    EXPECT_EQ(g.Celda(kColCuartiles, 2), "Mediana");
    EXPECT_EQ(g.Celda(kColCuartiles, 3), "3er cuartil");
    EXPECT_EQ(g.Celda(kColValor, 4), "1");
    // The chart's rows have to follow the same order as the table.
    EXPECT_EQ(v->FilasGrafico().front().valor, "4");
}

TEST_F(UnivariadoVentana, TransposingTwiceGivesTheFirstLayoutAndTheModeCellFollows) {
    const int x = Numerica({"1", "1", "2", "2", "3"});
    const VentanaPrueba v(Ventana(1, x, "X0"));
    // This is a copy on purpose: a reference would follow the window's grid through both
    // transpositions and the comparison would prove nothing.
    const RejillaTexto antes = v->Descriptivos();
    v->Trasponer();
    // Celda takes the column first and then the row, so once transposed the constant of the mode's
    // row serves as its column.
    EXPECT_EQ(v->Descriptivos().Celda(kFilaModa, 0), "Moda");
    EXPECT_EQ(v->VariableDeCeldaModa(kFilaModa, 1), 0);
    v->Trasponer();
    for (int f = 0; f < antes.Filas(); ++f)
        for (int c = 0; c < antes.Columnas(); ++c) EXPECT_EQ(v->Descriptivos().Celda(c, f), antes.Celda(c, f));
}

class UnivariadoDialogo : public ::testing::Test {
protected:
    void SetUp() override {
        sexo_ = p_.Variable("SEXO", 1, {{"Hombre", "1"}, {"Mujer", "2"}});
        edad_ = p_.Variable("EDAD", 3);
        ingresos_ = p_.Variable("INGRESOS", 3);
        // The three men have ages and the only woman has none, which leaves EDAD empty in her
        // group. One income is blank as well.
        p_.Registros({{"1", "20", "100"}, {"1", "30", "200"}, {"1", "40", ""}, {"2", "", "300"}});
    }
    // The pointers lead into the shell's own record of windows, so the tests ask for the list
    // again after each Aceptar and do not keep an old one.
    std::vector<const VentanaGrabada*> Ventanas() {
        std::vector<const VentanaGrabada*> r;
        for (const VentanaGrabada& v : p_.Shell().Ventanas())
            if (v.clase == kClaseResultadoUnivariado) r.push_back(&v);
        return r;
    }
    // The cast would give null for a result of another class. Ventanas has already filtered by
    // class, so its entries are the ones to pass here.
    const TResultadoUnivariado& Resultado(const VentanaGrabada* v) const {
        return *dynamic_cast<const TResultadoUnivariado*>(v->resultado);
    }
    std::string UltimoAviso() { return p_.Shell().Avisos().empty() ? "" : p_.Shell().Avisos().back().texto; }

    EstudioPrueba p_;
    int sexo_ = 0, edad_ = 0, ingresos_ = 0;
};

TEST_F(UnivariadoDialogo, TheSettingsTextRoundTripsAndReadsNamesInAnyCase) {
    TAnalisisUnivariado a(1);
    a.Variables = {ingresos_, edad_};
    // The variables are written in the order of the list, not in that of the study.
    EXPECT_EQ(a.Texto(), "Análisis univariable de descriptivos\n\nVAR=INGRESOS\nVAR=EDAD\n\nFIN\n");
    TAnalisisUnivariado b(1);
    LectorParametros l;
    // The text mixes cases, puts spaces around the equals sign and names a variable that does not
    // exist. Reading still succeeds: names it cannot use are left out and do not make the file
    // fail.
    l.AbrirTexto("Análisis univariable de descriptivos\n\nvar=edad\nVAR = NADA\nVAR=SEXO\n\nFIN\n", "f.txt");
    ASSERT_TRUE(b.Leer(l));
    EXPECT_EQ(b.Variables, (std::vector<int>{edad_})) << "a categorical variable is no candidate of kind 1";
    TAnalisisUnivariado c(1);
    LectorParametros otro;
    // The text of kind 2 is given to a dialog of kind 1, which has to refuse it and name in its
    // warning the file the reader was opened with.
    otro.AbrirTexto(TAnalisisUnivariado(2).Texto(), "r.txt");
    EXPECT_FALSE(c.Leer(otro));
    EXPECT_EQ(UltimoAviso(), "El archivo r.txt no contiene información de análisis univariable");
}

TEST_F(UnivariadoDialogo, TheListTakesAtMostTwoHundredFiftySixVariables) {
    TAnalisisUnivariado a(2);
    // The numbers stand for no variable of the study; only how many there are matters. 200 + 57 =
    // 257 is refused and 200 + 56 = 256 still fits.
    for (int i = 0; i < 200; ++i) a.Variables.push_back(1000 + i);
    EXPECT_FALSE(a.Caben(57));
    EXPECT_EQ(UltimoAviso(), kTextoMaximoUnivariado);
    EXPECT_TRUE(a.Caben(56));
}

TEST_F(UnivariadoDialogo, AnEmptyListOrFewerThanTwoActiveRecordsIsRefused) {
    TAnalisisUnivariado a(1);
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(UltimoAviso(), "Debe introducir variables a analizar");
    a.Variables = {edad_};
    // The selection leaves the single woman's record active, one short of the two required.
    p_.Seleccionar("SEXO=2");
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(UltimoAviso(), "Deben haber al menos dos registros activos para calcular el descriptivo");
    EXPECT_TRUE(Ventanas().empty());
}

TEST_F(UnivariadoDialogo, DescriptivesOpenOneWindowPerPassAndCountsOnePerVariable) {
    TAnalisisUnivariado d(1);
    d.Variables = {edad_, ingresos_};
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(Ventanas().size(), 1u);
    EXPECT_EQ(Ventanas()[0]->titulo, "Descriptivos de EDAD - INGRESOS");
    // One column for the row labels and one for each variable.
    EXPECT_EQ(Resultado(Ventanas()[0]).Descriptivos().Columnas(), 3);
    TAnalisisUnivariado r(2);
    r.Variables = {sexo_, edad_, ingresos_};
    ASSERT_TRUE(r.Aceptar());
    // The descriptives window from before is still recorded, so the three windows of counts come
    // after it, from position 1 on.
    ASSERT_EQ(Ventanas().size(), 4u);
    EXPECT_EQ(Ventanas()[1]->titulo, "Recuentos de SEXO");
    EXPECT_EQ(Ventanas()[3]->titulo, "Recuentos de INGRESOS");
}

TEST_F(UnivariadoDialogo, PerCodePassesSkipEmptyVariablesAndNameTheCode) {
    // Both steps are needed for a pass per code: the variable is marked as a calculation group and
    // the use of groups is switched on.
    p_.V(sexo_).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    TAnalisisUnivariado d(1);
    d.Variables = {edad_, ingresos_};
    ASSERT_TRUE(d.Aceptar());
    ASSERT_EQ(Ventanas().size(), 2u);
    EXPECT_EQ(Ventanas()[0]->titulo, "[SEXO=Hombre] Descriptivos de EDAD - INGRESOS");
    // The title names both variables even though EDAD has no value for this code.
    EXPECT_EQ(Ventanas()[1]->titulo, "[SEXO=Mujer] Descriptivos de EDAD - INGRESOS");
    const RejillaTexto& mujer = Resultado(Ventanas()[1]).Descriptivos();
    EXPECT_EQ(mujer.Celda(1, 0), "") << "EDAD has no values there: the window is made at INGRESOS";
    // INGRESOS keeps the second column, its place in the list, and does not move into the one EDAD
    // leaves empty.
    EXPECT_EQ(mujer.Celda(2, 0), "INGRESOS");
}

}  // namespace
