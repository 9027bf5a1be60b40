// The hole count: card columns that widen with the values, digits by
// position, halves to even, negatives left out, multiple codes by tens, the
// marks in the first row, the selection; the grid; the settings text and
// the checks of the dialog.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "../transform/TransformPrueba.h"
#include "macros/FicheroParametrosDialogo.h"
#include "stats/HoleCount.h"

namespace {

// Counts, lays out as a grid and runs through the dialog a few hand-written records, so that
// expected counts can be worked out by eye. A test declares its variables first, then writes the
// records, whose values follow the order of declaration, and may narrow the selection before
// counting. CalcularHoleCount gives rows by card column and cells by position, which
// RejillaDeHoleCount turns into text. GoogleTest builds a new fixture for each test, so e_ carries
// nothing over. The history test has its own fixture on TransformPrueba.
class HoleCountTest : public ::testing::Test {
protected:
    EstudioPrueba e_;

    // The count of a position in row fila of the variable.
    static std::int64_t Cuenta(const VariableHoleCount& v, std::size_t fila, int posicion) {
        // A card column that does not exist makes at() throw; the position is not checked, so it
        // has to be a digit from 0 to 9 or one of the kHole marks.
        return v.filas.at(fila)[static_cast<std::size_t>(posicion)];
    }
};

TEST_F(HoleCountTest, NumbersTakeOneCardColumnPerDigit) {
    const int n = e_.Variable("N", 3);
    // The comma is the decimal sign. A zero for the digit 3 in the units covers three values at
    // once: 2,5 must not go up to 3, 3,5 must not be cut to 3, and -3 must not lose its sign.
    e_.Valores(n, {"7", "125", "2,5", "3,5", "-3", "", "-", "+", "&"});
    const RecuentoHoleCount r = CalcularHoleCount({n});
    const VariableHoleCount& v = r.variables.at(0);
    ASSERT_EQ(v.filas.size(), 3u);
    struct Caso {
        const char* nombre;
        std::size_t fila;
        int posicion;
        std::int64_t cuenta;
    };
    const Caso casos[] = {
        {"units of 7", 0, 7, 1},       {"units of 125", 0, 5, 1},    {"tens of 125", 1, 2, 1},
        {"hundreds of 125", 2, 1, 1},  {"2.5 is 2", 0, 2, 1},        {"3.5 is 4", 0, 4, 1},
        {"-3 nowhere", 0, 3, 0},       {"blank undefined", 0, kHoleNoDefinido, 1},
        {"dash", 0, kHoleGuion, 1},    {"plus", 0, kHoleMas, 1},     {"ampersand", 0, kHoleAmpersand, 1},
    };
    for (const Caso& c : casos) EXPECT_EQ(Cuenta(v, c.fila, c.posicion), c.cuenta) << c.nombre;
    std::int64_t total = 0;
    for (const auto& fila : v.filas)
        for (std::int64_t x : fila) total += x;
    // Catches a stray count in a cell the cases do not name: 7, 2,5 and 3,5 give one each, 125
    // gives three, the four marks one each and -3 none, which makes 10.
    EXPECT_EQ(total, 10);
}

TEST_F(HoleCountTest, MultipleCodesTakeOneCardColumnPerTen) {
    const int m = e_.Variable("M", 2, EstudioPrueba::CodigosDel1Al(30));
    const int c = e_.Categorica("C", 9);
    e_.Registros({{"3;27", "9"}, {"&", "1"}, {"", "1"}});
    const RecuentoHoleCount r = CalcularHoleCount({m, c});
    const VariableHoleCount& v = r.variables.at(0);
    ASSERT_EQ(v.filas.size(), 3u);
    EXPECT_EQ(Cuenta(v, 0, 3), 1);
    // The tens of a code choose the row and its units the position, so 27 is one count in row 2 at
    // 7, where a number 27 would be split over two rows.
    EXPECT_EQ(Cuenta(v, 2, 7), 1);
    EXPECT_EQ(Cuenta(v, 1, 7), 0);
    EXPECT_EQ(Cuenta(v, 0, kHoleAmpersand), 1);
    EXPECT_EQ(Cuenta(v, 0, kHoleNoDefinido), 1);
    const VariableHoleCount& w = r.variables.at(1);
    ASSERT_EQ(w.filas.size(), 1u);
    EXPECT_EQ(Cuenta(w, 0, 1), 2);
    EXPECT_EQ(Cuenta(w, 0, 9), 1);
    // Three card columns for M and one for C.
    EXPECT_EQ(r.NumColumnasTarjeta(), 4);
}

TEST_F(HoleCountTest, RecordsOutsideTheSelectionAreNotCounted) {
    const int c = e_.Categorica("C", 9);
    e_.Valores(c, {"1", "2", "2", "3"});
    e_.Seleccionar("C=2");
    // Copied, not bound to a reference: the whole result is a temporary that ends with this
    // statement.
    const VariableHoleCount v = CalcularHoleCount({c}).variables.at(0);
    EXPECT_EQ(Cuenta(v, 0, 1), 0);
    EXPECT_EQ(Cuenta(v, 0, 2), 2);
    EXPECT_EQ(Cuenta(v, 0, 3), 0);
}

TEST_F(HoleCountTest, TheGridLabelsEveryCardColumn) {
    const int n = e_.Variable("NUM", 3);
    const int m = e_.Variable("MUL", 2, EstudioPrueba::CodigosDel1Al(30));
    const int c = e_.Categorica("CAT", 9);
    e_.Registros({{"125", "27", "4"}, {"7", "3", "4"}});
    const RejillaHoleCount g = RejillaDeHoleCount(CalcularHoleCount({n, m, c}));
    const RejillaTexto& r = g.rejilla;
    // Two label columns, ten digits and four marks; digit d therefore stands in column 2 + d.
    ASSERT_EQ(r.Columnas(), 16);
    ASSERT_EQ(r.Filas(), 8);
    EXPECT_EQ(g.iniciosBloques, (std::vector<int>{1, 4, 7}));
    const std::vector<std::string> primeras = {"Variables", "NUM (1)", "(10)", "(100)", "MUL (1)", "(10)", "(20)", "CAT"};
    for (int f = 0; f < 8; ++f) EXPECT_EQ(r.Celda(0, f), primeras[static_cast<std::size_t>(f)]) << f;
    EXPECT_EQ(r.Celda(1, 0), "Columna");
    // Card columns are numbered on through the variables: three of NUM, three of MUL, then this
    // one.
    EXPECT_EQ(r.Celda(1, 7), "7");
    EXPECT_EQ(r.Celda(14, 0), "-");
    EXPECT_EQ(r.Celda(15, 0), "NDef.");
    EXPECT_EQ(r.Celda(2 + 5, 1), "1");
    EXPECT_EQ(r.Celda(2 + 7, 1), "1");
    EXPECT_EQ(r.Celda(2 + 6, 1), "");
    EXPECT_EQ(r.Celda(2 + 4, 7), "2");
    EXPECT_EQ(r.anchos[0], 100);
    EXPECT_EQ(r.anchos[5], 48);
}

TEST_F(HoleCountTest, TheSettingsTextRoundTripsAndReportsMissingVariables) {
    const int a = e_.Categorica("A", 3);
    const int b = e_.Variable("B", 3);
    e_.Valores(a, {"1"});
    THoleCount h;
    // Against the order of declaration, to show that the text keeps the order of the list.
    h.Variables = {b, a};
    EXPECT_EQ(h.Texto(), "Holecount\n\nVariables de columnas\nB\nA\n\n");
    LectorParametros l;
    // The rows heading inside the list is passed over without a message, and the A after the blank
    // line adds nothing to the result.
    l.AbrirTexto("Holecount\n\nVariables de columnas\nA\nGONE\nVariables de filas\nB\n\nA\n");
    THoleCount leido;
    ASSERT_TRUE(leido.Leer(l));
    EXPECT_EQ(leido.Variables, (std::vector<int>{a, b}));
    ASSERT_EQ(e_.Shell().Avisos().size(), 1u);
    EXPECT_EQ(e_.Shell().Avisos()[0].texto, "No se ha encontrado la variable de columna GONE");

    LectorParametros otro;
    otro.AbrirTexto("Otra cosa\n");
    EXPECT_FALSE(leido.Leer(otro));
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "El fichero no contiene información de holecount ");
    LectorParametros sinColumnas;
    sinColumnas.AbrirTexto("Holecount\n\nA\n");
    EXPECT_FALSE(leido.Leer(sinColumnas));
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "No se encuentran las variables de columnas");
}

