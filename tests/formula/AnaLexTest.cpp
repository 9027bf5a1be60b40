/*
 * Checks how formula text is cut into tokens: kinds, positions, values, error counts, and the
 * keyword tables that depend on the language. Most tests are tables of short texts, run through
 * TokenizarFormula for the whole list of tokens or through a TAnaLex stepped by hand when numbers,
 * ranges or errors are read. Keywords and signatures live outside the fixture, so every test
 * starts in Spanish and the fixture goes back to it at the end. The later tests cover translation
 * between the interface language and the internal names, and finish with random input.
 */
#include "formula/AnaLex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "formula/CompNomVar.h"
#include "formula/TextosFormula.h"
#include "model/Misc.h"
#include "shell/TextosIdioma.h"
#include "study/Workspace.h"

namespace {

// Keeps the interface texts, the keywords and the function signatures in one language. Loading the
// texts alone would leave the lexer working with the keywords of the language before.
void CargarIdioma(const std::string& idioma) {
    CargarTextosIdioma(idioma);
    CargarPalabrasClave();
    CargarFirmasFunciones();
}

class AnaLexTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Spanish profile gives the day, month, year order that the date tests count on.
        ws_.Get().Regional = RegionalProfile::ForLanguage("es");
        CargarIdioma("es");
    }
    // Some tests end in English or Portuguese, and the tables outlive the fixture, so Spanish is
    // loaded again for whatever runs next.
    void TearDown() override { CargarIdioma("es"); }

    // Changes the date pattern and the order code together so that they agree. It must be called
    // before the text is scanned.
    void OrdenMesDiaAnyo() {
        ws_.Get().Regional.shortDate = "MM/dd/yyyy";
        ws_.Get().Regional.dateOrder = 0;
    }

    // The end of the text is not in the list: an empty result means that no token was found. The
    // table chosen decides which keyword names are recognized.
    static std::vector<int> Tipos(const std::string& texto, std::uint8_t tabla = kTablaIdioma) {
        std::vector<int> tipos;
        for (const TTokenLex& t : TokenizarFormula(texto, tabla)) tipos.push_back(t.tipo);
        return tipos;
    }

    // The first token of a text, with the lexer's error count.
    static TTokenLex Primero(const std::string& texto, int* errores = nullptr) {
        TAnaLex lex(',');
        lex.Iniciar(texto);
        lex.SiguienteToken();
        if (errores != nullptr) *errores = lex.NumErrores();
        return lex.TokenActual();
    }

    // Scans until the end token and returns the total of errors. The limit of 1000 steps makes a
    // lexer that never reaches the end fail a check instead of hanging the run.
    static int Errores(const std::string& texto) {
        TAnaLex lex(',');
        lex.Iniciar(texto);
        for (int i = 0; i < 1000 && lex.Token() != kTokFin; ++i) lex.SiguienteToken();
        return lex.NumErrores();
    }

    ScopedWorkspace ws_;
};

struct CasoTipos {
    const char* nombre;
    const char* texto;
    std::vector<int> tipos;
    int errores;
};

