// The correlation engine on small studies: the cases needed for a result,
// pairwise deletion, fractional weights, the grids and the block as they are
// written, the largest-correlations list with its ties and its limit, the
// rank kinds with integer weights against the expanded records, record
// order, the significance rule and the titles of the calculation groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "../support/EstudioPrueba.h"
#include "stats/CoInfo.h"
#include "stats/CorrelacionesProducto.h"
#include "stats/PasadasGruposCalculo.h"
#include "stats/SalidaEstadisticos.h"

namespace {

// Each test builds a small study with Estudio, runs the engine on it with Calcular, then reads the
// engine's grids or the lines recorded in salida_. One test can do this several times, since both
// helpers replace what the previous call left.
class CoInfo : public ::testing::Test {
protected:
    // Numeric variables named by the columns, one record a row (NAN a blank).
    void Estudio(const std::vector<std::string>& nombres, const std::vector<std::vector<double>>& filas) {
        // The engine goes first because it was calculated on the study about to be destroyed. The
        // old study is reset explicitly too: the assignment alone would build the new one while
        // the old still existed.
        info_.reset();
        p_.reset();
        p_ = std::make_unique<EstudioPrueba>();
        for (const std::string& n : nombres) p_->Variable(n, 3);
        for (const auto& fila : filas) {
            const int r = p_->E().AnadirRegistro(true);
            for (std::size_t v = 0; v < fila.size(); ++v)
                if (!std::isnan(fila[v])) p_->E().EscribirValorNumerico(r, static_cast<int>(v), fila[v]);
        }
        // The count of selected records is renewed once all records are in, before any calculation
        // uses the study.
        p_->E().RecontarSeleccionados();
    }
    // The reference returned is to info_, so it holds only until the next Calcular or Estudio.
    TFormCoInfo& Calcular(int tipo, std::vector<std::string> items, bool unilateral = true) {
        info_ = std::make_unique<TFormCoInfo>(std::move(items), tipo, unilateral, pasada_);
        info_->Calcular(salida_);
        return *info_;
    }
    std::vector<std::string> Fila(const RejillaTexto& g, int f) const {
        std::vector<std::string> r;
        for (int c = 0; c < g.Columnas(); ++c) r.push_back(g.Celda(c, f));
        return r;
    }

