/*
 * Feeds expressions to TMathParser and checks the outcome after each run: set ParseString, call
 * Parse, then read the error flag, code, position and value. One table holds texts with their
 * values and another holds texts that must fail. Syntax errors carry a code, while math errors
 * such as 1/0 raise the flag with code 0. The remaining tests cover the nesting limit, the
 * handlers through which an owner supplies variables and hears errors, and how positions are
 * counted.
 */
#include "formula/MathParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

struct CasoValor {
    const char* texto;
    long double esperado;
};

struct CasoError {
    const char* texto;
    int codigo;    // 0: a math error without a code
    int posicion;  // checked when not 0
};

// Returns the parser itself, so the caller can read its state after the run. It has no handlers,
// so any variable name is an error.
TMathParser Analizar(const std::string& texto) {
    TMathParser p;
    p.ParseString = texto;
    p.Parse();
    return p;
}

class MathParserValores : public ::testing::TestWithParam<CasoValor> {};

TEST_P(MathParserValores, GivesTheValue) {
    const CasoValor& c = GetParam();
    TMathParser p = Analizar(c.texto);
    ASSERT_FALSE(p.ParseError()) << c.texto << " code " << int(p.ErrorCode());
    EXPECT_EQ(p.ErrorCode(), 0);
    // The tolerance is absolute up to 1 and relative above it: for 1000 it is 1e-9.
    EXPECT_NEAR(static_cast<double>(p.ParseValue()), static_cast<double>(c.esperado),
                1e-12 * std::max(1.0L, std::fabs(c.esperado)))
        << c.texto;
}

// Powers group to the right, 2^(3^2) = 2^9 = 512. MOD rounds both sides to integers first, halves
// going to the even one, so 7.6 MOD 2.5 is 8 MOD 2 = 0. The remainder takes the sign of the left
// side.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MathParserValores,
    ::testing::Values(
        CasoValor{"1+2*3", 7}, CasoValor{"(1+2)*3", 9}, CasoValor{"2^3^2", 512},
        CasoValor{"7 MOD 3 * 2", 2}, CasoValor{"2 * (7 MOD 3)", 2}, CasoValor{"1 + 7 MOD 3", 2},
        CasoValor{"-7 MOD 3", -1}, CasoValor{"7 mod 2 mod 2", 1}, CasoValor{"7.6 MOD 2.5", 0},
        CasoValor{"1,5+2.5", 4}, CasoValor{",5", 0.5L}, CasoValor{"1E3", 1000}, CasoValor{"2.5e-1", 0.25L},
        CasoValor{"2^0.5", std::sqrt(2.0L)}, CasoValor{"2^-2", 0.25L}, CasoValor{"1+-2", -1},
        CasoValor{"10-4-3", 3}, CasoValor{"12/4/3", 1}, CasoValor{"-(2+3)", -5}, CasoValor{"  3  ", 3},
        CasoValor{"ABS(-3)", 3}, CasoValor{"sqrt(16)", 4}, CasoValor{"SQR(3)", 9}, CasoValor{"EXP(0)", 1},
        CasoValor{"LN(1)", 0}, CasoValor{"ROUND(2.5)", 2}, CasoValor{"ROUND(3.5)", 4}, CasoValor{"ROUND(-2.5)", -2},
        CasoValor{"TRUNC(-2.7)", -2}, CasoValor{"COS(0)", 1}, CasoValor{"SIN(0)", 0},
        CasoValor{"ATAN(1)*4", 3.14159265358979323846L}, CasoValor{"((((((((((((7))))))))))))", 7},
        CasoValor{"1E1234/1E1233", 10}));

class MathParserErrores : public ::testing::TestWithParam<CasoError> {};

TEST_P(MathParserErrores, SetsTheErrorFlag) {
    const CasoError& c = GetParam();
    TMathParser p = Analizar(c.texto);
    EXPECT_TRUE(p.ParseError()) << c.texto;
    EXPECT_EQ(p.ParseValue(), 0.0L) << c.texto;
    EXPECT_EQ(p.ErrorCode(), c.codigo) << c.texto;
    if (c.posicion != 0) {
        EXPECT_EQ(p.Position(), c.posicion) << c.texto;
    }
}