TEST_F(AnaLexTest, TokenKindsOfTypicalTexts) {
    // The numbers are token kinds in order: "X:=A+1;" is name 22, assignment 3, name 22, plus 26,
    // number 33 and semicolon 41. An illegal character still produces a token, which repeats the
    // kind before it: "A ~ B" gives three 22 and one error, while a lone "!" does the same without
    // an error. "$" ends the scan, so the B after it never appears. A comment without its closing
    // brace swallows the rest.
    const std::vector<CasoTipos> casos = {
        {"statement", "X:=A+1;", {22, 3, 22, 26, 33, 41}, 0},
        {"operators", "<= >= <> == != < > = : :=", {30, 28, 10, 60, 61, 29, 27, 24, 14, 3}, 0},
        {"punctuation", "[ ] ( ) , / * @ | . ..", {0, 6, 1, 7, 8, 11, 32, 94, 114, 40, 42}, 0},
        {"dots between names", "A.B..C", {22, 40, 22, 42, 22}, 0},
        {"identifier chars", "#A%1 _X", {22, 62}, 1},
        {"dollar is the end", "A $ B", {22}, 0},
        {"ampersand mark", "A=&", {22, 24, 65}, 0},
        {"accented start", "ÑANDU ÁREA", {22, 22}, 0},
        {"lower accented letter illegal", "é", {66}, 1},
        {"illegal char keeps kind", "A ~ B", {22, 22, 22}, 1},
        {"lone bang keeps kind", "A ! B", {22, 22, 22}, 0},
        {"comment then name", "{nota}A", {22}, 0},
        {"blank after comment", "{nota} A", {66, 22}, 1},
        {"comment to the end", "A {sin cierre", {22}, 0},
        {"keyword", "MAX(A;B)", {55, 1, 22, 41, 22, 7}, 0},
        {"keyword lower case", "max(a)", {55, 1, 22, 7}, 0},
        {"keyword prefix of a name", "MAXIMO", {22}, 0},
        {"O keyword", "O(A)", {36, 1, 22, 7}, 0},
        {"OTRO is a name", "OTRO", {22}, 0},
        {"NO then blank", "NO A", {35, 22}, 0},
        {"AÑOS upper", "AÑOS(F;G)", {69, 1, 22, 41, 22, 7}, 0},
        {"años lower", "años", {22}, 0},
        {"ROUND is no keyword", "ROUND(A)", {22, 1, 22, 7}, 0},
        {"unclosed string", "\"ABC", {64}, 0},
    };
    // Each text is scanned twice, once for the kinds and once for the errors, so a case must hold
    // on two fresh scans.
    for (const CasoTipos& c : casos) {
        EXPECT_EQ(Tipos(c.texto), c.tipos) << c.nombre;
        EXPECT_EQ(Errores(c.texto), c.errores) << c.nombre;
    }
}

TEST_F(AnaLexTest, TokenTextsAndPositions) {
    const std::vector<TTokenLex> t = TokenizarFormula("x1 := max(\"AbC\")");
    // Starts count from 0 and ends are exclusive. The string token spans 10 to 15, quotes
    // included, although its text is just AbC. Names and keywords are turned to upper case; string
    // contents keep theirs.
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].texto, "X1");
    EXPECT_EQ(t[0].inicio, 0);
    EXPECT_EQ(t[0].fin, 2);
    EXPECT_EQ(t[1].inicio, 3);
    EXPECT_EQ(t[1].fin, 5);
    EXPECT_EQ(t[2].texto, "MAX");
    EXPECT_EQ(t[4].texto, "AbC");
    EXPECT_EQ(t[4].inicio, 10);
    EXPECT_EQ(t[4].fin, 15);
    // Lower-case accented letters are not raised, so "años" does not become the keyword AÑOS and
    // remains a name.
    EXPECT_EQ(Primero("años").texto, "AñOS");
    // Positions count characters, not UTF-8 bytes.
    const std::vector<TTokenLex> u = TokenizarFormula("\"ñá\"+B");
    // The quoted part has 4 characters but 6 bytes in UTF-8, so an end of 6 here would mean that
    // bytes were counted.
    ASSERT_EQ(u.size(), 3u);
    EXPECT_EQ(u[0].fin, 4);
    EXPECT_EQ(u[2].inicio, 5);
}

struct CasoSigno {
    const char* texto;
    std::vector<int> tipos;
    int errores;
};