    // info_ is declared last and therefore destroyed first, while the study is still there.
    std::unique_ptr<EstudioPrueba> p_;
    PasadaGrupo pasada_;
    SalidaGrabada salida_;
    std::unique_ptr<TFormCoInfo> info_;
};

// Marks a blank in the rows given to Estudio, which leaves that value unwritten.
const double kNada = NAN;

// A shown number, its decimal comma read.
double Numero(std::string texto) {
    // std::stod expects a decimal point in the default locale and would stop at the comma, reading
    // " 0,71" as 0.
    std::replace(texto.begin(), texto.end(), ',', '.');
    return std::stod(texto);
}

TEST_F(CoInfo, FourRecordsGiveTwoDegreesAndThreeAreRefused) {
    // The means are 2.5 and 3, the sum of products 5 and the sums of squares 5 and 10, so r = 5 /
    // √50 = 0.707. With 4 - 2 = 2 degrees t = 0.707 · √(2 / 0.5) = 1.41, and one tail beyond it
    // holds 0.146447.
    Estudio({"PX", "PY"}, {{1, 2}, {2, 1}, {3, 5}, {4, 4}});
    const TFormCoInfo& info = Calcular(1, {"PX", "PY"});
    EXPECT_EQ(Fila(info.Rejilla(), 0), (std::vector<std::string>{"Coeficiente correlac", "PX-PY"}));
    EXPECT_EQ(Fila(info.Rejilla(), 1), (std::vector<std::string>{"Coeficiente", " 0,71"}));
    EXPECT_EQ(Fila(info.Rejilla(), 2), (std::vector<std::string>{"GL", "2"}));
    EXPECT_EQ(Fila(info.Rejilla(), 3), (std::vector<std::string>{"Valor t", " 1,41"}));
    EXPECT_EQ(Fila(info.Rejilla(), 4), (std::vector<std::string>{"Significación", "0,146447"}));
    EXPECT_EQ(Fila(info.Rejilla(), 5), (std::vector<std::string>{"Casos", "4"}));
    EXPECT_EQ(info.Rejilla().Filas(), 6);
    // Fixes the whole written sequence, so a change in the order or wording of the block shows
    // here even if the grid stays right.
    EXPECT_EQ(salida_.Lineas(), (std::vector<std::string>{
                                    "bloque 0", "titulo Coeficiente correlación Pearson PX - PY",
                                    "subtitulo Correlación de Pearson", "texto ", "tabla |Correlación de Pearson",
                                    "Coeficiente correlac|PX-PY", "Coeficiente| 0,71", "GL|2", "Valor t| 1,41",
                                    "Significación|0,146447", "Casos|4", "pagina", "fin bloque"}));

    // Records count from 0, so this removes the fourth. Three records would leave one degree of
    // freedom, and the engine refuses.
    p_->E().BorrarRegistro(3);
    p_->E().RecontarSeleccionados();
    // A new recorder, so that the errors read below come from the second calculation alone.
    salida_ = SalidaGrabada();
    EXPECT_FALSE(Calcular(1, {"PX", "PY"}).Calculado());
    EXPECT_EQ(salida_.Errores(), (std::vector<std::string>{kTextoNoCalculado}));
}

TEST_F(CoInfo, PairwiseDeletionKeepsARecordForThePairsItHas) {
    Estudio({"A", "B", "C"}, {{1, 2, 1}, {2, 3, 3}, {3, 5, 2}, {4, 4, 5}, {5, 7, kNada}});
    const TFormCoInfo& info = Calcular(4, {"A", "B", "C"});
    // Entries follow pair order: A-B, A-C, B-C. The fifth record has no C, so it counts for A-B (5
    // - 2 = 3 degrees) but not for the other two (4 - 2 = 2).
    ASSERT_EQ(info.Entradas().size(), 3u);
    EXPECT_EQ(*info.Entradas()[0].grados, 3) << "A-B uses all five records";
    EXPECT_EQ(*info.Entradas()[1].grados, 2);
    EXPECT_EQ(*info.Entradas()[2].grados, 2);
    EXPECT_EQ(Fila(info.Rejilla(), 0), (std::vector<std::string>{"", "A", "B", "C"}));
    EXPECT_EQ(Fila(info.Rejilla(), 1), (std::vector<std::string>{"A", "1", " 0,90", " 0,83"}));
    // The matrix is symmetric, so C's row repeats the 0,83 of A's row, with 1 on the diagonal.
    EXPECT_EQ(Fila(info.Rejilla(), 3), (std::vector<std::string>{"C", " 0,83", " 0,38", "1"}));
}

TEST_F(CoInfo, FractionalWeightsRoundTheDegreesButNotTheT) {
    Estudio({"PX", "PY", "P"}, {{1, 1, 2}, {2, 3, 0.5}, {3, 2, 2}, {4, 5, 0.5}, {5, 4, 2}});
    // Weights by the variable at position 2, the third created, which is P.
    p_->Ponderar(2);
    const TEntradaCoInfo& e = Calcular(1, {"PX", "PY"}).Entradas().at(0);
    EXPECT_DOUBLE_EQ(info_->PesoTotal(), 7.0);
    // The weights add up to 2 + 0.5 + 2 + 0.5 + 2 = 7, and the degrees are 7 - 2. Rounding each
    // weight first would turn the halves into 0 or 1 and give a total of 6 or 8.
    EXPECT_EQ(*e.grados, 5);
    // Weighted by hand: means 3 and 2.714..., W = 7.
    const double w[] = {2, 0.5, 2, 0.5, 2}, x[] = {1, 2, 3, 4, 5}, y[] = {1, 3, 2, 5, 4};
    double mx = 0, my = 0;
    // The divisor is the total weight 7, not the five records: mx is 21 / 7 and my is 18 / 7.
    for (int i = 0; i < 5; ++i) mx += w[i] * x[i] / 7, my += w[i] * y[i] / 7;
    double sxy = 0, sxx = 0, syy = 0;
    for (int i = 0; i < 5; ++i) {
        sxy += w[i] * (x[i] - mx) * (y[i] - my);
        sxx += w[i] * (x[i] - mx) * (x[i] - mx);
        syy += w[i] * (y[i] - my) * (y[i] - my);
    }
    const double r = sxy / std::sqrt(sxx * syy);
    EXPECT_NEAR(*e.coeficiente, r, 1e-14);
    EXPECT_NEAR(*e.estadistico, r * std::sqrt(5.0 / (1 - r * r)), 1e-12);
}

TEST_F(CoInfo, PerfectAgreementLeavesTheTEmptyAndAConstantShowsError) {
    // PY is twice PX, so r is 1 and the t formula would divide by 1 - r² = 0; its cell stays
    // empty. K does not vary, so its two pairs have no coefficient and show Error, with their
    // cases left empty.
    Estudio({"PX", "PY", "K"}, {{1, 2, 7}, {2, 4, 7}, {3, 6, 7}, {4, 8, 7}, {5, 10, 7}});
    const TFormCoInfo& info = Calcular(1, {"PX", "PY", "K"});
    EXPECT_EQ(Fila(info.Rejilla(), 1), (std::vector<std::string>{"Coeficiente", " 1,00", "Error", "Error"}));
    EXPECT_EQ(Fila(info.Rejilla(), 3), (std::vector<std::string>{"Valor t", "", "", ""}));
    EXPECT_EQ(Fila(info.Rejilla(), 5), (std::vector<std::string>{"Casos", "5", "", ""}));
}

// The list of largest correlations over a matrix whose shown values are
// given, in pair order (1-2, 1-3, 1-4, 2-3, 2-4, 3-4).
struct CasoLista {
    const char* nombre;
    std::vector<double> valores;
    std::vector<std::string> lista;  // column 1 then column 2 of each row
};

TEST_F(CoInfo, TheLargestCorrelationsListTiesByTheShownTextAndKeepsTheSign) {
    // In the first case 0.90 and 0.904 both show as 0,90, so they tie and keep pair order: A-B
    // comes before B-C although B-C is larger. In the second, -0.95 leads because size counts
    // without the sign, yet it is listed with it.
    const std::vector<CasoLista> casos = {
        {"ties",
         {0.90, 0.50, 0.10, 0.904, 0.05, 0.10},
         {" 0,90", "A-B", " 0,90", "B-C", " 0,50", "A-C", " 0,10", "A-D", " 0,10", "C-D", " 0,05", "B-D"}},
        {"sign",
         {0.90, -0.95, 0.10, 0.2, 0.3, 0.4},
         {"-0,95", "A-C", " 0,90", "A-B", " 0,40", "C-D", " 0,30", "B-D", " 0,20", "B-C", " 0,10", "A-D"}},
    };
    for (const CasoLista& c : casos) {
        std::vector<std::vector<double>> filas;
        // These records only serve to get a matrix of the right shape calculated; the coefficients
        // are replaced below.
        for (int r = 0; r < 5; ++r) filas.push_back({double(r), double(r * r % 5), double(r % 2), double(7 - r)});
        Estudio({"A", "B", "C", "D"}, filas);
        TFormCoInfo& info = Calcular(4, {"A", "B", "C", "D"});
        // The stored coefficient and the shown text are both replaced, so that the list sees the
        // same value whichever of the two it reads.
        for (std::size_t p = 0; p < 6; ++p) info.Entradas()[p].coeficiente = c.valores[p];
        // The pairs stand in the same order as the entries. The + 1 below skips the heading row
        // and column, and each text goes into both halves of the matrix.
        const int pares[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        for (int p = 0; p < 6; ++p) {
            const std::string t = info.FormatoCoeficiente(c.valores[static_cast<std::size_t>(p)]);
            info.Rejilla().PonerCelda(pares[p][0] + 1, pares[p][1] + 1, t);
            info.Rejilla().PonerCelda(pares[p][1] + 1, pares[p][0] + 1, t);
        }
        LlenarCorrelacionesMaximas(info, 4);
        std::vector<std::string> lista;
        // Starts at 1 because row 0 holds the headings, which are checked separately.
        for (int f = 1; f < info.Auxiliar().Filas(); ++f) {
            lista.push_back(info.Auxiliar().Celda(1, f));
            lista.push_back(info.Auxiliar().Celda(2, f));
        }
        EXPECT_EQ(lista, c.lista) << c.nombre;
        EXPECT_EQ(Fila(info.Auxiliar(), 0),
                  (std::vector<std::string>{"", "Valor", "Variables", "GL", "Prueba t", "Significación"}));
    }
}

TEST_F(CoInfo, ElevenVariablesListAtMostFortyNineCorrelations) {
    // The seed is fixed, but the standard leaves the normal distribution's exact output to each
    // library, so the checks use only counts and order, not particular values.
    std::mt19937 azar(7);
    std::normal_distribution<double> normal;
    std::vector<std::string> nombres;
    for (int v = 0; v < 11; ++v) nombres.push_back("V" + std::to_string(v + 1));
    std::vector<std::vector<double>> filas(60, std::vector<double>(11));
    for (auto& f : filas)
        for (double& x : f) x = normal(azar);
    Estudio(nombres, filas);
    const TFormCoInfo& info = Calcular(4, nombres);
    ASSERT_TRUE(info.AuxiliarVisible());
    // Eleven variables make 11 · 10 / 2 = 55 pairs, more than the list takes; its 50 rows are one
    // of headings and 49 correlations.
    ASSERT_EQ(info.Auxiliar().Filas(), 50);
    // Starts above any possible correlation so that the first row passes. Equal neighbours are
    // allowed, since different coefficients can show the same text.
    double anterior = 2.0;
    for (int f = 1; f < 50; ++f) {
        EXPECT_EQ(info.Auxiliar().Celda(0, f), std::to_string(f));
        const double v = std::fabs(Numero(info.Auxiliar().Celda(1, f)));
        EXPECT_LE(v, anterior) << "row " << f;
        anterior = v;
    }
    EXPECT_NE(std::find(salida_.Lineas().begin(), salida_.Lineas().end(), "subtitulo Correlaciones máximas"),
              salida_.Lineas().end());
}

// Integer weights: the rank kinds equal the same records repeated.
TEST_F(CoInfo, RankKindsWithIntegerWeightsEqualTheExpandedRecords) {
    // The third column is the weight. The seven records expand to 2 + 1 + 3 + 1 + 2 + 1 + 1 = 11,
    // each of weight 1.
    const std::vector<std::vector<double>> pesados = {{1, 2, 2}, {2, 2, 1}, {2, 3, 3}, {3, 1, 1},
                                                      {4, 4, 2}, {4, 4, 1}, {5, 3, 1}};
    std::vector<std::vector<double>> expandidos;
    for (const auto& f : pesados)
        for (int k = 0; k < f[2]; ++k) expandidos.push_back({f[0], f[1], 1});
    std::vector<double> conPeso, sinPeso;
    for (int tipo : {8, 9, 10}) {
        for (bool expandido : {false, true}) {
            Estudio({"PX", "PY", "P"}, expandido ? expandidos : pesados);
            // The expanded study is weighted as well, by its column of ones, so both runs use a
            // weighted study and only the repetition differs.
            p_->Ponderar(2);
            const TEntradaCoInfo& e = Calcular(tipo, {"PX", "PY"}).Entradas().at(0);
            std::vector<double>& valores = expandido ? sinPeso : conPeso;
            valores.push_back(*e.coeficiente);
            valores.push_back(*e.estadistico);
            valores.push_back(*e.grados);
        }
    }
    ASSERT_EQ(conPeso.size(), sinPeso.size());
    // The values were stored in the same order in both lists, three for each kind, so equal
    // positions belong together. The tolerance allows for sums added up in a different order.
    for (std::size_t i = 0; i < conPeso.size(); ++i) EXPECT_NEAR(conPeso[i], sinPeso[i], 1e-12) << i;
}

TEST_F(CoInfo, KendallCountsPairsTiedInXAsZeroWhateverTheRecordOrder) {
    // The same three records forwards and backwards. One pair is tied in PX and adds 0, the other
    // two agree and add 1 each, so the sum is 2. The divisor is √(2 · 3), from the two pairs not
    // tied in PX and the three not tied in PY.
    for (const auto& filas : {std::vector<std::vector<double>>{{1, 1}, {1, 2}, {2, 3}},
                              std::vector<std::vector<double>>{{2, 3}, {1, 2}, {1, 1}}}) {
        Estudio({"PX", "PY"}, filas);
        EXPECT_NEAR(*Calcular(9, {"PX", "PY"}).Entradas().at(0).coeficiente, 2.0 / std::sqrt(6.0), 1e-15);
    }
}

TEST_F(CoInfo, RankCoefficientsOutsideTheRangeShowTheOverflowWithTheirDegrees) {
    // A negative weight, used as it is, takes tau past 1 (about 2.6).
    Estudio({"PX", "PY", "P"}, {{1, 1, 2}, {2, 3, 3}, {2, 2, 1}, {3, 2, -1}});
    p_->Ponderar(2);
    const TFormCoInfo& info = Calcular(9, {"PX", "PY"});
    EXPECT_TRUE(info.Entradas().at(0).desbordado);
    // The overflow text takes the coefficient's place and the t stays empty, but the degrees are
    // still shown.
    EXPECT_EQ(Fila(info.Rejilla(), 1), (std::vector<std::string>{"Coeficiente", "Desbordameinto"}));
    EXPECT_EQ(Fila(info.Rejilla(), 2), (std::vector<std::string>{"GL", "4"}));
    EXPECT_EQ(Fila(info.Rejilla(), 3), (std::vector<std::string>{"Valor t", ""}));
}

TEST_F(CoInfo, KendallWOfIdenticalRankingsAndOfARecordWithABlank) {
    // A record with a blank drops out as a whole here, unlike in the pairwise kinds, which leaves
    // 2 cases. Both remaining records rank A, B and C alike, so W = 1, the statistic is 2 · (3 -
    // 1) · 1 = 4 and the degrees are 3 - 1 = 2.
    Estudio({"A", "B", "C"}, {{1, 2, 3}, {10, 20, 30}, {5, kNada, 1}});
    const TFormCoInfo& info = Calcular(10, {"A", "B", "C"});
    const TEntradaCoInfo& e = info.Entradas().at(0);
    EXPECT_DOUBLE_EQ(*e.coeficiente, 1.0);
    EXPECT_DOUBLE_EQ(*e.estadistico, 2.0 * 2.0 * 1.0) << "n (k - 1) W";
    EXPECT_EQ(*e.grados, 2);
    EXPECT_EQ(Fila(info.Rejilla(), 3), (std::vector<std::string>{"Prueba Jhi²", " 4,00"}));
    EXPECT_EQ(Fila(info.Rejilla(), 5), (std::vector<std::string>{"Casos", "2"}));
}

TEST_F(CoInfo, NoDecimalsShowWholeCoefficientsAndTheTailsOfAZeroT) {
    // PY rises and falls evenly around its mean, so the products cancel and r and t are 0. One
    // tail beyond zero holds half the distribution and both tails all of it, hence 0,5000 and
    // 1,0000.
    Estudio({"PX", "PY"}, {{1, 1}, {2, 2}, {3, 2}, {4, 1}});
    // Set after Estudio, because each call makes a new study with options of its own.
    p_->E().Opciones.DecEst = 0;
    EXPECT_EQ(Fila(Calcular(1, {"PX", "PY"}, true).Rejilla(), 4), (std::vector<std::string>{"Significación", "0,5000"}));
    // Reads the grid of the one-tailed run just above; the next Calcular replaces it.
    EXPECT_EQ(Fila(info_->Rejilla(), 1), (std::vector<std::string>{"Coeficiente", "    0"}));
    EXPECT_EQ(Fila(Calcular(1, {"PX", "PY"}, false).Rejilla(), 4), (std::vector<std::string>{"Significación", "1,0000"}));
}

TEST_F(CoInfo, EveryCodeOfAGroupVariableWritesABlockTitledWithItsLabel) {
    Estudio({"PX", "PY"}, {{1, 2}, {2, 1}, {3, 5}, {4, 4}, {5, 5}, {6, 7}, {7, 6}, {8, 9}, {9, 9}, {1, 1}, {2, 2}, {3, 4}});
    const int g = p_->Variable("G", 1, {{"Uno", "1"}, {"Do^s", "2"}, {"Tres", "3"}});
    // Codes 1, 2 and 3 repeat over twelve records, giving each group four, the fewest the engine
    // accepts.
    for (int r = 0; r < 12; ++r) p_->E().EscribirValorNumerico(r, g, 1 + r % 3);
    p_->V(g).EnGrupoCalculo = true;
    FijarGruposCalculoUni(true);
    std::vector<std::string> titulos;
    PasadasGruposCalculo(PrimerModo::Codigos).Recorrer([&](const PasadaGrupo& pasada) {
        // Each pass gets its own engine, built with that pass, which is how the group's label
        // reaches the title. The caret in "Do^s" does not appear there.
        TFormCoInfo info({"PX", "PY"}, 1, true, pasada);
        info.Calcular(salida_);
        titulos.push_back(info.Titulo());
        return true;
    });
    EXPECT_EQ(titulos, (std::vector<std::string>{"Coeficiente correlación Pearson PX - PY ( G=Uno )",
                                                 "Coeficiente correlación Pearson PX - PY ( G=Dos )",
                                                 "Coeficiente correlación Pearson PX - PY ( G=Tres )"}));
}

TEST_F(CoInfo, TitlesOfThePartialAndMultipleKinds) {
    Estudio({"A", "B", "C"}, {{1, 2, 1}, {2, 3, 3}, {3, 5, 2}, {4, 4, 5}, {5, 7, 4}});
    // The first two variables are correlated and the rest are held constant, so the order of the
    // names matters.
    EXPECT_EQ(Calcular(2, {"A", "B", "C"}).Titulo(), "Coeficiente correlación parcial entre A y B para C");
    EXPECT_EQ(Fila(info_->Rejilla(), 0), (std::vector<std::string>{"Coeficiente correlac", "A,B-C"}));
    EXPECT_EQ(Fila(info_->Auxiliar(), 0),
              (std::vector<std::string>{"", "Coeficiente Pearson", "GL", "Valor t", "Signi."}));
    // The auxiliary grid lists the simple correlations behind the partial one. A-B uses all five
    // records, so it has 5 - 2 = 3 degrees.
    EXPECT_EQ(Fila(info_->Auxiliar(), 1)[0], "A-B");
    EXPECT_EQ(Fila(info_->Auxiliar(), 1)[2], "3");
    EXPECT_EQ(Fila(info_->Rejilla(), 5), (std::vector<std::string>{"Casos", "5"}));
    // In this kind the first variable is set against all the others together. The call also
    // replaces info_, so the checks on the partial kind have to come before it.
    EXPECT_EQ(Calcular(3, {"A", "B", "C"}).Titulo(), "Coeficiente correlación múltiple entre A y conjuntamente B y C");
}
}  // namespace
