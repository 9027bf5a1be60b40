// The association statistics of basic tables: the reference survey's
// chi-square family, ordinal and nominal measures, the pair counts against
// their definition, the 2x2 extras, the special categories, the lines and
// subtitles the results receive and the divisions that have no value.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "FixturesPrueba.h"
#include "../support/EstudioPrueba.h"
#include "EncuestaUnivariada.h"
#include "model/SpecialValues.h"
#include "stats/CruceTablaBasica.h"
#include "stats/EstadisticosTablaBasica.h"
#include "stats/SalidaEstadisticos.h"
#include "study/Propietats.h"
#include "tabulation/EstadisticosCelda.h"
#include "tabulation/TablaBasica.h"

namespace {

// Turns section keys into the flags CalcularEstadisticos takes, by looking up each key's position
// in EstadisticosTabla(). A key found nowhere sets no flag and raises no error, so a misspelt key
// shows up only as missing output.
SeccionesEstadisticosTabla Secciones(std::initializer_list<const char*> claves) {
    SeccionesEstadisticosTabla s{};
    for (const char* c : claves)
        for (std::size_t i = 0; i < kNumSeccionesTabla; ++i)
            if (std::string(EstadisticosTabla()[i].Clave) == c) s[i] = true;
    return s;
}

// The number after "etiqueta = " on the n-th text line that starts so.
double Valor(const SalidaGrabada& s, const std::string& etiqueta, int n = 0) {
    // The blank and equals sign belong to the prefix, so a short label such as "C" matches only
    // its own line and not each line that begins with that letter.
    const std::string inicio = "texto " + etiqueta + " = ";
    for (const std::string& l : s.Lineas()) {
        // n goes down only on lines that match, because the prefix test comes first. With n = 1
        // the first match is skipped (1 > 0) and the second is read (0 > 0 fails).
        if (l.rfind(inicio, 0) != 0 || n-- > 0) continue;
        std::string numero = l.substr(inicio.size());
        // The results are written with a decimal comma, while std::stod in the default C locale
        // wants a point. It stops at the first character that is no part of the number, so "50,00
        // %" reads as 50.
        std::replace(numero.begin(), numero.end(), ',', '.');
        // A label with nothing after the equals sign is a value left blank in the results. It must
        // not reach std::stod, which throws on an empty string.
        return numero.empty() ? kValorAusente : std::stod(numero);
    }
    // ADD_FAILURE marks the test as failed without leaving it, so one missing line does not hide
    // the checks that follow.
    ADD_FAILURE() << "no line " << inicio;
    return 0.0;
}

// Compares whole recorded lines, with the "texto " or other kind in front. The start of a line is
// not enough to match.
bool Tiene(const SalidaGrabada& s, const std::string& linea) {
    return std::find(s.Lineas().begin(), s.Lineas().end(), linea) != s.Lineas().end();
}

// The tolerance is relative above 1 and absolute below it: an expected 250 allows 2.5e-7, an
// expected 0.2 allows 1e-9. For very small values, such as significances, it would be too loose.
void Relativo(double obtenido, double esperado, double tolerancia = 1e-9) {
    EXPECT_NEAR(obtenido, esperado, tolerancia * std::max(1.0, std::fabs(esperado)));
}

// Each test defines variables and records in p_, then calls Tabla, then Ejecutar, which
// dereferences the table Tabla left in t_. The last table, recorder and calculation stay alive in
// the fixture, so a test can still inspect them after the run.
class EstadisticosTabla : public ::testing::Test {
protected:
    void SetUp() override {
        TPropietats& o = p_.E().Opciones;
        o.BCNcForaBas = false;
        o.BCGuioForaBas = o.BCNoDefForaBas = true;
        // Two decimals are what the literal lines in these tests expect, such as "1,82". A test
        // that needs more precision raises this after SetUp.
        o.DecEst = 2;
    }
    // Calculates a table with one row entry per variable in filas. The failure check is an EXPECT
    // because ASSERT cannot be used in a function that returns a value. The reference is good
    // until the next call, which replaces the table.
    TTabBas& Tabla(const std::vector<int>& columnas, const std::vector<int>& filas) {
        std::vector<TFilaBasica> f;
        for (int v : filas) f.push_back({v, {-1}});
        t_ = std::make_unique<TTabBas>();
        EXPECT_TRUE(t_->Calcular(columnas, f, -1, 0, kCeldaFre)) << t_->Error();
        return *t_;
    }
    // Each call starts with an empty recorder, so one table can be run several times with other
    // sections or modes without mixing their lines. The reference returned by an earlier call is
    // dead after the next.
    SalidaGrabada& Ejecutar(std::initializer_list<const char*> claves, ModoSalida modo = ModoSalida::Html) {
        s_ = std::make_unique<SalidaGrabada>(modo);
        e_ = std::make_unique<TEstadisticosTablaBasica>(*t_, *s_);
        e_->CalcularEstadisticos(Secciones(claves));
        return *s_;
    }
    // Records of a row variable F and a column variable C by their cell counts.
    void Celdas(int f, int c, const std::vector<std::vector<int>>& cuentas) {
        std::vector<std::vector<std::string>> registros;
        for (std::size_t i = 0; i < cuentas.size(); ++i)
            for (std::size_t j = 0; j < cuentas[i].size(); ++j)
                for (int n = 0; n < cuentas[i][j]; ++n) {
                    // The record reaches up to the higher of the two variable indices, and fields
                    // of other variables stay blank. Codes start at 1, so cuentas[0][1] = 7 gives
                    // seven records with "1" in f and "2" in c. When f and c are the same
                    // variable, the second write wins.
                    std::vector<std::string> r(static_cast<std::size_t>(std::max(f, c) + 1));
                    r[static_cast<std::size_t>(f)] = std::to_string(i + 1);
                    r[static_cast<std::size_t>(c)] = std::to_string(j + 1);
                    registros.push_back(r);
                }
        p_.Registros(registros);
    }