TEST_F(AnaLexTest, MinusAndPlusByContext) {
    // A minus after a comparison, ":=" or "(" belongs to the number that follows: "A=-5" gives 22,
    // 24, 33. After a name, a number, a string or ")" it is the operator 31, and so it is at the
    // very start of the text. If a name follows a sign minus, the result is still a number token,
    // with one error. Plus differs after ":=", where it stays the operator 26, and becomes 95
    // after "=", "<>" or "(".
    const std::vector<CasoSigno> casos = {
        {"A=-5", {22, 24, 33}, 0},
        {"A<>-B", {22, 10, 33}, 1},   // a negative "number" B
        {"A=-", {22, 24, 67}, 0},
        {"A=-;", {22, 24, 67, 41}, 0},
        {"A==-5", {22, 60, 33}, 0},
        {"A!=-", {22, 61, 67}, 0},
        {"A-B", {22, 31, 22}, 0},
        {"(A)-B", {1, 22, 7, 31, 22}, 0},
        {"\"S\"-B", {64, 31, 22}, 0},
        {"5-3", {33, 31, 33}, 0},
        {"-5", {31, 33}, 0},
        {"X:=-A", {22, 3, 33}, 1},
        {"(-B", {1, 33}, 1},
        {"(-5", {1, 33}, 0},
        {"A=+", {22, 24, 95}, 0},
        {"(+", {1, 95}, 0},
        {"A<>+", {22, 10, 95}, 0},
        {"A+B", {22, 26, 22}, 0},
        {"A:=+", {22, 3, 26}, 0},
    };
    for (const CasoSigno& c : casos) {
        EXPECT_EQ(Tipos(c.texto), c.tipos) << c.texto;
        EXPECT_EQ(Errores(c.texto), c.errores) << c.texto;
    }
    const std::vector<TTokenLex> t = TokenizarFormula("A=-5");
    // The sign is part of the value, so whoever reads the token must not negate it again.
    EXPECT_DOUBLE_EQ(t[2].numero, -5.0);
}

TEST_F(AnaLexTest, LookAheadLeavesNoTrace) {
    // The token after "-" is scanned ahead; its error must count once.
    EXPECT_EQ(Errores("A=-~"), 1);
    const std::vector<TTokenLex> t = TokenizarFormula("A=-B");
    // The name B is used up by the failed number: three tokens come out, not four, and the last
    // has no text.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].tipo, kTokNumero);
    EXPECT_TRUE(t[2].texto.empty());
    // A long chain of signs neither overflows the stack nor hangs.
    EXPECT_FALSE(TokenizarFormula("A=" + std::string(20000, '-') + "5").empty());
}

struct CasoNumero {
    const char* texto;
    char separador;
    double valor;
    int tipoNumero;
    int errores;
};

// The separator given to the lexer does not limit what it reads: "1,5" is 1.5 with either setting.
// The number type follows the value and not the spelling, so "2,0" counts as an integer. A second
// separator is an error, and the value becomes -1.0E300.
TEST_F(AnaLexTest, NumbersUseBothSeparatorsAsDecimal) {
    const std::vector<CasoNumero> casos = {
        {"7", ',', 7.0, kNumeroEntero, 0},
        {"1,5", ',', 1.5, kNumeroReal, 0},
        {"1.5", ',', 1.5, kNumeroReal, 0},
        {"1,5", '.', 1.5, kNumeroReal, 0},
        {"2,0", ',', 2.0, kNumeroEntero, 0},
        {"1,2,3", ',', -1.0E300, kNumeroEntero, 1},
        {"1.000.000", '.', -1.0E300, kNumeroEntero, 1},
    };
    for (const CasoNumero& c : casos) {
        TAnaLex lex(c.separador);
        lex.Iniciar(c.texto);
        lex.SiguienteToken();
        EXPECT_EQ(lex.Token(), kTokNumero) << c.texto;
        EXPECT_DOUBLE_EQ(lex.Numero(), c.valor) << c.texto;
        EXPECT_EQ(lex.TipoNumero(), c.tipoNumero) << c.texto;
        EXPECT_EQ(lex.NumErrores(), c.errores) << c.texto;
    }
    int errores = 0;
    // 400 nines exceed the range of a double. The result is a number token with the same -1.0E300
    // and one error, not an infinity.
    const TTokenLex enorme = Primero(std::string(400, '9'), &errores);
    EXPECT_EQ(enorme.tipo, kTokNumero);
    EXPECT_EQ(enorme.numero, -1.0E300);
    EXPECT_EQ(errores, 1);
}

