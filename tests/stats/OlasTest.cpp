// The differences of tables between waves: the two tabulations agree with
// percentages counted in plain loops over the records, the user's
// selection is the same afterwards, the checks answer in their order, the
// settings text reads back, and the charts draw the differences with a
// value axis that reaches below 0.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "../support/EstudioPrueba.h"
#include "charts/TChartFXCS.h"
#include "macros/FicheroParametrosDialogo.h"
#include "model/StringUtils.h"
#include "model/VariableFisica.h"
#include "stats/GraficoOlas.h"
#include "stats/Olas.h"
#include "stats/TablaOlas.h"

namespace {

// Records of (wave, A, B): per wave, per code of B, the counts of A's codes.
// Wave 1 under B=1: 30 %, 30 %, 40 %; wave 2: 45 %, 25 %, 30 %.
// Wave 1 under B=2: 40 %, 40 %, 20 %; wave 2: 25 %, 25 %, 50 %.
constexpr int kCuentas[2][2][3] = {{{3, 3, 4}, {2, 2, 1}}, {{9, 5, 6}, {1, 1, 2}}};

// Holds 39 records, 15 in the first wave and 24 in the second, twice over: in the study for the
// code under test, and in registros_ for the plain loops that give the expected percentages.
class Olas : public ::testing::Test {
protected:
    void SetUp() override {
        ola_ = p_.Categorica("OLA", 2);
        a_ = p_.Categorica("A", 3);
        b_ = p_.Categorica("B", 2);
        c_ = p_.Categorica("C", 2);
        std::vector<std::vector<std::string>> filas;
        // Indices run from 0 and codes from 1, hence the + 1 throughout. The records come out by
        // wave, then B, then A, so the first ten are those of wave 1 with B=1.
        for (int o = 0; o < 2; ++o)
            for (int b = 0; b < 2; ++b)
                for (int a = 0; a < 3; ++a)
                    for (int k = 0; k < kCuentas[o][b][a]; ++k) {
                        // C is answered in the first wave only.
                        filas.push_back({std::to_string(o + 1), std::to_string(a + 1), std::to_string(b + 1),
                                         o == 0 ? std::to_string(k % 2 + 1) : ""});
                        // Added in the same step as the record of the study, so that both lists
                        // describe the same data.
                        registros_.push_back({o + 1, a + 1, b + 1});
                    }
        p_.Registros(filas);
        p_.V(a_).SetTexto("Edad");
        p_.V(b_).SetTexto("Marca");
        p_.V(c_).SetTexto("Compra");
        // C is tabulated under a base that the second wave leaves empty.
        p_.V(c_).AnadirBase(p_.Base("CONC", "C>=1"));
    }

    // Settings that pass all the checks; a test then spoils or replaces the one field it is about.
    TOlas Cruzadas() {
        TOlas o(kOlasCruzadas);
        o.Columnas = {b_};
        o.Filas = {a_};
        o.Condicion1 = "OLA=1";
        o.Condicion2 = "OLA=2";
        return o;
    }

    // The percentage of A=a among the records of the wave with B=b (b 0: all), counted plainly.
    double Porcentaje(int ola, int a, int b) const {
        // The wave and code of B asked for must have records, since base is the divisor. For wave
        // 1, A=1 and all of B: 5 of 15, or 33.33 %.
        double n = 0, base = 0;
        for (const auto& r : registros_) {
            if (r[0] != ola || (b != 0 && r[2] != b)) continue;
            base += 1;
            if (r[1] == a) n += 1;
        }
        return n * 100.0 / base;
    }

    // First wave less second, so a share that grows comes out negative. A=1 under B=1 is 30 - 45,
    // written DF-15,00 with the grid's prefix.
    std::string Diferencia(int a, int b) const {
        return "DF" + FormatearReal(2, true, Porcentaje(1, a, b) - Porcentaje(2, a, b));
    }

