// Studies with a companion file "abcQTV.BAR": filters, unions, formulas,
// valid values, this layout's decoding and the codes it finishes with.
#include <random>

#include "PelmarTestSupport.h"
#include "io/ImpPelmarPep.h"
#include "study/Estudi.h"

using namespace pelmar_prueba;

namespace {

// These tests use their own importer, pep_, in place of the base fixture's, but give it the same
// report, so Informado and Errores see its messages.
class PelmarPepTest : public PelmarTest {
protected:
    bool Importar(const std::vector<std::string>& variables, const std::string& datos) {
        Escribir("abcQTV.BAR", Fichero(variables));
        return pep_.Importar(Escribir("abcdefp.bar", datos));
    }
    std::vector<std::string> Valores(const std::string& nombre) const {
        return Columna(EstudioActual(), Indice(nombre));
    }

    TImpPelmarPep pep_{informe_};
};

TEST_F(PelmarPepTest, TheCompanionIsNamedFromTheDataFile) {
    EXPECT_EQ(FicheroCompaneroPelmar("/d/abcdefp.bar", "QTV.BAR"), "/d/abcQTV.BAR");
}

TEST_F(PelmarPepTest, AFailingFilterLeavesTheVariablesAfterItDashed) {
    // A filter tests the record's columns and applies until the next one, which replaces it.
    // Record 2 has "2" in column 2, so P2 to P4 are dashed; FILTRO2 then looks for "9" in column 3
    // and finds it, although P2, decoded from that column, is dashed, and P5 is read as 6. In
    // record 1 the outcome is reversed. Filter lines create no variables.
    ASSERT_TRUE(Importar({Var("P1", "2", "Uno"), Desde20("FILTRO1", "2(1) FILTRO"), Var("P2", "3", "Dos"),
                          Var("P3", "4", "Tres"), Var("P4", "5", "Cuatro"), Desde20("FILTRO2", "3(9) FILTRO"),
                          Var("P5", "7", "Cinco"), ".end"},
                         "A1234 5\rA2999 6\r"));
    TEstudi& e = EstudioActual();
    EXPECT_EQ(Nombres(e), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
    EXPECT_EQ(Valores("P1"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Valores("P2"), (std::vector<std::string>{"2", "-"}));
    EXPECT_EQ(Valores("P4"), (std::vector<std::string>{"4", "-"}));
    EXPECT_EQ(Valores("P5"), (std::vector<std::string>{"-", "6"}));
    EXPECT_EQ(informe_.Lineas().back(), "Importación terminada.");
}

TEST_F(PelmarPepTest, UnionsHoldTheDistinctNumbersOfTheirVariables) {
    // The line after a union names its variables. A number found in several of them is kept once,
    // so "22" gives "2", and an unknown name is reported without spoiling the rest.
    ASSERT_TRUE(Importar({Var("P1", "2", "Uno"), Cod("Dos", "2"), Cod("Cinco", "5"), Var("P2", "3", "Dos"),
                          Cod("Dos", "2"), Cod("Cinco", "5"), Cod("Siete", "7"), Desde20("U", "U     Union"), " P1,P2,NADA", ".end"},
                         "A25\rA-5\rA22\rA--\r"));
    TEstudi& e = EstudioActual();
    EXPECT_EQ(e.Variable(Indice("U"))->TipoVisual(), 2);
    // A field its codes do not allow is "&"; the numbers win over a mark.
    EXPECT_EQ(Valores("U"), (std::vector<std::string>{"2;5", "5", "2", "&"}));
    // The union takes over the codes of its variables in order of appearance, without repeating
    // the 2 and 5 they share.
    EXPECT_EQ(Codigos(e, Indice("U")), (std::vector<std::string>{"Dos=2", "Cinco=5", "Siete=7"}));
    EXPECT_TRUE(Informado("La unión nombra una variable que no existe: U NADA"));
}

TEST_F(PelmarPepTest, FormulasRunLeftToRight) {
    // In a formula a bare number is the column of a variable and a quoted one is a constant. "
    // 2+4*\"0.5\"" on A = 4 and B = 2 is (4 + 2) * 0.5 = 3; with the usual precedence it would be
    // 5.
    ASSERT_TRUE(Importar({".fmt99'", Var("A", "2", "A"), ".fmt99'", Var("B", "4", "B"), Desde20("F", "F     Suma"),
                          " 2+4*\"0.5\"", Desde20("G", "F     Division"), " 2/4", Desde20("H", "F     Mala"), " 2+x",
                          Desde20("K", "F     Sin columna"), " 9+2", ".end"},
                         "A 4 2\rA 6 0\rA   1\r"));
    EXPECT_EQ(Valores("F"), (std::vector<std::string>{"3", "3", "0,5"}));
    // Dividing by zero gives 0, as in record 2, where 6 is divided by 0.
    EXPECT_EQ(Valores("G"), (std::vector<std::string>{"2", "0", "0"}));
    // An unreadable formula is worth 0 as a whole, even though its first operand is valid, whereas
    // an unreadable operand counts 0 and the rest is still computed: K is 0 + A.
    EXPECT_EQ(Valores("H"), (std::vector<std::string>{"0", "0", "0"}));
    EXPECT_EQ(Valores("K"), (std::vector<std::string>{"4", "6", "0"}));
    EXPECT_EQ(EstudioActual().Variable(Indice("F"))->TipoVisual(), 3);
    EXPECT_TRUE(Informado("Fórmula incorrecta, que vale 0: H 2+x"));
    EXPECT_TRUE(Informado("Operando de fórmula que no se puede leer, que cuenta 0: K 9"));
    // A is blank in record 3, and the message names both the formula and the operand, so G's use
    // of A does not count here.
    const auto veces = std::count(informe_.Lineas().begin(), informe_.Lineas().end(),
                                  "Operando de fórmula que no se puede leer, que cuenta 0: F A");
    EXPECT_EQ(veces, 1);
}

TEST_F(PelmarPepTest, ThisLayoutsDecodingRules) {
    // Each record is built field by field: two characters for ANCHA, two punch bytes for M, four
    // for N and three for T.
    const std::string datos = std::string("A") + "- " + "\x88\x80" + "3   " + "-ab" + "\r" + "A" + "& " + "\x80\x80" +
                              "9.5 " + "&  " + "\r" + "A" + "10" + "\x84\x80" + "1-2 " + "   " + "\r";
    ASSERT_TRUE(Importar({".fmt99_", Var("ANCHA", "2", "Ancha"), Cod("Guion", "-"), Cod("Amp", "&"), Cod("Diez", "10"),
                          Var("M", "'4", "Multiple"), ".fmt9999'", Var("N", "6", "Num"), " *VALIDOS 1-5,9",
                          ".fmtaxxxx", Var("T", "10", "Texto"), Cod("Guion", "-"), Cod("AB", "A,B"),
                          Var("C", "0", "Sin columna"), Cod("Uno", "2(10)"), Cod("Dos", "6(3)"), ".end"},
                         datos));
    TEstudi& e = EstudioActual();
    // In a field two columns wide "-" and "&" become the numbers 998 and 999, and the codes are
    // renumbered to match, so labels and data still agree.
    EXPECT_EQ(Valores("ANCHA"), (std::vector<std::string>{"998", "999", "10"}));
    EXPECT_EQ(Codigos(e, Indice("ANCHA")), (std::vector<std::string>{"Guion=998", "Amp=999", "Diez=10"}));
    // Punch 10 is written "0" here, while the plain import gives "10" for the same byte 0x88.
    EXPECT_EQ(Valores("M"), (std::vector<std::string>{"0", "&", "1"}));
    // The list of valid values does not remove 9.5, and "1-2 " comes out as 11.
    EXPECT_EQ(Valores("N"), (std::vector<std::string>{"3", "9,5", "11"}));
    EXPECT_EQ(Valores("T"), (std::vector<std::string>{"-", "&", "&"}));
    EXPECT_EQ(Codigos(e, Indice("T")), (std::vector<std::string>{"AB=\"A,B\""}));
    // "2(10)" compares the two columns of ANCHA together. A record that meets no condition is left
    // empty here, not "-" as in the plain import.
    EXPECT_EQ(Valores("C"), (std::vector<std::string>{"2", "", "1"}));
    EXPECT_EQ(e.Variable(Indice("N"))->TamCampo, 8);
    EXPECT_EQ(e.Variable(Indice("N"))->Decimales(), 4);
    EXPECT_EQ(e.Variable(Indice("T"))->TamCampo, 150);
    EXPECT_EQ(e.Variable(Indice("ANCHA"))->TamCampo, 0);
}

TEST_F(PelmarPepTest, LinesThatCreateNothingAreReported) {
    // A line that cannot be used is reported and skipped, and even a missing ".end" does not make
    // the import fail. The format applies to SINTIPO alone, since P2 is created without one. The
    // second P2 is refused and the first keeps its data, and the N/C code is left out of its list.
    ASSERT_TRUE(Importar({".fmt999", Var("SINTIPO", "2", "x"), Var("P1", "x", "Mala"), Var("P2", "3", "Dos"),
                          Cod("N/C", "9"), Cod("Uno", "1"), ".zzz algo", Var("P2", "4", "Otra")},
                         "A11\r"));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"P2"}));
    EXPECT_TRUE(Informado("Tipo de variable SINTIPO no encontrado"));
    EXPECT_TRUE(Informado("Error: Posición de la variable P1"));
    EXPECT_TRUE(Informado("Variable repetida P2"));
    EXPECT_TRUE(Informado("Línea desconocida: .zzz algo"));
    EXPECT_TRUE(Informado("Error: No encontrado el final del fichero (.end...)"));
    EXPECT_EQ(Codigos(EstudioActual(), 0), (std::vector<std::string>{"Uno=1"}));
}