TEST_F(AnaLexTest, NumericRanges) {
    struct Caso {
        const char* texto;
        double bajo;
        double alto;
    };
    // A missing end is open: "3_" runs up to 1.0E300 and "_7" starts at -1.0E300.
    const std::vector<Caso> casos = {
        {"3_7", 3, 7}, {"3_", 3, 1.0E300}, {"_7", -1.0E300, 7}, {"-2_-1", -2, -1}, {"1,5_2", 1.5, 2},
    };
    for (const Caso& c : casos) {
        TAnaLex lex(',');
        // The parenthesis in front makes the minus of "-2_-1" a sign, since at the start of a text
        // it would be an operator. It is also why the next token is asked for twice: the first one
        // is "(".
        lex.Iniciar(std::string("(") + c.texto);
        lex.SiguienteToken();
        lex.SiguienteToken();
        EXPECT_EQ(lex.Token(), kTokRango) << c.texto;
        EXPECT_DOUBLE_EQ(lex.Numero(), c.bajo) << c.texto;
        EXPECT_DOUBLE_EQ(lex.NumeroSuperior(), c.alto) << c.texto;
        EXPECT_EQ(lex.NumErrores(), 0) << c.texto;
        // The position after the last character is the length plus one, which shows that the range
        // used up the whole text.
        EXPECT_EQ(lex.Posicion(), lex.LongitudTexto() + 1) << c.texto;
    }
    // The blank ends the range, so A is a token of its own and not the upper end.
    EXPECT_EQ(Tipos("3_ A"), (std::vector<int>{62, 22}));
}

TEST_F(AnaLexTest, QuotedStringsAndStringRanges) {
    EXPECT_EQ(Primero("\"ABC\"").tipo, kTokCadena);
    // Nothing or a single blank between quotes is the empty value, while two blanks are an
    // ordinary string.
    EXPECT_EQ(Primero("\"\"").tipo, kTokVacio);
    EXPECT_EQ(Primero("\" \"").tipo, kTokVacio);
    EXPECT_EQ(Primero("\"  \"").tipo, kTokCadena);
    // Two quoted texts joined by "_" form one token: texto holds the lower end and textoSuperior
    // the upper one.
    const TTokenLex r = Primero("\"Ana\"_\"Luis\"");
    EXPECT_EQ(r.tipo, kTokRangoCadena);
    EXPECT_EQ(r.texto, "Ana");
    EXPECT_EQ(r.textoSuperior, "Luis");
    // A final quote cannot open the upper end.
    EXPECT_EQ(Tipos("\"A\"_\""), (std::vector<int>{64, 62, 66}));
    // Characters the code page lacks survive in string contents.
    EXPECT_EQ(Primero("\"日本\"").texto, "日本");
}

TEST_F(AnaLexTest, DatesAndTimesInDayMonthYearOrder) {
    // A quoted date becomes a number token with the encoded day: here 1 February 2003. Two-digit
    // years fall in either century, 03 being 2003 and 75 being 1975.
    const TTokenLex d = Primero("\"01/02/03\"");
    EXPECT_EQ(d.tipo, kTokNumero);
    EXPECT_DOUBLE_EQ(d.numero, CodificarFecha(2003, 2, 1));
    TAnaLex lex(',');
    lex.Iniciar("\"01/02/03\"");
    lex.SiguienteToken();
    // A date has the real type even when it carries no time of day.
    EXPECT_EQ(lex.TipoNumero(), kNumeroReal);

    const TTokenLex r = Primero("\"01/02/03\"_\"04/05/06\" ");
    EXPECT_EQ(r.tipo, kTokRango);
    EXPECT_DOUBLE_EQ(r.numero, CodificarFecha(2003, 2, 1));
    EXPECT_DOUBLE_EQ(r.numeroSuperior, CodificarFecha(2006, 5, 4));
    // A blank after "_" leaves the upper end open, as with plain numbers.
    const TTokenLex abierto = Primero("\"01/02/03\"_ ");
    EXPECT_EQ(abierto.tipo, kTokRango);
    EXPECT_EQ(abierto.numeroSuperior, 1.0E300);

    // Times are fractions of a day: 12:30:15 is 45015 seconds out of 86400, about 0.521. A date
    // with a time is the sum of both, so 06:00 adds 0.25.
    EXPECT_DOUBLE_EQ(Primero("\"12:30:15\"").numero, (12 * 3600 + 30 * 60 + 15) / 86400.0);
    EXPECT_DOUBLE_EQ(Primero("\"8:05\"").numero, (8 * 60 + 5) / 1440.0);
    EXPECT_DOUBLE_EQ(Primero("\"1/1/1999 06:00\"").numero, CodificarFecha(1999, 1, 1) + 0.25);
    EXPECT_DOUBLE_EQ(Primero("\"1/1/75\"").numero, CodificarFecha(1975, 1, 1));
    const TTokenLex abajo = Primero("_\"10:00\"");
    EXPECT_EQ(abajo.tipo, kTokRango);
    EXPECT_EQ(abajo.numero, -1.0E300);
    EXPECT_DOUBLE_EQ(abajo.numeroSuperior, 10.0 / 24.0);

    // Not dates or times: the quoted text is a string.
    for (const char* texto : {"\"31/02/03\"", "\"24:00\"", "\"12:60\"", "\"1/1/1234567\"", "\"01/02\"", "\"ABC\""}) {
        // A day, hour or minute out of range, a seven-digit year or a missing year makes the whole
        // text fall back to a plain string, so a mistyped date is compared as text.
        EXPECT_EQ(Primero(texto).tipo, kTokCadena) << texto;
    }
}

