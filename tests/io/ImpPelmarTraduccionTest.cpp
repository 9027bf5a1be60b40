// The Pelmar line reader, the OEM and date texts and the translation of the
// files' conditions and formulas into the formula language.
#include <random>

#include "PelmarTestSupport.h"
#include "formula/Evaluador.h"
#include "io/ImpPelmarLineas.h"
#include "io/ImpPelmarTextos.h"
#include "study/ProgramSettings.h"

using namespace pelmar_prueba;

namespace {

// LeerLinea returns false when a last line has no end, but leaves its characters in the argument.
// They are handed over in resto, so a caller can tell them from a complete line.
std::vector<std::string> TodasLasLineas(TLineasPelmar& l, std::string& resto) {
    std::vector<std::string> lineas;
    std::string linea;
    while (l.LeerLinea(linea)) lineas.push_back(linea);
    resto = linea;
    return lineas;
}

}  // namespace

// The reader works on bytes, before any decoding. The string with NUL bytes is given its length,
// 7, because it would otherwise stop at the first NUL.
TEST_F(PelmarTest, TheLineReaderKeepsTheBytesOfTheOlderLayout) {
    struct Caso {
        const char* regla;
        std::string bytes;
        std::vector<std::string> lineas;
        std::string resto;  // an unterminated last line
    };
    const std::vector<Caso> casos = {
        {"a carriage return ends a line", "uno\rdos\r", {"uno", "dos"}, ""},
        {"a line feed belongs to the line", "uno\r\ndos\r", {"uno", "\ndos"}, ""},
        {"NUL bytes are skipped", std::string("u\0no\r\0\r", 7), {"uno", ""}, ""},
        {"an unterminated last line is kept", "uno\rdo", {"uno"}, "do"},
        {"empty lines are lines", "\r\rx\r", {"", "", "x"}, ""},
        {"bytes above 127 stay as they are", "\xA4\x99\r", {"\xA4\x99"}, ""},
    };
    for (const Caso& c : casos) {
        TLineasPelmar l;
        ASSERT_TRUE(l.Abrir(Escribir("l.bar", c.bytes)));
        std::string resto;
        EXPECT_EQ(TodasLasLineas(l, resto), c.lineas) << c.regla;
        EXPECT_EQ(resto, c.resto) << c.regla;
    }
}

TEST_F(PelmarTest, ALineReadCanBePushedBack) {
    TLineasPelmar l;
    ASSERT_TRUE(l.Abrir(Escribir("l.bar", "uno\rdos\rtres")));
    std::string linea;
    ASSERT_TRUE(l.LeerLinea(linea));
    ASSERT_TRUE(l.LeerLinea(linea));
    // Positions count bytes from 0: "uno" and its "\r" take 0 to 3, so "dos" starts at 4.
    EXPECT_EQ(l.PosicionLinea(), 4u);
    l.RetrocederLinea();
    ASSERT_TRUE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "dos");
    EXPECT_FALSE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "tres");
    // An unterminated line can be pushed back as well, and reading it again returns false with the
    // same characters.
    l.RetrocederLinea();
    EXPECT_FALSE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "tres");
    EXPECT_FALSE(l.Abrir(Ruta("no-existe.bar")));
}

// The lines contain NUL bytes, so their text cannot be a plain slice of the file and has to be put
// together elsewhere. A pushed-back line must therefore survive LineaEn, which puts together
// another line without moving the reading position. Positions still count the NUL bytes, so the
// second line starts at 5 and not at 4.
TEST_F(PelmarTest, APushedBackLineIsReadAgainAfterALookElsewhere) {
    TLineasPelmar l;
    ASSERT_TRUE(l.Abrir(Escribir("l.bar", std::string("u\0no\rd\0os\rtres\r", 15))));
    std::string_view linea;
    ASSERT_TRUE(l.LeerLinea(linea));
    l.RetrocederLinea();
    ASSERT_TRUE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "uno");
    l.RetrocederLinea();
    // The look at another line with NUL bytes reads over the reader's room.
    EXPECT_EQ(l.LineaEn(5), "dos");
    ASSERT_TRUE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "uno");
    ASSERT_TRUE(l.LeerLinea(linea));
    EXPECT_EQ(linea, "dos");
    EXPECT_EQ(l.PosicionLinea(), 5u);
}