TEST_F(PelmarPepTest, MissingFilesLeaveTheStudyAsItWas) {
    EstudioActual().CrearVariable("ANTES", 1);
    EXPECT_FALSE(pep_.Importar(Ruta("abcdefp.bar")));
    // The companion is opened first, so its absence is the single error and the data file is not
    // mentioned. Once it exists, the second call gets as far as the data file.
    EXPECT_EQ(Errores(), (std::vector<std::string>{"No se puede abrir el fichero " + Ruta("abcQTV.BAR")}));
    Escribir("abcQTV.BAR", Fichero({Var("P1", "2", "Uno"), ".end"}));
    EXPECT_FALSE(pep_.Importar(Ruta("abcdefp.bar")));
    EXPECT_TRUE(Informado("No se puede abrir el fichero " + Ruta("abcdefp.bar")));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"ANTES"}));
}

TEST_F(PelmarPepTest, TheCompanionReaderIsFuzzed) {
    // The pieces are mostly valid lines, so the random order is what breaks them: unions before
    // their variables, formulas without a heading, ".end" in the middle. The length given with
    // "\0" is needed to keep the NUL in the string.
    const std::vector<std::string> piezas = {
        Var("P1", "2", "Uno"), Cod("Uno", "1"), Desde20("F", "2(1) FILTRO"), Desde20("U", "U     U"), " P1,P2",
        Desde20("G", "F     G"), " 2+\"1\"", ".fmt9'", ".fmta", " *VALIDOS 1-", "=P1", ".*D", ".syn", ".end",
        Var("P2", "'3", "M"), std::string("\0", 1), "\xA4\x99"};
    std::mt19937 azar(114);
    std::uniform_int_distribution<std::size_t> pieza(0, piezas.size() - 1);
    for (int vuelta = 0; vuelta < 120; ++vuelta) {
        std::vector<std::string> lineas;
        for (int n = vuelta % 14; n >= 0; --n) lineas.push_back(piezas[pieza(azar)]);
        Escribir("abcQTV.BAR", Fichero(lineas));
        std::string datos;
        // The middle byte can itself be "\r", which splits the record in two.
        for (int n = vuelta % 9; n >= 0; --n) datos += "A" + std::string(1, static_cast<char>(azar())) + "1\r";
        Escribir("abcdefp.bar", datos);
        // Whatever the companion holds, the import must succeed as long as both files can be
        // opened.
        EXPECT_TRUE(pep_.Importar(Ruta("abcdefp.bar"))) << vuelta;
    }
}

}  // namespace