// MOD cannot follow a product without parentheses, though a product may follow MOD. The minus sign
// binds tighter than ^, so -2^2 has a negative base and fails. An exponent takes four digits: in
// 1E12345 the 5 at position 7 is left over and refused.
INSTANTIATE_TEST_SUITE_P(
    Tabla, MathParserErrores,
    ::testing::Values(
        CasoError{"2 * 7 MOD 3", 4, 7}, CasoError{"1E12345", 4, 7}, CasoError{"0^2", 0, 0},
        CasoError{"(-8)^(1/3)", 0, 0}, CasoError{"-2^2", 0, 0}, CasoError{"SQRT(-1)", 0, 0},
        CasoError{"LN(0)", 0, 0}, CasoError{"1/0", 0, 0}, CasoError{"SQRT 4", 5, 6},
        CasoError{"(1+2", 6, 5}, CasoError{"1 2", 4, 3}, CasoError{"+1", 3, 1}, CasoError{"1--2", 3, 3},
        CasoError{"5!", 4, 2}, CasoError{"!", 0, 0}, CasoError{"1+!", 0, 0}, CasoError{"", 3, 1},
        CasoError{"1.2.3", 7, 4}, CasoError{"1E+", 7, 4}, CasoError{"2@3", 4, 3},
        CasoError{".", 3, 2}, CasoError{"ROUND(2E9)", 0, 0}, CasoError{"EXP(20000)", 0, 0},
        CasoError{"1E4000*1E4000*1E4000", 0, 0},
        // A right side that rounds to 0 has no remainder.
        CasoError{"5 MOD 0.4", 0, 0}, CasoError{"5 MOD 0", 0, 0}));

TEST(MathParserTest, ThirteenParenthesesFailOnTheFirstCloseAndFourteenOnTheNumber) {
    // Both depths end at position 16 by different routes: thirteen parentheses, the 7 and one
    // close are fifteen characters read, and so are fourteen parentheses and the 7.
    const std::string trece = std::string(13, '(') + "7" + std::string(13, ')');
    TMathParser p = Analizar(trece);
    EXPECT_EQ(p.ErrorCode(), TMathParser::kErrPilaLlena);
    EXPECT_EQ(p.Position(), 16);  // the first ")" was read
    const std::string catorce = std::string(14, '(') + "7" + std::string(14, ')');
    p = Analizar(catorce);
    EXPECT_EQ(p.ErrorCode(), TMathParser::kErrPilaLlena);
    EXPECT_EQ(p.Position(), 16);  // the number was read
}

TEST(MathParserTest, VariablesComeFromTheOwner) {
    std::map<std::string, long double> valores = {{"Ancho", 3}, {"ALTO_2", 4}};
    std::vector<std::string> pedidos;
    TMathParser p;
    // The owner answers through the two references, and leaving encontrado false makes the name an
    // error. The formula below is sqrt(9 + 16) = 5, and 5 mod 3 = 2.
    p.OnGetVar = [&](TMathParser&, const std::string& nombre, long double& valor, bool& encontrado) {
        pedidos.push_back(nombre);
        auto it = valores.find(nombre);
        encontrado = it != valores.end();
        if (encontrado) valor = it->second;
    };
    p.ParseString = "SQRT(Ancho^2 + ALTO_2^2) mod 3";
    p.Parse();
    ASSERT_FALSE(p.ParseError());
    EXPECT_NEAR(static_cast<double>(p.ParseValue()), 2.0, 1e-15);
    // Names are passed as typed; functions and MOD never reach the owner.
    EXPECT_EQ(pedidos, (std::vector<std::string>{"Ancho", "ALTO_2"}));

    p.ParseString = "X+1";
    p.Parse();
    EXPECT_TRUE(p.ParseError());
    EXPECT_EQ(p.ErrorCode(), TMathParser::kErrOperandoEsperado);
    EXPECT_EQ(p.Position(), 2);  // just after X
}

TEST(MathParserTest, NamesAreBadWithoutAHandler) {
    TMathParser p = Analizar("ancho*2");
    EXPECT_EQ(p.ErrorCode(), TMathParser::kErrOperandoEsperado);
}

TEST(MathParserTest, ErrorHandlerHearsOnlySyntaxErrors) {
    std::vector<int> oidos;
    TMathParser p;
    p.OnParseError = [&](TMathParser&, int codigo) { oidos.push_back(codigo); };
    p.ParseString = "1/0";
    p.Parse();
    p.ParseString = "(1";
    p.Parse();
    p.ParseString = "2+2";
    p.Parse();
    // Of the three runs only "(1" is reported, since 1/0 fails without a code. The last run also
    // shows that Parse clears the earlier error.
    EXPECT_EQ(oidos, std::vector<int>{TMathParser::kErrParentesisCerrado});
    EXPECT_FALSE(p.ParseError());
    EXPECT_EQ(p.ParseValue(), 4.0L);
}

TEST(MathParserTest, NonAsciiCharactersCountAsOne) {
    TMathParser p = Analizar("1+ñ");
    EXPECT_EQ(p.ErrorCode(), TMathParser::kErrOperandoEsperado);
    EXPECT_EQ(p.Position(), 4);  // just after the one character
}

}  // namespace
