/*
 * Checks the list compilers for natural, integer, real, text, date, time and date-time definitions
 * by the exact bytes they emit. Table rows go through Verificar, which runs a compiler from
 * position 1 and compares its outcome with bytes built by Receta, or expects a refusal. The
 * compilers read the decimal sign, date order and date separator from the workspace that the
 * fixture holds, so some tests change those settings before running their rows. The last tests
 * drive compiler objects directly to check the position, count and buffer left after success and
 * after failure.
 */
#include "formula/Compilador.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "study/Workspace.h"

namespace {

// Expected compiled bytes written as a recipe: Lista(n), then per element
// Elem() and two values.
class Receta {
public:
    // The header takes 5 bytes: tag 1 and a 32-bit count. The count is not checked against the
    // Elem() calls that follow, so a recipe must keep the two equal itself.
    Receta& Lista(std::int32_t n) {
        w_.WriteU8(1);
        w_.WriteI32(n);
        return *this;
    }
    // Writes just the tag; the low and high bounds must follow. A single value such as 7 is
    // written as both bounds: Elem().Num(7).Num(7).
    Receta& Elem() {
        w_.WriteU8(2);
        return *this;
    }
    // Numbers, dates, times and date-times share the double layout and differ in the tag byte, so
    // a date compiled as a plain number of equal value would still fail the byte comparison.
    Receta& Num(double v) { return Doble(0, v); }
    Receta& Fecha(double v) { return Doble(3, v); }
    Receta& Hora(double v) { return Doble(4, v); }
    Receta& FechaHora(double v) { return Doble(5, v); }
    // The length prefix counts bytes, and the text must already be in Windows-1252: "a\xF1o" has
    // length 3.
    Receta& Texto(const std::string& bytes) {
        w_.WriteU8(6);
        w_.WriteI32(static_cast<std::int32_t>(bytes.size()));
        w_.WriteBytes(bytes);
        return *this;
    }
    std::string Bytes() const { return w_.Bytes(); }

private:
    Receta& Doble(std::uint8_t tipo, double v) {
        w_.WriteU8(tipo);
        w_.WriteDouble(v);
        return *this;
    }
    ByteWriter w_;
};

// Bounds that fill the open end of a numeric range: "_3" becomes kBajo to 3 and "10_" becomes 10
// to kAlto.
constexpr double kAlto = 1.0E300;
constexpr double kBajo = -1.0E300;
// Dates are whole day serials in which day 0 is 30 December 1899, so earlier dates are negative.
constexpr double kDia1Feb2003 = 37653;
constexpr double kDia1Ene3000 = 401769;
constexpr double kDia1Ene0001 = -693593;
// Times are fractions of a day; 10.5 / 24 is 0.4375, which a double holds exactly, so adding it to
// a day serial loses nothing.
constexpr double k1030 = 10.5 / 24.0;

struct Resultado {
    bool lista = false;
    bool fin = false;
    // Starts at -1, which no list can have as its count, so a compiler that leaves it unset can be
    // told from one that reports 0.
    std::int32_t cuenta = -1;
    int posicion = 0;
    std::string bytes;
    // The code classes accept a definition only when the list compiled and used
    // the whole text.
    bool Aceptado() const { return lista && fin; }
};

template <class C>
Resultado CompilarLista(const std::string& texto) {
    // Positions are 1-based, so 1 is the first character. The end-of-text test is taken even when
    // the list failed, which is why Aceptado needs both flags.
    C c(texto, 1);
    Resultado r;
    r.lista = c.CompilarLista(r.cuenta);
    r.fin = c.FinTexto();
    r.posicion = c.Posicion();
    r.bytes = c.Bytes();
    return r;
}

using Compilar = std::function<Resultado(const std::string&)>;

struct Caso {
    const char* nombre;
    Compilar compilar;
    std::string texto;
    std::string esperado;  // empty: the text is refused
};

class CompiladorTest : public ::testing::Test {
protected:
    // A refused row checks just the refusal; an accepted one also compares the bytes. The EXPECT
    // macros let the loop go on after a failing row, and the trace names the row and its text.
    void Verificar(const std::vector<Caso>& casos) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(caso.nombre) + " [" + caso.texto + "]");
            const Resultado r = caso.compilar(caso.texto);
            if (caso.esperado.empty()) {
                EXPECT_FALSE(r.Aceptado());
            } else {
                EXPECT_TRUE(r.Aceptado());
                EXPECT_EQ(r.bytes, caso.esperado);
            }
        }
    }
    // GoogleTest builds a new fixture for each test, so this is made anew before the test body
    // changes any regional setting.
    ScopedWorkspace ws_;
};