    // Members are destroyed from the last to the first, so the calculation goes before the
    // recorder and table it was built on, and the study goes last.
    EstudioPrueba p_;
    std::unique_ptr<TTabBas> t_;
    std::unique_ptr<SalidaGrabada> s_;
    std::unique_ptr<TEstadisticosTablaBasica> e_;
};

class EncuestaAsociacion : public EstadisticosTabla {
protected:
    void SetUp() override {
        // The check comes before anything that needs the reference data, so a machine without the
        // fixture skips these tests instead of failing them.
        if (!EncuestaUnivariada::Disponible()) OMITIR_SIN_FIXTURE("no reference data at " << EncuestaUnivariada::Carpeta());
        EstadisticosTabla::SetUp();
        encuesta_ = std::make_unique<EncuestaUnivariada>(p_);
        // Valor reads numbers back from the printed text, so comparisons to 1e-9 need many
        // decimals. This must follow the base SetUp, which sets two.
        p_.E().Opciones.DecEst = 15;
    }
    // GoogleTest calls TearDown even when SetUp skipped the test. encuesta_ is null then, so only
    // p_ may be used here.
    void TearDown() override { p_.Ponderar(-1); }
    double X(const std::string& clave) const { return encuesta_->Esperado(clave); }

    std::unique_ptr<EncuestaUnivariada> encuesta_;
};

using E = EncuestaUnivariada;

// Weighted: the expected counts are not rounded (the rounded ones give
// another sum), Phi is the root of chi-square over N.
TEST_F(EncuestaAsociacion, WeightedChiSquareFamilyMatchesTheReference) {
    // The weight is set before Tabla, because the cell counts are accumulated there.
    p_.Ponderar(E::PESO);
    Tabla({E::ZONA}, {E::SATIS});
    const SalidaGrabada& s = Ejecutar({"PruJhi", "CoeCon", "CoePhi", "VCra"});
    const double jhi = Valor(s, "Jhi² Pearson");
    Relativo(jhi, X("chi.SATISxZONA.w.chisq"));
    // Checks the reference rather than the program: if the sums with rounded and unrounded
    // expected counts lay close together, the match above would say nothing about rounding.
    EXPECT_GT(std::fabs(jhi - X("chi.SATISxZONA.w.chisq_program_roundedE")), 0.5);
    EXPECT_EQ(Valor(s, "Grados de libertad"), X("chi.SATISxZONA.w.df"));
    // Relativo would allow an absolute 1e-9 here, which nearly any tiny significance would pass.
    // The limit 1e-15 corresponds to the 15 decimals printed.
    EXPECT_NEAR(Valor(s, "Significación"), X("chi.SATISxZONA.w.p"), 1e-15);
    EXPECT_EQ(Valor(s, "Celdas con valor esperado menor o igual a 5"), X("chi.SATISxZONA.w.cells_E_le_5"));
    Relativo(Valor(s, "Frecuencia mínima esperada"), X("chi.SATISxZONA.w.minE"));
    Relativo(Valor(s, "C"), X("chi.SATISxZONA.w.C"));
    Relativo(Valor(s, "Phi"), X("chi.SATISxZONA.w.phi"));
    Relativo(Valor(s, "V de Cramer"), X("chi.SATISxZONA.w.V"));
    EXPECT_FALSE(Tiene(s, "texto Jhi² con corrección de continuidad de Yates = "));
}

// A 2x2 of two-code nominal variables: Yates's correction with its
// significance, and Phi signed as o11 o22 - o12 o21 over the margins.
TEST_F(EncuestaAsociacion, TwoByTwoYatesAndSignedPhi) {
    Tabla({E::SI}, {E::SEXO});
    const SalidaGrabada& s = Ejecutar({"PruJhi", "CoePhi"});
    Relativo(Valor(s, "Jhi² Pearson"), X("chi2x2.chisq"));
    Relativo(Valor(s, "Jhi² con corrección de continuidad de Yates"), X("chi2x2.yates_program"));
    // Index 1 takes the second "Significación" line. The first belongs to Pearson's chi-square,
    // which is written before Yates's.
    EXPECT_NEAR(Valor(s, "Significación", 1), X("chi2x2.p_yates_program"), 1e-15);
    Relativo(Valor(s, "Phi"), X("chi2x2.phi_signed_textbook"));
    // The heading of a pair names the row variable first, then the column variable.
    EXPECT_TRUE(Tiene(s, "texto SEXO/SI"));
}

// Checks the measures in two steps: first the pair counts and lambdas straight from the matrix,
// then the printed coefficients. A failure in the second step alone points to the formulas or the
// output, not to the counting.
TEST_F(EncuestaAsociacion, OrdinalMeasuresMatchTheReference) {
    TTabBas& t = Tabla({E::RECOM}, {E::SATIS});
    // The item lists go rows first, then columns. Both have five items here, so swapping them
    // would not show; the ParesCruce test uses 3 and 4.
    const MatrizCruce m(t, 0, 0, ItemsOrdinales(5), ItemsOrdinales(5));
    const ParesCruce pares = ContarPares(m);
    // The table is unweighted, so these are sums of products of whole counts. A double holds them
    // exactly and EXPECT_EQ is justified.
    EXPECT_EQ(pares.P, X("ord.P"));
    EXPECT_EQ(pares.Q, X("ord.Q"));
    EXPECT_EQ(pares.TC, X("ord.TC_tied_on_column_var"));
    EXPECT_EQ(pares.TF, X("ord.TF_tied_on_row_var"));
    const Lambdas l = CalcularLambdas(m);
    Relativo(l.fila, X("ord.lambda_row_independent"));
    Relativo(l.columna, X("ord.lambda_column_independent"));
    Relativo(l.simetrica, X("ord.lambda_symmetric"));
    EXPECT_FALSE(l.especial);

    const SalidaGrabada& s = Ejecutar({"CoeGam", "IndD", "TauA", "TauB"});
    Relativo(Valor(s, "Gamma"), X("ord.gamma"));
    // Somers's d leaves out the pairs tied on the independent variable, so the two directions have
    // different divisors and each needs its own reference value.
    Relativo(Valor(s, "SATIS independiente"), X("ord.somers_d_row_var_independent_textbook"));
    Relativo(Valor(s, "RECOM independiente"), X("ord.somers_d_column_var_independent_textbook"));
    Relativo(Valor(s, "Tau-A"), X("ord.tau_a"));
    Relativo(Valor(s, "Tau-B"), X("ord.tau_b_R"));
    EXPECT_FALSE(Tiene(s, "texto se han localizado columnas y/o filas"));
}

TEST_F(EncuestaAsociacion, EtaOfCodedValuesByAGroupingVariable) {
    // The row variable supplies the values and the column variable the groups; the pair is not
    // interchangeable.
    Tabla({E::ZONA}, {E::SATISM});
    const SalidaGrabada& s = Ejecutar({"CoeEtha"});
    Relativo(Valor(s, "Etha"), X("ord.eta_SATIS_by_ZONA"));
}

// P, Q and the ties by their definition over every pair of cells.
TEST(ParesCruce, SuffixSumsGiveThePairCountsOfTheDefinition) {
    EstudioPrueba p;
    const int f = p.Variable("F", 4, EstudioPrueba::CodigosDel1Al(3));
    const int c = p.Variable("C", 4, EstudioPrueba::CodigosDel1Al(4));
    // The standard fixes the sequence of mt19937 for a given seed, so the same 300 records arise
    // on each platform and a failure can be repeated.
    std::mt19937 azar(7);
    std::vector<std::vector<std::string>> registros;
    const char* valores[] = {"1", "2", "3", "4", "+"};
    // F is "+" about one time in four and otherwise 1 to 3; C draws evenly from 1 to 4 and "+".
    // Elements of a braced list are evaluated from left to right, so the order of the draws is
    // fixed as well.
    for (int n = 0; n < 300; ++n)
        registros.push_back({valores[azar() % 4 == 0 ? 4 : azar() % 3], valores[azar() % 5]});
    p.Registros(registros);
    p.E().Opciones.BCNcForaBas = false;
    TTabBas t;
    ASSERT_TRUE(t.Calcular({c}, {{f, {-1}}}, -1, 0, kCeldaFre));
    const MatrizCruce m(t, 0, 0, ItemsOrdinales(3), ItemsOrdinales(4));
    ParesCruce esperado;
    // Asking for y2 > y, or x2 > x within one row, counts each pair of cells once. For the counts
    // 3, 7 over 6, 4: P = 3·4 = 12, Q = 7·6 = 42, TC = 3·6 + 7·4 = 46 and TF = 3·7 + 6·4 = 45.
    // With the 45 pairs inside single cells that makes 190, all pairs of 20 cases.
    for (int y = 0; y < m.Filas(); ++y)
        for (int x = 0; x < m.Columnas(); ++x)
            for (int y2 = 0; y2 < m.Filas(); ++y2)
                for (int x2 = 0; x2 < m.Columnas(); ++x2) {
                    const double par = m.O(y, x) * m.O(y2, x2);
                    if (x2 > x && y2 > y) esperado.P += par;
                    if (x2 < x && y2 > y) esperado.Q += par;
                    if (x2 == x && y2 > y) esperado.TC += par;
                    if (y2 == y && x2 > x) esperado.TF += par;
                }
    const ParesCruce obtenido = ContarPares(m);
    EXPECT_EQ(obtenido.P, esperado.P);
    EXPECT_EQ(obtenido.Q, esperado.Q);
    EXPECT_EQ(obtenido.TC, esperado.TC);
    EXPECT_EQ(obtenido.TF, esperado.TF);
    EXPECT_TRUE(HayEspeciales(m));
    // Tau-B divides P - Q by the root of (P + Q + TC)(P + Q + TF), which cannot be smaller than |P
    // - Q|, so the bounds hold for each table with a defined value.
    const double tau = TauB(obtenido);
    EXPECT_GE(tau, -1.0);
    EXPECT_LE(tau, 1.0);
}

// Expected counts of exactly 5, and of 4.5 and 5.5.
TEST_F(EstadisticosTabla, CellsWithSmallExpectedCounts) {
    struct Caso {
        std::vector<std::vector<int>> cuentas;
        double celdas, porcentaje, minimo;
    };
    // With all margins 10 of 20, each expected count is 10·10/20 = 5, and the limit includes 5
    // itself: four cells, 100 %. Margins of 9 and 11 give 4.5 and 5.5 in each row, so only two of
    // four cells count.
    const Caso casos[] = {{{{5, 5}, {5, 5}}, 4, 100, 5}, {{{4, 6}, {5, 5}}, 2, 50, 4.5}};
    for (const Caso& c : casos) {
        // Each case gets a study of its own, so the records of one never enter the counts of the
        // next.
        EstudioPrueba p;
        p.E().Opciones.DecEst = 2;
        const int f = p.Categorica("F", 2);
        const int col = p.Categorica("C", 2);
        std::vector<std::vector<std::string>> registros;
        for (std::size_t i = 0; i < 2; ++i)
            for (std::size_t j = 0; j < 2; ++j)
                for (int n = 0; n < c.cuentas[i][j]; ++n) registros.push_back({std::to_string(i + 1), std::to_string(j + 1)});
        p.Registros(registros);
        TTabBas t;
        ASSERT_TRUE(t.Calcular({col}, {{f, {-1}}}, -1, 0, kCeldaFre));
        SalidaGrabada s;
        TEstadisticosTablaBasica(t, s).CalcularEstadisticos(Secciones({"PruJhi"}));
        EXPECT_EQ(Valor(s, "Celdas con valor esperado menor o igual a 5"), c.celdas);
        EXPECT_EQ(Valor(s, "Porcentaje de celdas con valor esperado menor o igual a 5"), c.porcentaje);
        EXPECT_EQ(Valor(s, "Frecuencia mínima esperada"), c.minimo);
    }
}

// The whole block of a 2x2 in HTML: the table turned round, each cell's
// observed, expected and Yates term on three lines.
TEST_F(EstadisticosTabla, TwoByTwoLinesAndTableAsTheResultsReceiveThem) {
    const int f = p_.Categorica("F", 2);
    const int c = p_.Categorica("C", 2);
    Celdas(f, c, {{3, 7}, {6, 4}});
    Tabla({c}, {f});
    const SalidaGrabada& s = Ejecutar({"PruJhi"});
    // Rows of 10 over columns of 9 and 11 expect 4.5 and 5.5, shown without decimals as 5 and 6.
    // Yates's term is (|3 - 4.5| - 0.5)² / 4.5 = 0.22, or 1 / 5.5 = 0.18. The four terms add up to
    // 0.81, while Pearson's use 1.5² and add up to 1.82.
    const std::vector<std::string> esperado = {
        "bloque 0",
        "titulo Pruebas de asociación",
        "subtitulo Prueba Jhi² de Pearson",
        "tabla C/F|C/F",
        "Jhi² Yates||C1|C2",
        "|20|9|11",
        "C1|10|3<BR>5<BR>0,22|7<BR>6<BR>0,18",
        "C2|10|6<BR>5<BR>0,22|4<BR>6<BR>0,18",
        "texto ",
        "texto Jhi² Pearson = 1,82",
        "texto Grados de libertad = 1",
        "texto Significación = 0,18",
        "texto ",
        "texto Jhi² con corrección de continuidad de Yates = 0,81",
        "texto Significación = 0,37",
        "texto ",
        "texto Celdas con valor esperado menor o igual a 5 = 2",
        "texto Porcentaje de celdas con valor esperado menor o igual a 5 = 50,00 %",
        "texto Frecuencia mínima esperada = 4,50",
        "texto ",
        "texto ",
        "pagina",
        "fin bloque",
    };
    // The whole list is compared, so blank lines, their order and the closing page break are part
    // of what is checked.
    EXPECT_EQ(s.Lineas(), esperado);
}

// Subtitles: one with a leading blank in HTML, an empty one first in Word
// and Excel, none in PowerPoint but the chi-square section's.
TEST_F(EstadisticosTabla, SubtitlesByOutputMode) {
    const int f = p_.Categorica("F", 2);
    const int c = p_.Categorica("C", 3);
    Celdas(f, c, {{1, 2, 3}, {3, 2, 1}});
    Tabla({c}, {f});
    struct Caso {
        ModoSalida modo;
        std::vector<std::string> subtitulos;
    };
    // The recorder writes one blank after "subtitulo", so the second blank in the HTML line is the
    // subtitle's own.
    const Caso casos[] = {
        {ModoSalida::Html, {"subtitulo Prueba Jhi² de Pearson", "subtitulo  Coeficiente V de Cramer"}},
        {ModoSalida::Word, {"subtitulo Prueba Jhi² de Pearson", "subtitulo ", "subtitulo Coeficiente V de Cramer"}},
        {ModoSalida::Excel, {"subtitulo Prueba Jhi² de Pearson", "subtitulo ", "subtitulo Coeficiente V de Cramer"}},
        {ModoSalida::PowerPoint, {"subtitulo Prueba Jhi² de Pearson"}},
    };
    for (const Caso& caso : casos) {
        const SalidaGrabada& s = Ejecutar({"PruJhi", "VCra"}, caso.modo);
        std::vector<std::string> subtitulos;
        for (const std::string& l : s.Lineas())
            if (l.rfind("subtitulo", 0) == 0) subtitulos.push_back(l);
        EXPECT_EQ(subtitulos, caso.subtitulos) << static_cast<int>(caso.modo);
    }
}

TEST_F(EstadisticosTabla, NoSectionGivesTheTitleAndAPage) {
    const int f = p_.Categorica("F", 2);
    // Row and column are the same variable with a single record; the contents do not matter, since
    // no section is requested.
    Celdas(f, f, {{1}});
    Tabla({f}, {f});
    const std::vector<std::string> esperado = {"bloque 0", "titulo Pruebas de asociación", "pagina", "fin bloque"};
    EXPECT_EQ(Ejecutar({}).Lineas(), esperado);
}

// Ns/Nc answers of both variables are one more row and column: a
// 2-code by 2-code table becomes 3 x 3, without Yates's correction.
TEST_F(EstadisticosTabla, NsNcAddsARowAndAColumn) {
    const int f = p_.Categorica("F", 2);
    const int c = p_.Categorica("C", 2);
    p_.Registros({{"1", "1"}, {"1", "2"}, {"2", "1"}, {"2", "2"}, {"+", "1"}, {"1", "+"}, {"+", "+"}, {"2", "2"}});
    Tabla({c}, {f});
    const SalidaGrabada& s = Ejecutar({"PruJhi"});
    // Three rows by three columns give (3 - 1)(3 - 1) = 4; without the Ns/Nc items it would be 1.
    EXPECT_EQ(Valor(s, "Grados de libertad"), 4);
    EXPECT_FALSE(Tiene(s, "texto Jhi² con corrección de continuidad de Yates = "));
    // Cells are addressed by row, then column. Column 4 follows the label, the total and two
    // codes; row 8 follows two heading rows and two codes of three lines each.
    EXPECT_EQ(e_->Tabla().Celda(0, 4), "Ns/Nc");
    EXPECT_EQ(e_->Tabla().Celda(8, 0), "Ns/Nc");
    // Only the four cells of two codes count.
    EXPECT_EQ(Valor(s, "Porcentaje de celdas con valor esperado menor o igual a 5"), 100);
}

// The measures whose division has no value say so.
TEST_F(EstadisticosTabla, UndefinedDivisionsAndUnsuitablePairs) {
    const int f = p_.Categorica("F", 2);
    const int uno = p_.Categorica("U", 2);
    const int vacia = p_.Categorica("V", 2);
    // All cases answer code 1 of U and none answers V, so the table holds one pair with a single
    // used column and one pair without cases.
    p_.Registros({{"1", "1", ""}, {"2", "1", ""}, {"1", "1", ""}});
    Tabla({uno}, {f, vacia});
    // For lambda with F independent, the largest cells of F's rows add up to 2 + 1 = 3 and the
    // largest column total is also 3, so the quotient is (3 - 3)/(3 - 3).
    const SalidaGrabada& s = Ejecutar({"PruJhi", "VCra", "CoeLam", "CoeGam"});
    EXPECT_TRUE(Tiene(s, "texto No se puede calcular Jhi² de Pearson por tener sólo una columna o fila"));
    EXPECT_TRUE(Tiene(s, "texto No se puede calcular Jhi² de Pearson"));
    EXPECT_TRUE(Tiene(s, "texto V de Cramer = No definido"));
    // All cases in one column: the column's lambda has no value.
    EXPECT_TRUE(Tiene(s, "texto F independiente = "));
    // The variables made by Categorica are not ordinal, so gamma finds no pair to work on and says
    // so instead of printing nothing.
    EXPECT_TRUE(Tiene(s, "texto No hay cruce de variables de tipo numérica ordinal"));
}

TEST_F(EstadisticosTabla, EtaNeedsSingleValuesOrClosedRanges) {
    struct Caso {
        std::vector<std::pair<std::string, std::string>> codigos;
        std::string linea;
    };
    // A list of values such as "1;2" or a range open at one end such as "10_" offers no single
    // number for the code. In the third case each group of G falls into one code of NUM, so
    // nothing varies within the groups and eta is 1.
    const Caso casos[] = {
        {{{"a", "1;2"}, {"b", "3"}}, "texto Los códigos de la variable NUM no son correctos"},
        {{{"a", "0_10"}, {"b", "10_"}}, "texto Los códigos de la variable NUM no son correctos"},
        {{{"a", "10_20"}, {"b", "7"}}, "texto Etha = 1,00"},
        // Every case in codes of one value: no variation to explain.
        {{{"a", "1"}, {"b", "2"}}, "texto Etha = No definido"},
    };
    for (const Caso& caso : casos) {
        EstudioPrueba p;
        p.E().Opciones.DecEst = 2;
        const int y = p.Variable("NUM", 3, caso.codigos);
        const int g = p.Categorica("G", 2);
        if (caso.linea == "texto Etha = No definido")
            p.Registros({{"1", "1"}, {"1", "2"}});
        else
            p.Registros({{"15", "1"}, {"7", "2"}, {"15", "1"}});
        TTabBas t;
        ASSERT_TRUE(t.Calcular({g}, {{y, {-1}}}, -1, 0, kCeldaFre));
        SalidaGrabada s;
        TEstadisticosTablaBasica(t, s).CalcularEstadisticos(Secciones({"CoeEtha"}));
        EXPECT_TRUE(Tiene(s, caso.linea)) << caso.linea;
        // A rejected variable leaves no pair to calculate, and that line must follow. The
        // comparison works both ways: the accepted cases must not print it.
        const bool rechazada = caso.linea.find("no son correctos") != std::string::npos;
        EXPECT_EQ(Tiene(s, "texto No hay cruce de variables para calcular"), rechazada);
    }
}

// Ns/Nc answers of ordinal variables rank above the codes and are flagged.
TEST_F(EstadisticosTabla, SpecialAnswersOfOrdinalPairsAreFlagged) {
    const int f = p_.Variable("F", 4, EstudioPrueba::CodigosDel1Al(3));
    const int c = p_.Variable("C", 4, EstudioPrueba::CodigosDel1Al(4));
    // One record has Ns/Nc in F and another in C, so the warning covers a special row as well as a
    // special column.
    p_.Registros({{"1", "1"}, {"2", "2"}, {"3", "4"}, {"+", "3"}, {"2", "+"}});
    Tabla({c}, {f});
    const SalidaGrabada& s = Ejecutar({"TauB"});
    EXPECT_TRUE(Tiene(s, "texto En el cruce F/C"));
    EXPECT_TRUE(Tiene(s, "texto se han localizado columnas y/o filas"));
    EXPECT_TRUE(Tiene(s, "texto (Ns/Nc, -, NDef) sin significado estadístico"));
}

}  // namespace
