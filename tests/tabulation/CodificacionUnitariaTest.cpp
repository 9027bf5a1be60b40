// Unit coding of uncoded variables: one code per distinct value of the
// selected records, sorted by value, taken away again; the records' values
// stay as they were.
#include <gtest/gtest.h>

#include "../support/EstudioPrueba.h"
#include "model/CodComList.h"
#include "model/CodigoList.h"
#include "model/VariableFisica.h"
#include "tabulation/CodificacionUnitaria.h"

namespace {

// Labels are returned in code order, so one comparison checks the sorting, the removal of
// duplicates and the absence of extra codes.
std::vector<std::string> Etiquetas(const TVariable& v) {
    std::vector<std::string> e;
    for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.EtiquetaCodigo(c));
    return e;
}

std::vector<std::string> Definiciones(const TVariable& v) {
    std::vector<std::string> e;
    for (int c = 0; c < v.NumCodigos(); ++c) e.push_back(v.DefinicionCodigo(c));
    return e;
}

TEST(CodificacionUnitaria, EveryKindGetsItsValuesSorted) {
    EstudioPrueba p;
    const int num = p.Variable("NUM", 3);
    const int mul = p.Variable("MUL", 2);
    const int fec = p.Variable("FEC", 6);
    const int hor = p.Variable("HOR", 7);
    const int fh = p.Variable("FH", 8);
    p.V(num).SetDecimales(1);
    // The multiple answer 7;3 yields two codes. Special answers and empty values yield none, so
    // each variable ends with only its real values.
    p.Registros({{"1", "7;3", "02/01/2020", "10:00:00", "01/01/2020 10:00"},
                 {"10", "3", "01/01/2020", "09:30:00", ""},
                 {"2,5", "+", "", "-", ""},
                 {"+", "", "02/01/2020", "09:30:00", ""},
                 {"&", "", "-", "", ""}});
    ASSERT_TRUE(CodificacionUnitaria({"NUM", "MUL", "FEC", "HOR", "FH"}));
    // The order is numeric: as text, 10 would come before 2,5.
    EXPECT_EQ(Etiquetas(p.V(num)), (std::vector<std::string>{"1", "2,5", "10"}));
    EXPECT_EQ(Definiciones(p.V(num)), (std::vector<std::string>{"1", "2,5", "10"}));
    EXPECT_EQ(Etiquetas(p.V(mul)), (std::vector<std::string>{"3", "7"}));
    // Dates are sorted by day and labelled without leading zeros.
    EXPECT_EQ(Etiquetas(p.V(fec)), (std::vector<std::string>{"1/1/2020", "2/1/2020"}));
    EXPECT_EQ(Etiquetas(p.V(hor)), (std::vector<std::string>{"09:30:00", "10:00:00"}));
    EXPECT_EQ(p.V(fh).NumCodigos(), 0) << "date and time together is not coded";
    // FH is in the list although it received no codes; the removal accepts it.
    QuitarCodificacionUnitaria({"NUM", "MUL", "FEC", "HOR", "FH"});
    for (int v : {num, mul, fec, hor}) EXPECT_EQ(p.V(v).NumCodigos(), 0);
}