const Compilar Natural = CompilarLista<TCompilaNatural>;
const Compilar Entero = CompilarLista<TCompilaEntero>;
const Compilar Real = CompilarLista<TCompilaReal>;
const Compilar CadCar = CompilarLista<TCompilaCadCar>;
const Compilar Fecha = CompilarLista<TCompilaFecha>;
const Compilar Hora = CompilarLista<TCompilaHora>;
const Compilar FechaHora = CompilarLista<TCompilaFechaHora>;

std::string Num1(double v) {
    return Receta().Lista(1).Elem().Num(v).Num(v).Bytes();
}

TEST_F(CompiladorTest, ListExampleIsByteExact) {
    // The explicit length is needed because the literal contains zero bytes, which would end a
    // plain C string at the third byte. It adds 5 for the header and 19 per element: one tag byte
    // and two values of 9 bytes.
    const std::string esperado(
        "\x01\x02\x00\x00\x00"
        "\x02\x00\x00\x00\x00\x00\x00\x00\xF0\x3F\x00\x00\x00\x00\x00\x00\x00\x08\x40"
        "\x02\x00\x00\x00\x00\x00\x00\x00\x1C\x40\x00\x00\x00\x00\x00\x00\x00\x1C\x40",
        5 + 19 + 19);
    const Resultado r = Natural("1_3;7");
    EXPECT_TRUE(r.Aceptado());
    EXPECT_EQ(r.cuenta, 2);
    EXPECT_EQ(r.bytes, esperado);
    // Holds Receta to the bytes written out by hand, so the other tests can rely on it for their
    // expected values.
    EXPECT_EQ(Receta().Lista(2).Elem().Num(1).Num(3).Elem().Num(7).Num(7).Bytes(), esperado);
}

// The default decimal sign here is a comma, and outer blanks are dropped while a blank after the
// separator is refused. Equal ends make a good range, but low above high does not. The 400 nines
// exceed what a double can hold, about 1.8E308, and must be refused instead of compiled as
// infinity.
TEST_F(CompiladorTest, NumberLists) {
    Verificar({
        {"natural single", Natural, "5", Num1(5)},
        {"natural open low", Natural, "_3", Receta().Lista(1).Elem().Num(kBajo).Num(3).Bytes()},
        {"natural open high", Natural, "10_", Receta().Lista(1).Elem().Num(10).Num(kAlto).Bytes()},
        {"natural equal ends", Natural, "4_4", Receta().Lista(1).Elem().Num(4).Num(4).Bytes()},
        {"natural outer blanks trimmed", Natural, "  12\t", Num1(12)},
        {"natural three elements", Natural, "1;2_5;9_",
         Receta().Lista(3).Elem().Num(1).Num(1).Elem().Num(2).Num(5).Elem().Num(9).Num(kAlto).Bytes()},
        {"natural low above high", Natural, "3_1", ""},
        {"natural trailing separator", Natural, "1;2;", ""},
        {"natural leading separator", Natural, ";1", ""},
        {"natural inner blank", Natural, "1; 2", ""},
        {"natural negative", Natural, "-1", ""},
        {"natural decimal", Natural, "1,5", ""},
        {"natural empty", Natural, "", ""},
        {"natural blank only", Natural, "   ", ""},
        {"natural lone range", Natural, "_", ""},
        {"natural letter", Natural, "x", ""},
        {"natural double range", Natural, "1__2", ""},
        {"natural too big", Natural, std::string(400, '9'), ""},
        {"integer negatives", Entero, "-5_-1", Receta().Lista(1).Elem().Num(-5).Num(-1).Bytes()},
        {"integer open low negative", Entero, "_-2", Receta().Lista(1).Elem().Num(kBajo).Num(-2).Bytes()},
        {"integer double sign", Entero, "--3", ""},
        {"integer decimal", Entero, "1,5", ""},
        {"real negative", Real, "-1,25", Num1(-1.25)},
        {"real range", Real, "0,5_2", Receta().Lista(1).Elem().Num(0.5).Num(2).Bytes()},
        {"real leading zero decimals", Real, "1,05", Num1(1.05)},
        {"real integer", Real, "3", Num1(3)},
        {"real list", Real, "1,5;-2,75_", Receta().Lista(2).Elem().Num(1.5).Num(1.5).Elem().Num(-2.75).Num(kAlto).Bytes()},
        {"real negative decimals", Real, "1,-5", ""},
        {"real separator without digits", Real, "1,", ""},
        {"real separator first", Real, ",5", ""},
        {"real other decimal", Real, "1.5", ""},
        {"real decreasing", Real, "2,5_2,4", ""},
    });
}