TEST_F(PelmarTest, TheCompanionLayoutEndsLinesAtNulAndSkipsEmptyOnes) {
    TLineasPelmar l(TLineasPelmar::Corte::RetornoONulo);
    // The length of 16 takes in the literal's own closing NUL, which ends "tres". A NUL next to a
    // "\r" produces an empty line, and those are skipped.
    ASSERT_TRUE(l.Abrir(Escribir("q.bar", std::string("uno\r\r\0dos\0\rtres", 16))));
    std::string resto;
    EXPECT_EQ(TodasLasLineas(l, resto), (std::vector<std::string>{"uno", "dos", "tres"}));
}

// Lines have no length limit in either layout, and reading "fin" afterwards shows that the
// position is right after the long one.
TEST_F(PelmarTest, ALineOfTenMegabytesIsReadWhole) {
    const std::string larga(10 * 1024 * 1024, 'x');
    for (auto corte : {TLineasPelmar::Corte::Retorno, TLineasPelmar::Corte::RetornoONulo}) {
        TLineasPelmar l(corte);
        ASSERT_TRUE(l.Abrir(Escribir("l.bar", larga + "\rfin\r")));
        std::string linea;
        ASSERT_TRUE(l.LeerLinea(linea));
        EXPECT_EQ(linea.size(), larga.size());
        ASSERT_TRUE(l.LeerLinea(linea));
        EXPECT_EQ(linea, "fin");
    }
}

TEST_F(PelmarTest, TheLineReaderIsFuzzed) {
    std::mt19937 azar(20261229);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int vuelta = 0; vuelta < 200; ++vuelta) {
        // Lengths go from 0, the empty file of turn 0, to below 300.
        std::string bytes(static_cast<std::size_t>(vuelta * 7 % 300), '\0');
        // In one turn of three about a sixth of the bytes are forced to "\r", which gives many
        // short lines.
        for (char& b : bytes) b = static_cast<char>(vuelta % 3 == 0 && byte(azar) < 40 ? '\r' : byte(azar));
        for (auto corte : {TLineasPelmar::Corte::Retorno, TLineasPelmar::Corte::RetornoONulo}) {
            TLineasPelmar l(corte);
            ASSERT_TRUE(l.Abrir(Escribir("f.bar", bytes)));
            std::string linea;
            std::size_t leidos = 0, vueltas = 0;
            while (l.LeerLinea(linea) && ++vueltas <= bytes.size()) leidos += linea.size();
            // The loop stops after as many lines as there are bytes, so a reader that does not
            // advance cannot hang the test. The text left by the last, failed read is added here;
            // skipped bytes make the sum smaller than the file, never larger.
            EXPECT_LE(leidos + linea.size(), bytes.size());
            EXPECT_EQ(l.Posicion(), bytes.size());
        }
    }
}

TEST_F(PelmarTest, OemTextsAreCodePage850ByDefaultAndASetting) {
    const TTextosPelmar porDefecto = TTextosPelmar::DelAjuste();
    // The literal is split after 0xA4 because the "a" that follows is a hexadecimal digit and
    // would be taken into the escape.
    EXPECT_EQ(porDefecto.Oem("Espa\xA4" "a \x99" "\x94"), "España Öö");
    EscribirIniCadena("Pelmar", "PaginaOEM", "437");
    EXPECT_EQ(TTextosPelmar::DelAjuste().Oem("\x9B"), "¢");
    // An object keeps the page it was made with: byte 0x9B is "ø" in 850 and "¢" in 437, and the
    // older object is not changed by the new setting.
    EXPECT_EQ(porDefecto.Oem("\x9B"), "ø");
    EscribirIniCadena("Pelmar", "PaginaOEM", "999999");
    // A page number that does not exist must still leave a working decoder; 0xA4 is "ñ" in both
    // 850 and 437.
    EXPECT_EQ(TTextosPelmar::DelAjuste().Oem("\xA4"), "ñ");
}

