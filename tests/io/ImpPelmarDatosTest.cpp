// The data file of a Pelmar study: records from "A" lines, each type's
// decoding from the record's bytes and the record conditions of codes.
#include <random>

#include "PelmarTestSupport.h"
#include "study/Estudi.h"

using namespace pelmar_prueba;

namespace {

// Each test writes its own pair of files through Importar, runs the base fixture's importer on
// them and then reads columns of the current study back as text through Valores. Columns in the
// variable lists count from 1, and column 1 is the "A" that starts a record, so the first answer
// sits in column 2.
class PelmarDatosTest : public PelmarTest {
protected:
    // Imports the two files; the data as they stand, lines ended by "\r".
    bool Importar(const std::vector<std::string>& variables, const std::string& datos,
                  std::uint8_t modo = TImpPelmar::kModoPlano) {
        // The importer is given the data path alone and finds the variables file from its name, so
        // this file must be written first and share the "abc" of "abcdefp.bar".
        Escribir("abcVAR.BAR", Fichero(variables));
        return imp_.Importar(Escribir("abcdefp.bar", datos), modo);
    }
    std::vector<std::string> Valores(const std::string& nombre) const {
        return Columna(EstudioActual(), Indice(nombre));
    }
};

// A line that does not begin with "A" continues the record before it: "A1" and "x7" join into
// "A1x7", whose column 4 is the "7" of P2. The first line opens a record even though it begins
// with "B", the empty line adds nothing, and the last "A4" counts without its "\r".
TEST_F(PelmarDatosTest, RecordsStartAtLinesBeginningWithA) {
    ASSERT_TRUE(Importar({Var("P1", "2", "Uno"), Var("P2", "4", "Dos"), ".end"},
                         "B5\r\rA1\rx7\rA2 \rA3\rA4"));
    EXPECT_EQ(Valores("P1"), (std::vector<std::string>{"5", "1", "2", "3", "4"}));
    EXPECT_EQ(Valores("P2"), (std::vector<std::string>{"-", "7", "-", "-", "-"}));
    EXPECT_TRUE(Informado("Importando datos..."));
    EXPECT_TRUE(Informado("Registros leidos: 5"));
}

// Mended: the characters of an unterminated last line are kept.
TEST_F(PelmarDatosTest, AnUnterminatedLastLineKeepsItsCharacters) {
    // The loose "9" continues "A2", giving "A29", so column 3 of the second record is "9" and not
    // a blank.
    ASSERT_TRUE(Importar({Var("P1", "2", "Uno"), Var("P2", "3", "Dos"), ".end"}, "A1\rA2\r9"));
    EXPECT_EQ(Valores("P2"), (std::vector<std::string>{"-", "9"}));
}

// Digits keep their value, "." is 10 and the letters run on from A = 13, so Z is 13 + 25 = 38. A
// blank, a dash and a record too short for the column give "-", while "&" and "+" stay as marks.
TEST_F(PelmarDatosTest, CategoricalCharactersBecomeCodes) {
    ASSERT_TRUE(Importar({Var("C", "2", "C"), ".end"}, "A1\rA.\rAA\rAZ\rA \rA&\rA-\rA\rA+\r"));
    EXPECT_EQ(Valores("C"), (std::vector<std::string>{"1", "10", "13", "38", "-", "&", "-", "-", "+"}));
}

// A multiple takes two bytes, with the low six bits of each as punches: 12, 11, 10, 1, 2, 3 in the
// first and 4 to 9 in the second, from the highest bit down. 0xA4 has bits 0x20 and 0x04, which
// are 12 and 1, and 0x88 has 0x08, which is 6. No punches give "&", and a missing second byte
// counts as having none.
TEST_F(PelmarDatosTest, MultipleColumnsReadTheirPunches) {
    const std::string datos = std::string("A\xA4\x88\r") + "A\x80\x80\r" + "A\x90\x80\r" + "A\x88\x80\r" + "A\xBF\xBF\r" + "A\x84\r";
    ASSERT_TRUE(Importar({Var("M", "'2", "M"), ".end"}, datos));
    EXPECT_EQ(Valores("M"), (std::vector<std::string>{"12;1;6", "&", "11", "10", "12;11;10;1;2;3;4;5;6;7;8;9", "1"}));
}

// Condition codes number from 20 when the variable has a column, since the column's own codes come
// first, and from 1 when its column is 0. On a single variable the last condition that holds wins:
// record 1 meets both Primera and Segunda and gets 21. A multiple adds the code to its punches, as
// in "1;20". N/C and NS/NC take no number, so Segunda is 21 and not 22.
TEST_F(PelmarDatosTest, ConditionCodesNumberFromOneOrTwenty) {
    ASSERT_TRUE(Importar({Var("CONCOL", "2", "Con"), Cod("Uno", "1"), Cod("Primera", "3(1)"), Cod("N/C", "3(9)"),
                          Cod("Segunda", "4(1)"), Var("SINCOL", "0", "Sin"), Cod("A", "3(1)"), Cod("B", "4(1)"),
                          Var("MUL", "'5", "Mul"), Cod("Cond", "3(1)"), Cod("NS/NC", "3(9)"), ".end"},
                         std::string("A111\x80\x80\rA210\x84\x80\rA390\x80\x80\rA400\x84\x80\r")));
    EXPECT_EQ(Valores("CONCOL"), (std::vector<std::string>{"21", "20", "3", "4"}));
    EXPECT_EQ(Valores("SINCOL"), (std::vector<std::string>{"2", "1", "-", "-"}));
    EXPECT_EQ(Valores("MUL"), (std::vector<std::string>{"20", "1;20", "&", "1"}));
    EXPECT_EQ(Codigos(EstudioActual(), Indice("CONCOL")),
              (std::vector<std::string>{"Uno=1", "Primera=20", "Segunda=21"}));
}

TEST_F(PelmarDatosTest, NumbersDatesAndTimesFollowTheirRules) {
    // A ".*" line types the variable above it, while ".fmt" goes before its variable. ".*D" also
    // makes a second variable, "D_", holding the time that follows the date: D starts at column
    // 19, and "1230" in columns 26 to 29 becomes 12:30:00.
    ASSERT_TRUE(Importar({".fmt 99'99", Var("N", "2", "N"), Var("F", "7", "F"), ".*M", Var("H", "13", "H"), ".*L",
                          Var("D", "19", "D"), ".*D", ".fmt xxxx", Var("T", "31", "T"), ".end"},
                         "A" "1-2-3" "960315" "093005" "960315" " " "1230" " " "ab  " "\r"
                         "A" "-12  " "&     " "xx  05" "      " " " "0000" " " "----" "\r"
                         "A" "1.5  " "      " "      " "      " " " "    " " " "    " "\r"));
    // A dash inside the digits spoils the number, a leading one is its sign, and the point is
    // shown as a comma.
    EXPECT_EQ(Valores("N"), (std::vector<std::string>{"-", "-12", "1,5"}));
    EXPECT_EQ(Valores("F"), (std::vector<std::string>{"15/03/1996", "&", ""}));
    // An hour that cannot be read becomes 12 and blank minutes become 0, so "xx  05" is 12:00:05;
    // a wholly blank field stays empty.
    EXPECT_EQ(Valores("H"), (std::vector<std::string>{"09:30:05", "12:00:05", ""}));
    EXPECT_EQ(Valores("D_"), (std::vector<std::string>{"12:30:00", "00:00:00", ""}));
    EXPECT_EQ(Valores("T"), (std::vector<std::string>{"ab", "-", "&"}));
}

// The records put their first character in column 12, after eleven blanks. Between terms "+" is
// and, "*" is or, "-" is and not, ":" is or not; "12(1):13(2)" on "23" holds because column 13 is
// not 2. Past the end of a record a column reads as "-", which is why "12(-1)" holds on an empty
// one.
TEST_F(PelmarDatosTest, RecordConditionsOfThePartsExamples) {
    ASSERT_TRUE(Importar({Var("A12", "12", "a"), Var("A13", "13", "b"), Var("A15", "15", "c"), ".end"}, ""));
    struct Caso {
        const char* condicion;
        const char* registro;
        bool cumple;
    };
    const std::vector<Caso> casos = {
        {"12(1;3-5)+15(A)", "           1  A", true},  {"12(1;3-5)+15(A)", "           4  A", true},
        {"12(1;3-5)+15(A)", "           2  A", false}, {"12(1;3-5)+15(A)", "           1  B", false},
        {"12(1;3-5)*15(A)", "           2  A", true},  {"12(1;3-5)*15(A)", "           1  B", true},
        {"12(1)-13(2)", "           13", true},        {"12(1)-13(2)", "           12", false},
        {"12(1):13(2)", "           23", true},        {"12(1):13(2)", "           22", false},
        {"12(&)", "           &", true},               {"12(&)", "           1", false},
        {"A12(1) Y NO A13(2)", "           13", true},  {"NO A12(1)", "           2", true},
        {"12(1)", "", false},                          {"12(-1)", "", true},
        {"12(1) Y A13(2) O 15(A)", "           1  A", true},
    };
    for (const Caso& c : casos) {
        bool cumple = false;
        const std::string registro = c.registro;
        // The return value tells whether the condition could be read, and the second argument
        // whether it holds, so a readable condition that fails still returns true.
        ASSERT_TRUE(imp_.EvaluarCondicion(c.condicion, cumple, &registro)) << c.condicion;
        EXPECT_EQ(cumple, c.cumple) << c.condicion << " on \"" << c.registro << "\"";
    }
    bool cumple = true;
    // Without a record the text is still checked and the result is set to false; starting from
    // true shows that it is written.
    EXPECT_TRUE(imp_.EvaluarCondicion("12(1)", cumple, nullptr));
    EXPECT_FALSE(cumple);
    // Here codes are separated by ";", so the "," of "12(1,2)" makes the condition unreadable,
    // although TraducirCondicion accepts it.
    for (const char* mal : {"12", "12(", "(1)", "0(1)", "NADA(1)", "12(1,2)", "12(x)"})
        EXPECT_FALSE(imp_.EvaluarCondicion(mal, cumple, nullptr)) << mal;
    std::string cien = "12(";
    // The list runs from 0 to 100, which is 101 codes, and a list that long is refused.
    for (int i = 0; i < 101; ++i) cien += (i ? ";" : "") + std::to_string(i);
    EXPECT_FALSE(imp_.EvaluarCondicion(cien + ")", cumple, nullptr));
}

TEST_F(PelmarDatosTest, MultipleAndNumericReferencesInConditions) {
    ASSERT_TRUE(Importar({Var("M", "'2", "M"), ".fmt 99'9", Var("N", "4", "N"), ".fmt xx", Var("T", "8", "T"), ".end"}, ""));
    // Columns 2 and 3 hold the punches 12, 1 and 6, N reads 25 from column 4 on, and T starts at
    // column 8.
    const std::string r = std::string(" \xA4\x88") + " 25 ab";
    struct Caso {
        const char* condicion;
        bool cumple;
    };
    // Codes of a multiple are read character by character, so "'2(23)" asks for punch 2 or 3 and
    // finds neither, and "&" is punch 12. A number is compared whole from the column where its
    // variable starts: "4(25)" holds and "5(25)" does not. A multiple beyond the end of the record
    // does not hold, and the condition stays readable.
    for (const Caso& c : std::vector<Caso>{{"'2(6)", true}, {"'2(&)", true}, {"'2(23)", false}, {"M(1)", true},
                                           {"N(20-30)", true}, {"4(25)", true}, {"5(25)", false}, {"N(1-5)", false}, {"T(1)", false},
                                           {"'20(1)", false}}) {
        // Starting from the opposite answer makes the test fail if the evaluator leaves the result
        // untouched.
        bool cumple = !c.cumple;
        ASSERT_TRUE(imp_.EvaluarCondicion(c.condicion, cumple, &r)) << c.condicion;
        EXPECT_EQ(cumple, c.cumple) << c.condicion;
    }
}

// Mended: a term on an alphanumeric, date or time variable does not hold,
// and the report names the condition once.
TEST_F(PelmarDatosTest, ATermOnAVariableOfAnotherTypeDoesNotHold) {
    ASSERT_TRUE(Importar({".fmt xx", Var("T", "2", "T"), Var("C", "0", "C"), Cod("Uno", "T(1)"), Cod("Dos", "T(1):T(1)"), ".end"},
                         "A1\rA1\r"));
    // T(1) does not hold, so code 1 is not given, but "T(1):T(1)" reads as false or not false,
    // which is true and gives code 2.
    EXPECT_EQ(Valores("C"), (std::vector<std::string>{"2", "2"}));
    // Both records evaluate the condition, yet the message may stand in the report once.
    const auto veces = std::count(informe_.Lineas().begin(), informe_.Lineas().end(),
                                  "Condición sobre una variable de otro tipo, que no se cumple: C \"T(1)\"");
    EXPECT_EQ(veces, 1);
}

// Mended: a data file that cannot be opened is told and the import fails.
TEST_F(PelmarDatosTest, AMissingDataFileLeavesTheStudyAsItWas) {
    // The earlier variable is the witness: the variables file is read before the data file is
    // opened, and that reading must not touch the current study.
    EstudioActual().CrearVariable("ANTES", 1);
    Escribir("abcVAR.BAR", Fichero({Var("P1", "2", "Uno"), ".end"}));
    EXPECT_FALSE(imp_.Importar(Ruta("abcdefp.bar"), TImpPelmar::kModoPlano));
    EXPECT_TRUE(imp_.VariablesLeidas());
    EXPECT_TRUE(Informado("No se puede abrir el fichero " + Ruta("abcdefp.bar")));
    EXPECT_EQ(Nombres(EstudioActual()), (std::vector<std::string>{"ANTES"}));
}

TEST_F(PelmarDatosTest, ShortRecordsAreReported) {
    // The format 99'9 is four columns wide, so P2 needs columns 5 to 8. Records 2 and 3 have two
    // characters, hence a count of 2 with record 2 as the first.
    ASSERT_TRUE(Importar({Var("P1", "2", "Uno"), ".fmt 99'9", Var("P2", "5", "Dos"), ".end"}, "A1  4567\rA1\rA2\r"));
    EXPECT_EQ(Valores("P2"), (std::vector<std::string>{"4567", "-", "-"}));
    EXPECT_TRUE(Informado("Registros más cortos que las columnas de las variables: 2 (el primero 2)"));
}

TEST_F(PelmarDatosTest, SureloCharacterTestsAndDates) {
    // In this mode letters in a condition are compared as characters, and dates are eight digits
    // with the full year, so no century has to be chosen. The "&" that Amp tests in column 3 adds
    // no code to record 1.
    ASSERT_TRUE(Importar({".fmt xxxx", Var("MARCA", "5", "Marca"), Cod("Equis", "2(X)"), Cod("Y griega", "2(Y)"),
                          Cod("Amp", "3(&)"), Var("FECHA", "5", "Fecha"), ".end"},
                         "AY& 15031996\rAX  01122001\rA\r", TImpPelmar::kModoSurelo));
    EXPECT_EQ(Tipos(EstudioActual()), (std::vector<int>{2, 6}));
    EXPECT_EQ(Valores("MARCA"), (std::vector<std::string>{"2", "1", "&"}));
    EXPECT_EQ(Valores("FECHA"), (std::vector<std::string>{"15/03/1996", "01/12/2001", ""}));
}

TEST_F(PelmarDatosTest, AGeneratedTwoFileStudyImportsWhole) {
    std::vector<std::string> variables = {Var("SEXO", "2", "Sexo"), Cod("Hombre", "1"), Cod("Mujer", "2"),
                                          Var("EDAD", "3", "Edad"), Cod("Joven", "1-3"), Cod("Mayor", "4-9"),
                                          Var("MARCAS", "'4", "Marcas"), Cod("Uno", "1"), Cod("Dos", "2"),
                                          ".fmt 999'9", Var("GASTO", "6", "Gasto"), Var("GRUPO", "0", "Grupo"),
                                          Cod("Joven hombre", "EDAD(1-3)+SEXO(1)"), Cod("Resto", "EDAD(4-9)"),
                                          Var("SEG", "'0", "Segmento"), Cod("Mujeres", "SEXO(2)"),
                                          Cod("Con uno", "'4(1)"), Desde20("DOBLE", "+GASTO*2"),
                                          Desde20("JOVENES", "EDAD(1-3)  FILTRO"), ".end"};
    std::string datos;
    std::vector<std::string> sexo, gasto, seg;
    for (int r = 0; r < 25; ++r) {
        const int s = r % 2 + 1, edad = r % 9 + 1;
        const char punch = static_cast<char>(r % 3 == 0 ? 0x84 : 0x82);
        // The layout is "A", sex in column 2, age in 3, two punch bytes in 4 and 5 and the amount
        // in 6 to 11. 0x84 is punch 1 and 0x82 is punch 2.
        datos += "A" + std::to_string(s) + std::to_string(edad) + punch + '\x80' + Ancho(std::to_string(r * 10) + ".5", 6) + "\r";
        sexo.push_back(std::to_string(s));
        gasto.push_back(std::to_string(r * 10) + ",5");
        // The expected segment follows the order of its codes, 1 for women and 2 for punch 1, so
        // record 3 (s = 2, r % 3 = 0) is "1;2". With no condition met a multiple without a column
        // is "-".
        std::string v = s == 2 ? "1" : "";
        if (r % 3 == 0) v += v.empty() ? "2" : ";2";
        seg.push_back(v.empty() ? "-" : v);
    }
    ASSERT_TRUE(Importar(variables, datos));
    TEstudi& e = EstudioActual();
    EXPECT_EQ(e.NumRegistros(), 25);
    EXPECT_EQ(e.NumRegistrosSeleccionados(), 25);
    EXPECT_EQ(Valores("SEXO"), sexo);
    EXPECT_EQ(Valores("GASTO"), gasto);
    EXPECT_EQ(Valores("SEG"), seg);
    EXPECT_EQ(Valores("MARCAS")[0], "1");
    EXPECT_EQ(Valores("MARCAS")[1], "2");
    // Record 0 is age 1 and sex 1, record 1 is age 2 but sex 2 and meets neither condition, and
    // record 4 is age 5.
    EXPECT_EQ(Valores("GRUPO")[0], "1");
    EXPECT_EQ(Valores("GRUPO")[1], "-");
    EXPECT_EQ(Valores("GRUPO")[4], "2");
    EXPECT_EQ(Codigos(e, Indice("GRUPO")), (std::vector<std::string>{"Joven hombre=1", "Resto=2"}));
    EXPECT_EQ(Codigos(e, Indice("EDAD")), (std::vector<std::string>{"Joven=1_3", "Mayor=4_9"}));
    // Lines with a formula or a filter are not decoded from the data: one becomes an expression on
    // its variable and the other a base of the study.
    EXPECT_EQ(e.Variable(Indice("DOBLE"))->Expresion(), "\"GASTO\"*2");
    EXPECT_EQ(e.DefinicionBase(e.IndiceBase("JOVENES")), "\"EDAD\"=(1_3)");
    EXPECT_EQ(informe_.Lineas().back(), "Importación terminada.");
}

TEST_F(PelmarDatosTest, TheDecoderAndTheEvaluatorAreFuzzed) {
    const std::vector<std::string> variables = {
        Var("C", "2", "C"), Cod("X", "3(1-5)"), Cod("N/C", "4(&)"), Var("M", "'3", "M"), Cod("Y", "'5(12&-)"),
        ".fmt 99'9", Var("N", "5", "N"), Var("F", "8", "F"), ".*M", Var("H", "14", "H"), ".*D", ".fmt xxx",
        Var("T", "25", "T"), Var("V", "", "V"), Cod("Z", "C(1)-M(2):N(1-9)"), ".end"};
    // The seed is fixed, so a failing turn can be repeated.
    std::mt19937 azar(113);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int vuelta = 0; vuelta < 60; ++vuelta) {
        std::string datos;
        for (int n = 0; n < vuelta * 5; ++n) {
            const int b = byte(azar);
            // Extra "A" and "\r" bytes make records start and end often; purely random bytes would
            // seldom do so.
            datos += b < 30 ? 'A' : b < 45 ? '\r' : static_cast<char>(byte(azar));
        }
        ASSERT_TRUE(Importar(variables, datos)) << vuelta;
        // The list names seven variables, and the ".*D" after H adds the eighth. Turn 0 has an
        // empty data file and must import too.
        EXPECT_EQ(EstudioActual().NumVariables(), 8);
    }
    bool cumple = false;
    for (int vuelta = 0; vuelta < 300; ++vuelta) {
        std::string condicion, registro;
        // The text has 28 characters, so the remainder stays clear of its closing NUL. The
        // variables C, M and N are those of the last import above.
        for (int n = vuelta % 15; n >= 0; --n) condicion += "12(-&;.'C MNYO:*+)0123456789"[byte(azar) % 28];
        for (int n = vuelta % 30; n >= 0; --n) registro += static_cast<char>(byte(azar));
        imp_.EvaluarCondicion(condicion, cumple, &registro);
    }
}

}  // namespace