TEST_F(AnaLexTest, DatesFollowMonthDayYearOrder) {
    OrdenMesDiaAnyo();
    // The same text that was 1 February in the test before is now 2 January, and "13/01/03" stops
    // being a date because there is no month 13.
    EXPECT_DOUBLE_EQ(Primero("\"01/02/03\"").numero, CodificarFecha(2003, 1, 2));
    EXPECT_EQ(Primero("\"13/01/03\"").tipo, kTokCadena);
}

struct CasoPalabra {
    const char* idioma;
    const char* texto;
    int token;
};

TEST_F(AnaLexTest, KeywordsOfEachLanguageAndThePrefixRule) {
    // A keyword has to match the whole word: SUMA is 97, SUMAFECHA has its own token and SUMAX is
    // a name. The token does not change with the language, so SUMA, SUM and SOMA all give 97.
    // Connectors are words too: Y is a connector in Spanish but a plain name in English.
    const std::vector<CasoPalabra> casos = {
        {"es", "SUMA(", 97},          {"es", "SUMAFECHA(", 123},  {"es", "SUMAHORA(", 124},
        {"es", "SUMAX", 22},          {"es", "MAXRANGO(", 88},    {"es", "MAXINDEX(", 121},
        {"es", "MINUTOS(", 73},       {"es", "MIN(", 57},         {"es", "Y", 37},
        {"es", "VALOR.Z(", 85},       {"es", "XPRODUCTO(", 130},  {"es", "SUM(", 22},
        {"en", "SUM(", 97},           {"en", "SUMA", 22},         {"en", "AND", 37},
        {"en", "OR", 36},             {"en", "NOT", 35},          {"en", "ROUND(", 82},
        {"en", "Y", 22},              {"en", "EXTRACTDATE(", 125}, {"en", "SUBSTRING(", 92},
        {"en", "SUBSTR(", 118},       {"en", "STRING(", 91},      {"ca", "ARRODONEIX(", 82},
        {"ca", "I", 37},              {"ca", "IVA", 22},          {"ca", "MITJANA(", 58},
        {"pt", "MENÇOES(", 90},       {"pt", "E", 37},            {"pt", "EDAD", 22},
        {"pt", "OU", 36},             {"pt", "MININTERVALO(", 89}, {"pt", "POTENCIA(", 59},
        {"pt", "SOMA", 97},           {"pt", "NAO", 35},
    };
    for (const CasoPalabra& c : casos) {
        CargarIdioma(c.idioma);
        EXPECT_EQ(Primero(c.texto).tipo, c.token) << c.idioma << " " << c.texto;
    }
}

TEST_F(AnaLexTest, InternalTableIgnoresTheInterfaceLanguage) {
    // With English loaded the two tables differ: the internal one still knows SUMA and takes SUM
    // for a name.
    CargarIdioma("en");
    EXPECT_EQ(Tipos("SUMA(", kTablaInterna).front(), 97);
    EXPECT_EQ(Tipos("SUM(", kTablaInterna).front(), 22);
    EXPECT_EQ(Tipos("SUM(", kTablaIdioma).front(), 97);
}