// A year below the pivot belongs to 2000 and the others to 1900: with 50, "49" is 2049 and "50" is
// 1950, and with 0 they all fall in 1900. A blank year becomes 1996 and an unreadable month
// becomes 1. These texts have no leading zeros; the columns of a study do show them.
TEST_F(PelmarTest, TwoDigitYearsTurnAtThePivot) {
    struct Caso {
        int pivote;
        const char* seis;
        const char* fecha;
    };
    const std::vector<Caso> casos = {
        {50, "960315", "15/3/1996"}, {50, "030315", "15/3/2003"}, {50, "491231", "31/12/2049"},
        {50, "500101", "1/1/1950"},  {0, "030315", "15/3/1903"},  {50, "  0315", "15/3/1996"},
        {50, "96 3 5", "5/3/1996"},  {50, "96xx15", "15/1/1996"},
    };
    for (const Caso& c : casos) EXPECT_EQ(TTextosPelmar(850, c.pivote).TextoFecha(c.seis), c.fecha) << c.seis;
    EXPECT_EQ(TTextosPelmar::TextoHora("093005"), "9:30:5");
    EXPECT_EQ(TTextosPelmar::TextoHora("xx  05"), "12:0:5");
    EscribirIniCadena("Pelmar", "PivoteAnyos", "10");
    EXPECT_EQ(TTextosPelmar::DelAjuste().TextoFecha("200101"), "1/1/1920");
}

// The study the translations refer to.
class PelmarTraduccionTest : public PelmarTest {
protected:
    void SetUp() override {
        // The list is read without any data, since translating needs just the names, types and
        // columns. P24 covers columns 24 and 25, P5 covers 30 to 35 and P6 starts at 36, which the
        // translations by column number rely on.
        ASSERT_TRUE(Leer({Var("EDAD", "12", "Edad"), Cod("Joven", "1-3"), Var("SEXO", "13", "Sexo"),
                          Var("P24", "'24", "Marcas"), ".fmt 999'99", Var("P5", "30", "Cinco"), ".fmt 99'9",
                          Var("P6", "36", "Seis"), ".fmt xxxxxxxxxx", Var("NOMBRE", "40", "Nombre"),
                          Desde20("CALC", "+P5*2+P6"), ".end"}));
    }
};

TEST_F(PelmarTraduccionTest, ConditionsBecomeFormulaLanguageConditions) {
    struct Caso {
        const char* pelmar;
        const char* formula;
    };
    // A column number may fall anywhere inside a variable: 32 lies in P5 and "'25" is the second
    // column of P24. Codes of a multiple are separate punches, so "'24(12)" becomes (1;2) and not
    // (12). An operator before the first term loses its "and" or "or" and keeps its "not", if it
    // has one.
    const std::vector<Caso> casos = {
        {"EDAD(1-3,5)+'24(12)", "\"EDAD\"=(1_3;5) Y \"P24\"=(1;2)"},
        {"EDAD(1)*SEXO(2)", "\"EDAD\"=(1) O \"SEXO\"=(2)"},
        {"EDAD(1):SEXO(2)", "\"EDAD\"=(1) O NO \"SEXO\"=(2)"},
        {"EDAD(1) Y NO SEXO(2)", "\"EDAD\"=(1) Y NO \"SEXO\"=(2)"},
        {"EDAD(1) O NO SEXO(2)", "\"EDAD\"=(1) O NO \"SEXO\"=(2)"},
        {":EDAD(1)", " NO \"EDAD\"=(1)"},
        {"-EDAD(1)", " NO \"EDAD\"=(1)"},
        {"O NO EDAD(1)", "NO \"EDAD\"=(1)"},
        {"12(1;2)", "\"EDAD\"=(1;2)"},
        {"'25(9)", "\"P24\"=(9)"},
        {"32(1-5)", "\"P5\"=(1_5)"},
        {"P5>(3)", "\"P5\">(3)"},
        {"(P5*2)>(P6)", "(\"P5\"*2)>(\"P6\")"},
    };
    for (const Caso& c : casos) EXPECT_EQ(imp_.TraducirCondicion(c.pelmar), c.formula) << c.pelmar;
}