TEST_F(HoleCountTest, TheAcceptRefusesAndOtherwiseOpensTheWindow) {
    const int a = e_.Categorica("A", 3);
    const int t = e_.Variable("T", 5);
    e_.Valores(a, {"1", "2"});
    THoleCount h;
    EXPECT_FALSE(h.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "Debe definir variables a analizar");
    h.Variables = {t};
    EXPECT_FALSE(h.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "La variable \"T\" no es una variable numérica o codificada");
    // The records hold 1 and 2, so this condition leaves none active.
    e_.Seleccionar("A=3");
    h.Variables = {a};
    EXPECT_FALSE(h.Aceptar());
    EXPECT_EQ(e_.Shell().Avisos().back().texto, "No hay registros de datos activos");
    EXPECT_TRUE(e_.Shell().Ventanas().empty());
    e_.Seleccionar("");
    ASSERT_TRUE(h.Aceptar());
    ASSERT_EQ(e_.Shell().Ventanas().size(), 1u);
    EXPECT_EQ(e_.Shell().Ventanas()[0].clase, "TFormHoleCount");
    const auto* r = dynamic_cast<const TResultadoHoleCount*>(e_.Shell().Ventanas()[0].resultado);
    ASSERT_TRUE(r);
    // Column 3 is digit 1 and row 1 the single card column of A, which one record fills.
    EXPECT_EQ(r->Rejilla().rejilla.Celda(3, 1), "1");
}

}  // namespace

namespace {

class HoleCountHistorico : public TransformPrueba {};

TEST_F(HoleCountHistorico, TheAcceptAddsOneHistoryEntryOfCode74) {
    const int a = Variable("A", 1);
    Valores(a, {"1", "2"});
    THoleCount h;
    h.Variables = {a};
    ASSERT_TRUE(h.Aceptar());
    ASSERT_TRUE(h.Aceptar());
    ASSERT_EQ(historico_->Acciones().size(), 1u) << "an identical entry is not added again";
    EXPECT_EQ(historico_->Acciones()[0].codigo, 74);
    // Searching backwards from position 0 can match at the start alone, so this tests the prefix.
    EXPECT_EQ(historico_->Acciones()[0].titulo.rfind("Análisis HoleCount", 0), 0u) << historico_->Acciones()[0].titulo;
    EXPECT_EQ(Leer(historico_->Acciones()[0].fichero), "Holecount\n\nVariables de columnas\nA\n\n");
}

}  // namespace