    TResultadoOlas& UnicoResultado() {
        // The ASSERT macros need a function returning void, so a wrong number of windows is noted
        // here but does not stop the test. The next line needs a window that holds a
        // TResultadoOlas.
        EXPECT_EQ(p_.Shell().Ventanas().size(), 1u);
        return *dynamic_cast<TResultadoOlas*>(p_.Shell().Ventanas().back().resultado);
    }

    EstudioPrueba p_;
    int ola_ = -1, a_ = -1, b_ = -1, c_ = -1;
    std::vector<std::array<int, 3>> registros_;
};

TEST_F(Olas, CrossDifferencesAgreeWithTwoPlainTabulations) {
    TOlas o = Cruzadas();
    ASSERT_TRUE(o.Aceptar());
    TResultadoOlas& r = UnicoResultado();
    EXPECT_EQ(p_.Shell().Ventanas().back().clase, "TFormTablaOla");
    EXPECT_EQ(r.TituloResultado(), "Tabla de olas {OLA=1} - {OLA=2}");
    const RejillaTexto g = RejillaOlas(r.Primera(), r.Segunda());
    EXPECT_EQ(g.filasFijas, 2);
    EXPECT_EQ(g.columnasFijas, 1);
    ASSERT_EQ(g.Columnas(), 3);
    // Two fixed rows, the name of A and its three codes; code a is therefore in row 2 + a.
    ASSERT_EQ(g.Filas(), 6) << "name row and three codes, no empty row after the last block";
    EXPECT_EQ(g.Celda(1, 0), "NFB");
    EXPECT_EQ(g.Celda(1, 1), "NFC1");
    EXPECT_EQ(g.Celda(2, 1), "NFC2");
    EXPECT_EQ(g.Celda(0, 2), "NFA");
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(g.Celda(0, 2 + a), "NFC" + std::to_string(a));
        for (int b = 1; b <= 2; ++b) EXPECT_EQ(g.Celda(b, 2 + a), Diferencia(a, b)) << "A=" << a << " B=" << b;
    }
    EXPECT_EQ(g.Celda(1, 3), "DF-15,00") << "30 % in the first wave, 45 % in the second";
    EXPECT_EQ(g.Celda(2, 5), "DF-30,00");
}

TEST_F(Olas, MarginalDifferencesTakeTheSingleTotalColumn) {
    TOlas o(kOlasMarginales);
    o.Filas = {a_, c_};
    o.Condicion1 = "OLA=1";
    o.Condicion2 = "OLA=2";
    ASSERT_TRUE(o.Aceptar());
    TResultadoOlas& r = UnicoResultado();
    const RejillaTexto g = RejillaOlas(r.Primera(), r.Segunda());
    ASSERT_EQ(g.Columnas(), 3);
    EXPECT_EQ(g.Celda(1, 0), "NDF% Porcentajes");
    // The name of A is in row 2 and its codes in 3 to 5, row 6 is the empty one, and C follows
    // with its name in 7 and its codes in 8 and 9.
    ASSERT_EQ(g.Filas(), 2 + 4 + 1 + 3) << "two blocks with one empty row between them; the base block before C shows nothing";
    // With b 0 the whole wave is the base: for A=1, 5 of 15 less 10 of 24 is 33.33 - 41.67, about
    // -8.33.
    for (int a = 1; a <= 3; ++a) EXPECT_EQ(g.Celda(1, 2 + a), Diferencia(a, 0));
    EXPECT_EQ(g.Celda(0, 6), "");
    EXPECT_EQ(g.Celda(0, 7), "NFC");
    EXPECT_EQ(g.Celda(0, 8), "NFC1") << "labels stay where the base is zero in one wave";
    EXPECT_EQ(g.Celda(1, 8), "") << "the base of C is empty in the second wave";
    EXPECT_EQ(g.Celda(1, 9), "");
}