// Mended: "-" between two terms is "and not", which " NO " alone does not
// compile to; letters, "&" and "." stand for the numbers the records hold,
// and a punch of row 0 is the code 10 of its variable.
TEST_F(PelmarTraduccionTest, ConditionsSelectWhatTheRecordsHold) {
    EXPECT_EQ(imp_.TraducirCondicion("EDAD(1)-SEXO(2)"), "\"EDAD\"=(1) Y NO \"SEXO\"=(2)");
    // "A-C" is 13 to 15, "&" is 12 and "." is 10, the same numbers the decoder gives to letters
    // and points.
    EXPECT_EQ(imp_.TraducirCondicion("EDAD(A-C,&,.)"), "\"EDAD\"=(13_15;12;10)");
    EXPECT_EQ(imp_.TraducirCondicion("'24(0&-)"), "\"P24\"=(10;12;11)");
    bool cumple = false;
    for (const char* c : {"EDAD(1)-SEXO(2)", "EDAD(A-C,&,.)", "'24(0&-)", "EDAD(1-3,5)+'24(12)"})
        EXPECT_TRUE(EvaluarCondicionActual(imp_.TraducirCondicion(c), cumple)) << c;
}

// "0=1" is valid in the formula language and holds for no record, so a condition that cannot be
// translated selects nobody instead of everybody. One bad term is enough to replace the whole
// condition.
TEST_F(PelmarTraduccionTest, UntranslatableConditionsAre0Equals1) {
    for (const char* c : {"NADA(1)", "99(1)", "EDAD", "EDAD(1", "EDAD(1)?", "(P5+1", "(EDAD)>(1)", "(P5)+EDAD(1)", ""})
        EXPECT_EQ(imp_.TraducirCondicion(c), "0=1") << c;
}

// Operands must be numeric or calculated variables or constants, joined by single operators.
// Parentheses, a leading sign, a categorical or alphanumeric variable or an unknown name turn the
// whole formula into "0", not just the part that fails.
TEST_F(PelmarTraduccionTest, FormulasBecomeFormulaLanguageFormulas) {
    struct Caso {
        const char* pelmar;
        const char* formula;
    };
    const std::vector<Caso> casos = {
        {"P5*2+P6", "\"P5\"*2+\"P6\""}, {"P5/2,5", "\"P5\"/2,5"}, {"CALC^2-P6", "\"CALC\"^2-\"P6\""},
        {"-P5", "0"},  {"(P5+1)*2", "0"}, {"P5**2", "0"}, {"EDAD+1", "0"},
        {"NOMBRE+1", "0"}, {"P5+", "0"}, {"", "0"}, {"NADA*2", "0"},
    };
    for (const Caso& c : casos) EXPECT_EQ(imp_.TraducirExpresion(c.pelmar), c.formula) << c.pelmar;
}

TEST_F(PelmarTraduccionTest, TheTranslatorIsFuzzed) {
    std::mt19937 azar(112);
    const std::string piezas[] = {"EDAD", "P24", "P5", "'", "(", ")", "1", "2-", ",", "+", "*", "-", ":", " Y ",
                                  " O ", "NO ", "<", "=", ">", "&", ".", "A", "12", "99999", "\xA4", " "};
    std::uniform_int_distribution<std::size_t> pieza(0, std::size(piezas) - 1);
    bool cumple = false;
    // Each text joins 1 to 12 pieces. Both translators must return something for any of them, if
    // need be "0=1" or "0", and the last two calls have to return, whatever their answer.
    for (int vuelta = 0; vuelta < 400; ++vuelta) {
        std::string texto;
        for (int n = vuelta % 12; n >= 0; --n) texto += piezas[pieza(azar)];
        const std::string condicion = imp_.TraducirCondicion(texto);
        const std::string formula = imp_.TraducirExpresion(texto);
        EXPECT_FALSE(condicion.empty()) << texto;
        EXPECT_FALSE(formula.empty()) << texto;
        EvaluarCondicionActual(condicion, cumple);
        imp_.EsCondicion(texto);
    }
}
