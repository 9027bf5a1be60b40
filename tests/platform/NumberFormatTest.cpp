/*
 * Checks the conversion of doubles to text and back, and decimal rounding. Formatting and rounding
 * share one idea: the value is first taken to 15 significant decimal digits and halves are then
 * rounded away from zero, so results follow the decimal number a user sees and not its binary
 * neighbour. The tests are tables of value, options and exact result, with the decimal separator
 * passed in on each call. Rounding a whole column is held to the single-value function, and the
 * parser to the text that the general form produces.
 */
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/RoundColumn.h"

namespace {

struct GeneralCase {
    double value;
    char decimal;
    const char* text;
};

// Keeps up to 15 significant digits and drops trailing zeros, so 0.1 + 0.2 reads 0.3. The exponent
// form starts at 1E15 and below 0.0001, and its exponent has no plus sign or padding. A negative
// zero loses its sign.
TEST(NumberFormatFloatToStr, GeneralForm) {
    const GeneralCase cases[] = {
        {0.0, '.', "0"},
        {-0.0, '.', "0"},
        {1.0, '.', "1"},
        {-1.5, '.', "-1.5"},
        {-1.5, ',', "-1,5"},
        {0.1, '.', "0.1"},
        {0.1 + 0.2, '.', "0.3"},
        {1.0 / 3.0, '.', "0.333333333333333"},
        {2.0 / 3.0, '.', "0.666666666666667"},
        {100.0, '.', "100"},
        {123.456, ',', "123,456"},
        {999999999999999.0, '.', "999999999999999"},
        {1e14, '.', "100000000000000"},
        {1e15, '.', "1E15"},
        {1.5e15, ',', "1,5E15"},
        {1e300, '.', "1E300"},
        {-1e300, '.', "-1E300"},
        {1.5e-10, ',', "1,5E-10"},
        {0.0001, '.', "0.0001"},
        {0.00012, '.', "0.00012"},
        {0.00001, '.', "1E-5"},
        {123456789012345678.0, '.', "1.23456789012346E17"},
        {DBL_MAX, '.', "1.79769313486232E308"},
        {-1.67e308, '.', "-1.67E308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::FloatToStr(c.value, c.decimal), c.text) << c.text;
}

TEST(NumberFormatFloatToStr, NonFiniteValues) {
    EXPECT_EQ(numfmt::FloatToStr(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(numfmt::FloatToStr(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(numfmt::FloatToStr(-std::numeric_limits<double>::infinity()), "-INF");
}

// The field decimals means places after the separator for FormatFixed, but significant digits for
// FormatSignificant.
struct FixedCase {
    double value;
    int decimals;
    char decimal;
    const char* text;
};

// Rounding works on the 15-significant-digit decimal form, so 1.005 (binary
// 1.00499999999999989...) reads as 1.00500000000000 and rounds up to 1.01.
TEST(NumberFormatFixed, RoundsHalfAwayOnTheDecimalForm) {
    // Rounding may carry into a new digit, as 9.995 to 10.00. A result of zero drops the minus, as
    // -0.001 to 0.00. Places beyond the 15 known digits are filled with zeros, and a negative
    // number of places acts as 0.
    const FixedCase cases[] = {
        {2.345, 2, '.', "2.35"},
        {1.005, 2, '.', "1.01"},
        {0.045, 2, '.', "0.05"},
        {0.125, 2, '.', "0.13"},
        {-2.345, 2, '.', "-2.35"},
        {-1.005, 2, ',', "-1,01"},
        {0.5, 0, '.', "1"},
        {-0.5, 0, '.', "-1"},
        {1.5, 0, '.', "2"},
        {2.5, 0, '.', "3"},
        {-2.5, 0, '.', "-3"},
        {9.995, 2, '.', "10.00"},
        {0.4, 0, '.', "0"},
        {-0.001, 2, '.', "0.00"},
        {0.0, 3, '.', "0.000"},
        {1234.5, 1, ',', "1234,5"},
        {25000000.0, 2, '.', "25000000.00"},
        {1e20, 2, '.', "100000000000000000000.00"},
        {1.0 / 3.0, 20, '.', "0.33333333333333300000"},
        {1.25, -1, '.', "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::FormatFixed(c.value, c.decimals, c.decimal), c.text) << c.text;
}

// The C "%g" form, rounding half away from zero on the decimal form.
TEST(NumberFormatSignificant, KeepsTheDigitsAndChoosesTheExponentFormAsPrintf) {
    // The form is chosen after rounding: 9.99996 at 4 digits becomes 10.00 and prints as 10. The
    // exponent appears when it is below -4 or not less than the digits asked for, so 123456 at 4
    // digits gives 1.235e+05. Asking for 0 digits acts as 1.
    const FixedCase cases[] = {
        {3.5355339, 4, ',', "3,536"},  {4.0, 4, '.', "4"},         {1234567.0, 6, '.', "1.23457e+06"},
        {0.0001234, 4, '.', "0.0001234"}, {0.00001234, 4, '.', "1.234e-05"}, {9.99996, 4, '.', "10"},
        {0.0, 4, '.', "0"},            {-2.5, 6, '.', "-2.5"},     {0.00015, 1, '.', "0.0002"},
        {123456.0, 4, '.', "1.235e+05"}, {1e100, 6, '.', "1e+100"}, {0.5, 0, '.', "0.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::FormatSignificant(c.value, c.decimals, c.decimal), c.text) << c.text;
}

// In the pattern the dot and comma are fixed symbols; decimal and thousand say what is printed in
// their place.
struct PatternCase {
    const char* pattern;
    double value;
    char decimal;
    char thousand;
    const char* text;
};

TEST(NumberFormatFloat, Patterns) {
    // A 0 prints a digit even when it is a leading or trailing zero, while # leaves it out: 0.5
    // gives .5 with "#.##". A comma among the integer digits turns grouping on wherever it stands.
    // Literals keep their place between digits, so 1234 in "00-00" is 12-34, and quoted text may
    // hold a semicolon. With "00.0E+0" two integer digits are kept, giving 12.3E+2. An empty
    // pattern uses the general form.
    const PatternCase cases[] = {
        {"0.00", 1234.567, '.', ',', "1234.57"},
        {"0.00", 2.345, '.', ',', "2.35"},
        {"#,##0.00", 1234567.891, ',', '.', "1.234.567,89"},
        {"#,##0.00", -1234.5, ',', '.', "-1.234,50"},
        {"#,##0", 999.0, '.', ',', "999"},
        {"#,##0", 1000.0, '.', ',', "1,000"},
        {"#,0", 1234567.0, '.', ',', "1,234,567"},
        {"0", 123456.0, '.', ',', "123456"},
        {"000", 7.0, '.', ',', "007"},
        {"#.##", 0.5, '.', ',', ".5"},
        {"0.##", 5.0, '.', ',', "5"},
        {"0.0#", 1.5, '.', ',', "1.5"},
        {"0.0#", 1.256, '.', ',', "1.26"},
        {"0.0", 0.05, '.', ',', "0.1"},
        {"0.0", -0.05, '.', ',', "-0.1"},
        {"0", -2.5, '.', ',', "-3"},
        {"0", 0.4, '.', ',', "0"},
        {"0.00", 1e20, '.', ',', "100000000000000000000.00"},
        {"00-00", 1234.0, '.', ',', "12-34"},
        {"\"$\"#,##0.00", 1234.5, '.', ',', "$1,234.50"},
        {"0 'kg'", 3.0, '.', ',', "3 kg"},
        {"0 \"a;b\"", 3.0, '.', ',', "3 a;b"},
        {"0.00E+00", 1234.5, '.', ',', "1.23E+03"},
        {"0.00E+00", 0.000123, ',', '.', "1,23E-04"},
        {"0.00E+00", 0.0, '.', ',', "0.00E+00"},
        {"0.0E-0", 1234.5, '.', ',', "1.2E3"},
        {"0.0e-0", 0.05, '.', ',', "5.0e-2"},
        {"00.0E+0", 1234.5, '.', ',', "12.3E+2"},
        {"", 1.5, ',', '.', "1,5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::FormatFloat(c.pattern, c.value, c.decimal, c.thousand), c.text) << c.pattern;
}

// The sections are for positive, negative and zero values, and a fourth is ignored. The negative
// section receives the value without its sign, so -2.5 in "(0)" gives (3). A value that rounds to
// zero counts as zero: -0.4 takes the third section, or the first when there is no third. An empty
// negative section falls back to the first, with a minus.
TEST(NumberFormatFloat, Sections) {
    const PatternCase cases[] = {
        {"0;(0)", 2.5, '.', ',', "3"},
        {"0;(0)", -2.5, '.', ',', "(3)"},
        {"0;(0);\"zero\"", 0.0, '.', ',', "zero"},
        {"0;(0);zero", -0.4, '.', ',', "zero"},
        {"0;(0);zero", 0.4, '.', ',', "zero"},
        {"0.00;;Nil", -1.234, '.', ',', "-1.23"},
        {"0.00;;Nil", 0.0, '.', ',', "Nil"},
        {"0;(0)", -0.4, '.', ',', "0"},
        {"0;-0;'z';ignored", 0.0, '.', ',', "z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::FormatFloat(c.pattern, c.value, c.decimal, c.thousand), c.text)
            << c.pattern << " " << c.value;
}

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

TEST(NumberFormatRound, HalfAwayFromZero) {
    // Negative decimals round to the left of the separator: 1250 with -2 gives 1300. The 15-digit
    // step also applies to large integers, so the 19-digit value changes even with 0 decimals.
    const RoundCase cases[] = {
        {2.345, 2, 2.35},
        {1.005, 2, 1.01},
        {-1.005, 2, -1.01},
        {2.5, 0, 3.0},
        {-2.5, 0, -3.0},
        {2.4999, 0, 2.0},
        {25000000.125, 2, 25000000.13},
        {25000000.0, 2, 25000000.0},
        {1234.5, -1, 1230.0},
        {1250.0, -2, 1300.0},
        {0.1 + 0.2, 2, 0.3},
        {0.004, 2, 0.0},
        {1e-320, 2, 0.0},
        {DBL_MAX, 2, DBL_MAX},
        {123.4, 2, 123.4},
        {-7.25, 2, -7.25},
        {0.1, 15, 0.1},
        {999999999999999.0, 0, 999999999999999.0},
        {1234567890123456789.0, 0, 1234567890123460000.0},
        {0.30000000000000004, 15, 0.3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::RoundHalfAway(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
    // NaN is unequal to itself, so it can't be a row of the table.
    EXPECT_TRUE(std::isnan(numfmt::RoundHalfAway(std::nan(""), 2)));
    EXPECT_FALSE(std::signbit(numfmt::RoundHalfAway(-0.0, 2))) << "a negative zero rounds to zero";
}

// Rounding a column at once gives each value inside the bounds what rounding
// it alone gives, and leaves the others as they are.
TEST(NumberFormatRound, AColumnRoundsAsEachValueAlone) {
    std::vector<double> valores;
    // Steps of an eighth give many exact halves at 0 and 2 decimals; adding 1.0E-9 to each seventh
    // value puts some just above a half.
    for (int i = -600; i < 600; ++i) valores.push_back(i * 0.125 + (i % 7 == 0 ? 1.0E-9 : 0.0));
    for (const double v : {2.345, 1.005, -1.005, -0.0, 1.0E20, 1.0E-320, -1.67E308, 1.5E300, DBL_MAX})
        valores.push_back(v);
    for (const int decimales : {-1, 0, 2, 15, 16}) {
        std::vector<double> columna = valores;
        // Both bounds are exclusive. -1.67E308, 1.5E300 and DBL_MAX lie outside them and must come
        // back unrounded.
        numfmt::RoundHalfAway(columna, decimales, -1.0E300, 1.0E300);
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const double v = valores[i];
            const double esperado = v > -1.0E300 && v < 1.0E300 ? numfmt::RoundHalfAway(v, decimales) : v;
            EXPECT_EQ(columna[i], esperado) << v << " " << decimales;
            // Needed as well because -0.0 == 0.0, so the comparison above wouldn't notice a wrong
            // sign on zero.
            EXPECT_EQ(std::signbit(columna[i]), std::signbit(esperado)) << v << " " << decimales;
        }
    }
}

struct ParseCase {
    const char* text;
    char decimal;
    bool ok;
    double value;
};

TEST(NumberFormatParse, AcceptsPlainDecimalNumbersOnly) {
    // Spaces and tabs around the number, a leading plus, ".5" and "5." are accepted; thousand
    // separators, hexadecimal, inf and nan are not. The extremes differ: a number too small to
    // hold is accepted as 0, while one too large is refused.
    const ParseCase cases[] = {
        {"1", '.', true, 1.0},
        {"-1.5", '.', true, -1.5},
        {"+2", '.', true, 2.0},
        {" 3.25 ", '.', true, 3.25},
        {"\t7\t", '.', true, 7.0},
        {"1e3", '.', true, 1000.0},
        {"1E-2", '.', true, 0.01},
        {"2.5e+2", '.', true, 250.0},
        {".5", '.', true, 0.5},
        {"5.", '.', true, 5.0},
        {"1,5", ',', true, 1.5},
        {"123456789012345678901234567890", '.', true, 1.2345678901234568e29},
        {"1e-400", '.', true, 0.0},
        {"0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001", '.', true, 0.0},
        {"1.5", ',', false, 0},
        {"1,000", '.', false, 0},
        {"", '.', false, 0},
        {"   ", '.', false, 0},
        {"-", '.', false, 0},
        {".", '.', false, 0},
        {"1e", '.', false, 0},
        {"1e+", '.', false, 0},
        {"e5", '.', false, 0},
        {"abc", '.', false, 0},
        {"1 2", '.', false, 0},
        {"1.2.3", '.', false, 0},
        {"--1", '.', false, 0},
        {"1e5.5", '.', false, 0},
        {"0x10", '.', false, 0},
        {"inf", '.', false, 0},
        {"nan", '.', false, 0},
        {"1e400", '.', false, 0},
        {"-1e400", '.', false, 0},
    };
    for (const auto& c : cases) {
        // A value that no case produces, to show that a failed parse leaves out untouched.
        double out = -99.0;
        EXPECT_EQ(numfmt::ParseNumber(c.text, c.decimal, out), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(out, c.value) << c.text;
        else EXPECT_EQ(out, -99.0) << c.text;
    }
}

TEST(NumberFormatParse, ReadsBackTheGeneralForm) {
    for (double v : {0.1, -1.5, 1.0 / 3.0, 1e300, 1.5e-10, 123456789012345678.0, 1e-5}) {
        double out = 0.0;
        std::string text = numfmt::FloatToStr(v, ',');
        ASSERT_TRUE(numfmt::ParseNumber(text, ',', out)) << text;
        EXPECT_EQ(numfmt::FloatToStr(out, ','), text);
        // The text keeps 15 digits, so a value such as 1/3 returns only approximately, within a
        // relative 1e-14, though formatting it again must give the same text.
        EXPECT_NEAR(out, v, std::fabs(v) * 1e-14);
    }
}

}  // namespace