TEST_F(Olas, TheSelectionIsTheSameAfterTheComparisonWhateverTheOutcome) {
    // Unmarked by hand, so no condition could rebuild this selection: it has to be put back record
    // by record. The recount brings the number of selected records into line with the marks.
    p_.E().MarcarSeleccionado(0, false);
    p_.E().MarcarSeleccionado(5, false);
    p_.E().RecontarSeleccionados();
    p_.E().DescripcionSeleccion = "a mano";
    const std::vector<std::uint8_t> antes = p_.E().Seleccion().Bytes();
    const int seleccionados = p_.E().NumRegistrosSeleccionados();
    // The second value matches no record, so the selection is checked after a comparison that
    // succeeds and after one that is given up; the answer of Aceptar is left aside for that
    // reason.
    for (const char* segunda : {"OLA=2", "OLA=9"}) {
        TOlas o = Cruzadas();
        o.Condicion2 = segunda;
        o.Aceptar();
        EXPECT_EQ(p_.E().Seleccion().Bytes(), antes) << segunda;
        EXPECT_EQ(p_.E().NumRegistrosSeleccionados(), seleccionados);
        EXPECT_EQ(p_.E().CondicionSeleccion, "");
        EXPECT_EQ(p_.E().DescripcionSeleccion, "a mano");
    }
    // Records 0 and 5, both in wave 1, are unselected; had the selection counted, this total would
    // be 13. The single window expected here also shows that the empty wave opened none.
    EXPECT_EQ(UnicoResultado().Primera().Valor(0, 0), 15.0) << "a wave is every record that meets its condition";
}

TEST_F(Olas, AWaveWithoutRecordsSaysSoAndOpensNoWindow) {
    TOlas o = Cruzadas();
    o.Condicion1 = "OLA=9";
    EXPECT_FALSE(o.Aceptar());
    EXPECT_TRUE(p_.Shell().Ventanas().empty());
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos().back().tipo, TipoAviso::Informacion);
    EXPECT_EQ(p_.Shell().Avisos().back().texto, "Hay tabulaciones con totales igulaes a 0");
}

TEST_F(Olas, ChecksAnswerInTheirOrder) {
    struct Caso {
        const char* nombre;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*cambiar)(TOlas&);
        const char* mensaje;
    };
    const Caso casos[] = {
        {"cross kind without columns", [](TOlas& o) { o.Columnas.clear(); }, "Debe definir variables en columnas"},
        {"no rows", [](TOlas& o) { o.Filas.clear(); }, "Debe definir variables en filas"},
        {"empty first condition", [](TOlas& o) { o.Condicion1.clear(); }, "La condición 1 es incorrecta"},
        {"first condition does not compile", [](TOlas& o) { o.Condicion1 = "OLA=("; }, "La condición 1 es incorrecta"},
        {"second condition is no condition", [](TOlas& o) { o.Condicion2 = "OLA+1"; }, "La condición 2 es incorrecta"},
        {"equal conditions", [](TOlas& o) { o.Condicion2 = o.Condicion1; }, "Las condiciones no pueden ser iguales"},
    };
    for (const Caso& c : casos) {
        // Cleared for each case, so that the count of one message below belongs to this case
        // alone.
        p_.Shell().Limpiar();
        TOlas o = Cruzadas();
        c.cambiar(o);
        EXPECT_FALSE(o.Aceptar()) << c.nombre;
        ASSERT_EQ(p_.Shell().Avisos().size(), 1u) << c.nombre;
        EXPECT_EQ(p_.Shell().Avisos()[0].texto, c.mensaje) << c.nombre;
        EXPECT_EQ(p_.Shell().Avisos()[0].titulo, kTituloOlas) << c.nombre;
        EXPECT_TRUE(p_.Shell().Ventanas().empty()) << c.nombre;
    }
    TOlas marginal(kOlasMarginales);
    marginal.Filas = {a_};
    marginal.Condicion1 = "OLA=1";
    // Selects the same records as the first condition; the equality check looks at the text as
    // written.
    marginal.Condicion2 = "ola = 1";
    EXPECT_TRUE(marginal.Aceptar()) << "no columns needed; conditions differing in case and blanks are different";
    p_.Shell().Limpiar();
    // A wave does not depend on the user's selection, yet a selection without records is refused
    // before any wave is counted.
    p_.Seleccionar("OLA=9");
    TOlas o = Cruzadas();
    EXPECT_FALSE(o.Aceptar());
    ASSERT_FALSE(p_.Shell().Avisos().empty());
    EXPECT_EQ(p_.Shell().Avisos()[0].texto, "No hay registros de datos activos");
}