TEST_F(CompiladorTest, PointDecimalProfile) {
    // Must come before Verificar, which creates the compilers. The decimal sign changes to a
    // point, while ';' still separates elements and '_' still marks a range.
    ws_.Get().Regional = RegionalProfile::ForLanguage("en");
    Verificar({
        {"point decimal", Real, "1.5", Num1(1.5)},
        {"point list", Real, "-0.25_1.75;3", Receta().Lista(2).Elem().Num(-0.25).Num(1.75).Elem().Num(3).Num(3).Bytes()},
        {"comma refused", Real, "1,5", ""},
    });
}

// An open low end becomes the empty text and an open high end the single byte FF. Range order goes
// by Windows-1252 byte: "z" is 7A and "á" is E1, so z to á is accepted although a dictionary would
// put á first.
TEST_F(CompiladorTest, TextLists) {
    Verificar({
        {"empty text", CadCar, "\"\"", Receta().Lista(1).Elem().Texto("").Texto("").Bytes()},
        {"range a to c", CadCar, "\"a\"_\"c\"", Receta().Lista(1).Elem().Texto("a").Texto("c").Bytes()},
        {"open high", CadCar, "\"b\"_", Receta().Lista(1).Elem().Texto("b").Texto("\xFF").Bytes()},
        {"open low", CadCar, "_\"b\"", Receta().Lista(1).Elem().Texto("").Texto("b").Bytes()},
        {"blanks inside kept", CadCar, "\" a b \";\"x\"",
         Receta().Lista(2).Elem().Texto(" a b ").Texto(" a b ").Elem().Texto("x").Texto("x").Bytes()},
        {"Windows-1252 bytes", CadCar, "\"a\u00f1o\"", Receta().Lista(1).Elem().Texto("a\xF1o").Texto("a\xF1o").Bytes()},
        {"byte order above ASCII", CadCar, "\"z\"_\"\u00e1\"", Receta().Lista(1).Elem().Texto("z").Texto("\xE1").Bytes()},
        {"range c to a", CadCar, "\"c\"_\"a\"", ""},
        {"no closing quote", CadCar, "\"abc", ""},
        {"unquoted", CadCar, "abc", ""},
        {"text after quote", CadCar, "\"a\"b", ""},
    });
}

// Two-digit years split at 50: 03 gives 2003 and 75 gives 1975. The year 2000 is a leap year
// because 400 divides it, and 1900 is not. The twenty-digit day would overflow an integer, so it
// must be refused and not wrap round to a valid day.
TEST_F(CompiladorTest, DateListsDayMonthYear) {
    Verificar({
        {"two-digit year below 50", Fecha, "1/2/03", Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(kDia1Feb2003).Bytes()},
        {"two-digit year from 50", Fecha, "1/2/75", Receta().Lista(1).Elem().Fecha(27426).Fecha(27426).Bytes()},
        {"four-digit year", Fecha, "01/02/2003", Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(kDia1Feb2003).Bytes()},
        {"leap day 2000", Fecha, "29/2/2000", Receta().Lista(1).Elem().Fecha(36585).Fecha(36585).Bytes()},
        {"open high is 1 January 3000", Fecha, "1/2/2003_",
         Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(kDia1Ene3000).Bytes()},
        {"open low is 1 January 1", Fecha, "_1/2/2003",
         Receta().Lista(1).Elem().Fecha(kDia1Ene0001).Fecha(kDia1Feb2003).Bytes()},
        {"range", Fecha, "1/2/2003_2/2/2003", Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(37654).Bytes()},
        {"31 February", Fecha, "31/2/2000", ""},
        {"29 February 1900", Fecha, "29/2/1900", ""},
        {"month 13", Fecha, "1/13/2001", ""},
        {"day 0", Fecha, "0/1/2001", ""},
        {"two parts", Fecha, "1/2", ""},
        {"year 10000", Fecha, "1/1/10000", ""},
        {"huge day", Fecha, "99999999999999999999/1/2001", ""},
        {"later before earlier", Fecha, "2/2/2003_1/2/2003", ""},
    });
}