TEST_F(AnaLexTest, CollectedErrorLines) {
    TAnaLex lex(',');
    // Turned on before the scan so that the message lines are kept along with the count. Positions
    // in the messages start at 1: the "~" of "A~" is at 2.
    lex.SetRecogerMensajes(true);
    lex.Iniciar("A~");
    lex.SiguienteToken();
    lex.SiguienteToken();
    EXPECT_EQ(lex.TextoErrores(), "=> 2:Atencion: Caracter ilegal\r");
    ASSERT_EQ(lex.Errores().size(), 1u);
    EXPECT_EQ(lex.Errores()[0].numero, 3);
    EXPECT_EQ(lex.Errores()[0].posicion, 2);
    // Starting a new text clears the errors and messages of the last one, so one lexer can be used
    // again.
    lex.Iniciar("B");
    EXPECT_EQ(lex.NumErrores(), 0);
    EXPECT_TRUE(lex.TextoErrores().empty());
}

TEST_F(AnaLexTest, TranslationBetweenLanguages) {
    CargarIdioma("en");
    EXPECT_EQ(TraducirFormulaAInterna("EXTRACTDATE(F;\"Mon\")"), "EXTRAEFECHA(F;\"Mes\")");
    EXPECT_EQ(TraducirFormulaAIdioma("EXTRAEFECHA(F;\"Mes\")"), "EXTRACTDATE(F;\"Mon\")");
    // Keywords are recognized in any case and written in upper case; the other names stay as
    // typed. The y inside round is a variable in English and must not be taken for the Spanish
    // connector.
    EXPECT_EQ(TraducirFormulaAInterna("sum(a;b) and not x or round(y;2)"), "SUMA(a;b) Y NO x O REDONDEA(y;2)");
    // A quoted text is translated only if the whole of it is a unit name: "Mon" alone changes, but
    // not inside a longer string. SUMX only begins like a keyword and is left alone.
    EXPECT_EQ(TraducirFormulaAInterna("SUM(\"日本 Mon\")+SUMX"), "SUMA(\"日本 Mon\")+SUMX");
    CargarIdioma("pt");
    EXPECT_EQ(TraducirFormulaAIdioma("SUBCADENA(V;\"X\") Y CADENA(1)"), "SUBSTRING(V;\"X\") E STRING(1)");
    EXPECT_EQ(TraducirFormulaAInterna("SUBSTRING(V;\"X\") E STRING(1)"), "SUBCADENA(V;\"X\") Y CADENA(1)");
}

TEST_F(AnaLexTest, TranslationRoundTripsEveryKeyword) {
    for (const char* idioma : {"es", "en", "ca", "pt"}) {
        CargarIdioma(idioma);
        std::string interna;
        for (int p = 19; p <= 87; ++p) {
            // Position 65 is ROUND in all four languages, and English has ROUND at 64 as well.
            // Translated back from English it would give REDONDEA, the internal name at 64, so the
            // round trip cannot hold for it.
            if (p == 65) continue;
            interna += TextosInternos()[static_cast<std::size_t>(p)] + "(X) ";
        }
        // The quoted unit names are translated as well: in English "A" becomes "Y" and "Mes"
        // becomes "Mon".
        interna += "\"A\" \"Mes\" \"D\" \"H\" \"Min\" \"S\"";
        const std::string enIdioma = TraducirFormulaAIdioma(interna);
        EXPECT_EQ(TraducirFormulaAInterna(enIdioma), interna) << idioma;
        if (std::string(idioma) == "en") {
            EXPECT_NE(enIdioma.find("ACCUMULATED(X)"), std::string::npos);
            EXPECT_NE(enIdioma.find("\"Y\" \"Mon\""), std::string::npos);
        }
    }
}

TEST_F(AnaLexTest, FunctionNameIndex) {
    EXPECT_EQ(IndiceNombreFuncion("MAX", kTablaInterna), 46);
    // The search is case sensitive, and 0 means that the name was not found.
    EXPECT_EQ(IndiceNombreFuncion("max", kTablaInterna), 0);
    EXPECT_EQ(IndiceNombreFuncion("Mes", kTablaInterna), 89);
    EXPECT_EQ(IndiceNombreFuncion("NADA", kTablaInterna), 0);
    CargarIdioma("en");
    // The same name gives 64 or 65 depending on the table searched, so an index means little
    // without its table.
    EXPECT_EQ(IndiceNombreFuncion("ROUND", kTablaIdioma), 64);
    EXPECT_EQ(IndiceNombreFuncion("ROUND", kTablaInterna), 65);
}