TEST_F(Olas, TheSettingsTextReadsBackAndReportsUnknownVariables) {
    TOlas o = Cruzadas();
    o.Filas = {a_, c_};
    EXPECT_EQ(o.Texto(), "Olas\nVariables de columnas\nB\n\nVariables de filas\nA\nC\n\nOLA=1\nOLA=2\n");
    // The kind is not written in the text: with a variable under the columns it is read as cross,
    // and with none, as below, as marginal.
    EXPECT_EQ(TipoOlasDeTexto(LineasDeTexto(o.Texto())), kOlasCruzadas);
    TOlas m(kOlasMarginales);
    m.Filas = {a_};
    // Conditions left empty still take their two lines at the end.
    EXPECT_EQ(m.Texto(), "Olas\nVariables de columnas\n\nVariables de filas\nA\n\n\n\n");
    EXPECT_EQ(TipoOlasDeTexto(LineasDeTexto(m.Texto())), kOlasMarginales);

    LectorParametros l;
    // The first rows heading stands inside the list of columns and is passed over without a
    // message; the blank line ends that list, and the second heading opens the rows.
    l.AbrirTexto("Olas\nVariables de columnas\nB\nVariables de filas\n\nVariables de filas\nNOHAY\nC\n\nOLA=2\nOLA=1\n");
    TOlas leido(kOlasCruzadas);
    // Filled beforehand to tell what reading adds to from what it replaces: the rows are kept, the
    // condition X is overwritten.
    leido.Filas = {a_};
    leido.Condicion1 = "X";
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Columnas, std::vector<int>{b_});
    EXPECT_EQ(leido.Filas, (std::vector<int>{a_, c_})) << "rows already listed stay, new ones are added";
    EXPECT_EQ(leido.Condicion1, "OLA=2");
    EXPECT_EQ(leido.Condicion2, "OLA=1");
    ASSERT_EQ(p_.Shell().Avisos().size(), 1u);
    EXPECT_EQ(p_.Shell().Avisos()[0].texto, "No se ha encontrado la variable de fila NOHAY");

    const struct {
        const char* texto;
        const char* mensaje;
    } malos[] = {{"Otra cosa\n", "no contiene"},
                 {"Olas\nVariables de filas\nA\n", "No se encuentran las variables de columnas"},
                 {"Olas\nVariables de columnas\nB\n\nFilas\n", "No se encuentran las variables de filas"}};
    for (const auto& malo : malos) {
        p_.Shell().Limpiar();
        LectorParametros m2;
        m2.AbrirTexto(malo.texto);
        TOlas x(kOlasCruzadas);
        EXPECT_FALSE(x.Leer(m2)) << malo.texto;
        // Reading stops at the first thing it misses, with one message.
        ASSERT_EQ(p_.Shell().Avisos().size(), 1u) << malo.texto;
        EXPECT_NE(p_.Shell().Avisos()[0].texto.find(malo.mensaje), std::string::npos) << p_.Shell().Avisos()[0].texto;
    }
}

TEST_F(Olas, RestablecerKeepsTheRows) {
    TOlas o = Cruzadas();
    o.Restablecer();
    EXPECT_TRUE(o.Columnas.empty());
    EXPECT_TRUE(o.Condicion1.empty());
    EXPECT_TRUE(o.Condicion2.empty());
    EXPECT_EQ(o.Filas, std::vector<int>{a_});
    // A is already listed and keeps its place; C and B go in behind it.
    TOlas::Anadir(o.Filas, {c_, a_, b_});
    EXPECT_EQ(o.Filas, (std::vector<int>{a_, c_, b_})) << "in the order given, each once";
}