// The same day is written in three orders and must give the same serial. In month-first order
// 13/1/2003 asks for month 13 and is refused; the parts are not swapped to make it fit.
TEST_F(CompiladorTest, DateOrderFollowsShortDateFormat) {
    ws_.Get().Regional.shortDate = "MM/dd/yyyy";
    Verificar({
        {"month first", Fecha, "2/1/2003", Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(kDia1Feb2003).Bytes()},
        {"day 13 in month place", Fecha, "13/1/2003", ""},
    });
    ws_.Get().Regional.shortDate = "yyyy-MM-dd";
    // The separator is a setting apart from the pattern, so it is changed along with it; from then
    // on the slash is refused.
    ws_.Get().Regional.date = '-';
    Verificar({
        {"year first", Fecha, "2003-2-1", Receta().Lista(1).Elem().Fecha(kDia1Feb2003).Fecha(kDia1Feb2003).Bytes()},
        {"slash no longer separates", Fecha, "2003/2/1", ""},
    });
}

TEST_F(CompiladorTest, TimeLists) {
    // 10:30:15 is 37815 seconds of 86400. The bytes are compared, so the expected double must
    // match to the last bit.
    const double k103015 = (10 * 3600 + 30 * 60 + 15) / 86400.0;
    // An open high end is the last millisecond of the day, which keeps it below 1.0, the start of
    // the next day. A range over midnight is refused because its low end is the greater.
    const double kUltimo = 86399999.0 / 86400000.0;
    Verificar({
        {"hours and minutes", Hora, "10:30", Receta().Lista(1).Elem().Hora(k1030).Hora(k1030).Bytes()},
        {"with seconds", Hora, "10:30:15", Receta().Lista(1).Elem().Hora(k103015).Hora(k103015).Bytes()},
        {"open high", Hora, "10:30_", Receta().Lista(1).Elem().Hora(k1030).Hora(kUltimo).Bytes()},
        {"open low", Hora, "_10:30", Receta().Lista(1).Elem().Hora(0).Hora(k1030).Bytes()},
        {"hours only", Hora, "10", ""},
        {"dangling separator", Hora, "10:30:", ""},
        {"hour 24", Hora, "24:00", ""},
        {"minute 60", Hora, "12:60", ""},
        {"second 60", Hora, "12:00:60", ""},
        {"over midnight", Hora, "22:00_02:00", ""},
    });
}

// The ';' serves twice: inside a value, between date and time, and between elements. Four parts
// therefore make two elements, and a date alone is incomplete. An open end carries the date tag,
// not the date-time tag, even beside a date-time bound.
TEST_F(CompiladorTest, DateTimeLists) {
    const double valor = kDia1Feb2003 + k1030;
    Verificar({
        {"one value", FechaHora, "1/2/2003;10:30", Receta().Lista(1).Elem().FechaHora(valor).FechaHora(valor).Bytes()},
        {"two values", FechaHora, "1/2/2003;10:30;2/2/2003;0:00",
         Receta().Lista(2).Elem().FechaHora(valor).FechaHora(valor).Elem().FechaHora(37654).FechaHora(37654).Bytes()},
        {"open ends are dates", FechaHora, "_1/2/2003;10:30",
         Receta().Lista(1).Elem().Fecha(kDia1Ene0001).FechaHora(valor).Bytes()},
        {"open high is a date", FechaHora, "1/2/2003;10:30_",
         Receta().Lista(1).Elem().FechaHora(valor).Fecha(kDia1Ene3000).Bytes()},
        {"date alone", FechaHora, "1/2/2003", ""},
        {"bad time", FechaHora, "1/2/2003;25:00", ""},
    });
}