TEST_F(AnaLexTest, FunctionSignatures) {
    const std::vector<std::string>& es = FirmasFunciones();
    ASSERT_EQ(es.size(), 59u);
    EXPECT_EQ(es.front(), "ABS(<Exp. Arit.>)");
    EXPECT_TRUE(std::is_sorted(es.begin(), es.end()));
    for (const char* oculta : {"CADENA(", "EXP(", "FLOATTOSTR(", "INTTOSTR(", "ROUND(", "STRTOINT(", "STRTOFLOAT("}) {
        // These functions must not be offered in the list. A signature fails the check when it
        // starts with the name and its parenthesis, so EXP( does not rule out longer names.
        for (const std::string& f : es) EXPECT_NE(f.rfind(oculta, 0), 0u) << f;
    }
    CargarIdioma("en");
    // This is a reference and not a copy, like es above, which is not read again once the language
    // has changed.
    const std::vector<std::string>& en = FirmasFunciones();
    ASSERT_EQ(en.size(), 59u);
    auto tiene = [&](const std::string& f) { return std::find(en.begin(), en.end(), f) != en.end(); };
    EXPECT_TRUE(tiene("SUM(<Arit. Exp.>;...;<Arit. Exp.>)"));
    EXPECT_TRUE(tiene("EXTRACTDATE(<Arit. Exp.>;\"Y\" or \"Mon\" or \"D\")"));
    EXPECT_TRUE(tiene("YEARS(<Date>;<Date>)"));
    EXPECT_TRUE(tiene("LAST(<Mult. Var.>)"));
}

TEST_F(AnaLexTest, BuiltInFormulaTexts) {
    struct Caso {
        const char* idioma;
        std::size_t posicion;
        const char* texto;
    };
    // Positions are fixed across languages and other code indexes by them: keywords run from 19 to
    // 87, the units follow from 88 and the signatures start by 94. An unknown language such as
    // "xx" gets the Spanish texts.
    const std::vector<Caso> casos = {
        {"es", 19, "ABS"}, {"es", 21, "AÑOS"}, {"en", 21, "YEARS"}, {"ca", 21, "ANYS"}, {"pt", 21, "ANOS"},
        {"es", 65, "ROUND"}, {"en", 65, "ROUND"}, {"ca", 65, "ROUND"}, {"pt", 65, "ROUND"},
        {"en", 64, "ROUND"}, {"pt", 50, "MENÇOES"}, {"es", 87, "Y"}, {"ca", 87, "I"},
        {"es", 88, "A"}, {"en", 88, "Y"}, {"en", 89, "Mon"}, {"pt", 89, "Mes"},
        {"es", 94, "ABS(<Exp. Arit.>)"}, {"es", 159, "XPRODUCTO(<Exp. Arit.>;...;<Exp. Arit.>)"},
        {"pt", 133, "POTENCIA(<Exp. Arit.>)"}, {"xx", 20, "ACUMULADO"},
        {"es", 111, "EXTRAEFECHA(<Exp. Arit.>;\"A\" o \"Mes\" o \"D\")"},
        {"pt", 112, "EXTRAIHORA(<Exp. Arit.>;\"H\" ou \"Min\" ou \"S\")"},
    };
    for (const Caso& c : casos) {
        std::vector<std::string> textos;
        RellenarTextosFormula(c.idioma, textos);
        // Stops the test before the indexing below if the list has another size.
        ASSERT_EQ(textos.size(), 175u);
        EXPECT_EQ(textos[c.posicion], c.texto) << c.idioma << " " << c.posicion;
    }
}