TEST_F(Olas, CrossChartsDrawTheDifferencesOnAnAxisBelowZero) {
    TOlas o = Cruzadas();
    ASSERT_TRUE(o.Aceptar());
    TResultadoOlas& r = UnicoResultado();
    const std::vector<EntradaGraficoTabla> entradas = EntradasGraficoOlas(r.Primera());
    ASSERT_EQ(entradas.size(), 1u);
    EXPECT_EQ(entradas[0].texto, "Marca - Edad (base total)");
    // The column variable comes first, each by its text and not its name. The 15 cases on the next
    // line are the total of the first wave.
    EXPECT_EQ(entradas[0].tituloDerecho, "base total (Casos=15)");
    TChartFXCS g;
    DibujarGraficoOlas(r.Primera(), r.Segunda(), entradas[0], g);
    ASSERT_EQ(g.NSeries(), 3) << "one series per code of the row variable";
    ASSERT_EQ(g.NValues(), 2) << "one point per code of the column variable";
    EXPECT_EQ(g.LeyendaSerie(0), "C1");
    EXPECT_EQ(g.LeyendaPunto(1), "C2");
    // Series first, then point: code 1 of A under code 1 of B, 30 - 45.
    EXPECT_NEAR(g.Valor(0, 0), -15.0, 1e-9);
    EXPECT_NEAR(g.Valor(2, 0), 10.0, 1e-9);
    // Code 3 of A under code 2 of B, 20 - 50.
    EXPECT_NEAR(g.Valor(2, 1), -30.0, 1e-9);
    EXPECT_EQ(g.GetTitle(2), "Marca - Edad");
    EXPECT_EQ(g.GetTitle(1), "base total (Casos=15)");
    EXPECT_EQ(g.GetTitle(0), "% Verticales");
    EXPECT_NEAR(g.Ejes[0].minimo, -30.0, 1e-9) << "the axis reaches the smallest difference";
    // Under B=2 both A=1 and A=2 give 40 - 25 = 15, the largest of the six differences.
    EXPECT_NEAR(g.Ejes[0].maximo, 15.0, 1e-9);
}

TEST_F(Olas, MarginalChartsHaveOneSeriesAndZeroForAMissingBase) {
    TOlas o(kOlasMarginales);
    o.Filas = {c_};
    o.Condicion1 = "OLA=1";
    o.Condicion2 = "OLA=2";
    ASSERT_TRUE(o.Aceptar());
    TResultadoOlas& r = UnicoResultado();
    const std::vector<EntradaGraficoTabla> entradas = EntradasGraficoOlas(r.Primera());
    ASSERT_EQ(entradas.size(), 1u);
    // The base takes the place of "base total" in the label. Its 15 cases are those of the first
    // wave, where C is answered in all records.
    EXPECT_EQ(entradas[0].texto, "Compra (CONC)");
    EXPECT_EQ(entradas[0].tituloDerecho, "CONC (Casos=15)");
    TChartFXCS g;
    DibujarGraficoOlas(r.Primera(), r.Segunda(), entradas[0], g);
    ASSERT_EQ(g.NSeries(), 1);
    EXPECT_EQ(g.LeyendaSerie(0), "Marginal");
    ASSERT_EQ(g.NValues(), 2);
    // The grid leaves such a cell blank, but here the point stays in the series with a 0.
    EXPECT_EQ(g.Valor(0, 0), 0.0) << "the base of C is empty in the second wave";
    EXPECT_EQ(g.GetTitle(2), "Compra");
    EXPECT_EQ(g.Ejes[0].minimo, 0.0);
    // Minimum and maximum would otherwise both be 0 and the axis would have no length.
    EXPECT_EQ(g.Ejes[0].maximo, 1.0) << "an axis of zeros ends at 1";
}

}  // namespace