TEST_F(CompiladorTest, FailuresRestoreThePosition) {
    struct Fallo {
        const char* nombre;
        // A factory, because each row needs two fresh compilers: one for the list and one for the
        // single element.
        std::function<std::unique_ptr<TCompilaElem>()> crear;
        int posicion;
    };
    const std::vector<Fallo> fallos = {
        {"list with bad second element", [] { return std::make_unique<TCompilaNatural>("1;x", 1); }, 1},
        {"list from position 3", [] { return std::make_unique<TCompilaNatural>("ab1;", 3); }, 3},
        {"decreasing range", [] { return std::make_unique<TCompilaNatural>("3_1", 1); }, 1},
        {"short date", [] { return std::make_unique<TCompilaFecha>("1/2", 1); }, 1},
        {"open quote", [] { return std::make_unique<TCompilaCadCar>("\"ab", 1); }, 1},
        {"date-time without time", [] { return std::make_unique<TCompilaFechaHora>("1/2/2003;x", 1); }, 1},
    };
    for (const Fallo& f : fallos) {
        SCOPED_TRACE(f.nombre);
        // The -1 shows that a failed list sets the count to 0 itself. Position and buffer must
        // also be as they were before the call, even when a first element had already compiled, as
        // in "1;x".
        std::int32_t cuenta = -1;
        std::unique_ptr<TCompilaElem> lista = f.crear();
        EXPECT_FALSE(lista->CompilarLista(cuenta));
        EXPECT_EQ(lista->Posicion(), f.posicion);
        EXPECT_EQ(cuenta, 0);
        EXPECT_TRUE(lista->Empty());
        std::unique_ptr<TCompilaElem> valor = f.crear();
        std::string elemento;
        // An element can be good where its list is not, like the 1 in "1;x", so the position is
        // compared just when the element fails.
        if (!valor->CompilarElemento(elemento)) {
            EXPECT_EQ(valor->Posicion(), f.posicion);
        }
    }
}

// The list ends before the x, at position 6, and still counts as compiled; FinTexto is what shows
// the leftover text. A caller that checks the list result alone would accept "1_3;7x".
TEST_F(CompiladorTest, SuccessLeavesThePositionAfterWhatWasRead) {
    const Resultado r = Natural("1_3;7x");
    EXPECT_TRUE(r.lista);
    EXPECT_FALSE(r.fin);
    EXPECT_EQ(r.posicion, 6);
    EXPECT_EQ(r.cuenta, 2);
}

// Compilar emits a bare value, without list header or element tag, and stops at the first
// character that is not part of it: in "12_3" that is position 3.
TEST_F(CompiladorTest, CompilarReadsOneValue) {
    TCompilaNatural uno("12", 1);
    ASSERT_TRUE(uno.Compilar());
    EXPECT_TRUE(uno.FinTexto());
    EXPECT_EQ(uno.Bytes(), Receta().Num(12).Bytes());

    TCompilaNatural rango("12_3", 1);
    EXPECT_TRUE(rango.Compilar());
    EXPECT_FALSE(rango.FinTexto());
    EXPECT_EQ(rango.Posicion(), 3);

    TCompilaNatural desde("ab12", 3);
    ASSERT_TRUE(desde.Compilar());
    EXPECT_EQ(desde.Bytes(), Receta().Num(12).Bytes());

    TCompilaNatural nada("x", 1);
    EXPECT_FALSE(nada.Compilar());
    EXPECT_TRUE(nada.Empty());
    EXPECT_EQ(nada.Posicion(), 1);
}

TEST_F(CompiladorTest, ScanningBase) {
    // Outer blanks are cut before positions are counted: "a" is read at position 1 although two
    // blanks precede it, and the end is reached right after Ñ despite the trailing blank.
    TCompilaNatural c("  a\u00d1 ", 1);
    EXPECT_FALSE(c.FinTexto());
    EXPECT_FALSE(c.LeerCaracter('b'));
    EXPECT_TRUE(c.LeerCaracter('a'));
    EXPECT_EQ(c.Posicion(), 2);
    EXPECT_TRUE(c.LeerCaracter('\xD1'));  // one Windows-1252 character
    EXPECT_TRUE(c.FinTexto());
    EXPECT_FALSE(c.LeerCaracter('a'));
}

}  // namespace