TEST_F(AnaLexTest, IdentifierCheckAndConnectors) {
    // The check wants one whole name in either case. It refuses keywords, a leading digit, "$" and
    // the empty text.
    EXPECT_TRUE(EsIdentificador("EDAD"));
    EXPECT_TRUE(EsIdentificador("edad"));
    EXPECT_FALSE(EsIdentificador("ABS"));
    EXPECT_FALSE(EsIdentificador("1A"));
    EXPECT_FALSE(EsIdentificador("$"));
    EXPECT_FALSE(EsIdentificador(""));
    EXPECT_EQ(ConectoresLogicos().y, "Y");
    EXPECT_EQ(ConectoresLogicos().o, "O");
    CargarIdioma("pt");
    // The connectors follow the loaded language, whereas the identifier check keeps to the
    // internal names: in Portuguese SOMA passes although it is a keyword there.
    EXPECT_EQ(ConectoresLogicos().y, "E");
    EXPECT_EQ(ConectoresLogicos().o, "OU");
    EXPECT_FALSE(EsIdentificador("SUMA"));  // internal names, whatever the language
    EXPECT_TRUE(EsIdentificador("SOMA"));
}

// Random bytes and mutated formulas must scan without a fault, every token
// inside the text and after the one before.
TEST_F(AnaLexTest, FuzzNeverFaults) {
    const std::vector<std::string> semillas = {
        "RESULT:=SUMA(A;B)*2-MAX(C;-1,5);", "A=-5 Y NO (B<>\"x\"_\"z\")", "\"01/02/03\"_\"04/05/06\"",
        "{c}X:=3_7;_\"10:00\"", "EXTRAEFECHA(F;\"Mes\")+1.5..2", "A==-B!=+&|@[1]",
    };
    // Characters are picked byte by byte, so the accented ones can be split in half; together with
    // \xff this yields text that is not valid UTF-8.
    const std::string alfabeto = "\"_-+{}!=<>:;.,()[]$&#%@|AZaz09Ññé \t\x01\xff";
    // With a fixed seed and plain remainders the sequence is the same in every run, so a failing
    // text can be produced again.
    std::mt19937 gen(12345);
    // A failed ASSERT leaves just this lambda, and the loop goes on with the next text. The lexer
    // here serves only to give the length in characters.
    auto comprobar = [](const std::string& texto) {
        TAnaLex lex(',');
        lex.Iniciar(texto);
        int fin = 0;
        for (const TTokenLex& t : TokenizarFormula(texto)) {
            // Tokens may touch but not overlap, and none is empty: each start is at or after the
            // end before it. Empty tokens would let a scan stand still.
            ASSERT_GE(t.inicio, fin) << texto;
            ASSERT_GT(t.fin, t.inicio) << texto;
            ASSERT_LE(t.fin, lex.LongitudTexto()) << texto;
            fin = t.fin;
        }
        // The results of these calls are not examined; what is tested is that they return on any
        // input, the internal table and the name compiler included.
        TokenizarFormula(texto, kTablaInterna);
        TraducirFormulaAIdioma(TraducirFormulaAInterna(texto));
        TCompilaNomVar(texto).Compilar();
        EsIdentificador(texto);
    };
    for (int i = 0; i < 1500; ++i) {
        std::string texto;
        const int n = static_cast<int>(gen() % 40);
        for (int k = 0; k < n; ++k) {
            // About one byte in four is arbitrary and the rest come from the alphabet, which makes
            // quotes, signs and range marks frequent. The length runs from 0 to 39, so empty texts
            // are tried too.
            texto += gen() % 4 == 0 ? static_cast<char>(gen() % 256) : alfabeto[gen() % alfabeto.size()];
        }
        comprobar(texto);
        std::string mutado = semillas[gen() % semillas.size()];
        for (int k = 0; k < 3; ++k) {
            // The position may be one past the end, where inserting is valid but erasing or
            // replacing is not, hence the two guards. Adding 1 also avoids a division by zero if
            // the text is empty.
            const std::size_t p = gen() % (mutado.size() + 1);
            switch (gen() % 3) {
                case 0: mutado.insert(p, 1, alfabeto[gen() % alfabeto.size()]); break;
                case 1: if (p < mutado.size()) mutado.erase(p, 1); break;
                default: if (p < mutado.size()) mutado[p] = static_cast<char>(gen() % 256); break;
            }
        }
        comprobar(mutado);
    }
}

}  // namespace