TEST(CodificacionUnitaria, OnlySelectedRecordsCountAndExpressionsSkipTheirMissingResults) {
    EstudioPrueba p;
    const int a = p.Variable("A", 3);
    const int e = p.Variable("E", 13);
    p.Registros({{"1"}, {"2"}, {"0"}, {"3"}});
    // E is worked out for each record: A = 1 gives 10, A = 2 gives 5 and A = 0 has no result,
    // though 0 is still a value of A itself. The record with A = 3 is not selected, so neither 3
    // nor 10/3 gets a code.
    p.V(e).SetTexto2("10/A");
    p.Seleccionar("A<3");
    ASSERT_TRUE(CodificacionUnitaria({"A", "E"}));
    EXPECT_EQ(Etiquetas(p.V(a)), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(Etiquetas(p.V(e)), (std::vector<std::string>{"5", "10"}));
}

// A text holding a double quote is coded with the quote doubled inside its
// definition; the record keeps the text as it was.
TEST(CodificacionUnitaria, TextsWithQuotesAreCodedAndLeftUnchanged) {
    EstudioPrueba p;
    const int t = p.Variable("T", 5);
    // As a file or an import leaves them: the study's own editing drops quotes.
    auto& texto = dynamic_cast<TVariableFisica&>(p.V(t));
    // The repeated text must give a single code and the special answer none, which leaves two
    // codes for four records.
    for (const char* valor : {"dijo \"no\"", "sí", "dijo \"no\"", "+"}) texto.AnadirValorTexto(valor);
    // The values were added straight to the variable, so the records are marked as selected by
    // hand and the count is then brought up to date.
    for (int r = 0; r < 4; ++r) p.E().MarcarSeleccionado(r, true);
    p.E().RecontarSeleccionados();
    ASSERT_TRUE(CodificacionUnitaria({"T"}));
    EXPECT_EQ(Etiquetas(p.V(t)), (std::vector<std::string>{"dijo \"no\"", "sí"}));
    // The definition is the text between quotes with each inner quote doubled, while the label
    // keeps it as written.
    EXPECT_EQ(Definiciones(p.V(t)), (std::vector<std::string>{"\"dijo \"\"no\"\"\"", "\"sí\""}));
    EXPECT_EQ(p.E().LeerValor(0, t), "dijo \"no\"");
    // The list is built after the coding and then matched against the current record, which must
    // be set before each lookup. Records 0 and 2 hold the repeated text and find code 0, so the
    // doubled quotes match the plain ones in the data.
    const std::unique_ptr<TCodComList> lista = CrearCodComList(t);
    for (int r : {0, 2}) {
        p.E().FijarRegistroActual(r);
        EXPECT_EQ(CodigosDeValorDetalle(t, *lista)->Items(), (std::vector<int>{0})) << r;
    }
    p.E().FijarRegistroActual(1);
    EXPECT_EQ(CodigosDeValorDetalle(t, *lista)->Items(), (std::vector<int>{1}));
}

TEST(CodificacionUnitaria, MoreThan256VariablesAreRefusedBeforeAnyRecord) {
    EstudioPrueba p;
    std::vector<std::string> nombres;
    // One variable more than the limit, each with a distinct name.
    for (int i = 0; i < 257; ++i) nombres.push_back(p.V(p.Variable("V" + std::to_string(i), 3)).Nombre());
    p.Registros({std::vector<std::string>(257, "1")});
    EXPECT_FALSE(CodificacionUnitaria(nombres));
    // The first variable has no codes, so the refusal comes before any of them is coded.
    EXPECT_EQ(p.V(0).NumCodigos(), 0);
    ASSERT_FALSE(p.Shell().Avisos().empty());
    EXPECT_EQ(p.Shell().Avisos().back().texto,
              "No se pueden codificar más de 256 variables a la vez en codificación unitaria");
    EXPECT_EQ(p.Shell().Avisos().back().titulo, "Codificación automática");
    // Without the last name the list holds exactly 256 and is accepted. Variable 255 is the last
    // one in it, and its single value gives one code.
    nombres.pop_back();
    EXPECT_TRUE(CodificacionUnitaria(nombres));
    EXPECT_EQ(p.V(255).NumCodigos(), 1);
}

// The valid-cases code of an uncoded numeric variable holds every number.
TEST(CodificacionUnitaria, TheValidCasesCodeHasOpenEnds) {
    EstudioPrueba p;
    const int x = p.Variable("X", 3);
    // The values go well beyond the range of a 32-bit integer on the positive side and close to it
    // on the negative one, so a code with fixed narrow limits would miss some of them.
    p.Registros({{"10000000"}, {"-2000000000"}, {"0"}, {"123456789012"}, {"+"}, {""}});
    ASSERT_TRUE(AnadirCodigoCasosValidos(x, "Casos válidos"));
    ASSERT_EQ(p.V(x).NumCodigos(), 1);
    const std::unique_ptr<TCodComList> lista = CrearCodComList(x);
    // The four numbers, zero and the negative one included, fall in code 0. The special answer and
    // the empty value keep their own marks and so do not count as valid cases.
    const std::vector<std::vector<int>> esperados = {{0}, {0}, {0}, {0}, {kDetalleNs}, {kDetalleNoDefinido}};
    for (int r = 0; r < 6; ++r) {
        p.E().FijarRegistroActual(r);
        EXPECT_EQ(CodigosDeValorDetalle(x, *lista)->Items(), esperados[static_cast<std::size_t>(r)]) << r;
    }
}

}  // namespace
